#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// The vision board's picture service as the chat uses it: paint a scene, and see the newest picture. This
// base paints nothing; the composition root hands in the vision board once it exists.
class ChatPictures
{
public:
    struct Picture
    {
        QString id;
        QString file; // the file name in the vision folder
    };

    virtual ~ChatPictures() = default;

    // The board's newest picture, when it has any.
    virtual std::optional<Picture> newest() const { return std::nullopt; }
    // Paints the scene onto the board; returns when the painting finished, failed or was declined.
    virtual QCoro::Task<> visualize(const QString &text, const QString &area, const QString &style)
    {
        Q_UNUSED(text)
        Q_UNUSED(area)
        Q_UNUSED(style)
        co_return;
    }
};
