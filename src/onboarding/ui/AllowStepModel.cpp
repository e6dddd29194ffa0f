/*
 * Tracks the consent and desktop permissions of the first run's permission step and announces the
 * moment one turns granted. Model signals and consent changes meet in follow(), which compares the
 * present grants with the last ones seen and emits sounds and the completion signal only while the
 * step is shown. The microphone request and "Allow all" are coroutines, so they check that the
 * model still exists after each await.
 */
#include "AllowStepModel.h"

#include "AccountActions.h"
#include "AppModel.h"
#include "Defaults.h"
#include "DesktopSettings.h"
#include "Language.h"

#include <QPointer>

AllowStepModel::AllowStepModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    for (auto signal : {&AppModel::microphoneChanged, &AppModel::speechChanged, &AppModel::screenRecordingChanged})
        connect(&m_services.model, signal, this, &AllowStepModel::follow);
    m_sharing = m_services.defaults.boolean(QString::fromLatin1(sharingKey)).value_or(false);
    // Grants that are already on at the start count as seen, so they are not announced as new.
    m_seen = granted();
}

void AllowStepModel::setSharing(bool on)
{
    // Stored even when the value is unchanged: switching off with nothing stored yet still writes
    // an explicit false.
    m_services.defaults.setBoolean(QString::fromLatin1(sharingKey), on);
    if (m_sharing == on)
        return;
    m_sharing = on;
    follow();
}

bool AllowStepModel::microphoneOk() const
{
    return m_services.model.microphone() && m_services.model.speech();
}

bool AllowStepModel::screenOk() const
{
    return m_services.model.screenRecording();
}

bool AllowStepModel::allSet() const
{
    return m_sharing && microphoneOk() && screenOk();
}

QString AllowStepModel::microphoneButton() const
{
    return m_micAsked ? ::tr("Open settings") : ::tr("Allow");
}

QString AllowStepModel::microphoneNote() const
{
    // The note appears exactly when the button is hidden for lack of settings: asked, still not
    // granted, and no panel to open.
    if (microphoneOk() || !m_micAsked || m_micSettings)
        return {};
    return ::tr("Check in your desktop's sound settings that a microphone is connected and not muted.");
}

void AllowStepModel::setShown(bool shown)
{
    m_shown = shown;
    if (!shown)
        return;
    m_sharing = m_services.defaults.boolean(QString::fromLatin1(sharingKey)).value_or(false);
    m_asking = false;
    m_micAsked = false;
    // Taken after the consent is read again, since granted() includes it; a consent given
    // elsewhere while the step was hidden then makes no sound.
    m_seen = granted();
    Q_EMIT changed();
}

void AllowStepModel::allowMicrophone()
{
    if (m_micAsked) {
        m_services.desktop.open(DesktopSettings::Panel::Microphone);
        return;
    }
    askMicrophone();
}

void AllowStepModel::allowScreen()
{
    if (m_services.showScreenGuide)
        m_services.showScreenGuide();
}

void AllowStepModel::allowAll()
{
    if (m_asking)
        return;
    runAllowAll();
}

AllowStepModel::Granted AllowStepModel::granted() const
{
    return {m_sharing, microphoneOk(), screenOk(), allSet()};
}

void AllowStepModel::follow()
{
    const Granted now = granted();
    const Granted was = m_seen;
    // Replaced before any signal goes out, so a handler that leads back into follow() does not
    // announce the same change twice. With only the screen missing before and now granted, one
    // success sound is followed by everythingAllowed(); several rows turning in one call share a
    // single sound.
    m_seen = now;
    Q_EMIT changed();
    if (!m_shown)
        return;
    if ((now.sharing && !was.sharing) || (now.microphone && !was.microphone) || (now.screen && !was.screen))
        Q_EMIT soundRequested(SoundEffect::Success);
    if (now.all && !was.all)
        Q_EMIT everythingAllowed();
}

QCoro::Task<> AllowStepModel::askMicrophone()
{
    const QPointer<AllowStepModel> self(this);
    co_await m_services.model.account().requestMicAndSpeech();
    // When the step was left during the request, nothing is recorded, and the next showing offers
    // "Allow" again.
    if (!self || !self->m_shown)
        co_return;
    // Asked once: from now on the row offers the desktop's settings, or says where to look.
    self->m_micAsked = true;
    self->m_micSettings = self->m_services.desktop.canOpen(DesktopSettings::Panel::Microphone);
    Q_EMIT self->changed();
}

QCoro::Task<> AllowStepModel::runAllowAll()
{
    const QPointer<AllowStepModel> self(this);
    m_asking = true;
    setSharing(true);
    Q_EMIT changed();
    // Awaited so that the screen guide opens only after the microphone request has ended. Its
    // outcome does not matter: the guide follows even if the microphone is still missing.
    if (!microphoneOk())
        co_await askMicrophone();
    if (!self)
        co_return;
    if (!self->screenOk())
        self->allowScreen();
    self->m_asking = false;
    Q_EMIT self->changed();
}
