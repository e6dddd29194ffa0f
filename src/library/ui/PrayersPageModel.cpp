/*
 * Builds the prayers page's shelves, covers and rows from the prayer library, the saved ids and
 * the settings. Lists are computed anew on each read; what is kept is the chosen shelf, the open
 * category and the chosen tradition, and a change to any of them emits the one changed() signal.
 * House and tradition prayers are both turned into a Prayers::Reading, the form that the rows and
 * the reader share. shown() puts the page back to its starting state.
 */
#include "PrayersPageModel.h"

#include "Defaults.h"
#include "Language.h"
#include "PrayerStore.h"

#include <QLocale>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// A need's symbol: the first row whose word occurs in the lower-cased label.
constexpr std::array<std::pair<QStringView, QStringView>, 12> needSymbols{{
    {u"gratitude", u"sun.max"},
    {u"peace", u"leaf"},
    {u"anxiety", u"wind"},
    {u"protection", u"shield"},
    {u"blessing", u"gift"},
    {u"trust", u"hand.raised"},
    {u"letting", u"bird"},
    {u"love", u"heart"},
    {u"forgiv", u"arrow.uturn.backward.circle"},
    {u"confidence", u"figure.stand"},
    {u"night", u"moon.stars"},
    {u"stoic", u"building.columns"},
}};

// The count is the page's own text, in the interface language; the hint after it is the library's, as written.
QString prayerCount(qsizetype count)
{
    // The plural form comes first and the singular second; a count of 1 reads "1 prayer".
    return trn("%n prayers", "%n prayer", count);
}

} // namespace

PrayersPageModel::PrayersPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_card({services.prayers, services.store, services.defaults, services.clock})
    , m_reader(services.store, services.clock)
{
    connect(&m_services.store, &PrayerStore::savedChanged, this, &PrayersPageModel::changed);
    connect(&m_services.store, &PrayerStore::amenDaysChanged, this, &PrayersPageModel::changed);
    // Among the settings, only the form of address and the faith matter to this page; other keys
    // are passed over to spare needless redraws.
    connect(&m_services.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == Prayers::addressKey || key == TodayPrayerCardModel::faithKey)
            Q_EMIT changed();
    });
}

QString PrayersPageModel::status() const
{
    return m_services.store.amenToday() ? ::tr("You've prayed today") : ::tr("Not yet today");
}

QString PrayersPageModel::statusSymbol() const
{
    return m_services.store.amenToday() ? u"checkmark.seal.fill"_s : u"circle.dotted"_s;
}

QString PrayersPageModel::days() const
{
    const int count = m_services.store.amenDayCount();
    return ::trf("%lld day%@ of prayer", qint64(count), plural(count));
}

QVariantList PrayersPageModel::shelfChips() const
{
    // The titles are matched to shelves by index, so a shelf that is added or moved there needs
    // its title at the same place here.
    const QStringList titles{::tr("For what you carry"), ::tr("Sacred traditions"), savedChip()};
    QVariantList chips;
    for (qsizetype i = 0; i < shelves.size(); ++i)
        chips.append(
            QVariantMap{{u"shelf"_s, shelves.at(i)}, {u"title"_s, titles.at(i)}, {u"on"_s, m_shelf == shelves.at(i)}});
    return chips;
}

void PrayersPageModel::setShelf(const QString &shelf)
{
    // A name outside shelves is refused, so m_shelf stays one that a chip can show as on.
    if (m_shelf == shelf || !shelves.contains(shelf))
        return;
    m_shelf = shelf;
    Q_EMIT changed();
}

QString PrayersPageModel::savedChip() const
{
    return ::trf("Saved · %lld", qint64(m_services.store.saved().size()));
}

QVariantList PrayersPageModel::needCovers() const
{
    QVariantList covers;
    const QList<Prayers::Category> categories = m_services.prayers.categories();
    // The index also picks the tint, in six steps that repeat: 0 gives 0.0, 3 gives 0.5 and 6
    // gives 0.0 again. Without the cast to double, the division would be an integer one and each
    // tint would be 0.
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const Prayers::Category &category = categories.at(i);
        covers.append(QVariantMap{{u"id"_s, category.id},
                                  {u"title"_s, category.label},
                                  {u"symbol"_s, symbol(category.label)},
                                  {u"detail"_s, prayerCount(category.prayers.size()) + u" · "_s + category.hint},
                                  {u"on"_s, m_openShelf == category.id},
                                  {u"tint"_s, double(i % 6) / 6.0}});
    }
    return covers;
}

// Empty when m_openShelf matches no category, as when nothing is open.
QString PrayersPageModel::openHint() const
{
    for (const Prayers::Category &category : m_services.prayers.categories()) {
        if (category.id == m_openShelf)
            return ::tr(category.hint);
    }
    return QString();
}

QVariantList PrayersPageModel::openRows() const
{
    QVariantList rows;
    for (const Prayers::Category &category : m_services.prayers.categories()) {
        if (category.id != m_openShelf)
            continue;
        for (const Prayers::House &prayer : category.prayers)
            rows.append(row(houseReading(prayer)));
        break;
    }
    return rows;
}

void PrayersPageModel::setAddress(const QString &address)
{
    // No signal is emitted here; the page follows through the handler of Defaults::changed set up
    // in the constructor, so a change made elsewhere has the same effect.
    m_services.defaults.setText(Prayers::addressKey, address);
}

QVariantList PrayersPageModel::traditionCovers() const
{
    QVariantList covers;
    const QList<Prayers::Tradition> traditions = m_services.prayers.traditions();
    for (qsizetype i = 0; i < traditions.size(); ++i) {
        const Prayers::Tradition &tradition = traditions.at(i);
        covers.append(QVariantMap{{u"id"_s, tradition.id},
                                  {u"title"_s, Prayers::traditionName(tradition.id)},
                                  {u"glyph"_s, traditionGlyph(tradition.id)},
                                  {u"detail"_s, prayerCount(tradition.prayers.size())},
                                  {u"on"_s, m_tradition == tradition.id},
                                  {u"tint"_s, double(i % 6) / 6.0}});
    }
    return covers;
}

QVariantList PrayersPageModel::traditionRows() const
{
    QVariantList rows;
    // A tradition the library does not know gives no rows.
    if (const std::optional<Prayers::Tradition> tradition = m_services.prayers.tradition(m_tradition)) {
        // The row's second line tells when the prayer is used, and is blank for a prayer without
        // that.
        for (const Prayers::Library &prayer : tradition->prayers)
            rows.append(row(libraryReading(prayer), prayer.whenUsed.value_or(QString())));
    }
    return rows;
}

// Gathers all readings first, because a saved id does not tell whether it belongs to a house or a
// tradition prayer.
QList<Prayers::Reading> PrayersPageModel::savedReadings() const
{
    QList<Prayers::Reading> all;
    for (const Prayers::Category &category : m_services.prayers.categories()) {
        for (const Prayers::House &prayer : category.prayers)
            all.append(houseReading(prayer));
    }
    for (const Prayers::Tradition &tradition : m_services.prayers.traditions()) {
        for (const Prayers::Library &prayer : tradition.prayers)
            all.append(libraryReading(prayer));
    }
    QList<Prayers::Reading> result;
    // The result follows the order of the store's saved ids, not the library's order. An id that
    // the library no longer holds is dropped, and if a house and a tradition prayer shared an id,
    // the house one would be found first.
    for (const QString &id : m_services.store.saved()) {
        const auto found =
            std::find_if(all.cbegin(), all.cend(), [&](const Prayers::Reading &reading) { return reading.id == id; });
        if (found != all.cend())
            result.append(*found);
    }
    return result;
}

QVariantList PrayersPageModel::savedRows() const
{
    QVariantList rows;
    for (const Prayers::Reading &reading : savedReadings())
        rows.append(row(reading));
    return rows;
}

QString PrayersPageModel::symbol(const QString &label)
{
    const QString folded = label.toLower();
    // The order of the table decides when several words fit: "Peace at night" gets the leaf, as
    // peace stands before night. Stems such as "forgiv" catch both forgiving and forgiveness, and
    // the words are English, so the label must come in untranslated.
    for (const auto &[word, name] : needSymbols) {
        if (folded.contains(word))
            return name.toString();
    }
    return u"sparkle"_s;
}

QString PrayersPageModel::traditionGlyph(const QString &id)
{
    static const QHash<QString, QString> glyphs{
        {u"christianity"_s, u"\u271D"_s}, {u"islam"_s, u"\u262A"_s},    {u"judaism"_s, u"\u2721"_s},
        {u"sikhism"_s, u"\u262C"_s},      {u"buddhism"_s, u"\u2638"_s}, {u"hinduism"_s, u"\u0950"_s},
        {u"taoism"_s, u"\u262F"_s},
    };
    // An id without an entry gets the infinity sign.
    return glyphs.value(id, u"\u221E"_s);
}

void PrayersPageModel::shown()
{
    // All choices from the last visit are dropped before the tradition is picked again, and
    // changed() comes last so that QML reads the finished state.
    m_shelf = u"house"_s;
    m_openShelf.clear();
    m_tradition.clear();
    m_reader.close();
    m_card.reset();
    // A missing faith setting is looked up as an empty string. When the lookup gives no library
    // id, the first tradition is chosen, and with no traditions at all the choice stays empty.
    const std::optional<QString> faith =
        Prayers::libraryID(m_services.defaults.text(TodayPrayerCardModel::faithKey).value_or(QString()));
    if (faith)
        m_tradition = *faith;
    else if (const QList<Prayers::Tradition> traditions = m_services.prayers.traditions(); !traditions.isEmpty())
        m_tradition = traditions.first().id;
    Q_EMIT changed();
}

void PrayersPageModel::toggleCategory(const QString &id)
{
    // Choosing the category that is already open closes it; choosing another one replaces it, so
    // at most one is open.
    m_openShelf = m_openShelf == id ? QString() : id;
    Q_EMIT changed();
}

void PrayersPageModel::toggleAddress()
{
    // The address panel uses the same field as the categories, so opening it closes an open
    // category and the other way round.
    toggleCategory(addressShelf);
}

void PrayersPageModel::chooseTradition(const QString &id)
{
    // The id is taken unchecked; an unknown one leaves the tradition's rows empty.
    m_tradition = id;
    Q_EMIT changed();
}

void PrayersPageModel::openHouse(const QString &id)
{
    for (const Prayers::Category &category : m_services.prayers.categories()) {
        for (const Prayers::House &prayer : category.prayers) {
            // Returning the void call leaves both loops at the first match. An unknown id opens
            // nothing and leaves the reader as it was.
            if (prayer.id == id)
                return m_reader.open(houseReading(prayer));
        }
    }
}

void PrayersPageModel::openTradition(const QString &id)
{
    // Only the chosen tradition is searched, so an id from another one opens nothing.
    if (const std::optional<Prayers::Tradition> tradition = m_services.prayers.tradition(m_tradition)) {
        for (const Prayers::Library &prayer : tradition->prayers) {
            if (prayer.id == id)
                return m_reader.open(libraryReading(prayer));
        }
    }
}

void PrayersPageModel::openSaved(const QString &id)
{
    // Searches the same list that savedRows() shows, so a prayer whose bookmark was removed in the
    // meantime is not opened.
    for (const Prayers::Reading &reading : savedReadings()) {
        if (reading.id == id)
            return m_reader.open(reading);
    }
}

Prayers::Reading PrayersPageModel::houseReading(const Prayers::House &prayer) const
{
    // The body is personalised when the reading is made, so a prayer already open in the reader
    // keeps the wording it was opened with. House prayers carry no note.
    return {prayer.id, prayer.title, m_services.prayers.personalised(prayer.body), prayer.source, std::nullopt};
}

Prayers::Reading PrayersPageModel::libraryReading(const Prayers::Library &prayer)
{
    // Unlike a house prayer, the text is passed on as it stands, and the ritual note becomes the
    // reader's note.
    return {prayer.id, prayer.title, prayer.text, prayer.source, prayer.ritualNote};
}

QVariantMap PrayersPageModel::row(const Prayers::Reading &reading, const QString &detail)
{
    // The id stays untranslated because the open methods compare it with the library's own ids.
    return {{u"id"_s, reading.id}, {u"title"_s, ::tr(reading.title)}, {u"detail"_s, ::tr(detail)}};
}
