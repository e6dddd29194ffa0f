/*
 * Puts requests that send personal content behind one stored yes-or-no answer. ensure() works from
 * two flags in Defaults: a stored yes allows at once, a question already asked refuses at once,
 * and otherwise a modal alert decides and its answer is saved.
 */
#include "AIConsent.h"

#include "Language.h"
#include "AlertPresenter.h"
#include "Defaults.h"

const QString AIConsent::consentKey = QStringLiteral("aiSharingConsentV2");
const QString AIConsent::askedKey = QStringLiteral("aiSharingConsentV2Asked");

AIConsent::AIConsent(Defaults &defaults, AlertPresenter &alerts, std::function<void()> activate, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_alerts(alerts)
    , m_activate(std::move(activate))
{}

QString AIConsent::refusalText()
{
    return ::tr("SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.");
}

bool AIConsent::ensure()
{
    // Checked before the asked flag, so sharing switched on later wins over an earlier refusal.
    if (m_defaults.boolean(consentKey).value_or(false))
        return true;
    if (m_defaults.boolean(askedKey).value_or(false))
        return false;
    // Stored before the question shows, so a second request made while it is open is not asked again.
    m_defaults.setBoolean(askedKey, true);

    if (m_activate)
        m_activate();
    Alert alert;
    alert.title = ::tr("Share with your Vellmora?");
    alert.text = ::tr("When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near "
                    "it, your question and the words of your last few quibras from the past five minutes to the "
                    "Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you "
                    "wrote. Nothing is stored or used for training, and nothing is sent unless you ask.") +
                 QStringLiteral("\n\n") + ::tr("You can turn this off any time in Settings → Privacy.");
    alert.buttons = {::tr("Share and continue"), ::tr("Not now")};
    // present() gives the index of the button, so 0 is the share button and every other result
    // counts as a refusal. If the process ends before the answer is stored, the asked flag alone
    // makes later calls return false.
    const bool allowed = m_alerts.present(alert) == 0;
    m_defaults.setBoolean(consentKey, allowed);
    return allowed;
}
