/*
 * Tests the store of a user's values and people: how it loads and saves its record, limits the
 * values, words its leads and hands a message over. YouRig keeps settings, clock, clipboard and
 * opener as fakes, and a test opens one or more stores over them. What passes from one store to
 * the next goes through the record under YouStore::key. Tests therefore compare both what the
 * store answers and the bytes in the settings. The reach tests also need a TempHome, whose log
 * they read.
 */
#include "TestMain.h"
#include "YouStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "RecordingBrowserOpener.h"
#include "RecordingPasteboard.h"
#include "StoredJson.h"
#include "TempHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The store with its clipboard and opener as fakes, over settings in memory.
struct YouRig
{
    // Each call makes a new store over the same settings, so opening twice stands for a restart:
    // whatever the second store knows, it has read from the record.
    std::unique_ptr<YouStore> open() { return std::make_unique<YouStore>(defaults, clock, pasteboard, opener); }
    // The keys of records set aside as unreadable; filter() keeps every key that contains this
    // text.
    QStringList asideKeys() const { return defaults.keys().filter(u"youStore.unreadable."_s); }

    MemoryDefaults defaults;
    FakeClock clock;
    RecordingPasteboard pasteboard;
    RecordingBrowserOpener opener;
};

// Makes a new id on each call, so two people of the same name are still different people.
YouStore::Person person(const QString &name, const QString &reach = QString())
{
    return {QUuid::createUuid(), name, reach};
}

} // namespace

class TestYouStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A record is taken whole or not at all: several failing rows hold the good value Care and
    // still expect empty lists.
    void loading_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("people");
        QTest::addColumn<bool>("setAside");
        const QByteArray person = R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Mara","reach":"+4912345"})";
        QTest::newRow("a full record") << (R"({"values":["Honesty","Care"],"people":[)" + person + "]}")
                                       << QStringList{u"Honesty"_s, u"Care"_s} << 1 << false;
        // The two literals are joined in the middle of the id, so the JSON holds one whole UUID.
        QTest::newRow("a lower-case id") << QByteArray(R"({"values":[],"people":[{"id":"0f8fad5b-d9cb-469f-a165-)"
                                                       R"(70867728950e","name":"Mara","reach":""}]})")
                                         << QStringList{} << 1 << false;
        // Loading does not apply the limit of three, and an unknown field is passed over; neither
        // makes the record unreadable.
        QTest::newRow("four values load as they are")
            << QByteArray(R"({"values":["a","b","c","d"],"people":[],"extra":1})")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s} << 0 << false;
        QTest::newRow("not JSON") << QByteArray("values") << QStringList{} << 0 << true;
        QTest::newRow("no people") << QByteArray(R"({"values":["Care"]})") << QStringList{} << 0 << true;
        QTest::newRow("a value not text")
            << QByteArray(R"({"values":["Care",3],"people":[]})") << QStringList{} << 0 << true;
        QTest::newRow("an id not a UUID")
            << QByteArray(R"({"values":["Care"],"people":[{"id":"mara","name":"Mara","reach":""}]})") << QStringList{}
            << 0 << true;
        // QUuid itself would accept the braces, yet the record counts as unreadable: the store
        // wants the bare form it writes.
        QTest::newRow("an id in braces")
            << QByteArray(R"({"values":["Care"],"people":[{"id":"{0F8FAD5B-D9CB-469F-A165-70867728950E}",)"
                          R"("name":"Mara","reach":""}]})")
            << QStringList{} << 0 << true;
        // The field has to be there, although it may be empty, as in the row with the lower-case
        // id.
        QTest::newRow("a person without reach")
            << QByteArray(R"({"values":["Care"],"people":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E",)"
                          R"("name":"Mara"}]})")
            << QStringList{} << 0 << true;
    }

    // Anything unreadable leaves both lists empty; the stored record stays as it was, and an unreadable one is
    // also copied aside before anything can write over it.
    void loading()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, values);
        QFETCH(int, people);
        QFETCH(bool, setAside);
        YouRig rig;
        rig.defaults.setData(YouStore::key, stored);
        const auto store = rig.open();
        QCOMPARE(store->values(), values);
        QCOMPARE(store->people().size(), people);
        // Only opening has happened since setData, so this shows that loading leaves the key's
        // bytes alone, readable or not.
        QCOMPARE(rig.defaults.data(YouStore::key), std::optional<QByteArray>(stored));
        QCOMPARE(rig.asideKeys().size(), setAside ? 1 : 0);
    }

    // The mend: a corrupt record is found set aside, whole, after the first write has replaced it.
    void anUnreadableRecordSurvivesTheNextWrite()
    {
        QStringList logged;
        StoredJson::setLogWriter([&logged](const QString &line) { logged.append(line); });
        // The writer is set for the whole process and refers to the local list. Locals are
        // destroyed in reverse order, so the guard takes the writer out before the list is gone,
        // and also when a failed check returns early.
        const auto restore = qScopeGuard([] { StoredJson::setLogWriter({}); });
        YouRig rig;
        // The second person, with the id "x" and no name or reach, makes the record unreadable.
        // The extra fields of the first would be lost if the copy were rebuilt from parsed data,
        // so they show that it is kept byte for byte.
        const QByteArray stored = R"({"values":["Honesty"],"people":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E",)"
                                  R"("name":"Mara","reach":"+4912345","note":1,"reach2":2}, {"id":"x"}]})";
        rig.defaults.setData(YouStore::key, stored);
        const auto store = rig.open();
        QVERIFY(store->values().isEmpty());
        // The first write after the failed load. It starts from empty lists, so the new record
        // holds Care alone and nothing of the old one.
        store->toggleValue(u"Care"_s);
        QCOMPARE(QJsonDocument::fromJson(*rig.defaults.data(YouStore::key)).object().value(u"values"_s).toArray(),
                 QJsonArray{u"Care"_s});
        const QStringList aside = rig.asideKeys();
        QCOMPARE(aside.size(), 1);
        QCOMPARE(rig.defaults.data(aside.first()), std::optional<QByteArray>(stored));
        // One line for the whole course of loading and writing; it names the key and shows none of
        // the record's content.
        QCOMPARE(logged, QStringList{u"stored value unreadable key=youStore"_s});
        // Opening again reads the new record and sets nothing more aside.
        QCOMPARE(rig.open()->values(), QStringList{u"Care"_s});
        QCOMPARE(rig.asideKeys(), aside);
    }

    // A missing record is not an unreadable one: opening writes neither a default record nor a
    // copy set aside.
    void nothingStoredWritesNothing()
    {
        YouRig rig;
        QVERIFY(rig.open()->values().isEmpty());
        QVERIFY(rig.defaults.keys().isEmpty());
    }

    void togglingKeepsAtMostThree()
    {
        YouRig rig;
        auto &defaults = rig.defaults;
        YouStore store(defaults, rig.clock, rig.pasteboard, rig.opener);
        QSignalSpy changed(&store, &YouStore::valuesChanged);
        for (const QString &value : {u"Honesty"_s, u"Care"_s, u"Courage"_s, u"Play"_s})
            store.toggleValue(value);
        QCOMPARE(store.values(), (QStringList{u"Honesty"_s, u"Care"_s, u"Courage"_s}));
        // Four toggles but three signals: Play came when three were chosen and was refused.
        QCOMPARE(changed.size(), 3);
        store.toggleValue(u"care"_s); // exact comparison: a fourth value, refused
        // Matches exactly and so removes Care, leaving two.
        store.toggleValue(u"Care"_s);
        QCOMPARE(store.values(), (QStringList{u"Honesty"_s, u"Courage"_s}));

        // Each change is written at once, with the people kept, and a new store reads it back.
        const YouStore::Person mara{QUuid::createUuid(), u"Mara"_s, QString()};
        store.setPeople({mara});
        const QJsonObject record = QJsonDocument::fromJson(*defaults.data(YouStore::key)).object();
        // Ids are written in upper case without braces, while QUuid's own text is in lower case,
        // so the expected text has to be converted.
        QCOMPARE(record.value(u"people"_s).toArray().first().toObject().value(u"id"_s).toString(),
                 mara.id.toString(QUuid::WithoutBraces).toUpper());
        YouStore again(defaults, rig.clock, rig.pasteboard, rig.opener);
        QCOMPARE(again.values(), (QStringList{u"Honesty"_s, u"Courage"_s}));
        QCOMPARE(again.people(), (QList<YouStore::Person>{mara}));
    }

    void toggle_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("after");
        const QStringList three{u"Honesty"_s, u"Care"_s, u"Courage"_s};
        QTest::newRow("adds to none") << QStringList{} << u"Care"_s << QStringList{u"Care"_s};
        QTest::newRow("removes the middle of three, keeping the order")
            << three << u"Care"_s << QStringList{u"Honesty"_s, u"Courage"_s};
        QTest::newRow("a fourth is refused") << three << u"Play"_s << three;
        QTest::newRow("letter case makes another value") << three << u"honesty"_s << three;
        // setValues takes four as they are. Toggling b removes only b and leaves three; the list
        // is not cut to the limit in any other way.
        QTest::newRow("four stored: one can only be removed")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s} << u"b"_s << QStringList{u"a"_s, u"c"_s, u"d"_s};
        QTest::newRow("used as given, untrimmed") << QStringList{} << u" Care "_s << QStringList{u" Care "_s};
    }

    // A refused toggle changes and writes nothing.
    void toggle()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, value);
        QFETCH(QStringList, after);
        YouRig rig;
        const auto store = rig.open();
        store->setValues(before);
        // Taken after setValues, so it holds the record just before the toggle; the spy also
        // starts here, so that the signal of setValues is not counted.
        const auto written = rig.defaults.data(YouStore::key);
        QSignalSpy changed(store.get(), &YouStore::valuesChanged);
        store->toggleValue(value);
        QCOMPARE(store->values(), after);
        // Equal lists mark the rows where the toggle is refused: no signal, and the very same
        // bytes in the settings.
        QCOMPARE(changed.size(), before == after ? 0 : 1);
        if (before == after)
            QCOMPARE(rig.defaults.data(YouStore::key), written);
    }

    void leads_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("leads");
        // The fixed end of the people line, not a list of people; it follows the last name
        // directly.
        const QString people = u". Only bring them up when a conversation is heavy, and only to help me reach them "
                               "myself."_s;
        const QString valuesLine = u"[VELLMORA VALUES] My orlin, what I want my days to stand for: "_s;
        const QString peopleLine = u"[VELLMORA PEOPLE] Who I'd call on a hard night: "_s;
        QTest::newRow("nothing") << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("values only") << QStringList{u"Honesty"_s, u"Family"_s} << QStringList{}
                                     << QStringList{valuesLine + u"Honesty, Family."_s};
        // The line adds its own full stop whatever the value ends with, so this one ends with two.
        QTest::newRow("a full stop kept")
            << QStringList{u"Be kind."_s} << QStringList{} << QStringList{valuesLine + u"Be kind.."_s};
        // A first name is the trimmed name up to its first space: "  Jo  " gives "Jo". A tab does
        // not end it, so "Ana\tMaria Silva" gives "Ana\tMaria".
        QTest::newRow("people only, first names")
            << QStringList{} << QStringList{u"Mara Lind"_s, u"  Jo  "_s, u"Ana\tMaria Silva"_s}
            << QStringList{peopleLine + u"Mara, Jo, Ana\tMaria"_s + people};
        QTest::newRow("empty names say nothing")
            << QStringList{u"Care"_s} << QStringList{QString(), QString()} << QStringList{valuesLine + u"Care."_s};
        // Trimming would leave nothing to take a first name from, so the two spaces go in
        // unchanged. Only a name that is empty to begin with is left out.
        QTest::newRow("a name of spaces stays whole")
            << QStringList{} << QStringList{u"  "_s} << QStringList{peopleLine + u"  "_s + people};
        // The empty name leaves no stray comma before Jo.
        QTest::newRow("both, values first") << QStringList{u"Care"_s} << QStringList{QString(), u"Jo"_s}
                                            << QStringList{valuesLine + u"Care."_s, peopleLine + u"Jo"_s + people};
    }

    // Only first names leave the store; an address never does.
    void leads()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, names);
        QFETCH(QStringList, leads);
        YouRig rig;
        const auto store = rig.open();
        store->setValues(values);
        QList<YouStore::Person> people;
        // Each person has an address, and the leads are compared as whole texts, so an address in
        // one of them would fail the row.
        for (const QString &name : names)
            people.append(person(name, u"mara@example.org"_s));
        store->setPeople(people);
        QCOMPARE(store->leads(), leads);
    }

    void reach_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QUrl>("opened"); // empty: the copy alone
        // Spaces and tabs around the address are cut, while the plus inside it is kept.
        QTest::newRow("e-mail") << u" mara.lind+home@example.org\t"_s << QUrl(u"mailto:mara.lind+home@example.org"_s);
        // Letters beyond ASCII are expected as percent-encoded UTF-8: ë becomes %C3%AB and ä
        // becomes %C3%A4.
        QTest::newRow("e-mail with letters beyond ASCII")
            << u"zoë@exämple.de"_s << QUrl(u"mailto:zo%C3%AB@ex%C3%A4mple.de"_s);
        // Spaces, brackets, hyphens and dots are dropped and the leading plus stays, leaving
        // +49301234567.
        QTest::newRow("phone number") << u"+49 (30) 123-45.67"_s << QUrl(u"sms:+49301234567"_s);
        QTest::newRow("phone number without plus") << u"030 1234"_s << QUrl(u"sms:0301234"_s);
        QTest::newRow("empty") << QString() << QUrl();
        QTest::newRow("spaces only") << u"  \t "_s << QUrl();
        QTest::newRow("a name") << u"Mum"_s << QUrl();
        QTest::newRow("too few digits") << u"12"_s << QUrl();
        // In a mailto link, "?" starts header fields and a comma adds a recipient. Such an address
        // is refused whole and not cut down to its valid part.
        QTest::newRow("headers after the address") << u"a@example.org?subject=x&body=y"_s << QUrl();
        QTest::newRow("a second recipient") << u"a@example.org,b@example.org"_s << QUrl();
        QTest::newRow("an escaped line break") << u"a%0A@example.org"_s << QUrl();
        // Spaces and tabs at the ends are trimmed, but a line break there is not: it makes the
        // address refused.
        QTest::newRow("a line break after the address") << u"a@example.org\n"_s << QUrl();
        QTest::newRow("a line break in the number") << u"+49 30\n123"_s << QUrl();
        QTest::newRow("another scheme") << u"file:///etc/passwd"_s << QUrl();
        QTest::newRow("a host without a dot") << u"a@localhost"_s << QUrl();
        QTest::newRow("a number with a parameter") << u"+4930123;body=x"_s << QUrl();
    }

    // The message is always on the clipboard and the log line always written; an address opens only when it is
    // plainly one e-mail address or one phone number.
    void reach()
    {
        QFETCH(QString, address);
        QFETCH(QUrl, opened);
        // Made before the store is used, so that the line reach() logs goes to the file logText()
        // reads.
        TempHome home;
        YouRig rig;
        const auto store = rig.open();
        store->reach(person(u"Mara"_s, address));
        QCOMPARE(rig.pasteboard.texts, QStringList{u"Hey, I'm having a hard night. Can you talk?"_s});
        // Compares the whole list, so opening a second link would fail as well as opening a wrong
        // one.
        QCOMPARE(rig.opener.opened, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{opened});
        // Expected once for refused addresses too: the line records the handoff, not whether a
        // link was opened.
        QCOMPARE(home.logText().count(u"handoff opened messages"_s), 1);
    }

    // Where no mail or messaging app answers, the copy alone stands.
    void reachWithoutAHandler()
    {
        TempHome home;
        YouRig rig;
        // The address below would open otherwise, so the empty list comes from this refusal and
        // not from the address.
        rig.opener.refuse = true;
        // This store is a temporary, gone at the end of the statement, so the copy and the log
        // line have to be made within the call.
        rig.open()->reach(person(u"Mara"_s, u"mara@example.org"_s));
        QCOMPARE(rig.pasteboard.texts.size(), 1);
        QVERIFY(rig.opener.opened.isEmpty());
        QCOMPARE(home.logText().count(u"handoff opened messages"_s), 1);
    }
};

VQ_TEST_GUILESS_MAIN(TestYouStore)
#include "tst_youstore.moc"
