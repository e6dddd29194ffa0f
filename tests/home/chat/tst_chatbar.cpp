#include "ChatBarModel.h"
#include "TestMain.h"

#include "ChatPageFixture.h"
#include "Listener.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

class TestChatBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every way Return ends: what the bar keeps, whether the chat page was asked for, what reached the server,
    // what was spoken, and what the chat page is handed back to put into its composer.
    void sendPaths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<QString>("handedBack");

        const auto failure = FakeHttpServer::Reply::json(500, QJsonObject{{u"ok"_s, false}});
        QTest::newRow("empty field") << QString() << true << answered(u"Hi."_s) << false << 0 << QStringList()
                                     << QString();
        QTest::newRow("only spaces and tabs")
            << u"  \t "_s << true << answered(u"Hi."_s) << false << 0 << QStringList() << QString();
        QTest::newRow("a word between spaces")
            << u"  hello  "_s << true << answered(u"Hi."_s) << true << 1 << QStringList{u"Hi."_s} << QString();
        QTest::newRow("server fails: nothing spoken, words handed back")
            << u"hello"_s << true << failure << true << 1 << QStringList() << u"hello"_s;
        QTest::newRow("sharing off: nothing sent, words handed back")
            << u"hello"_s << false << answered(u"Hi."_s) << true << 0 << QStringList() << u"hello"_s;
    }
    void sendPaths()
    {
        QFETCH(QString, typed);
        QFETCH(bool, consent);
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(bool, sent);
        QFETCH(int, requests);
        QFETCH(QStringList, spoken);
        QFETCH(QString, handedBack);
        BarRig rig;
        if (!consent) {
            rig.defaults.setBoolean(AIConsent::consentKey, false);
            rig.defaults.setBoolean(AIConsent::askedKey, true);
        }
        rig.server.on("POST", chatPath, reply);
        rig.bar->setText(typed);
        QCOMPARE(rig.bar->send(), sent);
        QCOMPARE(rig.chatsOpened, sent ? 1 : 0);
        QCOMPARE(rig.bar->text(), sent ? QString() : typed);
        rig.awaitReply();
        QTRY_COMPARE(rig.server.count(chatPath), requests);
        if (requests > 0) {
            QCOMPARE(rig.lastSentText(), typed.trimmed());
            QVERIFY(rig.context.councilAsked.isEmpty()); // never to the Council from the bar
        }
        QCOMPARE(rig.spoken, spoken);
        QCOMPARE(rig.store->restoreDraft().value_or(QString()), handedBack);
        QCOMPARE(rig.bar->text(), sent ? QString() : typed);
    }

    // Return while a reply is awaited keeps the words and sends nothing more.
    void waitsForTheReply()
    {
        BarRig rig;
        rig.server.on("POST", chatPath, answered(u"Hi."_s).delayed(50));
        rig.bar->setText(u"first"_s);
        QVERIFY(rig.bar->send());
        QVERIFY(rig.bar->sending());
        QVERIFY(rig.bar->lit());
        rig.bar->setText(u"second"_s);
        QVERIFY(!rig.bar->send());
        QCOMPARE(rig.bar->text(), u"second"_s);
        rig.awaitReply();
        QCOMPARE(rig.server.count(chatPath), 1);
        QCOMPARE(rig.chatsOpened, 1);
    }

    void sendShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("spaces") << u"   "_s << false;
        QTest::newRow("spaces and a tab") << u" \t "_s << false;
        QTest::newRow("a letter") << u"a"_s << true;
        QTest::newRow("a letter between spaces") << u"  a "_s << true;
    }
    void sendShown()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        BarRig rig;
        rig.bar->setText(text);
        QCOMPARE(rig.bar->sendShown(), shown);
        QCOMPARE(rig.bar->lit(), !text.isEmpty()); // any text lights the border, even spaces
    }

    // Pressing the microphone again stops the dictation: the words heard stay in the field and nothing is sent.
    void stoppingKeepsTheWords()
    {
        BarRig rig;
        rig.server.on("POST", chatPath, answered(u"Hi."_s));
        QCOMPARE(rig.bar->placeholder(), u"Talk to your Vellmora…"_s);
        rig.pressMic();
        QVERIFY(rig.bar->listening());
        QCOMPARE(rig.bar->placeholder(), u"Listening…"_s);
        QCOMPARE(rig.bar->micHelp(), u"Listening. Pause to send."_s);
        rig.recognizer.send(u"call my"_s);
        QCOMPARE(rig.bar->text(), u"call my"_s);
        rig.bar->toggleVoice();
        QVERIFY(!rig.bar->listening());
        QCOMPARE(rig.bar->text(), u"call my"_s);
        QVERIFY(rig.bar->sendShown());
        QCOMPARE(rig.chatsOpened, 0);
        QCOMPARE(rig.server.count(chatPath), 0);
        // A second dictation reuses the bar's one listener.
        rig.pressMic();
        rig.bar->toggleVoice();
        QCOMPARE(rig.listenersMade, 1);
    }

    // A dictation that ends by itself sends what it heard at once, as Return would.
    void finishedDictationSends()
    {
        BarRig rig;
        rig.server.on("POST", chatPath, answered(u"Hi."_s));
        rig.pressMic();
        rig.recognizer.send(u"call my sister"_s, true);
        QVERIFY(!rig.bar->listening());
        QCOMPARE(rig.chatsOpened, 1);
        QCOMPARE(rig.bar->text(), QString());
        rig.awaitReply();
        QCOMPARE(rig.server.count(chatPath), 1);
        QCOMPARE(rig.lastSentText(), u"call my sister"_s);
    }

    // Nothing heard for twelve seconds: the microphone gives up and says why in the field, until the text changes.
    void nothingHeardLeavesANote()
    {
        BarRig rig;
        rig.pressMic();
        rig.clock.advance(std::chrono::milliseconds(11'900));
        QVERIFY(rig.bar->listening());
        rig.clock.advance(std::chrono::milliseconds(200));
        QVERIFY(!rig.bar->listening());
        QCOMPARE(rig.bar->placeholder(), u"I didn't catch anything. Tap the mic and try again."_s);
        QCOMPARE(rig.server.count(chatPath), 0);
        rig.bar->setText(u"x"_s);
        QCOMPARE(rig.bar->placeholder(), u"Talk to your Vellmora…"_s);
    }

    void callButton_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("help");
        QTest::newRow("idle: starts") << false << u"start"_s
                                      << u"Call your Vellmora: a live voice call. 1 gem a minute; unused minutes "
                                         u"go back."_s;
        QTest::newRow("connecting or live: ends") << true << u"end"_s << u"End the call"_s;
    }
    void callButton()
    {
        QFETCH(bool, active);
        QFETCH(QString, step);
        QFETCH(QString, help);
        BarRig rig;
        rig.callActive = active;
        QSignalSpy changed(rig.bar.get(), &ChatBarModel::callChanged);
        Q_EMIT rig.bar->callChanged();
        QCOMPARE(rig.bar->callActive(), active);
        QCOMPARE(rig.bar->callHelp(), help);
        rig.bar->toggleCall();
        QCOMPARE(rig.callSteps, QStringList{step});

        // The pointer resting on the button readies a call, not one that runs; leaving it readies nothing.
        rig.callSteps.clear();
        rig.bar->callHovered(true);
        rig.bar->callHovered(false);
        QCOMPARE(rig.callSteps, active ? QStringList() : QStringList{u"prepare"_s});
    }
};

VQ_TEST_MAIN(TestChatBar)
#include "tst_chatbar.moc"
