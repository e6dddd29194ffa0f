#include "FileDialogOpenPanel.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> FileDialogOpenPanel::choose(const Request &request)
{
    QFileDialog dialog(nullptr, request.message, QDir::homePath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.mimeTypes.isEmpty())
        dialog.setMimeTypeFilters(request.mimeTypes);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return files.first();
}
