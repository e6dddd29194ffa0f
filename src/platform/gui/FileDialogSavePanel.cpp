/*
 * Runs a save dialog from the home folder with a single filter and returns the accepted path.
 */
#include "FileDialogSavePanel.h"

#include "FileDialogChoice.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> FileDialogSavePanel::choose(const Request &request)
{
    QFileDialog dialog(nullptr, QString(), QDir::homePath(),
                       QStringLiteral("%1 (*.%2)").arg(request.filterName, request.suffix));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added to a typed name that has no suffix of its own.
    dialog.setDefaultSuffix(request.suffix);
    dialog.selectFile(request.proposedName);
    return chosenFile(dialog);
}
