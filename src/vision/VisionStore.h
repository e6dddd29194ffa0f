#pragma once

#include "ChatPictures.h"
#include "VisionReply.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class AIConsent;
class Clock;
class Defaults;
class QNetworkAccessManager;
class RequestAuthoriser;

// The pictures of the user's vision: the user describes a moment of their best possible life, the maker's server
// paints it for a gem, and the picture is written into the vision folder with a record kept in the settings,
// newest first. One instance, made by the composition root, on the GUI thread; it is also the chat's picture
// service.
class VisionStore : public QObject, public ChatPictures
{
    Q_OBJECT
    Q_PROPERTY(bool drawing READ drawing NOTIFY drawingChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)

public:
    struct Item
    {
        QString id;          // upper-case UUID text, unrelated to the file's
        QString description; // the user's whole words, trimmed
        QString area;        // the life-area key painted for
        QString file;        // a bare file name in the vision folder
        QDateTime at;
        bool operator==(const Item &other) const = default;
    };

    struct Choice
    {
        QString key;
        const char *label; // a translation key
    };

    struct Services
    {
        Defaults &defaults;
        Clock &clock;
        QNetworkAccessManager &network;
        RequestAuthoriser &authoriser;
        AIConsent &consent;
        QString folder; // the vision folder
        QUrl server;
        std::function<void(int)> balance; // receives the gem balance a painting reports
    };

    static const QString key; // "visionBoardV1"
    static constexpr std::chrono::seconds timeout{120};
    static constexpr int shortest = 4;       // characters a description needs
    static constexpr int sentLength = 400;   // characters of it that are sent
    static constexpr qint64 replyLimit = 48 * 1024 * 1024; // a painted picture in Base64 stays far below
    static const QList<Choice> areas;
    static const QList<Choice> styles;

    explicit VisionStore(Services services, QObject *parent = nullptr);

    const QList<Item> &items() const { return m_items; }
    bool drawing() const { return m_drawing; }
    std::optional<VisionError> error() const { return m_error; }
    // The error as the user reads it, translated; empty when there is none.
    QString errorText() const;
    static QString errorText(const VisionError &error);
    // The label of an area key, untranslated; empty for a key not offered.
    static QString areaLabel(const QString &area);

    // Paints the text (trimmed; fewer than four characters, or a painting under way, does nothing) and returns the
    // balance the server reports with a new picture; none otherwise, the reason in error().
    QCoro::Task<std::optional<int>> paint(QString text, QString area, QString style);
    // Deletes the item's picture (only a bare name inside the vision folder) and its record.
    void remove(const QString &itemId);

    // ChatPictures
    std::optional<Picture> newest() const override;
    QCoro::Task<> visualize(const QString &text, const QString &area, const QString &style) override;

    // The stored form of the records and its reader.
    static QJsonValue toJson(const QList<Item> &items);
    static std::optional<QList<Item>> fromJson(const QJsonValue &json, QString *error = nullptr);
    // The request body: the first 400 characters of the description, the area, the kind and the style.
    static QByteArray body(const QString &description, const QString &area, const QString &style);

Q_SIGNALS:
    void itemsChanged();
    void drawingChanged();
    void errorChanged();

private:
    void setDrawing(bool drawing);
    void setError(const std::optional<VisionError> &error);
    void save();

    Services m_services;
    QList<Item> m_items;
    bool m_drawing = false;
    std::optional<VisionError> m_error;
};
