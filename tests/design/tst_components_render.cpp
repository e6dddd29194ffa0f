#include "Appearance.h"
#include "ButtonLook.h"
#include "ChosenFigure.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "Language.h"
#include "MemoryDefaults.h"
#include "TextSize.h"
#include "Typography.h"

#include "InterfaceLanguage.h"
#include "QmlHarness.h"
#include "FakeClock.h"
#include "SteppedAnimations.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Renders every component in its states in each appearance, saves what it drew next to the test
// for a person to look at, and fails on any QML warning. A few interactions are checked on the
// live views.
namespace {
// Searches the visual tree, where repeated delegates live.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    // Depth first, in child order, with the starting item itself counted: where a name occurs more
    // than once, the first match wins. Names such as segment0 come from inside a control and can
    // recur in a window with several, so the search should start at the control that is meant.
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Whether an item in the visual tree shows the text.
bool showsText(QQuickItem *item, const QString &text)
{
    if (!item)
        return false;
    // isVisible() also takes the parents into account, so text in a hidden part does not count. An
    // item without a text property reads as an empty string, which means that the text looked for
    // must not be empty.
    if (item->isVisible() && item->property("text").toString() == text)
        return true;
    for (QQuickItem *child : item->childItems()) {
        if (showsText(child, text))
            return true;
    }
    return false;
}
} // namespace

// Each test makes its settings, design system and harness as locals, with the harness after the
// design system. Locals are destroyed in reverse order, so the harness is gone before the design
// system and the settings.
class TstComponentsRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rendersEveryComponent_data();
    void rendersEveryComponent();
    void rowClicksToggleOutsideTheAccessory();
    void segmentsEmitTheClickedValue();
    void tapsInAPopupStayThere_data();
    void tapsInAPopupStayThere();
    void pickerEntriesCanBeDisabled();
    void pickerMenuFollowsItsOptions_data();
    void pickerMenuFollowsItsOptions();
    void textSizePickerChoosesThroughTextSize();
    void pillKeepsItsSmallestCapsule();
    void capsulesFollowTheAppearance_data();
    void capsulesFollowTheAppearance();
    void buttonIconsTakeTheirStylesInk();
    void faceDrawsItsFigureRoundOrTheSymbol();
};

void TstComponentsRender::initTestCase()
{
    Typography::registerFonts();
}

void TstComponentsRender::rendersEveryComponent_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("textSize");
    QTest::addColumn<QString>("language");
    // The picture's file name is made of these three values, as in
    // components-dark-standard-en.png, so a new row must differ from the others in at least one of
    // them or it overwrites a saved picture.
    QTest::newRow("dark") << true << QStringLiteral("standard") << QStringLiteral("en");
    QTest::newRow("light") << false << QStringLiteral("standard") << QStringLiteral("en");
    QTest::newRow("dark, larger text") << true << QStringLiteral("larger") << QStringLiteral("en");
    // German words are long: the components must still lay them out at the largest text size.
    QTest::newRow("German, larger text") << true << QStringLiteral("larger") << QStringLiteral("de");
    QTest::newRow("German, light, larger text") << false << QStringLiteral("larger") << QStringLiteral("de");
}

void TstComponentsRender::rendersEveryComponent()
{
    QFETCH(bool, dark);
    QFETCH(QString, textSize);
    QFETCH(QString, language);
    MemoryDefaults defaults;
    defaults.setText(TextSize::key, textSize);
    // Held until the test ends, because the ::tr() calls in the checks must speak the same
    // language as the views.
    const InterfaceLanguage speaking(defaults, language);
    FakeMotionSettings motion;
    FakeClock clock;
    DesignSystem design(defaults, motion, clock);

    QmlHarness harness;
    // Every picture shows the same moment: the loops and the row detail's entrance 300 ms in.
    SteppedAnimations time;
    QVERIFY2(harness.load(QUrl(QStringLiteral("qrc:/components/ComponentsFixture.qml"))),
             qPrintable(harness.warningText()));
    QQuickWindow *window = harness.window();
    QTRY_VERIFY(window->isExposed());
    Appearance::setDark(*window, dark);
    // Two times have to move together: the stepped animations and the clock handed to the design
    // system. Moving one alone would leave the picture mixed from two moments, 0 ms and 300 ms.
    time.step(std::chrono::milliseconds(300));
    clock.advance(std::chrono::milliseconds(300));

    const QImage image =
        harness.snapshot(QStringLiteral("components-%1-%2-%3.png")
                             .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), textSize, language));
    QVERIFY(!image.isNull());
    const QString note = findItem(window->contentItem(), QStringLiteral("textSizeNote"))->property("text").toString();
    QCOMPARE(note, ::tr("Sizes the app's words, right away. To make everything on the computer bigger, choose Larger "
                        "Text in your desktop's display settings."));
    // The comparison above would also pass if neither side were translated, since ::tr() gives
    // back the English source when it finds no translation. So the note must start with the
    // English word in English and must not in German.
    QCOMPARE(note.startsWith(QStringLiteral("Sizes")), language == QStringLiteral("en"));
    // The text size picker's segments speak the language too.
    QVERIFY(showsText(window->contentItem(), ::tr("Larger")));
    QCOMPARE(::tr("Larger") == QStringLiteral("Larger"), language == QStringLiteral("en"));
    VERIFY_NO_QML_WARNINGS(harness);
}

void TstComponentsRender::rowClicksToggleOutsideTheAccessory()
{
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QmlHarness harness;
    QObject *root = harness.loadText(R"(
import VellmoraQuibra.Design
import QtQuick
Item {
    width: 400; height: 120
    property int toggles: 0
    property int switched: 0
    Column {
        width: parent.width
        QuietRow { objectName: "plain"; width: parent.width; symbol: "moon"; title: "Plain"; status: "On"; onToggle: toggles++ }
        QuietRow {
            objectName: "withAccessory"; width: parent.width; symbol: "eye"; title: "Switch"; onToggle: toggles++
            Rectangle { objectName: "switch"; width: 36; height: 20; TapHandler { onTapped: switched++ } }
        }
    }
}
)");
    QVERIFY2(root, qPrintable(harness.warningText()));
    QTRY_VERIFY(harness.window()->isExposed());
    QQuickItem *plain = harness.item(QStringLiteral("plain"));
    QQuickItem *withAccessory = harness.item(QStringLiteral("withAccessory"));
    // Takes a point in the row's own coordinates and turns it into the window's, so the places
    // below do not depend on where the column puts the row.
    auto click = [&](QQuickItem *row, QPointF at) {
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, row->mapToScene(at).toPoint());
    };
    // The title, the empty space before the status, and nothing in the outer margin.
    click(plain, QPointF(60, plain->height() / 2));
    QCOMPARE(root->property("toggles").toInt(), 1);
    click(plain, QPointF(plain->width() / 2, plain->height() / 2));
    QCOMPARE(root->property("toggles").toInt(), 2);
    // A point 6 from the left edge lies in the outer margin, so the count stays at the 2 of the
    // clicks before.
    click(plain, QPointF(6, plain->height() / 2));
    QCOMPARE(root->property("toggles").toInt(), 2);

    // The accessory takes its own clicks and replaces the chevron.
    QQuickItem *accessory = harness.item(QStringLiteral("switch"));
    // The rectangle is 36 by 20, so this is its centre. Its own counter goes up and the row's
    // stays at 2, which shows that the tap did not reach the row as well.
    click(accessory, QPointF(18, 10));
    QCOMPARE(root->property("switched").toInt(), 1);
    QCOMPARE(root->property("toggles").toInt(), 2);
    // The chevron is hidden, not left out: it must still be found by name in the row with the
    // accessory.
    QVERIFY(!withAccessory->findChild<QQuickItem *>(QStringLiteral("rowChevron"))->isVisible());
    QVERIFY(plain->findChild<QQuickItem *>(QStringLiteral("rowChevron"))->isVisible());
    VERIFY_NO_QML_WARNINGS(harness);
}

void TstComponentsRender::segmentsEmitTheClickedValue()
{
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QmlHarness harness;
    // The handler joins the value to a new array, so picked keeps the order of the choices as well
    // as their number.
    QObject *root = harness.loadText(R"(
import VellmoraQuibra.Design
import QtQuick
Item {
    width: 300; height: 60
    property var picked: []
    GlassSegments {
        objectName: "segments"
        options: FieldLook.options([["a", "Day"], ["b", "Week"]])
        selection: "b"
        onChosen: (value) => picked = picked.concat([value])
    }
}
)");
    QVERIFY2(root, qPrintable(harness.warningText()));
    QTRY_VERIFY(harness.window()->isExposed());
    QQuickItem *segments = harness.item(QStringLiteral("segments"));
    QCOMPARE(segments->property("selectedIndex").toInt(), 1);
    for (const QString &name : {QStringLiteral("segment0"), QStringLiteral("segment1")}) {
        QQuickItem *segment = findItem(segments, name);
        QVERIFY(segment);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2)).toPoint());
    }
    // The selected segment emits its value again too.
    QCOMPARE(root->property("picked").toStringList(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    VERIFY_NO_QML_WARNINGS(harness);
}

// A control tapped in a popup, modal or not, scrolling or not, keeps the tap: nothing that takes taps under the popup
// (a row of a list, which opens or closes on a tap) hears it.
void TstComponentsRender::tapsInAPopupStayThere_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("scrolls");
    const QString segments =
        u"GlassSegments { width: 260; fill: true; options: FieldLook.options([[1, \"One\"], [2, \"Two\"]]) }"_s;
    const QString picker = u"GlassPicker { current: \"Open\"; options: [{ value: 1, label: \"Open\" }] }"_s;
    QTest::newRow("segments, modal, scrolling") << segments << u"segment1"_s << true << true;
    QTest::newRow("segments, modal") << segments << u"segment1"_s << true << false;
    QTest::newRow("segments, not modal, scrolling") << segments << u"segment1"_s << false << true;
    QTest::newRow("picker, not modal") << picker << u"pickerCapsule"_s << false << false;
    QTest::newRow("picker, modal, scrolling") << picker << u"pickerCapsule"_s << true << true;
}

void TstComponentsRender::tapsInAPopupStayThere()
{
    QFETCH(QString, control);
    QFETCH(QString, target);
    QFETCH(bool, modal);
    QFETCH(bool, scrolls);
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QmlHarness harness;
    // Both holders are 120 high, but the content of the Flickable is 400 high, so it really can
    // scroll and handles presses itself. The control's text goes in at %1.
    const QString holder = scrolls ? u"Flickable { width: 280; height: 120; contentHeight: 400; %1 }"_s
                                   : u"Item { width: 280; height: 120; %1 }"_s;
    // The root's TapHandler covers the area under the popup and counts what gets through. The
    // popup does not close by itself, so a tap cannot make the control vanish before the check.
    const QString qml = uR"(
import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
Item {
    width: 400; height: 300
    property int tapsUnder: 0
    TapHandler { onTapped: parent.tapsUnder += 1 }
    Popup {
        x: 40; y: 40
        visible: true
        modal: %1
        closePolicy: Popup.NoAutoClose
        %2
    }
}
)"_s;
    // The control is put into the holder first. Then arg() with two values fills %1 and %2 in a
    // single pass, so the text put in for one is not searched for the other.
    QObject *root = harness.loadText(qml.arg(modal ? u"true"_s : u"false"_s, holder.arg(control)).toUtf8());
    QVERIFY2(root, qPrintable(harness.warningText()));
    QTRY_VERIFY(harness.window()->isExposed());
    QQuickItem *item = nullptr;
    // Searched from the window's content and not from the root, because a popup shows its content
    // in the window's overlay. It is polled until it has a width, so that the click has a laid-out
    // item to aim at.
    QTRY_VERIFY((item = findItem(harness.window()->contentItem(), target)) && item->isVisible() && item->width() > 0);
    QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    QCOMPARE(root->property("tapsUnder").toInt(), 0);
    VERIFY_NO_QML_WARNINGS(harness);
}

// An entry marked enabled: false (a choice not unlocked yet) is listed but cannot be chosen.
void TstComponentsRender::pickerEntriesCanBeDisabled()
{
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QmlHarness harness;
    QObject *root = harness.loadText(R"(
import VellmoraQuibra.Design
import QtQuick
Item {
    width: 300; height: 60
    GlassPicker {
        objectName: "picker"
        current: "Open"
        options: [{ value: 1, label: "Open" }, { divider: true }, { value: 2, label: "Locked", enabled: false }]
        selection: 1
    }
}
)");
    QVERIFY2(root, qPrintable(harness.warningText()));
    QObject *menu = harness.item(QStringLiteral("picker"))->findChild<QObject *>(QStringLiteral("pickerMenu"));
    QVERIFY(menu);
    QTRY_COMPARE(menu->property("count").toInt(), 3);
    QList<bool> enabled;
    // The divider counts as an entry, which makes three for two choices. It sits at index 1, so
    // the choices are at 0 and 2.
    for (int i : {0, 2}) {
        QQuickItem *entry = nullptr;
        // The menu is held as a plain QObject, so itemAt() is called by name. The return type has
        // to match the method's, or the call fails and the check stops the test.
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i)));
        QVERIFY(entry);
        enabled.append(entry->property("enabled").toBool());
    }
    QCOMPARE(enabled, (QList<bool>{true, false}));
    VERIFY_NO_QML_WARNINGS(harness);
}

// The menu lists exactly the options it is given now: growing, shrinking or replacing them leaves no entry of the
// earlier options behind (as the calendar picker's first entry once stayed twice after the calendars arrived).
void TstComponentsRender::pickerMenuFollowsItsOptions_data()
{
    // The columns before and after hold QML source for the options; texts holds the labels that
    // must be in the menu afterwards, in order.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("texts");
    const QString one = u"[{ value: \"\", label: \"Default calendar\" }]"_s;
    const QString three = u"[{ value: \"\", label: \"Default calendar\" }, { value: \"a\", label: \"Home\" }, "
                          u"{ value: \"b\", label: \"Work\" }]"_s;
    const QStringList all{u"Default calendar"_s, u"Home"_s, u"Work"_s};
    QTest::newRow("one to three") << one << three << all;
    QTest::newRow("three to one") << three << one << QStringList{u"Default calendar"_s};
    // The number of entries stays 3, so a menu that looked at the count alone would keep the old
    // ones. The divider has no text and stands as an empty string in the middle.
    QTest::newRow("three to three new")
        << three << u"[{ value: 1, label: \"Daily\" }, { divider: true }, { value: 2, label: \"Weekly\" }]"_s
        << QStringList{u"Daily"_s, QString(), u"Weekly"_s};
    QTest::newRow("none to three") << u"[]"_s << three << all;
    QTest::newRow("three to none") << three << u"[]"_s << QStringList();
}

void TstComponentsRender::pickerMenuFollowsItsOptions()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, texts);
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QmlHarness harness;
    // The picker starts with %1. The second list waits in the property later, already turned into
    // a value by the engine, and is handed over once the picker and its menu exist.
    const QString qml = uR"(
import VellmoraQuibra.Design
import QtQuick
Item {
    width: 300; height: 60
    property var later: %2
    GlassPicker { objectName: "picker"; current: "Default calendar"; selection: ""; options: %1 }
}
)"_s;
    QObject *root = harness.loadText(qml.arg(before, after).toUtf8());
    QVERIFY2(root, qPrintable(harness.warningText()));
    QObject *picker = harness.item(u"picker"_s);
    QObject *menu = picker->findChild<QObject *>(u"pickerMenu"_s);
    QVERIFY(menu);
    picker->setProperty("options", root->property("later"));
    // Reads the menu anew at each call, so it can be polled. A missing entry becomes a question
    // mark, since an empty string would look like a divider.
    const auto shown = [menu] {
        QStringList result;
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem *entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
            result.append(entry ? entry->property("text").toString() : u"?"_s);
        }
        return result;
    };
    QTRY_COMPARE(shown(), texts);
    // Opened, the menu shows the same entries.
    QMetaObject::invokeMethod(menu, "open");
    // The property opened turns true once the popup is fully open, past its opening transition.
    QTRY_VERIFY(menu->property("opened").toBool());
    QCOMPARE(shown(), texts);
    VERIFY_NO_QML_WARNINGS(harness);
}

void TstComponentsRender::textSizePickerChoosesThroughTextSize()
{
    MemoryDefaults defaults;
    defaults.setText(TextSize::key, QStringLiteral("LARGE")); // not a size: shows Default
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QmlHarness harness;
    QObject *root = harness.loadText("import VellmoraQuibra.Design\nTextSizePicker { width: 380 }");
    QVERIFY2(root, qPrintable(harness.warningText()));
    QTRY_VERIFY(harness.window()->isExposed());
    QQuickItem *segments = harness.item(QStringLiteral("textSizeSegments"));
    QCOMPARE(segments->property("selectedIndex").toInt(), 0);

    QSignalSpy stored(&defaults, &Defaults::changed);
    auto click = [&](const QString &name) {
        QQuickItem *segment = findItem(segments, name);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2)).toPoint());
    };
    click(QStringLiteral("segment2"));
    // The click goes the whole way from the segment to the settings. What is stored is the
    // lower-case value, not the word on the segment.
    QCOMPARE(defaults.text(TextSize::key), QStringLiteral("larger"));
    QVERIFY(design.textSize().changedInSettings());
    QCOMPARE(segments->property("selectedIndex").toInt(), 2);
    // The count is taken here and not assumed, because what matters is that the second click adds
    // nothing to it.
    const int writes = stored.count();
    click(QStringLiteral("segment2")); // the size already stored: nothing is written
    QCOMPARE(stored.count(), writes);
    VERIFY_NO_QML_WARNINGS(harness);
}

void TstComponentsRender::pillKeepsItsSmallestCapsule()
{
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QmlHarness harness;
    QObject *root = harness.loadText(R"(
import VellmoraQuibra.Design
import QtQuick
Item {
    width: 900; height: 120
    SpaceBackdrop {}
    Row {
        x: 24; y: 30; spacing: 18
        PillButtonStyle { objectName: "goldPill"; gold: true; text: "get vantor" }
        PillButtonStyle { objectName: "plainPill"; text: "your plan"; enabled: false }
        PillButtonStyle { objectName: "widePill"; text: "switch to a much longer plan" }
    }
})");
    QVERIFY2(root, qPrintable(harness.warningText()));
    QTRY_VERIFY(harness.window()->isExposed());
    // A short label sits in a 150-point frame plus 18 points each side.
    QQuickItem *gold = harness.item(u"goldPill"_s);
    QCOMPARE(gold->width(), 186.0);
    QVERIFY(gold->height() >= 44.0);
    QCOMPARE(gold->opacity(), 1.0);
    QQuickItem *plain = harness.item(u"plainPill"_s);
    QCOMPARE(plain->width(), 186.0);
    // A disabled pill is dimmed to 0.55 and keeps its full width, while the enabled one above
    // stays at 1.
    QCOMPARE(plain->opacity(), 0.55);
    // The 186 is a lower limit and not a fixed width: a label too long for the frame of 150 pushes
    // the capsule out.
    QVERIFY(harness.item(u"widePill"_s)->width() > 186.0);
    QVERIFY(!harness.snapshot(u"pill-buttons.png"_s).isNull());
    VERIFY_NO_QML_WARNINGS(harness);
}

// The glass capsules of the secondary button, the picker and the segments take the window's appearance: on the
// light home window they are light, elsewhere dark. The glass is read beside the label, inside the capsule.
void TstComponentsRender::capsulesFollowTheAppearance_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    for (const QString &name : {u"secondary"_s, u"picker"_s, u"segments"_s}) {
        QTest::newRow(qPrintable(name + u", dark"_s)) << name << true;
        QTest::newRow(qPrintable(name + u", light"_s)) << name << false;
    }
}

void TstComponentsRender::capsulesFollowTheAppearance()
{
    QFETCH(QString, name);
    QFETCH(bool, dark);
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QmlHarness harness;
    // The segments select z, which is none of their options. So no segment is marked as chosen,
    // and the point read near the left end is bare glass.
    QObject *root = harness.loadText(R"(
import VellmoraQuibra.Design
import QtQuick
Rectangle {
    width: 420; height: 80
    color: Appearance.ink
    Row {
        x: 20; y: 20; spacing: 20
        SecondaryButtonStyle { objectName: "secondary"; text: "Sign out" }
        GlassPicker { objectName: "picker"; current: "Every day"; options: [{ value: 1, label: "Every day" }]; selection: 1 }
        GlassSegments { objectName: "segments"; options: FieldLook.options([["a", "One"], ["b", "Two"]]); selection: "z" }
    }
})");
    QVERIFY2(root, qPrintable(harness.warningText()));
    Appearance::setDark(*harness.window(), dark);
    QTRY_VERIFY(harness.window()->isExposed());
    QQuickItem *item = harness.item(name);
    QVERIFY(item);
    // The picker is read at a named item inside it, the other two at the component itself.
    QQuickItem *capsule = name == u"picker"_s ? findItem(item, u"pickerCapsule"_s) : item;
    QVERIFY(capsule);
    const QImage image = harness.window()->grabWindow();
    const qreal ratio = image.devicePixelRatio();
    // Within the rounded left end, clear of the text that starts after the padding.
    const QPointF inside = capsule->mapToScene(QPointF(capsule->height() / 4, capsule->height() / 2));
    // For a capsule 40 high the point lies 10 in from the left and 20 down. The grabbed picture
    // counts in device pixels, so at a ratio of 2 a point at (30, 40) in the window is the pixel
    // (60, 80).
    const QColor glass = image.pixelColor((inside * ratio).toPoint());
    // The limits leave a wide gap, so the tint may vary, but a middle grey fails in both
    // appearances.
    if (dark)
        QVERIFY2(glass.lightnessF() < 0.3, qPrintable(glass.name()));
    else
        QVERIFY2(glass.lightnessF() > 0.8, qPrintable(glass.name()));
    VERIFY_NO_QML_WARNINGS(harness);
}

// A label's symbol is gold on the glass of the secondary style, and in the label's own ink on the light and the
// primary styles, whose pale and gold capsules would swallow a gold symbol.
void TstComponentsRender::buttonIconsTakeTheirStylesInk()
{
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QmlHarness harness;
    QObject *root = harness.loadText(R"(
import VellmoraQuibra.Design
import QtQuick
Column {
    readonly property color gold: Appearance.goldSoft
    SecondaryButtonStyle { objectName: "secondary"; text: "Continue with email"; icon.name: "envelope" }
    LightButtonStyle { objectName: "light"; text: "Continue with Apple"; icon.name: "apple.logo" }
    PrimaryButtonStyle { objectName: "primary"; text: "Continue with Google"; icon.name: "g.circle.fill" }
})");
    QVERIFY2(root, qPrintable(harness.warningText()));
    // A button or icon that is not found gives an invalid colour, which equals none of the
    // expected ones, so the comparison fails instead of a null pointer being read.
    const auto ink = [root](const char *button) {
        auto *item = root->findChild<QQuickItem *>(QLatin1String(button));
        auto *icon = item ? item->findChild<QQuickItem *>(u"labelIcon"_s) : nullptr;
        return icon ? icon->property("color").value<QColor>() : QColor();
    };
    QCOMPARE(ink("secondary"), root->property("gold").value<QColor>());
    QCOMPARE(ink("light"), QColor(Qt::black));
    QCOMPARE(ink("primary"), ButtonLook::darkText());
    VERIFY_NO_QML_WARNINGS(harness);
}

// The face draws the named figure's picture (else the chosen one's) clipped to its circle, and the sparkles symbol
// for a figure without a picture; the chosen figure follows the setting.
void TstComponentsRender::faceDrawsItsFigureRoundOrTheSymbol()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Writes a test picture and gives its URL, or an empty one if it cannot be saved. The colour
    // fills the columns 8 to 55, a square of 48 by 48 in the middle, with white strips of 8 on
    // both sides.
    const auto picture = [&](const QString &name, QColor colour) {
        QImage image(64, 48, QImage::Format_ARGB32); // not square: the middle fills the face
        image.fill(Qt::white);
        for (int y = 0; y < 48; ++y)
            for (int x = 8; x < 56; ++x)
                image.setPixelColor(x, y, colour);
        const QString path = dir.filePath(name + u".png"_s);
        return image.save(path) ? QUrl::fromLocalFile(path) : QUrl();
    };
    // The figure none has no entry, so value() gives an empty URL for it and its face must show
    // the symbol.
    const QHash<QString, QUrl> pictures{{u"owl"_s, picture(u"owl"_s, Qt::red)},
                                        {u"lamp"_s, picture(u"lamp"_s, Qt::blue)}};
    // The source of pictures is set for the class as a whole and refers to the local table, so it
    // has to be taken back before the table is gone. The guard below does this on an early return
    // from a failed check too.
    ChosenFigure::setPictures([&](const QString &figure) { return pictures.value(figure); });
    const auto forget = qScopeGuard([] { ChosenFigure::setPictures({}); });

    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    ChosenFigure chosen(&defaults);
    QmlHarness harness;
    ChosenFigure::provide(harness.engine(), chosen);
    // With a size of 40 and gaps of 10 the faces start at x = 10, 60 and 110, so their centres are
    // at 30, 80 and 130, with y = 30 for the whole row.
    QObject *root = harness.loadText(R"(
import VellmoraQuibra.Design
import QtQuick
Rectangle {
    width: 200; height: 60; color: "black"
    Row {
        x: 10; y: 10; spacing: 10
        VellmoraFace { objectName: "owl"; size: 40; figure: "owl" }
        VellmoraFace { objectName: "chosen"; size: 40 }
        VellmoraFace { objectName: "none"; size: 40; figure: "none" }
    }
}
)");
    QVERIFY2(root, qPrintable(harness.warningText()));
    QTRY_VERIFY(harness.window()->isExposed());
    const auto shows = [&](const QString &face, const QString &part) {
        return findItem(harness.item(face), part)->isVisible();
    };
    QVERIFY(shows(u"owl"_s, u"facePicture"_s) && !shows(u"owl"_s, u"faceSymbol"_s));
    QVERIFY(shows(u"none"_s, u"faceSymbol"_s));
    QCOMPARE(findItem(harness.item(u"none"_s), u"facePicture"_s)->property("loaded"), false);
    QCOMPARE(findItem(harness.item(u"chosen"_s), u"facePicture"_s)->property("loaded"), true);

    // Middle of the face: the picture; just inside the square's corner, outside the circle: the black page.
    const auto colourAt = [&](int x, int y) { return harness.window()->grabWindow().pixelColor(x, y); };
    // Scaling and smoothing can shift colours a little, so each channel may be off by less than
    // 40; red, blue and black remain far apart.
    const auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
    };
    QTRY_VERIFY(near(colourAt(30, 30), Qt::red));
    // The point (11, 11) is inside the face's square, which starts at 10, but about 27 from the
    // centre at (30, 30), beyond the radius of 20. A picture that was not clipped would show
    // there.
    QVERIFY(near(colourAt(11, 11), Qt::black));
    QVERIFY(near(colourAt(80, 30), Qt::blue)); // the chosen figure when none is set: the lamp

    // No QML is loaded again: the same face has to turn from the lamp's blue to the owl's red when
    // the setting is written.
    defaults.setText(ChosenFigure::key, u"owl"_s);
    QTRY_VERIFY(near(colourAt(80, 30), Qt::red));
    harness.snapshot(u"design-faces.png"_s);
    VERIFY_NO_QML_WARNINGS(harness);
}

QTEST_MAIN(TstComponentsRender)
#include "tst_components_render.moc"
