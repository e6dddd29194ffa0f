/*
 * Keeps the list of painted pictures and runs the painting of a new one. The constructor loads the
 * records from the settings; paint() checks the words and the consent, sends the request, reads
 * the reply, writes the file and only then adds a record. The drawing flag spans the whole of that
 * work and keeps a second painting out. Changes to the list are saved at once and then announced,
 * and the error of the last attempt stays until another attempt replaces or clears it.
 */
#include "VisionStore.h"

#include "AIConsent.h"
#include "Clock.h"
#include "Defaults.h"
#include "HttpExchange.h"
#include "Json.h"
#include "Language.h"
#include "Log.h"
#include "RequestAuthoriser.h"
#include "Servers.h"
#include "StoredJson.h"
#include "Text.h"
#include "VisionFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

const QString VisionStore::key = QStringLiteral("visionBoardV1");

// The labels are only marked for translation here; they stay untranslated keys until a reader
// looks them up.
const QList<VisionStore::Choice> VisionStore::areas = {
    {QStringLiteral("personal"), QT_TRID_NOOP("Me")},
    {QStringLiteral("relationships"), QT_TRID_NOOP("My people")},
    {QStringLiteral("work"), QT_TRID_NOOP("My work")},
};

// The sixth style is a painter whose works are in the public domain.
const QList<VisionStore::Choice> VisionStore::styles = {
    {QStringLiteral("painting"), QT_TRID_NOOP("Painting")},   {QStringLiteral("watercolor"), QT_TRID_NOOP("Watercolour")},
    {QStringLiteral("ink"), QT_TRID_NOOP("Ink")},             {QStringLiteral("animation"), QT_TRID_NOOP("Animation")},
    {QStringLiteral("engraving"), QT_TRID_NOOP("Engraving")}, {QStringLiteral("vangogh"), QT_TRID_NOOP("Van Gogh")},
};

namespace {

// Reads one record for fromJson(); the field names must match those toJson() writes, or saved
// pictures would not load again.
std::optional<VisionStore::Item> itemFromJson(const QJsonValue &json, QString *error)
{
    const std::optional<QJsonObject> object = Json::toObject(json, error);
    if (!object)
        return std::nullopt;
    const auto id = Json::toId(object->value(QLatin1String("id")), error);
    const auto description = Json::toText(object->value(QLatin1String("description")), error);
    const auto area = Json::toText(object->value(QLatin1String("area")), error);
    const auto file = Json::toText(object->value(QLatin1String("file")), error);
    const auto at = Json::toDate(object->value(QLatin1String("at")), error);
    // All five fields are required: a record with any of them unreadable gives none rather than a
    // half-filled item.
    if (!id || !description || !area || !file || !at)
        return std::nullopt;
    return VisionStore::Item{*id, *description, *area, *file, *at};
}

} // namespace

VisionStore::VisionStore(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    // When nothing could be loaded, the list stays empty.
    if (auto stored = StoredJson::load(m_services.defaults, key, m_services.clock, &VisionStore::fromJson))
        m_items = std::move(*stored);
}

QJsonValue VisionStore::toJson(const QList<Item> &items)
{
    QJsonArray array;
    for (const Item &item : items)
        array.append(QJsonObject{{QStringLiteral("id"), item.id},
                                 {QStringLiteral("description"), item.description},
                                 {QStringLiteral("area"), item.area},
                                 {QStringLiteral("file"), item.file},
                                 {QStringLiteral("at"), Json::fromDate(item.at)}});
    return array;
}

std::optional<QList<VisionStore::Item>> VisionStore::fromJson(const QJsonValue &json, QString *error)
{
    return Json::decodeList<Item>(json, itemFromJson, error);
}

QByteArray VisionStore::body(const QString &description, const QString &area, const QString &style)
{
    // Only what is sent is shortened: of a description of 1000 characters the first 400 go out,
    // while the record made by paint() keeps all 1000.
    const QJsonObject object{{QStringLiteral("description"), Text::firstCharacters(description, sentLength)},
                             {QStringLiteral("area"), area},
                             {QStringLiteral("kind"), QStringLiteral("future")},
                             {QStringLiteral("style"), style}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString VisionStore::errorText() const
{
    return m_error ? errorText(*m_error) : QString();
}

QString VisionStore::errorText(const VisionError &error)
{
    // There is no default case, so a compiler can warn when a new kind has no text. Failed leaves
    // the switch for the general text at the end.
    switch (error.kind) {
    case VisionError::Kind::SharingOff:
        return AIConsent::refusalText();
    case VisionError::Kind::Unreachable:
        return ::tr("Can't reach the Torvanel server. No gem was spent.");
    case VisionError::Kind::NotWritten:
        return ::tr("The picture was painted but couldn't be saved on this computer.");
    case VisionError::Kind::AuthRequired:
        return ::tr("Sign in under Account to make pictures.");
    case VisionError::Kind::NoCredits:
        return ::tr("That needs a gem. Get more from Gems in the sidebar.");
    case VisionError::Kind::Server:
        return ::tr(error.message);
    case VisionError::Kind::Failed:
        break;
    }
    return ::tr("The picture didn't come out. No gem was spent.");
}

QString VisionStore::areaLabel(const QString &area)
{
    for (const Choice &choice : areas)
        if (choice.key == area)
            return QString::fromUtf8(choice.label);
    return {};
}

// The texts are taken by value because the coroutine outlives the call: a reference could dangle
// after the first co_await.
QCoro::Task<std::optional<int>> VisionStore::paint(QString text, QString area, QString style)
{
    const QString description = Text::trimWhite(text);
    // Counted after trimming, so "  run  " has three characters and is refused. This exit leaves
    // error() as it was.
    if (Text::characterCount(description) < shortest || m_drawing)
        co_return std::nullopt;
    // Asked before the drawing flag is set and before anything is sent, so a refusal has nothing
    // to undo.
    if (!m_services.consent.ensure()) {
        setError(VisionError{VisionError::Kind::SharingOff, {}});
        co_return std::nullopt;
    }
    // The store can be destroyed while the coroutine is suspended. After each co_await this
    // pointer must be tested before any member is touched.
    QPointer<VisionStore> self(this);
    // From here on, each exit with the store still alive must call setDrawing(false); otherwise
    // the guard above would refuse every later painting.
    setDrawing(true);
    // Clearing the old error also means that the same failure met again is a change, and so is
    // signalled again.
    setError(std::nullopt);

    QNetworkRequest request(Servers::url(m_services.server, QStringLiteral("api/mirror/scene")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    co_await m_services.authoriser.apply(request);
    if (!self)
        co_return std::nullopt;
    const HttpExchange::Result exchange =
        co_await HttpExchange::send(m_services.network, m_services.clock, request, QByteArrayLiteral("POST"),
                                    body(description, area, style), timeout, {}, replyLimit);
    if (!self)
        co_return std::nullopt;
    // No answer at all is told apart from a bad one here, and the status is read only after this
    // test.
    if (!exchange.connected()) {
        Log::write(QStringLiteral("vision picture failed: no answer"));
        setError(VisionError{VisionError::Kind::Unreachable, {}});
        setDrawing(false);
        co_return std::nullopt;
    }
    const VisionReply reply = VisionReply::parse(exchange.body);
    if (!reply.image) {
        Log::write(QStringLiteral("vision picture failed status=") + QString::number(*exchange.status));
        // The error is set before the drawing flag falls, so whoever reacts to drawingChanged()
        // already finds the reason.
        setError(reply.error);
        setDrawing(false);
        co_return std::nullopt;
    }
    const QString file = QStringLiteral("best-self-") + Json::newId() + QStringLiteral(".jpg");
    // The file comes before the record, so a failed write leaves no record that points to a
    // missing picture.
    if (!VisionFolder::write(m_services.folder, file, *reply.image)) {
        Log::write(QStringLiteral("vision picture not written"));
        setError(VisionError{VisionError::Kind::NotWritten, {}});
        setDrawing(false);
        co_return std::nullopt;
    }
    // Put at the front because newest() takes the first item. The record gets an id of its own,
    // separate from the one in the file name.
    m_items.prepend({Json::newId(), description, area, file, m_services.clock.now()});
    save();
    Q_EMIT itemsChanged();
    // Both are tested: the reply may carry no balance, and calling an empty std::function would
    // throw.
    if (reply.balance && m_services.balance)
        m_services.balance(*reply.balance);
    setDrawing(false);
    // None is also returned for a new picture whose reply had no usable balance; error() is then
    // empty, which tells it from a failure.
    co_return reply.balance;
}

void VisionStore::remove(const QString &itemId)
{
    // The files go first, since their names are known only from the records that the next step
    // drops.
    for (const Item &item : std::as_const(m_items))
        if (item.id == itemId)
            VisionFolder::removeFile(m_services.folder, item.file);
    m_items.removeIf([&](const Item &item) { return item.id == itemId; });
    save();
    Q_EMIT itemsChanged();
}

std::optional<ChatPictures::Picture> VisionStore::newest() const
{
    if (m_items.isEmpty())
        return std::nullopt;
    return Picture{m_items.first().id, m_items.first().file};
}

QCoro::Task<> VisionStore::visualize(const QString &text, const QString &area, const QString &style)
{
    // The balance reaches the model through the store's own callback.
    co_await paint(text, area, style);
}

void VisionStore::setDrawing(bool drawing)
{
    if (drawing == m_drawing)
        return;
    m_drawing = drawing;
    Q_EMIT drawingChanged();
}

void VisionStore::setError(const std::optional<VisionError> &error)
{
    // Kind and message are both compared, so two different texts from the server count as a
    // change.
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void VisionStore::save()
{
    // Writes the whole list each time; callers change m_items first.
    StoredJson::save(m_services.defaults, key, toJson(m_items));
}
