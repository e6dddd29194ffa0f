/*
 * Checks that a request to the app ends in the same kind of call on an IntentTarget whichever way
 * it arrives: straight through Intents, as words parsed by IntentCommand, over D-Bus through
 * IntentsService, or forwarded by a second process to SingleInstance. RecordingTarget stands at
 * the end of these paths and logs what reached it as strings, so a row states its expected effect
 * as a plain list. Texts that are missing or too long must be turned away before they get that
 * far. The bus tests skip when no private bus can be started, and the command-line refusals skip
 * when the application is not built.
 */
#include "IntentCommand.h"
#include "IntentTarget.h"
#include "Intents.h"
#include "IntentsService.h"
#include "TestMain.h"
#include "TestSession.h"

#include "ChildProcess.h"
#include "PrivateBus.h"
#include "SingleInstance.h"
#include "TempHome.h"
#include "Text.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QEventLoop>
#include <QDBusPendingCallWatcher>

using namespace Qt::StringLiterals;

namespace {

// The running app's side, recorded.
struct RecordingTarget : IntentTarget
{
    void startRudizOv() override { calls.append(u"startRudizOv"_s); }
    void quibra() override
    {
        calls.append(u"quibra"_s);
        if (asks)
            asks(); // a dialog that runs until the user answers
    }
    // Method and text share one entry, so "talkAbout my week" checks both which call was made and
    // the exact text it carried.
    void talkAbout(const QString &about) override { calls.append(u"talkAbout "_s + about); }
    void setIntention(const QString &intention) override { calls.append(u"setIntention "_s + intention); }
    Today today() const override { return day; }
    void blockFront() override { calls.append(u"blockFront"_s); }

    // Entries stay in call order. Comparing with an empty list shows that nothing reached the
    // target.
    QStringList calls;
    Today day;
    // Empty unless a test sets it. quibra() tests it first because calling an empty std::function
    // throws.
    std::function<void()> asks;
};

// Id and title are the same in each part made here, so the rows differ just in what decides the
// hint: worth, the share of it reached, and the optional next step. A share of 0.5 of 20 stands
// for 10 points.
DayScorePart part(int worth, double share, std::optional<QString> next)
{
    return {u"p"_s, u"Part"_s, worth, share, std::move(next)};
}

} // namespace

// Qt Test runs the private slots, calling the one named with _data first to fill the rows, then
// the test once per row. The class has no fields, so nothing carries over from one row to the
// next.
class TestIntents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void intention_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("calls");
        // The blanks and the line break go from both the reply and the call. The full stop belongs
        // to the reply and is not passed to the target.
        QTest::newRow("trimmed") << u"  Finish the draft \n"_s << u"Today's intention: Finish the draft."_s
                                 << QStringList{u"setIntention Finish the draft"_s};
        // Text that trims to nothing gets a reply asking for some and makes no call, so blanks
        // cannot replace an intention already set.
        QTest::newRow("only blanks") << u"   \n\t"_s << u"Nothing set. Tell me one thing today is for."_s
                                     << QStringList{};
    }
    void intention()
    {
        QFETCH(QString, typed);
        QFETCH(QString, dialog);
        QFETCH(QStringList, calls);
        RecordingTarget target;
        Intents intents(target);
        QCOMPARE(intents.setIntention(typed), dialog);
        QCOMPARE(target.calls, calls);
    }

    // The total of 72 is handed in, not summed from the parts, which decide just the "Next"
    // sentence. In the first row they come to 10 + 10 = 20 points while the reply still says 72.
    void score_data()
    {
        QTest::addColumn<QList<DayScorePart>>("parts");
        QTest::addColumn<QString>("dialog");
        const QString shortForm = u"Your Ridid score today is 72."_s;
        // The first part stands at 10 of 10, so its hint is passed over. The second stands at 10
        // of 20 and is the one suggested.
        QTest::newRow("open part with a hint")
            << QList<DayScorePart>{part(10, 1.0, u"Check in"_s), part(20, 0.5, u"Write tonight's reflection"_s)}
            << u"Your Ridid score today is 72. Next: Write tonight's reflection."_s;
        // The second part is still open at 4 of 20 but has no hint, so the sentence about what
        // comes next is left out.
        QTest::newRow("every hinted part complete")
            << QList<DayScorePart>{part(10, 1.0, u"Check in"_s), part(20, 0.2, std::nullopt)} << shortForm;
        // 9.5 rounds to 10: complete.
        QTest::newRow("0.95 of 10 is complete") << QList<DayScorePart>{part(10, 0.95, u"Breathe"_s)} << shortForm;
        // 9.4 rounds to 9, one short of 10, so the part is open and its hint is given.
        QTest::newRow("0.94 of 10 is not")
            << QList<DayScorePart>{part(10, 0.94, u"Breathe"_s)} << u"Your Ridid score today is 72. Next: Breathe."_s;
    }
    void score()
    {
        QFETCH(QList<DayScorePart>, parts);
        QFETCH(QString, dialog);
        RecordingTarget target;
        target.day = {72, parts};
        Intents intents(target);
        QCOMPARE(intents.zovozScore(), dialog);
    }

    // In rows where found is false the verb, parameter and missing columns are fillers: verbs()
    // returns before it compares them.
    void verbs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("verb");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("missing");
        using V = IntentCommand::Verb;
        QTest::newRow("rudiz-ov") << QStringList{u"rudiz-ov"_s} << true << int(V::RudizOv) << QString() << false;
        QTest::newRow("quibra") << QStringList{u"quibra"_s} << true << int(V::Quibra) << QString() << false;
        QTest::newRow("talk") << QStringList{u"talk"_s, u"--about"_s, u"my week"_s} << true << int(V::Talk)
                              << u"my week"_s << false;
        QTest::newRow("talk, joined option")
            << QStringList{u"talk"_s, u"--about=sleep"_s} << true << int(V::Talk) << u"sleep"_s << false;
        QTest::newRow("talk without about") << QStringList{u"talk"_s} << true << int(V::Talk) << QString() << true;
        // The option without a text reads the same as no option at all: the verb is found and its
        // parameter counts as missing.
        QTest::newRow("talk, about without text")
            << QStringList{u"talk"_s, u"--about"_s} << true << int(V::Talk) << QString() << true;
        // The words after the verb are joined with single spaces, so an intention needs no quotes
        // in the shell.
        QTest::newRow("set-intention, unquoted words") << QStringList{u"set-intention"_s, u"call"_s, u"mum"_s} << true
                                                       << int(V::SetIntention) << u"call mum"_s << false;
        QTest::newRow("set-intention without text")
            << QStringList{u"set-intention"_s} << true << int(V::SetIntention) << QString() << true;
        // The verb need not come first: the option in front of it is passed over.
        QTest::newRow("zovoz-score after an option")
            << QStringList{u"--login-item"_s, u"zovoz-score"_s} << true << int(V::ZovozScore) << QString() << false;
        QTest::newRow("block-front") << QStringList{u"block-front"_s} << true << int(V::BlockFront) << QString()
                                     << false;
        QTest::newRow("no verb") << QStringList{u"torvanelquibra://auth-callback?code=1"_s} << false << 0 << QString()
                                 << false;
        QTest::newRow("unknown word") << QStringList{u"dance"_s} << false << 0 << QString() << false;
    }
    void verbs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, found);
        QFETCH(int, verb);
        QFETCH(QString, parameter);
        QFETCH(bool, missing);
        const std::optional<IntentCommand> command = IntentCommand::parse(arguments);
        // Must come before the dereferences below, which are undefined on an empty optional.
        QCOMPARE(command.has_value(), found);
        if (!found)
            return;
        QCOMPARE(int(command->verb), verb);
        // value_or makes an absent parameter compare as an empty string, which is also what verbs
        // without a parameter give. The missing column tells "talk" without its text from
        // "quibra", which needs none.
        QCOMPARE(command->parameter.value_or(QString()), parameter);
        QCOMPARE(command->missingParameter(), missing);
        // What a later start forwards reads back as the same command.
        QCOMPARE(IntentCommand::parse(command->arguments()), command);
    }

    // Both commands are built with no parameter, the case in which the user has to be asked.
    // refusedOnTheCommandLine() expects the same two questions on standard error.
    void prompts()
    {
        const IntentCommand talk{IntentCommand::Verb::Talk, std::nullopt};
        const IntentCommand intention{IntentCommand::Verb::SetIntention, std::nullopt};
        QCOMPARE(talk.prompt(), u"What would you like to talk about?"_s);
        QCOMPARE(intention.prompt(), u"What's your one intention for today?"_s);
    }

    // Each method on a bus of the test's own, called as another program would.
    void sessionBus_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("reply"); // the error's text for a refused call
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("refused");
        QTest::newRow("RudizOv") << u"RudizOv"_s << QVariantList{} << QString() << QStringList{u"startRudizOv"_s}
                                 << false;
        QTest::newRow("Quibra") << u"Quibra"_s << QVariantList{} << QString() << QStringList{u"quibra"_s} << false;
        QTest::newRow("TalkToVellmora") << u"TalkToVellmora"_s << QVariantList{u"my week"_s} << QString()
                                        << QStringList{u"talkAbout my week"_s} << false;
        QTest::newRow("SetIntention") << u"SetIntention"_s << QVariantList{u" rest "_s} << u"Today's intention: rest."_s
                                      << QStringList{u"setIntention rest"_s} << false;
        // The score is a pure question: the text comes back and the target's log stays empty.
        QTest::newRow("ZovozScore") << u"ZovozScore"_s << QVariantList{} << u"Your Ridid score today is 40."_s
                                    << QStringList{} << false;
        QTest::newRow("BlockFront") << u"BlockFront"_s << QVariantList{} << QString() << QStringList{u"blockFront"_s}
                                    << false;
        // A text longer than its field is refused with an error before anything is done with it.
        const QString message(Text::messageLimit, u'm');
        QTest::newRow("TalkToVellmora, a message long") << u"TalkToVellmora"_s << QVariantList{message} << QString()
                                                        << QStringList{u"talkAbout "_s + message} << false;
        QTest::newRow("TalkToVellmora, longer")
            << u"TalkToVellmora"_s << QVariantList{message + u'm'}
            << u"That is too long to talk about: at most 4000 characters."_s << QStringList{} << true;
        // Far past the limit the caller still gets the ordinary refusal, not a dropped connection
        // or a timeout.
        QTest::newRow("TalkToVellmora, a megabyte")
            << u"TalkToVellmora"_s << QVariantList{QString(1024 * 1024, u'm')}
            << u"That is too long to talk about: at most 4000 characters."_s << QStringList{} << true;
        QTest::newRow("SetIntention, longer")
            << u"SetIntention"_s << QVariantList{QString(Text::intentionLimit + 1, u'i')}
            << u"That intention is too long: at most 300 characters."_s << QStringList{} << true;
    }
    void sessionBus()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, reply);
        QFETCH(QStringList, calls);
        QFETCH(bool, refused);
        PrivateBus bus;
        if (!bus.start())
            QSKIP("dbus-daemon is not available");
        RecordingTarget target;
        target.day = {40, {}};
        Intents intents(target);
        IntentsService service(intents);
        // Qt keeps connections by name within the process and hands back an open one when the name
        // is used again. The test therefore disconnects each name it opens; otherwise the next row
        // would be given a connection to this row's bus.
        QDBusConnection app = QDBusConnection::connectToBus(bus.address, u"app"_s);
        // publish() returns an error if there is one, so nullopt means the service is on the bus.
        QCOMPARE(service.publish(app), std::nullopt);
        // A second offer on the same bus finds the name taken.
        {
            // Lives just inside this block and its connection is closed with it, so the call below
            // is answered by the first service.
            IntentsService other(intents);
            QDBusConnection second = QDBusConnection::connectToBus(bus.address, u"second"_s);
            QVERIFY(other.publish(second).has_value());
            QDBusConnection::disconnectFromBus(u"second"_s);
        }

        // An asynchronous call, so this thread's event loop answers it (no blocking introspection).
        QDBusConnection caller = QDBusConnection::connectToBus(bus.address, u"caller"_s);
        // The service name is passed a second time as the interface name.
        QDBusMessage call = QDBusMessage::createMethodCall(IntentsService::serviceName(), IntentsService::objectPath(),
                                                           IntentsService::serviceName(), method);
        call.setArguments(arguments);
        QDBusPendingCall pending = caller.asyncCall(call);
        QTRY_VERIFY(pending.isFinished());
        const QDBusPendingReply<QString> answer = pending;
        if (refused) {
            QCOMPARE(answer.error().type(), QDBusError::InvalidArgs);
            QCOMPARE(answer.error().message(), reply);
        } else {
            // Validity covers the reply's type as well: a reply that is not one string becomes an
            // error. Verbs with nothing to say must therefore still send an empty string.
            QVERIFY2(answer.isValid(), qPrintable(answer.error().message()));
            QCOMPARE(answer.value(), reply);
        }
        // The action may run after its caller has been answered, so the log is polled and not read
        // once.
        QTRY_COMPARE(target.calls, calls);
        QDBusConnection::disconnectFromBus(u"caller"_s);
        QDBusConnection::disconnectFromBus(u"app"_s);
    }

    // An action that asks the user something (a dialog running its own loop until they answer) has answered its
    // caller before: the caller does not wait for the user, nor time out.
    void answeredBeforeTheActionAsks()
    {
        PrivateBus bus;
        if (!bus.start())
            QSKIP("dbus-daemon is not available");
        RecordingTarget target;
        Intents intents(target);
        IntentsService service(intents);
        QDBusConnection app = QDBusConnection::connectToBus(bus.address, u"app"_s);
        QCOMPARE(service.publish(app), std::nullopt);
        QDBusConnection caller = QDBusConnection::connectToBus(bus.address, u"caller"_s);
        QDBusPendingCall pending = caller.asyncCall(QDBusMessage::createMethodCall(
            IntentsService::serviceName(), IntentsService::objectPath(), IntentsService::serviceName(), u"Quibra"_s));
        bool answeredWhileAsking = false;
        // Set after the call is sent but before the event loop runs. The loop delivers the call to
        // the service, so the action cannot start without this in place.
        target.asks = [&] {
            // The dialog's loop; the user answers once the caller has its reply, or gives up after a while.
            QEventLoop dialog;
            QDBusPendingCallWatcher watcher(pending);
            connect(&watcher, &QDBusPendingCallWatcher::finished, &dialog, &QEventLoop::quit);
            // The dialog is the timer's context object, so the timer cannot fire once the dialog
            // is gone.
            QTimer::singleShot(10000, &dialog, &QEventLoop::quit);
            if (!pending.isFinished())
                dialog.exec();
            // Read while quibra() is still on the stack. It is true just when a proper reply came
            // in during the action; an error reply or the ten-second limit leaves it false.
            answeredWhileAsking = pending.isFinished() && !pending.isError();
        };
        // The wait's own event loop runs quibra(), and asks has to return before the condition is
        // tested again. The flag is settled by the time the next line reads it.
        QTRY_VERIFY(target.calls.contains(u"quibra"_s));
        QVERIFY(answeredWhileAsking);
        QDBusConnection::disconnectFromBus(u"caller"_s);
        QDBusConnection::disconnectFromBus(u"app"_s);
    }

    // A second start with a verb hands it to the running instance, which performs it.
    void secondStartForwardsEachVerb_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("rudiz-ov") << QStringList{u"rudiz-ov"_s} << QStringList{u"startRudizOv"_s};
        QTest::newRow("quibra") << QStringList{u"quibra"_s} << QStringList{u"quibra"_s};
        QTest::newRow("talk") << QStringList{u"talk"_s, u"--about"_s, u"the move"_s}
                              << QStringList{u"talkAbout the move"_s};
        QTest::newRow("set-intention") << QStringList{u"set-intention"_s, u"Be kind"_s}
                                       << QStringList{u"setIntention Be kind"_s};
        QTest::newRow("zovoz-score") << QStringList{u"zovoz-score"_s} << QStringList{};
        QTest::newRow("block-front") << QStringList{u"block-front"_s} << QStringList{u"blockFront"_s};
    }
    void secondStartForwardsEachVerb()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, calls);
        QTemporaryDir runtimeDir;
        const QString runtime = runtimeDir.path();
        SingleInstance running(runtime);
        // The claim is made before the second process starts, so that one finds an owner and has
        // to hand its verb over.
        QVERIFY(running.claim({}).running());
        RecordingTarget target;
        Intents intents(target);
        QStringList answers;
        // Each forwarded list that parses adds one answer, even an empty one. A list that does not
        // parse adds none, and the count below then fails.
        connect(&running, &SingleInstance::received, this, [&](const QStringList &forwarded) {
            if (const std::optional<IntentCommand> command = IntentCommand::parse(forwarded))
                answers.append(command->perform(intents));
        });

        QProcess second;
        ChildProcess::endsWithTest(second);
        // Connected before the start, so the end of a quick process cannot be missed.
        QSignalSpy finished(&second, &QProcess::finished);
        // The directory comes first and the verb after it. Both processes use the same directory,
        // which is how they meet.
        second.start(TestSession::program("instance_probe"), QStringList{runtime} + arguments);
        // The running instance answers from this event loop while the second start waits.
        QVERIFY(finished.wait(10000));
        QCOMPARE(second.exitCode(), 0); // handed over, not a second running instance
        // zovoz-score leaves no entry in the target's log, so the number of answers is what shows
        // that it was performed.
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(target.calls, calls);
    }
    // From a terminal without a display, a verb without its text says what it needs and fails; a text longer than
    // its field fails with a message before it goes anywhere.
    void refusedOnTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("talk") << QStringList{u"talk"_s} << u"What would you like to talk about?"_s;
        QTest::newRow("set-intention") << QStringList{u"set-intention"_s} << u"What's your one intention for today?"_s;
        QTest::newRow("talk, too long") << QStringList{u"talk"_s, u"--about"_s, QString(Text::messageLimit + 1, u't')}
                                        << u"That is too long to talk about: at most 4000 characters."_s;
        // The first word fits the limit by itself. Joined with a space and "more" it comes to 300
        // + 1 + 4 = 305 characters, so the length must be checked after joining.
        QTest::newRow("set-intention, too long")
            << QStringList{u"set-intention"_s, QString(Text::intentionLimit, u'i'), u"more"_s}
            << u"That intention is too long: at most 300 characters."_s;
    }
    void refusedOnTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        if (!QFile::exists(TestSession::program("vellmora-quibra")))
            QSKIP("the application is not built");
        TempHome home;
        QProcess app;
        ChildProcess::endsWithTest(app);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too, since it could name a platform that needs no display, such as
        // offscreen.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // The program gets the test's temporary directory in place of the session's own runtime
        // directory.
        environment.insert(u"XDG_RUNTIME_DIR"_s, home.root());
        app.setProcessEnvironment(environment);
        app.start(TestSession::program("vellmora-quibra"), arguments);
        QVERIFY(app.waitForFinished(20000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 2);
        // Looks for the message within the output, since other lines may be written to standard
        // error too.
        QVERIFY2(QString::fromLocal8Bit(app.readAllStandardError()).contains(message), qPrintable(message));
    }
};

VQ_TEST_MAIN(TestIntents)
#include "tst_intents.moc"
