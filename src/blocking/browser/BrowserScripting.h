#pragma once

#include "BrowserScript.h"
#include "SiteRules.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The way into the browsers' tabs: which browser is in front, and requests to its tab in front. The real one
// talks to our browser extension; tests use FakeBrowserScripting.
class BrowserScripting : public QObject
{
    Q_OBJECT

public:
    // The error of a request to a browser we cannot drive: our extension is not in it, or not connected.
    static constexpr int notAllowed = -1743;

    using Done = std::function<void(const ScriptOutcome &)>;

    using QObject::QObject;
    ~BrowserScripting() override = default;

    // The browser in front, by the name requests take; none when no browser is in front.
    virtual std::optional<QString> frontBrowser() const = 0;
    // Runs one request; done is called exactly once, later, on this object's thread. Requests run in any
    // order the caller issues them, so the caller queues them.
    virtual void execute(const BrowserScript &script, Done done) = 0;
    // Runs one read at once and returns its outcome; only for a caller that must know before it returns.
    virtual ScriptOutcome readNow(const QString &browser) = 0;
    // The pages the browsers may send away by themselves, before they load, from now on (and every browser
    // that connects later); the requests above stay the way for everything else.
    virtual void setSiteRules(const SiteRules &rules) = 0;

Q_SIGNALS:
    // A browser's tab in front showed another page, or another tab or window came to the front.
    void pageChanged();
};
