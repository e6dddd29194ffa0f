/*
 * Checks screen capture against a live X display: coloured windows are put up, the screen is
 * grabbed, and single pixels tell which window is in the picture. Where a panel is to be left out,
 * two captures are used: one told of no own windows, as the control that sees the panel, and one
 * told of it. Showing, painting and moving the pointer reach the screen with a delay, so the X11
 * tests poll until the scene stands before they make their actual claim.
 */
#include "ScreenGrabber.h"
#include "TestMain.h"
#include "X11ScreenCapture.h"

#include <QCoroTask>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QThread>
#include <QTest>

namespace {

// A plain window of one colour.
class Swatch : public QRasterWindow
{
public:
    Swatch(QColor colour, QRect frame, Qt::WindowFlags flags)
        : m_colour(colour)
    {
        setFlags(flags);
        setGeometry(frame);
    }
    void setColour(QColor colour)
    {
        m_colour = colour;
        // update only schedules the repaint; the new colour shows after the event loop has run, so
        // callers must poll for it.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), m_colour);
    }

private:
    QColor m_colour;
};

// Allows a difference of up to 15 per channel, so a red of 32 matches 17 to 47. The two test
// colours differ by over 200 in red and cannot be taken for each other.
bool near(QRgb pixel, QColor colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 16 && qAbs(qGreen(pixel) - colour.green()) < 16 &&
           qAbs(qBlue(pixel) - colour.blue()) < 16;
}

QProcessEnvironment x11Session()
{
    // A copy of the real environment without the session type: with "wayland" in it the capture
    // reports itself unavailable, and the X11 tests would fail on a Wayland desktop that offers an
    // X display too.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    return environment;
}

const QColor content(0x20, 0x60, 0xd0);
const QColor panelColour(0xff, 0x00, 0xff);

} // namespace

class X11CaptureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void waylandSaysCaptureIsUnavailable()
    {
        QProcessEnvironment wayland;
        wayland.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        X11ScreenCapture capture(wayland);
        ScreenGrabber grabber(capture);
        const CaptureResult result = QCoro::waitFor(grabber.captureUnderCursor());
        QVERIFY(!result.ok());
        QCOMPARE(result.error->kind, CaptureError::Kind::unavailable);
        QVERIFY(result.error->description.contains(QStringLiteral("Wayland")));
    }

    void capturesTheScreenWithoutOurPanel()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X11 display");
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect frame = screen->geometry();
        // The window covers (100, 100) to (700, 500) and the panel (300, 200) to (420, 280) within
        // it. So (150, 350) shows the window alone, (360, 240) is the panel's middle, and (200,
        // 150), the pointer's place, is clear of the panel.
        Swatch window(content, QRect(frame.topLeft() + QPoint(100, 100), QSize(600, 400)),
                      Qt::Window | Qt::FramelessWindowHint);
        // Our own panel above the content, as the look's halo or bubble would be.
        Swatch panel(panelColour, QRect(frame.topLeft() + QPoint(300, 200), QSize(120, 80)),
                     Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        window.show();
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCursor::setPos(screen, frame.topLeft() + QPoint(200, 150));
        QTRY_COMPARE(QCursor::pos(screen), frame.topLeft() + QPoint(200, 150));
        // Both windows are on the screen itself, not only mapped.
        X11ScreenCapture everything(x11Session(), [] { return QList<WId>{}; });
        // Asks for the picture at the screen's own size, so a point on the screen is also the
        // pixel's position.
        const auto onScreen = [&](QPoint at, QColor colour) {
            const CapturedImage picture = QCoro::waitFor(everything.grab(everything.screens().first(), frame.size()));
            return !picture.error && near(picture.image.pixel(at), colour);
        };
        QTRY_VERIFY(onScreen(QPoint(150, 350), content));
        // Without proof that the panel can be seen here, its absence from the later picture would
        // mean nothing.
        QTRY_VERIFY(onScreen(QPoint(360, 240), panelColour));

        X11ScreenCapture capture(x11Session(), [&panel] { return QList<WId>{panel.winId()}; });
        ScreenGrabber grabber(capture);
        // Told where the shot lies once the pixels are in, on this thread, before the capture ends.
        QList<Shot> placed;
        QList<QThread *> placedOn;
        const CaptureResult result = QCoro::waitFor(grabber.captureUnderCursor(std::nullopt, [&](const Shot &at) {
            placed.append(at);
            placedOn.append(QThread::currentThread());
        }));
        QVERIFY2(result.ok(), qPrintable(result.error ? result.error->description : QString()));
        const Shot &shot = *result.shot;
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placedOn, QList<QThread *>{QThread::currentThread()});
        // The early report holds the position but no pixels; screen, pointer and scale already
        // equal those of the final shot.
        QVERIFY(placed[0].image.isNull());
        QCOMPARE(placed[0].screen, shot.screen);
        QCOMPARE(placed[0].cursorLocal, shot.cursorLocal);
        QCOMPARE(placed[0].scale, shot.scale);
        const double scale = ScreenGrabber::scaleFor(frame.size());
        QCOMPARE(shot.scale, scale);
        QCOMPARE(shot.image.size(), ScreenGrabber::pictureSize(frame.size(), scale));
        QCOMPARE(shot.cursorLocal, QPointF(200, 150));
        // The shot may be smaller than the screen, so screen points are scaled to picture pixels:
        // at scale 0.5, (360, 240) becomes (180, 120).
        const auto at = [&](int x, int y) { return shot.image.pixel(qRound(x * scale), qRound(y * scale)); };
        // The window's content, also where our panel stood.
        QVERIFY(near(at(150, 350), content));
        QVERIFY2(near(at(360, 240), content), "our own panel kept out of the picture");
        // The red dot where the pointer is.
        const QRgb dot = at(200, 150);
        QVERIFY(qRed(dot) > 200 && qGreen(dot) < 100 && qBlue(dot) < 100);

        // The panel is back once the picture is taken (and has been painted again).
        QTRY_VERIFY(onScreen(QPoint(360, 240), panelColour));
    }

    void ourPanelOverBareRootLeavesTheRootInThePicture()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X11 display");
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect frame = screen->geometry();
        const QPoint spot(frame.width() - 60, frame.height() - 40);
        X11ScreenCapture everything(x11Session(), [] { return QList<WId>{}; });
        const auto pixelAt = [&](X11ScreenCapture &capture) -> std::optional<QRgb> {
            const CapturedImage picture = QCoro::waitFor(capture.grab(capture.screens().first(), frame.size()));
            if (picture.error)
                return std::nullopt;
            return picture.image.pixel(spot);
        };
        const std::optional<QRgb> root = pixelAt(everything);
        QVERIFY(root);
        // Nothing but the root lies below the panel: the server paints it back itself, and the picture shows it.
        const QColor colour = near(*root, panelColour) ? content : panelColour;
        // The panel takes the test colour that differs from the root, or the two could not be told
        // apart. Its middle is at the spot, and its far corner ends 20 and 10 pixels inside the
        // screen.
        Swatch panel(colour, QRect(frame.topLeft() + spot - QPoint(40, 30), QSize(80, 60)),
                     Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // A failed grab yields 0, black, which is near neither test colour, so the poll goes on.
        QTRY_VERIFY(near(pixelAt(everything).value_or(0), colour));

        X11ScreenCapture capture(x11Session(), [&panel] { return QList<WId>{panel.winId()}; });
        for (int grab = 0; grab < 2; ++grab) {
            const std::optional<QRgb> seen = pixelAt(capture);
            QVERIFY(seen);
            // Compared exactly rather than with near; a QColor built from a QRgb leaves the alpha
            // byte out.
            QCOMPARE(QColor(*seen), QColor(*root));
        }
    }

    void aPictureKeepsItsPixelsAfterLaterGrabs_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("whole size") << 1.0;
        QTest::newRow("resampled") << 0.5;
    }
    void aPictureKeepsItsPixelsAfterLaterGrabs()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X11 display");
        QFETCH(double, scale);
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect frame = screen->geometry();
        Swatch window(content, QRect(frame.topLeft() + QPoint(100, 100), QSize(400, 300)),
                      Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        X11ScreenCapture capture(x11Session(), [] { return QList<WId>{}; });
        const QSize size = (QSizeF(frame.size()) * scale).toSize();
        // Lies in the window's 100 to 500 by 100 to 400; at scale 0.5 it becomes (150, 125).
        const QPoint inside = (QPointF(300, 250) * scale).toPoint();
        const auto grab = [&] { return QCoro::waitFor(capture.grab(capture.screens().first(), size)); };
        CapturedImage before;
        // Each poll grabs anew and stores the result in before, so the picture that passes is the
        // one kept. The inner parentheses keep the commas from splitting the macro's arguments.
        QTRY_VERIFY((before = grab(), !before.error && near(before.image.pixel(inside), content)));

        // The next grab reads into the same shared memory; the first picture must not change with it.
        window.setColour(panelColour);
        CapturedImage after;
        QTRY_VERIFY((after = grab(), !after.error && near(after.image.pixel(inside), panelColour)));
        // By now a later grab holds the other colour; if the first picture still pointed into the
        // shared memory, it would show that one.
        QVERIFY(near(before.image.pixel(inside), content));
    }
};

static int x11CaptureMain(int argc, char **argv)
{
    // The capture needs a real X display; without one the X11 cases skip and the rest still run.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication picks its platform plugin in the constructor, so the variable has to be set
    // before.
    QGuiApplication app(argc, argv);
    X11CaptureTest test;
    return QTest::qExec(&test, argc, argv);
}
VQ_TEST_ENTRY(x11CaptureMain)

#include "tst_x11capture.moc"
