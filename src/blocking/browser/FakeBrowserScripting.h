#pragma once

#include "BrowserScripting.h"

#include <QList>

#include <utility>

// Browsers set by the test: the one in front, and every request with its answer held back until the test
// gives it (answer()), so a test sees what waits and in which order.
class FakeBrowserScripting : public BrowserScripting
{
    Q_OBJECT

public:
    using BrowserScripting::BrowserScripting;

    std::optional<QString> frontBrowser() const override { return front; }
    void execute(const BrowserScript &script, Done done) override
    {
        sent.append(script);
        waiting.append(std::move(done));
    }

    ScriptOutcome readNow(const QString &browser) override
    {
        sent.append(BrowserScript::read(browser));
        return pageNow;
    }

    void setSiteRules(const SiteRules &given) override { rules.append(given); }

    // Answers the oldest request still waiting.
    void answer(const ScriptOutcome &outcome)
    {
        Q_ASSERT(!waiting.isEmpty());
        const Done done = waiting.takeFirst();
        done(outcome);
    }

    // Tells the listener that the page in front changed.
    void changePage() { Q_EMIT pageChanged(); }

    std::optional<QString> front;
    QList<BrowserScript> sent;
    QList<Done> waiting;
    ScriptOutcome pageNow;  // what readNow() finds
    QList<SiteRules> rules; // every rule list given, in order
};
