/*
 * Turns a guide's manifest into plain strings, lists and maps ready for display. Each function
 * works only on the manifest it is given and keeps nothing between calls, and detail() gathers the
 * results into one map whose keys the view reads. Optional parts of a manifest count as empty when
 * absent, so a section without content comes out as an empty list.
 */
#include "GuideDetailText.h"

#include "Language.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

namespace GuideDetailText {

QString eyebrow(const GuideManifest &guide)
{
    return guide.author.name + u" · version "_s + QString::number(guide.version);
}

QStringList protocolBullets(const GuideManifest &guide)
{
    QStringList bullets;
    for (const GuideManifest::Habit &habit : guide.habits.value_or(QList<GuideManifest::Habit>()))
        bullets.append(habit.when ? habit.title + u" · "_s + *habit.when : habit.title);
    return bullets;
}

QStringList boardBullets(const GuideManifest &guide)
{
    QStringList bullets;
    // A list with cards reads "Ideas: Read, Walk"; one whose cards are absent or empty shows its
    // title alone, without a trailing colon.
    for (const GuideManifest::Column &column : guide.board.value_or(QList<GuideManifest::Column>())) {
        const QStringList cards = column.cards.value_or(QStringList());
        bullets.append(cards.isEmpty() ? column.title : column.title + u": "_s + cards.join(u", "_s));
    }
    return bullets;
}

QStringList journalBullets(const GuideManifest &guide)
{
    QStringList bullets;
    // The question is translated before it goes into the translated frame, so both parts of the
    // bullet are looked up separately. Morning bullets come before evening ones.
    for (const QString &question : guide.questions(false))
        bullets.append(trf("Morning: %@", ::tr(question)));
    for (const QString &question : guide.questions(true))
        bullets.append(trf("Evening: %@", ::tr(question)));
    return bullets;
}

QList<Reading> reading(const GuideManifest &guide)
{
    QList<Reading> entries;
    for (const GuideManifest::Source &source : guide.sources.value_or(QList<GuideManifest::Source>())) {
        // A mind source with neither title nor id falls through and is judged by its address, like
        // the other kinds.
        if (source.kind == u"mind"_s && (source.title || source.id)) {
            entries.append({Reading::Kind::Mind, trf("Ask %@ in Minds", source.title.value_or(*source.id)), {}});
            continue;
        }
        if (!source.url)
            continue;
        // Only an encrypted web address is offered; anything else shows nothing.
        const QUrl url(*source.url, QUrl::StrictMode);
        // QUrl keeps the scheme in lower case, so an address written with HTTPS in capitals passes
        // as well.
        if (!url.isValid() || url.scheme() != u"https"_s)
            continue;
        // The label falls back from the title to the host, and to the address as written when the
        // host is empty.
        const QString label = source.title ? *source.title : !url.host().isEmpty() ? url.host() : *source.url;
        entries.append({Reading::Kind::Link, label, url});
    }
    return entries;
}

QVariantMap detail(const GuideManifest &guide, bool installed)
{
    QVariantList readingEntries;
    for (const Reading &entry : reading(guide))
        readingEntries.append(QVariantMap{{u"mind"_s, entry.kind == Reading::Kind::Mind},
                                          {u"label"_s, entry.label},
                                          {u"url"_s, entry.url.toString()}});
    QStringList leads;
    // Without a persona the loop runs over an empty list, so leads is present in the map but
    // empty, as the heading and manner are empty texts.
    for (const QString &lead : guide.persona ? guide.persona->leads.value_or(QStringList()) : QStringList())
        leads.append(::tr(lead));
    return QVariantMap{
        {u"slug"_s, guide.slug},
        {u"eyebrow"_s, eyebrow(guide)},
        {u"title"_s, ::tr(guide.title)},
        {u"summary"_s, ::tr(guide.summary)},
        {u"hasVoice"_s, guide.persona.has_value()},
        {u"voiceHeading"_s, guide.persona ? trf("Your Vellmora, as %@", guide.persona->name) : QString()},
        {u"manner"_s, guide.persona ? ::tr(guide.persona->manner) : QString()},
        {u"leads"_s, leads},
        {u"protocol"_s, protocolBullets(guide)},
        {u"board"_s, boardBullets(guide)},
        {u"journal"_s, journalBullets(guide)},
        {u"reading"_s, readingEntries},
        {u"installed"_s, installed},
    };
}

} // namespace GuideDetailText
