#pragma once

#include <QFileDialog>
#include <QString>

#include <optional>

// The one file a modal dialog was accepted with; none when it was cancelled or gave no file.
inline std::optional<QString> chosenFile(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return files.first();
}
