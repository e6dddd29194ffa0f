#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The lines between the app and the call's helper process, which carries the page: one compact JSON object per
// line. Up, the page's messages as the page posts them (member "t"); down, the controller's commands (member
// "c": "begin", "answer" with "sdp", "mute" with "on", "hangup", "release"). Each side reads the other as untrusted:
// lines have a size limit and every message a fixed shape.
namespace CallWire {

// The longest line either side accepts; an offer or a caption is far shorter.
inline constexpr qsizetype maxLine = 256 * 1024;

// The object as one line, with its newline.
QByteArray line(const QJsonObject &object);

// A page message from a line: a JSON object whose "t" is one of the page's message types, with only the
// members that type has and only where they have its type (a member of another type is left out, so the
// controller reads its default). None for anything else.
std::optional<QJsonObject> readPageMessage(const QByteArray &line);

// Opens the microphone and makes the offer: the page loads idle, so a helper can be started ahead of the call.
QJsonObject beginCommand();
QJsonObject answerCommand(const QString &sdp);
QJsonObject muteCommand(bool on);
QJsonObject hangupCommand();
QJsonObject releaseCommand();

// The script that carries out a command in the page; none for a line that is not a well-formed command. The
// answer goes in as an encoded one-element array, so no text of it can break out of the script.
std::optional<QString> pageScript(const QByteArray &line);

} // namespace CallWire

// Cuts a byte stream into lines. A line longer than the limit spoils the stream for good: nothing after it can
// be trusted to start a line.
class CallLineReader
{
public:
    enum class Result { line, incomplete, oversized };

    void append(const QByteArray &bytes);
    // The next whole line, without its newline.
    Result next(QByteArray &line);

private:
    QByteArray m_buffer;
    bool m_spoilt = false;
};
