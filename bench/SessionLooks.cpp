/*
 * Drives one screen look at a time through a real X display, confirming a stage before it starts
 * the next: key press, ask box, keyboard focus, typed question, request at the local server,
 * answer on screen, Escape. Input and window queries go through xdotool, while the fake server's
 * request count and the home's log supply the evidence that windows cannot give. start() comes
 * before the first look, because it registers the reply that a look waits for. A look that fails
 * returns a sentence at once and leaves m_done as it was.
 */
#include "SessionLooks.h"

#include "SessionThread.h"
#include "TempHome.h"

#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Applies to a single wait; look() makes five of them, so a whole look can take longer.
constexpr std::chrono::seconds stepLimit(30);
const QString lookPath = u"/api/vellmora/quibra"_s;

// What a user asks of the screen over a day.
const char *const questions[] = {
    "What does this thread say I should do first",
    "Summarise the last reply",
    "Which of these calls is today",
    "Is there anything here I forgot",
    "Read me the list",
    "What time was the walk",
    "What should I answer",
    "Where is the report block",
    "What was the breathing count",
    "Make this shorter",
};

} // namespace

SessionLooks::SessionLooks(const QProcessEnvironment &session, const TempHome &home)
    : m_session(session)
    , m_home(home)
{}

bool SessionLooks::start()
{
    if (!m_server.start())
        return false;
    m_server.on("GET", u"/api/health"_s, FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}}));
    // The answer points at a place on the screen, in the picture's pixels, as the server's answers do.
    m_server.on(
        "POST", lookPath,
        FakeHttpServer::Reply::json(
            200, QJsonObject{{u"speech"_s, u"Start with the report: it is the one thing only you can write, "
                                           u"and the calls can move."_s},
                             {u"point"_s, QJsonObject{{u"x"_s, 620}, {u"y"_s, 410}, {u"label"_s, u"the report"_s}}}}));
    return true;
}

// Blocks without turning the event loop, so the fake server answers between calls, not during one.
// Callers that search treat nullopt and empty output alike, as no window.
std::optional<QString> SessionLooks::xdotool(const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(m_session);
    process.start(u"xdotool"_s, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool SessionLooks::visible(const QString &titlePattern) const
{
    return !xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, titlePattern}).value_or(QString()).isEmpty();
}

bool SessionLooks::during(const std::function<bool()> &condition) const
{
    // MultilineOption lets ^ match at the start of any line: "look error timeout" matches, "the
    // look error timeout" does not. Matching starts at the log's present length, so an error from
    // an earlier look cannot end this wait.
    static const QRegularExpression failure(u"^\\S+ error "_s, QRegularExpression::MultilineOption);
    const qsizetype from = m_home.logText().size();
    // Kept apart from waitServing's result, which is also true when a logged failure ended the
    // wait.
    bool met = false;
    SessionThread::waitServing(
        [&] {
            met = condition();
            return met || failure.match(m_home.logText().mid(from)).hasMatch();
        },
        stepLimit);
    return met;
}

std::optional<QString> SessionLooks::look()
{
    // Both counts are taken before the key press, so earlier looks cannot satisfy the waits below:
    // after 3 requests, this look needs a fourth.
    const int asked = m_server.count(lookPath);
    const QString closedLine = u"quibra closed by esc"_s;
    const qsizetype closed = m_home.logText().count(closedLine);
    // A tap: pressed and let go at once, so the ask box opens rather than the drawing canvas.
    if (!xdotool({u"key"_s, u"ctrl+alt+space"_s}))
        return u"xdotool could not press the look key"_s;
    std::optional<QString> ask;
    if (!during([&] {
            const std::optional<QString> found =
                xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Ask( |$)"_s});
            // xdotool prints one window id per line; the first is kept for the focus check.
            ask = found && !found->isEmpty() ? std::optional(found->section(QLatin1Char('\n'), 0, 0)) : std::nullopt;
            return ask.has_value();
        }))
        return u"the look key brought no ask box"_s;
    // Typed keys go to the focused window, so typing waits until that is the ask box.
    if (!during([&] { return xdotool({u"getwindowfocus"_s}) == ask; }))
        return u"the ask box did not take the keyboard"_s;
    // The eleventh look (m_done 10) starts the ten questions over. A failed look leaves m_done
    // alone, so the next one repeats its question.
    const QString question = QString::fromUtf8(questions[m_done % int(std::size(questions))]);
    if (!xdotool({u"type"_s, u"--delay"_s, u"15"_s, question}) || !xdotool({u"key"_s, u"Return"_s}))
        return u"xdotool could not type the question"_s;
    if (!during([&] { return m_server.count(lookPath) > asked; }))
        return u"the look asked nothing of the server"_s;
    if (!during([&] { return visible(u"^Answer( |$)"_s); }))
        return u"the answer was not shown"_s;
    if (!xdotool({u"key"_s, u"Escape"_s}))
        return u"xdotool could not press Escape"_s;
    if (!during([&] {
            // The log shows that Escape closed this look, the window search that nothing of it is
            // left on screen.
            return m_home.logText().count(closedLine) > closed && !visible(u"^(Ask|Answer|Thinking|Halo)( |$)"_s);
        }))
        return u"Escape did not put the answer away"_s;
    ++m_done;
    return std::nullopt;
}
