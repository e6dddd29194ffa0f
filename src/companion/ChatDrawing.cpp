#include "ChatDrawing.h"

#include "ChatPictures.h"
#include "ChatStore.h"

#include <QPointer>

ChatDrawing::ChatDrawing(ChatStore &store, ChatPictures *pictures, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_pictures(pictures)
{}

QCoro::Task<> ChatDrawing::draw(QString messageId)
{
    QPointer<ChatDrawing> self(this);
    if (m_drawing)
        co_return;
    const std::optional<ChatStore::PictureOffer> offer = m_store.pictureOffer(messageId);
    if (!offer)
        co_return;
    m_drawing = messageId;
    Q_EMIT drawingChanged();
    if (m_pictures) {
        const std::optional<ChatPictures::Picture> before = m_pictures->newest();
        // Named before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
        const QString area = QStringLiteral("personal");
        const QString style = QStringLiteral("painting");
        co_await m_pictures->visualize(offer->scene, area, style);
        if (!self)
            co_return;
        const std::optional<ChatPictures::Picture> after = m_pictures->newest();
        // The store looks the thread up again: threads may have been moved or deleted while painting.
        if (after && (!before || before->id != after->id))
            m_store.attachPicture(offer->threadId, messageId, after->file);
    }
    m_drawing.reset();
    Q_EMIT drawingChanged();
}
