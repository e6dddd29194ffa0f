#include "SiteRules.h"

#include "BlockCatalog.h"
#include "BlockCategory.h"
#include "Blocker.h"
#include "NativeMessaging.h"

#include <QSet>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Room kept in a rules message for its type, its target and the JSON around the lists.
constexpr qsizetype kRulesFrame = 512;

bool isRuleCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
}

} // namespace

bool SiteRules::isDomain(const QString &text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    for (const QStringView label : QStringView(text).split(u'.')) {
        if (label.isEmpty() || label.size() > 63 || !std::all_of(label.begin(), label.end(), isRuleCharacter))
            return false;
    }
    return true;
}

std::optional<QString> SiteRules::ruleDomain(const QString &site)
{
    // The app drops one leading "www." from the page's host before it compares: a listed "www.example.com"
    // covers the hosts below it but not itself, which a browser rule cannot say.
    if (site.startsWith(u"www."_s))
        return std::nullopt;
    // Browsers show a host in its "xn--" form; the app compares the form QUrl reads it in. Only a site that
    // is that form of its own browser form names the same hosts on both sides (an upper-case entry, or one with a
    // port or a path, matches no host in the app, and no rule is made for it).
    const QString domain = QString::fromLatin1(QUrl::toAce(site));
    if (!isDomain(domain) || QUrl::fromAce(domain.toLatin1()) != site)
        return std::nullopt;
    return domain;
}

bool SiteRules::isRuleKeyword(const QString &keyword)
{
    // Without a dot a keyword is found inside one label. The app does not look inside the leading "www." it
    // drops, so a keyword that fits inside "www" would be found by a browser rule where the app does not look.
    if (keyword.isEmpty() || keyword.size() > 63 || !std::all_of(keyword.begin(), keyword.end(), isRuleCharacter))
        return false;
    return !u"www"_s.contains(keyword);
}

SiteRules SiteRules::of(const QStringList &sites, const QList<BlockCategory> &categories, const QString &target)
{
    SiteRules rules;
    if (target.size() > maxTarget)
        return rules;
    rules.target = target;
    qsizetype size = kRulesFrame + target.size();
    const auto fits = [&size](const QString &entry) {
        size += entry.size() + 3; // its quotes and comma
        return size <= NativeMessaging::maxMessage;
    };
    QStringList domains = sites;
    QStringList keywords;
    for (const BlockCategory &category : categories) {
        domains += category.domains;
        keywords += category.hostKeywords;
    }
    for (const QString &keyword : std::as_const(keywords)) {
        if (rules.keywords.size() < maxKeywords && isRuleKeyword(keyword) && !rules.keywords.contains(keyword) &&
            fits(keyword))
            rules.keywords.append(keyword);
    }
    QSet<QString> seen;
    for (const QString &site : std::as_const(domains)) {
        const std::optional<QString> domain = ruleDomain(site);
        if (rules.domains.size() < maxDomains && domain && !seen.contains(*domain) && fits(*domain)) {
            seen.insert(*domain);
            rules.domains.append(*domain);
        }
    }
    return rules;
}

SiteRules SiteRules::of(const Blocker &blocker, const QString &target)
{
    const QSet<QString> active = blocker.activeCategories();
    QList<BlockCategory> categories;
    for (const BlockCategory &category : BlockCatalog::all()) {
        if (active.contains(category.id))
            categories.append(category);
    }
    return of(blocker.sites, categories, target);
}
