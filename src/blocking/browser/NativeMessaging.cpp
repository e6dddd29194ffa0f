#include "NativeMessaging.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdint>
#include <cstring>

using namespace Qt::StringLiterals;

namespace NativeMessaging {

QByteArray frame(const QJsonObject &message)
{
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    const auto length = static_cast<std::uint32_t>(body.size());
    QByteArray framed(sizeof length, Qt::Uninitialized);
    std::memcpy(framed.data(), &length, sizeof length);
    return framed + body;
}

QJsonObject pageMessage(const PageReport &report)
{
    return {{u"type"_s, u"page"_s}, {u"url"_s, report.url}, {u"focused"_s, report.focused}};
}

std::optional<PageReport> readPage(const QJsonObject &message)
{
    const QJsonValue url = message.value(u"url"_s);
    const QJsonValue focused = message.value(u"focused"_s);
    if (message.value(u"type"_s) != u"page"_s || !url.isString() || !(focused.isBool() || focused.isUndefined()))
        return std::nullopt;
    return PageReport{url.toString(), focused.toBool(true)};
}

QJsonObject redirectMessage(const QString &url)
{
    return {{u"type"_s, u"redirect"_s}, {u"url"_s, url}};
}

std::optional<QString> readRedirect(const QJsonObject &message)
{
    const QJsonValue url = message.value(u"url"_s);
    if (message.value(u"type"_s) != u"redirect"_s || !url.isString() || url.toString().isEmpty())
        return std::nullopt;
    return url.toString();
}

QJsonObject timingMessage(double ms)
{
    return {{u"type"_s, u"timing"_s}, {u"ms"_s, ms}};
}

std::optional<double> readTiming(const QJsonObject &message)
{
    const QJsonValue ms = message.value(u"ms"_s);
    // Up to a minute: anything longer is not a navigation that was waited for.
    if (message.value(u"type"_s) != u"timing"_s || !ms.isDouble() || !(ms.toDouble() >= 0 && ms.toDouble() <= 60000))
        return std::nullopt;
    return ms.toDouble();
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
    if (length > std::uint32_t(NativeMessaging::maxMessage)) {
        m_spoilt = true;
        m_buffer.clear();
        return Result::oversized;
    }
    if (m_buffer.size() < qsizetype(sizeof length + length))
        return Result::incomplete;
    const QByteArray body = m_buffer.mid(sizeof length, length);
    m_buffer.remove(0, sizeof length + length);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Result::illFormed;
    message = document.object();
    return Result::message;
}
