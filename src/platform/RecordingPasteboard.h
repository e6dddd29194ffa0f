#pragma once

#include "Pasteboard.h"

#include <QList>
#include <QStringList>

// Keeps what was put on the clipboard instead of the session's clipboard.
class RecordingPasteboard : public Pasteboard
{
public:
    void setText(const QString &text) override { texts.append(text); }
    void setImage(const QImage &picture, const QUrl &file) override
    {
        pictures.append(picture);
        files.append(file);
    }

    QStringList texts;
    QList<QImage> pictures;
    QList<QUrl> files;
};
