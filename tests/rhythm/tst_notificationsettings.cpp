/*
 * Tests the reminder settings at two levels: the model's rows, stored times, warning and note as
 * plain values, then the QML view bound to that model. A test builds its own
 * NotificationSettingsRig, where settings live in memory and the notifier's answer about the
 * desktop is chosen up front. Changes go in through the model or the view's switch and are read
 * back from the layers beneath, MacNotifications, the rhythm and the stored defaults, so a change
 * that reaches only the screen fails. View items are found by objectName, which ties names such as
 * reminder_dawnTime to the QML.
 */
#include "NotificationSettingsModel.h"
#include "TestMain.h"

#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "FakeNotifier.h"
#include "MacNotifications.h"
#include "QmlHarness.h"
#include "RhythmRig.h"
#include "Typography.h"

#include <QLocale>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using Kind = MacNotifications::Kind;

namespace {

// The reminders over settings in memory, with a notifier that answers whether the desktop shows them.
struct NotificationSettingsRig : RhythmRig
{
    // The clock stands at 07:00, before the three default times, so nothing is due yet when the
    // reminders start.
    explicit NotificationSettingsRig(std::optional<bool> allowed)
        : RhythmRig(QDateTime(QDate(2026, 1, 15), QTime(7, 0), Qt::LocalTime))
    {
        // Set before start(), so whatever start() asks of the notifier already gets this rig's
        // answer. An empty optional means the desktop has not been read yet.
        notifier.allowed = allowed;
        notifications.start();
    }

    // Order matters from here down: members are built top to bottom and destroyed in reverse, so
    // the notifier outlives the reminders that use it, and the reminders outlive the model.
    FakeNotifier notifier;
    MacNotifications notifications{{clock, defaults, rhythm, notifier, wake}};
    int opened = 0;
    bool opens = true;
    // The callback takes the place of opening the desktop's settings: it counts the calls in
    // opened and returns opens, so a test can pick success or failure.
    NotificationSettingsModel model{notifications, [this] {
                                        ++opened;
                                        return opens;
                                    }};
};

// Returns an empty map when no row has this kind. Text read from it is then empty and a flag reads
// false, so a test comparing with false needs another check that the row exists.
QVariantMap rowOf(const NotificationSettingsModel &model, const QString &kind)
{
    for (const QVariant &row : model.rows()) {
        if (row.toMap().value(u"kind"_s) == kind)
            return row.toMap();
    }
    return {};
}

// Repeater rows are visual children only, so the search walks the item tree.
QQuickItem *rowItem(QQuickItem *item, const QString &name)
{
    // Null is accepted, so the result of a failed cast can be passed straight in.
    if (!item)
        return nullptr;
    // Depth first: a child's own name is tested, then everything beneath it, before the next
    // sibling. The first match wins, so names have to be unique within the view.
    for (QQuickItem *inner : item->childItems()) {
        if (inner->objectName() == name)
            return inner;
        if (QQuickItem *found = rowItem(inner, name))
            return found;
    }
    return nullptr;
}

// The view on a settings card, at the width of the settings page's detail.
const QByteArray onCard = R"(
import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Rhythm
Rectangle {
    required property NotificationSettingsModel notes
    width: 560
    height: 280
    color: Appearance.card
    NotificationSettings { id: view; x: 24; y: 24; width: 512; notes: parent.notes }
}
)";

// The way the settings page takes the view in: by its address, with the model as its one property.
const QByteArray byAddress = R"(
import QtQuick
Loader {
    required property QtObject notes
    width: 560
    Component.onCompleted: setSource("qrc:/qt/qml/VellmoraQuibra/Rhythm/NotificationSettings.qml", { notes: notes })
}
)";

} // namespace

class TestNotificationSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fixed before any test reads text, so that strings formatted through the default locale
        // don't vary with the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Typography::registerFonts();
    }

    void rowsFollowTheSettings()
    {
        NotificationSettingsRig rig(true);
        const QVariantList rows = rig.model.rows();
        QCOMPARE(rows.size(), 3);
        QStringList kinds;
        for (const QVariant &row : rows)
            kinds << row.toMap().value(u"kind"_s).toString();
        // The order is part of the check, since the lists are compared element by element.
        QCOMPARE(kinds, (QStringList{u"dawn"_s, u"evening"_s, u"prayer"_s}));
        const QVariantMap dawn = rowOf(rig.model, u"dawn"_s);
        QCOMPARE(dawn.value(u"title"_s).toString(), u"Morning intention"_s);
        // The title check just above proves the row was found; without it, a missing row would
        // pass here as false too.
        QCOMPARE(dawn.value(u"on"_s).toBool(), false);
        // Nothing has been written to the settings yet, so this and the next two times are the
        // defaults.
        QCOMPARE(dawn.value(u"time"_s).toString(), u"08:00"_s);
        QCOMPARE(rowOf(rig.model, u"evening"_s).value(u"time"_s).toString(), u"22:00"_s);
        QCOMPARE(rowOf(rig.model, u"prayer"_s).value(u"time"_s).toString(), u"07:30"_s);

        // The spy is attached after the first reads, so it records just what setOn causes. One
        // signal or more is enough; the number isn't fixed.
        QSignalSpy changed(&rig.model, &NotificationSettingsModel::changed);
        rig.model.setOn(u"prayer"_s, true);
        QVERIFY(!changed.isEmpty());
        QVERIFY(rig.notifications.isOn(Kind::Prayer));
        QCOMPARE(rowOf(rig.model, u"prayer"_s).value(u"on"_s).toBool(), true);
        const QVariantList before = rig.model.rows();
        // No reminder is called sunset. Both setters have to ignore an unknown kind, so the
        // complete rows are compared with a copy taken before.
        rig.model.setOn(u"sunset"_s, true);
        rig.model.setTime(u"sunset"_s, 6, 0);
        QCOMPARE(rig.model.rows(), before);
    }

    void choosingATime_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("time");
        // Times are stored as minutes since midnight: 6 * 60 + 5 = 365. The largest is 23 * 60 +
        // 59 = 1439, in the next row.
        QTest::newRow("prayer at 6:05") << u"prayer"_s << 6 << 5 << 365 << u"06:05"_s;
        QTest::newRow("dawn a minute before midnight") << u"dawn"_s << 23 << 59 << 1439 << u"23:59"_s;
        QTest::newRow("evening moves the panel too") << u"evening"_s << 21 << 30 << 1290 << u"21:30"_s;
        // Minute -1 is outside 0 to 59 and is taken as 0, while the hour is kept: 7 * 60 + 0 =
        // 420.
        QTest::newRow("a missing minute counts as 0") << u"dawn"_s << 7 << -1 << 420 << u"07:00"_s;
        // Hour 24 is one past the last valid hour, so it becomes 0 and the minute stays: 0 * 60 +
        // 15 = 15, shown as 00:15.
        QTest::newRow("a missing hour counts as 0") << u"prayer"_s << 24 << 15 << 15 << u"00:15"_s;
    }

    // Follows one chosen time to the reminder's minutes, the place it is stored, the row's text
    // and the planned moment. The last is worked back from the minutes: 365 / 60 = 6 and 365 % 60
    // = 5 give 06:05.
    void choosingATime()
    {
        QFETCH(QString, kind);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, stored);
        QFETCH(QString, time);
        NotificationSettingsRig rig(true);
        // Switched on before the time changes, so setTime has to move a reminder that is already
        // planned.
        rig.model.setOn(kind, true);
        rig.model.setTime(kind, hour, minute);
        // Dereferenced without a check because the data rows use known kinds; a new row with an
        // unknown one would break this line.
        const Kind known = *MacNotifications::kindOf(kind);
        QCOMPARE(rig.notifications.minutes(known), stored);
        // The evening reminder shares its time with the evening panel, so the rhythm holds it. The
        // others have a key of their own, such as notify.dawn.minutes.
        if (known == Kind::Evening)
            QCOMPARE(rig.rhythm.eveningMinutes(), stored);
        else
            QCOMPARE(rig.defaults.integer(u"notify."_s + kind + u".minutes"_s), std::optional<qint64>(stored));
        QCOMPARE(rowOf(rig.model, kind).value(u"time"_s).toString(), time);
        // The reminder is planned for the new time.
        QCOMPARE(rig.notifications.nextFire().time(), QTime(stored / 60, stored % 60));
    }

    // The warning needs two things at once: a definite false from the desktop and at least one
    // reminder on. An unread state is not a refusal, so it shows nothing.
    void theWarning_data()
    {
        QTest::addColumn<std::optional<bool>>("allowed");
        QTest::addColumn<bool>("anyOn");
        QTest::addColumn<bool>("shows");
        QTest::newRow("not shown by the desktop, one on") << std::optional<bool>(false) << true << true;
        QTest::newRow("not shown by the desktop, all off") << std::optional<bool>(false) << false << false;
        QTest::newRow("not read yet") << std::optional<bool>() << true << false;
        QTest::newRow("shown") << std::optional<bool>(true) << true << false;
    }

    void theWarning()
    {
        QFETCH(std::optional<bool>, allowed);
        QFETCH(bool, anyOn);
        QFETCH(bool, shows);
        NotificationSettingsRig rig(allowed);
        if (anyOn)
            rig.model.setOn(u"evening"_s, true);
        QCOMPARE(rig.model.showsWarning(), shows);
    }

    void openingTheDesktopSettings()
    {
        NotificationSettingsRig rig(false);
        QSignalSpy noted(&rig.model, &NotificationSettingsModel::openNoteChanged);
        // A failed opening leaves a note for the user, and the later success has to clear it
        // again.
        rig.opens = false;
        rig.model.openDesktopSettings();
        QCOMPARE(rig.opened, 1);
        QCOMPARE(rig.model.openNote(), u"Your desktop's notification settings decide how reminders appear."_s);
        rig.opens = true;
        rig.model.openDesktopSettings();
        QCOMPARE(rig.opened, 2);
        QVERIFY(rig.model.openNote().isEmpty());
        // One signal for the note appearing and one for it going away.
        QCOMPARE(noted.size(), 2);
    }

    void theSettingsPageCanLoadItByAddress()
    {
        NotificationSettingsRig rig(true);
        QmlHarness harness;
        QObject *loader = harness.loadText(byAddress, {{u"notes"_s, QVariant::fromValue(&rig.model)}});
        QVERIFY2(loader, qPrintable(harness.warningText()));
        // Polled, because the loader may not be ready as soon as the text is loaded; its item is
        // read only after that.
        QTRY_COMPARE(loader->property("status").toInt(), 1); // Loader.Ready
        auto *view = loader->property("item").value<QQuickItem *>();
        QVERIFY(view);
        // The loader is given a width but no height, so a positive height has to come from the
        // view itself.
        QVERIFY(view->height() > 0);
        QVERIFY(rowItem(view, u"reminder_prayerTime"_s));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void theView()
    {
        NotificationSettingsRig rig(false);
        FakeMotionSettings motion;
        // Declared before the harness, so the QML is torn down while the design tokens still
        // exist.
        DesignSystem design{rig.defaults, motion};
        QmlHarness harness;
        QVERIFY2(harness.loadText(onCard, {{u"notes"_s, QVariant::fromValue(&rig.model)}}),
                 qPrintable(harness.warningText()));
        auto *card = qobject_cast<QQuickItem *>(harness.root());
        QVERIFY(rowItem(card, u"reminder_dawnTime"_s));
        // The desktop refuses here, yet no reminder is on, so there is nothing to warn about.
        QVERIFY(!harness.item(u"notificationsWarning"_s)->isVisible());
        QVERIFY(!rowItem(card, u"reminder_dawnTime"_s)->isEnabled());
        QCOMPARE(rowItem(card, u"reminder_dawnTitle"_s)->property("text").toString(), u"Morning intention"_s);
        QVERIFY(harness.item(u"footnote"_s)->isVisible());
        QVERIFY(!harness.snapshot(u"rhythm-notifications-off.png"_s).isNull());

        // The switch writes through the model; the desktop shows nothing, so the warning comes.
        QQuickItem *toggle = rowItem(card, u"reminder_dawnSwitch"_s);
        // A user's click is imitated in two parts: checked takes its new value, then toggled is
        // emitted so that the view's handler runs.
        toggle->setProperty("checked", true);
        QMetaObject::invokeMethod(toggle, "toggled");
        QVERIFY(rig.notifications.isOn(Kind::Dawn));
        QVERIFY(rowItem(card, u"reminder_dawnTime"_s)->isEnabled());
        QVERIFY(harness.item(u"notificationsWarning"_s)->isVisible());
        // A minute below ten shows whether the view pads it to two digits.
        rig.model.setTime(u"prayer"_s, 6, 5);
        rig.model.setOn(u"prayer"_s, true);
        QCOMPARE(rowItem(card, u"reminder_prayerMinute"_s)->property("current").toString(), u"05"_s);
        // Nothing overlaps: each row's title ends before its time begins.
        for (const QString &kind : {u"dawn"_s, u"evening"_s, u"prayer"_s}) {
            QQuickItem *title = rowItem(card, u"reminder_"_s + kind + u"Title"_s);
            QQuickItem *time = rowItem(card, u"reminder_"_s + kind + u"Time"_s);
            // Title and time may have different parents, so both edges are mapped to the scene
            // before they are compared. Touching edges pass.
            QVERIFY(title->mapToScene(QPointF(title->width(), 0)).x() <= time->mapToScene(QPointF(0, 0)).x());
        }
        // The whole view fits on the card, the footnote last.
        QQuickItem *footnote = harness.item(u"footnote"_s);
        // Measured while the warning is showing, so the room it takes is counted against the
        // card's 280.
        QVERIFY(footnote->mapToScene(QPointF(0, footnote->height())).y() <= card->height());
        QVERIFY(!harness.snapshot(u"rhythm-notifications-warning.png"_s).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
        harness.unload();
    }
};

VQ_TEST_MAIN(TestNotificationSettings)
#include "tst_notificationsettings.moc"
