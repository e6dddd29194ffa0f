#pragma once

#include "SiteRules.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The messages between our browser extension, its host process and the app. On every leg a message is a
// 32-bit length in the machine's byte order followed by that many bytes of UTF-8 JSON, as browsers frame
// native messages. Each kind has a fixed shape; anything else is dropped where it arrives.
namespace NativeMessaging {

// The longest message either side accepts; page addresses longer than this are not looked at.
inline constexpr qsizetype maxMessage = 64 * 1024;

// The name browsers know our host by, and the file name of its manifests.
inline constexpr auto hostName = "app.torvanel.vellmora_quibra";

// The message with its length in front.
QByteArray frame(const QJsonObject &message);

// {"type":"page","url":…,"focused":…,"sentAway":…}: the extension's tab in front (an empty address: no tab) and
// whether its window has the focus. sentAway (left out when false): the browser is sending this page away by the
// extension's rules before it loads; the app still looks at the address the user asked for.
struct PageReport
{
    QString url;
    bool focused = true;
    bool sentAway = false;
};
QJsonObject pageMessage(const PageReport &report);
std::optional<PageReport> readPage(const QJsonObject &message);

// The one address the app sends pages to. A redirect or rule list that names another (a script, a file, another
// site) is refused by the host and the extension alike: whoever holds the app's end must not steer the browser.
inline constexpr auto sendAwayTarget = "about:blank";
bool isSendAwayTarget(const QString &url);
// A redirect or rule list well formed but for its target, which is not sendAwayTarget: dropped, and worth a log line.
bool sendsElsewhere(const QJsonObject &message);

// {"type":"redirect","url":…}: send the tab in front to sendAwayTarget.
QJsonObject redirectMessage(const QString &url);
std::optional<QString> readRedirect(const QJsonObject &message);

// {"type":"timing","ms":…}: how long, as the extension measured it, from the start of a navigation the app sent
// away to the commit of the page it was sent to.
QJsonObject timingMessage(double ms);
std::optional<double> readTiming(const QJsonObject &message);

// {"type":"rules","target":…,"domains":[…],"keywords":[…]}: the rules the extension has its browser send pages
// away by, to sendAwayTarget. Every entry must have its form; a list longer than SiteRules allows is refused whole.
QJsonObject rulesMessage(const SiteRules &rules);
std::optional<SiteRules> readRules(const QJsonObject &message);

// {"type":"rulesInstalled","count":…}: the extension's browser now sends pages away by that many rules.
QJsonObject rulesInstalledMessage(int count);
std::optional<int> readRulesInstalled(const QJsonObject &message);

// {"type":"hello","browser":…}: the first message of a host to the app, naming the browser that started it.
QJsonObject helloMessage(const QString &browser);
std::optional<QString> readHello(const QJsonObject &message);

// The calling extension's id from the arguments a browser starts its host with: Chromium-family browsers
// pass the caller's origin ("chrome-extension://<id>/"), Firefox the manifest's path and then the id.
std::optional<QString> callerID(const QStringList &arguments);

} // namespace NativeMessaging

// Cuts a byte stream into messages. A length above maxMessage spoils the stream for good: nothing after it
// can be trusted to start a message.
class FrameReader
{
public:
    void append(const QByteArray &bytes) { m_buffer.append(bytes); }
    // The next whole message as a JSON object; none when it is not all there yet, when the stream is spoilt,
    // or when the message is not a JSON object (then it is skipped: call again for the next).
    enum class Result { message, incomplete, illFormed, oversized };
    Result next(QJsonObject &message);
    // Bytes of a message that has not arrived whole.
    bool hasPartial() const { return !m_buffer.isEmpty(); }

private:
    QByteArray m_buffer;
    bool m_spoilt = false;
};
