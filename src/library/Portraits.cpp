/*
 * Finds the credit and picture that belong to an author's name, and picks a symbol from the
 * keywords in a title. The lookups by name go through credit(), which loads the records on first
 * use and then searches a hash keyed by slug; picture() and helpTag() shape its answer into a path
 * or a text. The slug, glyph and decode functions are static and use no instance state, so they
 * work without a load.
 */
#include "Portraits.h"

#include "Log.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Searched from the top; the first keyword found in the lower-cased title wins.
constexpr std::array<std::pair<const char16_t *, const char16_t *>, 19> glyphs{{
    {u"bible", u"\u271D"},  {u"christ", u"\u271D"}, {u"gospel", u"\u271D"}, {u"quran", u"\u262A"},
    {u"islam", u"\u262A"},  {u"torah", u"\u2721"},  {u"juda", u"\u2721"},   {u"tanakh", u"\u2721"},
    {u"granth", u"\u262C"}, {u"sikh", u"\u262C"},   {u"guru", u"\u262C"},   {u"buddh", u"\u2638"},
    {u"dhamma", u"\u2638"}, {u"gita", u"\u0950"},   {u"hindu", u"\u0950"},  {u"upanishad", u"\u0950"},
    {u"veda", u"\u0950"},   {u"tao", u"\u262F"},    {u"zen", u"\u2638"},
}};

} // namespace

Portraits::Portraits(QString resource)
    : m_resource(std::move(resource))
{}

QString Portraits::slug(const QString &name)
{
    QString walked;
    for (const char32_t scalar : name.toLower().toUcs4()) {
        const bool kept = (scalar >= U'a' && scalar <= U'z') || (scalar >= U'0' && scalar <= U'9');
        walked += kept ? QChar(char16_t(scalar)) : u'-';
    }
    // Splitting with SkipEmptyParts drops the empty pieces between neighbouring dashes and at both
    // ends. A name without any ASCII letter or digit leaves no piece and gives an empty slug.
    return walked.split(u'-', Qt::SkipEmptyParts).join(u'-');
}

QString Portraits::glyph(const QString &title)
{
    const QString lower = title.toLower();
    for (const auto &[keyword, symbol] : glyphs) {
        // A keyword matches inside longer words too, and table order decides: "Zen and the Bible"
        // gets the symbol of "bible", although "zen" stands first in the title.
        if (lower.contains(QStringView(keyword)))
            return QString::fromUtf16(symbol);
    }
    return u"\u2726"_s;
}

std::optional<QList<Portraits::Credit>> Portraits::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<Credit> credits;
    for (const QJsonValue &value : document.array()) {
        QStringList fields;
        for (const QString &key : {u"slug"_s, u"author"_s, u"file"_s, u"source"_s, u"licence"_s, u"creator"_s}) {
            const QJsonValue field = value.toObject().value(key);
            // An element that is not an object also fails here: toObject() makes it an empty
            // object, in which the key is undefined.
            if (!field.isString())
                return std::nullopt;
            fields.append(field.toString());
        }
        // The fields are filled by position, so the key list above must keep the member order of
        // Credit.
        credits.append({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return credits;
}

void Portraits::loadCredits()
{
    if (m_loaded)
        return;
    // Set before the file is read, so a failed load is not repeated: later lookups meet an empty
    // hash, and the message is logged once per object.
    m_loaded = true;
    QFile file(m_resource);
    const std::optional<QList<Credit>> credits = file.open(QIODevice::ReadOnly) ? decode(file.readAll()) : std::nullopt;
    if (!credits) {
        Log::write(u"author credits missing"_s);
        return;
    }
    // A repeated slug keeps its first record.
    for (const Credit &credit : *credits) {
        if (!m_credits.contains(credit.slug))
            m_credits.insert(credit.slug, credit);
    }
}

std::optional<Portraits::Credit> Portraits::credit(const QString &name)
{
    loadCredits();
    // The stored slug is compared as it stands, so a record is found only if its slug already has
    // the form slug() produces.
    const auto found = m_credits.constFind(slug(name));
    return found == m_credits.constEnd() ? std::nullopt : std::optional<Credit>(*found);
}

// completeBaseName() cuts the last extension only: with the credits in ":/Authors", the file
// "a.b.png" gives ":/Authors/a.b.jpg".
QString Portraits::picture(const QString &name)
{
    const std::optional<Credit> found = credit(name);
    if (!found)
        return QString();
    // Only the stem counts: the pictures are always JPEG.
    const QString path = QFileInfo(m_resource).path() + u"/"_s + QFileInfo(found->file).completeBaseName() + u".jpg"_s;
    return QFileInfo(path).isReadable() ? path : QString();
}

QString Portraits::helpTag(const QString &name)
{
    const std::optional<Credit> found = credit(name);
    if (!found)
        return name;
    return u"Portrait: "_s + found->creator + u", "_s + found->licence + u", Wikimedia Commons"_s;
}
