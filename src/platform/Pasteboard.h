#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

// The desktop's clipboard: a plain text, or a picture together with the address of its file.
class Pasteboard
{
public:
    virtual ~Pasteboard() = default;

    // Replaces the clipboard's content with one plain text.
    virtual void setText(const QString &text) = 0;
    // Replaces the clipboard's content with a picture (offered as image/png) and its file's address.
    virtual void setImage(const QImage &picture, const QUrl &file) = 0;
};
