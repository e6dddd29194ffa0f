#include "ChatDrawing.h"
#include "ChatFixture.h"
#include "ChatPictures.h"
#include "Json.h"
#include "OptionalMetaTypes.h"
#include "TestMain.h"
#include "VellmoraTalk.h"

#include <QCoroSignal>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Chat;

namespace {

QDateTime day(int hour)
{
    return QDateTime(QDate(2026, 1, 10), QTime(hour, 0), Qt::UTC);
}

Message said(const QString &role, const QString &text)
{
    return Message{Json::newId(), role, text, day(7), {}, {}, {}, {}, {}};
}

Thread talk(QList<Message> messages, int hour = 7)
{
    return Thread{Json::newId(), std::move(messages), day(hour), false, {}, {}};
}

// A keychain whose reads wait while held, as the desktop's may while the program ends.
class HeldKeychain : public QObject, public Keychain
{
    Q_OBJECT

public:
    explicit HeldKeychain(Keychain &inner)
        : m_inner(inner)
    {}

    QCoro::Task<ReadResult> read(QString service, QString account) override
    {
        if (held)
            co_await qCoro(this, &HeldKeychain::released);
        co_return co_await m_inner.read(service, account);
    }
    QCoro::Task<std::optional<QString>> write(QString service, QString account, QString secret) override
    {
        return m_inner.write(service, account, secret);
    }
    QCoro::Task<std::optional<QString>> remove(QString service, QString account) override
    {
        return m_inner.remove(service, account);
    }
    void release()
    {
        held = false;
        Q_EMIT released();
    }

    bool held = false;

Q_SIGNALS:
    void released();

private:
    Keychain &m_inner;
};

// A store over the rig's files and services whose keychain reads can be held.
struct HeldStore
{
    explicit HeldStore(ChatRig &rig)
        : keychain(rig.keychain)
        , client(rig.network, rig.clock, rig.authoriser, QUrl())
        , store({rig.defaults, rig.clock, keychain, rig.folder(), rig.consent, rig.context, client})
    {}

    HeldKeychain keychain;
    ChatClient client;
    ChatStore store;
};

} // namespace

class TestChatStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstLaunchIsEmpty()
    {
        ChatRig rig;
        rig.open();
        QVERIFY(rig.store->threads().isEmpty());
        QCOMPARE(rig.store->currentID(), std::nullopt);
        QCOMPARE(rig.store->current(), std::nullopt);
        QVERIFY(!QFileInfo::exists(rig.store->vaultPath()));
    }

    void loadsAndMakesTheFirstThreadCurrent()
    {
        ChatRig rig;
        const Thread a = talk({said(u"user"_s, u"a"_s)}, 9);
        const Thread b = talk({said(u"user"_s, u"b"_s)}, 8);
        Profile profile{day(1), u"Ana"_s, {}, {}, {}, {}, {}};
        rig.write(Vault{{a, b}, {}, profile});
        rig.open();
        QCOMPARE(rig.store->threads(), (QList<Thread>{a, b}));
        QCOMPARE(rig.store->currentID(), a.id);
        QCOMPARE(rig.store->profile(), profile);
    }

    // Conversations from before the first meeting: met now, called by the first word of the partner name.
    void firstMeetingMigration_data()
    {
        QTest::addColumn<std::optional<QString>>("partnerName");
        QTest::addColumn<bool>("userSpoke");
        QTest::addColumn<QString>("callMe");
        QTest::newRow("first word") << std::optional<QString>(u"  Ana Maria "_s) << true << u"Ana"_s;
        QTest::newRow("no name") << std::optional<QString>() << true << QString();
        QTest::newRow("only spaces") << std::optional<QString>(u"   "_s) << true << QString();
        QTest::newRow("tab is no separator") << std::optional<QString>(u"Ana\tMaria"_s) << true << u"Ana\tMaria"_s;
        QTest::newRow("openers only: nothing changes") << std::optional<QString>(u"Ana"_s) << false << QString();
    }

    void firstMeetingMigration()
    {
        QFETCH(std::optional<QString>, partnerName);
        QFETCH(bool, userSpoke);
        QFETCH(QString, callMe);
        ChatRig rig;
        if (partnerName)
            rig.defaults.setText(u"partnerName"_s, *partnerName);
        rig.write(
            Vault{{talk({said(u"assistant"_s, u"Hi"_s)}), talk({said(userSpoke ? u"user"_s : u"assistant"_s, u"x"_s)})},
                  {},
                  {}});
        rig.open();
        rig.settle();
        QCOMPARE(rig.store->profile().metAt, userSpoke ? std::optional<QDateTime>(rig.clock.now()) : std::nullopt);
        QCOMPARE(rig.store->profile().callMe, callMe);
        QCOMPARE(rig.onDisk()->profile.has_value(), userSpoke); // saved only when something changed
    }

    void newThreadReusesAThreadWithoutUserWords()
    {
        ChatRig rig;
        rig.write(Vault{{}, {}, met()}); // after the first meeting a new thread opens with the day's openers
        rig.open();
        rig.store->newThread();
        QCOMPARE(rig.store->threads().size(), 1);
        const QString first = *rig.store->currentID();
        QCOMPARE(rig.store->current()->messages.size(), 1); // the opener
        rig.clock.advance(std::chrono::minutes(5));
        rig.store->newThread();
        QCOMPARE(rig.store->threads().size(), 1);
        QCOMPARE(*rig.store->currentID(), first);
        QCOMPARE(rig.store->current()->updated, rig.clock.now());
        QCOMPARE(rig.store->current()->messages.size(), 1); // emptied, then the openers again
        rig.settle();
        QCOMPARE(rig.onDisk()->threads, rig.store->threads());
    }

    void newThreadGoesInFrontWhenEveryThreadHasUserWords()
    {
        ChatRig rig;
        const Thread old = talk({said(u"user"_s, u"x"_s)});
        rig.write(Vault{{old}, {}, {}});
        rig.open();
        QSignalSpy remembered(rig.summariser.get(), &ChatSummariser::rememberRequested);
        rig.store->newThread();
        QCOMPARE(rig.store->threads().size(), 2);
        QCOMPARE(rig.store->threads().at(1), old);
        QCOMPARE(*rig.store->currentID(), rig.store->threads().first().id);
        QCOMPARE(remembered.size(), 1); // the thread left is summarised at once
        QCOMPARE(remembered.first().first().toString(), old.id);
    }

    void selectAndDelete()
    {
        ChatRig rig;
        const Thread a = talk({said(u"user"_s, u"a"_s)});
        const Thread b = talk({said(u"user"_s, u"b"_s)});
        const Thread c = talk({said(u"user"_s, u"c"_s)});
        rig.write(Vault{{a, b, c}, {}, {}});
        rig.open();
        QSignalSpy remembered(rig.summariser.get(), &ChatSummariser::rememberRequested);

        rig.store->select(a.id); // already current: nothing is asked
        QCOMPARE(remembered.size(), 0);
        rig.store->select(b.id);
        QCOMPARE(remembered.size(), 1);
        QCOMPARE(*rig.store->currentID(), b.id);

        rig.store->select(u"00000000-0000-0000-0000-000000000000"_s);
        QCOMPARE(rig.store->current(), std::nullopt);

        rig.store->select(b.id);
        rig.store->deleteThread(b.id);
        QCOMPARE(rig.store->threads(), (QList<Thread>{a, c}));
        QCOMPARE(*rig.store->currentID(), a.id);
        rig.store->deleteThread(u"00000000-0000-0000-0000-000000000000"_s); // removes nothing, still saves
        rig.store->deleteThread(a.id);
        rig.store->deleteThread(c.id);
        QCOMPARE(rig.store->currentID(), std::nullopt);
        rig.settle();
        QCOMPARE(rig.onDisk()->threads, QList<Thread>{});
    }

    void threadsSurviveARestart()
    {
        ChatRig rig;
        rig.open();
        rig.store->recordCall({{u"user"_s, u"hello"_s}, {u"assistant"_s, u"hi there"_s}}, 95);
        rig.settle();
        const QList<Thread> before = rig.store->threads();
        rig.open();
        QCOMPARE(rig.store->threads(), before);
        QCOMPARE(*rig.store->currentID(), before.first().id);
    }

    void callHeading_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("heading");
        QTest::newRow("0 s") << 0 << u"Voice call · 1 min"_s;
        QTest::newRow("29 s") << 29 << u"Voice call · 1 min"_s;
        QTest::newRow("89 s") << 89 << u"Voice call · 1 min"_s;
        QTest::newRow("90 s rounds half up") << 90 << u"Voice call · 2 min"_s;
        QTest::newRow("150 s") << 150 << u"Voice call · 3 min"_s;
    }

    void callHeading()
    {
        QFETCH(int, seconds);
        QFETCH(QString, heading);
        QCOMPARE(ChatStore::callHeading(seconds), heading);
    }

    void recordCallAppendsHeadingAndCaptions()
    {
        ChatRig rig;
        rig.write(Vault{{}, {}, met()}); // after the first meeting a new thread opens with the day's openers
        rig.open();
        rig.store->recordCall({}, 40); // no captions: no trace, not even a thread
        QVERIFY(rig.store->threads().isEmpty());

        rig.clock.advance(std::chrono::minutes(3));
        rig.store->recordCall({{u"user"_s, u"I slept badly"_s}, {u"assistant"_s, u"Let's look at it"_s}}, 30);
        const Thread current = *rig.store->current();
        QCOMPARE(current.messages.size(), 4); // opener, heading, two captions
        const Message heading = current.messages.at(1);
        QCOMPARE(heading.content, u"Voice call · 1 min"_s);
        QCOMPARE(heading.role, u"assistant"_s);
        QCOMPARE(heading.opener, true);
        QCOMPARE(current.messages.at(2).role, u"user"_s);
        QCOMPARE(current.messages.at(2).opener, std::nullopt);
        QCOMPARE(current.messages.at(3).content, u"Let's look at it"_s);
        for (const Message &message : current.messages.mid(1))
            QCOMPARE(message.at, rig.clock.now());
        QCOMPARE(current.updated, rig.clock.now());
        QVERIFY(rig.summariser->hasRememberTask());
    }

    void forgetDropsEveryNoteWithTheId()
    {
        ChatRig rig;
        const QString id = Json::newId();
        const Note note{id, day(3), u"s"_s, {}, {}, {}, {}, false, {}, {}, {}};
        Note other = note;
        other.id = Json::newId();
        rig.write(Vault{{}, {note, other, note}, {}});
        rig.open();
        rig.store->forget(id);
        QCOMPARE(rig.store->notes(), QList<Note>{other});
        rig.settle();
        QCOMPARE(rig.onDisk()->notes, QList<Note>{other});
    }

    void forgetEverythingKeepsOnlyTheFirstMeeting()
    {
        ChatRig rig;
        rig.write(Vault{{talk({said(u"user"_s, u"x"_s)})},
                        {Note{Json::newId(), day(3), u"s"_s, {}, {}, {}, {}, false, {}, {}, {}}},
                        Profile{day(1), u"Ana"_s, u"sleep"_s, u"calm"_s, u"03-14"_s, {}, {}}});
        rig.open();
        rig.store->forgetEverything();
        QVERIFY(rig.store->threads().isEmpty());
        QVERIFY(rig.store->notes().isEmpty());
        QCOMPARE(rig.store->currentID(), std::nullopt);
        QCOMPARE(rig.store->profile(), (Profile{day(1), {}, {}, {}, {}, {}, {}}));
        rig.settle();
        QCOMPARE(rig.onDisk(), (Vault{{}, {}, Profile{day(1), {}, {}, {}, {}, {}, {}}}));
    }

    // Without a key from the keychain yet, nothing can be sealed at quit; the save under way may still finish.
    void withoutAKeyYetTheSaveUnderWayStillWrites()
    {
        ChatRig rig;
        HeldStore held(rig);
        HeldKeychain &keychain = held.keychain;
        ChatStore &store = held.store;
        QTRY_VERIFY(store.isLoaded());
        keychain.held = true;
        store.setAnswer(ChatStore::Answer::CallMe, u"Ada"_s);
        store.flushAtQuit();
        QVERIFY(!QFileInfo::exists(store.vaultPath()));
        QVERIFY(rig.home.logText().contains(u"chat vault not written at quit, no key yet"_s));
        keychain.release();
        QTRY_VERIFY(!store.isSaving());
        QCOMPARE(rig.onDisk()->profile->callMe, u"Ada"_s);
    }

    // Erasing all local data: the file and its set-aside copies go, and no late write brings it back.
    void discardForEraseRemovesTheFiles()
    {
        ChatRig rig;
        rig.write(Vault{{talk({said(u"user"_s, u"private"_s)})}, {}, {}});
        rig.open();
        QFile aside(rig.folder() + u"/conversations.sealed.unreadable-20260101T000000Z"_s);
        QVERIFY(aside.open(QIODevice::WriteOnly));
        aside.close();
        rig.store->newThread();
        rig.store->discardForErase();
        rig.store->newThread();
        rig.settle();
        QVERIFY(!QFileInfo::exists(rig.store->vaultPath()));
        QVERIFY(rig.store->setAsideCopies().isEmpty());
    }

    void talkItThroughOpensTheChatPage()
    {
        ChatRig rig;
        rig.open();
        const ChatStore::Focus focus{u"Today"_s, {u"3 tasks"_s}, u"why am I stuck?"_s};
        rig.store->talkItThrough(focus);
        QCOMPARE(rig.store->focus(), focus);
        QVERIFY(rig.store->current());
        QCOMPARE(rig.defaults.text(u"homePage"_s), u"chat"_s);
    }

    void supportKinds_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("known");
        QTest::newRow("crisis") << u"crisis"_s << true;
        QTest::newRow("urge") << u"urge"_s << true;
        QTest::newRow("distress") << u"distress"_s << true;
        QTest::newRow("capital") << u"Crisis"_s << false;
        QTest::newRow("leading space") << u" crisis"_s << false;
        QTest::newRow("other") << u"sad"_s << false;
    }

    void supportKinds()
    {
        QFETCH(QString, raw);
        QFETCH(bool, known);
        const auto kind = VellmoraTalk::supportFromRaw(raw);
        QCOMPARE(kind.has_value(), known);
        if (kind)
            QCOMPARE(VellmoraTalk::rawValue(*kind), raw);
    }

    void supportLines_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("Britain") << u"en_GB"_s << QStringList{u"116 123"_s, u"999"_s};
        QTest::newRow("language only") << u"en"_s << QStringList{u"988"_s};
        QTest::newRow("German without region") << u"de"_s << QStringList{u"988"_s};
        QTest::newRow("Germany") << u"de_DE"_s << QStringList{};
        QTest::newRow("Canada") << u"fr_CA"_s << QStringList{u"988"_s};
        QTest::newRow("Australia") << u"en_AU"_s << QStringList{u"13 11 14"_s, u"000"_s};
        QTest::newRow("New Zealand") << u"en_NZ"_s << QStringList{u"1737"_s, u"111"_s};
        QTest::newRow("Ireland") << u"ga_IE.UTF-8"_s << QStringList{u"116 123"_s};
        QTest::newRow("C locale") << u"C"_s << QStringList{u"988"_s};
        QTest::newRow("modifier") << u"ca_ES@valencia"_s << QStringList{};
    }

    void supportLines()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, numbers);
        QStringList got;
        for (const VellmoraTalk::Line &line : VellmoraTalk::supportLines(locale))
            got.append(line.number);
        QCOMPARE(got, numbers);
    }

    void supportLineNames()
    {
        const auto gb = VellmoraTalk::supportLines(u"en_GB"_s);
        QCOMPARE(gb.first().name, u"Samaritans"_s);
        QVERIFY(!gb.first().emergency);
        QVERIFY(gb.last().emergency);
        QVERIFY(VellmoraTalk::supportLines(u"en_US"_s).first().name !=
                VellmoraTalk::supportLines(u"en_CA"_s).first().name);
    }

    void drawAttachesThePicture_data()
    {
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("painted");
        QTest::newRow("painted") << true << true;
        QTest::newRow("painting failed") << true << false;
        QTest::newRow("no offer") << false << true;
    }
    void drawAttachesThePicture()
    {
        QFETCH(bool, offered);
        QFETCH(bool, painted);
        // A vision board that paints at once, or adds nothing when painting fails.
        struct Board : ChatPictures
        {
            std::optional<Picture> newest() const override
            {
                return pictures.isEmpty() ? std::nullopt : std::optional<Picture>(pictures.first());
            }
            QCoro::Task<> visualize(const QString &text, const QString &area, const QString &style) override
            {
                asked.append(text + u'|' + area + u'|' + style);
                if (succeed)
                    pictures.prepend({Json::newId(), u"painted.png"_s});
                co_return;
            }
            QList<Picture> pictures{{Json::newId(), u"older.png"_s}};
            QStringList asked;
            bool succeed = true;
        } board;
        board.succeed = painted;
        ChatRig rig;
        Message reply = said(u"assistant"_s, u"Picture a harbour at dawn."_s);
        if (offered)
            reply.pictureOffer = u"A harbour at dawn"_s;
        rig.write(
            Vault{{talk({said(u"user"_s, u"Show me a harbour"_s), reply}), talk({said(u"user"_s, u"x"_s)})}, {}, {}});
        rig.open();
        ChatDrawing painter(*rig.store, &board);
        QSignalSpy drawing(&painter, &ChatDrawing::drawingChanged);
        await(painter.draw(u"no such message"_s));
        await(painter.draw(reply.id));
        QCOMPARE(painter.drawing(), std::nullopt);
        QCOMPARE(drawing.size(), offered ? 2 : 0);
        QCOMPARE(board.asked, offered ? QStringList{u"A harbour at dawn|personal|painting"_s} : QStringList{});
        const Message now = rig.store->threads().first().messages.last();
        QCOMPARE(now.picture, offered && painted ? std::optional<QString>(u"painted.png"_s) : std::nullopt);
        rig.settle();
        QCOMPARE(rig.onDisk()->threads, rig.store->threads());
    }
};

VQ_TEST_GUILESS_MAIN(TestChatStore)
#include "tst_chatstore.moc"
