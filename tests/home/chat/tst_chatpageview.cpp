/*
 * Draws the chat page and the talk bar offscreen in many states, compares what shows with the
 * models behind them, and takes a named picture of each state. A data row names the state. The
 * page test writes a matching vault through its rig, builds the view models over that one store
 * and clock, loads the QML page on them, and checks the items by object name. The order matters:
 * the vault comes before the models, the models before the view, and the picture before any click
 * or send that would change it. Both tests end by checking for QML warnings and unloading the view
 * while the models still live.
 */
#include "Appearance.h"
#include "ChatPageFixture.h"
#include "ChatPages.h"
#include "ComposerRoom.h"
#include "TestMain.h"
#include "VoiceButtonController.h"
#include "ChatPictures.h"
#include "CouncilPickerModel.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "FakePresenceFacts.h"
#include "Font.h"
#include "MemorySheetModel.h"
#include "OracleClient.h"
#include "OracleStore.h"
#include "OraclesSheetModel.h"
#include "Portraits.h"
#include "RecordingBrowserOpener.h"
#include "RequestAuthoriser.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "ReplySources.h"
#include "SteppedAnimations.h"
#include "VellmoraFigureModel.h"
#include "VellmoraPresence.h"
#include "VisionImages.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;
using namespace Chat;

namespace {

// The day and hour are fixed, so only the minute places a message in time. It must lie between 0
// and 59, because QTime is invalid beyond that; conversation() wraps its index with % 60 for this
// reason. Each call takes a new id, so equal words still make separate messages.
Message saidAt(const QString &role, const QString &content, int minute)
{
    return Message{
        Json::newId(), role, content, QDateTime(QDate(2026, 1, 15), QTime(8, minute), Qt::UTC), {}, {}, {}, {}, {}};
}

// A conversation of pairs; the replies run long now and then, and one came from the Council.
Thread conversation(int pairs, QDateTime updated, std::optional<QString> support = {})
{
    // The thread holds twice as many messages as pairs, user first. The messages keep their fixed
    // January times while the thread's own time is the caller's, so the two are unrelated.
    QList<Message> messages;
    for (int i = 0; i < pairs; ++i) {
        messages.append(saidAt(u"user"_s,
                               i == 0 ? u"I keep putting off the tax forms and it's eating at me."_s
                                      : u"Okay. <b>And</b> then what?"_s,
                               i % 60));
        // The long reply falls on indexes 1, 4, 7 and so on, which mixes tall and short bubbles.
        // With one pair there is only index 0, so that thread has the short reply alone.
        Message reply = saidAt(u"assistant"_s,
                               i % 3 == 1 ? u"That weight is real. Let's make the first step so small it feels almost "
                                            u"silly: open the folder, look at the first page, and stop there if you "
                                            u"want. What would make even that easier tonight?"_s
                                          : u"What's the smallest piece you could do in ten minutes?"_s,
                               i % 60);
        // Needs at least two pairs. The short state has exactly two in its newest thread, and its
        // later check for a source tag rests on the quoted sentence added here.
        if (i == 1) {
            reply.council = QStringList{u"Ansel Arbor"_s, u"Cyra Dell"_s, u"Dorian Elm"_s};
            reply.content += u" As the old words go: your business is with action alone."_s;
        }
        messages.append(reply);
    }
    // The optional support kind is moved in last; left out, the thread carries none.
    return Thread{Json::newId(), messages, updated, false, {}, std::move(support)};
}

// An item the views made by name, among the drawn items (a repeater's rows have no object parent).
QQuickItem *visualItem(QQuickItem *item, const QString &name)
{
    // A null item comes straight back as null, so a lookup that found nothing can be passed in and
    // the search simply fails. A match is returned whether or not it is visible; callers check
    // that themselves.
    if (!item || item->objectName() == name)
        return item;
    // Depth first, in child order: with several items of one name, such as a row in every message,
    // the first one reached wins.
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = visualItem(child, name))
            return found;
    }
    return nullptr;
}

// Two notes, one with commitments and a follow-up due the day after now.
QList<Note> memoryNotes(const QDateTime &now)
{
    Note tax;
    tax.id = Json::newId();
    tax.at = now.addDays(-3);
    tax.summary = u"Talked through the tax forms and why they keep slipping."_s;
    tax.commitments = {u"open the folder tonight"_s, u"ask Maya for the receipts"_s};
    FollowUp ask;
    ask.id = Json::newId();
    // The due day is a calendar date in local time, not an instant. Taken from now plus one day,
    // it makes the notice say "tomorrow" whatever date the rig's clock holds.
    ask.on = now.addDays(1).toLocalTime().date().toString(u"yyyy-MM-dd"_s);
    ask.about = u"The tax folder"_s;
    ask.ask = u"Did the folder get opened?"_s;
    ask.state = u"pending"_s;
    // This is the only follow-up in the two notes; the follow-up state later counts exactly one in
    // the store.
    tax.followUps = QList<FollowUp>{ask};
    Note sleep;
    sleep.id = Json::newId();
    sleep.at = now.addDays(-9);
    sleep.summary = u"Sleep has been short; phone in bed is the pattern."_s;
    return {tax, sleep};
}

} // namespace

// Each test is a pair of slots: the one ending in _data fills the table, and Qt Test runs the
// other once for every row. The rigs, models and harness are locals of the test slot, so no row
// sees what another left behind.
class TestChatPageView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The page in its states, drawn for a person to look at; no QML warning is allowed.
    void rendersWithoutWarnings_data()
    {
        // The column types must match those fetched in the test. The state chooses the branches
        // there, and the row's name becomes part of the picture's name, so two rows must not share
        // a name.
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::newRow("short thread") << u"short"_s << true << 1100;
        QTest::newRow("short thread, light") << u"short"_s << false << 1100;
        QTest::newRow("long thread") << u"long"_s << true << 1100;
        QTest::newRow("long thread, light") << u"long"_s << false << 1100;
        QTest::newRow("council and error, narrow") << u"error"_s << true << 700;
        QTest::newRow("urge card") << u"urge"_s << true << 1100;
        QTest::newRow("first meeting") << u"unmet"_s << true << 1100;
        QTest::newRow("nothing yet, light") << u"empty"_s << false << 1100;
        QTest::newRow("council picker") << u"picker"_s << true << 1100;
        QTest::newRow("council picker, light") << u"picker"_s << false << 1100;
        QTest::newRow("memory sheet") << u"memory"_s << true << 1100;
        QTest::newRow("memory sheet, light") << u"memory"_s << false << 1100;
        QTest::newRow("follow-up notice") << u"followUp"_s << true << 1100;
        QTest::newRow("follow-up notice, light") << u"followUp"_s << false << 1100;
        QTest::newRow("unreadable vault set aside, narrow") << u"aside"_s << true << 700;
        QTest::newRow("voice button over the composer") << u"covered"_s << true << 1100;
        QTest::newRow("the library's sheet") << u"library"_s << true << 1100;
        QTest::newRow("the library's sheet, light") << u"library"_s << false << 1100;
        QTest::newRow("the library's sheet, narrow") << u"library"_s << true << 640;
        QTest::newRow("reply pictures") << u"pictures"_s << true << 1100;
        QTest::newRow("reply pictures, light") << u"pictures"_s << false << 1100;
    }
    // One body serves every row: seed the vault, build the models, bring them into the state, load
    // the view, check, take the picture, and only then click or send. A failed check returns at
    // once, so the locals are declared in an order that also lets them be destroyed safely from
    // the middle.
    void rendersWithoutWarnings()
    {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        QFETCH(int, width);
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        // Drawn still: the figure's floating picture is drawn through a layer while it moves, which a snapshot
        // of the offscreen window misses.
        motion.setReduceMotion(true);
        DesignSystem design(designDefaults, motion);

        // The second argument is false only for the first meeting, the state in which the page
        // asks its meeting question.
        PageRig rig(true, state != u"unmet"_s);
        const QDateTime now = rig.clock.now();
        QTemporaryDir visionFolder;
        // These branches write the vault first and open the store afterwards. The states without a
        // branch (unmet, empty, picker, covered and library) write no conversations here.
        if (state == u"short"_s || state == u"error"_s || state == u"urge"_s) {
            // Newest first: ten minutes, one day and nine days old. Only the urge state marks its
            // newest thread with a support kind; the others pass an empty optional, so they differ
            // by that alone.
            rig.write(
                Vault{{conversation(2, now.addSecs(-600), state == u"urge"_s ? u"urge"_s : std::optional<QString>()),
                       conversation(1, now.addDays(-1)), conversation(3, now.addDays(-9))},
                      {},
                      rig.store->profile()});
            rig.open(rig.server.url());
        } else if (state == u"memory"_s || state == u"followUp"_s) {
            // Starts from the store's own profile, so whatever the rig already put there is kept
            // and only these three fields change. The birthday is what the sheet's birthday line
            // needs to show.
            Profile profile = rig.store->profile();
            profile.callMe = u"Sam"_s;
            profile.hope = u"Sleep before midnight and finish the tax forms without dread"_s;
            profile.birthday = u"04-12"_s;
            rig.write(Vault{{conversation(1, now.addDays(-1))}, memoryNotes(now), profile});
            rig.open(rig.server.url());
        } else if (state == u"aside"_s) {
            // The vault is overwritten with 64 bytes that are no vault, and closed so they are on
            // disk before the store opens. The store then moves the file aside, which the notice
            // checks below rely on.
            QFile damaged(rig.store->vaultPath());
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write(QByteArray(64, 'x'));
            damaged.close();
            rig.open(rig.server.url());
        } else if (state == u"pictures"_s) {
            // Two replies with an offer, told apart by the picture field: this one has only the
            // offer and must show the paint button, while the next also names a file and must show
            // its picture.
            Message offered = saidAt(u"assistant"_s, u"Picture the harbour as the sun comes up."_s, 1);
            offered.pictureOffer = u"A harbour at dawn, boats still asleep"_s;
            Message painted = saidAt(u"assistant"_s, u"Here is your Sunday morning."_s, 3);
            painted.pictureOffer = u"Sunday morning in the kitchen"_s;
            painted.picture = u"best-self-1.jpg"_s;
            // The file must exist in the folder under the very name the message carries, since the
            // image cache below looks it up by that name.
            QImage picture(800, 600, QImage::Format_RGB32);
            picture.fill(QColor(0xd8, 0x9a, 0x5c));
            QVERIFY(picture.save(visionFolder.filePath(u"best-self-1.jpg"_s), "JPG"));
            rig.write(Vault{{Thread{Json::newId(),
                                    {saidAt(u"user"_s, u"Show me Sunday"_s, 0), painted,
                                     saidAt(u"user"_s, u"And the harbour?"_s, 2), offered},
                                    now,
                                    false,
                                    {},
                                    {}}},
                            {},
                            rig.store->profile()});
            rig.open(rig.server.url());
        } else if (state == u"long"_s) {
            // Forty pairs make 80 messages, the count the list is checked against later, and
            // enough that the view cannot need every delegate at once.
            rig.write(Vault{
                {conversation(40, now.addSecs(-60)), conversation(1, now.addDays(-2))}, {}, rig.store->profile()});
            rig.open(rig.server.url());
        }
        // A picture service that is never asked here: it only makes the offers paintable.
        struct Board : ChatPictures
        {
        } board;
        VisionImages images(visionFolder.path());
        // The recogniser and the hints are captured by reference in the page's listener factory.
        // Declared before the page, they are destroyed after it, so a listener the page still
        // holds never refers to something gone.
        ScriptedRecognizer recognizer;
        DictationHints hints{{}, [] { return QStringList(); }};
        ChatPageModel page({*rig.store,
                            *rig.summariser,
                            rig.defaults,
                            rig.clock,
                            rig.vellmoras,
                            rig.roster,
                            {},
                            {},
                            [] {},
                            [] {},
                            [](const QString &) {},
                            u"en_GB"_s,
                            [](const QString &) {},
                            [&rig, &recognizer, &hints] {
                                // Called when the page wants a listener, each call making a new
                                // one. They all share the one scripted recogniser, whatever
                                // language is asked for, so dictation needs no microphone or
                                // system speech service.
                                return std::make_unique<Listener>(Listener::Services{
                                    rig.clock, std::make_shared<FileAudioInput>(),
                                    [&recognizer](const QString &) -> SpeechRecognizer * { return &recognizer; },
                                    [] { return u"en-US"_s; }, hints});
                            },
                            {},
                            state == u"pictures"_s ? &board : nullptr,
                            &images});
        // These models read the same store and clock as the page model, so the list, the
        // transcript and the memory sheet all show the vault written above.
        ThreadListModel threads(*rig.store, rig.clock);
        ReplySources sources([] { return QList<WisdomLine>(); });
        ChatTranscriptModel transcript(*rig.store, sources);
        CouncilPickerModel picker(rig.defaults, rig.roster);
        MemorySheetModel memory(*rig.store, rig.clock, u"en_GB"_s);
        FakePresenceFacts facts;
        VellmoraPresence presence(facts);
        VellmoraFigureModel figure(presence, rig.clock, rig.defaults, rig.vellmoras);
        if (state == u"error"_s) {
            // The failing reply is registered before the send and awaited before the view is
            // loaded, so the page is built with its error already present. The Council is switched
            // on afterwards, which puts its row on the page together with the error row.
            rig.server.on("POST", chatPath, FakeHttpServer::Reply::json(500, QJsonObject{{u"ok"_s, false}}));
            page.appeared();
            page.setDraft(u"Should I call my sister tonight?"_s);
            page.send();
            rig.awaitReply();
            page.setCouncil(true);
        }
        if (state == u"urge"_s)
            page.support()->startUrge();
        if (state == u"empty"_s) { // the composer's microphone, listening
            // The events are run once before the check, so that work queued by the toggle has had
            // its turn.
            page.toggleDictation();
            QCoreApplication::processEvents();
            QVERIFY(page.listening());
        }

        // Built as the home window builds it: the page's view with its one view model, from the page registry.
        // The library's voices, on the same fake server.
        rig.server.on("GET", u"/api/mirror/oracles"_s,
                      FakeHttpServer::Reply::json(
                          200, QJsonObject{{u"oracles"_s, QJsonArray{QJsonObject{
                                                              {u"key"_s, u"seneca"_s},
                                                              {u"name"_s, u"Seneca"_s},
                                                              {u"lines"_s, 812},
                                                              {u"starters"_s, QJsonArray{u"What is enough?"_s}}}}}}));
        // The list holds a single voice, so the sheet can only settle on that one; the library
        // state waits for its key to become the chosen one.
        RequestAuthoriser authoriser;
        OracleClient oracleClient(rig.network, rig.clock, authoriser, rig.server.url());
        OracleStore oracles(oracleClient, [] { return true; });
        Portraits portraits;
        RecordingBrowserOpener browser;
        OraclesSheetModel library({oracles, portraits, browser, {}, {}});
        // Asked for before the view exists, so the page has to show the sheet from its starting
        // state and not from a change it witnesses.
        if (state == u"library"_s)
            page.openLibrary();
        VoiceButtonController floatingButton(rig.defaults);
        ChatPageParts viewModel({page, threads, transcript, picker, memory, figure, library, &floatingButton});
        PageViews views;
        views.add(Page::Id::Chat, ChatPages::page(), viewModel);
        // Declared after the models and the page registry, so it is destroyed before them. That
        // keeps the QML from outliving the objects it is bound to when a check above the explicit
        // unload fails.
        QmlHarness harness;
        QObject *root = harness.loadPage(ChatPages::page().source, views.properties(int(Page::Id::Chat)), {width, 820});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QVERIFY(page.isShown());
        if (state == u"memory"_s) {
            // The sheet is opened through the page's own property and appears some time later,
            // hence the wait before anything inside it is looked up.
            harness.item(u"chatPage"_s)->setProperty("showMemory", true);
            QTRY_VERIFY(harness.item(u"memorySheet"_s));
            QCOMPARE(memory.notes().size(), 2);
            QVERIFY(!harness.item(u"nothingYet"_s)->isVisible());
            QVERIFY(harness.item(u"comingUp"_s)->isVisible());
            QVERIFY(harness.item(u"birthdayLine"_s)->isVisible());
            // The description keeps its gap of 14 above "About you".
            QQuickItem *intro = harness.item(u"memoryIntro"_s);
            QQuickItem *about = harness.item(u"aboutYou"_s);
            // From the bottom of the description to the top of the heading, both in scene
            // coordinates, since the items need not share a parent. A description ending at 200
            // with the heading at 214 gives 14 and passes; a heading at 220 gives 20 and fails.
            const qreal gap = about->mapToScene({0, 0}).y() - intro->mapToScene({0, intro->height()}).y();
            QVERIFY2(gap >= 14 && gap < 20, qPrintable(QString::number(gap)));
        }
        // The rows at 700 and 640 wide get the narrow rail of 188, those at 1100 the full 236. The
        // change comes at 720, which itself counts as wide.
        QCOMPARE(page.railWidth(), width < 720 ? 188 : 236);
        // The notice about saving shows only while there is something to tell, and names where the file went.
        QCOMPARE(harness.item(u"chatVaultNotice"_s)->isVisible(), state == u"aside"_s);
        if (state == u"aside"_s) {
            QVERIFY(rig.store->setAsidePath().startsWith(rig.folder()));
            QVERIFY(
                harness.item(u"vaultNoticeText"_s)->property("text").toString().contains(rig.store->setAsidePath()));
            QVERIFY(harness.item(u"vaultNoticeText"_s)->height() > 0);
        }
        if (state == u"error"_s) // the failed words came back into the composer
            QCOMPARE(page.draft(), u"Should I call my sister tonight?"_s);
        if (state == u"picker"_s) {
            picker.setChosen(u"a2"_s, false); // two left: the count warns and Done waits
            harness.item(u"chatPage"_s)->setProperty("choosingCouncil", true);
            QTRY_VERIFY(harness.item(u"councilPicker"_s)->isVisible());
            QVERIFY(!harness.item(u"pickerDone"_s)->isEnabled());
        }
        if (state == u"covered"_s) {
            // The floating voice button over the composer's right end, as on a maximised window: the end moves in
            // to clear it by the gap, and comes back when the button goes.
            auto *composer = harness.item(u"chatComposer"_s);
            QVERIFY(composer);
            // Everything here is in global coordinates, the same as the button's place. The
            // original right end is kept before the button is put down, as the composer moves once
            // it is there.
            const QPointF end = composer->mapToGlobal(QPointF(composer->width(), composer->height()));
            const qreal right = end.x();
            // The button starts 50 left of the composer's end and is 60 wide, so it sticks out 10
            // beyond it. With the end at 1000 the button covers 950 to 1010, and the composer must
            // stop at 950 less the gap.
            floatingButton.setPlace(QRect(qRound(end.x()) - 50, qRound(end.y()) - 40, 60, 60));
            QTRY_COMPARE(composer->mapToGlobal(QPointF(composer->width(), 0)).x(),
                         right - 50 - ComposerRoom::gap);
            floatingButton.setPlace({});
            QTRY_COMPARE(composer->mapToGlobal(QPointF(composer->width(), 0)).x(), right);
            // Put back after the return was checked, so that the picture shows the composer making
            // room.
            floatingButton.setPlace(QRect(qRound(end.x()) - 50, qRound(end.y()) - 40, 60, 60));
        }
        if (state == u"library"_s) {
            QTRY_VERIFY(harness.item(u"oraclesSheet"_s));
            // The choice is made only once the list has come from the fake server, so it is waited
            // for.
            QTRY_COMPARE(harness.item(u"oraclesSheet"_s)->property("chosen").toString(), u"seneca"_s);
            QVERIFY(harness.item(u"doneButton"_s)->isVisible());
            // The sheet stays within the page, its own narrow layout taking over where the page is narrow.
            QQuickItem *sheet = harness.item(u"oraclesSheet"_s);
            QQuickItem *chat = harness.item(u"chatPage"_s);
            // The sheet's rectangle is moved into the page's coordinates before the comparison.
            // Touching the page's edges still counts as inside; on failure the message gives the
            // position and size.
            const QRectF bounds = sheet->mapRectToItem(chat, QRectF(0, 0, sheet->width(), sheet->height()));
            QVERIFY2(
                QRectF(0, 0, chat->width(), chat->height()).contains(bounds),
                qPrintable(u"%1,%2 %3x%4"_s.arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())));
            // Narrowness follows the page's own width, measured against the model's limit, so the
            // test stays right if that limit changes.
            QCOMPARE(sheet->property("narrow").toBool(), chat->width() < OraclesSheetModel::narrowBelow);
        }
        if (state == u"pictures"_s) {
            // The painted reply shows its picture from the cache; the other offers to paint its own.
            QTRY_VERIFY(!images.image(u"best-self-1.jpg"_s).isNull());
            QQuickItem *transcriptView = harness.item(u"chatPage"_s);
            QTRY_VERIFY(QmlHarness::visualItem(transcriptView, u"replyPicture"_s));
            // The item existing is not enough: its picture must be ready too, or the snapshot
            // could catch an empty frame.
            QTRY_VERIFY(QmlHarness::visualItem(transcriptView, u"replyPicture"_s)->property("ready").toBool());
            QQuickItem *paint = QmlHarness::visualItem(transcriptView, u"paintOffer"_s);
            QVERIFY(paint);
            QVERIFY(paint->isVisible());
        }
        SteppedAnimations time;
        // Moves the animations on by 400 ms by hand, ahead of the checks for cut text, sizes and
        // parts and ahead of the picture, so the result does not hang on the machine's speed.
        time.step(std::chrono::milliseconds(400));
        const QStringList cut = QmlHarness::cutTexts(harness.item(u"chatPage"_s));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));

        // The serif headlines at their nominal sizes: the serif face adds its own 14 % on top.
        const QHash<QString, std::pair<QString, int>> headlines{{u"short"_s, {u"companionName"_s, 23}},
                                                                {u"unmet"_s, {u"meetingQuestion"_s, 30}},
                                                                {u"urge"_s, {u"supportHeadline"_s, 22}},
                                                                {u"picker"_s, {u"councilTitle"_s, 25}},
                                                                {u"memory"_s, {u"memoryTitle"_s, 25}}};
        // Only the five states listed have a headline to check; the rest pass over this. The size
        // is rounded first, so 22.8 and 23.2 would both count as 23.
        if (const auto headline = headlines.constFind(state); headline != headlines.cend()) {
            QQuickItem *text = harness.item(headline->first);
            QVERIFY2(text, qPrintable(headline->first));
            QCOMPARE(qRound(Font::pixels(text->property("font").value<QFont>())), headline->second);
        }

        // The optional parts are built exactly while they show: a hidden one is not built at all, so it costs the
        // page's first frame nothing, and a shown one is there.
        const QList<std::pair<QString, bool>> parts{{u"starters"_s, page.startersShown()},
                                                    {u"focusChip"_s, !page.focusText().isEmpty()},
                                                    {u"councilRow"_s, page.council()},
                                                    {u"composerMic"_s, page.dictationAvailable()},
                                                    {u"supportCard"_s, !page.supportKind().isEmpty()},
                                                    {u"thinkingRow"_s, page.sending()},
                                                    {u"chatErrorRow"_s, !page.errorText().isEmpty()},
                                                    {u"firstMeeting"_s, !page.met()},
                                                    {u"callButton"_s, page.callAvailable()},
                                                    {u"voiceButton"_s, page.voiceAvailable()}};
        // What is expected comes from the page model, not from a table per state, so one loop fits
        // every row. A missing item is null: where the part should be absent that passes, and the
        // second check lets null through; where it should show, the item must exist and be
        // visible.
        for (const auto &[part, shown] : parts) {
            QQuickItem *built = harness.item(part);
            QVERIFY2(bool(built) == shown, qPrintable(part));
            QVERIFY2(!built || built->isVisible(), qPrintable(part));
        }

        if (state == u"short"_s) { // the header's buttons say what they do
            const QList<std::pair<QString, QString>> helps{
                {u"callButton"_s, u"A live voice call, like the phone's. 1 gem a minute; unused minutes go back."_s},
                {u"voiceButton"_s, u"Talk it through out loud, hands free"_s},
                {u"councilToggle"_s, u"Three of the Council of 33 sit in on your next message"_s}};
            for (const auto &[name, help] : helps)
                QCOMPARE(QmlHarness::toolTip(harness.item(name)), help);
        }

        // A notice under the conversation for each follow-up not yet announced.
        QCOMPARE(bool(visualItem(harness.item(u"transcript"_s), u"followUpNotice"_s)),
                 !page.followUps()->notices().isEmpty());

        // The companion's figure, with its line, heads the transcript exactly while the page model shows it.
        QQuickItem *companion = harness.item(u"companionFigure"_s);
        // A figure that was never built and one that is merely hidden both count as not shown.
        QCOMPARE(companion && companion->isVisible(), page.figureShown());
        if (page.figureShown()) {
            QVERIFY(harness.item(u"figureLine"_s)->isVisible());
            QVERIFY(!harness.item(u"figureLine"_s)->property("text").toString().isEmpty());
        }
        if (state == u"short"_s) { // the reply quoting a passage carries its source, with the link to it
            QQuickItem *tag = visualItem(harness.item(u"transcript"_s), u"sourceTag"_s);
            QVERIFY(tag && tag->isVisible());
            QVERIFY(visualItem(tag, u"sourceLink"_s)->isVisible());
        }
        auto *list = harness.find<QQuickItem>(u"transcript"_s);
        QVERIFY(list);
        if (state == u"long"_s) {
            // Delegates are built on demand, and the view opens at the bottom.
            QTRY_VERIFY2(list->property("atYEnd").toBool(),
                         qPrintable(u"contentY %1 height %2 contentHeight %3 originY %4"_s
                                        .arg(list->property("contentY").toReal())
                                        .arg(list->height())
                                        .arg(list->property("contentHeight").toReal())
                                        .arg(list->property("originY").toReal())));
            QVERIFY(list->property("count").toInt() == 80);
            const auto *content = list->property("contentItem").value<QQuickItem *>();
            QVERIFY(content);
            // Counts only the bubbles among the list's content items, because other items live
            // there too. Between 4 and 29 is accepted; building all 80 would fail, and so would a
            // view that made next to none.
            const auto built =
                std::count_if(content->childItems().cbegin(), content->childItems().cend(),
                              [](const QQuickItem *item) { return item->objectName() == u"messageBubble"_s; });
            QVERIFY2(built > 3 && built < 30, qPrintable(QString::number(built)));
        }
        // The row's name with spaces turned to hyphens and commas dropped: "short thread, light"
        // gives chatpage-short-thread-light.png.
        const QString name =
            u"chatpage-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        if (state == u"followUp"_s) {
            // The notice under the conversation: "Got it" only hides it, the follow-up stays in the memory.
            QQuickItem *notice = visualItem(harness.item(u"transcript"_s), u"followUpNotice"_s);
            // The sentence is put together from the seeded follow-up: "The tax folder" appears
            // with a small first letter, and its date, one day on, reads as "tomorrow".
            QCOMPARE(notice->findChild<QQuickItem *>(u"followUpText"_s)->property("text").toString(),
                     u"I'll ask you about the tax folder tomorrow."_s);
            QCOMPARE(notice->findChild<QQuickItem *>(u"followUpGotIt"_s)->property("help").toString(), u"Got it"_s);
            // Raises the button's signal directly, so neither the pointer's position nor the
            // window's focus plays a part.
            QVERIFY(QMetaObject::invokeMethod(notice->findChild<QQuickItem *>(u"followUpGotIt"_s), "clicked"));
            QTRY_VERIFY(!visualItem(harness.item(u"transcript"_s), u"followUpNotice"_s));
            QCOMPARE(rig.store->allFollowUps().size(), 1);
        }
        if (state == u"short"_s) {
            // A send that fails while the page is open: the thinking row is built while the reply is awaited, then
            // gives way to the error row.
            rig.server.on("POST", chatPath,
                          FakeHttpServer::Reply::json(500, QJsonObject{{u"ok"_s, false}}).delayed(300));
            page.setDraft(u"Are you there?"_s);
            page.send();
            QTRY_VERIFY(harness.item(u"thinkingRow"_s) && harness.item(u"thinkingRow"_s)->isVisible());
            rig.awaitReply();
            QTRY_VERIFY(harness.item(u"chatErrorRow"_s) && harness.item(u"chatErrorRow"_s)->isVisible());
            // The row must be gone altogether, not just hidden, in keeping with the rule above
            // that optional parts exist only while they show.
            QTRY_VERIFY(!harness.item(u"thinkingRow"_s));
        }
        // Checked after all the interactions, so warnings raised by the late send or by the notice
        // going away count as well.
        VERIFY_NO_QML_WARNINGS(harness);
        // Unloaded by hand while the page model still lives, so that the model can be seen to
        // notice its view leaving.
        harness.unload();
        QVERIFY(!page.isShown());
    }

    // The talk bar in its looks, drawn for a person to look at; no QML warning is allowed.
    void barRendersWithoutWarnings_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        QTest::newRow("idle") << u"idle"_s << true;
        QTest::newRow("idle, light") << u"idle"_s << false;
        QTest::newRow("typing") << u"typing"_s << true;
        QTest::newRow("awaiting a reply in a call, light") << u"sending"_s << false;
        QTest::newRow("nothing heard") << u"unheard"_s << true;
    }
    // The same course as the page test on a smaller scale: the bar's model comes from its own rig,
    // and a few lines of QML stand in for the window around it.
    void barRendersWithoutWarnings()
    {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        BarRig rig;
        // Registered for every row, though only the sending state asks for it. Coming 500 ms late,
        // the reply leaves time to check the spinner and take the picture while it is still
        // awaited.
        rig.server.on("POST", chatPath, answered(u"Hi."_s).delayed(500));

        QmlHarness harness;
        // The bar's model goes in as a required property, so loading fails without it. The bar is
        // 688 wide at x 36 in a root of 760, which leaves 36 free on either side.
        QObject *root =
            harness.loadText("import QtQuick\nimport VellmoraQuibra.Design\nimport VellmoraQuibra.Home.Chat\n"
                             "Item {\n id: root\n width: 760; height: 92\n"
                             " required property ChatBarModel bar\n SpaceBackdrop {}\n"
                             " ChatBar { x: 36; width: 688; height: 72; viewModel: root.bar; mic: 46 }\n}\n",
                             {{u"bar"_s, QVariant::fromValue(rig.bar.get())}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        SteppedAnimations time;
        if (state == u"typing"_s)
            rig.bar->setText(u"Remind me what I planned for tonight"_s);
        if (state == u"sending"_s) {
            // The flag is a plain value in the rig, so nothing hears of it changing; the signal is
            // sent by hand to make the bar read it again.
            rig.callActive = true;
            Q_EMIT rig.bar->callChanged();
            rig.bar->setText(u"first"_s);
            QVERIFY(rig.bar->send());
            // New words are typed after the first were sent. The bar then holds text while a reply
            // is awaited, which is why the send button and the spinner are expected together.
            rig.bar->setText(u"And one more thing"_s);
        }
        if (state == u"unheard"_s) {
            rig.pressMic();
            // Moves the rig's clock, so nothing really waits. With nothing heard for 12.1 seconds,
            // the bar must have stopped listening by itself.
            rig.clock.advance(std::chrono::milliseconds(12'100));
            QVERIFY(!rig.bar->listening());
        }
        time.step(std::chrono::milliseconds(400));
        // Idle and unheard show neither item, typing shows only the send button, and sending shows
        // both.
        QCOMPARE(harness.item(u"barSend"_s)->isVisible(), state == u"typing"_s || state == u"sending"_s);
        QCOMPARE(harness.item(u"barSpinner"_s)->isVisible(), state == u"sending"_s);
        const QString name =
            u"chatbar-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
        harness.unload();
        // The delayed answer is let in before the rig is destroyed, so no request is left open
        // behind the test. The view is already unloaded by then.
        if (state == u"sending"_s) {
            rig.awaitReply();
        }
    }
};

// The class with Q_OBJECT is defined in a source file, so the code moc generates for it has to be
// included here, after the definition.
VQ_TEST_MAIN(TestChatPageView)
#include "tst_chatpageview.moc"
