/*
 * Decodes the prayer library and answers what the prayer views ask of it. The constructor fills
 * m_data once, and the lookups into it first handle the case that it is empty, with nothing, zero
 * or a fixed default. Decoding is nested: decode() passes each list an element decoder, down to
 * the single prayer. The clock and the stored address are read afresh on each call, so the prayer
 * of the day, the default need and the form of address follow them without cached state.
 */
#include "Prayers.h"

#include "Clock.h"
#include "Defaults.h"
#include "JsonReader.h"
#include "Language.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

const QString Prayers::addressKey = u"prayerAddress"_s;
const QString Prayers::traditionNeed = u"tradition"_s;
// Stored as written; the "Pray to" choice shows each through its translation.
const QStringList Prayers::addresses{QString::fromUtf8(QT_TRID_NOOP("Lord")), QString::fromUtf8(QT_TRID_NOOP("God")),
                                     QString::fromUtf8(QT_TRID_NOOP("Source")),
                                     QString::fromUtf8(QT_TRID_NOOP("Higher Self")),
                                     QString::fromUtf8(QT_TRID_NOOP("Universe"))};

namespace {

constexpr int nightHour = 17;

// The labels are only marked for translation here; needs() translates them when it builds the
// chips.
struct NeedOrder
{
    QStringView id;
    const char *label; // replaces the category's label when set
};

// The need ids the library knows, in their fixed order.
constexpr std::array<NeedOrder, 12> needOrder{{
    {u"peace", nullptr},
    {u"anxiety", nullptr},
    {u"trust", nullptr},
    {u"letting_go", QT_TRID_NOOP("Letting go")},
    {u"forgiveness", nullptr},
    {u"confidence", nullptr},
    {u"protection", nullptr},
    {u"love", nullptr},
    {u"blessings", nullptr},
    {u"daily_gratitude", QT_TRID_NOOP("Gratitude")},
    {u"night_release", QT_TRID_NOOP("Rest")},
    {u"stoic_practice", QT_TRID_NOOP("Stoic")},
}};

// The fields are read without a check after each one; result() at the end decides whether the
// record stands. The other element decoders follow the same pattern.
std::optional<Prayers::House> decodeHouse(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    Prayers::House house;
    house.id = read.text(u"id");
    house.title = read.text(u"title");
    house.body = read.text(u"body");
    house.source = read.text(u"source");
    return read.result(house, error);
}

std::optional<Prayers::Category> decodeCategory(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    Prayers::Category category;
    category.id = read.text(u"id");
    category.label = read.text(u"label");
    category.hint = read.text(u"hint");
    category.prayers = read.list<Prayers::House>(u"prayers", &decodeHouse);
    return read.result(category, error);
}

std::optional<Prayers::Library> decodeLibrary(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    Prayers::Library prayer;
    prayer.id = read.text(u"id");
    prayer.title = read.text(u"title");
    prayer.text = read.text(u"text");
    prayer.source = read.text(u"source");
    // These two keys are optional, unlike the four above. pick() hands ritualNote on as the
    // reading's note, while whenUsed stays with the library entry.
    prayer.ritualNote = read.optionalText(u"ritualNote");
    prayer.whenUsed = read.optionalText(u"whenUsed");
    return read.result(prayer, error);
}

std::optional<Prayers::Tradition> decodeTradition(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    Prayers::Tradition tradition;
    tradition.id = read.text(u"id");
    tradition.prayers = read.list<Prayers::Library>(u"prayers", &decodeLibrary);
    return read.result(tradition, error);
}

} // namespace

Prayers::Prayers(Defaults &defaults, const Clock &clock, const QString &resource)
    : m_defaults(defaults)
    , m_clock(clock)
{
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        m_data = decode(file.readAll());
}

std::optional<Prayers::Bundle> Prayers::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // The root has to be an object; a well-formed array at the top is refused as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    JsonReader read(document.object());
    Bundle bundle;
    bundle.morning = read.text(u"morning");
    bundle.night = read.text(u"night");
    bundle.categories = read.list<Category>(u"categories", &decodeCategory);
    bundle.traditions = read.list<Tradition>(u"traditions", &decodeTradition);
    return read.result(bundle);
}

std::optional<Prayers::Tradition> Prayers::tradition(const QString &id) const
{
    if (!m_data)
        return std::nullopt;
    for (const Tradition &tradition : m_data->traditions) {
        if (tradition.id == id)
            return tradition;
    }
    return std::nullopt;
}

// Zero covers each kind of miss: no library, an unknown need, or no tradition chosen. The branches
// match those of pick(), so the count is the length of the list that pick() turns through.
int Prayers::count(const QString &need, const std::optional<QString> &traditionId) const
{
    if (!m_data)
        return 0;
    if (need == traditionNeed) {
        const std::optional<Tradition> found = traditionId ? tradition(*traditionId) : std::nullopt;
        return found ? int(found->prayers.size()) : 0;
    }
    for (const Category &category : m_data->categories) {
        if (category.id == need)
            return int(category.prayers.size());
    }
    return 0;
}

// The days since the epoch plus the offset, modulo the length of the list, give the index, so
// stepping on wraps round. On day 20000 a list of 7 gives index 1, and an offset of 6 gives 20006
// % 7 = 0. A negative offset counts as zero.
std::optional<Prayers::Reading> Prayers::pick(const QString &need, const std::optional<QString> &traditionId,
                                              int offset) const
{
    if (!m_data)
        return std::nullopt;
    // The prayer of the day turns at midnight UTC, not at local midnight.
    const qint64 position = m_clock.now().toSecsSinceEpoch() / 86400 + qMax(offset, 0);
    if (need == traditionNeed) {
        const std::optional<Tradition> found = traditionId ? tradition(*traditionId) : std::nullopt;
        // An empty list has to leave here, because the modulo below would divide by zero. The
        // category branch has the same guard.
        if (!found || found->prayers.isEmpty())
            return std::nullopt;
        const Library &prayer = found->prayers.at(qsizetype(position % found->prayers.size()));
        return Reading{prayer.id, prayer.title, prayer.text, prayer.source, prayer.ritualNote};
    }
    for (const Category &category : m_data->categories) {
        if (category.id != need)
            continue;
        if (category.prayers.isEmpty())
            return std::nullopt;
        const House &prayer = category.prayers.at(qsizetype(position % category.prayers.size()));
        // Only the body takes the user's address; the title stays as written. House prayers carry
        // no note, so that field is empty.
        return Reading{prayer.id, prayer.title, personalised(prayer.body), prayer.source, std::nullopt};
    }
    return std::nullopt;
}

QString Prayers::defaultNeed() const
{
    // A need id comes back even without a library, so callers need no special case; pick() then
    // gives nothing for it.
    if (!m_data)
        return u"peace"_s;
    // This goes by local time, whereas pick() changes its prayer by UTC, so the need and the
    // prayer can turn at different moments.
    return m_clock.now().toLocalTime().time().hour() < nightHour ? m_data->morning : m_data->night;
}

QList<Prayers::Need> Prayers::needs() const
{
    QList<Need> result;
    if (!m_data)
        return result;
    // The default need is placed first and left out of the loop, so it appears once. It may be an
    // id that needOrder does not know; any other category outside that table gets no chip.
    const QString first = defaultNeed();
    QList<QString> order{first};
    for (const NeedOrder &need : needOrder) {
        if (need.id != first)
            order.append(need.id.toString());
    }
    for (const QString &id : order) {
        const auto category = std::find_if(m_data->categories.cbegin(), m_data->categories.cend(),
                                           [&](const Category &category) { return category.id == id; });
        if (category == m_data->categories.cend())
            continue;
        const auto own =
            std::find_if(needOrder.cbegin(), needOrder.cend(), [&](const NeedOrder &need) { return need.id == id; });
        // The table's label wins over the category's: "letting_go" shows the translated "Letting
        // go", while "peace" has a null label and shows its category's text. The end check must
        // come first, because a default need outside the table has no entry to read.
        result.append({id, own != needOrder.cend() && own->label ? tr(own->label) : category->label});
    }
    return result;
}

QString Prayers::address() const
{
    return m_defaults.text(addressKey).value_or(u"Lord"_s);
}

QString Prayers::personalised(const QString &text) const
{
    const QString name = address();
    // address() returns the stored text unchecked, so this is where a value outside the offered
    // list is caught; the prayer then keeps its own opening.
    if (!addresses.contains(name))
        return text;
    // The match needs the start of the text, the exact case and the comma. With "Source" stored,
    // "God, grant me rest" becomes "Source, grant me rest", while "Lord of all" stays as it is.
    // With nothing stored, an opening "God," turns into "Lord,".
    static const QRegularExpression opening(u"^(?:Lord|God),"_s);
    const QRegularExpressionMatch match = opening.match(text);
    if (!match.hasMatch())
        return text;
    // The match includes the comma, so it is put back here; the space after it comes with the rest
    // of the text.
    return name + u',' + text.mid(match.capturedEnd());
}

QString Prayers::traditionName(const QString &id)
{
    if (id == u"christianity")
        return tr("Christianity");
    if (id == u"islam")
        return tr("Islam");
    if (id == u"judaism")
        return tr("Judaism");
    if (id == u"sikhism")
        return tr("Sikhi");
    if (id == u"buddhism")
        return tr("Buddhism");
    if (id == u"hinduism")
        return tr("Hinduism");
    if (id == u"taoism")
        return tr("Taoism");
    // An unknown id is not an error and gets this general name.
    return tr("Interfaith");
}

// Maps a faith to the id of its tradition in the library. Only "sikhi" is spelt differently; the
// five listed below pass unchanged. Others, "taoism" and "sikhism" among them, give nothing, and
// count() and pick() then answer zero and nothing for the tradition need.
std::optional<QString> Prayers::libraryID(const QString &faith)
{
    if (faith == u"sikhi")
        return u"sikhism"_s;
    static const QStringList same{u"islam"_s, u"christianity"_s, u"judaism"_s, u"buddhism"_s, u"hinduism"_s};
    if (same.contains(faith))
        return faith;
    return std::nullopt;
}
