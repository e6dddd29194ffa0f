/*
 * Builds and reads the JSON objects the three sides exchange, and cuts an incoming byte stream
 * back into such objects. Every kind of message has a builder that sets its "type" and a reader
 * that returns nothing when the type or a field has the wrong form, so a caller can try the
 * readers in turn on one object. Outgoing objects pass through frame; incoming bytes collect in a
 * FrameReader, whose next hands out at most one object per call. The free functions keep no state,
 * while FrameReader keeps its buffer and its spoilt flag.
 */
#include "NativeMessaging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdint>
#include <cstring>

using namespace Qt::StringLiterals;

namespace NativeMessaging {

// The length is not checked against maxMessage here, so whoever builds a message that can grow has
// to keep it short: a FrameReader gives up the whole stream at a longer one.
QByteArray frame(const QJsonObject &message)
{
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    const auto length = static_cast<std::uint32_t>(body.size());
    // Needs no initial value, as the copy below fills all four bytes. A body of 13 bytes makes a
    // frame of 17.
    QByteArray framed(sizeof length, Qt::Uninitialized);
    std::memcpy(framed.data(), &length, sizeof length);
    return framed + body;
}

QJsonObject pageMessage(const PageReport &report)
{
    QJsonObject message{{u"type"_s, u"page"_s}, {u"url"_s, report.url}, {u"focused"_s, report.focused}};
    if (report.sentAway)
        message.insert(u"sentAway"_s, true);
    return message;
}

std::optional<PageReport> readPage(const QJsonObject &message)
{
    const QJsonValue url = message.value(u"url"_s);
    const QJsonValue focused = message.value(u"focused"_s);
    const QJsonValue sentAway = message.value(u"sentAway"_s);
    // A missing flag is well formed and gets its default below; one of another type, such as 1 or
    // null, has the whole message refused.
    const auto optionalFlag = [](const QJsonValue &value) { return value.isBool() || value.isUndefined(); };
    if (message.value(u"type"_s) != u"page"_s || !url.isString() || !optionalFlag(focused) || !optionalFlag(sentAway))
        return std::nullopt;
    return PageReport{url.toString(), focused.toBool(true), sentAway.toBool(false)};
}

QJsonObject redirectMessage(const QString &url)
{
    return {{u"type"_s, u"redirect"_s}, {u"url"_s, url}};
}

bool isSendAwayTarget(const QString &url)
{
    return url == QLatin1String(sendAwayTarget);
}

bool sendsElsewhere(const QJsonObject &message)
{
    const QJsonValue type = message.value(u"type"_s);
    // The two kinds keep their address under different names. A missing or non-string address
    // gives false below, since that message is malformed and does not name another place.
    const QJsonValue target = message.value(type == u"redirect"_s ? u"url"_s : u"target"_s);
    return (type == u"redirect"_s || type == u"rules"_s) && target.isString() && !isSendAwayTarget(target.toString());
}

std::optional<QString> readRedirect(const QJsonObject &message)
{
    const QJsonValue url = message.value(u"url"_s);
    if (message.value(u"type"_s) != u"redirect"_s || !url.isString() || !isSendAwayTarget(url.toString()))
        return std::nullopt;
    return url.toString();
}

QJsonObject timingMessage(double ms)
{
    return {{u"type"_s, u"timing"_s}, {u"ms"_s, ms}};
}

std::optional<double> readTiming(const QJsonObject &message)
{
    // A missing field reads as undefined, which isDouble refuses. The range test below is a
    // negated "inside" test, so a NaN would be refused as well.
    const QJsonValue ms = message.value(u"ms"_s);
    // Up to a minute: anything longer is not a navigation that was waited for.
    if (message.value(u"type"_s) != u"timing"_s || !ms.isDouble() || !(ms.toDouble() >= 0 && ms.toDouble() <= 60000))
        return std::nullopt;
    return ms.toDouble();
}

QJsonObject rulesMessage(const SiteRules &rules)
{
    return {{u"type"_s, u"rules"_s},
            {u"target"_s, rules.target},
            {u"domains"_s, QJsonArray::fromStringList(rules.domains)},
            {u"keywords"_s, QJsonArray::fromStringList(rules.keywords)}};
}

std::optional<SiteRules> readRules(const QJsonObject &message)
{
    const QJsonValue target = message.value(u"target"_s);
    const QJsonValue domains = message.value(u"domains"_s);
    const QJsonValue keywords = message.value(u"keywords"_s);
    if (message.value(u"type"_s) != u"rules"_s || !target.isString() || !domains.isArray() || !keywords.isArray())
        return std::nullopt;
    SiteRules rules;
    rules.target = target.toString();
    if (!isSendAwayTarget(rules.target))
        return std::nullopt;
    const QJsonArray domainList = domains.toArray();
    const QJsonArray keywordList = keywords.toArray();
    // Both limits are inclusive and are tested before an entry is looked at: 4000 domains pass,
    // 4001 have the list refused.
    if (domainList.size() > SiteRules::maxDomains || keywordList.size() > SiteRules::maxKeywords)
        return std::nullopt;
    for (const QJsonValue &domain : domainList) {
        // One bad entry, such as "Example.com" with its capital, refuses the whole list.
        // SiteRules::of applies the same tests when it builds a list.
        if (!domain.isString() || !SiteRules::isDomain(domain.toString()))
            return std::nullopt;
        rules.domains.append(domain.toString());
    }
    for (const QJsonValue &keyword : keywordList) {
        if (!keyword.isString() || !SiteRules::isRuleKeyword(keyword.toString()))
            return std::nullopt;
        rules.keywords.append(keyword.toString());
    }
    return rules;
}

QJsonObject rulesInstalledMessage(int count)
{
    return {{u"type"_s, u"rulesInstalled"_s}, {u"count"_s, count}};
}

std::optional<int> readRulesInstalled(const QJsonObject &message)
{
    const QJsonValue count = message.value(u"count"_s);
    // The domains' rule, the one for international names and one per keyword.
    constexpr int most = 2 + int(SiteRules::maxKeywords);
    // toInt(-1) gives -1 for a number that is not a whole int, so 3.5 differs from it and is
    // refused. A real -1 equals that fallback, hence the separate test for negatives. With 200
    // keywords the top is 202.
    if (message.value(u"type"_s) != u"rulesInstalled"_s || !count.isDouble() || count.toDouble() != count.toInt(-1) ||
        count.toInt() < 0 || count.toInt() > most)
        return std::nullopt;
    return count.toInt();
}

QJsonObject helloMessage(const QString &browser)
{
    return {{u"type"_s, u"hello"_s}, {u"browser"_s, browser}};
}

std::optional<QString> readHello(const QJsonObject &message)
{
    const QJsonValue browser = message.value(u"browser"_s);
    if (message.value(u"type"_s) != u"hello"_s || !browser.isString() || browser.toString().isEmpty())
        return std::nullopt;
    return browser.toString();
}

std::optional<QString> callerID(const QStringList &arguments)
{
    const QString origin = u"chrome-extension://"_s;
    for (const QString &argument : arguments) {
        if (!argument.startsWith(origin))
            continue;
        const QString id = argument.mid(origin.size()).section(u'/', 0, 0);
        return id.isEmpty() ? std::nullopt : std::optional(id);
    }
    // Firefox: the manifest's path, then the extension's id.
    if (arguments.size() == 2 && arguments.at(0).endsWith(u".json"_s) && !arguments.at(1).isEmpty())
        return arguments.at(1);
    return std::nullopt;
}

} // namespace NativeMessaging

FrameReader::Result FrameReader::next(QJsonObject &message)
{
    std::uint32_t length = 0;
    if (m_spoilt)
        return Result::oversized;
    if (m_buffer.size() < qsizetype(sizeof length))
        return Result::incomplete;
    std::memcpy(&length, m_buffer.constData(), sizeof length);
    // Tested before waiting for the body, or a huge length would have the reader collect bytes for
    // a message it will refuse. Exactly 65536 is still accepted.
    if (length > std::uint32_t(NativeMessaging::maxMessage)) {
        m_spoilt = true;
        m_buffer.clear();
        return Result::oversized;
    }
    if (m_buffer.size() < qsizetype(sizeof length + length))
        return Result::incomplete;
    const QByteArray body = m_buffer.mid(sizeof length, length);
    // Taken out before parsing, so after an ill-formed body the next call starts at the following
    // length. A length of 0 ends up there too, as an empty body holds no object.
    m_buffer.remove(0, sizeof length + length);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Result::illFormed;
    message = document.object();
    return Result::message;
}
