/*
 * Turns page changes into reads of the front browser's page, and a read that shows a blocked host
 * into a redirect and a report to the blocker. enforceSite queues the read; its answer goes
 * through note and checkPage, which asks blockedBy and queues the redirect. m_running lets one
 * queued script out at a time, while frontPage goes round the queue with readNow. publishRules
 * runs beside this and compares with m_rules, so that unchanged rules are not sent again.
 */
#include "PageEnforcer.h"

#include "Blocker.h"
#include "BrowserScripting.h"
#include "Log.h"

#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

PageEnforcer::PageEnforcer(Blocker &blocker, BrowserScripting &scripting, QObject *parent)
    : QObject(parent)
    , m_blocker(blocker)
    , m_scripting(scripting)
{
    // A page change in the browser in front is looked at at once, like an app coming to the front.
    connect(&m_scripting, &BrowserScripting::pageChanged, this, &PageEnforcer::enforceSite);
    connect(&m_blocker, &Blocker::listsSaved, this, &PageEnforcer::publishRules);
    connect(&m_blocker, &Blocker::sessionChanged, this, &PageEnforcer::publishRules);
    publishRules();
}

PageEnforcer::~PageEnforcer() = default;

void PageEnforcer::publishRules()
{
    SiteRules rules = SiteRules::of(m_blocker, QString::fromLatin1(blankPage));
    // An empty optional equals no rules, so the constructor's call hands them over even when the
    // lists are empty.
    if (m_rules == rules)
        return;
    m_rules = std::move(rules);
    m_scripting.setSiteRules(*m_rules);
}

void PageEnforcer::enforceSite()
{
    // Has to come before the returns below: when the last site or category has gone, the browsers
    // still need the emptied rules.
    publishRules();
    // One read at a time: the next poll or page change looks again.
    if (m_checking)
        return;
    if (m_blocker.sites.isEmpty() && m_blocker.activeCategories().isEmpty())
        return;
    const std::optional<QString> browser = m_scripting.frontBrowser();
    if (!browser)
        return;
    m_checking = true;
    enqueue(BrowserScript::read(*browser), [this, name = *browser](const ScriptOutcome &outcome) {
        m_checking = false;
        note(outcome.error, name);
        checkPage(outcome, name);
    });
}

std::optional<QString> PageEnforcer::frontPage()
{
    const std::optional<QString> browser = m_scripting.frontBrowser();
    if (!browser)
        return std::nullopt;
    const ScriptOutcome outcome = m_scripting.readNow(*browser);
    note(outcome.error, *browser);
    return outcome.text;
}

void PageEnforcer::checkPage(const ScriptOutcome &outcome, const QString &browser)
{
    if (!outcome.text)
        return;
    const std::optional<QString> name = blockedBy(*outcome.text);
    if (!name)
        return;
    redirect(browser);
    m_blocker.reportBlocked(*name);
}

std::optional<QString> PageEnforcer::blockedBy(const QString &address) const
{
    const QUrl url(address);
    // "about:blank" has no host and ends here, so a tab already sent away is not blocked again.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    QString host = url.host().toLower();
    if (host.startsWith(u"www."_s))
        host.remove(0, 4);
    for (const QString &site : m_blocker.sites) {
        // The added dot keeps "notexample.com" from matching "example.com", while "m.example.com"
        // does match.
        if (host == site || host.endsWith(u'.' + site))
            return site;
    }
    if (m_blocker.blockingCategory(host))
        return host;
    return std::nullopt;
}

void PageEnforcer::redirect(const QString &browser)
{
    enqueue(BrowserScript::sendAway(browser, QString::fromLatin1(blankPage)),
            [this, browser](const ScriptOutcome &outcome) { note(outcome.error, browser); });
}

void PageEnforcer::note(std::optional<int> code, const QString &browser)
{
    if (!code) {
        m_blocker.setBrowserDenied(browser, false);
        return;
    }
    // A browser already recorded as denied returns here, so repeated refusals do not fill the log.
    if (*code != BrowserScripting::notAllowed || m_blocker.deniedBrowsers.contains(browser))
        return;
    Log::write(u"automation denied for "_s + browser);
    m_blocker.setBrowserDenied(browser, true);
}

void PageEnforcer::enqueue(BrowserScript script, std::function<void(const ScriptOutcome &)> answered)
{
    m_queue.push_back({std::move(script), std::move(answered)});
    runNext();
}

void PageEnforcer::runNext()
{
    if (m_running || m_queue.empty())
        return;
    m_running = true;
    Request request = std::move(m_queue.front());
    m_queue.pop_front();
    // The answer may come after we are gone; it then changes nothing.
    QPointer<PageEnforcer> self(this);
    m_scripting.execute(request.script, [self, answered = std::move(request.answered)](const ScriptOutcome &outcome) {
        if (!self)
            return;
        // Cleared before the answer is handled, because that may queue a redirect, which can then
        // start at once. The runNext below then finds a script running and leaves the rest queued.
        self->m_running = false;
        answered(outcome);
        self->runNext();
    });
}
