/*
 * Tests the dharma store through its methods and through the bytes it leaves in the defaults. A
 * rig fills a day store with Evening closes, can plant a raw stored record, and hands out stores
 * over the same defaults, so a second store shows what would be read back after a restart. The
 * statement, its drafts and the season come from the stored record, the evidence is counted from
 * the closes, and leads() puts them together as lines of text.
 */
#include "DharmaStore.h"
#include "TestMain.h"

#include "../day/DayFixture.h"
#include "Json.h"
#include "StoredJson.h"

#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString statementHead = u"[VELLMORA DHARMA] My dharma, in my own words: \""_s;
// Begins with a space because it follows straight after the season line's last full stop, whether
// that ends a list or the phase.
const QString closing = u" Don't ask again whether it is a season. Ask more and push less, grieve the old self with "
                        "me before building the new one, no pressure on a big decision that is hard to undo, and "
                        "never take sides about a person I'm growing away from."_s;

// An Evening close some days before the fixture's today.
struct Close
{
    int daysAgo;
    std::optional<QString> outcome;
    std::optional<bool> forTheWork;
};

// The store over a day store with the given Evening closes, in US English.
struct DharmaRig
{
    explicit DharmaRig(const QList<Close> &closes = {}, const std::optional<QByteArray> &stored = {})
        : today(open(closes, stored))
    {}

    // Runs while the reference below is being initialised. Days and the raw record have to be in
    // the defaults before a store reads them; without a record the key stays absent, which is the
    // first-run case. Two closes for the same day would leave the later one, as they share a key.
    TodayStore &open(const QList<Close> &closes, const std::optional<QByteArray> &stored)
    {
        QMap<QString, TodayDay> records;
        const QDate date = day.clock.now().date();
        for (const Close &close : closes) {
            TodayDay record;
            record.outcome = close.outcome;
            record.forTheWork = close.forTheWork;
            records.insert(TodayStore::dayKey(date.addDays(-close.daysAgo)), record);
        }
        day.storeDays(records);
        if (stored)
            day.defaults.setData(DharmaStore::key, *stored);
        return day.open();
    }
    // Each call builds a new store that loads from the defaults afresh, so it knows of an earlier
    // store's changes only through what was written.
    std::unique_ptr<DharmaStore> store() const
    {
        return std::make_unique<DharmaStore>(day.defaults, day.clock, today, u"en_US"_s);
    }
    std::optional<QByteArray> stored() const { return day.defaults.data(DharmaStore::key); }

    // Declared before today because open() uses it while today is being initialised. It is mutable
    // so that store(), a const method, can pass its defaults and clock on as non-const objects.
    mutable DayFixture day{DayFixture::localTime(2025, 3, 30, 9, 0)};
    TodayStore &today;
};

} // namespace

// Makes the types known to Qt's meta-type system, through which addColumn() and QFETCH carry them.
// The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Close>)
Q_DECLARE_METATYPE(DharmaStore::Evidence)

class TestDharmaStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Trimmed; the same words again are a no-op; each new wording keeps the old one as a draft stamped with the
    // moment it was replaced; a blank text clears the statement.
    void savingTheStatement()
    {
        DharmaRig rig;
        const auto store = rig.store();
        store->saveStatement(u"  To teach with patience.\n"_s);
        QCOMPARE(store->statement(), u"To teach with patience."_s);
        QVERIFY(store->drafts().isEmpty());
        const auto written = rig.stored();
        rig.day.clock.advance(1h);
        store->saveStatement(u"\tTo teach with patience.  "_s);
        // Compares the stored bytes: the hour that passed would show if the same words had been
        // saved again as a new draft.
        QCOMPARE(rig.stored(), written);
        const QDateTime replaced = rig.day.clock.now();
        store->saveStatement(u"To build things that last."_s);
        QCOMPARE(store->drafts(), (QList<DharmaStore::Draft>{{u"To teach with patience."_s, replaced}}));
        store->saveStatement(u"   "_s);
        QCOMPARE(store->statement(), QString());
        // Clearing counts as a replacement, so the cleared wording becomes a draft as well. The
        // store keeps drafts oldest first, which puts it last.
        QCOMPARE(store->drafts().size(), 2);
        QCOMPARE(store->drafts().last().text, u"To build things that last."_s);
        QVERIFY(!store->leads().join(u'\n').contains(statementHead));
        // Everything reads back, the drafts' times to the millisecond.
        const auto again = rig.store();
        QCOMPARE(again->drafts(), store->drafts());
        QCOMPARE(again->statement(), QString());
    }

    void evidence_data()
    {
        QTest::addColumn<QList<Close>>("closes");
        QTest::addColumn<int>("days");
        // The five figures are kept, half, let go, done for the work and done for what it would
        // bring, in that order.
        QTest::addColumn<DharmaStore::Evidence>("evidence");
        QTest::newRow("no days") << QList<Close>{{0, u"kept"_s, true}} << 0 << DharmaStore::Evidence{};
        QTest::newRow("today counts") << QList<Close>{{0, u"kept"_s, true}} << 30
                                      << DharmaStore::Evidence{1, 0, 0, 1, 0};
        // A window of 30 days includes today, so it reaches from 0 to 29 days ago. The close 30
        // days back falls outside, and neither its outcome nor its answer is counted.
        QTest::newRow("29 days ago is the window's last day")
            << QList<Close>{{29, u"letGo"_s, false}, {30, u"kept"_s, true}} << 30
            << DharmaStore::Evidence{0, 0, 1, 0, 1};
        QTest::newRow("half, done for the work")
            << QList<Close>{{3, u"half"_s, true}} << 30 << DharmaStore::Evidence{0, 1, 0, 1, 0};
        QTest::newRow("an answer without an outcome counts nowhere")
            << QList<Close>{{1, std::nullopt, true}} << 30 << DharmaStore::Evidence{};
        QTest::newRow("an outcome in the wrong case is ignored")
            << QList<Close>{{1, u"Kept"_s, true}} << 30 << DharmaStore::Evidence{};
        QTest::newRow("no answer: neither")
            << QList<Close>{{2, u"kept"_s, std::nullopt}} << 30 << DharmaStore::Evidence{1, 0, 0, 0, 0};
    }

    // Over a clock change (the fixture's zone keeps daylight saving: 30 March 2025 is one in Berlin).
    void evidence()
    {
        QFETCH(QList<Close>, closes);
        QFETCH(int, days);
        QFETCH(DharmaStore::Evidence, evidence);
        DharmaRig rig(closes);
        const auto store = rig.store();
        QCOMPARE(store->evidence(days, rig.day.clock.now()), evidence);
    }

    // The lines in their order, each only when it has something to say.
    void leads()
    {
        // The close from 40 days ago is beyond the 30 days that the line speaks of, so one kept
        // remains, not two.
        DharmaRig rig({{1, u"kept"_s, true}, {2, u"half"_s, false}, {40, u"kept"_s, true}});
        const auto store = rig.store();
        const QString evidenceLine = u"[VELLMORA DHARMA] From my Evening closes on this computer in the last 30 days: "
                                     "1 kept, 1 half, 0 let go; 1 done for the work itself, 1 for what they would get "
                                     "me."_s;
        QCOMPARE(store->leads(), QStringList{evidenceLine});
        store->saveStatement(u"To teach."_s);
        // Holding is left empty between two filled lists: the expected line passes over its
        // heading altogether and goes from Outgrowing to Emerging.
        store->setSeason(DharmaStore::Season{QDateTime(QDate(2025, 3, 4), QTime(10, 0)),
                                             DharmaStore::Phase::Between,
                                             {u"the old job"_s},
                                             {},
                                             {u"a teacher"_s, u"a father"_s}});
        QCOMPARE(store->leads(),
                 (QStringList{statementHead + u"To teach.\". Use my words when it comes up, and only rewrite them if I "
                                              "ask."_s,
                              evidenceLine,
                              u"[VELLMORA SEASON] pivot. I said yes to being in a pivot season, since Mar 4, 2025, now "
                              "in the in-between. Outgrowing: the old job. Emerging: a teacher; a father."_s +
                                  closing}));
        // Three empty lists: from the phase straight to the closing text.
        store->startSeason();
        // Starting a season while one is active replaces it, so the lists set above are gone from
        // the line.
        QVERIFY(store->leads().last().endsWith(u"now in the in-between."_s + closing));
        // No closes in the window: no evidence line.
        DharmaRig quiet({{31, u"kept"_s, true}});
        QVERIFY(quiet.store()->leads().isEmpty());
    }

    // Each season change is written at once; without a season the list and phase writes change nothing.
    void seasonWrites()
    {
        DharmaRig rig;
        const auto store = rig.store();
        QVERIFY(!store->addItem(DharmaStore::List::Holding, u"my faith"_s));
        store->setPhase(DharmaStore::Phase::Ending);
        QVERIFY(!store->season());
        store->startSeason();
        QCOMPARE(store->season()->since, rig.day.clock.now());
        QCOMPARE(store->season()->phase, DharmaStore::Phase::Between);
        store->setPhase(DharmaStore::Phase::Beginning);
        QVERIFY(!store->addItem(DharmaStore::List::Emerging, u" \n "_s));
        QVERIFY(store->addItem(DharmaStore::List::Emerging, u"  a teacher\n"_s));
        QVERIFY(store->addItem(DharmaStore::List::Emerging, u"a father"_s));
        QVERIFY(store->addItem(DharmaStore::List::Emerging, u"a teacher"_s)); // the same text twice is fine
        store->removeItem(DharmaStore::List::Emerging, 0);
        // A position past the end is ignored: after the first removal two items are left, and both
        // are still there below.
        store->removeItem(DharmaStore::List::Emerging, 5);
        QCOMPARE(store->list(DharmaStore::List::Emerging), (QStringList{u"a father"_s, u"a teacher"_s}));
        const QJsonObject season = QJsonDocument::fromJson(*rig.stored()).object().value(u"season"_s).toObject();
        QCOMPARE(season.value(u"phase"_s).toString(), u"beginning"_s);
        QCOMPARE(season.value(u"emerging"_s).toArray().size(), 2);
        QCOMPARE(season.value(u"since"_s).toDouble(), Json::fromDate(rig.day.clock.now()));
        // Ending leaves no trace of it; a new one starts fresh.
        store->endSeason();
        // The key itself has to be gone from the record, not merely hold a null or empty season.
        QVERIFY(!QJsonDocument::fromJson(*rig.stored()).object().contains(u"season"_s));
        // Moves the clock on so that the new season's start differs from the old one; otherwise a
        // season brought back unchanged would pass the date check.
        rig.day.clock.advance(24h);
        store->startSeason();
        QCOMPARE(store->season()->since, rig.day.clock.now());
        QVERIFY(store->list(DharmaStore::List::Emerging).isEmpty());
    }

    void loading_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("readable");
        QTest::newRow("no season") << QByteArray(R"({"statement":"To teach.","drafts":[{"text":"x","at":1}]})") << true;
        QTest::newRow("a season") << QByteArray(R"({"statement":"","drafts":[],"season":{"since":0,"phase":"ending",)"
                                                R"("outgrowing":[],"holding":["a"],"emerging":[]}})")
                                  << true;
        // The statement in this record is sound, so the row shows that one bad part makes the
        // whole record unreadable instead of being dropped by itself.
        QTest::newRow("an unknown phase")
            << QByteArray(R"({"statement":"To teach.","drafts":[],"season":{"since":0,"phase":"middle",)"
                          R"("outgrowing":[],"holding":[],"emerging":[]}})")
            << false;
        QTest::newRow("a draft without its time")
            << QByteArray(R"({"statement":"To teach.","drafts":[{"text":"x"}]})") << false;
        QTest::newRow("no drafts") << QByteArray(R"({"statement":"To teach."})") << false;
        QTest::newRow("not JSON") << QByteArray("dharma") << false;
    }

    // The mend: an unreadable record starts the store empty, and is found set aside, whole, after the first write
    // has replaced it.
    void loading()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, readable);
        QStringList logged;
        StoredJson::setLogWriter([&logged](const QString &line) { logged.append(line); });
        // The log writer is shared state and refers to a local list, so it must be reset even when
        // a failed check returns early. The guard is declared after the list and therefore runs
        // before the list is destroyed.
        const auto restore = qScopeGuard([] { StoredJson::setLogWriter({}); });
        DharmaRig rig({}, stored);
        const auto store = rig.store();
        // Either part proves that the record was read: the row with a season has an empty
        // statement, so the season alone has to speak for it.
        QCOMPARE(!store->statement().isEmpty() || store->season().has_value(), readable);
        store->saveStatement(u"Something new."_s);
        const QStringList aside = rig.day.defaults.keys().filter(u"dharma.unreadable."_s);
        // Looked for after the save, because the unreadable bytes are to survive the write that
        // replaces them. A readable record must leave no such copy.
        QCOMPARE(aside.size(), readable ? 0 : 1);
        if (!readable) {
            QCOMPARE(rig.day.defaults.data(aside.first()), std::optional<QByteArray>(stored));
            QCOMPARE(logged, QStringList{u"stored value unreadable key=dharma"_s});
        }
    }
};

VQ_TEST_GUILESS_MAIN(TestDharmaStore)
#include "tst_dharmastore.moc"
