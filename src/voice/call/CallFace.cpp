/*
 * Translates the state of a call into the words and values its window shows. Most getters work
 * their result out from the call on each read; only the companion's name and picture are kept,
 * refreshed by readCompanion(). All sources of change end in the single changed signal, so one
 * notification makes the window read everything again.
 */
#include "CallFace.h"

#include "Defaults.h"
#include "Language.h"
#include "VellmoraCall.h"
#include "Vellmoras.h"

#include <algorithm>

CallFace::CallFace(VellmoraCall &call, const Vellmoras &vellmoras, Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_call(call)
    , m_vellmoras(vellmoras)
{
    readCompanion();
    connect(&defaults, &Defaults::changed, this, &CallFace::readCompanion);
    // A signal of the call that affects a getter belongs in this list, or the window keeps the old
    // value. The list deduces one type, so the signals in it must share a signature.
    for (auto signal : {&VellmoraCall::phaseChanged, &VellmoraCall::problemChanged, &VellmoraCall::secondsChanged,
                        &VellmoraCall::maxSecondsChanged, &VellmoraCall::levelChanged, &VellmoraCall::speakingChanged,
                        &VellmoraCall::mutedChanged, &VellmoraCall::micOpenChanged})
        connect(&m_call, signal, this, &CallFace::changed);
}

QString CallFace::clock(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString CallFace::status() const
{
    switch (m_call.phase()) {
    case VellmoraCall::Phase::Idle:
        return {};
    case VellmoraCall::Phase::Connecting:
        return ::tr("Connecting…");
    case VellmoraCall::Phase::Live:
        // With 65 seconds gone of 600 this reads "1:05 of 10:00".
        return ::tr("%1 of %2").arg(clock(m_call.seconds()), clock(m_call.maxSeconds()));
    case VellmoraCall::Phase::Ended:
        return ::tr("Call ended · %1").arg(clock(m_call.seconds()));
    case VellmoraCall::Phase::Failed:
        return ::tr("Couldn't connect");
    }
    return {};
}

QString CallFace::presence() const
{
    switch (m_call.phase()) {
    case VellmoraCall::Phase::Idle:
        return {};
    case VellmoraCall::Phase::Connecting:
        return ::tr("Connecting");
    case VellmoraCall::Phase::Live:
        // Muted is tested first, so it also wins during the greeting and while the companion
        // speaks.
        if (m_call.muted())
            return ::tr("Muted");
        if (!m_call.micOpen())
            return ::tr("Saying hello");
        if (m_call.speaking())
            return ::tr("Speaking");
        return ::tr("Listening");
    case VellmoraCall::Phase::Ended:
        return ::tr("Call ended");
    case VellmoraCall::Phase::Failed:
        return ::tr("Couldn't connect");
    }
    return {};
}

// Holds exactly when presence() reaches its last live case; the two have to change together.
bool CallFace::listening() const
{
    return m_call.phase() == VellmoraCall::Phase::Live && !m_call.muted() && m_call.micOpen() && !m_call.speaking();
}

QString CallFace::helloHint() const
{
    if (m_call.phase() != VellmoraCall::Phase::Live || m_call.micOpen())
        return {};
    return ::tr("Talk any time. You can cut in while %1 says hello.").arg(name());
}

double CallFace::swell() const
{
    // A level of 0.1 gives 0.4; from 0.25 upwards the result stays at 1.
    return std::clamp(4.0 * m_call.level(), 0.0, 1.0);
}

void CallFace::readCompanion()
{
    const QString name = m_vellmoras.currentName();
    const QString figure = QStringLiteral("qrc") + Vellmoras::picturePath(m_vellmoras.currentGuide(), true);
    // The defaults also report changes that have nothing to do with the companion; those stop here
    // without waking the window.
    if (name == m_name && figure == m_figure)
        return;
    m_name = name;
    m_figure = figure;
    Q_EMIT changed();
}

bool CallFace::canSignIn() const
{
    return !m_call.active() && m_call.problem() == VellmoraCall::Problem::SignIn;
}

QString CallFace::failure() const
{
    return m_call.failure();
}

QString CallFace::speaker(CallCaption::Side side) const
{
    return side == CallCaption::Side::User ? ::tr("You") : name();
}
