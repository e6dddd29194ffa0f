/*
 * Loads the day picture into a real window from QML text and checks what it draws, how it moves
 * and where its popovers open. Each test builds a rig with a fixed local hour and optional stored
 * days, hands the rig's model to the QML as its required property, waits until the window is
 * exposed, then acts through the mouse, the model or the rig's clock. The helpers find stations
 * inside the picture and popover content from the window's root item. Results are read both from
 * the items on screen and from the model and day behind them, and QML warnings are checked last.
 */
#include "DayPictureRig.h"
#include "TestMain.h"

#include "CardViews.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "LoopLayerView.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The model comes in as a required property, so loading has to supply "picture" in its property
// map. The picture keeps 20 pixels free on both sides: 20 + 820 + 20 makes the 860 of the window.
const QByteArray view = R"(
    import QtQuick
    import VellmoraQuibra.Design
    import VellmoraQuibra.Home.Today
    Rectangle {
      required property DayPictureModel picture
      width: 860
      height: 560
      color: Appearance.ink
      DayPicture { objectName: "picture"; x: 20; y: 20; width: 820; viewModel: picture }
    })";

// The picture under a block whose height changes, as the best-self card's steps come and go above it.
const QByteArray movingView = R"(
    import QtQuick
    import VellmoraQuibra.Design
    import VellmoraQuibra.Home.Today
    Rectangle {
      required property DayPictureModel picture
      width: 860
      height: 720
      color: Appearance.ink
      Column {
        x: 20
        y: 20
        width: 820
        Item { objectName: "above"; width: 1; height: 0 }
        DayPicture { objectName: "picture"; width: 820; viewModel: picture }
      }
    })";

// A day in progress: one task ticked, one open and one left blank, with the morning answers begun.
// The check-in, practices, evening text and outcome stay unset, so the picture has both filled and
// unfilled stations to draw.
TodayDay afternoon()
{
    TodayDay day;
    day.intention = u"Listen more than I speak"_s;
    day.amAnswers = QStringList{u"Slept well"_s};
    day.tasks = {{u"Call the bank"_s, true}, {u"Write the letter"_s, false}, {}};
    return day;
}

// Builds on the afternoon and replaces its task list, since that one has an open and a blank row.
// Here all three tasks have text and are done, and the check-in holds its four ratings.
TodayDay completeDay()
{
    TodayDay day = afternoon();
    day.checkin = TodayDay::Checkin{{u"stability"_s, 4}, {u"execution"_s, 4}, {u"regulation"_s, 5}, {u"closure"_s, 4}};
    day.tasks = {{u"Call the bank"_s, true}, {u"Write the letter"_s, true}, {u"Walk"_s, true}};
    day.practices = QStringList{u"breathe"_s};
    day.pm = u"A good day"_s;
    day.outcome = u"kept"_s;
    return day;
}

// Station items are named "station_" plus the id, so "tasks" is looked up as "station_tasks"
// inside the picture. The result can be null when nothing has that name, which besideStation tests
// for before using it.
QQuickItem *station(const QmlHarness &harness, const QString &id)
{
    return CardViews::find(harness, u"picture"_s, u"station_"_s + id);
}

// The open popover's item of that name, searched from the window's overlay where popups live.
QQuickItem *inPopover(const QmlHarness &harness, const QString &name)
{
    // The search starts at the window's root item and not at the picture, because an open popup is
    // parented to the overlay and is no descendant of the item that declared it.
    return QmlHarness::visualItem(harness.window()->contentItem(), name);
}

// Why the open popover's content does not stand beside its station's face (the dot and its name) inside the window,
// or nothing when it does.
QString besideStation(const QmlHarness &harness, const QString &id, const QString &content)
{
    // The answer is a text and not a bool so that a retried comparison with an empty string prints
    // the reason and the geometry when it fails. Both items are looked up again on each call,
    // since the popover may not exist yet on the first tries.
    QQuickItem *dot = station(harness, id);
    QQuickItem *shown = inPopover(harness, content);
    if (!dot || !shown || !shown->isVisible())
        return u"the popover is not open"_s;
    // Face and popover have different parents, so both are mapped to scene coordinates, where the
    // window's rectangle starts at 0,0 and the three can be compared.
    const QRectF face = dot->mapRectToScene(QRectF(0, 0, dot->width(), dot->height()));
    const QRectF box = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
    const QRectF window(0, 0, harness.window()->width(), harness.window()->height());
    // Builds the geometry text only when a check fails; it captures the rectangles by reference
    // and is called before they go out of scope.
    const auto where = [&] {
        return u" (face %1,%2 %3x%4, popover %5,%6 %7x%8)"_s.arg(face.x())
            .arg(face.y())
            .arg(face.width())
            .arg(face.height())
            .arg(box.x())
            .arg(box.y())
            .arg(box.width())
            .arg(box.height());
    };
    // Rectangles that merely touch along an edge do not intersect, so a popover flush with the
    // face passes here.
    if (box.intersects(face))
        return u"the popover covers its station"_s + where();
    if (!window.contains(box))
        return u"the popover leaves the window"_s + where();
    // Within its frame's padding and a small gap of the face, above or below it, across its middle.
    const qreal gap = qMax(box.top() - face.bottom(), face.top() - box.bottom());
    // At most one of the two distances is positive, so the larger one is the real gap on whichever
    // side the popover stands. With a face from 100 to 140 and a popover from 160 to 300 they are
    // 20 and -200, and 20 is within the limit of 40. A popover above the face gets its gap from
    // the second distance. The face's middle must also lie between the popover's left and right
    // edges.
    if (gap > 40 || box.left() > face.center().x() || box.right() < face.center().x())
        return u"the popover stands away from its station"_s + where();
    // Its arrow points at the face's middle from the side facing it.
    QQuickItem *arrow = inPopover(harness, u"popoverArrow"_s);
    // The arrow's own centre stands for its tip. Without an arrow the point falls back to the
    // origin, and the check for a missing arrow below reports that case.
    const QPointF tip = arrow ? arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)) : QPointF();
    // Which side the popover is on decides the strip the arrow must lie in. For a popover below,
    // that is between the face's bottom and the popover's top: with 140 and 160, a tip at 150
    // faces the station and one at 165 does not. For a popover above, the strip runs from its
    // bottom to the face's top.
    const bool facing = box.top() > face.bottom() ? tip.y() > face.bottom() && tip.y() < box.top()
                                                  : tip.y() > box.bottom() && tip.y() < face.top();
    // One pixel of sideways tolerance allows for rounding of positions.
    if (!arrow || qAbs(tip.x() - face.center().x()) > 1 || !facing)
        return u"the arrow does not point at the station (%1, %2)"_s.arg(tip.x()).arg(tip.y()) + where();
    return {};
}

} // namespace

// The tests share no state: each has its own setting, rig and harness. The rig is declared before
// the harness, so the window and its items are destroyed while the model they show still exists.
// Keep that order in new tests.
class TestDayPictureView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The morning of a new day, an afternoon half done and a full evening, in each look.
    void renders_data()
    {
        // The column order must match the order of the values streamed into each row below, and
        // the names and types must match the QFETCH lines in renders().
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("scene");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        const QList<std::pair<const char *, int>> scenes{{"morning", 8}, {"afternoon", 15}, {"evening", 21}};
        // Three scenes in three looks give nine rows. The scene index is stored next to the hour
        // because renders() picks the day and the picture name by it: "afternoon, light" carries
        // hour 15, scene 1 and dark false.
        for (int scene = 0; scene < scenes.size(); ++scene) {
            const auto [name, hour] = scenes.at(scene);
            QTest::addRow("%s, dark", name) << hour << scene << true << u"standard"_s << u"en"_s;
            QTest::addRow("%s, light", name) << hour << scene << false << u"standard"_s << u"en"_s;
            QTest::addRow("%s, German, larger", name) << hour << scene << true << u"larger"_s << u"de"_s;
        }
    }
    void renders()
    {
        QFETCH(int, hour);
        QFETCH(int, scene);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        // Scene 0 leaves the map empty, so the morning is drawn for a day with nothing stored.
        QMap<QString, TodayDay> days;
        if (scene == 1)
            days.insert(DayPictureRig::todayKey(), afternoon());
        if (scene == 2)
            days.insert(DayPictureRig::todayKey(), completeDay());
        DayPictureRig rig(DayPictureRig::local(hour), days);
        QmlHarness harness;
        QObject *root = harness.loadText(view, {{u"picture"_s, QVariant::fromValue(&rig.picture)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        // The look is set once the window exists and before the waits, so the layout checks and
        // the snapshot below see the chosen look.
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        // The model must report itself as shown before anything is measured; window exposure alone
        // does not prove that.
        QTRY_VERIFY(rig.picture.shown());
        QCOMPARE(QmlHarness::cutTexts(harness.item(u"picture"_s)), QStringList());
        // Every station sits on the arc inside the picture.
        QQuickItem *picture = harness.item(u"picture"_s);
        // The stations come from the model's own list, so a new one is checked without changing
        // this loop. Each box is mapped into the picture's coordinates, because boundingRect()
        // starts at the picture's own top left corner.
        for (const DayStations::Station &each : rig.picture.stationList()) {
            QQuickItem *dot = station(harness, each.id);
            QVERIFY(dot);
            const QRectF box = dot->mapRectToItem(picture, QRectF(0, 0, dot->width(), dot->height()));
            QVERIFY2(picture->boundingRect().contains(box), qPrintable(each.id));
        }
        // The ring invites a check-in until there is one, then shows its band.
        QCOMPARE(CardViews::find(harness, u"picture"_s, u"zovozInvite"_s)->isVisible(), !rig.picture.hasScore());
        // The band is compared with the model's text and not with a fixed word, so the same check
        // holds for the English and German rows.
        if (rig.picture.hasScore()) {
            QCOMPARE(CardViews::find(harness, u"picture"_s, u"zovozBand"_s)->property("text"),
                     QVariant(rig.picture.band()));
        }
        // This list repeats the order of the scenes in renders_data(); a scene inserted there
        // needs its name at the same index here.
        const QString name = QStringList{u"morning"_s, u"afternoon"_s, u"evening"_s}.at(scene);
        QVERIFY(!harness.snapshot(CardViews::pictureName(u"daypicture-"_s + name, dark, textSize, language)).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // While the picture is on screen "now" breathes and moves each minute; Reduce motion stills the light, and a
    // hidden picture runs no timer.
    void motion()
    {
        ViewSetting setting(u"standard"_s, u"en"_s);
        DayPictureRig rig(DayPictureRig::local(12));
        // Timers on the rig's clock are counted before any QML is loaded. The picture may add
        // exactly one while shown, and the count must return to this number once it is hidden.
        const int idle = rig.clock.activeTimers();
        QmlHarness harness;
        QObject *root = harness.loadText(view, {{u"picture"_s, QVariant::fromValue(&rig.picture)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        QTRY_VERIFY(rig.picture.shown());
        QCOMPARE(rig.clock.activeTimers(), idle + 1);
        // The halo exposes the object that runs its animation through the "driver" property, and
        // the running state is read from that object.
        QObject *halo = CardViews::find(harness, u"picture"_s, u"nowHalo"_s)->property("driver").value<QObject *>();
        QTRY_VERIFY(halo->property("running").toBool());
        // Each frame of a loop repaints the window on the processor: the slow breaths draw at most 8 frames a second.
        QObject *next = QmlHarness::visualItem(station(harness, rig.picture.nextId()), u"stationHalo"_s)
                            ->property("driver")
                            .value<QObject *>();
        QTRY_VERIFY(next->property("running").toBool());
        // Both loops are held to the limit, and the parent's object name is the failure message,
        // so a failure tells which halo is too fast.
        for (QObject *loop : {halo, next})
            QVERIFY2(qobject_cast<LoopLayerView *>(loop)->frameRate() <= 8, loop->parent()->objectName().toUtf8());
        // The rig's clock moves one hour on from 12, and the light must end further right than
        // before. Only the direction is checked, so the shape of the arc can change without
        // breaking this.
        QQuickItem *light = CardViews::find(harness, u"picture"_s, u"nowLight"_s);
        const qreal before = light->x();
        rig.clock.advance(std::chrono::hours(1));
        QTRY_VERIFY(light->x() > before);
        setting.motion.setReduceMotion(true);
        QTRY_VERIFY(!halo->property("running").toBool());
        // The timer count is read once without a retry, so the test first waits until the model
        // knows that it is hidden.
        harness.item(u"picture"_s)->setVisible(false);
        QTRY_VERIFY(!rig.picture.shown());
        QCOMPARE(rig.clock.activeTimers(), idle);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // A check-in made in the station's popover: Save waits for four ratings, then fills the dot and the ring. A
    // second station's popover replaces the first.
    void popovers()
    {
        ViewSetting setting(u"standard"_s, u"en"_s);
        DayPictureRig rig(DayPictureRig::local(12));
        QmlHarness harness;
        QObject *root = harness.loadText(view, {{u"picture"_s, QVariant::fromValue(&rig.picture)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        // Hovered, a dot grows; its detail is its tooltip.
        QQuickItem *tasks = station(harness, u"tasks"_s);
        // The pointer goes to mid width, 10 pixels below the station's top edge. Mouse events need
        // window coordinates, hence the mapping to the scene.
        QTest::mouseMove(harness.window(), tasks->mapToScene(QPointF(tasks->width() / 2, 10)).toPoint());
        QTRY_VERIFY(tasks->property("hovered").toBool());
        // Waits for the final scale, so a growth that takes several frames passes too.
        QTRY_COMPARE(tasks->property("background").value<QQuickItem *>()->scale(), 1.12);
        // No day is stored in this rig, yet the detail counts three tasks: the empty rows are part
        // of the total.
        QCOMPARE(tasks->property("station").toMap().value(u"detail"_s), QVariant(u"0 of 3 done"_s));
        QVERIFY(CardViews::click(harness, CardViews::find(harness, u"picture"_s, u"dayPictureStart"_s)));
        QCOMPARE(rig.picture.openId(), u"zovoz"_s);
        // The popover is awaited first and its visibility second, because the second line
        // dereferences what the first one finds.
        QTRY_VERIFY(inPopover(harness, u"checkinPopover"_s));
        QTRY_VERIFY(inPopover(harness, u"checkinPopover"_s)->isVisible());
        // Save is checked before each click, so it is seen disabled with zero, one, two and three
        // ratings. The circle is searched inside its own row because the same name is used in all
        // four.
        for (int axis = 0; axis < 4; ++axis) {
            QQuickItem *row = inPopover(harness, u"popoverAxis%1"_s.arg(axis));
            QVERIFY(row);
            QVERIFY(!inPopover(harness, u"popoverSave"_s)->isEnabled());
            QVERIFY(CardViews::click(harness, QmlHarness::visualItem(row, u"axisCircle4"_s)));
        }
        QTRY_VERIFY(inPopover(harness, u"popoverSave"_s)->isEnabled());
        QVERIFY(!harness.snapshot(u"daypicture-checkin-popover.png"_s).isNull());
        QVERIFY(CardViews::click(harness, inPopover(harness, u"popoverSave"_s)));
        // The save is followed from the stored rating to the model's open id, the popover, the
        // dot's symbol and the ring's number.
        QTRY_VERIFY(rig.today.today().checkin.has_value());
        QCOMPARE(rig.today.today().checkin->value(u"stability"_s), 4);
        QTRY_COMPARE(rig.picture.openId(), QString());
        // A closed popover may be destroyed or only hidden; both count as closed.
        QTRY_VERIFY(!inPopover(harness, u"checkinPopover"_s) || !inPopover(harness, u"checkinPopover"_s)->isVisible());
        QCOMPARE(QmlHarness::visualItem(station(harness, u"zovoz"_s), u"stationSymbol"_s)->property("name"),
                 QVariant(u"checkmark"_s));
        QCOMPARE(CardViews::find(harness, u"picture"_s, u"zovozNumber"_s)->property("text").toString(),
                 QString::number(rig.picture.score()));

        // The tasks popover: a blank row cannot be ticked; a second dot's popover closes the first.
        rig.picture.open(u"practice"_s);
        // From here popovers are opened through the model and not with a click, which tests the
        // replacement without depending on where the dots lie.
        QTRY_VERIFY(inPopover(harness, u"practicePopover"_s) && inPopover(harness, u"practicePopover"_s)->isVisible());
        rig.picture.open(u"tasks"_s);
        QTRY_VERIFY(inPopover(harness, u"tasksPopover"_s) && inPopover(harness, u"tasksPopover"_s)->isVisible());
        QTRY_VERIFY(!inPopover(harness, u"practicePopover"_s) ||
                    !inPopover(harness, u"practicePopover"_s)->isVisible());
        QVERIFY(!inPopover(harness, u"popoverTick0"_s)->isEnabled());
        QVERIFY(CardViews::type(harness, inPopover(harness, u"popoverTask0"_s), u"Call"_s));
        // The typed text must reach the stored day before the tick is tried, since the tick is
        // enabled by the row having text.
        QTRY_COMPARE(rig.today.today().tasks.first().text, u"Call"_s);
        QTRY_VERIFY(inPopover(harness, u"popoverTick0"_s)->isEnabled());
        QVERIFY(CardViews::click(harness, inPopover(harness, u"popoverTick0"_s)));
        QTRY_VERIFY(rig.today.today().tasks.first().done);
        QVERIFY(!harness.snapshot(u"daypicture-tasks-popover.png"_s).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // An open popover stays beside its station, clear of the dot and its name and inside the window, when it opens
    // low in the window and while the block above grows or shrinks and moves the picture under it.
    void popoverBesideItsStation_data()
    {
        // "first" is the height of the block above when the popover opens, and "then" its height
        // afterwards. Both directions are covered: 0 to 300 pushes an open popover down, 300 to 0
        // pulls it up.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("then");
        QTest::newRow("check-in, pushed down") << u"zovoz"_s << u"checkinPopover"_s << 0 << 300;
        QTest::newRow("check-in, opened low, pulled up") << u"zovoz"_s << u"checkinPopover"_s << 300 << 0;
        QTest::newRow("tasks, pushed down") << u"tasks"_s << u"tasksPopover"_s << 0 << 360;
        QTest::newRow("practice, pushed far down") << u"practice"_s << u"practicePopover"_s << 0 << 420;
    }
    void popoverBesideItsStation()
    {
        QFETCH(QString, id);
        QFETCH(QString, content);
        QFETCH(int, first);
        QFETCH(int, then);
        ViewSetting setting(u"standard"_s, u"en"_s);
        DayPictureRig rig(DayPictureRig::local(12));
        QmlHarness harness;
        QObject *root = harness.loadText(movingView, {{u"picture"_s, QVariant::fromValue(&rig.picture)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *above = QmlHarness::visualItem(qobject_cast<QQuickItem *>(root), u"above"_s);
        QQuickItem *dot = station(harness, id);
        // Measured while the block above still has height 0, so later positions are this value
        // plus the block's height. In the row from 300 to 0 the dot must go to top + 300 and then
        // back to top.
        const qreal top = dot->mapToScene(QPointF()).y();
        above->setHeight(first);
        // A Column places its children in a later layout pass, so the test waits for the dot to
        // arrive before it opens the popover.
        QTRY_COMPARE(dot->mapToScene(QPointF()).y(), top + first);
        rig.picture.open(id);
        QTRY_COMPARE(besideStation(harness, id, content), QString());
        above->setHeight(then);
        QTRY_COMPARE(dot->mapToScene(QPointF()).y(), top + then);
        // The popover must follow the move by itself; nothing reopens it between the two checks.
        // The open id compared next shows that the model still has the same station open.
        QTRY_COMPARE(besideStation(harness, id, content), QString());
        QCOMPARE(rig.picture.openId(), id);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The check-in popover opened low in the window stands over its station, in each look.
    void popoverLooks_data() { CardViews::addLooks(); }
    void popoverLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        DayPictureRig rig(DayPictureRig::local(12));
        QmlHarness harness;
        QObject *root = harness.loadText(movingView, {{u"picture"_s, QVariant::fromValue(&rig.picture)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        // The block gets its height before the popover opens, so the popover chooses its side with
        // the station already low in the window.
        QmlHarness::visualItem(qobject_cast<QQuickItem *>(root), u"above"_s)->setHeight(300);
        rig.picture.open(u"zovoz"_s);
        QTRY_COMPARE(besideStation(harness, u"zovoz"_s, u"checkinPopover"_s), QString());
        // The popover's texts are checked from its own item, since a search from the picture would
        // not reach the overlay.
        QCOMPARE(QmlHarness::cutTexts(inPopover(harness, u"checkinPopover"_s)), QStringList());
        QVERIFY(!harness.snapshot(CardViews::pictureName(u"daypicture-popover-above"_s, dark, textSize, language))
                     .isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this .cpp and
// not in a header.
VQ_TEST_MAIN(TestDayPictureView)
#include "tst_daypicture_view.moc"
