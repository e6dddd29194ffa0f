#pragma once

#include "ChatDrawing.h"
#include "VisionImages.h"

#include <QObject>
#include <QString>

class ChatPictures;
class ChatStore;

// The pictures of the companion's replies: the one a reply offers, painted on the user's word through the vision
// board's picture service, and the pictures replies hold, drawn from the vision folder's cache. Without a picture
// service nothing is offered.
class ReplyPictures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(QString painting READ painting NOTIFY paintingChanged)
    Q_PROPERTY(VisionImages *images READ images CONSTANT)

public:
    ReplyPictures(ChatStore &chat, ChatPictures *pictures, VisionImages *images, QObject *parent = nullptr);

    bool available() const { return m_available; }
    // The message whose picture is being painted; empty when none is.
    QString painting() const { return m_drawing.drawing().value_or(QString()); }
    VisionImages *images() const { return m_images; }

    // Paints the picture the message offers; one at a time.
    Q_INVOKABLE void paint(const QString &messageId);

Q_SIGNALS:
    void paintingChanged();

private:
    ChatDrawing m_drawing;
    VisionImages *m_images = nullptr;
    bool m_available = false;
};
