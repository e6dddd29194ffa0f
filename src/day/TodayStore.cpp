// The store's skeleton: loading, the debounced save, the flush with its pruning, the erase guard.
#include "TodayStore.h"

#include "EssenceLedger.h"

#include "Clock.h"
#include "Defaults.h"
#include "Json.h"
#include "JsonWriter.h"
#include "StoredJson.h"

#include <QDir>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

const QString daysKey = QStringLiteral("todayDays");
const QString goalsKey = QStringLiteral("todayGoals");
const QString spaneKey = QStringLiteral("todaySpane");
const QString reviewsKey = QStringLiteral("todayReviews");

constexpr auto saveDelay = 600ms;
// Changes that keep coming never postpone the write past this, counted from the first unsaved change.
constexpr auto longestWait = 2000ms;

// Writes one collection under key as compact JSON. The buffer starts with room for the last write and some
// slack, so saving the same collection again does not grow it step by step.
template <typename Write>
void saveTodayCollection(Defaults &defaults, const QString &key, qsizetype &lastSize, Write write)
{
    JsonWriter json(lastSize + lastSize / 8 + 4096);
    write(json);
    const QByteArray bytes = json.take();
    lastSize = bytes.size();
    defaults.setData(key, bytes);
}

} // namespace

TodayStore::TodayStore(Defaults &defaults, Clock &clock, Paths paths, EssenceLedger &essence, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_paths(std::move(paths))
    , m_essence(essence)
    , m_pendingSave(clock.createTimer())
{
    m_pendingSave->setSingleShot(true);
    // The timer is the store's own, so a save can never run after the store is gone.
    connect(m_pendingSave.get(), &Timer::timeout, this, &TodayStore::flush);
    load();
}

TodayStore::~TodayStore() = default;

void TodayStore::load()
{
    // Each key by itself: an unreadable value is set aside and only its collection starts empty.
    m_days = StoredJson::load(m_defaults, daysKey, m_clock, [](const QJsonValue &json, QString *error) {
                 return Json::decodeMap<Day>(json, &Day::fromJson, error);
             }).value_or(QMap<QString, Day>());
    m_goals = StoredJson::load(m_defaults, goalsKey, m_clock, [](const QJsonValue &json, QString *error) {
                  return Json::decodeList<Goal>(json, &Goal::fromJson, error);
              }).value_or(QList<Goal>());
    m_spane = StoredJson::load(m_defaults, spaneKey, m_clock, [](const QJsonValue &json, QString *error) {
                  return Json::decodeList<SpaneResult>(json, &SpaneResult::fromJson, error);
              }).value_or(QList<SpaneResult>());
    m_reviews = StoredJson::load(m_defaults, reviewsKey, m_clock, [](const QJsonValue &json, QString *error) {
                    return Json::decodeMap<WeekReview>(json, &WeekReview::fromJson, error);
                }).value_or(QMap<QString, WeekReview>());
}

QDateTime TodayStore::now() const
{
    return m_clock.now();
}

QString TodayStore::dayKey(const QDateTime &moment)
{
    return dayKey(moment.toLocalTime().date());
}

QString TodayStore::dayKey(QDate date)
{
    // By hand rather than through a format: the habits' runs make a key for each day of a year, for every habit.
    const int year = date.year();
    if (!date.isValid() || year < 0 || year > 9999)
        return QString::asprintf("%04d-%02d-%02d", year, date.month(), date.day());
    QString key(10, u'-');
    QChar *out = key.data();
    const auto put = [&out](int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            out[i] = QChar(u'0' + value % 10);
        out += digits + 1;
    };
    put(year, 4);
    put(date.month(), 2);
    put(date.day(), 2);
    return key;
}

QDate TodayStore::dateOfKey(QStringView key)
{
    // By hand rather than through a date format: streaks parse every stored key on each read.
    if (key.size() != 10 || key[4] != u'-' || key[7] != u'-')
        return {};
    const auto number = [key](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t digit = key[i].unicode();
            if (digit < u'0' || digit > u'9')
                return -1;
            value = value * 10 + (digit - u'0');
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (year < 0 || month < 0 || day < 0 || !QDate::isValid(year, month, day))
        return {};
    return QDate(year, month, day);
}

QString TodayStore::visionFolder(const Paths &paths)
{
    const QString folder = paths.appData() + QStringLiteral("/Vision");
    // A failure shows later, when a picture cannot be copied in.
    QDir().mkpath(folder);
    return folder;
}

void TodayStore::putDay(const QString &key, const Day &day)
{
    m_days.insert(key, day);
    Q_EMIT daysChanged();
}

bool TodayStore::isSavePending() const
{
    return m_pendingSave->isActive();
}

void TodayStore::save()
{
    const QDateTime moment = now();
    // A running timer means unsaved changes: the first of them started the wait.
    if (!m_pendingSave->isActive())
        m_unsavedSince = moment;
    const qint64 left = std::max<qint64>(0, moment.msecsTo(m_unsavedSince.addMSecs(longestWait.count())));
    m_pendingSave->stop();
    m_pendingSave->start(std::min(saveDelay, std::chrono::milliseconds(left)));
}

void TodayStore::flush()
{
    m_pendingSave->stop();
    if (m_erased)
        return;

    // Calendar days, so a daylight-saving change never moves the cut-off by a day.
    const QString cutOff = oldestKeptKey();
    if (!m_days.isEmpty() && m_days.firstKey() < cutOff) {
        m_days.erase(m_days.begin(), m_days.lowerBound(cutOff));
        Q_EMIT daysChanged();
    }

    saveTodayCollection(m_defaults, daysKey, m_savedSizes.days, [this](JsonWriter &json) {
        json.map(m_days, [](JsonWriter &out, const Day &day) { day.write(out); });
    });
    saveTodayCollection(m_defaults, goalsKey, m_savedSizes.goals, [this](JsonWriter &json) {
        json.list(m_goals, [](JsonWriter &out, const Goal &goal) { goal.write(out); });
    });
    saveTodayCollection(m_defaults, spaneKey, m_savedSizes.spane, [this](JsonWriter &json) {
        json.list(m_spane, [](JsonWriter &out, const SpaneResult &result) { result.write(out); });
    });
    saveTodayCollection(m_defaults, reviewsKey, m_savedSizes.reviews, [this](JsonWriter &json) {
        json.map(m_reviews, [](JsonWriter &out, const WeekReview &review) { review.write(out); });
    });
}

void TodayStore::discardForErase()
{
    m_pendingSave->stop();
    m_erased = true;
}
