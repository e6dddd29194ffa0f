#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

class ChatPictures;
class ChatStore;

// Paints the picture a reply offered, through the vision board, and attaches it to that reply in the store; one
// painting at a time. Without a picture service nothing is painted.
class ChatDrawing : public QObject
{
    Q_OBJECT

public:
    ChatDrawing(ChatStore &store, ChatPictures *pictures, QObject *parent = nullptr);

    QCoro::Task<> draw(QString messageId);
    // The message whose picture is being painted.
    std::optional<QString> drawing() const { return m_drawing; }

Q_SIGNALS:
    void drawingChanged();

private:
    ChatStore &m_store;
    ChatPictures *m_pictures = nullptr;
    std::optional<QString> m_drawing;
};
