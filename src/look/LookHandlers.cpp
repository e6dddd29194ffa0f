/*
 * Tracks whether the hot key is held and turns a request from home into a delayed run through the
 * clock; the run itself only writes a log line.
 */
#include "LookHandlers.h"

#include "AppModel.h"
#include "Clock.h"
#include "Log.h"

#include <QPointer>

#include <chrono>

using namespace std::chrono_literals;

// The four collaborators are kept as references, so they must outlive this object.
LookHandlers::LookHandlers(Clock &clock, OverlayController &overlay, DrawCanvas &canvas, CursorHalo &halo,
                           QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_overlay(overlay)
    , m_canvas(canvas)
    , m_halo(halo)
    , m_warmedAt(QDateTime::fromSecsSinceEpoch(-62135596800LL, Qt::UTC))
{}

void LookHandlers::hotKeyDown()
{
    m_hotKeyHeld = true;
    Log::write(QStringLiteral("hot key down"));
}

void LookHandlers::hotKeyUp()
{
    m_hotKeyHeld = false;
    Log::write(QStringLiteral("hot key up"));
}

void LookHandlers::askFromHome(AppModel &model)
{
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (hideApplication)
        hideApplication();
    // The model may be destroyed during the 400 ms wait; the pointer then reads null and the run
    // is dropped.
    QPointer<AppModel> alive(&model);
    m_clock.singleShot(400ms, this, [this, alive] {
        if (alive)
            runQuibra(std::nullopt, std::nullopt, *alive);
    });
}

// The preset only selects the log line; its text is not logged.
void LookHandlers::runQuibra(const std::optional<QString> &preset, const std::optional<Drawing> &drawing,
                             AppModel &model)
{
    Q_UNUSED(drawing)
    Q_UNUSED(model)
    Log::write(preset ? QStringLiteral("quibra requested preset") : QStringLiteral("quibra requested"));
}
