#pragma once

#include <QString>

#include <optional>

// One request to a browser's tab in front: read its page, or send it to another address.
struct BrowserScript
{
    enum class Kind { readPage, sendAway };

    Kind kind = Kind::readPage;
    // The browser asked, as BrowserScripting::frontBrowser() named it.
    QString browser;
    // Where sendAway sends the tab.
    QString target;

    static BrowserScript read(const QString &browser) { return {Kind::readPage, browser, {}}; }
    static BrowserScript sendAway(const QString &browser, const QString &target)
    {
        return {Kind::sendAway, browser, target};
    }

    bool operator==(const BrowserScript &) const = default;
};

// What a request came back with: the page's address for a read that found one, or the error number of a
// request that failed. Neither: the request ran and found nothing (no window, no tab).
struct ScriptOutcome
{
    std::optional<QString> text;
    std::optional<int> error;

    bool operator==(const ScriptOutcome &) const = default;
};
