/*
 * Puts an UpdateRow in front of a scripted update source and checks the texts it offers, the
 * signals it emits and what its actions do for each update state. Most tests are table driven: a
 * data function supplies the state and the expected results, and the test builds a fresh rig, sets
 * the state and then reads or triggers the row. Opening a page and quitting are replaced by
 * callbacks that only record the call. The last test loads the row's QML line in a real window and
 * checks visibility, clipping and warnings.
 */
#include "TestMain.h"
#include "UpdateRow.h"

#include "../../onboarding/ScriptedUpdates.h"
#include "Appearance.h"
#include "FakeClock.h"
#include "QmlHarness.h"
#include "ViewSetting.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Kind = Updates::State::Kind;

// Version and build are fixed, which is why the expected titles can spell out "2.4"; only the
// address and the notes vary. Notes that are absent and notes that are present but empty stay
// distinct here, so a test can pass either one.
UpdateRelease release(const QString &url, std::optional<QString> notes)
{
    UpdateRelease r;
    r.version = u"2.4"_s;
    r.build = 240;
    r.url = QUrl(url);
    r.notes = std::move(notes);
    return r;
}

// The row is declared last because it is built from the updates and the clock, and its callbacks
// write to the two recording members. Those callbacks capture the rig's own address, so a rig must
// stay where it was created and not be copied or moved.
struct UpdateRowRig
{
    ScriptedUpdates updates;
    FakeClock clock;
    QList<QUrl> opened;
    int quits = 0;
    UpdateRow row{{updates, clock, [this](QUrl url) { opened.append(url); }, [this] { ++quits; }}};
};

} // namespace

class TestUpdateRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The status and check columns are compared only for the Status arrangement, so the other rows
    // leave them empty. Title and detail are compared for every row, and an empty string there
    // means the row must show none.
    void lines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<std::optional<QString>>("notes");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<UpdateRow::Arrangement>("arrangement");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("check");
        // Qt Test matches streamed values to columns by type, so the empty case needs a real
        // std::optional<QString>; a bare std::nullopt has a different type. The kinds are cast to
        // int for the same reason.
        const auto none = std::optional<QString>();
        using A = UpdateRow::Arrangement;
        QTest::newRow("never checked") << int(Kind::Idle) << none << false << A::Status << QString() << QString()
                                       << u"Checks for updates on its own."_s << u"Check for updates"_s;
        QTest::newRow("idle after an earlier check") << int(Kind::Idle) << none << true << A::Status << QString()
                                                     << QString() << u"Checked 2 hours ago"_s << u"Check for updates"_s;
        QTest::newRow("checking") << int(Kind::Checking) << none << false << A::Status << QString() << QString()
                                  << u"Checks for updates on its own."_s << u"Checking…"_s;
        // An earlier check is on record here as well, yet the result of the latest one is expected
        // in place of "Checked 2 hours ago". The failed row below expects the same precedence.
        QTest::newRow("up to date") << int(Kind::UpToDate) << none << true << A::Status << QString() << QString()
                                    << u"You're up to date."_s << u"Check for updates"_s;
        QTest::newRow("failed") << int(Kind::Failed) << none << true << A::Status << QString() << QString()
                                << u"Couldn't check. Try again in a moment."_s << u"Check for updates"_s;
        QTest::newRow("available with notes")
            << int(Kind::Available) << std::optional<QString>(u"Calmer mornings."_s) << true << A::Available
            << u"Ostrelle OS 2.4 is ready"_s << u"Calmer mornings."_s << QString() << QString();
        // Notes that are present but empty must give an empty detail, with the title and
        // arrangement unchanged.
        QTest::newRow("available, empty notes")
            << int(Kind::Available) << std::optional<QString>(u""_s) << true << A::Available
            << u"Ostrelle OS 2.4 is ready"_s << QString() << QString() << QString();
        QTest::newRow("downloading") << int(Kind::Downloading) << none << true << A::Downloading
                                     << u"Ostrelle OS 2.4 is ready"_s << QString() << QString() << QString();
        QTest::newRow("ready") << int(Kind::Ready) << none << true << A::Ready << u"Ostrelle OS 2.4 is ready"_s
                               << u"Relaunch to update. Your data and permissions stay."_s << QString() << QString();
    }
    void lines()
    {
        QFETCH(int, kind);
        QFETCH(std::optional<QString>, notes);
        QFETCH(bool, checkedBefore);
        QFETCH(UpdateRow::Arrangement, arrangement);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QString, status);
        QFETCH(QString, check);
        UpdateRowRig rig;
        // Two hours are 2 * 3600 = 7200 seconds, taken from the rig's own clock, so the idle row
        // reads "Checked 2 hours ago" whenever the test runs.
        if (checkedBefore)
            rig.updates.setLastChecked(rig.clock.now().addSecs(-2 * 3600));
        // This relies on the order of the enumerators: Available, Downloading and Ready carry a
        // release, and the kinds before Available do not. A kind inserted on the wrong side would
        // be given the wrong state here and in the other tests that use the same comparison.
        const bool withRelease = Kind(kind) >= Kind::Available;
        rig.updates.setState(
            {Kind(kind), withRelease ? std::optional(release(u"https://torvanel.app/r/2.4"_s, notes)) : std::nullopt});
        QCOMPARE(rig.row.arrangement(), arrangement);
        QCOMPARE(rig.row.title(), title);
        QCOMPARE(rig.row.detail(), detail);
        if (arrangement == UpdateRow::Arrangement::Status) {
            QCOMPARE(rig.row.status(), status);
            QCOMPARE(rig.row.checkLabel(), check);
            // The button is disabled only during a check; after a failure it has to be usable for
            // another try.
            QCOMPARE(rig.row.checkEnabled(), Kind(kind) != Kind::Checking);
            QCOMPARE(rig.row.failed(), Kind(kind) == Kind::Failed);
        }
        // Compared for every row, so the progress text must also be empty outside the Downloading
        // arrangement.
        QCOMPARE(rig.row.progress(),
                 arrangement == UpdateRow::Arrangement::Downloading ? u"Downloading Ostrelle OS 2.4…"_s : QString());
    }

    // After a staged copy was refused before its swap, the row says why it offers "Download" again; an update that was
    // only ever available, and the other arrangements, say nothing of it.
    void refusal_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("copyRefused");
        QTest::addColumn<bool>("said");
        QTest::newRow("copy refused") << int(Kind::Available) << true << true;
        QTest::newRow("only available") << int(Kind::Available) << false << false;
        QTest::newRow("ready") << int(Kind::Ready) << false << false;
        QTest::newRow("checking") << int(Kind::Checking) << false << false;
    }
    void refusal()
    {
        QFETCH(int, kind);
        QFETCH(bool, copyRefused);
        QFETCH(bool, said);
        UpdateRowRig rig;
        const bool withRelease = Kind(kind) >= Kind::Available;
        // Attached before the state is set, since a spy misses signals emitted earlier. The count
        // of one below means that a single state change, refusal flag included, reaches the view
        // as one notification.
        QSignalSpy changed(&rig.row, &UpdateRow::changed);
        rig.updates.setState(
            {Kind(kind),
             withRelease ? std::optional(release(u"https://torvanel.app/r/2.4"_s, std::nullopt)) : std::nullopt,
             copyRefused});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.row.refusal(),
                 said ? u"The downloaded update changed after it was checked, so it was removed."_s : QString());
    }

    // "Download" opens only the release's https page, never another scheme the manifest might carry.
    void download_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https page") << u"https://torvanel.app/r/2.4"_s << true;
        QTest::newRow("plain http") << u"http://torvanel.app/r/2.4"_s << false;
        QTest::newRow("a file") << u"file:///etc/passwd"_s << false;
    }
    void download()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        UpdateRowRig rig;
        rig.updates.setState({Kind::Available, release(url, std::nullopt)});
        rig.row.download();
        // Comparing the whole list catches a page opened twice or with an altered address, as well
        // as one that should not have opened.
        QCOMPARE(rig.opened, opens ? QList<QUrl>{QUrl(url)} : QList<QUrl>());
    }

    // "Relaunch to update" quits only once the swap has started, and only while the update is still ready.
    void relaunch_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("swapStarts");
        QTest::addColumn<bool>("quits");
        QTest::newRow("ready, swap starts") << int(Kind::Ready) << true << true;
        QTest::newRow("ready, swap cannot start") << int(Kind::Ready) << false << false;
        // The swap would start if asked, so this row shows that the state alone is enough to hold
        // the relaunch back.
        QTest::newRow("no longer ready") << int(Kind::Available) << true << false;
    }
    void relaunch()
    {
        QFETCH(int, kind);
        QFETCH(bool, swapStarts);
        QFETCH(bool, quits);
        UpdateRowRig rig;
        rig.updates.swapStarts = swapStarts;
        rig.updates.setState({Kind(kind), release(u"https://torvanel.app/r/2.4"_s, std::nullopt)});
        // A copy taken before the call. Relaunching must leave the update state as it was, whether
        // or not the swap starts.
        const Updates::State before = rig.updates.state();
        rig.row.relaunch();
        QCOMPARE(rig.quits, quits ? 1 : 0);
        // The install flag and the quit go together: with a swap that cannot start, the flag stays
        // false and the application keeps running.
        QCOMPARE(rig.updates.installing, quits);
        QCOMPARE(rig.updates.state(), before);
    }

    // A check asked for here is not quiet, and a failure shows at once with the button usable again.
    void checkAskedFor()
    {
        UpdateRowRig rig;
        // Scripted before the check is requested, so that the check has a failure to end with.
        rig.updates.outcome = {Kind::Failed, std::nullopt};
        QSignalSpy changed(&rig.row, &UpdateRow::changed);
        rig.row.check();
        // Comparing with a one-element list proves both that exactly one check was made and that
        // it was not quiet.
        QCOMPARE(rig.updates.quietChecks, QList<bool>{false});
        // A lower bound, which leaves room for a signal on entering the check and another on
        // leaving it without fixing the exact number.
        QVERIFY(changed.count() >= 2);
        QVERIFY(rig.row.failed());
        QVERIFY(rig.row.checkEnabled());
    }

    // The shown column holds the object name of the item that must be visible in that state.
    // Theme, text size and language are spread over the states instead of being tried in every
    // combination.
    void renders_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("copyRefused");
        QTest::newRow("never checked, dark")
            << int(Kind::Idle) << true << u"standard"_s << u"en"_s << u"checkButton"_s << false;
        QTest::newRow("failed, light") << int(Kind::Failed) << false << u"standard"_s << u"en"_s << u"updateStatus"_s
                                       << false;
        QTest::newRow("available, light")
            << int(Kind::Available) << false << u"standard"_s << u"en"_s << u"downloadButton"_s << false;
        QTest::newRow("downloading, dark")
            << int(Kind::Downloading) << true << u"standard"_s << u"en"_s << u"updateProgress"_s << false;
        QTest::newRow("ready, larger, German")
            << int(Kind::Ready) << true << u"larger"_s << u"de"_s << u"relaunchButton"_s << false;
        QTest::newRow("copy refused, dark")
            << int(Kind::Available) << true << u"standard"_s << u"en"_s << u"updateRefusal"_s << true;
        QTest::newRow("copy refused, light, larger, German")
            << int(Kind::Available) << false << u"larger"_s << u"de"_s << u"updateRefusal"_s << true;
    }
    void renders()
    {
        QFETCH(int, kind);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QFETCH(bool, copyRefused);
        // A named local made before the QML is loaded, so it lives until the test function
        // returns; an unnamed temporary would be gone at the end of its own statement.
        const ViewSetting setting(textSize, language);
        UpdateRowRig rig;
        const bool withRelease = Kind(kind) >= Kind::Available;
        rig.updates.setState({Kind(kind),
                              withRelease ? std::optional(release(u"https://torvanel.app/r/2.4"_s,
                                                                  u"Calmer mornings and a quicker look."_s))
                                          : std::nullopt,
                              copyRefused});
        // Declared after the rig, so it is destroyed first. The QML holds a plain pointer to the
        // rig's row, which therefore stays valid for as long as the scene exists.
        QmlHarness harness;
        // The row is a required property, so it has to be passed in the map at load time. The line
        // is 520 wide at x 20 inside a width of 560, leaving 20 on each side, and that fixed width
        // is what the clipping check below works against.
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Settings
            Rectangle {
                required property UpdateRow row
                width: 560
                height: 120
                color: Appearance.card
                UpdateLine { x: 20; y: 20; width: 520; row: parent.row }
            })",
                                         {{u"row"_s, QVariant::fromValue(&rig.row)}});
        // Stops here if loading failed and prints the collected QML warnings, because the steps
        // below need the window and its items.
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        // A window is exposed asynchronously, so this keeps processing events until it happens or
        // the wait runs out, before items are inspected and a picture is taken.
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *line = QmlHarness::visualItem(harness.window()->contentItem(), u"updateLine"_s);
        QVERIFY(line);
        QVERIFY(QmlHarness::visualItem(line, shown)->isVisible());
        // On failure the message lists the texts that were cut. The rows with German at the larger
        // size put the most strain on this check.
        QVERIFY2(QmlHarness::cutTexts(line).isEmpty(), qPrintable(QmlHarness::cutTexts(line).join(u", "_s)));
        // Each varied value goes into the name, so rows do not overwrite each other's pictures.
        // The refused dark row, for instance, ends in "-refused-dark-standard-en.png" after the
        // number of its kind, while other rows leave "-refused" out.
        QVERIFY(!harness
                     .snapshot(u"updaterow-%1%2-%3-%4-%5.png"_s.arg(QString::number(kind),
                                                                    copyRefused ? u"-refused"_s : QString(),
                                                                    dark ? u"dark"_s : u"light"_s, textSize, language))
                     .isNull());
        // Left until last so that it also covers warnings raised while the window was shown and
        // captured.
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The rendering test needs a window, hence this entry point and not the guiless one. The moc
// include after it is required because the Q_OBJECT class is defined in a source file.
VQ_TEST_MAIN(TestUpdateRow)
#include "tst_updaterow.moc"
