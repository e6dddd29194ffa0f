/*
 * Holds the stage, note and flags behind the screen-access guide and emits changed() when they
 * move, so a bound view reads them again. show() starts from reset(); show(), verify() and tick()
 * each ask the permission probe and go through finish() when capture is allowed. finish()
 * announces the grant and starts the closing timer, which the next reset() drops.
 */
#include "ScreenAccessState.h"

#include "Clock.h"
#include "Language.h"
#include "Log.h"
#include "PermissionProbe.h"

#include <chrono>

ScreenAccessState::ScreenAccessState(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{}

ScreenAccessState::~ScreenAccessState() = default;

void ScreenAccessState::setStage(Stage stage)
{
    // Setting Done here only changes the stage: the grant and the closing timer come from
    // finish().
    if (m_stage == stage)
        return;
    m_stage = stage;
    Q_EMIT changed();
}

QString ScreenAccessState::note() const
{
    return m_note ? ::tr(m_note) : QString();
}

QString ScreenAccessState::title() const
{
    switch (m_stage) {
    case Stage::Drag:
        return ::tr("Reading the screen needs X11");
    case Stage::SwitchOn:
        return ::tr("Switch to an X11 session");
    case Stage::Verify:
        return ::tr("Complete screen access");
    case Stage::Reopen:
        return ::tr("Reopen to finish");
    case Stage::Done:
        break;
    }
    return ::tr("Screen access is on");
}

QString ScreenAccessState::subtitle() const
{
    switch (m_stage) {
    case Stage::Drag:
        // The session's own words where it gives them.
        if (m_services.unavailableReason) {
            if (const std::optional<QString> reason = m_services.unavailableReason())
                return ::tr(*reason);
        }
        return ::tr("On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.");
    case Stage::SwitchOn:
        return ::tr("Log out, choose the X11 or Xorg session on the login screen, and log in again.");
    case Stage::Verify:
        return ::tr("Press Grant Access to check the Vellmora can see your screen.");
    case Stage::Reopen:
        return ::tr("The screen can be read now. Ostrelle OS needs a restart to start seeing.");
    case Stage::Done:
        break;
    }
    return ::tr("The Vellmora sees only when you press the hotkey.");
}

int ScreenAccessState::litDashes() const
{
    // Drag is 0 and gives 1, SwitchOn is 1 and gives 2; Verify, Reopen and Done (2, 3 and 4) are
    // capped at 2 and give 3.
    return std::min(int(m_stage), 2) + 1;
}

void ScreenAccessState::show(std::optional<Stage> preview)
{
    reset();
    // reset() leaves the preview flag alone, so each showing sets it here, before tick() can
    // consult it.
    m_preview = preview.has_value();
    if (preview)
        setStage(*preview);
    else if (m_services.permissions.screenCaptureAllowed())
        finish();
}

void ScreenAccessState::reset()
{
    // Destroys a timer left by an earlier finish(), so its timeout cannot close the new showing.
    m_close.reset();
    // Written directly, not through setStage(), so that the single changed() below covers all four
    // fields.
    m_stage = Stage::Drag;
    m_checking = false;
    m_note = nullptr;
    m_stuck = false;
    Q_EMIT changed();
}

void ScreenAccessState::finish()
{
    // Set before any signal goes out, so whoever handles granted() already sees the done stage.
    m_stage = Stage::Done;
    m_note = nullptr;
    Q_EMIT changed();
    Q_EMIT granted();
    // Replaces a timer still running from an earlier call, so a second finish() starts the delay
    // over.
    m_close = m_services.clock.createTimer();
    m_close->setSingleShot(true);
    connect(m_close.get(), &Timer::timeout, this, [this] {
        // A menu choice since then keeps the guide up.
        if (m_stage == Stage::Done)
            Q_EMIT closeRequested();
    });
    m_close->start(std::chrono::milliseconds(closeDelayMs));
}

void ScreenAccessState::verify()
{
    m_checking = true;
    m_note = nullptr;
    Q_EMIT changed();
    if (m_services.permissions.screenCaptureAllowed()) {
        finish();
        // finish() has sent its signals while checking was still on, so the cleared flag needs a
        // changed() of its own.
        m_checking = false;
        Q_EMIT changed();
        return;
    }
    Log::write(QStringLiteral("screen access check failed: no X11 session"));
    setNote(QT_TRID_NOOP("Not on yet. This session can't let any app read the screen: log in with an X11 session."));
    m_stuck = true;
    m_checking = false;
    Q_EMIT changed();
}

void ScreenAccessState::resetAndAsk()
{
    // There is no tccutil here: nothing keeps a per-app switch to clear.
    Log::write(QStringLiteral("screen access reset failed to start"));
    setNote(QT_TRID_NOOP("Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 "
                         "session, then open Ostrelle OS again."));
}

void ScreenAccessState::openSettings()
{
    Log::write(QStringLiteral("screen access helper opened settings=false"));
    setNote(QT_TRID_NOOP("Your desktop's settings have no switch for reading the screen. It works in an X11 "
                         "session."));
}

void ScreenAccessState::dragEnded(bool accepted)
{
    if (accepted)
        setStage(Stage::SwitchOn);
}

void ScreenAccessState::tick()
{
    // Without the test for Done, each tick would emit granted() again and restart the closing
    // timer, and the guide might never close.
    if (!m_preview && m_stage != Stage::Done && m_services.permissions.screenCaptureAllowed())
        finish();
}

void ScreenAccessState::setNote(const char *key)
{
    // Only the pointer is kept, so the key must outlive this object, as the string literals passed
    // here do.
    m_note = key;
    Q_EMIT changed();
}
