/*
 * Checks how planned follow-ups are announced to the user: the wording of an announcement, and
 * what each of the two answers does to the stored follow-up. The wording tests call static
 * functions with a fixed time, so they need no store. The last test writes a vault, opens a store
 * over it and builds the notices on that store. It then follows each answer from the list, through
 * the change signal, to what the vault holds on disk.
 */
#include "FollowUpNotices.h"
#include "TestMain.h"

#include "../../companion/ChatFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Chat;

namespace {

// The state is pending and `shown` keeps its default, so a test that wants an already announced
// item sets that flag itself.
FollowUp followUp(const QString &id, const QString &about, const QString &on)
{
    FollowUp item;
    item.id = id;
    item.about = about;
    item.on = on;
    item.ask = u"How did it go?"_s;
    item.state = u"pending"_s;
    return item;
}

// Thursday 15 January 2026, noon.
const QDateTime now(QDate(2026, 1, 15), QTime(12, 0));

// Days are counted from the fixed `now`, so dayKey(1) is 2026-01-16 whatever day the test runs.
QString dayKey(int ahead)
{
    return now.date().addDays(ahead).toString(u"yyyy-MM-dd"_s);
}

// A notice without the key gives an empty string, so the result is as long as the list of notices.
QStringList field(const QVariantList &notices, const QString &key)
{
    QStringList out;
    for (const QVariant &notice : notices)
        out.append(notice.toMap().value(key).toString());
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the rows for
// the slot it is named after. The values of a row must match the columns in order and in type.
class TestFollowUpNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subject_data()
    {
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a capital") << u"Dentist appointment"_s << u"dentist appointment"_s;
        QTest::newRow("a person's name") << u"Maya's party"_s << u"maya's party"_s;
        QTest::newRow("I as a word") << u"I need a break"_s << u"I need a break"_s;
        QTest::newRow("I alone") << u"I"_s << u"I"_s;
        QTest::newRow("I and punctuation") << u"I, finally"_s << u"I, finally"_s;
        QTest::newRow("I and an apostrophe") << u"I'm moving"_s << u"I'm moving"_s;
        QTest::newRow("a name starting with I") << u"Ian's visit"_s << u"ian's visit"_s;
        QTest::newRow("an abbreviation") << u"NASA trip"_s << u"NASA trip"_s;
        QTest::newRow("lower case") << u"the interview"_s << u"the interview"_s;
        QTest::newRow("an accented capital") << u"Éclair baking"_s << u"éclair baking"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void subject()
    {
        QFETCH(QString, about);
        QFETCH(QString, shown);
        QCOMPARE(FollowUpNotices::subject(about), shown);
    }

    void sentence_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("today") << dayKey(0) << u"I'll ask you about dentist appointment today."_s;
        QTest::newRow("tomorrow") << dayKey(1) << u"I'll ask you about dentist appointment tomorrow."_s;
        QTest::newRow("in 3 days") << dayKey(3) << u"I'll ask you about dentist appointment on Sunday."_s;
        // Ten days ahead is a Sunday again, like three days ahead, so the weekday alone would not
        // tell the two apart.
        QTest::newRow("in 10 days") << dayKey(10) << u"I'll ask you about dentist appointment on Jan 25."_s;
        QTest::newRow("no day") << u"someday"_s << u"I'll ask you about dentist appointment on someday."_s;
    }
    void sentence()
    {
        QFETCH(QString, on);
        QFETCH(QString, sentence);
        QCOMPARE(FollowUpNotices::sentence(followUp(u"f"_s, u"Dentist appointment"_s, on), now), sentence);
    }

    // A notice for each follow-up not yet announced, in the store's order; "Got it" hides it and keeps the
    // follow-up pending, "Undo" drops the follow-up, so it leaves the memory too.
    void gotItHidesAndUndoDrops()
    {
        ChatRig rig;
        rig.clock.setNow(now);
        Note note;
        note.id = Json::newId();
        note.at = now.addDays(-2);
        note.summary = u"Work."_s;
        // Stored ids are canonical record ids.
        const QString dentist = Json::newId();
        const QString talk = Json::newId();
        FollowUp past = followUp(Json::newId(), u"Old thing"_s, dayKey(-1));
        FollowUp shown = followUp(Json::newId(), u"Seen"_s, dayKey(2));
        shown.shown = true;
        // Tomorrow's item stands before today's, so sorting by day would fail the order expected
        // below. The two items between them must be left out: one day has passed, the other was
        // announced already.
        note.followUps = QList<FollowUp>{followUp(dentist, u"Dentist"_s, dayKey(1)), past, shown,
                                         followUp(talk, u"The talk"_s, dayKey(0))};
        rig.write(Vault{{}, {note}, met()});
        rig.open();
        FollowUpNotices notices(*rig.store, rig.clock);
        QSignalSpy changed(&notices, &FollowUpNotices::noticesChanged);

        QCOMPARE(field(notices.notices(), u"id"_s), (QStringList{dentist, talk}));
        QCOMPARE(field(notices.notices(), u"text"_s),
                 (QStringList{u"I'll ask you about dentist tomorrow."_s, u"I'll ask you about the talk today."_s}));

        notices.gotIt(dentist);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(field(notices.notices(), u"id"_s), QStringList{talk});
        // Held in a local so that both iterators below belong to one list.
        const auto pending = rig.store->allFollowUps();
        QVERIFY(std::any_of(pending.cbegin(), pending.cend(), [&](const FollowUp &f) { return f.id == dentist; }));

        notices.undo(talk);
        QCOMPARE(changed.size(), 2);
        QVERIFY(notices.notices().isEmpty());
        const auto left = rig.store->allFollowUps();
        QVERIFY(std::none_of(left.cbegin(), left.cend(), [&](const FollowUp &f) { return f.id == talk; }));

        // Both are kept in the vault as they now are.
        rig.settle();
        const auto disk = rig.onDisk();
        QVERIFY(disk);
        // Four were written and one was undone. The past and the already announced follow-up stay
        // in the note although they give no notice.
        QCOMPARE(disk->notes.value(0).followUps->size(), 3);
        // Index 0 is still the dentist item: "Got it" is kept as this flag.
        QVERIFY(disk->notes.value(0).followUps->at(0).shown);
    }
};

VQ_TEST_MAIN(TestFollowUpNotices)
#include "tst_followupnotices.moc"
