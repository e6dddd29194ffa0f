/*
 * Checks the chat page model and the smaller models around it: transcript, thread list, support
 * card, council picker and reply pictures. A sending test scripts the fake server's reply, sets a
 * draft, sends, waits until the store is no longer sending, and then compares the draft, the error
 * row, the stored thread and the request count. Tests of stored conversations write a vault first
 * and open the store afterwards, since the models read from the opened store. Slots ending in
 * _data fill the table for the slot of the same name, which runs once per row. Timers follow a
 * fake clock that a test advances by hand, while delayed server replies need the event loop to
 * run.
 */
#include "ChatPageFixture.h"
#include "ComposerRoom.h"
#include "TestMain.h"

#include "ChatPictures.h"
#include "CouncilPickerModel.h"
#include "Page.h"
#include "RelativeAge.h"
#include "ReplyPictures.h"
#include "ReplySources.h"
#include "SupportCardModel.h"
#include "Text.h"
#include "YouStore.h"

#include "MemoryDefaults.h"
#include "RecordingBrowserOpener.h"
#include "RecordingPasteboard.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Chat;

namespace {

// Each message gets a new id but the same fixed time, so ages can be compared with exact texts. An
// opener left unset counts as an ordinary message, because readers take value_or(false).
Message said(const QString &role, const QString &content, std::optional<QString> specialist = {},
             std::optional<bool> opener = {})
{
    return Message{
        Json::newId(), role, content, QDateTime(QDate(2026, 1, 10), QTime(9, 0), Qt::UTC), {}, std::move(specialist),
        opener,        {},   {}};
}

// Builds a stored thread. The support text is kept raw, so a test can also store a mark that no
// support card knows.
Thread talk(const QList<Message> &messages, std::optional<QString> support = {})
{
    return Thread{Json::newId(), messages, QDateTime(QDate(2026, 1, 10), QTime(9, 0), Qt::UTC),
                  false,         {},       std::move(support)};
}

// A vault holding this profile counts as met; transcriptRows stores no profile at all for the
// opposite case.
const Profile metProfile{QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC), {}, {}, {}, {}, {}, {}};

} // namespace

// QTest tables hold their cells by metatype, and both types serve as columns below. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(ChatPageModel::Key)
Q_DECLARE_METATYPE(std::optional<QStringList>)

class TestChatPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The composer's right end clears a window floating over it by the gap, and moves for nothing else.
    void composerMakesRoomForAFloatingWindow_data()
    {
        QTest::addColumn<QRect>("floating");
        QTest::addColumn<qreal>("inset");
        // The composer's band: x 100 to 900, y 700 to 760.
        QTest::newRow("nothing floats") << QRect() << 0.0;
        // The inset is the distance from the window's left edge to the band's right end, plus a
        // gap of 12: 900 - 860 + 12 = 52.
        QTest::newRow("over the right end") << QRect(860, 690, 60, 60) << 52.0;
        // Sharing an edge is not overlapping, so the window starting at 900 moves nothing.
        QTest::newRow("past the right end, touching") << QRect(900, 700, 60, 60) << 0.0;
        // One unit of overlap already brings the whole gap: 900 - 899 + 12 = 13.
        QTest::newRow("just inside the right end") << QRect(899, 700, 60, 60) << 13.0;
        // This window ends at y 640, above the band's top at 700. Its horizontal overlap alone
        // does not count.
        QTest::newRow("above the band") << QRect(860, 580, 60, 60) << 0.0;
        // It reaches down to y 710, ten units into the band. The inset is still 52, as it depends
        // on the horizontal position and not on how deep the overlap is.
        QTest::newRow("overlapping the band's top") << QRect(860, 650, 60, 60) << 52.0;
        // The plain sum would be 900 - 300 + 12 = 612, but the inset stops at half of the band's
        // 800, so the composer keeps at least 400.
        QTest::newRow("over the middle: at most half") << QRect(300, 700, 60, 60) << 400.0;
    }
    void composerMakesRoomForAFloatingWindow()
    {
        QFETCH(QRect, floating);
        QFETCH(qreal, inset);
        QCOMPARE(ComposerRoom::rightInset(QRectF(100, 700, 800, 60), floating), inset);
    }

    // Return sends, Ctrl+Return too; Shift makes a new line; a blank draft sends nothing.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<ChatPageModel::Key>("meaning");
        QTest::addColumn<bool>("sent");
        using K = ChatPageModel::Key;
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << u"hi"_s << K::Send << true;
        // The keypad's own modifier must not change the meaning; Shift is what turns Enter into a
        // new line, on the keypad as well.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << u"hi"_s << K::Send << true;
        QTest::newRow("ctrl+return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << u"hi"_s << K::Send << true;
        QTest::newRow("shift+return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << u"hi"_s << K::NewLine
                                      << false;
        QTest::newRow("shift+enter") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << u"hi"_s
                                     << K::NewLine << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << u"hi"_s << K::Other << false;
        // The meaning comes from the key and modifiers alone, so it is Send even for a blank
        // draft. The refusal happens later, in the page's send.
        QTest::newRow("return, blank draft") << int(Qt::Key_Return) << 0 << u" \n\t "_s << K::Send << false;
        QTest::newRow("ctrl+return, empty draft")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << QString() << K::Send << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, draft);
        QFETCH(ChatPageModel::Key, meaning);
        QFETCH(bool, sent);
        PageRig rig;
        rig.server.on("POST", chatPath, answered(u"Hello."_s));
        rig.page->setDraft(draft);
        QCOMPARE(rig.page->canSend(), !draft.trimmed().isEmpty());
        QCOMPARE(ChatPageModel::meaning(key, modifiers), meaning);
        // The result says whether the key was taken as Send, not whether a message left. For a
        // blank draft it is true although nothing is sent, and the draft keeps its spaces and line
        // breaks.
        QCOMPARE(rig.page->keyPressed(key, modifiers), meaning == ChatPageModel::Key::Send);
        QCOMPARE(rig.page->draft(), sent ? QString() : draft);
        // Read before any event loop runs, so the store must already report sending when
        // keyPressed returns.
        QCOMPARE(rig.store->sending(), sent);
        rig.awaitReply();
        QCOMPARE(rig.server.count(chatPath), sent ? 1 : 0);
    }

    // The composer takes one message's length at most: a longer paste is cut, the field is told so, and the cut
    // text is what is sent.
    void theComposerTakesAMessageAtMost()
    {
        PageRig rig;
        rig.server.on("POST", chatPath, answered(u"Hello."_s));
        // 500 characters over the limit, all the same letter, so the length of the run in the
        // request shows where the text was cut.
        const QString pasted(Text::messageLimit + 500, u'a');
        QSignalSpy changed(rig.page.get(), &ChatPageModel::draftChanged);
        rig.page->setDraft(pasted);
        QCOMPARE(rig.page->draft(), pasted.left(Text::messageLimit));
        // The cut draft is equal to the one before, yet the signal must come again. Without it a
        // field showing the longer text would never be told to go back to the draft.
        rig.page->setDraft(pasted + u"more"_s); // the field holds more than the draft again
        QCOMPARE(changed.size(), 2);
        QVERIFY(rig.page->send());
        rig.awaitReply();
        const QByteArray body = rig.server.requestsTo(chatPath).first().body;
        // The two checks together fix the length: a run of messageLimit letters is there, so
        // nothing was lost, and a run one longer is not, so nothing slipped past the cut.
        QVERIFY(body.contains(QByteArray(Text::messageLimit, 'a')));
        QVERIFY(!body.contains(QByteArray(Text::messageLimit + 1, 'a')));
    }

    // Every way a send ends, with the page on screen: what the composer holds afterwards, and what the thread keeps.
    void sendPaths_data()
    {
        QTest::addColumn<bool>("consent");
        QTest::addColumn<bool>("council");
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("draftAfter");
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("requests");
        // Counts the question and the reply without the greeting: 2 after an answer, 0 after a
        // failure, since the failed question is not left in the thread.
        QTest::addColumn<int>("messages");
        QTest::addColumn<QStringList>("spoken");

        const auto failure = FakeHttpServer::Reply::json(500, QJsonObject{{u"ok"_s, false}});
        QTest::newRow("answered") << true << false << answered(u"Hello."_s) << QString() << false << 1 << 2
                                  << QStringList{u"Hello."_s};
        QTest::newRow("answered by the council") << true << true << answered(u"We hear you."_s) << QString() << false
                                                 << 1 << 2 << QStringList{u"We hear you."_s};
        // The draft is typed with spaces around it, but the text that comes back is the trimmed
        // one.
        QTest::newRow("server fails: text comes back")
            << true << false << failure << u"  need a hand  "_s.trimmed() << true << 1 << 0 << QStringList();
        QTest::newRow("council send fails: text back, council off")
            << true << true << failure << u"need a hand"_s << true << 1 << 0 << QStringList();
        // The draft is handed back through the same path as a server failure, with an error shown,
        // but the server sees no request.
        QTest::newRow("sharing off: handed back, nothing sent")
            << false << false << answered(u"Hello."_s) << u"need a hand"_s << true << 0 << 0 << QStringList();
    }
    void sendPaths()
    {
        QFETCH(bool, consent);
        QFETCH(bool, council);
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, draftAfter);
        QFETCH(bool, error);
        QFETCH(int, requests);
        QFETCH(int, messages);
        QFETCH(QStringList, spoken);
        PageRig rig;
        // Both keys are set, so the store finds a question already asked and answered with no,
        // rather than one still open.
        if (!consent) {
            rig.defaults.setBoolean(AIConsent::consentKey, false);
            rig.defaults.setBoolean(AIConsent::askedKey, true);
        }
        rig.server.on("POST", chatPath, reply);
        // The page takes returned text back only while it is on screen, so it has to appear before
        // the send for draftAfter to hold.
        rig.page->appeared();
        rig.page->setCouncil(council);
        rig.page->setDraft(u"  need a hand  "_s);
        // True in all rows, also with sharing off: the page accepted the draft. Whether the
        // message got through shows later, in the error and the request count.
        QVERIFY(rig.page->send());
        QVERIFY(!rig.page->council()); // council mode lasts for one message
        rig.awaitReply();
        // Polled rather than read once, because the page may take the text back just after the
        // store stops sending.
        QTRY_COMPARE(rig.page->draft(), draftAfter);
        QCOMPARE(rig.store->restoreDraft(), std::nullopt); // taken by the page
        QCOMPARE(!rig.page->errorText().isEmpty(), error);
        QCOMPARE(rig.server.count(chatPath), requests);
        // A new thread opens with the companion's greeting; the count is of the exchange itself.
        qsizetype exchanged = 0;
        if (const std::optional<Chat::Thread> thread = rig.store->current()) {
            for (const Chat::Message &message : thread->messages)
                exchanged += message.opener.value_or(false) ? 0 : 1;
        }
        QCOMPARE(exchanged, qsizetype(messages));
        QCOMPARE(rig.spoken, spoken);
        // Checked again after the reply, since a failed council send gives the text back but must
        // not switch council mode on again.
        QVERIFY(!rig.page->council());
    }

    // A send that fails while the page is away leaves its text in the store; coming back takes it, but only into
    // an empty composer.
    void restoreAfterFailureAway_data()
    {
        QTest::addColumn<QString>("typedMeanwhile");
        QTest::addColumn<QString>("draftOnReturn");
        QTest::addColumn<bool>("stillWaiting");
        QTest::newRow("empty composer") << QString() << u"lost words"_s << false;
        QTest::newRow("composer holds new words") << u"other"_s << u"other"_s << true;
    }
    void restoreAfterFailureAway()
    {
        QFETCH(QString, typedMeanwhile);
        QFETCH(QString, draftOnReturn);
        QFETCH(bool, stillWaiting);
        PageRig rig;
        // The delay keeps the reply open until disappeared() has run; otherwise the failure could
        // reach a page that is still on screen.
        rig.server.on("POST", chatPath, FakeHttpServer::Reply::json(500, QJsonObject{{u"ok"_s, false}}).delayed(50));
        rig.page->appeared();
        rig.page->setDraft(u"lost words"_s);
        QVERIFY(rig.page->send());
        rig.page->disappeared();
        rig.awaitReply();
        QCOMPARE(rig.page->draft(), QString()); // nothing taken while away
        // The store holds the failed text for as long as no page takes it, so it outlasts the
        // page's absence.
        QCOMPARE(rig.store->restoreDraft(), std::optional<QString>(u"lost words"_s));
        // Sets the composer before the page returns. The words "other" survive appeared(), so a
        // return does not clear the composer by itself.
        rig.page->setDraft(typedMeanwhile);
        rig.page->appeared();
        QCOMPARE(rig.page->draft(), draftOnReturn);
        // With words in the composer, the failed text stays in the store instead of overwriting
        // them or being dropped.
        QCOMPARE(rig.store->restoreDraft().has_value(), stillWaiting);
    }

    void aSecondSendWaitsForTheReply()
    {
        PageRig rig;
        rig.server.on("POST", chatPath, answered(u"Hello."_s).delayed(50));
        rig.page->setDraft(u"first"_s);
        QVERIFY(rig.page->send());
        // Typing goes on while the first reply is pending; just the sending is blocked.
        rig.page->setDraft(u"second"_s);
        QVERIFY(!rig.page->canSend());
        QVERIFY(!rig.page->send());
        QCOMPARE(rig.page->draft(), u"second"_s);
        rig.awaitReply();
        // The blocked draft can be sent again once the reply is in. The count of 1 below shows
        // that it was not queued and sent on its own.
        QVERIFY(rig.page->canSend());
        QCOMPARE(rig.server.count(chatPath), 1);
    }

    // The error row's one action, by the store's failure.
    void errorAction_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("plans");
        QTest::addColumn<int>("requests");
        // Signing in is a page change: the action writes "account" under the page key in the
        // defaults and sends nothing, so the count stays at 1.
        QTest::newRow("sign in") << FakeHttpServer::Reply::json(401, QJsonObject{{u"code"_s, u"auth_required"_s}})
                                 << u"Sign in"_s << u"account"_s << 0 << 1;
        // The cap opens the plans through the page's callback, counted by plansShown, and leaves
        // the page key alone.
        QTest::newRow("plans") << FakeHttpServer::Reply::json(402, QJsonObject{{u"code"_s, u"monthly_cap"_s}})
                               << u"See plans"_s << QString() << 1 << 1;
        // A plain server error offers a retry. The server fails again, which makes two requests in
        // all.
        QTest::newRow("retry") << FakeHttpServer::Reply::json(500, QJsonObject{{u"ok"_s, false}}) << u"Try again"_s
                               << QString() << 0 << 2;
    }
    void errorAction()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, title);
        QFETCH(QString, page);
        QFETCH(int, plans);
        QFETCH(int, requests);
        PageRig rig;
        rig.server.on("POST", chatPath, reply);
        rig.page->setDraft(u"hello"_s);
        // Council mode is already off again once send() returns, so the retry has to remember it
        // from the failed message and cannot read it from the page.
        rig.page->setCouncil(true);
        QVERIFY(rig.page->send());
        rig.awaitReply();
        QCOMPARE(rig.page->errorActionTitle(), title);
        rig.page->runErrorAction();
        // For the two actions that send nothing the store is idle, and this returns at once.
        rig.awaitReply();
        QCOMPARE(rig.defaults.text(Page::key).value_or(QString()), page);
        QCOMPARE(rig.plansShown, plans);
        QCOMPARE(rig.server.count(chatPath), requests);
        if (requests == 2) // the retry goes to the Council again, as the failed message did
            QCOMPARE(rig.context.councilAsked, (QStringList{u"hello"_s, u"hello"_s}));
    }

    // The composer's microphone dictates into the draft and never sends; a dictation that gives up says why in the
    // error row, without a button, and the draft keeps what it held.
    void composerDictation_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("draftAfter");
        QTest::addColumn<QString>("error");
        // Heard words replace the whole draft: "kept words" becomes "call my", with nothing
        // appended. The last row keeps the old draft because nothing was heard to replace it.
        QTest::newRow("stopped by the microphone") << u"stop"_s << u"call my"_s << QString();
        QTest::newRow("finished by a pause") << u"final"_s << u"call my sister"_s << QString();
        QTest::newRow("nothing heard") << u"silence"_s << u"kept words"_s
                                       << u"I didn't catch anything. Tap the mic and try again."_s;
    }
    void composerDictation()
    {
        QFETCH(QString, ending);
        QFETCH(QString, draftAfter);
        QFETCH(QString, error);
        // BarRig is used for its recogniser and hints. Its own page was built without a way to
        // make a listener, so the test builds a second page whose last service supplies one.
        BarRig rig;
        ChatPageModel page({*rig.store,
                            *rig.summariser,
                            rig.defaults,
                            rig.clock,
                            rig.vellmoras,
                            rig.roster,
                            {},
                            {},
                            {},
                            {},
                            {},
                            u"en_US"_s,
                            {},
                            [&rig] {
                                return std::make_unique<Listener>(Listener::Services{
                                    rig.clock, std::make_shared<FileAudioInput>(),
                                    [&rig](const QString &) -> SpeechRecognizer * { return &rig.recognizer; },
                                    [] { return u"en-US"_s; }, rig.hints});
                            }});
        QVERIFY(page.dictationAvailable());
        page.appeared();
        page.setDraft(u"kept words"_s);
        QSignalSpy focus(&page, &ChatPageModel::focusFieldRequested);
        page.toggleDictation();
        // As with the bar, the dictation starts through queued events, so listening() is read
        // after they have run.
        QCoreApplication::processEvents();
        QVERIFY(page.listening());
        QCOMPARE(page.dictationHelp(), u"Listening. Pause to stop."_s);
        QCOMPARE(page.placeholder(), u"Listening…"_s);
        if (ending == u"stop"_s) {
            rig.recognizer.send(u"call my"_s);
            QCOMPARE(page.draft(), u"call my"_s);
            page.toggleDictation();
        } else if (ending == u"final"_s) {
            rig.recognizer.send(u"call my sister"_s, true);
            // A final result ends the dictation and asks once for the focus, so that the user can
            // go on editing in the field.
            QCOMPARE(focus.size(), 1);
        } else {
            // Just past the twelve seconds after which a silent dictation gives up. The clock is
            // the rig's fake one, so the test does not wait.
            rig.clock.advance(std::chrono::milliseconds(12'100));
        }
        QVERIFY(!page.listening());
        QCOMPARE(page.draft(), draftAfter);
        QCOMPARE(page.errorText(), error);
        // An empty title means that the error row has no button, so the note about silence offers
        // neither a retry nor another page.
        QCOMPARE(page.errorActionTitle(), QString());
        // Zero for all three endings, the finished one included. This is where the composer
        // differs from the talk bar, which sends a finished dictation at once.
        QCOMPARE(rig.server.count(chatPath), 0);
        QCOMPARE(page.placeholder(), u"Message your Vellmora…"_s);
        page.disappeared();
    }

    // The header's Library opens the library's sheet over the chat page, which stays.
    void libraryOpensItsSheetOverThePage()
    {
        PageRig rig;
        // Remembered before the sheet opens and compared afterwards, to show that opening the
        // library does not change the current page.
        const QString page = rig.defaults.text(Page::key).value_or(QString());
        QSignalSpy shown(rig.page.get(), &ChatPageModel::libraryShownChanged);
        rig.page->openLibrary();
        QVERIFY(rig.page->libraryShown());
        // Opening an open sheet changes nothing, so the signal count stays at 1.
        rig.page->openLibrary();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(rig.defaults.text(Page::key).value_or(QString()), page);
        rig.page->closeLibrary();
        QVERIFY(!rig.page->libraryShown());
    }

    void thinkingRowNamesWhoIsAnswering()
    {
        PageRig rig;
        // The delay keeps each reply pending while the thinking text is read.
        rig.server.on("POST", chatPath, answered(u"ok"_s).delayed(50));
        rig.page->setDraft(u"hello"_s);
        rig.page->setCouncil(true);
        rig.page->send();
        QVERIFY(!rig.page->council());
        // The toggle is already off here, so the text must come from the message in flight and not
        // from the page's council mode.
        QCOMPARE(rig.page->thinkingText(), u"The Council is weighing in…"_s);
        rig.awaitReply();
        rig.page->setDraft(u"again"_s);
        rig.page->send();
        QCOMPARE(rig.page->thinkingText(), u"Your Vellmora is thinking…"_s);
        rig.awaitReply();
    }

    void railWidth_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("rail");
        QTest::newRow("narrow") << 719.0 << 188;
        // The limit belongs to the wide side: 719 gives 188, while 720 gives 236.
        QTest::newRow("edge") << 720.0 << 236;
        QTest::newRow("wide") << 1400.0 << 236;
    }
    void railWidth()
    {
        QFETCH(qreal, width);
        QFETCH(int, rail);
        PageRig rig;
        // Until a width is set the rail is the wide one.
        QCOMPARE(rig.page->railWidth(), 236); // before the first measurement
        rig.page->setWidth(width);
        QCOMPARE(rig.page->railWidth(), rail);
    }

    // What the transcript shows around the messages, and the header's subtitle, by the thread.
    void transcriptRows_data()
    {
        QTest::addColumn<bool>("met");
        QTest::addColumn<QList<Thread>>("threads");
        QTest::addColumn<bool>("figure");
        QTest::addColumn<bool>("messages");
        QTest::addColumn<QString>("support");
        QTest::addColumn<QString>("subtitle");
        const QString plain = u"Lamp · remembers what matters, only on this computer"_s;
        QTest::newRow("no thread") << true << QList<Thread>() << true << false << QString() << plain;
        // The stored message stays hidden as long as there is no profile, and the figure stands in
        // its place.
        QTest::newRow("not met") << false << QList<Thread>{talk({said(u"assistant"_s, u"hi"_s)})} << true << false
                                 << QString() << plain;
        // A greeting by itself does not count as a conversation: the figure stays, with the
        // greeting shown beside it.
        QTest::newRow("openers only") << true << QList<Thread>{talk({said(u"assistant"_s, u"Morning."_s, {}, true)})}
                                      << true << true << QString() << plain;
        // A mark on a thread without messages brings up no support card.
        QTest::newRow("empty thread with a mark")
            << true << QList<Thread>{talk({}, u"urge"_s)} << true << false << QString() << plain;
        QTest::newRow("talked, marked") << true << QList<Thread>{talk({said(u"user"_s, u"hi"_s)}, u"crisis"_s)} << false
                                        << true << u"crisis"_s << plain;
        // A mark outside the known kinds comes out as an empty kind, so a vault holding one still
        // opens as a normal conversation.
        QTest::newRow("unknown mark") << true << QList<Thread>{talk({said(u"user"_s, u"hi"_s)}, u"other"_s)} << false
                                      << true << QString() << plain;
        QTest::newRow("specialist answered")
            << true << QList<Thread>{talk({said(u"user"_s, u"hi"_s), said(u"assistant"_s, u"a"_s, u"Sleep coach"_s)})}
            << false << true << QString() << u"Sleep coach"_s;
        // The subtitle follows the latest reply. An earlier specialist is no longer named once a
        // plain reply has come after it.
        QTest::newRow("a later plain reply")
            << true
            << QList<Thread>{talk({said(u"assistant"_s, u"a"_s, u"Sleep coach"_s), said(u"user"_s, u"hi"_s),
                                   said(u"assistant"_s, u"b"_s)})}
            << false << true << QString() << plain;
    }
    void transcriptRows()
    {
        QFETCH(bool, met);
        QFETCH(QList<Thread>, threads);
        QFETCH(bool, figure);
        QFETCH(bool, messages);
        QFETCH(QString, support);
        QFETCH(QString, subtitle);
        ChatRig rig;
        rig.write(Vault{threads, {}, met ? std::optional<Profile>(metProfile) : std::nullopt});
        // Opened without a server address, as nothing is sent here. The page gets an empty roster
        // and no callbacks.
        rig.open();
        std::optional<Council::Roster> roster;
        Vellmoras vellmoras(rig.defaults, [] { return 0.0; });
        ChatPageModel page({*rig.store,
                            *rig.summariser,
                            rig.defaults,
                            rig.clock,
                            vellmoras,
                            roster,
                            {},
                            {},
                            {},
                            {},
                            {},
                            u"en_US"_s,
                            {},
                            {}});
        QCOMPARE(page.met(), met);
        QCOMPARE(page.figureShown(), figure);
        QCOMPARE(page.messagesShown(), messages);
        QCOMPARE(page.supportKind(), support);
        QCOMPARE(page.subtitle(), subtitle);
    }

    void starters()
    {
        PageRig rig;
        QVERIFY(rig.page->startersShown());
        QCOMPARE(rig.page->starters().size(), 4);
        // The fourth starter exists just with a roster. It switches council mode on and writes no
        // text, and since the starters hide by the draft, they stay.
        rig.page->pickStarter(3); // the Council's: council on, draft still empty
        QVERIFY(rig.page->council());
        QVERIFY(rig.page->startersShown());
        QCOMPARE(rig.page->placeholder(), u"Ask the Council…"_s);
        rig.page->pickStarter(1);
        QCOMPARE(rig.page->draft(), u"I'm trying to decide between "_s);
        // Starters go away as soon as the draft holds text.
        QVERIFY(!rig.page->startersShown());

        PageRig noRoster(false);
        QCOMPARE(noRoster.page->starters().size(), 3);
        QVERIFY(!noRoster.page->councilAvailable());
        // A roster but no profile: the starters are hidden until the user has met the companion.
        PageRig notMet(true, false);
        QVERIFY(!notMet.page->startersShown());
    }

    void councilPreviewFollowsTheDraft()
    {
        PageRig rig;
        QCOMPARE(rig.page->sittingIn(), QString());
        // Four members are chosen for three seats, so the draft has to decide who is left out.
        rig.defaults.setTextList(u"councilMemberIds"_s, {u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s});
        rig.page->setCouncil(true);
        // Created after council mode is on, so the signals it records come from the change of
        // draft.
        QSignalSpy changed(rig.page.get(), &ChatPageModel::sittingInChanged);
        rig.page->setDraft(u"I can't sleep"_s);
        const QString sitting = rig.page->sittingIn();
        QVERIFY2(sitting.startsWith(u"Sitting in: "_s), qPrintable(sitting));
        QVERIFY2(sitting.contains(u"Dorian Elm"_s), qPrintable(sitting)); // his keyword wins him a seat
        // Two separators mean three names.
        QCOMPARE(sitting.count(u" · "_s), 2);
        QVERIFY(!changed.isEmpty());
    }

    void leavingAsksForTheMemoryNote()
    {
        PageRig rig;
        // The thread is made first because the next line dereferences the current id.
        rig.store->newThread();
        rig.summariser->scheduleRemember(*rig.store->currentID());
        QVERIFY(rig.summariser->hasRememberTask());
        rig.page->appeared();
        rig.page->setDraft(u"half a thought"_s);
        rig.page->setCouncil(true);
        // This is also the step that empties the composer and turns council mode off. The return
        // does not do it, as restoreAfterFailureAway shows with text typed while the page is away.
        rig.page->disappeared();
        QVERIFY(!rig.summariser->hasRememberTask());
        // Coming back starts with an empty composer and council mode off.
        rig.page->appeared();
        QCOMPARE(rig.page->draft(), QString());
        QVERIFY(!rig.page->council());
    }

    // A reply's offered picture is painted on the user's word, one at a time, and attached to the reply; without a
    // picture service nothing is offered or painted.
    void replyPicturesArePaintedOnRequest()
    {
        struct Board : ChatPictures
        {
            // visualize() puts each new picture at the front, so the first entry is the newest.
            std::optional<Picture> newest() const override
            {
                return pictures.isEmpty() ? std::nullopt : std::optional<Picture>(pictures.first());
            }
            // Finishes without suspending, and records its three arguments joined by bars so that
            // one comparison covers them all.
            QCoro::Task<> visualize(const QString &text, const QString &area, const QString &style) override
            {
                asked.append(text + u'|' + area + u'|' + style);
                pictures.prepend({Json::newId(), u"painted.jpg"_s});
                co_return;
            }
            QList<Picture> pictures;
            QStringList asked;
        } board;
        ChatRig rig;
        Message reply = said(u"assistant"_s, u"Picture it."_s);
        reply.pictureOffer = u"A harbour at dawn"_s;
        rig.write(Vault{{talk({said(u"user"_s, u"Show me"_s), reply})}, {}, metProfile});
        rig.open();
        ReplyPictures none(*rig.store, nullptr, nullptr);
        QVERIFY(!none.available());
        // With no picture service, the call has to come back without touching the null pointer.
        none.paint(reply.id);
        ReplyPictures pictures(*rig.store, &board, nullptr);
        QVERIFY(pictures.available());
        QSignalSpy painting(&pictures, &ReplyPictures::paintingChanged);
        pictures.paint(reply.id);
        // Two signals: one when the painting starts and one when it ends, after which painting()
        // is empty again.
        QTRY_COMPARE(painting.size(), 2);
        QCOMPARE(pictures.painting(), QString());
        QCOMPARE(board.asked, QStringList{u"A harbour at dawn|personal|painting"_s});
        // The reply is the thread's last message. It takes the file name of the board's newest
        // picture, which is the one just painted.
        QCOMPARE(rig.store->threads().first().messages.last().picture, std::optional<QString>(u"painted.jpg"_s));
    }

    // The transcript lists the newest message first, grows by rows inserted at the top, keeps texts as plain data,
    // and starts over on another thread.
    void transcriptModel()
    {
        ChatRig rig;
        Message reply = said(u"assistant"_s, u"<b>bold</b> Your business is with action alone."_s);
        reply.council = QStringList{u"Ansel Arbor"_s, u"Cyra Dell"_s};
        reply.pictureOffer = u"a river"_s;
        reply.picture = u"best-self-1.jpg"_s;
        Message mine = said(u"user"_s, u"hi, your business is with action alone"_s);
        // The user's message is given a council, an offer and a picture on purpose: the model must
        // hold them back for user rows, even when the vault has them.
        mine.council = QStringList{u"x"_s};
        mine.pictureOffer = u"never shown"_s;
        mine.picture = u"never-shown.jpg"_s;
        const Thread a = talk({mine, reply});
        const Thread b = talk({said(u"user"_s, u"other"_s)});
        rig.write(Vault{{a, b}, {}, metProfile});
        FakeHttpServer server;
        QVERIFY(server.start());
        rig.authoriser.allowOrigin(server.url());
        rig.open(server.url());
        // The callback supplies no lines of its own, so the source found below does not come from
        // it.
        ReplySources sources([] { return QList<WisdomLine>(); });
        ChatTranscriptModel model(*rig.store, sources);
        QCOMPARE(model.rowCount(), 2);
        // Row numbers run against time: row 1 is the older message, the user's, and row 0 the
        // reply.
        const QModelIndex first = model.index(1);
        const QModelIndex second = model.index(0);
        QVERIFY(model.data(first, ChatTranscriptModel::FromUserRole).toBool());
        QCOMPARE(model.data(first, ChatTranscriptModel::CouncilRole).toString(), QString());
        QCOMPARE(model.data(first, ChatTranscriptModel::PictureOfferRole).toString(), QString());
        QCOMPARE(model.data(second, ChatTranscriptModel::ContentRole).toString(),
                 u"<b>bold</b> Your business is with action alone."_s);
        // A companion reply names the source it quotes, its kind in capitals; the user's words never do.
        QCOMPARE(model.data(first, ChatTranscriptModel::SourcesRole).toList(), QVariantList());
        QCOMPARE(model.data(second, ChatTranscriptModel::SourcesRole).toList(),
                 (QVariantList{QVariantMap{{u"kind"_s, u"BELIEF · HINDU TRADITION"_s},
                                           {u"label"_s, u"Bhagavad Gita 2.47 · Kashinath Trimbak Telang, 1882"_s},
                                           {u"url"_s, u"https://sacred-texts.com/hin/sbe08/index.htm"_s}}}));
        QCOMPARE(model.data(second, ChatTranscriptModel::CouncilRole).toString(),
                 u"Council · Ansel Arbor · Cyra Dell"_s);
        QCOMPARE(model.data(second, ChatTranscriptModel::PictureOfferRole).toString(), u"a river"_s);
        QCOMPARE(model.data(second, ChatTranscriptModel::PictureRole).toString(), u"best-self-1.jpg"_s);
        QCOMPARE(model.data(first, ChatTranscriptModel::PictureRole).toString(), QString());

        // Both spies start after the model has loaded its first rows, so they record just what the
        // send and the thread change cause.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        server.on("POST", chatPath, answered(u"Hello."_s));
        QVERIFY(await(rig.store->send(u"more"_s, false)).has_value());
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(inserted.size(), 2); // the question, then the reply, each as the new first row
        // The arguments of rowsInserted are parent, first and last. Both ranges are 0 to 0, one
        // row at the top each time.
        for (const QList<QVariant> &rows : inserted) {
            QCOMPARE(rows.at(1).toInt(), 0);
            QCOMPARE(rows.at(2).toInt(), 0);
        }
        QCOMPARE(model.data(model.index(0), ChatTranscriptModel::ContentRole).toString(), u"Hello."_s);
        QCOMPARE(model.data(model.index(1), ChatTranscriptModel::ContentRole).toString(), u"more"_s);
        // The two new rows push the oldest message from row 1 to row 3.
        QCOMPARE(model.data(model.index(3), ChatTranscriptModel::ContentRole).toString(),
                 u"hi, your business is with action alone"_s);
        rig.store->select(b.id);
        // Another thread shares no rows with this one, so the model resets once instead of
        // removing and inserting.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 1);
    }

    void relativeAge_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds") << 30 << u"30 seconds ago"_s;
        // The extra 59 seconds are dropped, not rounded up.
        QTest::newRow("hours") << 3 * 3600 + 59 << u"3 hours ago"_s;
        QTest::newRow("one minute, C locale") << 61 << u"1 minute ago"_s;
        // 26 hours: more than one full day and less than two reads as a word, not a number.
        QTest::newRow("yesterday") << 86400 + 7200 << u"yesterday"_s;
        // 15 days are two full weeks and one day, and the rest is dropped.
        QTest::newRow("weeks") << 15 * 86400 << u"2 weeks ago"_s;
        // A time ahead of the clock, here by a minute, reads as "now" instead of a negative age.
        QTest::newRow("in the future") << -60 << u"now"_s;
    }
    void relativeAge()
    {
        QFETCH(int, secondsAgo);
        QFETCH(QString, text);
        const QDateTime now(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);
        // The row's name picks the locale: a name ending in "C locale" runs with C, the others
        // with en_US. Renaming such a row changes what it tests.
        const QString locale =
            QString::fromLatin1(QTest::currentDataTag()).endsWith(u"C locale"_s) ? u"C"_s : u"en_US"_s;
        QCOMPARE(RelativeAge::text(now.addSecs(-secondsAgo), now, locale), text);
    }

    void threadList()
    {
        ChatRig rig;
        const Thread a = talk({said(u"user"_s, u"first thread"_s)});
        const Thread b = talk({});
        rig.write(Vault{{a, b}, {}, metProfile});
        rig.open();
        ThreadListModel list(*rig.store, rig.clock);
        QCOMPARE(list.rowCount(), 2);
        // The title comes from the thread's own words; a thread without messages gets the fixed
        // title checked next.
        QCOMPARE(list.data(list.index(0), ThreadListModel::TitleRole).toString(), u"first thread"_s);
        QCOMPARE(list.data(list.index(1), ThreadListModel::TitleRole).toString(), u"New conversation"_s);
        // The message is dated 10 January at 9:00, so this text also relies on where the rig's
        // clock starts.
        QCOMPARE(list.data(list.index(0), ThreadListModel::AgeRole).toString(), u"5 days ago"_s);
        QVERIFY(list.data(list.index(0), ThreadListModel::SelectedRole).toBool());
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        list.select(b.id);
        QVERIFY(!changed.isEmpty());
        QVERIFY(list.data(list.index(1), ThreadListModel::SelectedRole).toBool());
        // Removes the thread that is selected at this moment, so the list must cope with losing
        // its current row.
        list.remove(b.id);
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.noteCount(), 0);
    }

    // The urge timer counts on the injected clock, once a second, and only while it counts.
    void urgeTimer()
    {
        FakeClock clock;
        SupportCardModel card(clock, u"en_US"_s);
        card.setKind(u"urge"_s);
        QCOMPARE(card.urgeState(), SupportCardModel::UrgeState::Idle);
        QCOMPARE(card.headline(), u"Give it 20 minutes."_s);
        QVERIFY(!card.ticking());
        // Outside a finished countdown this call does nothing: here the timer is idle, and further
        // down it still has time left.
        card.anotherTwenty(); // not offered before a start
        QCOMPARE(card.urgeState(), SupportCardModel::UrgeState::Idle);
        card.startUrge();
        QVERIFY(card.ticking());
        // Created after startUrge(), so the count of 1 below comes from the one second that
        // passes.
        QSignalSpy redrawn(&card, &SupportCardModel::urgeChanged);
        clock.advance(std::chrono::milliseconds(1000));
        QCOMPARE(redrawn.size(), 1);
        QCOMPARE(card.countdown(), u"19:59"_s);
        card.anotherTwenty(); // time remains: no restart
        QCOMPARE(card.countdown(), u"19:59"_s);
        // One second is already gone, so this leaves 1200 - 1 - 1138 = 61 seconds, shown as 1:01.
        clock.advance(std::chrono::seconds(1200 - 1 - 61));
        QCOMPARE(card.countdown(), u"1:01"_s);
        // Crosses the full minute: 61 - 2 = 59, and the minute is still written, as 0:59.
        clock.advance(std::chrono::seconds(2));
        QCOMPARE(card.countdown(), u"0:59"_s);
        clock.advance(std::chrono::seconds(59));
        // The last 59 seconds bring the count to zero. The state turns to Up and the countdown is
        // empty instead of 0:00.
        QCOMPARE(card.urgeState(), SupportCardModel::UrgeState::Up);
        QCOMPARE(card.countdown(), QString());
        card.anotherTwenty();
        // The restart gives the full twenty minutes, not what was left over from before.
        QCOMPARE(card.countdown(), u"20:00"_s);
        card.markThrough();
        QCOMPARE(card.urgeState(), SupportCardModel::UrgeState::Through);
        QCOMPARE(card.headline(), u"You rode it out."_s);
        QVERIFY(!card.ticking());
        card.startUrge(); // nothing brings the timer back
        QCOMPARE(card.urgeState(), SupportCardModel::UrgeState::Through);
        // Through is final for this card, but going to another kind and back clears it.
        card.setKind(u"distress"_s); // another card starts afresh
        card.setKind(u"urge"_s);
        QCOMPARE(card.urgeState(), SupportCardModel::UrgeState::Idle);
    }

    // The card's kind is the one the thread's stored text names; any other text shows no card.
    void supportKindFromTheThread_data()
    {
        using K = SupportCardModel::Kind;
        QTest::addColumn<QString>("raw");
        QTest::addColumn<K>("kind");
        QTest::newRow("crisis") << u"crisis"_s << K::Crisis;
        QTest::newRow("urge") << u"urge"_s << K::Urge;
        QTest::newRow("distress") << u"distress"_s << K::Distress;
        QTest::newRow("none") << QString() << K::None;
        // The match is exact, so a capital letter is enough to give no card.
        QTest::newRow("other case") << u"Crisis"_s << K::None;
    }
    void supportKindFromTheThread()
    {
        QFETCH(QString, raw);
        QFETCH(SupportCardModel::Kind, kind);
        FakeClock clock;
        SupportCardModel card(clock, u"en_US"_s);
        // The card starts on a real kind, so the rows expecting None show that the old card is
        // taken away and not merely that the default is None.
        card.setKind(u"urge"_s);
        card.setKind(raw);
        QCOMPARE(card.kind(), kind);
    }

    void supportLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("openAtOnce");
        QTest::addColumn<bool>("emergencyNote");
        // In a crisis the lines are open from the start; with distress they wait behind the
        // toggle.
        QTest::newRow("crisis") << u"crisis"_s << u"en_GB"_s << true << false;
        QTest::newRow("distress") << u"distress"_s << u"en_GB"_s << false << false;
        // No lines are known for this made-up region, so the emergency note appears.
        QTest::newRow("region without lines") << u"distress"_s << u"xx_ZZ"_s << false << true;
    }
    void supportLines()
    {
        QFETCH(QString, kind);
        QFETCH(QString, locale);
        QFETCH(bool, openAtOnce);
        QFETCH(bool, emergencyNote);
        FakeClock clock;
        SupportCardModel card(clock, locale);
        card.setKind(kind);
        QCOMPARE(card.linesShown(), openAtOnce);
        QCOMPARE(card.emergencyNoteShown(), emergencyNote);
        if (!openAtOnce) {
            QCOMPARE(card.linesToggleTitle(), u"Talk to someone now"_s);
            card.toggleLines();
            QVERIFY(card.linesShown());
            QCOMPARE(card.linesToggleTitle(), u"Hide the numbers"_s);
        }
    }

    // A help line's Copy puts exactly its number on the clipboard; a press past the list copies nothing.
    void copyHelpLine()
    {
        FakeClock clock;
        QStringList copied;
        SupportCardModel card(clock, u"en_US"_s, [&copied](const QString &text) { copied.append(text); });
        QVERIFY(card.canCopy());
        const QVariantList lines = card.lines();
        QVERIFY(!lines.isEmpty());
        // Takes the last valid row, so the next press, at size(), is exactly one past the end.
        const int last = int(lines.size()) - 1;
        card.copyNumber(last);
        QCOMPARE(copied, QStringList{lines.at(last).toMap().value(u"number"_s).toString()});
        card.copyNumber(int(lines.size()));
        card.copyNumber(-1);
        QCOMPARE(copied.size(), 1);
        // Built without a copy callback, the card reports that it cannot copy.
        QVERIFY(!SupportCardModel(clock, u"en_US"_s).canCopy());
    }

    // The hard-night people come first in the reach list, in the store's order and as the store changes; a row's
    // button hands that person to the store, which copies the message and opens the address it can.
    void personRows()
    {
        FakeClock clock;
        MemoryDefaults defaults;
        RecordingPasteboard pasteboard;
        RecordingBrowserOpener opener;
        YouStore you(defaults, clock, pasteboard, opener);
        SupportCardModel card(clock, u"en_US"_s, {}, &you);
        QVERIFY(card.people().isEmpty());
        QSignalSpy changed(&card, &SupportCardModel::peopleChanged);
        // The first name has spaces before it and the second is nothing but spaces, which tests
        // how the button finds a first name.
        you.setPeople({{QUuid::createUuid(), u"  Mara Lind"_s, u"mara@example.org"_s},
                       {QUuid::createUuid(), u"   "_s, u"+49 30 1234"_s}});
        QCOMPARE(changed.size(), 1);
        const QVariantList rows = card.people();
        QCOMPARE(rows.size(), 2);
        // The name is shown as stored, spaces included; just the button's text picks out the first
        // word.
        QCOMPARE(rows.at(0).toMap().value(u"name"_s).toString(), u"  Mara Lind"_s);
        QCOMPARE(rows.at(0).toMap().value(u"button"_s).toString(), u"Message Mara"_s);
        QCOMPARE(rows.at(1).toMap().value(u"button"_s).toString(), u"Message    "_s); // no word: the whole name
        QCOMPARE(rows.at(0).toMap().value(u"hint"_s).toString(),
                 u"Copies a message and opens your mail or messaging app where there is one. You send it."_s);
        // One valid row between two bad ones: index 2 is past the end of two people and -1 lies
        // before the start. The lists below therefore hold one entry each.
        card.reachPerson(1);
        card.reachPerson(2);
        card.reachPerson(-1);
        // The contact is a phone number, so it opens as an sms address with its spaces taken out.
        QCOMPARE(opener.opened, QList<QUrl>{QUrl(u"sms:+49301234"_s)});
        QCOMPARE(pasteboard.texts, QStringList{YouStore::hardNightMessage});
        QVERIFY(SupportCardModel(clock, u"en_US"_s).people().isEmpty());
    }

    // The picker ticks, counts and saves only members the roster knows, in roster order.
    void councilPicker_data()
    {
        QTest::addColumn<std::optional<QStringList>>("stored");
        QTest::addColumn<bool>("withRoster");
        QTest::addColumn<QStringList>("clicks"); // "+id" ticks, "-id" unticks
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("after");
        using L = QStringList;
        // The saved order a1, a2, b1 is the roster's, although the template lists the circle as
        // a1, b1, a2.
        QTest::newRow("nothing stored: the starting circle")
            << std::optional<L>() << true << L() << u"3 chosen"_s << true << L{u"a1"_s, u"a2"_s, u"b1"_s};
        QTest::newRow("stored but empty counts as nothing")
            << std::optional<L>(L()) << true << L() << u"3 chosen"_s << true << L{u"a1"_s, u"a2"_s, u"b1"_s};
        // Three ids are stored, but one is unknown, so two count and saving is refused. The stored
        // list stays as it was, unknown id included.
        QTest::newRow("an id the roster lost is not counted")
            << std::optional<L>(L{u"b2"_s, u"a1"_s, u"ghost"_s}) << true << L() << u"2 chosen · pick at least 3"_s
            << false << L{u"b2"_s, u"a1"_s, u"ghost"_s};
        // Starts at b2, ticks three and unticks b2. The clicks came as b1, a2, a1, and the save
        // writes a1, a2, b1.
        QTest::newRow("roster order, not click order")
            << std::optional<L>(L{u"b2"_s}) << true << L{u"+b1"_s, u"+a2"_s, u"+a1"_s, u"-b2"_s} << u"3 chosen"_s
            << true << L{u"a1"_s, u"a2"_s, u"b1"_s};
        // The starting circle of three loses one. Two are too few to save, so the defaults still
        // hold nothing.
        QTest::newRow("unticking to two")
            << std::optional<L>() << true << L{u"-a2"_s} << u"2 chosen · pick at least 3"_s << false << L();
        // Without a roster no id is known, so the tick on x is ignored and the stored choice is
        // not overwritten.
        QTest::newRow("no roster") << std::optional<L>(L{u"a1"_s, u"a2"_s, u"b1"_s}) << false << L{u"+x"_s}
                                   << u"0 chosen · pick at least 3"_s << false << L{u"a1"_s, u"a2"_s, u"b1"_s};
    }
    void councilPicker()
    {
        QFETCH(std::optional<QStringList>, stored);
        QFETCH(bool, withRoster);
        QFETCH(QStringList, clicks);
        QFETCH(QString, count);
        QFETCH(bool, saved);
        QFETCH(QStringList, after);
        MemoryDefaults defaults;
        // Nothing is written for an unset value, which keeps a missing key apart from a stored
        // empty list.
        if (stored)
            defaults.setTextList(CouncilPickerModel::chosenKey, *stored);
        const std::optional<Council::Roster> roster =
            withRoster ? Council::Roster::fromJson(councilFixture) : std::nullopt;
        CouncilPickerModel picker(defaults, roster);
        for (const QString &click : clicks)
            picker.setChosen(click.mid(1), click.startsWith(u'+'));
        QCOMPARE(picker.countText(), count);
        // Counts the ticks in the rows themselves, to compare them with the picker's own number.
        int ticked = 0;
        for (const QVariant &member : picker.members())
            ticked += member.toMap().value(u"chosen"_s).toBool() ? 1 : 0;
        QCOMPARE(ticked, picker.chosenCount()); // what it counts is what it shows
        QCOMPARE(picker.save(), saved);
        // A missing key reads as an empty list here, which is what the refused save on fresh
        // defaults expects.
        QCOMPARE(defaults.textList(CouncilPickerModel::chosenKey).value_or(QStringList()), after);
    }

    void startingCircleIsSavedOnlyOnDone()
    {
        MemoryDefaults defaults;
        defaults.setTextList(CouncilPickerModel::chosenKey, {u"a1"_s, u"b1"_s, u"b2"_s});
        const std::optional<Council::Roster> roster = Council::Roster::fromJson(councilFixture);
        CouncilPickerModel picker(defaults, roster);
        // Changes the ticks in the picker and writes nothing to the defaults.
        picker.useStartingCircle();
        QCOMPARE(picker.chosenIds(), (QStringList{u"a1"_s, u"a2"_s, u"b1"_s}));
        // Opening reads the stored choice again, so the unsaved circle is dropped and b2 is back
        // in place of a2.
        picker.open(); // closed without Done, opened again
        QCOMPARE(picker.chosenIds(), (QStringList{u"a1"_s, u"b1"_s, u"b2"_s}));
    }
};

VQ_TEST_MAIN(TestChatPage)
#include "tst_chatpage.moc"
