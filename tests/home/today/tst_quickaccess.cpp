/*
 * Checks the eight quick-access tiles: their order and titles, the status on each, the page a tile
 * opens and the drawn row. The rig sets a QuickAccessModel over its stores at a given time of day;
 * a test prepares that day or changes a store afterwards, then reads tileList() again. statuses()
 * reduces the tiles to their texts and the tests pick from them by index, so the order fixed in
 * tilesInOrder underlies the others. The rendering test loads the QML over the same model and
 * clicks a tile and the jump button.
 */
#include "QuickAccessModel.h"
#include "TestMain.h"

#include "CardViews.h"
#include "QuickAccessRig.h"
#include "TodayPageDay.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "Page.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The tile order is kept, so index 1 is the journal, 2 to 4 are habits, guides and the vision
// board, 5 is breathe and 6 the prayers.
QStringList statuses(const QuickAccessModel &model)
{
    QStringList texts;
    for (const QuickAccessModel::Tile &tile : model.tileList())
        texts.append(tile.status);
    return texts;
}

using Answers = std::optional<QStringList>;

} // namespace

class TestQuickAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tilesInOrder()
    {
        QuickAccessRig rig(at(9, 0));
        // The spaces around the nickname must not reach the tile: "  Ilse " has to read "Talk to
        // Ilse".
        rig.day.defaults.setText(u"vellmoraNickname"_s, u"  Ilse "_s);
        QList<Page::Id> pages;
        QStringList titles;
        for (const QuickAccessModel::Tile &tile : rig.model.tileList()) {
            pages.append(tile.page);
            titles.append(tile.title);
        }
        using Page::Id;
        // Whole lists are compared, so two swapped tiles fail as surely as a missing one. A tile
        // added or moved also shifts the indexes used in the tests below.
        QCOMPARE(pages, (QList<Id>{Id::Chat, Id::Journal, Id::Habits, Id::Guides, Id::Vision, Id::Breathe, Id::Prayers,
                                   Id::Minds}));
        QCOMPARE(titles, (QStringList{u"Vellmora"_s, u"Journal"_s, u"Habits"_s, u"Guides"_s, u"Vision board"_s,
                                      u"Breathe"_s, u"Prayers"_s, u"Minds"_s}));
        // On an empty day at 9:00 the habits, guides and vision tiles invite a first entry instead
        // of showing a count of zero.
        QCOMPARE(statuses(rig.model), (QStringList{u"Talk to Ilse"_s, u"Morning questions"_s, u"Add your first"_s,
                                                   u"Browse guides"_s, u"Start a board"_s, u"Steady your breath"_s,
                                                   u"Today's prayer"_s, u"Ask a great mind"_s}));
    }

    // The journal, breathe and prayer statuses either side of 17:00; the practice prefixes are case-sensitive and
    // look only at the start of each entry.
    void hourAndPractices_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<Answers>("am");
        QTest::addColumn<Answers>("pm");
        QTest::addColumn<Answers>("practices");
        QTest::addColumn<QString>("journal");
        QTest::addColumn<QString>("breathe");
        QTest::addColumn<QString>("prayer");
        // No value means the day has no such list, while an empty list is present but holds
        // nothing. The last row shows that the journal treats both as unanswered.
        const Answers none;
        const Answers written = QStringList{u"Rested"_s};
        const Answers empty = QStringList{};
        // The first two rows differ by one minute and nothing else: at 17:00 the journal turns to
        // the evening and "Today's prayer" to "Tonight's prayer", while breathe does not depend on
        // the hour.
        QTest::newRow("16:59, nothing yet") << at(16, 59) << none << none << none << u"Morning questions"_s
                                            << u"Steady your breath"_s << u"Today's prayer"_s;
        QTest::newRow("17:00, nothing yet") << at(17, 0) << none << none << none << u"Evening questions"_s
                                            << u"Steady your breath"_s << u"Tonight's prayer"_s;
        // With the morning written and the evening not yet open, the journal names the hour to
        // come instead of asking again.
        QTest::newRow("16:59, morning written, breathe")
            << at(16, 59) << written << none << Answers(QStringList{u"breathe"_s}) << u"Evening opens at 5"_s
            << u"Done today"_s << u"Today's prayer"_s;
        // The capitals keep both entries from counting, so breathe and prayer read as if nothing
        // had been done.
        QTest::newRow("17:00, morning written, Breathe and Prayer")
            << at(17, 0) << written << none << Answers(QStringList{u"Breathe"_s, u"Prayer"_s}) << u"Evening questions"_s
            << u"Steady your breath"_s << u"Tonight's prayer"_s;
        // Evening answers alone finish the journal, even before 17:00 and with no morning answers.
        // "breathe:box" and "prayer:Om" count because only their beginnings are compared.
        QTest::newRow("16:59, evening written, longer entries")
            << at(16, 59) << none << written << Answers(QStringList{u"step"_s, u"breathe:box"_s, u"prayer:Om"_s})
            << u"Done for today"_s << u"Done today"_s << u"Prayed today"_s;
        QTest::newRow("17:00, evening written") << at(17, 0) << written << written << none << u"Done for today"_s
                                                << u"Steady your breath"_s << u"Tonight's prayer"_s;
        // The leading space in " breathe" and the word before "prayer" move the prefix away from
        // the start, so neither entry counts.
        QTest::newRow("16:59, empty answer lists, prefix not at the start")
            << at(16, 59) << empty << empty << Answers(QStringList{u" breathe"_s, u"my prayer"_s})
            << u"Morning questions"_s << u"Steady your breath"_s << u"Today's prayer"_s;
    }
    void hourAndPractices()
    {
        QFETCH(QDateTime, now);
        QFETCH(Answers, am);
        QFETCH(Answers, pm);
        QFETCH(Answers, practices);
        QFETCH(QString, journal);
        QFETCH(QString, breathe);
        QFETCH(QString, prayer);
        TodayDay today;
        today.amAnswers = am;
        today.pmAnswers = pm;
        today.practices = practices;
        QuickAccessRig rig(now, today);
        const QStringList shown = statuses(rig.model);
        // Only the tiles that depend on the hour or the practices are compared; the others are
        // covered by tilesInOrder and counts.
        QCOMPARE(shown.at(1), journal);
        QCOMPARE(shown.at(5), breathe);
        QCOMPARE(shown.at(6), prayer);
    }

    void counts_data()
    {
        QTest::addColumn<int>("habits");
        QTest::addColumn<int>("done");
        QTest::addColumn<bool>("dueToday");
        QTest::addColumn<int>("guides");
        QTest::addColumn<int>("lists");
        // Three texts are expected, for the habits, the guides and the vision board in that order.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << 0 << 0 << true << 0 << 0
                              << QStringList{u"Add your first"_s, u"Browse guides"_s, u"Start a board"_s};
        // Three habits with one done read "1 of 3 today", one guide reads "1 installed" and two
        // columns read "Lists: 2".
        QTest::newRow("some") << 3 << 1 << true << 1 << 2
                              << QStringList{u"1 of 3 today"_s, u"1 installed"_s, u"Lists: 2"_s};
        QTest::newRow("all done, two guides")
            << 2 << 2 << true << 2 << 1 << QStringList{u"2 of 2 today"_s, u"2 installed"_s, u"Lists: 1"_s};
        // Two habits exist but neither is due, so the tile reads as if there were none, not "0 of
        // 2 today".
        QTest::newRow("habits not due today")
            << 2 << 0 << false << 0 << 0 << QStringList{u"Add your first"_s, u"Browse guides"_s, u"Start a board"_s};
    }
    void counts()
    {
        QFETCH(int, habits);
        QFETCH(int, done);
        QFETCH(bool, dueToday);
        QFETCH(int, guides);
        QFETCH(int, lists);
        QFETCH(QStringList, expected);
        QuickAccessRig rig(at(10, 0));
        // The spy is in place before any store is filled, so it hears the additions below and not
        // the building of the rig.
        QSignalSpy changed(&rig.model, &QuickAccessModel::changed);
        if (dueToday) {
            rig.addHabits(habits, done);
        } else {
            // 4 March 2026 is a Wednesday, day 4 counted from Sunday.
            for (int i = 0; i < habits; ++i) {
                Habit habit;
                habit.id = u"N%1"_s.arg(i);
                habit.name = u"Weekend %1"_s.arg(i);
                // Counted from Sunday as 1, these are Sunday and Saturday. Wednesday is 4 and not
                // among them, so the habit is not due.
                habit.days = {1, 7};
                rig.habits.add(habit);
            }
        }
        for (int i = 0; i < guides; ++i) {
            GuideManifest guide;
            guide.slug = u"guide-%1"_s.arg(i);
            guide.title = u"Guide %1"_s.arg(i);
            rig.guides.install(guide);
        }
        for (int i = 0; i < lists; ++i)
            rig.board.addColumn(u"List %1"_s.arg(i));
        const QStringList shown = statuses(rig.model);
        // mid(2, 3) takes indexes 2, 3 and 4. The row "none" adds nothing, so there the spy must
        // have stayed empty; in the other rows at least one change must have been heard.
        QCOMPARE(shown.mid(2, 3), expected);
        // Every change of a store it reads redraws the tiles.
        QCOMPARE(changed.isEmpty(), habits + guides + lists == 0);
    }

    void practiceNotedRedraws()
    {
        QuickAccessRig rig(at(8, 0));
        QSignalSpy changed(&rig.model, &QuickAccessModel::changed);
        // The practice is noted after the model was built, so the status has to be worked out
        // afresh and the change announced.
        rig.store.notePractice(u"breathe"_s);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(statuses(rig.model).at(5), u"Done today"_s);
    }

    void openShowsThePage_data()
    {
        // Eight tiles take the indexes 0 to 7, so 8 and -1 are the nearest misses on either side
        // and must show no page.
        QTest::addColumn<int>("index");
        QTest::addColumn<std::optional<Page::Id>>("page");
        QTest::newRow("first") << 0 << std::optional(Page::Id::Chat);
        QTest::newRow("vision") << 4 << std::optional(Page::Id::Vision);
        QTest::newRow("last") << 7 << std::optional(Page::Id::Minds);
        QTest::newRow("past the end") << 8 << std::optional<Page::Id>();
        QTest::newRow("negative") << -1 << std::optional<Page::Id>();
    }
    void openShowsThePage()
    {
        QFETCH(int, index);
        QFETCH(std::optional<Page::Id>, page);
        QuickAccessRig rig(at(8, 0));
        rig.model.open(index);
        // Comparing optionals lets one line cover both cases: a valid index gives its page, and an
        // invalid one leaves no page shown instead of falling back to a first tile.
        QCOMPARE(shownPage(rig.day), page);
        QVERIFY(!rig.palette.isOpen());
    }

    // addLooks has to supply the columns dark, textSize and language, since renders fetches them
    // by those names.
    void renders_data() { CardViews::addLooks(); }
    void renders()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        TodayDay today;
        today.amAnswers = QStringList{u"Rested"_s};
        today.practices = QStringList{u"breathe"_s};
        // Half past four with the morning written gives the journal its "Evening opens at 5" text,
        // and the habits below read "3 of 4 today".
        QuickAccessRig rig(at(16, 30), today);
        rig.addHabits(4, 3);
        rig.board.addColumn(u"Places"_s);
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Home.Today
            Rectangle {
              required property QuickAccessModel model
              width: 720
              height: 260
              color: Appearance.card
              QuickAccess { x: 20; y: 20; width: 680; viewModel: model }
            })",
                                         {{u"model"_s, QVariant::fromValue(&rig.model)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        // The number in the item name is the tile's index, so quickTile1 is the journal, the same
        // tile as tileList().at(1).
        QQuickItem *journal = CardViews::find(harness, u"quickAccess"_s, u"quickTile1"_s);
        QVERIFY(journal);
        // Compared with the model's text and not a literal, because the wording changes with the
        // row's language.
        QCOMPARE(QmlHarness::visualItem(journal, u"quickTileStatus"_s)->property("text").toString(),
                 rig.model.tileList().at(1).status);
        // The picture is taken before the clicks, so it shows the tiles untouched.
        QVERIFY(!harness.snapshot(CardViews::pictureName(u"quick-access"_s, dark, textSize, language)).isNull());
        // A tile shows its page; the jump row opens the palette.
        QVERIFY(CardViews::click(harness, journal));
        QTRY_COMPARE(shownPage(rig.day), std::optional(Page::Id::Journal));
        QVERIFY(CardViews::click(harness, CardViews::find(harness, u"quickAccess"_s, u"jumpButton"_s)));
        QTRY_VERIFY(rig.palette.isOpen());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestQuickAccess)
#include "tst_quickaccess.moc"
