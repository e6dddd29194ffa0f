#pragma once

#include "BrowserScript.h"
#include "NativeMessaging.h"
#include "SiteRules.h"
#include "SitePages.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class Blocker;
class BrowserScripting;

// Finds the page the browser in front shows and, when the user's sites or an active category block its host,
// sends that tab to a blank page and reports the attempt through the blocker's blocked(). Requests to the
// browsers go one at a time through one queue, so a send-away asked for after a read runs after it. It also
// keeps the blocker's record of the browsers it could not reach (deniedBrowsers), and gives the browsers the
// rules to send blocked pages away by themselves, before they load.
class PageEnforcer : public QObject, public SitePages
{
    Q_OBJECT

public:
    // Where a blocked page is sent: the one address the browser host and the extension let through.
    static constexpr auto blankPage = NativeMessaging::sendAwayTarget;

    PageEnforcer(Blocker &blocker, BrowserScripting &scripting, QObject *parent = nullptr);
    ~PageEnforcer() override;

    // Reads the page of the browser in front, unless a read is already waiting for its answer. The browsers'
    // rules are brought up to date first (a focus session's categories end without a save).
    void enforceSite() override;
    // Gives the browsers the rules for the blocker's sites and categories in force, when they changed.
    void publishRules();
    // Reads the page of the browser in front at once, noting the outcome like any other request.
    std::optional<QString> frontPage() override;
    // Sends that browser's tab in front to the blank page.
    void redirect(const QString &browser);
    // Keeps deniedBrowsers up to date from a request's outcome: none takes the browser out, notAllowed puts it
    // in, any other number changes nothing.
    void note(std::optional<int> code, const QString &browser);

    // True from the start of a read until its answer has been looked at.
    bool checking() const { return m_checking; }
    // The site entry or host a page address is blocked by; none when it is not blocked or has no host.
    std::optional<QString> blockedBy(const QString &address) const;

private:
    struct Request
    {
        BrowserScript script;
        std::function<void(const ScriptOutcome &)> answered;
    };

    void enqueue(BrowserScript script, std::function<void(const ScriptOutcome &)> answered);
    void runNext();
    void checkPage(const ScriptOutcome &outcome, const QString &browser);

    Blocker &m_blocker;
    BrowserScripting &m_scripting;
    std::deque<Request> m_queue;
    bool m_running = false;
    bool m_checking = false;
    std::optional<SiteRules> m_rules; // as last given to the browsers
};
