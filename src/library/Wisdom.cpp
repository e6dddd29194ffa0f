/*
 * Serves lines from a bundled list in two ways: next() draws the current line at random, and
 * line() chooses one by words and date without touching the current one. The constructor has to
 * decode, fold and draw in that order, since next() reads m_lines and line() needs m_folded to
 * share its indexes. The list does not change afterwards, so the pointers both methods gather into
 * it stay valid.
 */
#include "Wisdom.h"

#include "Clock.h"
#include "Defaults.h"
#include "Text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

const QString Wisdom::lastIdKey = u"wisdomLastID"_s;

namespace {

constexpr double wideningChance = 0.2;

} // namespace

Wisdom::Wisdom(Defaults &defaults, Clock &clock, Random random, QString resource, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_random(random ? std::move(random) : Random([] { return QRandomGenerator::global()->generateDouble(); }))
{
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        m_lines = decode(file.readAll()).value_or(QList<Line>());
    const QLocale locale;
    m_folded.reserve(m_lines.size());
    for (const Line &line : std::as_const(m_lines))
        m_folded.append(locale.toLower(line.text));
    next();
}

void Wisdom::next()
{
    if (m_lines.isEmpty())
        return;
    // Read before the draw, because the new id overwrites it further down.
    const std::optional<QString> lastId = m_defaults.text(lastIdKey);

    QList<const Line *> pool;
    for (const Line &line : std::as_const(m_lines)) {
        if (!line.author.startsWith(u"Proverbs"_s))
            pool.append(&line);
    }
    // When every author begins with "Proverbs" the pool is empty and no number is drawn for the
    // widening. A supplied generator is therefore called once or twice per draw, which matters for
    // a fixed sequence.
    if (pool.isEmpty() || m_random() < wideningChance) {
        pool.clear();
        for (const Line &line : std::as_const(m_lines))
            pool.append(&line);
    }
    // With 5 lines a draw of 0.99 gives index 4. The clamp covers a supplied generator that leaves
    // its range: 1.0 would give 5 and is brought back to 4.
    const qsizetype index =
        std::clamp<qsizetype>(qsizetype(std::floor(m_random() * double(pool.size()))), 0, pool.size() - 1);
    const Line *pick = pool.at(index);

    // The line seen last is replaced by the first other one in file order, not by a second draw.
    if (lastId && pick->id == *lastId && m_lines.size() >= 2) {
        const auto other =
            std::find_if(m_lines.cbegin(), m_lines.cend(), [&](const Line &line) { return line.id != *lastId; });
        // If all lines share one id there is no other to find, and the drawn line stands.
        if (other != m_lines.cend())
            pick = &*other;
    }
    m_current = *pick;
    m_defaults.setText(lastIdKey, pick->id);
    Q_EMIT currentChanged();
}

std::optional<Wisdom::Line> Wisdom::line(const QStringList &about) const
{
    QList<const Line *> matches;
    // contains() compares case exactly, so the words are lower-cased by the locale just as the
    // constructor did with the lines.
    const QLocale locale;
    QStringList words;
    for (const QString &word : about) {
        if (!word.isEmpty())
            words.append(locale.toLower(word));
    }
    if (words.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString &text = m_folded.at(i);
        if (std::any_of(words.cbegin(), words.cend(), [&](const QString &word) { return text.contains(word); }))
            matches.append(&m_lines.at(i));
    }
    if (matches.isEmpty())
        return std::nullopt;
    // The day turns at midnight UTC.
    const qint64 day = m_clock.now().toSecsSinceEpoch() / 86400;
    const qint64 letters = Text::characterCount(about.join(QString()));
    // The length of the words shifts the choice within the day. On day 20000, "sea" and "calm" add
    // 7 letters, and with 4 matches 20007 % 4 = 3 picks the last. The check for no matches above
    // keeps the divisor from being zero.
    return *matches.at(qsizetype((day + letters) % matches.size()));
}

std::optional<QList<Wisdom::Line>> Wisdom::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<Line> lines;
    const QJsonArray array = document.array();
    lines.reserve(array.size());
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const QJsonValue id = object.value(u"id"_s);
        const QJsonValue text = object.value(u"text"_s);
        const QJsonValue author = object.value(u"author"_s);
        if (!id.isString() || !text.isString() || !author.isString())
            return std::nullopt;
        lines.append({id.toString(), text.toString(), author.toString()});
    }
    return lines;
}
