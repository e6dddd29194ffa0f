#include "Council.h"

#include "Clock.h"
#include "Defaults.h"
#include "JsonReader.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <utility>

namespace Council {

namespace {

const QString chosenKey = QStringLiteral("councilMemberIds");

// A phrase needs whole words in a row; a single keyword of this length or more also hits longer words it begins.
constexpr qsizetype prefixLength = 4;
constexpr int nameScore = 10;
constexpr int phraseScore = 3;
constexpr int wordScore = 2;
// How far the best remaining member must lead one of a new tier to keep it out.
constexpr int tierMargin = 4;
constexpr qsizetype seats = 3;

// The question lower-cased, with every character that is neither a letter, a number nor white space as a space.
QString cleaned(const QString &question)
{
    const QString lower = question.normalized(QString::NormalizationForm_C).toLower();
    QString result;
    result.reserve(lower.size());
    for (const char32_t c : lower.toUcs4()) {
        if (QChar::isLetterOrNumber(c) || QChar::isSpace(c))
            result.append(QString::fromUcs4(&c, 1));
        else
            result.append(u' ');
    }
    return result;
}

// The pieces between runs of white space, in order.
QStringList splitWords(const QString &text)
{
    QStringList result;
    QString word;
    for (const QChar c : text) {
        if (c.isSpace()) {
            if (!word.isEmpty())
                result << std::exchange(word, QString());
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        result << word;
    return result;
}

} // namespace

std::optional<Tier> Tier::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    Tier tier{read.text(u"title"), read.text(u"subtitle")};
    return read.result(std::move(tier), error);
}

std::optional<Member> Member::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    Member member{read.text(u"id"),    read.text(u"name"),         read.text(u"tier"),
                  read.text(u"motto"), read.textList(u"keywords"), read.optionalText(u"lens")};
    return read.result(std::move(member), error);
}

std::optional<Roster> Roster::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        Json::fail(error, QStringLiteral("$"), parseError.errorString());
        return std::nullopt;
    }
    JsonReader read(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
    Roster roster{read.text(u"name"), read.map<Tier>(u"tiers", &Tier::fromJson), read.textList(u"template"),
                  read.list<Member>(u"members", &Member::fromJson)};
    std::optional<Roster> result = read.result(std::move(roster), error);
    if (!result)
        return std::nullopt;
    // The choice and the default council name members by id, so an id must name one member only.
    QSet<QString> ids;
    for (const Member &member : std::as_const(result->members)) {
        if (ids.contains(member.id)) {
            Json::fail(error, QStringLiteral("$.members"), QStringLiteral("repeated id ") + member.id);
            return std::nullopt;
        }
        ids.insert(member.id);
    }
    return result;
}

const std::optional<Roster> &roster()
{
    // The resource is part of the program and never changes while it runs, so it is read once.
    static const std::optional<Roster> loaded = [] {
        QFile file(QStringLiteral(":/council.json"));
        return file.open(QIODevice::ReadOnly) ? Roster::fromJson(file.readAll()) : std::nullopt;
    }();
    return loaded;
}

QList<Member> members(const std::optional<Roster> &roster, const QStringList &chosenIds)
{
    if (!roster)
        return {};
    QHash<QString, Member> byId;
    for (const Member &member : roster->members)
        byId.insert(member.id, member);
    const auto mapped = [&byId](const QStringList &ids) {
        QList<Member> result;
        for (const QString &id : ids)
            if (const auto found = byId.constFind(id); found != byId.constEnd())
                result << *found;
        return result;
    };
    const QList<Member> chosen = mapped(chosenIds);
    return chosen.size() >= seats ? chosen : mapped(roster->templateIds);
}

QList<Member> members(const Defaults &defaults)
{
    return members(roster(), defaults.textList(chosenKey).value_or(QStringList()));
}

std::optional<Tier> tier(const std::optional<Roster> &roster, const Member &member)
{
    if (!roster)
        return std::nullopt;
    const auto found = roster->tiers.constFind(member.tier);
    return found == roster->tiers.constEnd() ? std::nullopt : std::optional<Tier>(*found);
}

std::optional<Tier> tier(const Member &member)
{
    return tier(roster(), member);
}

qint64 dayNumber(const QDateTime &moment)
{
    return moment.toSecsSinceEpoch() / 86400;
}

Scorer::Scorer(const QString &question)
    : m_words(splitWords(cleaned(question)))
    , m_padded(u' ' + m_words.join(u' ') + u' ')
{}

int Scorer::score(const Member &member) const
{
    int score = 0;
    // A name piece keeps its punctuation, so "al-ghazali" never matches a cleaned word.
    QStringList pieces;
    for (const QString &part : member.name.toLower().split(u' ', Qt::SkipEmptyParts))
        pieces << part.split(u'.', Qt::SkipEmptyParts);
    if (std::any_of(pieces.cbegin(), pieces.cend(),
                    [this](const QString &piece) { return piece.size() >= prefixLength && m_words.contains(piece); }))
        score += nameScore;
    for (const QString &keyword : member.keywords) {
        if (keyword.contains(u' ')) {
            if (m_padded.contains(u' ' + keyword + u' '))
                score += phraseScore;
            continue;
        }
        const bool hits = std::any_of(m_words.cbegin(), m_words.cend(), [&keyword](const QString &word) {
            return word == keyword || (keyword.size() >= prefixLength && word.startsWith(keyword));
        });
        if (hits)
            score += wordScore;
    }
    return score;
}

QList<Member> pick(const QList<Member> &council, const QString &question, qint64 day)
{
    const qsizetype n = council.size();
    if (n < seats)
        return council;

    struct Seat
    {
        const Member *member;
        int score;
        qint64 rotation;
    };
    const Scorer scorer(question);
    QList<Seat> ordered;
    ordered.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        // Taken modulo n first so that a day far from 1970 cannot overflow.
        const qint64 rotation = (i + ((day % n) + n) % n) % n;
        ordered.append({&council[i], scorer.score(council[i]), rotation});
    }
    std::sort(ordered.begin(), ordered.end(), [](const Seat &a, const Seat &b) {
        return a.score != b.score ? a.score > b.score : a.rotation < b.rotation;
    });

    QList<Member> chosen;
    QSet<QString> chosenTiers;
    while (chosen.size() < seats && !ordered.isEmpty()) {
        const auto candidate = std::find_if(ordered.begin(), ordered.end(), [&chosenTiers](const Seat &seat) {
            return !chosenTiers.contains(seat.member->tier);
        });
        auto taken = ordered.begin();
        if (candidate != ordered.end() && candidate->score + tierMargin > taken->score)
            taken = candidate;
        chosen.append(*taken->member);
        chosenTiers.insert(taken->member->tier);
        ordered.erase(taken);
    }
    return chosen;
}

QList<Member> pick(const Defaults &defaults, const Clock &clock, const QString &question)
{
    return pick(members(defaults), question, dayNumber(clock.now()));
}

std::optional<Lead> lead(const std::optional<Roster> &roster, const QList<Member> &picked)
{
    if (picked.isEmpty())
        return std::nullopt;
    QStringList lines;
    QStringList names;
    for (const Member &member : picked) {
        QString line = member.name;
        if (const auto found = tier(roster, member))
            line += QStringLiteral(" (") + found->title + QStringLiteral(", ") + found->subtitle + QStringLiteral(").");
        else
            line += u'.';
        line += QStringLiteral(" Their idea, in our words: ") + member.motto;
        if (member.lens)
            line += QStringLiteral("\nLens: ") + *member.lens;
        lines << line;
        names << member.name;
    }
    const QString text =
        QStringLiteral("Answer this as the ") + QStringLiteral("Council of 33") +
        QStringLiteral(". Three of its members sit in on my question:\n\n") + lines.join(QStringLiteral("\n\n")) +
        QStringLiteral("\n\nFor each, say in two or three sentences how they would likely see my situation, in the "
                       "third person (\"Through ") +
        names.first() +
        QStringLiteral("'s lens...\"). Never speak as them or put words in their mouths. Their ideas above are "
                       "summaries, not quotations. Then say where they agree, where they pull apart, and give me "
                       "one step for today. Keep it to my situation, not a lecture about them.");
    return Lead{text, names};
}

std::optional<Lead> lead(const Defaults &defaults, const Clock &clock, const QString &question)
{
    return lead(roster(), pick(defaults, clock, question));
}

} // namespace Council
