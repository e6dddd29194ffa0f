/*
 * Passes paint requests to the drawing member and its changes back as paintingChanged; without a
 * picture service, paint does nothing.
 */
#include "ReplyPictures.h"


ReplyPictures::ReplyPictures(ChatStore &chat, ChatPictures *pictures, VisionImages *images, QObject *parent)
    : QObject(parent)
    , m_drawing(chat, pictures)
    , m_images(images)
    , m_available(pictures != nullptr)
{
    connect(&m_drawing, &ChatDrawing::drawingChanged, this, &ReplyPictures::paintingChanged);
}

void ReplyPictures::paint(const QString &messageId)
{
    if (m_available)
        m_drawing.draw(messageId);
}
