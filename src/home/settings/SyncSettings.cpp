/*
 * Gives the sync section its switch, button and texts, all read from PhoneSync and the sign-in
 * state at the moment of asking. Nothing is stored here: actions go to PhoneSync, and its changed
 * signal or a change of sign-in makes the page read again.
 */
#include "SyncSettings.h"

#include "AppModel.h"
#include "Clock.h"
#include "Language.h"
#include "PhoneSync.h"
#include "RelativeAge.h"

#include <QLocale>

SyncSettings::SyncSettings(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
    connect(&m_parts.sync, &PhoneSync::changed, this, &SyncSettings::changed);
    connect(&m_parts.model, &AppModel::signedInChanged, this, &SyncSettings::changed);
}

bool SyncSettings::on() const
{
    return m_parts.sync.on();
}

void SyncSettings::setOn(bool on)
{
    // Signed out, the request is dropped; an unchanged value is not passed on either.
    if (!switchEnabled() || on == this->on())
        return;
    m_parts.sync.setOn(on);
}

bool SyncSettings::switchEnabled() const
{
    return m_parts.model.signedIn();
}

QString SyncSettings::note() const
{
    return m_parts.model.signedIn() ? ::tr("Your Ridid check-ins and your name, through your Torvanel account. "
                                           "Vellmora memory stays on each device.")
                                    : ::tr("Sign in under Account with the same Torvanel account as your iPhone.");
}

QString SyncSettings::syncLabel() const
{
    return m_parts.sync.running() ? ::tr("Syncing…") : ::tr("Sync now");
}

bool SyncSettings::canSyncNow() const
{
    return m_parts.model.signedIn() && m_parts.sync.on() && !m_parts.sync.running();
}

QString SyncSettings::lastSyncedText() const
{
    const std::optional<QDateTime> at = m_parts.sync.lastSynced();
    if (!at)
        return {};
    // The age is worked out at reading time, and no timer here renews it as minutes pass.
    return ::trf("Last synced %@", RelativeAge::text(*at, m_parts.clock.now(), QLocale().name()));
}

QString SyncSettings::lastResult() const
{
    return resultText(m_parts.sync.lastResult());
}

// No result yet gives an empty text. Failure is tested before the count; zero days use the plural
// form.
QString SyncSettings::resultText(const std::optional<PhoneSync::Result> &result)
{
    if (!result)
        return {};
    if (result->failed)
        return ::tr("Couldn't reach Torvanel. It tries again in 15 minutes.");
    if (result->pulled == 1)
        return ::tr("1 day from your iPhone");
    return ::trf("%lld days from your iPhone", qint64(result->pulled));
}

void SyncSettings::syncNow()
{
    // Checked again here, so a call during a running sync starts no second one.
    if (canSyncNow())
        m_parts.sync.run();
}
