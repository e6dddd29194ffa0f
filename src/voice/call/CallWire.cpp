/*
 * Defines the line format in which a call's page and its controller talk: one JSON object per
 * line. Messages from the page pass through readPageMessage(), which lets through only known types
 * and members. Commands are built as objects, written by line() and turned by pageScript() into
 * the script call that carries them out. CallLineReader cuts the incoming bytes back into lines,
 * under the same maxLine limit that the parsing applies.
 */
#include "CallWire.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>

namespace {

enum class WireKind { string, number, boolean };

struct WireMember
{
    const char *name;
    WireKind kind;
};

// Two members are the most a message can have here; a third needs a larger array. A null name
// marks an unused place, and the reading loop skips it.
struct WireMessage
{
    const char *type;
    std::array<WireMember, 2> members; // unused places have no name
};

// The page's messages and their members.
constexpr std::array<WireMessage, 10> pageMessages{{
    {"offer", {{{"sdp", WireKind::string}, {}}}},
    {"live", {}},
    {"level", {{{"v", WireKind::number}, {}}}},
    {"speaking", {{{"on", WireKind::boolean}, {}}}},
    {"heard", {{{"text", WireKind::string}, {"item", WireKind::string}}}},
    {"said", {{{"text", WireKind::string}, {"item", WireKind::string}}}},
    {"response", {{{"n", WireKind::number}, {}}}},
    {"state", {{{"s", WireKind::string}, {}}}},
    {"error", {{{"code", WireKind::string}, {}}}},
    {"mic", {{{"open", WireKind::boolean}, {}}}},
}};

// A missing member arrives as an undefined value, which matches no kind. Whole numbers count as
// doubles in QJsonValue, so they pass as numbers.
bool wireKindMatches(const QJsonValue &value, WireKind kind)
{
    switch (kind) {
    case WireKind::string:
        return value.isString();
    case WireKind::number:
        return value.isDouble();
    case WireKind::boolean:
        return value.isBool();
    }
    return false;
}

std::optional<QJsonObject> wireObject(const QByteArray &line)
{
    // Checked before parsing, so an overlong line costs no parsing work.
    if (line.size() > CallWire::maxLine)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QJsonObject wireCommand(const char *name, QJsonObject members = {})
{
    // Inserted last, so the command name replaces a member that happens to be called "c".
    members.insert(QStringLiteral("c"), QString::fromLatin1(name));
    return members;
}

} // namespace

namespace CallWire {

QByteArray line(const QJsonObject &object)
{
    // Compact JSON escapes every line break inside strings, so the line ends only at its newline.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<QJsonObject> readPageMessage(const QByteArray &line)
{
    const std::optional<QJsonObject> object = wireObject(line);
    if (!object)
        return std::nullopt;
    const QJsonValue type = object->value(QStringLiteral("t"));
    if (!type.isString())
        return std::nullopt;
    for (const WireMessage &message : pageMessages) {
        if (type.toString() != QLatin1String(message.type))
            continue;
        // The result is built afresh instead of passing the parsed object on. A heard message with
        // text "hi", item 5 and an extra member x comes out with only t and text: the wrong kind
        // and the unknown name are dropped, yet the message counts. Callers must therefore expect
        // missing members.
        QJsonObject read{{QStringLiteral("t"), type}};
        for (const WireMember &member : message.members) {
            if (!member.name)
                continue;
            const QString name = QString::fromLatin1(member.name);
            const QJsonValue value = object->value(name);
            if (wireKindMatches(value, member.kind))
                read.insert(name, value);
        }
        return read;
    }
    return std::nullopt;
}

QJsonObject answerCommand(const QString &sdp)
{
    return wireCommand("answer", {{QStringLiteral("sdp"), sdp}});
}

QJsonObject muteCommand(bool on)
{
    return wireCommand("mute", {{QStringLiteral("on"), on}});
}

QJsonObject hangupCommand()
{
    return wireCommand("hangup");
}

QJsonObject beginCommand()
{
    return wireCommand("begin");
}

QJsonObject releaseCommand()
{
    return wireCommand("release");
}

std::optional<QString> pageScript(const QByteArray &line)
{
    const std::optional<QJsonObject> object = wireObject(line);
    if (!object)
        return std::nullopt;
    // A missing or non-string command turns into an empty string here, matches none of the names
    // and ends in nullopt.
    const QString command = object->value(QStringLiteral("c")).toString();
    if (command == QLatin1String("answer")) {
        const QJsonValue sdp = object->value(QStringLiteral("sdp"));
        if (!sdp.isString())
            return std::nullopt;
        // QJsonDocument writes only objects and arrays, so the text travels in a one-element array
        // and [0] takes it out again. The text a"b becomes answer(["a\"b"][0], []): quotes and
        // line breaks are escaped and stay inside the string literal.
        const QByteArray encoded = QJsonDocument(QJsonArray{sdp}).toJson(QJsonDocument::Compact);
        return QStringLiteral("answer(") + QString::fromUtf8(encoded) + QStringLiteral("[0], [])");
    }
    if (command == QLatin1String("mute")) {
        const QJsonValue on = object->value(QStringLiteral("on"));
        if (!on.isBool())
            return std::nullopt;
        return on.toBool() ? QStringLiteral("mute(true)") : QStringLiteral("mute(false)");
    }
    if (command == QLatin1String("begin"))
        return QStringLiteral("begin()");
    if (command == QLatin1String("hangup"))
        return QStringLiteral("hangup()");
    if (command == QLatin1String("release"))
        return QStringLiteral("release()");
    return std::nullopt;
}

} // namespace CallWire

void CallLineReader::append(const QByteArray &bytes)
{
    // Once spoilt, further bytes are dropped, so the buffer no longer grows.
    if (!m_spoilt)
        m_buffer.append(bytes);
}

// One append may bring several lines, so this is to be called until it stops returning a line.
// After "ab\ncd" it yields "ab", then incomplete, with "cd" kept for later bytes.
CallLineReader::Result CallLineReader::next(QByteArray &line)
{
    if (m_spoilt)
        return Result::oversized;
    const qsizetype end = m_buffer.indexOf('\n');
    // Too long is either a finished line above the limit or an unfinished one that has already
    // passed it. Exactly maxLine bytes without a newline still wait, as the newline may come next.
    // Shorter lines ahead of the long one are handed out first.
    if (end > CallWire::maxLine || (end < 0 && m_buffer.size() > CallWire::maxLine)) {
        m_spoilt = true;
        m_buffer.clear();
        return Result::oversized;
    }
    if (end < 0)
        return Result::incomplete;
    line = m_buffer.left(end);
    m_buffer.remove(0, end + 1);
    return Result::line;
}
