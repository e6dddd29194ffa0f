/*
 * Checks the line protocol between the app and its call helper, and how long a helper process
 * lives. CallWire turns commands into lines, and lines into scripts or messages; CallLineReader
 * cuts the byte stream; HelperCallPage ties both to one process, and HelperCallPages decides which
 * process a call gets. The recording launcher starts nothing real: it notes each start and each
 * input, and lets a test play the helper's output or end. Helpers are watched through a QPointer,
 * which turns null once the process object is destroyed.
 */
#include "HelperCallPage.h"
#include "TestMain.h"

#include "CallWire.h"
#include "FakeClock.h"
#include "RecordingProcessLauncher.h"
#include "TempHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// There is no newline at the end, as readPageMessage() gets its lines already cut.
// CallWire::line() adds one, since its result is written to a stream.
QByteArray jsonLine(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Nothing has to exist at this path: HelperCallPage hands it to the launcher as it is, and it is
// HelperCallPages that looks at the file.
const QString helperProgram = u"/opt/ostrelle/bin/vellmora-quibra-call"_s;

} // namespace

class TestCallHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A known type passes with just the members that belong to it, each only in its proper JSON
    // type. A member of the wrong type is left out and the message stays, while a bad type, a line
    // that is not a JSON object or one that is too long drops the whole message.
    void pageMessagesAreReadByTheirShape_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QJsonObject>("read"); // empty: dropped
        // The members are taken by value, so the type can be added without touching the caller's
        // object.
        const auto t = [](const char *type, QJsonObject members = {}) {
            members.insert(u"t"_s, QString::fromLatin1(type));
            return members;
        };
        QTest::newRow("offer") << jsonLine(t("offer", {{u"sdp"_s, u"v=0\r\n"_s}}))
                               << t("offer", {{u"sdp"_s, u"v=0\r\n"_s}});
        QTest::newRow("offer, sdp not a string") << jsonLine(t("offer", {{u"sdp"_s, 5}})) << t("offer");
        QTest::newRow("live, extra members left out") << jsonLine(t("live", {{u"x"_s, u"y"_s}})) << t("live");
        QTest::newRow("level") << jsonLine(t("level", {{u"v"_s, 0.25}})) << t("level", {{u"v"_s, 0.25}});
        QTest::newRow("level, text") << jsonLine(t("level", {{u"v"_s, u"0.25"_s}})) << t("level");
        QTest::newRow("speaking") << jsonLine(t("speaking", {{u"on"_s, true}})) << t("speaking", {{u"on"_s, true}});
        // Nothing is converted: the number 1 does not pass for true, just as the text "0.25" above
        // does not pass for a number.
        QTest::newRow("speaking, number") << jsonLine(t("speaking", {{u"on"_s, 1}})) << t("speaking");
        QTest::newRow("heard") << jsonLine(t("heard", {{u"text"_s, u"Hi"_s}, {u"item"_s, u"u1"_s}}))
                               << t("heard", {{u"text"_s, u"Hi"_s}, {u"item"_s, u"u1"_s}});
        // Only the bad member goes; the text beside it is kept.
        QTest::newRow("said, item an object")
            << jsonLine(t("said", {{u"text"_s, u"Hello"_s}, {u"item"_s, QJsonObject{}}}))
            << t("said", {{u"text"_s, u"Hello"_s}});
        QTest::newRow("response") << jsonLine(t("response", {{u"n"_s, 2}})) << t("response", {{u"n"_s, 2}});
        QTest::newRow("state") << jsonLine(t("state", {{u"s"_s, u"failed"_s}})) << t("state", {{u"s"_s, u"failed"_s}});
        QTest::newRow("error") << jsonLine(t("error", {{u"code"_s, u"permission"_s}}))
                               << t("error", {{u"code"_s, u"permission"_s}});
        QTest::newRow("mic") << jsonLine(t("mic", {{u"open"_s, true}})) << t("mic", {{u"open"_s, true}});
        // The member "sdp" is known from "offer", but an unknown type drops the message whatever
        // it carries.
        QTest::newRow("unknown type") << jsonLine(t("exec", {{u"sdp"_s, u"x"_s}})) << QJsonObject();
        QTest::newRow("type not a string") << jsonLine({{u"t"_s, 1}}) << QJsonObject();
        QTest::newRow("no type") << jsonLine({{u"sdp"_s, u"x"_s}}) << QJsonObject();
        // Valid JSON, and even a valid message inside, but the outermost value has to be an
        // object.
        QTest::newRow("array") << QByteArray(R"([{"t":"live"}])") << QJsonObject();
        QTest::newRow("not JSON") << QByteArray(R"({"t":"live")") << QJsonObject();
        QTest::newRow("empty") << QByteArray() << QJsonObject();
        // The text alone is maxLine characters long, so the JSON around it takes the line over the
        // limit.
        QTest::newRow("too long") << jsonLine(t("said", {{u"text"_s, QString(CallWire::maxLine, u'a')}}))
                                  << QJsonObject();
    }

    void pageMessagesAreReadByTheirShape()
    {
        QFETCH(QByteArray, line);
        QFETCH(QJsonObject, read);
        const std::optional<QJsonObject> message = CallWire::readPageMessage(line);
        QCOMPARE(message.value_or(QJsonObject()), read);
        // The table uses an empty object for "dropped", so this second check tells a dropped
        // message from one that was read as empty.
        QCOMPARE(message.has_value(), !read.isEmpty());
    }

    void commandsBecomeThePageScripts_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("script"); // empty: none
        // These lines still end in their newline, which the JSON parser skips as white space.
        QTest::newRow("mute") << CallWire::line(CallWire::muteCommand(true)) << u"mute(true)"_s;
        QTest::newRow("unmute") << CallWire::line(CallWire::muteCommand(false)) << u"mute(false)"_s;
        QTest::newRow("begin") << CallWire::line(CallWire::beginCommand()) << u"begin()"_s;
        QTest::newRow("hangup") << CallWire::line(CallWire::hangupCommand()) << u"hangup()"_s;
        QTest::newRow("release") << CallWire::line(CallWire::releaseCommand()) << u"release()"_s;
        // A command that lacks its member, or has it in the wrong type as in the next row, gives
        // no script at all rather than one with a default.
        QTest::newRow("answer without sdp") << jsonLine({{u"c"_s, u"answer"_s}}) << QString();
        QTest::newRow("mute with text") << jsonLine({{u"c"_s, u"mute"_s}, {u"on"_s, u"true"_s}}) << QString();
        // Scripts come from known commands only, so the text that this line carries does not reach
        // the page.
        QTest::newRow("unknown") << jsonLine({{u"c"_s, u"eval"_s}, {u"script"_s, u"alert(1)"_s}}) << QString();
        QTest::newRow("not JSON") << QByteArray("hangup()") << QString();
    }

    void commandsBecomeThePageScripts()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, script);
        QCOMPARE(CallWire::pageScript(line).value_or(QString()), script);
    }

    void theAnswerCannotBreakOutOfItsScript()
    {
        // Holds what could end a script's string or statement early: quotes, line breaks, a
        // closing tag, and U+2028, which older JavaScript took for a line end inside a string.
        const QString sdp = u"v=0\r\no=answer \"quoted\" </script>'); hangup(); ('\u2028\r\n"_s;
        const QByteArray line = CallWire::line(CallWire::answerCommand(sdp));
        // The line breaks inside the SDP are escaped, leaving just the one that ends the line. A
        // raw one would make the reader cut the command in two.
        QCOMPARE(line.count('\n'), 1);
        QVERIFY(line.endsWith('\n'));
        const QString script = CallWire::pageScript(line.chopped(1)).value_or(QString());
        QVERIFY(script.startsWith(u"answer("_s));
        QVERIFY(script.endsWith(u"[0], [])"_s));
        // The script has the form answer([...][0], []). Cutting the 7 characters of "answer(" in
        // front and the 8 of "[0], [])" behind leaves the JSON array, which must give back the
        // same SDP.
        const QString encoded = script.mid(7, script.size() - 7 - 8);
        const QJsonDocument array = QJsonDocument::fromJson(encoded.toUtf8());
        QCOMPARE(array.array(), QJsonArray{sdp});
    }

    void linesAreCutAndBoundedInSize()
    {
        CallLineReader reader;
        QByteArray line;
        QCOMPARE(reader.next(line), CallLineReader::Result::incomplete);
        reader.append("{\"t\":\"li");
        QCOMPARE(reader.next(line), CallLineReader::Result::incomplete);
        // This chunk ends the first line, adds an empty and a whole one, and leaves "{" open:
        // three lines come out, then incomplete.
        reader.append("ve\"}\n\n{\"t\":\"mic\"}\n{");
        QCOMPARE(reader.next(line), CallLineReader::Result::line);
        QCOMPARE(line, QByteArray(R"({"t":"live"})"));
        QCOMPARE(reader.next(line), CallLineReader::Result::line);
        // An empty line is handed out like any other; it is readPageMessage() that drops it.
        QCOMPARE(line, QByteArray());
        QCOMPARE(reader.next(line), CallLineReader::Result::line);
        QCOMPARE(line, QByteArray(R"({"t":"mic"})"));
        QCOMPARE(reader.next(line), CallLineReader::Result::incomplete);

        // A line of the largest size passes; one byte more spoils the stream, even before its end arrives.
        CallLineReader largest;
        // The limit counts the line without its newline, so these maxLine + 1 bytes still pass.
        largest.append(QByteArray(CallWire::maxLine, 'a') + '\n');
        QCOMPARE(largest.next(line), CallLineReader::Result::line);
        QCOMPARE(line.size(), CallWire::maxLine);
        // The reader still holds the "{" from above, so these maxLine bytes make a line of maxLine
        // + 1.
        reader.append(QByteArray(CallWire::maxLine, 'a'));
        QCOMPARE(reader.next(line), CallLineReader::Result::oversized);
        // Oversized is final: neither the late newline nor a good line after it brings the reader
        // back.
        reader.append("\n{\"t\":\"live\"}\n");
        QCOMPARE(reader.next(line), CallLineReader::Result::oversized);
    }

    void thePageRelaysThroughTheHelper()
    {
        TempHome home;
        RecordingProcessLauncher launcher;
        HelperCallPage page(launcher, helperProgram);
        // Building the page starts nothing; the process is launched by load(), with the program
        // alone and no arguments.
        QVERIFY(launcher.calls.isEmpty());
        page.load();
        QCOMPARE(launcher.calls, QList<QStringList>{{helperProgram}});
        QPointer<RecordingPipedProcess> helper = launcher.last();

        page.answer(u"v=0\r\n"_s);
        page.mute(true);
        page.hangup();
        // The begin command was sent by load(), so it comes before everything the call asks for.
        QCOMPARE(helper->input,
                 CallWire::line(CallWire::beginCommand()) + CallWire::line(CallWire::answerCommand(u"v=0\r\n"_s)) +
                     CallWire::line(CallWire::muteCommand(true)) + CallWire::line(CallWire::hangupCommand()));

        // Up: lines in any pieces; what is not a page message is dropped, the rest is read by its shape.
        QList<QJsonObject> posted;
        connect(&page, &CallPage::posted, this, [&](const QJsonObject &message) { posted << message; });
        QSignalSpy lost(&page, &CallPage::lost);
        // The cut falls inside the word "level", so the page has to join the two chunks before it
        // reads the line.
        helper->output("{\"t\":\"offer\",\"sdp\":\"v=0\"}\n{\"t\":\"le");
        helper->output("vel\",\"v\":\"loud\"}\nnot json\n{\"t\":\"run\"}\n{\"t\":\"live\"}\n");
        // "loud" is not a number, so the level arrives without its value. The two lines that are
        // no page message vanish, and the "live" after them still gets through.
        QCOMPARE(posted,
                 (QList<QJsonObject>{
                     {{u"t"_s, u"offer"_s}, {u"sdp"_s, u"v=0"_s}}, {{u"t"_s, u"level"_s}}, {{u"t"_s, u"live"_s}}}));
        QVERIFY(home.logText().contains(u"call helper: message dropped"_s));
        QVERIFY(lost.isEmpty());
        QVERIFY(helper);
    }

    void aHelperThatMisbehavesIsLost_data()
    {
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("ends") << true << u"call helper ended"_s;
        QTest::newRow("too long a line") << false << u"call helper: message too long"_s;
    }

    void aHelperThatMisbehavesIsLost()
    {
        QFETCH(bool, ends);
        QFETCH(QString, logLine);
        TempHome home;
        RecordingProcessLauncher launcher;
        HelperCallPage page(launcher, helperProgram);
        page.load();
        QPointer<RecordingPipedProcess> helper = launcher.last();
        QSignalSpy posted(&page, &CallPage::posted);
        QSignalSpy lost(&page, &CallPage::lost);
        // Both ways lead to the same result. The spaces exceed the limit by one byte and have no
        // newline, so the page must act before the line is complete.
        if (ends)
            helper->end();
        else
            helper->output(QByteArray(CallWire::maxLine + 1, ' '));
        // The loss is reported at once, while the helper may be destroyed only later from the
        // event loop, hence the wait below.
        QCOMPARE(lost.size(), 1);
        QVERIFY(home.logText().contains(logLine));
        // The helper is let go, and nothing more comes from it or goes to it.
        QTRY_VERIFY(!helper);
        // A command after the loss has no process to go to; it must neither start one nor report
        // the loss again.
        page.hangup();
        QVERIFY(posted.isEmpty());
        QCOMPARE(lost.size(), 1);
    }

    // Dropped in a call (the app quitting), the page asks the helper to hang up before letting it go; once only
    // where the call was already hung up.
    void droppingThePageLetsTheHelperGo_data()
    {
        QTest::addColumn<bool>("hungUp");
        QTest::newRow("in a call") << false;
        QTest::newRow("after hanging up") << true;
    }
    void droppingThePageLetsTheHelperGo()
    {
        QFETCH(bool, hungUp);
        RecordingProcessLauncher launcher;
        auto page = std::make_unique<HelperCallPage>(launcher, helperProgram);
        page->load();
        QPointer<RecordingPipedProcess> helper = launcher.last();
        QVERIFY(helper);
        page->mute(true);
        if (hungUp)
            page->hangup();
        page.reset();
        // Dropping the page destroys the helper directly, so no event loop has to run before this
        // check.
        QVERIFY(!helper);
        // Both rows expect the same input, with a single hangup: the page sends it on being
        // dropped unless hangup() already did.
        QCOMPARE(launcher.droppedInputs, QList<QByteArray>{CallWire::line(CallWire::beginCommand()) +
                                                           CallWire::line(CallWire::muteCommand(true)) +
                                                           CallWire::line(CallWire::hangupCommand())});
    }

    void pagesAreMadeOnlyWhereTheHelperIsInstalled()
    {
        TempHome home;
        RecordingProcessLauncher launcher;
        QTemporaryDir folder;
        const QString program = folder.filePath(u"vellmora-quibra-call"_s);
        FakeClock clock;
        HelperCallPages pages(launcher, clock, program);
        // The file is looked at on every make(), so the same object yields a page as soon as the
        // program is in place and executable.
        QVERIFY(!pages.make());
        QVERIFY(home.logText().contains(u"call helper missing"_s));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!pages.make()); // not executable
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        std::unique_ptr<CallPage> page = pages.make();
        QVERIFY(page);
        page->load();
        QCOMPARE(launcher.calls, QList<QStringList>{{program}});
    }

    // Readied at the intent to call, the helper starts with its page idle: the call that follows uses it and
    // begins at once; one that does not follow lets it go, and with it the web engine's memory.
    void aReadiedHelperServesTheNextCallOrIsLetGo()
    {
        TempHome home;
        RecordingProcessLauncher launcher;
        QTemporaryDir folder;
        const QString program = folder.filePath(u"vellmora-quibra-call"_s);
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        FakeClock clock;
        HelperCallPages pages(launcher, clock, program);

        pages.prepare();
        pages.prepare(); // the pointer comes back: still one helper
        // The second prepare() finds the first helper still waiting and launches no other.
        QCOMPARE(launcher.calls.size(), 1);
        QPointer<RecordingPipedProcess> readied = launcher.last();
        QVERIFY(readied->input.isEmpty()); // idle: no microphone, no offer
        // The readied page passes to the caller, who owns it from here, and the pages hold none
        // any more.
        std::unique_ptr<CallPage> page = pages.make();
        QVERIFY(!pages.hasReady());
        page->load();
        // For a readied page load() launches nothing, as its process already runs; it only sends
        // the begin command.
        QCOMPARE(launcher.calls.size(), 1);
        QCOMPARE(readied->input, CallWire::line(CallWire::beginCommand()));
        // Used, it is the call's: the timer that lets a readied helper go has nothing to do with it.
        clock.advance(HelperCallPages::readyFor);
        QVERIFY(readied);
        page.reset();
        QVERIFY(!readied);

        // Readied and not used: let go once the intent is old.
        pages.prepare();
        QPointer<RecordingPipedProcess> unused = launcher.last();
        // Twice readyFor less one second is well over readyFor in total. The helper outlives it
        // only because the second prepare() starts the time anew, and the one second added below
        // then completes it.
        clock.advance(HelperCallPages::readyFor - std::chrono::seconds(1));
        pages.prepare(); // each sign of intent keeps it a while longer
        clock.advance(HelperCallPages::readyFor - std::chrono::seconds(1));
        QVERIFY(unused);
        clock.advance(std::chrono::seconds(1));
        QVERIFY(!pages.hasReady());
        QVERIFY(!unused);
        QVERIFY(home.logText().contains(u"call helper let go unused"_s));
        // Never begun, it is not asked to hang up: its input just closes.
        QCOMPARE(launcher.droppedInputs.last(), QByteArray());

        // A readied helper that ended meanwhile is replaced by a fresh one for the call.
        pages.prepare();
        // Only the weak pointer is kept here, so the test itself does not keep the helper alive.
        QPointer<RecordingPipedProcess> ended = launcher.last();
        ended->end();
        QTRY_VERIFY(!ended); // let go from the event loop
        std::unique_ptr<CallPage> fresh = pages.make();
        fresh->load();
        // The four starts are the helper that was used, the one let go unused, the one that ended,
        // and the fresh one. Using the readied page added none.
        QCOMPARE(launcher.calls.size(), 4);
        QCOMPARE(launcher.last()->input, CallWire::line(CallWire::beginCommand()));
    }
};

VQ_TEST_GUILESS_MAIN(TestCallHelper)
#include "tst_callhelper.moc"
