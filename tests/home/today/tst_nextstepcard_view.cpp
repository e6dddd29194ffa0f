/*
 * Draws the next-step card in a window over a model put into a chosen state, and checks what is
 * seen and what a click does. rigFor prepares a day and drives the model into a State through its
 * own calls; load then shows that model in QML, and the tests read the visible items back against
 * the model and the store. Time comes from the rig's clock, which is advanced by hand, so the
 * countdown can be compared to the second. The rig is declared before the harness in each test and
 * so outlives the view that points at its model.
 */
#include "NextStepCardModel.h"
#include "TestMain.h"

#include "NextStepCardRig.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUuid>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The states the card is drawn in.
enum class State { Task, SmallerWithFocus, Checkin, Line, StarterWithFeedback, StarterOver, VellmoraFailed };

// Fills in the day and the goals first and acts on the model afterwards, since the rig is built
// from them. Nothing is checked here: renders compares area() with the value its row expects, so a
// step that no longer leads to its state shows up there.
std::unique_ptr<NextStepCardRig> rigFor(State state)
{
    // The morning journal's line is open before noon.
    const QDateTime noon = DayFixture::localTime(2026, 3, 2, state == State::Line ? 9 : 12, 0);
    TodayDay today;
    today.checkin = TodayDay::Checkin{{u"stability"_s, 3}};
    today.practices = QStringList{u"breathe"_s, u"step"_s};
    // Task one is open, two is done and three is blank, which leaves the bank call as the open
    // task.
    today.tasks = {{u"Call the bank about the mortgage"_s, false}, {u"Run"_s, true}, {}};
    QList<TodayGoal> goals;
    if (state == State::SmallerWithFocus) {
        TodayGoal book;
        // A version 5 UUID is computed from the name, so the goal has the same id on every run.
        book.id = QUuid::createUuidV5(QUuid(), u"Book"_s).toString(QUuid::WithoutBraces).toUpper();
        book.title = u"Finish the novel draft"_s;
        book.steps = QList<TodayStep>{{u"Outline chapter four"_s, true}, {u"Write the first scene"_s, false}};
        goals.append(book);
    }
    // With no check-in stored and no open task left, since "Run" is done and the others are blank,
    // pressMain leads to the check-in.
    if (state == State::Checkin) {
        today.checkin.reset();
        today.tasks = {{u"Run"_s, true}, {}, {}};
    }
    // All three tasks are blank, so the starter can run only for the line that is saved further
    // down.
    if (state == State::StarterWithFeedback)
        today.tasks = {{}, {}, {}};
    auto rig = NextStepCardRig::on(noon, today, goals);
    NextStepCardModel &card = *rig->card;
    switch (state) {
    case State::Task:
        break;
    case State::SmallerWithFocus:
        card.chooseFocus(1);
        card.toggleSmaller();
        break;
    case State::Checkin:
        card.pressMain();
        // Two answers leave the check-in unfinished, so the area is still Answering when the
        // picture is taken.
        card.rate(0, 4);
        card.rate(1, 2);
        break;
    case State::Line:
        card.pressMain();
        // The draft is typed but not saved, because saving would move the card on from the open
        // line.
        card.setDraftLine(u"By not answering mail before ten"_s);
        break;
    case State::StarterWithFeedback:
        card.pressMain();
        card.setDraftLine(u"Call the bank"_s);
        card.saveLine();
        card.pressMain(); // the task just written is the next step
        break;
    case State::StarterOver:
        card.pressMain();
        // The countdown begins at 2:00, so two minutes land exactly on its end; the card is still
        // in the Starter area then.
        rig->day.clock.advance(2min);
        break;
    case State::VellmoraFailed:
        // The failing reply has to be registered before the question is asked. It comes in through
        // the event loop, which is why renders waits for asking() to turn false.
        rig->server.on("POST", u"/api/vellmora/plan"_s, FakeHttpServer::Reply::json(500, QJsonObject{}));
        card.askVellmora();
        break;
    }
    return rig;
}

} // namespace

// Makes State known to the meta-type system, through which addColumn and QFETCH carry their
// values. The macro specialises a template of Qt's, so it stands at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(State)

class TestNextStepCardView : public QObject
{
    Q_OBJECT

    static QObject *load(QmlHarness &harness, NextStepCardModel &card)
    {
        // The model goes in as the initial value of the required property, without which the
        // Rectangle cannot be created. A failed load gives null, and callers then print the
        // harness's warnings.
        return harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Home.Today
            Rectangle {
              required property NextStepCardModel card
              width: 700
              height: 500
              color: Appearance.card
              NextStepCard { x: 20; y: 20; width: 660; viewModel: card }
            })",
                                {{u"card"_s, QVariant::fromValue(&card)}});
    }

    // Presses the middle of a visible item inside the card, looked up by name at the moment of the
    // click because the card swaps its rows. A failed check marks the test as failed and leaves
    // this helper, while the caller goes on with its next line.
    static void click(QmlHarness &harness, const QString &name)
    {
        QQuickItem *item = QmlHarness::visualItem(harness.item(u"nextStepCard"_s), name);
        QVERIFY2(item, qPrintable(name));
        QVERIFY(item->isVisible());
        // The mouse event needs window coordinates, so the local centre is mapped to the scene: an
        // unscaled item of 100 by 40 at (20, 20) is clicked at (70, 40).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
    }

private Q_SLOTS:
    void renders_data()
    {
        // Each State has at least one row, with themes, sizes and languages mixed rather than
        // multiplied out. The row names must differ, since renders turns them into picture file
        // names.
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::addColumn<NextStepCardModel::Area>("area");
        using A = NextStepCardModel::Area;
        QTest::newRow("task, dark") << State::Task << true << u"standard"_s << u"en"_s << A::Actions;
        QTest::newRow("task, German, larger, light") << State::Task << false << u"larger"_s << u"de"_s << A::Actions;
        QTest::newRow("smaller with focus, light")
            << State::SmallerWithFocus << false << u"standard"_s << u"en"_s << A::Actions;
        QTest::newRow("check-in, German, larger, dark")
            << State::Checkin << true << u"larger"_s << u"de"_s << A::Answering;
        QTest::newRow("check-in, light") << State::Checkin << false << u"standard"_s << u"en"_s << A::Answering;
        QTest::newRow("line, German, dark") << State::Line << true << u"standard"_s << u"de"_s << A::Answering;
        QTest::newRow("line, larger, light") << State::Line << false << u"larger"_s << u"en"_s << A::Answering;
        QTest::newRow("starter with feedback, dark")
            << State::StarterWithFeedback << true << u"standard"_s << u"en"_s << A::Starter;
        QTest::newRow("starter over, larger, light")
            << State::StarterOver << false << u"larger"_s << u"en"_s << A::Starter;
        QTest::newRow("starter over, German, dark")
            << State::StarterOver << true << u"standard"_s << u"de"_s << A::Starter;
        QTest::newRow("Vellmora failed, light")
            << State::VellmoraFailed << false << u"standard"_s << u"en"_s << A::Actions;
    }
    void renders()
    {
        QFETCH(State, state);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        QFETCH(NextStepCardModel::Area, area);
        // Made before the rig and the view, so both are built under the row's text size and
        // language.
        ViewSetting setting(textSize, language);
        const auto rig = rigFor(state);
        // Without this wait the picture could catch the card while the question is still on its
        // way.
        if (state == State::VellmoraFailed)
            QTRY_VERIFY(!rig->card->asking());
        // Checked on the model before any QML is loaded, which tells a wrongly prepared state from
        // a drawing problem.
        QCOMPARE(rig->card->area(), area);
        QmlHarness harness;
        QObject *root = load(harness, *rig->card);
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QCOMPARE(QmlHarness::cutTexts(qobject_cast<QQuickItem *>(root)), QStringList());
        // "task, German, larger, light" becomes "task-German-larger-light". The comma pairs go
        // first; replacing the spaces first would leave "task,-German".
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u", "_s, u"-"_s).replace(u' ', u'-');
        QVERIFY(!harness.snapshot(u"nextstep-%1.png"_s.arg(name)).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
        harness.unload();
    }

    // Pressed on screen: the main button starts the starter, whose "I did it" ticks the task and brings the next
    // step with the action row back.
    void startAndFinishOnScreen()
    {
        // English is fixed here because the texts below are compared word for word.
        ViewSetting setting(u"standard"_s, u"en"_s);
        const auto rig = rigFor(State::Task);
        QmlHarness harness;
        QVERIFY2(load(harness, *rig->card), qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        click(harness, u"nextStepMain"_s);
        QVERIFY(rig->card->starter()->running());
        // The view brings the starter in after the model has changed, so the test waits for the
        // item and only then keeps a pointer to it.
        QTRY_VERIFY(QmlHarness::visualItem(harness.item(u"nextStepCard"_s), u"starterTimeLeft"_s));
        QQuickItem *left = QmlHarness::visualItem(harness.item(u"nextStepCard"_s), u"starterTimeLeft"_s);
        QCOMPARE(left->property("text").toString(), u"2:00"_s);
        // 2:00 less one second is 1:59. The label is waited for, as the view may follow the clock
        // a moment later.
        rig->day.clock.advance(1s);
        QTRY_COMPARE(left->property("text").toString(), u"1:59"_s);
        click(harness, u"starterDidIt"_s);
        // Index 0 is the bank call, the one task that was open at the start.
        QVERIFY(rig->day.store->today().tasks.at(0).done);
        QTRY_VERIFY(QmlHarness::visualItem(harness.item(u"nextStepCard"_s), u"nextStepMain"_s));
        QTRY_COMPARE(harness.item(u"nextStepTitle"_s)->property("text").toString(),
                     u"Stand up, drink a glass of water, and look out a window."_s);
        QCOMPARE(QmlHarness::visualItem(harness.item(u"nextStepCard"_s), u"nextStepStepsDone"_s)->property("text"),
                 QVariant(u"2"_s));
        VERIFY_NO_QML_WARNINGS(harness);
        harness.unload();
    }

    // The menu offers "Focus on" only while the user has goals.
    void menuFocusOnlyWithGoals_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("focus");
        // SmallerWithFocus is the one state with a goal, and it has also been made smaller. That
        // is why the focus flag can predict the wording of the size entry too.
        QTest::newRow("no goals") << State::Task << false;
        QTest::newRow("a goal") << State::SmallerWithFocus << true;
    }
    void menuFocusOnlyWithGoals()
    {
        QFETCH(State, state);
        QFETCH(bool, focus);
        ViewSetting setting(u"standard"_s, u"en"_s);
        const auto rig = rigFor(state);
        QmlHarness harness;
        QVERIFY2(load(harness, *rig->card), qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        click(harness, u"nextStepMenu"_s);
        QObject *size = nullptr;
        // The entry is searched for from the root object, not within the card's visual items. The
        // inner parentheses hold an assignment that is repeated until the entry exists.
        QTRY_VERIFY((size = harness.root()->findChild<QObject *>(u"nextStepSize"_s)));
        QCOMPARE(size->property("text").toString(), focus ? u"Full size"_s : u"Make it smaller"_s);
        // Absence would pass at once on a menu that is not built yet, so the size entry has to be
        // found first.
        QTRY_COMPARE(harness.root()->findChild<QObject *>(u"nextStepFocus"_s) != nullptr, focus);
        VERIFY_NO_QML_WARNINGS(harness);
        harness.unload();
    }
};

// The test class is declared in a .cpp, so the moc output is included after it to supply the code
// that Q_OBJECT declares.
VQ_TEST_MAIN(TestNextStepCardView)
#include "tst_nextstepcard_view.moc"
