#include "LookHandlers.h"

const QString LookHandlers::firstQuibraQuestion =
    QStringLiteral("This is our first quibra together. Name one specific thing you can see on my screen, then give "
                   "me one short, grounding line about it.");

LookHandlers::LookHandlers(Services services, QObject *parent)
    : QObject(parent)
    , m_run({services.clock, services.overlay, services.halo, services.model, services.network, services.server,
             services.outside, services.speech, std::move(services.startRudizOv), std::move(services.hideApplication)})
    , m_gesture({services.clock, services.overlay, services.canvas, services.halo, services.keys, services.speech,
                 m_run, services.outside})
{
    // A look started from anywhere (the key, the menu, the home window) is closed by Escape.
    connect(&m_run, &LookRun::started, &m_gesture, &LookGesture::armEscape);
}
