/*
 * Sets up a file dialog for one existing file, starting in the home folder, and returns the
 * accepted path, or nothing when it is cancelled.
 */
#include "FileDialogOpenPanel.h"

#include "FileDialogChoice.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> FileDialogOpenPanel::choose(const Request &request)
{
    QFileDialog dialog(nullptr, request.message, QDir::homePath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.mimeTypes.isEmpty())
        dialog.setNameFilters(nameFilters(request.allKindsName, request.mimeTypes));
    return chosenFile(dialog);
}
