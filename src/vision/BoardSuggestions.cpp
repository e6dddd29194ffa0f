/*
 * Supplies ready-made lists for a vision board, each with a short identifier, a title, a reason
 * and example cards. The function all builds the complete set in a fixed order, and texts runs
 * through that same set to collect its titles and examples, so a list added to all is covered by
 * texts without further work. Nothing is stored between calls; the year passed in is the only
 * input and affects one title.
 */
#include "BoardSuggestions.h"

#include <QtGlobal>

namespace BoardSuggestions {

namespace {

// The marker macro QT_TRID_NOOP hands its literal back unchanged and only lets the translation
// tools find it, so what arrives here is the plain text. It is decoded as UTF-8 and not
// translated: whoever shows it has to look the translation up.
QString key(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Builds new lists on each call, because the last title contains the year: 2031 gives "What I Got
// Done in 2031". That title is put together at run time and carries no translation marker, unlike
// the other titles. The same list has no examples, so code that uses the result must cope with an
// empty example list.
QList<List> all(int year)
{
    // The titles and reasons are translation keys; the examples are card texts, kept as written.
    return {
        {QStringLiteral("now"),
         key(QT_TRID_NOOP("Vision Now")),
         key(QT_TRID_NOOP("The few things that matter most today")),
         {QStringLiteral("Daily mind and spirit"), QStringLiteral("Daily body"), QStringLiteral("Daily creation"),
          QStringLiteral("Identity check at the end of the day")}},
        {QStringLiteral("protocol"),
         key(QT_TRID_NOOP("Daily Protocol")),
         key(QT_TRID_NOOP("Your non-negotiables, in order")),
         {QStringLiteral("10 minute meditation"), QStringLiteral("5 minute gratitude journal"),
          QStringLiteral("One deep work block (45 min)"), QStringLiteral("Minimum workout: a 20 minute walk or lift")}},
        {QStringLiteral("spirit"),
         key(QT_TRID_NOOP("Spirit")),
         key(QT_TRID_NOOP("What keeps you grounded")),
         {QStringLiteral("No phone for the first 15 minutes"),
          QStringLiteral("5\u201310 minutes of silence, prayer or grounding"), QStringLiteral("Read one insight")}},
        {QStringLiteral("health"),
         key(QT_TRID_NOOP("Health")),
         key(QT_TRID_NOOP("Body, sleep and the numbers you watch")),
         {QStringLiteral("Walk 8\u201312k steps"), QStringLiteral("Train once a day"),
          QStringLiteral("Two whole-food meals"), QStringLiteral("Protect your sleep window")}},
        {QStringLiteral("wealth"),
         key(QT_TRID_NOOP("Wealth")),
         key(QT_TRID_NOOP("How money gets built, one lever a day")),
         {QStringLiteral("Choose one money lever for the day"), QStringLiteral("Ship one thing that earns"),
          QStringLiteral("Systems documented and delegated")}},
        {QStringLiteral("relationships"),
         key(QT_TRID_NOOP("Relationships")),
         key(QT_TRID_NOOP("The people you're building a life with")),
         {QStringLiteral("One meaningful message, call or visit"),
          QStringLiteral("Speak the truth, no people-pleasing"), QStringLiteral("Quality over quantity")}},
        {QStringLiteral("creation"),
         key(QT_TRID_NOOP("Creation")),
         key(QT_TRID_NOOP("What you make and put into the world")),
         {QStringLiteral("Create one piece: video, photo, writing"), QStringLiteral("Publish or queue it"),
          QStringLiteral("Raw over perfect")}},
        {QStringLiteral("vision"),
         key(QT_TRID_NOOP("Life Vision")),
         key(QT_TRID_NOOP("Who you're becoming, in years")),
         {QStringLiteral("The person I'm becoming in five years"), QStringLiteral("The work I want to be known for"),
          QStringLiteral("Healthy, wealthy, loved")}},
        {QStringLiteral("values"),
         key(QT_TRID_NOOP("My Values")),
         key(QT_TRID_NOOP("The rules you run on")),
         {QStringLiteral("Systems over emotion"), QStringLiteral("Honest, aligned incentives"),
          QStringLiteral("Design is soul")}},
        {QStringLiteral("gratitude"),
         key(QT_TRID_NOOP("Gratitude")),
         key(QT_TRID_NOOP("What already supports you")),
         {QStringLiteral("A life that loves and supports me"), QStringLiteral("The people who show up")}},
        {QStringLiteral("weekly"),
         key(QT_TRID_NOOP("Weekly Review")),
         key(QT_TRID_NOOP("The questions you ask every week")),
         {QStringLiteral("Body check: sleep, energy, training"), QStringLiteral("Did I strengthen a key relationship?"),
          QStringLiteral("What did I create and share?")}},
        {QStringLiteral("reminders"),
         key(QT_TRID_NOOP("Reminders")),
         key(QT_TRID_NOOP("What you need to hear on a hard day")),
         {QStringLiteral("1% better is better than 0"), QStringLiteral("Don't wait for inspiration"),
          QStringLiteral("If I say it, I do it")}},
        {QStringLiteral("cool"),
         key(QT_TRID_NOOP("Cool Things To Do")),
         key(QT_TRID_NOOP("Dreams, trips and big swings")),
         {QStringLiteral("Travel somewhere that changes you"), QStringLiteral("Run something millions see")}},
        {QStringLiteral("done"),
         QStringLiteral("What I Got Done in ") + QString::number(year),
         key(QT_TRID_NOOP("Proof, as the year goes")),
         {}},
    };
}

// Gathers the texts for quick membership tests. Reasons and identifiers are left out. The year
// must be the one given to all, or the title of the yearly list will differ from the one collected
// here.
QSet<QString> texts(int year)
{
    QSet<QString> texts;
    for (const List &list : all(year)) {
        // The first list adds five entries, its title and four examples, while the yearly one adds
        // only its title. The set keeps a text once even if two lists share it, and the order of
        // the lists is lost.
        texts.insert(list.title);
        for (const QString &example : list.examples)
            texts.insert(example);
    }
    return texts;
}

} // namespace BoardSuggestions
