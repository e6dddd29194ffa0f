/*
 * Checks the card that lists where the user is slipping: which findings appear, which row is open,
 * and what its actions hand on to the companion or the page setting. SlippingRig joins a day
 * store, commitments, a one-line wisdom library and a conversation store under one
 * SlippingCardModel, and the tests change those stores and read the rows again. Which row is open
 * is kept apart from the model, in SlipOpenRow, so it survives a finding that goes away. The last
 * test draws the card and opens a row by its header.
 */
#include "SlippingCardModel.h"
#include "TestMain.h"

#include "SlipOpenRow.h"

#include "../../companion/ChatFixture.h"
#include "../../insights/DayRig.h"
#include "CardViews.h"
#include "InterfaceLanguage.h"
#include "ViewSetting.h"

#include "AccountabilityStore.h"
#include "Appearance.h"
#include "Page.h"
#include "QmlHarness.h"
#include "Typography.h"
#include "Wisdom.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One line of wisdom that only the word "begin" finds.
const QByteArray oneLine = R"([{"id":"w1","text":"Begin, and the work is half done.","author":"Ausonius"}])";

} // namespace

// The card over a day store at 18:00 and commitments, with a library of one line and a conversation store.
struct SlippingRig
{
    // The keys of daysBack count backwards from the rig's today, 2 April 2026: 0 is that day and 1
    // is 1 April. keyBack turns them into the store's own day keys. An empty map opens a store
    // with no days.
    explicit SlippingRig(const QMap<int, TodayDay> &daysBack = {})
        : day(DayRig::local(2026, 4, 2, 18))
    {
        QMap<QString, TodayDay> days;
        for (auto it = daysBack.constBegin(); it != daysBack.constEnd(); ++it)
            days.insert(day.keyBack(it.key()), it.value());
        day.open(days);
        // The library has to be on disk before Wisdom is given its path. The folder comes first
        // because opening a file does not create it, and closing the file writes out what is still
        // buffered.
        QFile file(day.home.paths().appData() + u"/wisdom.json"_s);
        QVERIFY(QDir().mkpath(day.home.paths().appData()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oneLine);
        file.close();
        // The function handed over returns a constant 0.0, so it brings no variation from one run
        // to the next.
        wisdom = std::make_unique<Wisdom>(
            day.defaults, day.clock, [] { return 0.0; }, file.fileName());
        accountability = std::make_unique<AccountabilityStore>(
            AccountabilityStore::Parts{day.defaults, day.clock, *day.store, *day.essence, *day.kept});
        // The conversation store is opened before the card is made, because the card's parts refer
        // to it.
        chat.open();
        card = std::make_unique<SlippingCardModel>(SlippingCardModel::Parts{
            *day.store, *accountability, *day.kept, day.clock, *wisdom, *chat.store, day.defaults});
    }

    // Two low authenticity ratings, today and yesterday, and nothing else.
    static QMap<int, TodayDay> lowRatings()
    {
        // With only a rating set, these days lack a check-in and a journal line as well, so the
        // findings "checkin" and "journal" fire along with "auth".
        TodayDay low;
        low.authenticity = 2;
        return {{0, low}, {1, low}};
    }
    // Checked in today and yesterday with a line in today's journal: nothing slips.
    static QMap<int, TodayDay> inOrder()
    {
        TodayDay today = DayRig::keptDay();
        today.am = u"Slept well."_s;
        return {{0, today}, {1, DayRig::keptDay()}};
    }

    // The ids come in the order the card shows its rows, which the tests compare as well.
    QStringList ids() const
    {
        QStringList found;
        for (const QVariant &row : card->rows())
            found.append(row.toMap().value(u"id"_s).toString());
        return found;
    }
    // The rows a card with this choice of open row shows open.
    QStringList openIds(const SlipOpenRow &open) const
    {
        // The stored choice is matched against the rows that exist now. If the chosen finding has
        // no row, the list is empty although the choice is still held.
        QStringList found;
        for (const QString &id : ids()) {
            if (id == open.open())
                found.append(id);
        }
        return found;
    }

    // Members are destroyed in reverse order, so the card goes first and the day last. The card
    // and the accountability store are built from parts of the members above them and must not
    // outlive those.
    DayRig day;
    std::unique_ptr<Wisdom> wisdom;
    std::unique_ptr<AccountabilityStore> accountability;
    ChatRig chat;
    std::unique_ptr<SlippingCardModel> card;
};

class TestSlippingCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The pictures in the app's own faces.
    void initTestCase() { Typography::registerFonts(); }

    void eyebrow()
    {
        SlippingRig slipping(SlippingRig::lowRatings());
        // The clock stands at 18:00, so 3600 seconds earlier makes the commitment due at 17:00 and
        // already late.
        slipping.accountability->add(u"Call mum"_s, slipping.day.clock.now().addSecs(-3600));
        QCOMPARE(slipping.ids(), (QStringList{u"commit"_s, u"checkin"_s, u"journal"_s, u"auth"_s}));
        // The number is the count of rows, four here. With no rows the heading stands without a
        // dot or a zero.
        QCOMPARE(slipping.card->eyebrow(), u"Where you're slipping · 4"_s);

        SlippingRig calm(SlippingRig::inOrder());
        QCOMPARE(calm.ids(), QStringList());
        QCOMPARE(calm.card->eyebrow(), u"Where you're slipping"_s);
    }

    // At most one row is open: opening another closes the first, and the open one closes itself.
    void oneOpenRow()
    {
        SlippingRig slipping(SlippingRig::lowRatings());
        // Made on its own, without a view, so the test covers the choice of row and not the
        // drawing.
        SlipOpenRow open;
        QSignalSpy changed(&open, &SlipOpenRow::openChanged);
        QCOMPARE(slipping.openIds(open), QStringList());
        open.toggle(u"checkin"_s);
        QCOMPARE(slipping.openIds(open), QStringList{u"checkin"_s});
        open.toggle(u"auth"_s);
        QCOMPARE(slipping.openIds(open), QStringList{u"auth"_s});
        open.toggle(u"auth"_s);
        QCOMPARE(slipping.openIds(open), QStringList());
        // Three toggles give three signals: going from "checkin" to "auth" is one change, not a
        // closing followed by an opening.
        QCOMPARE(changed.size(), 3);
    }

    // The open finding that stops firing leaves every row closed, and opens again when it comes back.
    void openFindingGoneAndBack()
    {
        SlippingRig slipping;
        SlipOpenRow open;
        slipping.accountability->add(u"Call mum"_s, slipping.day.clock.now().addSecs(-3600));
        // Only one commitment was added, so the first in the store is the one to toggle.
        const QString id = slipping.accountability->commitments().constFirst().id;
        open.toggle(u"commit"_s);
        QCOMPARE(slipping.openIds(open), QStringList{u"commit"_s});
        // The spy starts after the set-up, so a signal it holds comes from the toggle below.
        QSignalSpy changed(slipping.card.get(), &SlippingCardModel::changed);
        // Toggling the commitment stops the finding, and its row goes. The SlipOpenRow is not
        // touched and still holds "commit", so toggling back shows the row open with no further
        // press.
        slipping.accountability->toggle(id);
        QVERIFY(!changed.isEmpty());
        QVERIFY(!slipping.ids().contains(u"commit"_s));
        QCOMPARE(slipping.openIds(open), QStringList());
        slipping.accountability->toggle(id);
        QCOMPARE(slipping.openIds(open), QStringList{u"commit"_s});
    }

    // The companion is told the headline in English first, then the finding's facts, with the ask; in any language.
    void focus_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << u"en"_s;
        QTest::newRow("German") << u"de"_s;
    }
    void focus()
    {
        QFETCH(QString, language);
        SlippingRig slipping(SlippingRig::lowRatings());
        // The language is set after the rig is built and before the focus is made. The expected
        // texts are the same for both rows, so German must not leak into what the companion is
        // told.
        const InterfaceLanguage speaking(slipping.day.defaults, language);
        slipping.card->talkItThrough(u"auth"_s);
        const std::optional<Chat::Focus> focus = slipping.chat.store->focus();
        QVERIFY(focus);
        QCOMPARE(focus->title, u"Where you're slipping"_s);
        // The headline comes first, as "It reads: " with a full stop at the end. The two ratings
        // of 2 come from lowRatings, one for each day.
        QCOMPARE(focus->facts, (QStringList{u"It reads: You haven't felt true to yourself lately."_s,
                                            u"Authenticity recent ratings: 2, 2 of 5."_s}));
        QCOMPARE(focus->ask, u"Help me with this, honestly. "_s);
        // The size counts the trailing space: 28 characters up to the full stop and one more, so
        // trimming the text would fail here.
        QCOMPARE(focus->ask.size(), 29);
        // Talking it through also turns the page to the chat, and this is written to the
        // conversation rig's defaults, not the day's.
        QCOMPARE(slipping.chat.defaults.text(Page::key), std::optional<QString>(u"chat"_s));
    }

    // A finding with two facts hands over three.
    void focusOfTwoFacts()
    {
        // focus(item) needs no card, so the finding is made by hand. One headline and two facts
        // give three lines, with the facts passed on unchanged and in order.
        Slipping::Item item;
        item.whatInEnglish = u"\"Run\" hasn't moved"_s;
        item.facts = {u"Goal: Run, progress 10%, no steps done."_s, u"Why: health."_s};
        const Chat::Focus focus = SlippingCardModel::focus(item);
        QCOMPARE(focus.facts, (QStringList{u"It reads: \"Run\" hasn't moved."_s, item.facts[0], item.facts[1]}));
    }

    // "Fix it now" shows the finding's page; the authenticity finding has none and changes nothing.
    void fixNow()
    {
        SlippingRig slipping(SlippingRig::lowRatings());
        slipping.accountability->add(u"Call mum"_s, slipping.day.clock.now().addSecs(-3600));
        QVariantMap fixable;
        // Rows are gathered by id, so the checks do not depend on where a finding stands in the
        // list.
        for (const QVariant &row : slipping.card->rows())
            fixable.insert(row.toMap().value(u"id"_s).toString(), row.toMap().value(u"fixable"_s));
        QCOMPARE(fixable.value(u"auth"_s).toBool(), false);
        QCOMPARE(fixable.value(u"commit"_s).toBool(), true);
        slipping.card->fixNow(u"auth"_s);
        // No value at all shows that the page setting was not written, which is stronger than
        // finding an unchanged page.
        QCOMPARE(slipping.day.defaults.text(Page::key), std::nullopt);
        slipping.card->fixNow(u"commit"_s);
        QCOMPARE(slipping.day.defaults.text(Page::key), std::optional<QString>(Page::raw(Page::Id::Accountability)));
        // Each fix writes the same key, so the journal replaces the page set just before.
        slipping.card->fixNow(u"journal"_s);
        QCOMPARE(slipping.day.defaults.text(Page::key), std::optional<QString>(Page::raw(Page::Id::Journal)));
    }

    // The matching line in curly quotes with its author; none when no line holds a word.
    void quote()
    {
        SlippingRig slipping;
        // "habit" and "day" occur nowhere in the line, so "begin" has to find it, in spite of the
        // capital and the comma in "Begin,".
        QCOMPARE(slipping.card->quote({u"habit"_s, u"day"_s, u"begin"_s}),
                 u"\u201CBegin, and the work is half done.\u201D \u2014 Ausonius"_s);
        // None of these words is in the one line, and the result is an empty string rather than
        // some other quote.
        QCOMPARE(slipping.card->quote({u"reflect"_s, u"examine"_s, u"unexamined"_s}), QString());
    }

    void renders_data()
    {
        QTest::addColumn<bool>("calm");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("nothing slipping, dark") << true << true << u"standard"_s << u"en"_s;
        QTest::newRow("findings, light") << false << false << u"standard"_s << u"en"_s;
        QTest::newRow("findings, German, larger, dark") << false << true << u"larger"_s << u"de"_s;
    }
    void renders()
    {
        QFETCH(bool, calm);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        // A kept day with a low rating and an open task, so the findings picture differs from the
        // bare days of lowRatings.
        TodayDay open = DayRig::keptDay();
        open.authenticity = 2;
        open.tasks = {TodayTask{u"Reply to Sam"_s, false}};
        // The calm rows use a day with nothing slipping. The others pair the open day with
        // yesterday's low rating, and the late commitment added below puts "commit" in the first
        // row.
        SlippingRig slipping(calm ? SlippingRig::inOrder()
                                  : QMap<int, TodayDay>{{0, open}, {1, SlippingRig::lowRatings()[1]}});
        if (!calm)
            slipping.accountability->add(u"Call mum"_s, slipping.day.clock.now().addSecs(-3600));
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Home.Today
            Rectangle {
              required property SlippingCardModel card
              width: 440
              height: 620
              color: Appearance.card
              SlippingCard { x: 20; y: 20; width: 400; viewModel: card }
            })",
                                         {{u"card"_s, QVariant::fromValue(slipping.card.get())}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        // The item for an empty list exists in both cases, so its visibility is compared and not
        // its presence.
        QCOMPARE(QmlHarness::visualItem(content, u"slippingNone"_s)->isVisible(), calm);
        if (!calm) {
            // The first row opened by its header, as the user does.
            QVERIFY(CardViews::click(
                harness, QmlHarness::visualItem(QmlHarness::visualItem(content, u"slipRow0"_s), u"slipHeader"_s)));
            // From here to the end of the block, open is the view's own SlipOpenRow and hides the
            // day of the same name above. It is found through the object tree, so the check reads
            // the choice the click really made.
            auto *open = root->findChild<SlipOpenRow *>(u"slipOpenRow"_s);
            QVERIFY(open);
            QTRY_COMPARE(slipping.openIds(*open), QStringList{u"commit"_s});
            QQuickItem *first = QmlHarness::visualItem(content, u"slipRow0"_s);
            // Full opacity is waited for, so the picture does not catch the details half faded in.
            QTRY_COMPARE(QmlHarness::visualItem(first, u"slipDetails"_s)->opacity(), 1.0);
            QVERIFY(QmlHarness::visualItem(first, u"slipFixNow"_s)->isVisible());
            QVERIFY(
                !QmlHarness::visualItem(QmlHarness::visualItem(content, u"slipRow1"_s), u"slipDetails"_s)->isVisible());
            // The pointer leaves the card, so no row shows its hover wash in the picture.
            QTest::mouseMove(harness.window(), QPoint(2, 2));
            // The wash may fade out over time, so its alpha is polled until it reaches 0. The
            // index counts from zero, so this is the fifth row and the findings day must produce
            // at least five.
            QTRY_COMPARE(QmlHarness::visualItem(QmlHarness::visualItem(content, u"slipRow4"_s), u"slipRowWash"_s)
                             ->property("color")
                             .value<QColor>()
                             .alpha(),
                         0);
        }
        // Any text reported as cut off fails the test; the row with German and larger text puts
        // the most strain on the card's width of 400.
        QCOMPARE(QmlHarness::cutTexts(qobject_cast<QQuickItem *>(root)), QStringList());
        // Each part of the look goes into the name, so the rows do not overwrite one another: the
        // last one gives slipping-card-findings-dark-larger-de.png.
        QVERIFY(!harness
                     .snapshot(u"slipping-card-%1-%2-%3-%4.png"_s.arg(
                         calm ? u"calm"_s : u"findings"_s, dark ? u"dark"_s : u"light"_s, textSize, language))
                     .isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestSlippingCard)
#include "tst_slippingcard.moc"
