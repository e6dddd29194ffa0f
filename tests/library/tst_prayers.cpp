/*
 * Tests Prayers, which reads a JSON library of house and tradition prayers and answers from it by
 * need, tradition, time and the user's chosen address. Most tests build the same small library in
 * memory, change it where the case asks for it, write it to a file in a shared temporary directory
 * and construct a Prayers on that path. Settings live in memory and the clock is set by hand, so
 * the day's prayer and the need of the hour can be worked out beforehand. The last test reads the
 * library that ships instead, through the constructor without a path.
 */
#include "OptionalMetaTypes.h"
#include "Prayers.h"
#include "TestMain.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Needs = QList<Prayers::Need>;
using Reading = std::optional<Prayers::Reading>;
// The macro specialises a Qt template, so it stands at global scope, before the unnamed namespace
// opens.
Q_DECLARE_METATYPE(Reading)

namespace {

// The order matters twice: needs() must list the needs this way in the daytime, and fullLibrary()
// builds its categories in the same order, so a path such as categories/5 means confidence and
// categories/0 means peace.
const QStringList allNeeds{u"peace"_s,       u"anxiety"_s,         u"trust"_s,         u"letting_go"_s,
                           u"forgiveness"_s, u"confidence"_s,      u"protection"_s,    u"love"_s,
                           u"blessings"_s,   u"daily_gratitude"_s, u"night_release"_s, u"stoic_practice"_s};

QJsonObject house(const QString &id, const QString &body)
{
    return {{u"id"_s, id}, {u"title"_s, u"Title "_s + id}, {u"body"_s, body}, {u"source"_s, u"House"_s}};
}

// A library with a category for every need (peace holds three prayers, the others one) and two traditions.
QJsonObject fullLibrary()
{
    QJsonArray categories;
    for (const QString &need : allNeeds) {
        // Each need's first prayer has the id of the need plus "-1". The body opens with "God," so
        // that a chosen address has something to replace.
        QJsonArray prayers{house(need + u"-1"_s, u"God, keep me."_s)};
        if (need == u"peace") {
            prayers.append(house(u"peace-2"_s, u"Lord, quiet me."_s));
            prayers.append(house(u"peace-3"_s, u"Be still."_s));
        }
        categories.append(QJsonObject{
            {u"id"_s, need}, {u"label"_s, u"Label "_s + need}, {u"hint"_s, u"Hint"_s}, {u"prayers"_s, prayers}});
    }
    // The two prayers differ in their optional keys: c-1 has a note and a time of use, while c-2
    // has a null note and no whenUsed at all. Both must load, so null counts as absent for the
    // note.
    const QJsonArray christian{
        QJsonObject{{u"id"_s, u"c-1"_s},
                    {u"title"_s, u"Our Father"_s},
                    {u"text"_s, u"Lord, have mercy."_s},
                    {u"source"_s, u"KJV"_s},
                    {u"ritualNote"_s, u"Said together."_s},
                    {u"whenUsed"_s, u"Morning"_s}},
        QJsonObject{{u"id"_s, u"c-2"_s},
                    {u"title"_s, u"Psalm"_s},
                    {u"text"_s, u"The Lord is my shepherd."_s},
                    {u"source"_s, u"KJV"_s},
                    {u"ritualNote"_s, QJsonValue::Null}},
    };
    // Taoism is present but holds no prayers, which lets a test tell an empty tradition from one
    // that is not there.
    const QJsonArray traditions{QJsonObject{{u"id"_s, u"christianity"_s}, {u"prayers"_s, christian}},
                                QJsonObject{{u"id"_s, u"taoism"_s}, {u"prayers"_s, QJsonArray()}}};
    return {{u"morning"_s, u"peace"_s},
            {u"night"_s, u"night_release"_s},
            {u"categories"_s, categories},
            {u"traditions"_s, traditions}};
}

// Takes away one key of the library, found by its path ("categories/3/hint"), or sets it when value is given.
QJsonValue edited(const QJsonValue &at, QStringList path, const QJsonValue &value)
{
    // The path must hold at least one step, because takeFirst needs an element. For
    // categories/3/hint the calls take "categories", then "3", then "hint", and the last one finds
    // the path empty and makes the change.
    const QString step = path.takeFirst();
    if (at.isArray()) {
        // Qt's JSON containers are values, so the array here is a copy. The edited element has to
        // be put back and the array returned, or the change would be lost on the way up. The index
        // must exist, and an array cannot be the last step of a path.
        QJsonArray array = at.toArray();
        const int index = step.toInt();
        array[index] = edited(array.at(index), path, value);
        return array;
    }
    QJsonObject object = at.toObject();
    if (path.isEmpty()) {
        if (value.isUndefined())
            object.remove(step);
        else
            object[step] = value;
    } else {
        object[step] = edited(object.value(step), path, value);
    }
    return object;
}

// The default date is 15 January 2026, the day on which the expected prayers below are worked out.
QDateTime utc(int hour, int minute = 0, int day = 15)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute), Qt::UTC);
}

} // namespace

class TestPrayers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Each call replaces the same prayers.json, so only the library written last is on disk. A
    // test that needs two libraries side by side must give one of them another name.
    QString write(const QByteArray &json)
    {
        const QString path = m_dir.filePath(u"prayers.json"_s);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(json);
        return path;
    }
    QString write(const QJsonObject &library) { return write(QJsonDocument(library).toJson()); }

private Q_SLOTS:
    // One missing or mistyped required key anywhere leaves the whole library empty.
    void strictDecoding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value"); // undefined: the key is taken away
        QTest::addColumn<bool>("loads");
        const QJsonValue away(QJsonValue::Undefined);
        // An empty path leaves the library as built, which proves that the rows below fail through
        // their one edit and not through the fixture.
        QTest::newRow("whole") << QString() << away << true;
        QTest::newRow("no night") << u"night"_s << away << false;
        QTest::newRow("no morning") << u"morning"_s << away << false;
        QTest::newRow("a category without its hint") << u"categories/5/hint"_s << away << false;
        // Index 2 under peace is its third prayer, so a flaw far down the list is enough to reject
        // everything.
        QTest::newRow("a house prayer without its source") << u"categories/0/prayers/2/source"_s << away << false;
        QTest::newRow("a title that is a number") << u"categories/0/prayers/1/title"_s << QJsonValue(3) << false;
        QTest::newRow("a null body") << u"categories/2/prayers/0/body"_s << QJsonValue(QJsonValue::Null) << false;
        QTest::newRow("a tradition prayer without text") << u"traditions/0/prayers/1/text"_s << away << false;
        // An optional key may be absent or null, as the next two rows and c-2 show, but a value of
        // the wrong type still rejects the library.
        QTest::newRow("a note that is a number") << u"traditions/0/prayers/0/ritualNote"_s << QJsonValue(1) << false;
        QTest::newRow("no note at all") << u"traditions/0/prayers/0/ritualNote"_s << away << true;
        QTest::newRow("no whenUsed") << u"traditions/0/prayers/0/whenUsed"_s << away << true;
        QTest::newRow("traditions not an array") << u"traditions"_s << QJsonValue(u"none"_s) << false;
        QTest::newRow("a key of its own is ignored") << u"version"_s << QJsonValue(2) << true;
    }
    void strictDecoding()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QFETCH(bool, loads);
        const QJsonObject library =
            path.isEmpty() ? fullLibrary() : edited(fullLibrary(), path.split(u'/'), value).toObject();
        MemoryDefaults defaults;
        FakeClock clock(utc(9));
        const Prayers prayers(defaults, clock, write(library));
        // Every accessor is asked, since a half-loaded library could report no data and still hand
        // out needs or prayers. The two outcomes are all three peace prayers or none.
        QCOMPARE(prayers.hasData(), loads);
        QCOMPARE(prayers.needs().isEmpty(), !loads);
        QCOMPARE(prayers.count(u"peace"_s, std::nullopt), loads ? 3 : 0);
        QCOMPARE(prayers.pick(u"peace"_s, std::nullopt, 0).has_value(), loads);
        QCOMPARE(prayers.categories().isEmpty(), !loads);
        QCOMPARE(prayers.traditions().isEmpty(), !loads);
        QCOMPARE(prayers.tradition(u"christianity"_s).has_value(), loads);
        // Checked only for a rejected library, where the need is fixed. With a library loaded it
        // follows the local hour, while the clock here is set in UTC and so gives a different hour
        // in each time zone.
        if (!loads)
            QCOMPARE(prayers.defaultNeed(), u"peace"_s);
    }

    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Three kinds of unusable content: JSON that breaks off, valid JSON whose top level is not
        // an object, and an empty file. A path without a file is tried in the test itself and must
        // end the same way.
        QTest::newRow("malformed") << R"({"morning":"peace",)"_ba;
        QTest::newRow("an array") << "[]"_ba;
        QTest::newRow("nothing") << QByteArray();
    }
    void unreadable()
    {
        QFETCH(QByteArray, json);
        MemoryDefaults defaults;
        FakeClock clock(utc(9));
        const Prayers prayers(defaults, clock, write(json));
        QVERIFY(!prayers.hasData());
        QCOMPARE(prayers.defaultNeed(), u"peace"_s);
        const Prayers missing(defaults, clock, m_dir.filePath(u"absent.json"_s));
        QVERIFY(!missing.hasData());
    }

    // The prayer of the day turns at midnight UTC, whatever the local day says (the test runs far from UTC).
    void pick_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("need");
        QTest::addColumn<std::optional<QString>>("tradition");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("id");
        // Whole days since the epoch: 15 January 2026 is day 20468, and 20468 % 3 is 2. Step 0 is
        // then (2 + 0) % 3 + 1, which is peace-3, and step 1 is (2 + 1) % 3 + 1, which is peace-1.
        const qint64 day = utc(0).toSecsSinceEpoch() / 86400; // peace-1 shows on days with day % 3 == 0
        const int shift = int(day % 3);
        const auto peace = [&](int step) { return u"peace-%1"_s.arg((shift + step) % 3 + 1); };
        const std::optional<QString> none;
        QTest::newRow("morning") << utc(0, 1) << u"peace"_s << none << 0 << peace(0);
        QTest::newRow("same UTC day") << utc(23, 59) << u"peace"_s << none << 0 << peace(0);
        // Two minutes of clock time could separate this from the row before, yet the day number
        // goes up by one and the prayer moves on, just as an offset of one does on the same day.
        QTest::newRow("next UTC day") << utc(0, 0, 16) << u"peace"_s << none << 0 << peace(1);
        QTest::newRow("offset one") << utc(12) << u"peace"_s << none << 1 << peace(1);
        QTest::newRow("offset three comes round") << utc(12) << u"peace"_s << none << 3 << peace(0);
        // With a single prayer any offset modulo 1 is 0, so the same one comes back.
        QTest::newRow("one prayer") << utc(12) << u"love"_s << none << 2 << u"love-1"_s;
        QTest::newRow("unknown need") << utc(12) << u"courage"_s << none << 0 << QString();
        // The need "tradition" takes its list from the tradition's id instead of a category. It
        // has two prayers, so the parity of the day decides: 20468 is even and gives c-1, and the
        // next offset gives c-2.
        QTest::newRow("tradition") << utc(12) << u"tradition"_s << std::optional(u"christianity"_s) << 0
                                   << (day % 2 == 0 ? u"c-1"_s : u"c-2"_s);
        QTest::newRow("tradition, next") << utc(12) << u"tradition"_s << std::optional(u"christianity"_s) << 1
                                         << (day % 2 == 0 ? u"c-2"_s : u"c-1"_s);
        // An empty expected id stands for no reading at all. This and the next two rows must all
        // end so: no id, an empty list, and an id the library lacks.
        QTest::newRow("tradition without an id") << utc(12) << u"tradition"_s << none << 0 << QString();
        QTest::newRow("tradition without prayers")
            << utc(12) << u"tradition"_s << std::optional(u"taoism"_s) << 0 << QString();
        QTest::newRow("tradition not there")
            << utc(12) << u"tradition"_s << std::optional(u"islam"_s) << 0 << QString();
    }
    void pick()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, need);
        QFETCH(std::optional<QString>, tradition);
        QFETCH(int, offset);
        QFETCH(QString, id);
        MemoryDefaults defaults;
        FakeClock clock(moment);
        const Prayers prayers(defaults, clock, write(fullLibrary()));
        const Reading reading = prayers.pick(need, tradition, offset);
        QCOMPARE(reading ? reading->id : QString(), id);
        // Asking again gives the same reading: pick keeps no position of its own, and moving on is
        // left to the caller's offset.
        QCOMPARE(prayers.pick(need, tradition, offset), reading);
    }

    // A house prayer is personalised and carries no note; a tradition's prayer keeps its text and its note.
    void readings()
    {
        MemoryDefaults defaults;
        defaults.setText(Prayers::addressKey, u"Source"_s);
        FakeClock clock(utc(12));
        const Prayers prayers(defaults, clock, write(fullLibrary()));
        const Reading love = prayers.pick(u"love"_s, std::nullopt, 0);
        QVERIFY(love);
        // The stored body is "God, keep me." and only the address changes. The empty last field is
        // the note, which a house prayer does not have.
        QCOMPARE(*love, (Prayers::Reading{u"love-1"_s, u"Title love-1"_s, u"Source, keep me."_s, u"House"_s, {}}));
        const qint64 day = clock.now().toSecsSinceEpoch() / 86400;
        // The offset undoes the turn of the day so that c-1 comes first whatever the parity: on an
        // even day offset 0 gives it, on an odd day offset 1.
        const Reading first = prayers.pick(u"tradition"_s, u"christianity"_s, day % 2 == 0 ? 0 : 1);
        QVERIFY(first);
        // The text opens with "Lord," and would match the address rule, but the chosen "Source"
        // must not touch a tradition's words.
        QCOMPARE(*first,
                 (Prayers::Reading{u"c-1"_s, u"Our Father"_s, u"Lord, have mercy."_s, u"KJV"_s, u"Said together."_s}));
        const Reading second = prayers.pick(u"tradition"_s, u"christianity"_s, day % 2 == 0 ? 1 : 0);
        QVERIFY(second);
        // The null note of c-2 must come out as no note, not as an empty text.
        QCOMPARE(second->note, std::nullopt);
    }

    void count_data()
    {
        QTest::addColumn<QString>("need");
        QTest::addColumn<std::optional<QString>>("tradition");
        QTest::addColumn<int>("count");
        QTest::newRow("peace") << u"peace"_s << std::optional<QString>() << 3;
        // A tradition id has a meaning only with the need "tradition"; beside any other need it
        // changes nothing.
        QTest::newRow("peace, tradition ignored") << u"peace"_s << std::optional(u"christianity"_s) << 3;
        QTest::newRow("tradition") << u"tradition"_s << std::optional(u"christianity"_s) << 2;
        QTest::newRow("tradition without an id") << u"tradition"_s << std::optional<QString>() << 0;
        QTest::newRow("tradition not there") << u"tradition"_s << std::optional(u"islam"_s) << 0;
        QTest::newRow("unknown need") << u"courage"_s << std::optional<QString>() << 0;
    }
    void count()
    {
        QFETCH(QString, need);
        QFETCH(std::optional<QString>, tradition);
        QFETCH(int, count);
        MemoryDefaults defaults;
        FakeClock clock(utc(12));
        QCOMPARE(Prayers(defaults, clock, write(fullLibrary())).count(need, tradition), count);
    }

    // The need of the hour switches at 17:00 local time; four needs carry labels of their own.
    void needs_data()
    {
        QTest::addColumn<QTime>("local");
        QTest::addColumn<QString>("without"); // a category taken out of the library
        QTest::addColumn<QStringList>("order");
        // In the evening night_release moves to the front and the other eleven keep their order.
        QStringList night = allNeeds;
        night.removeOne(u"night_release"_s);
        night.prepend(u"night_release"_s);
        QStringList noLove = allNeeds;
        noLove.removeOne(u"love"_s);
        QTest::newRow("16:59") << QTime(16, 59) << QString() << allNeeds;
        QTest::newRow("17:00") << QTime(17, 0) << QString() << night;
        // After midnight the list is back in its daytime order, so the evening does not run on
        // into the small hours.
        QTest::newRow("00:30") << QTime(0, 30) << QString() << allNeeds;
        // A need whose category is missing is left out of the list, and the rest of the library
        // still loads.
        QTest::newRow("no love category") << QTime(9, 0) << u"love"_s << noLove;
    }
    void needs()
    {
        QFETCH(QTime, local);
        QFETCH(QString, without);
        QFETCH(QStringList, order);
        QJsonObject library = fullLibrary();
        if (!without.isEmpty()) {
            QJsonArray categories = library.value(u"categories"_s).toArray();
            // The index in allNeeds is also the index in the categories array, because
            // fullLibrary() fills the array in that order.
            categories.removeAt(allNeeds.indexOf(without));
            library[u"categories"_s] = categories;
        }
        MemoryDefaults defaults;
        // Local time here, unlike the UTC moments of pick: the need of the hour follows the user's
        // wall clock, while the prayer of the day follows the UTC date.
        FakeClock clock(QDateTime(QDate(2026, 1, 15), local, Qt::LocalTime));
        const Prayers prayers(defaults, clock, write(library));
        QCOMPARE(prayers.defaultNeed(), order.first());
        QStringList ids;
        for (const Prayers::Need &need : prayers.needs()) {
            ids.append(need.id);
            // The fixture labels night_release "Label night_release", so getting "Rest" proves
            // that the library's label was overridden. The other eight needs must show the
            // library's label as it stands.
            const QString label = need.id == u"letting_go"        ? u"Letting go"_s
                                  : need.id == u"daily_gratitude" ? u"Gratitude"_s
                                  : need.id == u"night_release"   ? u"Rest"_s
                                  : need.id == u"stoic_practice"  ? u"Stoic"_s
                                                                  : u"Label "_s + need.id;
            QCOMPARE(need.label, label);
        }
        QCOMPARE(ids, order);
    }

    // A default need outside the twelve stands before them; a need is never listed twice.
    void needOutsideTheTwelve()
    {
        QJsonObject library = fullLibrary();
        library[u"morning"_s] = u"courage"_s;
        QJsonArray categories = library.value(u"categories"_s).toArray();
        // The category exists but has no prayers. The need is listed all the same, and pick then
        // returns nothing for it.
        categories.append(QJsonObject{
            {u"id"_s, u"courage"_s}, {u"label"_s, u"Courage"_s}, {u"hint"_s, u"Hint"_s}, {u"prayers"_s, QJsonArray()}});
        categories.append(categories.at(0)); // a second peace category
        library[u"categories"_s] = categories;
        MemoryDefaults defaults;
        // Eight in the morning local time puts the "morning" key in force, which now names
        // courage.
        FakeClock clock(QDateTime(QDate(2026, 1, 15), QTime(8, 0), Qt::LocalTime));
        const Prayers prayers(defaults, clock, write(library));
        QStringList ids;
        for (const Prayers::Need &need : prayers.needs())
            ids.append(need.id);
        QCOMPARE(ids, QStringList{u"courage"_s} + allNeeds);
        QCOMPARE(prayers.pick(u"courage"_s, std::nullopt, 0), Reading());
    }

    void personalised_data()
    {
        QTest::addColumn<std::optional<QString>>("address");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const std::optional<QString> none;
        // Without a setting the address is Lord. Only the opening word is replaced; the second
        // "God" stays.
        QTest::newRow("no address: God becomes Lord") << none << u"God, keep me, God."_s << u"Lord, keep me, God."_s;
        QTest::newRow("Lord") << std::optional(u"Lord"_s) << u"God, hold me."_s << u"Lord, hold me."_s;
        QTest::newRow("God") << std::optional(u"God"_s) << u"Lord, hold me."_s << u"God, hold me."_s;
        QTest::newRow("Source") << std::optional(u"Source"_s) << u"Lord, hold me."_s << u"Source, hold me."_s;
        QTest::newRow("Higher Self") << std::optional(u"Higher Self"_s) << u"God, hold me."_s
                                     << u"Higher Self, hold me."_s;
        QTest::newRow("Universe") << std::optional(u"Universe"_s) << u"God, hold me. God, stay."_s
                                  << u"Universe, hold me. God, stay."_s;
        QTest::newRow("address later in the text")
            << std::optional(u"Universe"_s) << u"Dear God, hold me."_s << u"Dear God, hold me."_s;
        QTest::newRow("lower case") << std::optional(u"Universe"_s) << u"lord, hold me."_s << u"lord, hold me."_s;
        QTest::newRow("no comma") << std::optional(u"Universe"_s) << u"God hold me."_s << u"God hold me."_s;
        QTest::newRow("a word that only starts so")
            << std::optional(u"Universe"_s) << u"Goddess, hold me."_s << u"Goddess, hold me."_s;
        // A stored address that is not among those offered leaves the text as written. It does not
        // fall back to Lord the way a missing setting does, or this row would read "Lord, hold
        // me."
        QTest::newRow("an address not offered")
            << std::optional(u"Spirit"_s) << u"God, hold me."_s << u"God, hold me."_s;
        // The setting is compared with its case, so "universe" counts as not offered.
        QTest::newRow("an address in lower case")
            << std::optional(u"universe"_s) << u"God, hold me."_s << u"God, hold me."_s;
    }
    void personalised()
    {
        QFETCH(std::optional<QString>, address);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        MemoryDefaults defaults;
        if (address)
            defaults.setText(Prayers::addressKey, *address);
        FakeClock clock(utc(12));
        QCOMPARE(Prayers(defaults, clock, write(fullLibrary())).personalised(text), shown);
    }

    void traditionNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("christianity") << u"christianity"_s << u"Christianity"_s;
        QTest::newRow("sikhism") << u"sikhism"_s << u"Sikhi"_s;
        QTest::newRow("taoism") << u"taoism"_s << u"Taoism"_s;
        // Ids are matched exactly; a capital letter is enough to fall through to the general name.
        QTest::newRow("capitalised") << u"Christianity"_s << u"Interfaith"_s;
        QTest::newRow("empty") << QString() << u"Interfaith"_s;
    }
    void traditionNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(Prayers::traditionName(id), name);
    }

    void libraryIDs_data()
    {
        QTest::addColumn<QString>("faith");
        QTest::addColumn<std::optional<QString>>("tradition");
        // The faith setting and the library use different ids for the same tradition here, and
        // libraryID translates from the first to the second.
        QTest::newRow("sikhi") << u"sikhi"_s << std::optional(u"sikhism"_s);
        QTest::newRow("islam") << u"islam"_s << std::optional(u"islam"_s);
        QTest::newRow("hinduism") << u"hinduism"_s << std::optional(u"hinduism"_s);
        // The library has a taoism tradition, but it is not reached through a faith, so there is
        // no id to give.
        QTest::newRow("taoism") << u"taoism"_s << std::optional<QString>();
        // The mapping goes one way: the library's own id is not accepted as a faith.
        QTest::newRow("sikhism") << u"sikhism"_s << std::optional<QString>();
        QTest::newRow("empty") << QString() << std::optional<QString>();
    }
    void libraryIDs()
    {
        QFETCH(QString, faith);
        QFETCH(std::optional<QString>, tradition);
        QCOMPARE(Prayers::libraryID(faith), tradition);
    }

    // The library that ships decodes whole: every need has prayers, every tradition of the guard page is there,
    // and the house prayers open with an address the user can change.
    void shippedLibrary()
    {
        MemoryDefaults defaults;
        FakeClock clock(utc(12));
        const Prayers prayers(defaults, clock);
        QVERIFY(prayers.hasData());
        QCOMPARE(prayers.needs().size(), 12);
        for (const QString &need : allNeeds)
            QVERIFY2(prayers.count(need, std::nullopt) > 0, qPrintable(need));
        for (const QString &faith :
             {u"islam"_s, u"christianity"_s, u"judaism"_s, u"buddhism"_s, u"hinduism"_s, u"sikhi"_s}) {
            // A faith that libraryID did not know would pass an empty optional and count 0, so
            // this checks the mapping together with the library's contents.
            QVERIFY2(prayers.count(u"tradition"_s, Prayers::libraryID(faith)) > 0, qPrintable(faith));
        }
        // Looked up by its library id directly, since libraryID gives nothing for taoism.
        QVERIFY(prayers.tradition(u"taoism"_s));
        // Set after Prayers was built, so personalised must read the address when it is called and
        // not keep an earlier one.
        defaults.setText(Prayers::addressKey, u"Universe"_s);
        for (const Prayers::Category &category : prayers.categories()) {
            // Only a body opening with a replaceable address and a comma can come out starting
            // with "Universe,". A new house prayer that opens in another way fails here and is
            // named by its id.
            for (const Prayers::House &prayer : category.prayers)
                QVERIFY2(prayers.personalised(prayer.body).startsWith(u"Universe,"_s), qPrintable(prayer.id));
        }
    }
};

VQ_TEST_GUILESS_MAIN(TestPrayers)
#include "tst_prayers.moc"
