/*
 * Puts text or a picture on the clipboard, offering a picture in several forms at once so that the
 * receiving program can take the one it understands.
 */
#include "ClipboardPasteboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void ClipboardPasteboard::setText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

void ClipboardPasteboard::setImage(const QImage &picture, const QUrl &file)
{
    auto *data = new QMimeData;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(picture);
    data->setUrls({file});
    // The clipboard takes ownership of data.
    QGuiApplication::clipboard()->setMimeData(data);
}
