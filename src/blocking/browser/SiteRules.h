#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Blocker;
struct BlockCategory;

// What our extension has its browser send away by itself, before the page loads: a tab's page on one of the
// domains or below one, or on a host that contains one of the keywords, goes to target. The rules say only what
// the app's own page check would block, so the browser never closes a page that the app would leave open; an
// entry they cannot say as exactly is left out, and the app's check of the page in front still catches it.
struct SiteRules
{
    // The most entries a rule list carries; the rest is left to the app's check.
    static constexpr qsizetype maxDomains = 4000;
    static constexpr qsizetype maxKeywords = 200;
    // The longest target address.
    static constexpr qsizetype maxTarget = 2048;

    QString target;
    QStringList domains;  // lower-case ASCII, international names in their "xn--" form
    QStringList keywords; // lower-case letters, digits and hyphens

    bool operator==(const SiteRules &) const = default;

    // The rules for the user's sites and the categories given (in catalogue order), sending pages to target.
    // The list stays small enough to travel as one message; entries past that are left to the app's check.
    static SiteRules of(const QStringList &sites, const QList<BlockCategory> &categories, const QString &target);
    // The rules for the blocker's sites and its categories in force now.
    static SiteRules of(const Blocker &blocker, const QString &target);

    // The domain a browser rule names for a listed site or category domain: the form the browser shows the host
    // in; none when the browser's match (that host and every host below it) would differ from the app's.
    static std::optional<QString> ruleDomain(const QString &site);
    // True when a host keyword means the same in a browser rule as in the app's check.
    static bool isRuleKeyword(const QString &keyword);
    // True for a domain as rules carry it: labels of lower-case letters, digits and hyphens, joined by dots.
    static bool isDomain(const QString &text);
};
