/*
 * Turns the updater's current state into the texts and actions of the update line. Both updater
 * signals are passed on as changed(), after which the getters read the state afresh. arrangement()
 * picks what shows, and the texts that need a release depend on it or test for the release
 * themselves. download() and relaunch() look at the state again before they act, since a press can
 * arrive after the state it was shown for has passed.
 */
#include "UpdateRow.h"

#include "Clock.h"
#include "Language.h"
#include "RelativeAge.h"
#include "Updates.h"

#include <QLocale>

using Kind = Updates::State::Kind;

UpdateRow::UpdateRow(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    connect(&m_parts.updates, &Updates::stateChanged, this, &UpdateRow::changed);
    connect(&m_parts.updates, &Updates::lastCheckedChanged, this, &UpdateRow::changed);
}

UpdateRow::Arrangement UpdateRow::arrangement() const
{
    const Updates::State state = m_parts.updates.state();
    // detail(), progress() and download() rely on this test: any arrangement other than Status
    // means a release is present, so they dereference it without a check of their own.
    if (!state.release)
        return Arrangement::Status;
    switch (state.kind) {
    case Kind::Ready:
        return Arrangement::Ready;
    case Kind::Downloading:
        return Arrangement::Downloading;
    case Kind::Available:
        return Arrangement::Available;
    default:
        return Arrangement::Status;
    }
}

QString UpdateRow::title() const
{
    const Updates::State state = m_parts.updates.state();
    return state.release ? trf("Ostrelle OS %@ is ready", state.release->version) : QString();
}

QString UpdateRow::detail() const
{
    const Updates::State state = m_parts.updates.state();
    switch (arrangement()) {
    case Arrangement::Ready:
        return ::tr("Relaunch to update. Your data and permissions stay.");
    case Arrangement::Available:
        // The release's own words, in the interface language where the tables have them.
        return state.release->notes ? ::tr(*state.release->notes) : QString();
    default:
        return {};
    }
}

QString UpdateRow::progress() const
{
    const Updates::State state = m_parts.updates.state();
    return arrangement() == Arrangement::Downloading ? trf("Downloading Ostrelle OS %@…", state.release->version)
                                                     : QString();
}

QString UpdateRow::refusal() const
{
    return arrangement() == Arrangement::Available && m_parts.updates.state().copyRefused
               ? ::tr("The downloaded update changed after it was checked, so it was removed.")
               : QString();
}

QString UpdateRow::status() const
{
    // A failure or an up-to-date result wins over the time of the last check; the other kinds,
    // checking included, fall through to that time.
    const Kind kind = m_parts.updates.state().kind;
    if (kind == Kind::Failed)
        return ::tr("Couldn't check. Try again in a moment.");
    if (kind == Kind::UpToDate)
        return ::tr("You're up to date.");
    const std::optional<QDateTime> checked = m_parts.updates.lastChecked();
    if (!checked)
        return ::tr("Checks for updates on its own.");
    return trf("Checked %@", RelativeAge::text(*checked, m_parts.clock.now(), QLocale().name()));
}

bool UpdateRow::failed() const
{
    return m_parts.updates.state().kind == Kind::Failed;
}

QString UpdateRow::checkLabel() const
{
    return m_parts.updates.state().kind == Kind::Checking ? ::tr("Checking…") : ::tr("Check for updates");
}

bool UpdateRow::checkEnabled() const
{
    return m_parts.updates.state().kind != Kind::Checking;
}

void UpdateRow::check()
{
    m_parts.updates.check(false); // runs to its end on its own; the row follows the state
}

void UpdateRow::download()
{
    const Updates::State state = m_parts.updates.state();
    // The arrangement is tested first, because the release's url may only be read once a release
    // is known to be there.
    if (arrangement() != Arrangement::Available || state.release->url.scheme() != QLatin1String("https"))
        return;
    m_parts.open(state.release->url);
}

void UpdateRow::relaunch()
{
    // The swap is requested only when the update is ready; if the request returns false, the app
    // neither marks an install nor quits.
    if (m_parts.updates.state().kind != Kind::Ready || !m_parts.updates.swapAfterQuit(true))
        return;
    // Set before the quit, so that code running during it already sees the mark.
    m_parts.updates.installing = true;
    if (m_parts.quit)
        m_parts.quit();
}
