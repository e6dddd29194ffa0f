/*
 * Runs one update check and turns the resulting state into a single alert, then acts on the button
 * chosen. checkNow() suspends while Updates does its work, then picks the wording by the state's
 * kind: a download, a failure, a staged release, or otherwise up to date. A button index of 0 is
 * the first button, the one that acts.
 */
#include "UpdatePrompt.h"

#include "AlertPresenter.h"
#include "Language.h"
#include "Updates.h"

#include <QPointer>

UpdatePrompt::UpdatePrompt(Updates &updates, AlertPresenter &alerts, OpenUrl openUrl, QObject *parent)
    : QObject(parent)
    , m_updates(updates)
    , m_alerts(alerts)
    , m_openUrl(std::move(openUrl))
{}

QCoro::Task<> UpdatePrompt::checkNow(std::function<void()> quit)
{
    // This object may be destroyed while the check is suspended; the guarded pointer tells, and no
    // member may be touched before it is tested.
    QPointer<UpdatePrompt> self(this);
    co_await m_updates.check(false);
    if (!self)
        co_return;
    // A copy, so the release shown in the alert stays the same whatever m_updates does meanwhile.
    const Updates::State state = m_updates.state();
    Alert alert;
    using Kind = Updates::State::Kind;
    if (state.kind == Kind::Available && state.release) {
        alert.title = trf("Ostrelle OS %@ is ready", state.release->version);
        // The release's own words, in the interface language where the tables have them, as in the settings row.
        alert.text = state.release->notes && !state.release->notes->isEmpty()
                         ? ::tr(*state.release->notes)
                         : ::tr("Download the new version from torvanel.app and open it to replace this one. Your "
                                "data and permissions stay.");
        alert.buttons = {::tr("Download"), ::tr("Later")};
        if (m_alerts.present(alert) == 0) {
            // Only an https address is handed to the desktop, never another scheme from the manifest.
            if (state.release->url.scheme() == QStringLiteral("https"))
                m_openUrl(state.release->url);
        }
    } else if (state.kind == Kind::Failed) {
        alert.title = ::tr("Couldn't check for updates");
        alert.text = ::tr("Check your connection and try again.");
        m_alerts.present(alert);
    } else if (state.kind == Kind::Ready && state.release) {
        alert.title = trf("Ostrelle OS %@ is ready", state.release->version);
        alert.text = ::tr("Relaunch to update. Your data and permissions stay.");
        alert.buttons = {::tr("Relaunch to update"), ::tr("Later")};
        // The state is read anew after the alert, since it may have changed while the user was
        // deciding. The swap must start before the app quits; if it does not, the app keeps
        // running.
        if (m_alerts.present(alert) == 0 && m_updates.state().kind == Kind::Ready && m_updates.swapAfterQuit(true)) {
            // Set before quit() so that code running during the quit already sees it.
            m_updates.installing = true;
            if (quit)
                quit();
        }
    } else {
        alert.title = ::tr("You're up to date");
        alert.text = trf("Ostrelle OS %@ (%@) is the newest version.", Updates::currentVersion(),
                         QString::number(Updates::currentBuild()));
        m_alerts.present(alert);
    }
}
