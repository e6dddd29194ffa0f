/*
 * Checks how the picture store turns a description into a JPEG file and a stored record, and what
 * it leaves behind when that fails. Apart from the check of fixed choices, each test builds its
 * own rig, where a fake HTTP server, an in-memory settings store and a temporary home replace the
 * real surroundings. A test registers the reply first, then paints, then looks at the request, the
 * item list, the folder and the settings. Restarts are imitated by building a second store on the
 * same settings. The last tests take in the companion chat and the board, which share the store or
 * its settings.
 */
#include "TestMain.h"
#include "VisionStore.h"

#include "AIConsent.h"
#include "BoardStore.h"
#include "ChatDrawing.h"
#include "../companion/ChatFixture.h"
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "Json.h"
#include "Log.h"
#include "MemoryDefaults.h"
#include "RequestAuthoriser.h"
#include "ScriptedAlertPresenter.h"
#include "TempHome.h"
#include "VisionData.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString path = u"/api/mirror/scene"_s;
// These bytes go out as base64 in the fake reply and are compared with the file on disk, so only
// an exact round trip matters, not whether they decode as an image.
const QByteArray picture("\xff\xd8\xff\xe0 not really a jpeg", 21);

// Without a balance the key is left out altogether, rather than sent as null or 0, so a test can
// tell "no balance reported" from "balance is zero".
QJsonObject painted(std::optional<int> balance)
{
    QJsonObject reply{{u"ok"_s, true}, {u"image"_s, QString::fromLatin1(picture.toBase64())}};
    if (balance)
        reply.insert(u"balance"_s, *balance);
    return reply;
}

// The store on a fake server, with consent given and a signed-in account; the vision folder in a private home.
struct VisionStoreRig
{
    // The body runs after all members are built, so the store already exists when the folder is
    // made and consent is recorded. That works only because the store looks at both when it
    // paints, not when it is constructed.
    VisionStoreRig()
    {
        Log::setFile(home.root() + u"/vision.log"_s);
        QDir().mkpath(folder);
        defaults.setBoolean(AIConsent::consentKey, true);
        defaults.setBoolean(AIConsent::askedKey, true);
        authoriser.setLanguage([] { return u"en"_s; });
        // The fake server's address is known only at run time, so its origin has to be allowed
        // here for the bearer token to go with the request.
        authoriser.allowOrigin(server.url());
        authoriser.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"tok-7"_s; });
    }
    // Blocks in an event loop until the painting has finished. An empty result means either a
    // failure or a success without a balance, so callers also check the items or the error.
    std::optional<int> paint(const QString &text, const QString &area = u"personal"_s)
    {
        return QCoro::waitFor(store.paint(text, area, u"ink"_s));
    }

    // Members are built in the order they are declared, and later ones use earlier ones: folder
    // needs home, consent needs defaults and alerts, and store needs nearly everything above it.
    // Destruction runs the other way, so the store goes before the objects it was given.
    TempHome home;
    QString folder = home.root() + u"/Vision"_s;
    FakeHttpServer server;
    // Kept as a member so that the server starts during construction, before the store's
    // initialiser asks for server.url().
    bool listening = server.start();
    QNetworkAccessManager network;
    FakeClock clock;
    MemoryDefaults defaults;
    ScriptedAlertPresenter alerts;
    AIConsent consent{defaults, alerts};
    RequestAuthoriser authoriser;
    QList<int> balances;
    VisionStore store{{defaults, clock, network, authoriser, consent, folder, server.url(),
                       [this](int balance) { balances.append(balance); }}};
};

} // namespace

// Qt Test runs every private slot as a test. A slot ending in _data is not a test itself: it fills
// the table, and the slot of the same name then runs once for each row.
class TestVisionStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void successWritesThePictureAndComesFirst()
    {
        VisionStoreRig rig;
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, painted(11)));
        // Surrounding white space plus 1000 letters shows two separate rules: the text is trimmed
        // before use, and only the request is shortened. The server gets 400 letters, while the
        // stored description keeps all 1000.
        const QString words = u"  "_s + QString(1000, u'w') + u"\n"_s;
        QCOMPARE(rig.paint(u"An older one"_s), std::optional<int>(11));
        QCOMPARE(rig.paint(words, u"work"_s), std::optional<int>(11));
        // The balance reaches the caller twice, as the result of paint and through the callback,
        // once for each painting.
        QCOMPARE(rig.balances, (QList<int>{11, 11}));

        const FakeHttpServer::Request request = rig.server.requestsTo(path).last();
        QCOMPARE(request.header("authorization"), QByteArray("Bearer tok-7"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.json().toObject(), (QJsonObject{{u"description"_s, QString(400, u'w')},
                                                         {u"area"_s, u"work"_s},
                                                         {u"kind"_s, u"future"_s},
                                                         {u"style"_s, u"ink"_s}}));
        QCOMPARE(rig.store.items().size(), 2);
        // The newest picture comes first, so the item painted second, with area "work", is at the
        // front.
        const VisionStore::Item item = rig.store.items().first();
        QCOMPARE(item.description, QString(1000, u'w'));
        QCOMPARE(item.area, u"work"_s);
        QCOMPARE(item.at, rig.clock.now());
        QVERIFY(Json::isId(item.id));
        QVERIFY(item.file.startsWith(u"best-self-"_s) && item.file.endsWith(u".jpg"_s));
        // The prefix "best-self-" has 10 characters and a hyphenated id has 36, so mid(10, 36)
        // cuts out exactly the part before ".jpg".
        QVERIFY(Json::isId(item.file.mid(10, 36)));
        QFile file(QDir(rig.folder).filePath(item.file));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), picture);
        QCOMPARE(rig.store.newest()->file, item.file);
        QCOMPARE(rig.store.error(), std::nullopt);
        QVERIFY(!rig.store.drawing());

        // Kept across a restart, dates in seconds since 2001.
        VisionStore again{{rig.defaults, rig.clock, rig.network, rig.authoriser, rig.consent, rig.folder,
                           rig.server.url(), {}}};
        // The second store is built on the same settings, so equal lists show that every compared
        // field survives being saved and read back.
        QCOMPARE(again.items(), rig.store.items());
        const QJsonArray stored = QJsonDocument::fromJson(*rig.defaults.data(VisionStore::key)).array();
        QCOMPARE(stored.at(0).toObject().value(u"at"_s).toDouble(), Json::fromDate(rig.clock.now()));
    }

    void successWithoutBalanceReturnsNone()
    {
        VisionStoreRig rig;
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, painted(std::nullopt)));
        // Here the empty result is a success, which the single item proves. The four letters are
        // also the shortest text accepted, next to the three-letter rows of guardsSendNothing.
        QCOMPARE(rig.paint(u"abcd"_s), std::nullopt);
        QCOMPARE(rig.store.items().size(), 1);
        QVERIFY(rig.balances.isEmpty());
    }

    void guardsSendNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<QString>("error");
        // Seven characters as typed, but three after trimming, which is one too few. A text that
        // is too short is refused silently, with no error text.
        QTest::newRow("three characters with spaces") << u"  abc \n"_s << true << QString();
        // Two accented letters and a thumb with a skin tone make 3 graphemes, though they are 6
        // code points and 8 UTF-16 units. Counting either of those would let the text pass the
        // minimum of four.
        QTest::newRow("three graphemes of many code points") << u"e\u0301e\u0301\U0001F44D\U0001F3FD"_s << true
                                                             << QString();
        QTest::newRow("sharing off") << u"abcd"_s << false
                                     << u"SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy."_s;
    }
    void guardsSendNothing()
    {
        QFETCH(QString, text);
        QFETCH(bool, consent);
        QFETCH(QString, error);
        VisionStoreRig rig;
        // The store already exists at this point, so the row with consent false passes only if
        // consent is read afresh at each painting.
        rig.defaults.setBoolean(AIConsent::consentKey, consent);
        // A good reply is registered even though no request is expected. If a guard let one
        // through, the request count and the item list would both show it.
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, painted(3)));
        QSignalSpy drawing(&rig.store, &VisionStore::drawingChanged);
        QCOMPARE(rig.paint(text), std::nullopt);
        QCOMPARE(rig.server.count(path), 0);
        QCOMPARE(rig.store.errorText(), error);
        // A refused painting must not even switch the drawing state on and off, or whoever listens
        // would see a flicker.
        QCOMPARE(drawing.count(), 0);
        QVERIFY(rig.store.items().isEmpty());
    }

    void aSecondPaintingWaits()
    {
        VisionStoreRig rig;
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, painted(5)).delayed(300));
        // A QCoro task starts running when it is called and returns at its first suspension, so
        // drawing() is already true before anything waits for it.
        auto first = rig.store.paint(u"first scene"_s, u"personal"_s, u"ink"_s);
        QVERIFY(rig.store.drawing());
        // The second call is turned away with an empty result while the first is in flight; it is
        // not queued. The delayed reply keeps the first one open long enough, and the later count
        // of one request confirms it.
        QCOMPARE(QCoro::waitFor(rig.store.paint(u"second scene"_s, u"personal"_s, u"ink"_s)), std::nullopt);
        QCOMPARE(QCoro::waitFor(std::move(first)), std::optional<int>(5));
        QCOMPARE(rig.server.count(path), 1);
        QCOMPARE(rig.store.items().size(), 1);
    }

    // The body alone decides; the status never does.
    void failures_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("error");
        const QString failed = u"The picture didn't come out. No gem was spent."_s;
        using Reply = FakeHttpServer::Reply;
        QTest::newRow("500 with plain text") << Reply::text(500, "oops") << failed;
        QTest::newRow("401 auth_required") << Reply::json(401, QJsonObject{{u"code"_s, u"auth_required"_s}})
                                           << u"Sign in under Account to make pictures."_s;
        QTest::newRow("402 no_credits") << Reply::json(402, QJsonObject{{u"code"_s, u"no_credits"_s}})
                                        << u"That needs a gem. Get more from Gems in the sidebar."_s;
        // Same body as the 402 row, with the same message expected: the code in the body is what
        // selects it.
        QTest::newRow("200 no_credits") << Reply::json(200, QJsonObject{{u"code"_s, u"no_credits"_s}})
                                        << u"That needs a gem. Get more from Gems in the sidebar."_s;
        // The code "x" has no message of its own, so the server's error text is shown as it came.
        QTest::newRow("server's words") << Reply::json(400, QJsonObject{{u"code"_s, u"x"_s}, {u"error"_s, u"Too dark."_s}})
                                        << u"Too dark."_s;
        QTest::newRow("bare 401") << Reply::json(401, QJsonObject{}) << failed;
        QTest::newRow("ok without image") << Reply::json(200, QJsonObject{{u"ok"_s, true}}) << failed;
        // The image must be strict base64. This row, the unpadded one and the one in the URL
        // alphabet would pass a lenient decoder, which skips or accepts such input. Here the reply
        // counts as failed despite ok being true, and its error text is used.
        QTest::newRow("image with a line break")
            << Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"image"_s, u"AAAA\nAAAA"_s}, {u"error"_s, u"bad"_s}})
            << u"bad"_s;
        QTest::newRow("image without padding") << Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"image"_s, u"AAA"_s}})
                                               << failed;
        QTest::newRow("image in the URL alphabet")
            << Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"image"_s, u"__8="_s}}) << failed;
        // Only a JSON boolean counts as ok; the string "true" does not, even with a valid image
        // beside it.
        QTest::newRow("ok as a string") << Reply::json(200, QJsonObject{{u"ok"_s, u"true"_s}, {u"image"_s, u"AAAA"_s}})
                                        << failed;
        QTest::newRow("no connection") << Reply::dropped() << u"Can't reach the Torvanel server. No gem was spent."_s;
    }
    void failures()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, error);
        VisionStoreRig rig;
        rig.server.on("POST", path, reply);
        QCOMPARE(rig.paint(u"a quiet morning"_s), std::nullopt);
        // The network tries a dropped connection once more by itself.
        QVERIFY(rig.server.count(path) >= 1);
        QCOMPARE(rig.store.errorText(), error);
        QVERIFY(rig.store.items().isEmpty());
        QVERIFY(!rig.store.drawing());
        // No file may be left over from a failed reply, since without a record nothing would ever
        // remove it.
        QVERIFY(QDir(rig.folder).isEmpty());
        // The next request that passes its checks clears the error.
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, painted(1)));
        QCOMPARE(rig.paint(u"a quiet morning"_s), std::optional<int>(1));
        QCOMPARE(rig.store.error(), std::nullopt);
    }

    void aPictureThatCannotBeWrittenIsNotAdded()
    {
        VisionStoreRig rig;
        // The store doesn't create the folder again, so the write fails after a perfectly good
        // reply. The result is then empty although the server reported a balance of 4.
        QDir(rig.folder).removeRecursively();
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, painted(4)));
        QCOMPARE(rig.paint(u"a quiet morning"_s), std::nullopt);
        QCOMPARE(rig.store.error()->kind, VisionError::Kind::NotWritten);
        QVERIFY(rig.store.items().isEmpty());
    }

    // Removing deletes only a bare file name inside the vision folder, and removes the record even when the file
    // is gone.
    void removeStaysInsideTheFolder()
    {
        VisionStoreRig rig;
        QFile outside(rig.home.root() + u"/outside.txt"_s);
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
        QFile inside(rig.folder + u"/best-self-1.jpg"_s);
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.close();
        // The number fills the last digit of the id, so it must stay a single digit for the id to
        // keep its 36 characters.
        const auto item = [](int n, const QString &file) {
            return QJsonObject{{u"id"_s, u"00000000-0000-0000-0000-00000000000%1"_s.arg(n)},
                               {u"description"_s, u"d"_s},
                               {u"area"_s, u"personal"_s},
                               {u"file"_s, file},
                               {u"at"_s, 10.5}};
        };
        // The records have to be in the settings before the next store is built, because it loads
        // them on construction. From the Vision folder, "../outside.txt" leads to the file created
        // above, so following that path would delete it.
        rig.defaults.setData(VisionStore::key, QJsonDocument(QJsonArray{item(1, u"../outside.txt"_s),
                                                                        item(2, u"best-self-1.jpg"_s),
                                                                        item(3, u"gone.jpg"_s)})
                                                   .toJson());
        VisionStore store{{rig.defaults, rig.clock, rig.network, rig.authoriser, rig.consent, rig.folder,
                           rig.server.url(), {}}};
        QCOMPARE(store.items().size(), 3);
        // Walks over a copy, because each remove shrinks the store's own list.
        const QList<VisionStore::Item> items = store.items();
        for (const VisionStore::Item &item : items)
            store.remove(item.id);
        QVERIFY(store.items().isEmpty());
        QVERIFY(outside.exists());
        QVERIFY(!inside.exists());
        // After the last removal the settings hold an empty array; the key itself stays.
        QCOMPARE(QJsonDocument::fromJson(*rig.defaults.data(VisionStore::key)).array(), QJsonArray());
    }

    void unreadableRecordsAreSetAside()
    {
        VisionStoreRig rig;
        // This record has no "at", unlike the ones that load in removeStaysInsideTheFolder.
        const QByteArray stored(R"([{"id":"00000000-0000-0000-0000-000000000001","description":"d","area":"a","file":"f"}])");
        rig.defaults.setData(VisionStore::key, stored);
        VisionStore store{{rig.defaults, rig.clock, rig.network, rig.authoriser, rig.consent, rig.folder,
                           rig.server.url(), {}}};
        QVERIFY(store.items().isEmpty());
        // The copy's key only has to contain this text, so whatever else the store puts in the
        // name doesn't matter. The value must be the original bytes, unchanged, so that nothing is
        // lost.
        const QStringList aside = rig.defaults.keys().filter(VisionStore::key + u".unreadable"_s);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(rig.defaults.data(aside.first()), std::optional<QByteArray>(stored));
    }

    // A picture the companion offered is painted through the real store and attached to its reply; the new balance
    // reaches whoever shows it.
    void chatOfferIsPaintedThroughTheStore()
    {
        VisionStoreRig rig;
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, painted(8)));
        ChatRig chat;
        Chat::Message reply{Json::newId(), u"assistant"_s, u"Picture a harbour at dawn."_s, chat.clock.now(), {}, {}, {},
                            {}, {}};
        // The offer must be set before the reply is copied into the thread below, and the vault
        // must be written before the chat opens it.
        reply.pictureOffer = u"A harbour at dawn"_s;
        chat.write(Chat::Vault{{Chat::Thread{Json::newId(), {reply}, chat.clock.now(), false, {}, {}}}, {}, {}});
        chat.open();
        ChatDrawing painter(*chat.store, &rig.store);
        await(painter.draw(reply.id));
        QCOMPARE(rig.store.items().size(), 1);
        // The painter chooses "personal" and "painting" itself; the offer carries only the
        // description. The style differs from the rig's usual "ink", so it can't have come from
        // there.
        QCOMPARE(rig.store.items().first().area, u"personal"_s);
        QCOMPARE(rig.server.requestsTo(path).first().json().toObject().value(u"style"_s).toString(), u"painting"_s);
        // The message keeps the bare file name, the same value the store's item holds, and not a
        // full path.
        QCOMPARE(chat.store->threads().first().messages.last().picture,
                 std::optional<QString>(rig.store.items().first().file));
        QCOMPARE(rig.balances, QList<int>{8});
    }

    // Every key the board and the pictures write is one that the export and "Erase everything" cover.
    void everythingWrittenIsUserData()
    {
        VisionStoreRig rig;
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, painted(2)));
        QCOMPARE(rig.paint(u"a quiet morning"_s), std::optional<int>(2));
        BoardStore board(rig.defaults, rig.clock);
        board.addColumn(u"Health"_s, {u"Walk"_s});
        board.setBackground(u"board-1.png"_s);
        // The rig itself wrote the two consent keys, so they are taken out before comparing. What
        // remains came from the painting, the new column and the background.
        QStringList written = rig.defaults.keys();
        written.removeOne(AIConsent::consentKey);
        written.removeOne(AIConsent::askedKey);
        QStringList covered = VisionData::settingsKeys();
        std::sort(written.begin(), written.end());
        std::sort(covered.begin(), covered.end());
        // The lists must match both ways. A new key fails the test if settingsKeys() leaves it
        // out, and also if it is listed there but nothing above causes it to be written.
        QCOMPARE(written, covered);
    }

    void choices()
    {
        QCOMPARE(VisionStore::areas.size(), 3);
        QCOMPARE(VisionStore::styles.size(), 6);
        QCOMPARE(VisionStore::styles.first().key, u"painting"_s);
        QCOMPARE(VisionStore::areaLabel(u"relationships"_s), u"My people"_s);
        // An unknown area gives an empty label, not the key itself or the label of another area.
        QCOMPARE(VisionStore::areaLabel(u"elsewhere"_s), QString());
    }
};

// The test class is declared in a source file, so the moc output has to be included after it;
// without that include its meta-object would be undefined at link time.
VQ_TEST_GUILESS_MAIN(TestVisionStore)
#include "tst_visionstore.moc"
