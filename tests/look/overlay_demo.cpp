// Shows an answer bubble, its glide and the halo over another application's window, for a look at the real
// panels on an X11 display (with or without a compositor). Quits after the given seconds (default 8).
#include "CursorHalo.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "MemoryDefaults.h"
#include "OverlayController.h"
#include "OverlayWindows.h"
#include "Clock.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>

namespace {

// Stands in for another application: a light window with some text.
class OtherWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // QRect(QPoint(), size()) spans the whole window in its own coordinates, so a resize
        // repaints all of it light.
        painter.fillRect(QRect(QPoint(), size()), QColor(245, 243, 238));
        painter.setPen(Qt::black);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 16));
        painter.drawText(QPoint(40, 60), QStringLiteral("Quarterly report — draft"));
        painter.drawText(QPoint(40, 110), QStringLiteral("Save changes"));
        painter.drawText(QPoint(40, 160), QStringLiteral("Revenue grew 4% over the last quarter."));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // An argument that is not a number reads as 0. The quit timer then fires before the 300 ms
    // timer below has shown anything.
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 8;

    // Objects handed to a later constructor are declared before it. Locals are destroyed in
    // reverse, so windows goes before the engine, overlay and halo it was given.
    SystemClock clock;
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    OtherWindow other;
    other.setGeometry(60, 60, 900, 600);
    other.show();

    OverlayController overlay(clock);
    CursorHalo halo(clock);
    OverlayWindows windows(engine, overlay, halo);
    qInfo("compositor: %s", windows.composited() ? "yes" : "no");

    QScreen *screen = QGuiApplication::primaryScreen();
    const ScreenInfo info{screen->name(), screen->geometry(), screen->devicePixelRatio()};
    Answer answer;
    answer.who = QStringLiteral("Vellmora");
    // The target lies on words the other window draws: with its content at (60, 60), the baseline
    // at (40, 110) starts at (100, 170) on the screen, and (160, 165) falls within "Save changes".
    answer.cursor = QPointF(300, 150);
    answer.target = QPointF(160, 165);
    answer.label = QStringLiteral("Save changes");
    answer.speech = QStringLiteral("Your draft isn't saved yet. Press Save changes before you share it.");
    answer.quote = Answer::Quote{QStringLiteral("Well begun is half done."), QStringLiteral("Aristotle"), QString()};
    answer.question = QStringLiteral("what should I do?");

    // Runs once app.exec() is turning, after the other window has been asked to show. The captures
    // by reference hold because main's locals outlive the event loop.
    QTimer::singleShot(300, &app, [&] {
        overlay.prepare(info);
        overlay.showAnswer(answer);
        overlay.showBubble(answer);
        halo.show(CursorHalo::Mode::Thinking);
    });
    QTimer::singleShot(seconds * 1000, &app, &QGuiApplication::quit);
    return app.exec();
}
