/*
 * Checks the sheet that shows what the companion remembers and lets the user edit or remove it.
 * Each test builds a rig that writes a vault, opens the store over it and puts the sheet's model
 * on top. Changes go in through the model and are read back from it, and the tests that change
 * something then call settle() and read the vault from disk. That order matters, since the disk is
 * only compared once the store has settled.
 */
#include "MemorySheetModel.h"
#include "TestMain.h"

#include "../../companion/ChatFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Chat;

namespace {

// Record identifiers in their canonical form.
QString memoryId(int n)
{
    // The number is padded with zeros to twelve decimal digits, so memoryId(11) ends in
    // 000000000011.
    return u"00000000-0000-4000-8000-%1"_s.arg(n, 12, 10, QLatin1Char('0')).toUpper();
}

// Despite the name, the item is pending unless another state is passed.
FollowUp askedFollowUp(const QString &id, const QString &on, const QString &ask, const QString &state = u"pending"_s)
{
    FollowUp item;
    item.id = id;
    item.on = on;
    item.ask = ask;
    item.state = state;
    return item;
}

// Without the last argument `followUps` stays unset, which is not the same as an empty list.
Note note(const QString &id, const QString &summary, const QStringList &commitments = {},
          std::optional<QList<FollowUp>> followUps = {})
{
    Note item;
    item.id = id;
    item.at = QDateTime(QDate(2026, 1, 12), QTime(18, 0), Qt::UTC);
    item.summary = summary;
    item.commitments = commitments;
    item.followUps = std::move(followUps);
    return item;
}

// The store over a vault holding two notes: n1 with two commitments and two follow-ups (one already asked),
// n2 with neither.
struct SheetRig : ChatRig
{
    // Built only once the store is open. As a member of the derived rig it is destroyed before the
    // base, so it goes before the store it was given.
    std::unique_ptr<MemorySheetModel> sheet;

    // Passing nullopt gives a profile in which no birthday has been learned.
    explicit SheetRig(std::optional<QString> birthday = u"04-12"_s)
    {
        // The clock is set first because the follow-up day below is counted from it: tomorrow is
        // 2026-01-16.
        clock.setNow(QDateTime(QDate(2026, 1, 15), QTime(12, 0)));
        Profile profile = met();
        profile.callMe = u"Sam"_s;
        profile.birthday = std::move(birthday);
        const QString tomorrow = clock.now().date().addDays(1).toString(u"yyyy-MM-dd"_s);
        // The first note carries three follow-ups: a pending one for tomorrow, one already asked,
        // and a pending one whose day is no date. Tests refer to them as 11, 12 and 13.
        write(Vault{{},
                    {note(memoryId(1), u"Tax forms."_s, {u"open the folder"_s, u"ask Maya"_s},
                          QList<FollowUp>{askedFollowUp(memoryId(11), tomorrow, u"Did the folder open?"_s),
                                          askedFollowUp(memoryId(12), tomorrow, u"Asked already"_s, u"asked"_s),
                                          askedFollowUp(memoryId(13), u"someday"_s, u"Any news?"_s)}),
                     note(memoryId(2), u"Sleep."_s)},
                    profile});
        open();
        // The expected texts, such as "Jan 12, 2026", are written for this locale.
        sheet = std::make_unique<MemorySheetModel>(*store, clock, u"en_US"_s);
    }

    // An entry without the key gives an empty string, so positions still match those of the list.
    QStringList lines(const QVariantList &list, const QString &key) const
    {
        QStringList out;
        for (const QVariant &entry : list)
            out.append(entry.toMap().value(key).toString());
        return out;
    }
};

} // namespace

class TestMemorySheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An answer is stored as typed up to its length, empty text included, and sealed into the vault at once.
    void answers_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const QString pasted = QString(300, u'h');
        // 300 characters go in and the first 240 are kept; the next row sits exactly on that limit
        // and must lose nothing.
        QTest::newRow("pasted past the length") << u"hope"_s << pasted << pasted.left(240);
        QTest::newRow("exactly the length") << u"broughtHere"_s << pasted.left(240) << pasted.left(240);
        // The rig starts with "Sam" here, so clearing is a real change and the signal is due.
        QTest::newRow("cleared to empty") << u"callMe"_s << QString() << QString();
    }
    void answers()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        SheetRig rig;
        QSignalSpy changed(rig.sheet.get(), &MemorySheetModel::profileChanged);
        // setProperty returns false when the name is not a declared property, so a misspelled row
        // fails here instead of creating a dynamic property.
        QVERIFY(rig.sheet->setProperty(field.toUtf8().constData(), typed));
        QCOMPARE(rig.sheet->property(field.toUtf8().constData()).toString(), kept);
        QVERIFY(!changed.isEmpty());
        rig.settle();
        const std::optional<Vault> disk = rig.onDisk();
        QVERIFY(disk);
        // A row for another field needs its own entry here, or the lookup below finds an empty
        // string.
        const QHash<QString, QString> stored{{u"callMe"_s, disk->profile->callMe},
                                             {u"broughtHere"_s, disk->profile->broughtHere},
                                             {u"hope"_s, disk->profile->hope}};
        QCOMPARE(stored.value(field), kept);
        QVERIFY(!stored.value(field).isNull() || kept.isEmpty());
        QCOMPARE(disk->profile->metAt, met().metAt);
    }

    // Only pending follow-ups are listed, each with its day word; a day that cannot be read shows as stored.
    void followUpLines()
    {
        SheetRig rig;
        // Number 12 is missing because it was asked already. The stored "someday" opens its line
        // with a capital.
        QCOMPARE(rig.lines(rig.sheet->followUps(), u"line"_s),
                 (QStringList{u"Tomorrow: Did the folder open?"_s, u"Someday: Any news?"_s}));
    }

    void noteLines()
    {
        SheetRig rig;
        const QVariantList notes = rig.sheet->notes();
        QCOMPARE(rig.lines(notes, u"summary"_s), (QStringList{u"Tax forms."_s, u"Sleep."_s}));
        // Commitments are joined with a semicolon after one lead-in; a note without commitments
        // gives an empty string, not a bare lead-in.
        QCOMPARE(rig.lines(notes, u"said"_s),
                 (QStringList{u"You said you would: open the folder; ask Maya"_s, QString()}));
        QCOMPARE(rig.lines(notes, u"date"_s).first(), u"Jan 12, 2026"_s);
    }

    void birthdayLine_data()
    {
        QTest::addColumn<std::optional<QString>>("birthday");
        QTest::addColumn<QString>("line");
        // The optional is spelled out because Qt Test wants the streamed value to have exactly the
        // type of the column.
        QTest::newRow("learned") << std::optional<QString>(u"04-12"_s) << u"Birthday: 04-12"_s;
        QTest::newRow("none") << std::optional<QString>() << QString();
    }
    void birthdayLine()
    {
        QFETCH(std::optional<QString>, birthday);
        QFETCH(QString, line);
        SheetRig rig(birthday);
        QCOMPARE(rig.sheet->birthdayLine(), line);
    }

    // Each cross removes its own line only; the list follows the store at once.
    void removing()
    {
        SheetRig rig;
        QSignalSpy notesChanged(rig.sheet.get(), &MemorySheetModel::notesChanged);
        rig.sheet->dropFollowUp(memoryId(11));
        QCOMPARE(rig.lines(rig.sheet->followUps(), u"id"_s), QStringList{memoryId(13)});
        QCOMPARE(rig.lines(rig.sheet->notes(), u"id"_s), (QStringList{memoryId(1), memoryId(2)})); // its note stays
        rig.sheet->forget(memoryId(2));
        QCOMPARE(rig.lines(rig.sheet->notes(), u"id"_s), QStringList{memoryId(1)});
        // One signal for each removal: dropping a follow-up counts as a change to the notes as
        // well.
        QCOMPARE(notesChanged.size(), 2);
        rig.settle();
        QCOMPARE(rig.onDisk()->notes.size(), 1);
    }

    // Forgetting everything empties the sheet and the conversations but keeps when the two first met.
    void forgetEverything()
    {
        SheetRig rig;
        // The rig starts with a name, a birthday, follow-ups and notes, so the empty results below
        // show that they were cleared.
        rig.sheet->forgetEverything();
        QCOMPARE(rig.sheet->callMe(), QString());
        QCOMPARE(rig.sheet->birthdayLine(), QString());
        QVERIFY(rig.sheet->followUps().isEmpty());
        QVERIFY(rig.sheet->notes().isEmpty());
        QVERIFY(rig.store->threads().isEmpty());
        QCOMPARE(rig.store->profile().metAt, met().metAt);
        rig.settle();
        QCOMPARE(rig.onDisk()->profile->metAt, met().metAt);
    }
};

VQ_TEST_MAIN(TestMemorySheet)
#include "tst_memorysheet.moc"
