#include "ScreenLook.h"

#include "AskPanel.h"
#include "CanvasPanel.h"
#include "Log.h"
#include "LookPanel.h"
#include "MotionState.h"
#include "OverlayWindows.h"
#include "TextReader.h"
#include "X11FrontWindow.h"

#include <memory>

struct ScreenLook::Panels
{
    Panels(QQmlEngine &engine, OverlayController &overlay, CursorHalo &halo, DrawCanvas &canvas,
           AskBox::ListenerFactory makeListener)
        : windows(engine, overlay, halo)
        , ask(engine, overlay, std::move(makeListener))
        , canvas(engine, canvas)
    {
        ask.setNeighbours({windows.layer(), windows.bubble()}, {windows.halo()});
        this->canvas.keepBelow(windows.halo());
    }

    OverlayWindows windows;
    AskPanel ask;
    CanvasPanel canvas;
};

ScreenLook::ScreenLook(Needs needs)
    : m_consent(needs.defaults, needs.alerts)
    , m_grabber(m_capture)
    , m_client(needs.network, needs.clock, m_consent, needs.authoriser, needs.server)
    , m_dictationHints(X11FrontWindow::forSession(),
                       [&defaults = needs.defaults] { return DictationServices::councilNames(defaults); })
    , m_dictation(needs.clock, needs.defaults, m_dictationHints)
    , m_overlay(needs.clock)
    , m_halo(needs.clock)
    , m_handlers(LookHandlers::Services{needs.clock, m_overlay, m_canvas, m_halo, needs.model, needs.keys,
                                        needs.network, needs.server, services(needs), needs.speech, needs.startRudizOv,
                                        needs.hideApplication})
    , m_haloPanels(needs.engine, !m_capture.unavailableReason())
{
    if (!m_capture.unavailableReason()) {
        m_panels = std::make_unique<Panels>(needs.engine, m_overlay, m_halo, m_canvas,
                                            [this] { return m_dictation.makeListener(); });
    }
    MotionState &motion = needs.motion;
    m_overlay.setReduceMotion(motion.reduceMotion());
    QObject::connect(&motion, &MotionState::reduceMotionChanged, &m_overlay,
                     [this, &motion] { m_overlay.setReduceMotion(motion.reduceMotion()); });
}

ScreenLook::~ScreenLook() = default;

void ScreenLook::warmUp()
{
    m_grabber.warmUp();
    if (!m_panels)
        return;
    // Only the panels a look shows before its ask box is mapped: the halo at the key press, then the box. Each costs
    // a few megabytes kept; the layer and the bubble come after the box and set up then.
    // The halo draws its content as a look shows it, so that the drawing it takes is prepared too: while a panel's
    // drawing code is first built, the main thread waits on that panel's every frame. The box's own content would
    // keep a few megabytes more for no gain a look measures: its frame comes after the box is mapped.
    auto left = std::make_shared<int>(2);
    const auto ready = [left] {
        if (--*left == 0)
            Log::write(QStringLiteral("look panels ready"));
    };
    m_panels->windows.warmHalo(ready);
    LookPanel::warm(*m_panels->ask.window(), ready);
}

std::optional<QString> ScreenLook::captureUnavailableReason() const
{
    return m_capture.unavailableReason();
}

LookServices ScreenLook::services(Needs &needs)
{
    LookServices look;
    // Not a coroutine itself: the grabber copies both arguments before it first waits.
    look.captureUnderCursor = [this](const std::optional<Drawing> &drawing,
                                     const std::function<void(const Shot &)> &placed) {
        return m_grabber.captureUnderCursor(drawing, placed);
    };
    look.read = [&textReader = needs.textReader](QImage image) -> QCoro::Task<QList<ScreenLine>> {
        co_return co_await textReader.read(image);
    };
    // The reader's engine (about 20 MB) loads when the look key goes down, while the user asks, not at launch.
    look.prepareReading = [&textReader = needs.textReader] { textReader.warmUp(); };
    look.ask = [this](Shot shot, QList<ScreenLine> lines, QString question, std::optional<QString> figure,
                      QList<QuibraTurn> recent, std::stop_token stop) {
        return m_client.ask(std::move(shot), std::move(lines), std::move(question), std::move(figure),
                            std::move(recent), stop);
    };
    look.newListener = [this] { return m_dictation.makeListener(); };
    look.dictationHints = &m_dictationHints;
    look.essence = &needs.essence;
    look.showScreenAccess = needs.showScreenAccess;
    return look;
}
