#pragma once

#include <QFileDialog>
#include <QMimeDatabase>
#include <QString>
#include <QStringList>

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

// The dialog's choices of kinds of file: with a name and several kinds, first one choice of them all under that name,
// then each kind on its own; otherwise each kind on its own.
inline QStringList nameFilters(const QString &allKindsName, const QStringList &mimeTypes)
{
    QMimeDatabase database;
    QStringList filters;
    QStringList patterns;
    for (const QString &name : mimeTypes) {
        const QMimeType type = database.mimeTypeForName(name);
        if (!type.isValid())
            continue;
        filters.append(type.filterString());
        for (const QString &pattern : type.globPatterns())
            if (!patterns.contains(pattern))
                patterns.append(pattern);
    }
    if (!allKindsName.isEmpty() && filters.size() > 1)
        filters.prepend(allKindsName + QStringLiteral(" (") + patterns.join(u' ') + u')');
    return filters;
}
