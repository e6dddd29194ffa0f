#include "ChildProcess.h"
#include "EndToEnd.h"
#include "FakeHttpServer.h"
#include "KnownText.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"
#include "TextReader.h"

#include <QCoroTask>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

// One screen look with the real application on its own X display: a window of known text, the look key tapped
// over it, a question typed into the ask box, the request on the loopback server, the answer bubble on screen.
namespace {

const QSize screenSize(1920, 1080);
const QString question = QStringLiteral("What grew this quarter");
const QString speech = QStringLiteral("Revenue grew twelve percent this quarter.");
const QString healthPath = QStringLiteral("/api/health");
const QString lookPath = QStringLiteral("/api/vellmora/quibra");

// Where the pointer rests: on the first known line, a little into it.
QPoint pointer()
{
    const QRect line = KnownText::lineOnScreen(0);
    return QPoint(line.left() + line.width() * 2 / 5, line.center().y());
}

QStringList wordsOf(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[^a-z0-9]+"));
    return text.toLower().split(separators, Qt::SkipEmptyParts);
}

// How many words of a known line the recognised texts hold; recognition may get a letter wrong here and there.
int knownWordsFound(const QString &known, const QStringList &read)
{
    QStringList seen;
    for (const QString &text : read)
        seen << wordsOf(text);
    int found = 0;
    for (const QString &word : wordsOf(known))
        found += seen.contains(word) ? 1 : 0;
    return found;
}

} // namespace

class LookEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;
    FakeHttpServer m_server;
    QProcess m_xvfb;
    QProcess m_window;
    QProcess m_app;
    QByteArray m_appOutput;
    QProcessEnvironment m_session;

    // What a failure message ends with: the application's state, the end of its log and of its own output.
    QString diagnosis()
    {
        QString text = QStringLiteral("\n--- app ");
        text += m_app.state() == QProcess::NotRunning ? QStringLiteral("ended, exit code %1").arg(m_app.exitCode())
                                                      : QStringLiteral("running");
        const QStringList log = m_home->logText().split(QLatin1Char('\n'));
        text += QStringLiteral("\n--- log tail:\n") + log.mid(qMax(0, log.size() - 30)).join(QLatin1Char('\n'));
        text += QStringLiteral("\n--- output tail:\n") + QString::fromLocal8Bit(m_appOutput.right(3000));
        text += QStringLiteral("\n--- visible windows:");
        const QStringList windows =
            tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"), QStringLiteral(".*")})
                .value_or(QString())
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &window : windows) {
            text += QStringLiteral(" \"") +
                    tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}).value_or(QString()) +
                    QLatin1Char('"');
        }
        text += QStringLiteral("\n--- requests:");
        for (const FakeHttpServer::Request &request : m_server.requests())
            text += QLatin1Char(' ') + QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
        return text;
    }

    // A tool on the test's display; its standard output, trimmed, or nothing when it failed.
    std::optional<QString> tool(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_session);
        process.start(program, arguments);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    // The first visible window whose title matches the pattern.
    std::optional<QString> visibleWindow(const QString &titlePattern)
    {
        const std::optional<QString> found =
            tool(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern});
        if (!found || found->isEmpty())
            return std::nullopt;
        return found->split(QLatin1Char('\n')).first();
    }

    // xdotool on the test's display.
    bool xdotool(const QStringList &arguments) { return tool(QStringLiteral("xdotool"), arguments).has_value(); }

    // Without a compositor the canvas's window is cut to its hint pill and the strokes, so the extents of its shape
    // reach a point once the application has drawn the stroke there. A window with no shape (a compositor dims the
    // whole screen) has nothing to read: the point counts as reached.
    bool drawnThrough(const QString &canvas, QPoint point)
    {
        const std::optional<QString> info =
            tool(QStringLiteral("xwininfo"), {QStringLiteral("-shape"), QStringLiteral("-id"), canvas});
        if (!info)
            return false;
        static const QRegularExpression extents(
            QStringLiteral("Window shape extents:\\s+(\\d+)x(\\d+)([+-]\\d+)([+-]\\d+)"));
        const QRegularExpressionMatch match = extents.match(*info);
        if (!match.hasMatch())
            return info->contains(QStringLiteral("No window shape defined"));
        const QRect shape(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                          match.captured(2).toInt());
        return shape.contains(point);
    }

    bool appRunning() const { return m_app.state() == QProcess::Running; }
    // The log written since an earlier length of it.
    QString logSince(qsizetype length) const { return m_home->logText().mid(length); }
    bool logHas(const QString &text) const { return m_home->logText().contains(text); }

    // Waits while the look runs; gives up at once when the look logs a failure or the application ends.
    bool duringLook(const std::function<bool()> &condition)
    {
        static const QRegularExpression failure(QStringLiteral("^\\S+ error "), QRegularExpression::MultilineOption);
        bool met = false;
        waitUntil([&] {
            met = condition();
            return met || failure.match(m_home->logText()).hasMatch() || !appRunning();
        });
        return met;
    }

    // The screen as the X server shows it.
    QImage screenshot()
    {
        QProcess process;
        process.setProcessEnvironment(m_session);
        process.start(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
        if (!process.waitForFinished(15000) || process.exitCode() != 0)
            return {};
        return QImage::fromData(process.readAllStandardOutput(), "PNG");
    }

    // An Escape press reaches the known-text window once it has the keyboard focus: the look holds Escape no
    // longer.
    bool escapeReachesTheKnownText()
    {
        const std::optional<QString> known = visibleWindow(QRegularExpression::escape(KnownText::title));
        if (!known || !xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), *known}))
            return false;
        m_window.readAll();
        if (!xdotool({QStringLiteral("key"), QStringLiteral("Escape")}))
            return false;
        return waitUntil([&] { return m_window.canReadLine(); }, 3000) && m_window.readLine().trimmed() == "escape";
    }

    // The look's error lines in a stretch of the log.
    static QStringList errorLines(const QString &log)
    {
        static const QRegularExpression error(QStringLiteral("^\\S+ error .*$"), QRegularExpression::MultilineOption);
        QStringList found;
        for (auto it = error.globalMatch(log); it.hasNext();)
            found << it.next().captured();
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const std::optional<QString> missing = ChildProcess::missingProgram({"Xvfb", "xdotool", "import"});
        QVERIFY2(!missing, qPrintable(missing.value_or(QString())));
        QVERIFY2(QFileInfo::exists(TestSession::program("vellmora-quibra")), "the application is not built");

        // An X server of our own: the look key's grab never meets another test's grab on a shared display.
        ChildProcess::endsWithTest(m_xvfb);
        ChildProcess::endsWithTest(m_window);
        ChildProcess::endsWithTest(m_app);
        QString problem;
        const std::optional<QString> started = ChildProcess::startXServer(m_xvfb, screenSize, problem);
        QVERIFY2(started, qPrintable(problem));
        const QString display = *started;

        m_home = std::make_unique<TempHome>();
        QVERIFY(m_home->isValid());
        m_session = ChildProcess::x11Session(display); // with the temporary home's XDG folders

        QVERIFY(m_server.start());
        m_server.on("GET", healthPath, FakeHttpServer::Reply::json(200, QJsonObject{{QStringLiteral("ok"), true}}));
        const QPoint target = pointer() * (1568.0 / screenSize.width());
        m_server.on("POST", lookPath,
                    FakeHttpServer::Reply::json(
                        200, QJsonObject{{QStringLiteral("speech"), speech},
                                         {QStringLiteral("point"),
                                          QJsonObject{{QStringLiteral("x"), target.x()},
                                                      {QStringLiteral("y"), target.y()},
                                                      {QStringLiteral("label"), QStringLiteral("revenue grew")}}}}));

        // Sharing was agreed to earlier, so no question opens; answers are shown, not spoken.
        {
            SqliteDefaults defaults(m_home->paths().settingsDatabase());
            QVERIFY2(defaults.errorText().isEmpty(), qPrintable(defaults.errorText()));
            defaults.setBoolean(QStringLiteral("aiSharingConsentV2"), true);
            defaults.setBoolean(QStringLiteral("aiSharingConsentV2Asked"), true);
            defaults.setBoolean(QStringLiteral("voiceOn"), false);
        }

        m_window.setProcessEnvironment(m_session);
        m_window.start(TestSession::program("known_text_window"), {});
        QVERIFY2(waitUntil([&] { return m_window.canReadLine() || m_window.state() == QProcess::NotRunning; }) &&
                     m_window.readLine().trimmed() == "shown",
                 qPrintable(QStringLiteral("the known-text window did not show: ") +
                            QString::fromLocal8Bit(m_window.readAllStandardError())));
        QVERIFY(tool(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QString::number(pointer().x()), QString::number(pointer().y())}));

        QProcessEnvironment appSession = m_session;
        appSession.insert(QStringLiteral("VELLMORA_SERVER_URL"), m_server.url().toString());
        m_app.setProcessEnvironment(appSession);
        m_app.setProcessChannelMode(QProcess::MergedChannels);
        connect(&m_app, &QProcess::readyReadStandardOutput, this, [this] { m_appOutput += m_app.readAll(); });
        // Started as the session starts it at login: the tray only, no home window over the text.
        m_app.start(TestSession::program("vellmora-quibra"), {QStringLiteral("--login-item")});
        QVERIFY2(m_app.waitForStarted(10000), qPrintable(m_app.errorString()));
    }

    void cleanupTestCase()
    {
        ChildProcess::stop(m_app);
        ChildProcess::stop(m_window);
        ChildProcess::stop(m_xvfb);
    }

    void knownTextIsReadableOnTheScreen()
    {
        // What the look will read, read here with the same reader: the lines are on the display and legible.
        TextReader reader(1, TextReader::findTessdata());
        QStringList read;
        const bool legible = waitUntil(
            [&] {
                const QImage screen = screenshot();
                if (screen.isNull())
                    return false;
                read.clear();
                for (const ScreenLine &line : QCoro::waitFor(reader.read(screen.copy(KnownText::frame))))
                    read << line.text;
                for (const QString &known : KnownText::lines()) {
                    if (knownWordsFound(known, read) < 2)
                        return false;
                }
                return true;
            },
            15000);
        QVERIFY2(legible, qPrintable(QStringLiteral("read: ") + read.join(QStringLiteral(" | "))));
    }

    void appLaunchesAgainstTheLoopbackServer()
    {
        QVERIFY2(waitUntil([&] { return logHas(QStringLiteral("launch finished loginItem=yes")) || !appRunning(); }) &&
                     appRunning(),
                 qPrintable(QStringLiteral("no \"launch finished\"") + diagnosis()));
        // The server's health is asked at launch, of the server the environment names.
        QVERIFY2(waitUntil([&] { return m_server.count(healthPath) >= 1; }),
                 qPrintable(QStringLiteral("no health request") + diagnosis()));
    }

    void aTappedLookAsksAndShowsTheAnswer()
    {
        QVERIFY2(appRunning(), qPrintable(diagnosis()));

        // A tap: pressed and let go at once, so the ask box opens rather than the canvas.
        QVERIFY(tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+alt+space")}));

        std::optional<QString> ask;
        QVERIFY2(duringLook([&] {
                     ask = visibleWindow(QStringLiteral("^Ask( |$)"));
                     return ask.has_value();
                 }),
                 qPrintable(QStringLiteral("the key press brought no ask box") + diagnosis()));

        // The ask box takes the keyboard, so typing goes into it.
        QVERIFY2(
            duringLook([&] { return tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}) == *ask; }),
            qPrintable(QStringLiteral("the ask box did not take the keyboard focus") + diagnosis()));
        QVERIFY(tool(QStringLiteral("xdotool"),
                     {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), question}));
        QVERIFY(tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}));

        QVERIFY2(duringLook([&] { return m_server.count(lookPath) >= 1; }),
                 qPrintable(QStringLiteral("no look request") + diagnosis()));
        QCOMPARE(m_server.count(lookPath), 1);
        const QJsonObject body = m_server.requestsTo(lookPath).first().json().toObject();
        QCOMPARE(body.value(QStringLiteral("question")).toString(), question);

        // The picture is the screen under the pointer, scaled down; the cursor is the pointer in its pixels.
        const int width = body.value(QStringLiteral("imageWidth")).toInt();
        const int height = body.value(QStringLiteral("imageHeight")).toInt();
        QVERIFY2(width > 0 && height > 0, qPrintable(QStringLiteral("%1x%2").arg(width).arg(height)));
        QVERIFY(!QByteArray::fromBase64(body.value(QStringLiteral("imageBase64")).toString().toLatin1()).isEmpty());
        const double scale = double(width) / screenSize.width();
        QCOMPARE(qRound(double(height) / scale), screenSize.height());
        const QJsonObject cursor = body.value(QStringLiteral("cursor")).toObject();
        QVERIFY2(qAbs(cursor.value(QStringLiteral("x")).toDouble() - pointer().x() * scale) < 2 &&
                     qAbs(cursor.value(QStringLiteral("y")).toDouble() - pointer().y() * scale) < 2,
                 qPrintable(QString::fromUtf8(QJsonDocument(cursor).toJson(QJsonDocument::Compact))));

        // The lines read from the screen go along, the one under the pointer first.
        QStringList screenText;
        for (const QJsonValue &line : body.value(QStringLiteral("screenText")).toArray())
            screenText << line.toString();
        const QString seen = QStringLiteral("screenText: ") + screenText.join(QStringLiteral(" | "));
        QVERIFY2(!screenText.isEmpty(), qPrintable(seen));
        QVERIFY2(knownWordsFound(KnownText::lines().first(), {screenText.first()}) >= 2, qPrintable(seen));
        for (const QString &known : KnownText::lines())
            QVERIFY2(knownWordsFound(known, screenText) >= 2, qPrintable(known + QStringLiteral(" not in ") + seen));

        // The answer shows in its bubble.
        QVERIFY2(duringLook([&] { return visibleWindow(QStringLiteral("^Answer( |$)")).has_value(); }),
                 qPrintable(QStringLiteral("no answer bubble") + diagnosis()));
        QVERIFY2(logHas(QStringLiteral("reply speechChars=%1 quote=no point=yes").arg(speech.size())),
                 qPrintable(diagnosis()));

        // What the user asked and what the screen said stay out of the log.
        const QString log = m_home->logText();
        QVERIFY2(!log.contains(question, Qt::CaseInsensitive), "the question was logged");
        for (const QString &known : KnownText::lines()) {
            for (const QString &word : wordsOf(known)) {
                if (word.size() > 5)
                    QVERIFY2(!log.contains(word, Qt::CaseInsensitive),
                             qPrintable(word + QStringLiteral(" was logged")));
            }
        }
        QVERIFY2(appRunning(), qPrintable(diagnosis()));
    }
    void escapeClosesTheAnswer()
    {
        // The answer of the tapped look is still on the screen.
        QVERIFY2(visibleWindow(QStringLiteral("^Answer( |$)")).has_value(), qPrintable(diagnosis()));
        const qsizetype logged = m_home->logText().size();

        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QVERIFY2(waitUntil([&] { return !visibleWindow(QStringLiteral("^Answer( |$)")).has_value(); }, 5000),
                 qPrintable(QStringLiteral("Escape left the answer up") + diagnosis()));
        QVERIFY2(logSince(logged).contains(QStringLiteral("quibra closed by esc")), qPrintable(diagnosis()));
        QVERIFY2(errorLines(logSince(logged)).isEmpty(), qPrintable(diagnosis()));
        QVERIFY2(appRunning(), qPrintable(diagnosis()));
    }

    void escapeClosesTheAskBoxWithoutAsking()
    {
        const int asked = m_server.count(lookPath);
        const qsizetype logged = m_home->logText().size();

        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")}));
        QVERIFY2(duringLook([&] { return visibleWindow(QStringLiteral("^Ask( |$)")).has_value(); }),
                 qPrintable(QStringLiteral("the key press brought no ask box") + diagnosis()));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QVERIFY2(waitUntil([&] { return !visibleWindow(QStringLiteral("^Ask( |$)")).has_value(); }, 5000),
                 qPrintable(QStringLiteral("Escape left the ask box open") + diagnosis()));

        // Nothing is asked, nothing fails, and once everything is idle Escape belongs to the other windows again.
        QVERIFY2(errorLines(logSince(logged)).isEmpty(), qPrintable(diagnosis()));
        QVERIFY2(!visibleWindow(QStringLiteral("^(Ask|Answer|Thinking)( |$)")).has_value(), qPrintable(diagnosis()));
        const qsizetype closed = logSince(logged).count(QStringLiteral("quibra closed by esc"));
        QVERIFY2(escapeReachesTheKnownText(),
                 qPrintable(QStringLiteral("Escape did not reach the known-text window") + diagnosis()));
        QCOMPARE(logSince(logged).count(QStringLiteral("quibra closed by esc")), closed);
        // The look was over before Escape reached the other window, so a request would have been made by now.
        QCOMPARE(m_server.count(lookPath), asked);
        QVERIFY2(appRunning(), qPrintable(diagnosis()));
    }

    void escapeCancelsAHeldDrawing()
    {
        QVERIFY2(appRunning(), qPrintable(diagnosis()));
        const int asked = m_server.count(lookPath);
        const qsizetype logged = m_home->logText().size();

        QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+space")}));
        const bool drawing = duringLook([&] { return visibleWindow(QStringLiteral("^Draw( |$)")).has_value(); });
        // Escape with the look key still down, as the canvas's hint says.
        const bool escaped = drawing && xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        const bool closed =
            escaped && waitUntil([&] { return !visibleWindow(QStringLiteral("^Draw( |$)")).has_value(); }, 3000);
        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt+space")}));
        QVERIFY2(drawing, qPrintable(QStringLiteral("holding the key brought no canvas") + diagnosis()));
        QVERIFY(escaped);
        QVERIFY2(closed, qPrintable(QStringLiteral("Escape left the canvas open") + diagnosis()));

        // The drawing is dropped: nothing is asked after the key comes up, not even by the time the look has let
        // go of Escape.
        QVERIFY2(escapeReachesTheKnownText(),
                 qPrintable(QStringLiteral("Escape did not reach the known-text window") + diagnosis()));
        QCOMPARE(m_server.count(lookPath), asked);
        QVERIFY2(logSince(logged).contains(QStringLiteral("quibra closed by esc")), qPrintable(diagnosis()));
        QVERIFY2(!logSince(logged).contains(QStringLiteral("held ask")), qPrintable(diagnosis()));
        QVERIFY2(errorLines(logSince(logged)).isEmpty(), qPrintable(diagnosis()));
        QVERIFY2(!visibleWindow(QStringLiteral("^(Ask|Draw|Answer|Thinking)( |$)")).has_value(),
                 qPrintable(diagnosis()));
    }

    void aHeldLookAsksAboutTheDrawing()
    {
        QVERIFY2(appRunning(), qPrintable(diagnosis()));
        const int asked = m_server.count(lookPath);
        const qsizetype logged = m_home->logText().size();
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(pointer().x()), QString::number(pointer().y())}));

        // Held past the hold decision: the canvas opens instead of the ask box.
        QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+space")}));
        const bool drawing = duringLook([&] { return visibleWindow(QStringLiteral("^Draw( |$)")).has_value(); });
        if (!drawing)
            xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt+space")});
        QVERIFY2(drawing, qPrintable(QStringLiteral("holding the key brought no canvas") + diagnosis()));
        QVERIFY(!visibleWindow(QStringLiteral("^Ask( |$)")).has_value());

        // One stroke around the first known line, drawn while the key is still down.
        const QRect around = KnownText::lineOnScreen(0).adjusted(-12, -10, 12, 10);
        const QList<QPoint> path{around.topLeft(),
                                 QPoint(around.center().x(), around.top()),
                                 around.topRight(),
                                 QPoint(around.right(), around.center().y()),
                                 around.bottomRight(),
                                 QPoint(around.center().x(), around.bottom()),
                                 around.bottomLeft(),
                                 QPoint(around.left(), around.center().y()),
                                 around.topLeft() + QPoint(4, 0)};
        const auto moveTo = [&](QPoint point) {
            return xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
        };
        // Each move waits until the stroke has reached it, so that the application never folds queued moves into
        // one and skips a corner. A point already inside the extents is passed at once; the bottom right corner lies
        // beyond all before it, and with the press at the top left it holds the box.
        const std::optional<QString> canvas = visibleWindow(QStringLiteral("^Draw( |$)"));
        bool drawn = canvas && moveTo(path.first()) && xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (const QPoint &point : path.mid(1)) {
            drawn = drawn && moveTo(point) && waitUntil([&] { return drawnThrough(*canvas, point); }, 10000);
        }
        // A release does nothing on the canvas: letting go of the key next asks about the stroke as drawn.
        drawn = drawn && xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        // Letting go of the key asks.
        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt+space")}));
        QVERIFY(drawn);

        QVERIFY2(duringLook([&] { return m_server.count(lookPath) > asked; }),
                 qPrintable(QStringLiteral("no look request after the hold") + diagnosis()));
        const QJsonObject body = m_server.requestsTo(lookPath).last().json().toObject();

        // Nobody spoke, so the question is empty; the drawing is the marked box, in the picture's pixels.
        QVERIFY(body.contains(QStringLiteral("question")));
        QCOMPARE(body.value(QStringLiteral("question")).toString(), QString());
        const double scale = body.value(QStringLiteral("imageWidth")).toDouble() / screenSize.width();
        QVERIFY(scale > 0);
        QVERIFY2(body.value(QStringLiteral("marked")).isObject(), "the held look's request has no marked box");
        const QJsonObject marked = body.value(QStringLiteral("marked")).toObject();
        const QRectF box(marked.value(QStringLiteral("x")).toDouble(), marked.value(QStringLiteral("y")).toDouble(),
                         marked.value(QStringLiteral("width")).toDouble(),
                         marked.value(QStringLiteral("height")).toDouble());
        const QRectF expected(QRectF(around).topLeft() * scale,
                              QSizeF(around.width() - 1, around.height() - 1) * scale);
        const QString boxes = QStringLiteral("marked %1,%2 %3x%4, drawn %5,%6 %7x%8")
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height())
                                  .arg(expected.x())
                                  .arg(expected.y())
                                  .arg(expected.width())
                                  .arg(expected.height());
        QVERIFY2(qAbs(box.left() - expected.left()) <= 3 && qAbs(box.top() - expected.top()) <= 3 &&
                     qAbs(box.right() - expected.right()) <= 3 && qAbs(box.bottom() - expected.bottom()) <= 3,
                 qPrintable(boxes));

        static const QRegularExpression held(QStringLiteral("held ask ms=\\d+ strokes=1 words=0$"),
                                             QRegularExpression::MultilineOption);
        QVERIFY2(held.match(logSince(logged)).hasMatch(), qPrintable(diagnosis()));
        QVERIFY2(duringLook([&] { return visibleWindow(QStringLiteral("^Answer( |$)")).has_value(); }),
                 qPrintable(QStringLiteral("no answer bubble after the hold") + diagnosis()));
        // The answer shows once the look's one request is done.
        QCOMPARE(m_server.count(lookPath), asked + 1);
        QVERIFY(!visibleWindow(QStringLiteral("^Draw( |$)")).has_value());
        QVERIFY2(errorLines(logSince(logged)).isEmpty(), qPrintable(diagnosis()));
        QVERIFY2(appRunning(), qPrintable(diagnosis()));
    }
};

VQ_TEST_MAIN(LookEndToEnd)
#include "tst_look_e2e.moc"
