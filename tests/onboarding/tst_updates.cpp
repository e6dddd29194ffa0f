/*
 * Runs the real updater against loopback servers and temporary folders, from reading the manifest
 * to handing a staged copy to the swap script. A Bench holds what one run needs: begin() comes
 * first, then serve(), then a check. The manifest decides whether the archive is fetched; the
 * archive is verified and staged, and the state, request counts, stored defaults and folders show
 * how far it got. Other tests alter a staged copy on disk and expect it to be verified again
 * before it is declared ready or swapped in.
 */
#include "TestMain.h"
#include "Updates.h"

#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "FakeHttpsServer.h"
#include "FakeNotifier.h"
#include "MemoryDefaults.h"
#include "RequestAuthoriser.h"
#include "UpdateFixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;
using namespace UpdateFixtures;
using Kind = Updates::State::Kind;

Q_DECLARE_METATYPE(Updates::State::Kind)

namespace {

const QString manifestPath = u"/linux/latest.json"_s;
// Starts with a slash, since manifest() appends it straight to the server's URL; the same text is
// the key for replies and request counts.
const QString archiveName = u"/releases/ostrelle-os-2.0.tar.zst"_s;

// Runs one check to its end: the manifest and whatever download and staging it leads to.
bool checkAndWaitOn(Updates &updates, bool quiet)
{
    // Set as the coroutine's last step. A check that ends in a failure state sets it too, so the
    // result says only that the check finished in time.
    bool done = false;
    // The lambda must not capture anything: the closure is a temporary that is gone after this
    // statement, while the coroutine may still be running. Parameters live in the coroutine frame,
    // so the references passed in stay usable.
    [](Updates &updates, bool quiet, bool &done) -> QCoro::Task<> {
        co_await updates.check(quiet);
        done = true;
    }(updates, quiet, done);
    return QTest::qWaitFor([&] { return done; }, 20000);
}

// One run of the updater against loopback: the manifest over http, the archive over TLS, an install folder of
// ours and a staging folder in a temporary home.
struct Bench
{
    // Members are destroyed in reverse order, so updates, declared last, goes before the servers,
    // network and clock it works with.
    QTemporaryDir root;
    FakeHttpServer manifestServer;
    FakeHttpsServer archiveServer;
    QNetworkAccessManager network;
    FakeClock clock;
    MemoryDefaults defaults;
    FakeNotifier notifier;
    RequestAuthoriser authoriser;
    KeyPair key = makeKeyPair();
    QList<QStringList> started;
    // Copied into the settings by begin(), so a test that wants another cap sets it first. The
    // default is 2^30 bytes, 1 GiB.
    qint64 archiveCap = qint64(1) << 30;
    std::unique_ptr<Updates> updates;

    QString install() const { return root.path() + u"/opt/ostrelle-os"_s; }
    QString staging() const { return root.path() + u"/data/Updates"_s; }

    // An empty key gives an updater that can't verify archives and so downloads none. False means
    // a server didn't start, and updates is still null.
    bool begin(const QString &publicKey)
    {
        if (!manifestServer.start() || !archiveServer.start())
            return false;
        QDir().mkpath(install() + u"/bin"_s);
        // The updater takes the folder for its own install only with this file in it: the
        // foreign-install row removes it and gets no download. Build 10 agrees with currentBuild
        // below.
        QFile info(install() + u"/build-info.json"_s);
        info.open(QIODevice::WriteOnly);
        info.write(R"({"appId":"app.torvanel.VellmoraQuibra","version":"1.0","build":10})");
        info.close();
        Updates::Settings settings;
        settings.manifestUrl = QUrl(manifestServer.url().toString() + manifestPath);
        settings.pageHosts = {u"torvanel.app"_s, u"www.torvanel.app"_s};
        settings.archiveHost = u"127.0.0.1"_s;
        settings.publicKey = publicKey;
        settings.appId = ourId;
        settings.installFolder = install();
        settings.stagingFolder = staging();
        settings.currentBuild = 10;
        settings.archiveCap = archiveCap;
        // The launcher records the command line instead of running it and reports success. It
        // captures this, so a Bench must not be moved.
        updates =
            std::make_unique<Updates>(Updates::Services{network, clock, defaults, notifier, authoriser,
                                                        [this](const QString &program, const QStringList &arguments) {
                                                            started.append(QStringList{program} + arguments);
                                                            return true;
                                                        }},
                                      settings);
        return true;
    }

    // The digest is taken from the archive as it is now, so changing the archive afterwards leaves
    // a mismatch; the tamper row relies on that.
    QJsonObject manifest(qint64 build, const QByteArray &archive, const QString &signature) const
    {
        return {{u"version"_s, u"2.0"_s},
                {u"build"_s, double(build)},
                {u"url"_s, u"https://torvanel.app/download"_s},
                {u"notes"_s, u"Calmer mornings."_s},
                {u"dmg"_s, archiveServer.url().toString() + archiveName},
                {u"sha256"_s, sha256Hex(archive)},
                {u"signature"_s, signature}};
    }

    void serve(const QJsonObject &manifest, const QByteArray &archive)
    {
        manifestServer.on("GET", manifestPath, FakeHttpServer::Reply::json(200, manifest));
        archiveServer.on("GET", archiveName, FakeHttpServer::Reply::text(200, archive, "application/zstd"));
    }

    bool checkAndWait(bool quiet) { return checkAndWaitOn(*updates, quiet); }

    // Serves a signed release of build 20 and checks: whether the update ended staged and ready.
    bool stageSignedRelease()
    {
        // Build 20 is newer than the installed 10. begin() must have been called with this bench's
        // own public key, or the signature isn't accepted.
        const QByteArray archive = release(20);
        serve(manifest(20, archive, sign(key, archive)), archive);
        return checkAndWait(false) && updates->state().kind == Kind::Ready;
    }

    // Changes the staged copy's program or the kept archive after they were verified.
    bool tamper(const QString &what) const
    {
        // Any value but archive picks the program. One appended byte is enough to change the
        // content while the file still exists and opens.
        QFile file(what == u"archive"_s ? UpdateStaging::archivePath(staging())
                                        : UpdateStaging::stagedApp(staging()) + u"/bin/vellmora-quibra"_s);
        if (!file.open(QIODevice::Append))
            return false;
        return file.write("!") == 1;
    }
};

} // namespace

class TestUpdates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The Part's edge cases: what one check ends in, whether it downloads, and what it announces.
    void check_data()
    {
        // A small language: a leading minus removes a manifest key, key=value replaces one, and
        // the remaining words are handled one by one in check(). An empty text leaves a valid,
        // signed release.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<Kind>("kind");
        // Requests for the archive, whether or not they succeed. Rows with 0 are turned away
        // before any download.
        QTest::addColumn<int>("downloads");
        // Name of the stored default that holds the announced build; empty when nothing is
        // announced. A ready update and one to download use different names.
        QTest::addColumn<QString>("announced");

        QTest::newRow("newer, signed") << QString() << false << Kind::Ready << 1 << u"updatesReadyAnnounced"_s;
        QTest::newRow("same build") << u"build=10"_s << false << Kind::UpToDate << 0 << QString();
        QTest::newRow("older build") << u"build=9"_s << false << Kind::UpToDate << 0 << QString();
        QTest::newRow("build as text, requested") << u"build-text"_s << false << Kind::Failed << 0 << QString();
        // The same manifest as above, but a quiet check goes back to Idle instead of reporting a
        // failure.
        QTest::newRow("build as text, quiet") << u"build-text"_s << true << Kind::Idle << 0 << QString();
        QTest::newRow("page over http") << u"url=http://torvanel.app/download"_s << false << Kind::Failed << 0
                                        << QString();
        QTest::newRow("page on another host")
            << u"url=https://torvanel.app.example.com/"_s << false << Kind::Failed << 0 << QString();
        QTest::newRow("server error") << u"status=500"_s << false << Kind::Failed << 0 << QString();
        // From here down the manifest itself is accepted. Whatever goes wrong afterwards costs
        // only the automatic update: the release is still offered as available.
        QTest::newRow("no signature") << u"-signature"_s << false << Kind::Available << 0 << u"updatesAnnounced"_s;
        QTest::newRow("no public key") << u"no-key"_s << false << Kind::Available << 0 << u"updatesAnnounced"_s;
        QTest::newRow("no archive") << u"-dmg"_s << false << Kind::Available << 0 << u"updatesAnnounced"_s;
        QTest::newRow("digest of 63 characters")
            << u"sha256=short"_s << false << Kind::Available << 0 << u"updatesAnnounced"_s;
        QTest::newRow("archive on another host")
            << u"dmg=https://localhost/a.tar.zst"_s << false << Kind::Available << 0 << u"updatesAnnounced"_s;
        QTest::newRow("archive off by one byte")
            << u"tamper"_s << false << Kind::Available << 1 << u"updatesAnnounced"_s;
        QTest::newRow("signed by another key")
            << u"other-key"_s << false << Kind::Available << 1 << u"updatesAnnounced"_s;
        // Digest and signature both match; only the build inside the archive, 21, disagrees with
        // the manifest's 20.
        QTest::newRow("archive of another build")
            << u"archive-build=21"_s << false << Kind::Available << 1 << u"updatesAnnounced"_s;
        QTest::newRow("archive missing") << u"archive-404"_s << false << Kind::Available << 1 << u"updatesAnnounced"_s;
        QTest::newRow("archive over the download cap")
            << u"archive-cap"_s << false << Kind::Available << 1 << u"updatesAnnounced"_s;
        QTest::newRow("not our install") << u"foreign-install"_s << false << Kind::Available << 0
                                         << u"updatesAnnounced"_s;
    }

    void check()
    {
        QFETCH(QString, change);
        QFETCH(bool, quiet);
        QFETCH(Kind, kind);
        QFETCH(int, downloads);
        QFETCH(QString, announced);

        Bench bench;
        if (change == u"archive-cap"_s)
            bench.archiveCap = 64;
        QVERIFY(bench.begin(change == u"no-key"_s ? QString() : bench.key.publicKeyBase64));
        // For archive-build=21 the part after the equals sign gives 21; the other rows pack build
        // 20.
        QByteArray archive =
            release(change.startsWith(u"archive-build="_s) ? change.section(u'=', 1).toLongLong() : 20);
        QJsonObject manifest = bench.manifest(20, archive, sign(bench.key, archive));
        if (change.startsWith(u'-'))
            manifest.remove(change.mid(1));
        else if (change.contains(u'=') && !change.startsWith(u"archive-"_s))
            manifest.insert(change.section(u'=', 0, 0), change.section(u'=', 1));
        // The general branch above stored the value as text, which the parser refuses, so it is
        // put in again as a number. The special cases therefore have to follow that branch.
        if (change == u"build=10"_s || change == u"build=9"_s)
            manifest.insert(u"build"_s, change.section(u'=', 1).toDouble());
        if (change == u"build-text"_s)
            manifest.insert(u"build"_s, u"20"_s);
        if (change == u"sha256=short"_s)
            manifest.insert(u"sha256"_s, sha256Hex(archive).left(63));
        if (change == u"other-key"_s)
            manifest.insert(u"signature"_s, sign(makeKeyPair(), archive));
        // Flips one bit in the middle after digest and signature were made, so the length still
        // fits but neither of them does.
        if (change == u"tamper"_s)
            archive[archive.size() / 2] = char(archive[archive.size() / 2] ^ 1);
        if (change == u"foreign-install"_s)
            QVERIFY(QFile::remove(bench.install() + u"/build-info.json"_s));
        bench.serve(manifest, archive);
        // Set after serve(), so it replaces the normal reply; the missing archive below works the
        // same way.
        if (change == u"status=500"_s)
            bench.manifestServer.on("GET", manifestPath, FakeHttpServer::Reply::text(500, "down"));
        if (change == u"archive-404"_s)
            bench.archiveServer.on("GET", archiveName, FakeHttpServer::Reply::text(404, "gone"));
        const QStringList installBefore = listing(bench.install());

        QVERIFY(bench.checkAndWait(quiet));

        QCOMPARE(bench.updates->state().kind, kind);
        QCOMPARE(bench.archiveServer.count(archiveName), downloads);
        // The manifest is requested without credentials, though the updater was given an
        // authoriser.
        QCOMPARE(bench.manifestServer.requestsTo(manifestPath).first().header("authorization"), QByteArray());
        QCOMPARE(listing(bench.install()), installBefore);
        // An accepted manifest counts as a check even when its archive is refused; after Failed
        // and Idle no time is stored.
        const bool accepted = kind != Kind::Failed && kind != Kind::Idle;
        QCOMPARE(bench.updates->lastChecked().has_value(), accepted);
        QCOMPARE(bench.defaults.date(u"updatesCheckedAt"_s).has_value(), accepted);
        QCOMPARE(bench.notifier.shown.size(), announced.isEmpty() ? 0 : 1);
        if (!announced.isEmpty()) {
            QCOMPARE(bench.defaults.integer(announced), std::optional<qint64>(20));
            QCOMPARE(bench.notifier.shown.first().tag, u"ostrelle.update"_s);
        }
        if (kind == Kind::Ready) {
            QCOMPARE(UpdateStaging::stagedBuild(bench.staging()), std::optional<qint64>(20));
        } else {
            QVERIFY(!QFileInfo::exists(UpdateStaging::stagedApp(bench.staging())));
        }
    }

    // A copy staged by an earlier run is declared ready without a download, but only after it passes again.
    void earlierCopy_data()
    {
        QTest::addColumn<QString>("tampered");
        QTest::addColumn<int>("downloads");
        QTest::newRow("intact") << QString() << 0;
        QTest::newRow("kept archive changed") << u"archive"_s << 1;
        QTest::newRow("staged program changed") << u"program"_s << 1;
    }

    void earlierCopy()
    {
        QFETCH(QString, tampered);
        QFETCH(int, downloads);
        Bench bench;
        QVERIFY(bench.begin(bench.key.publicKeyBase64));
        QVERIFY(bench.stageSignedRelease());
        // Drops the request that staged the first copy, so the count below belongs to the
        // restarted updater alone.
        bench.archiveServer.clearRequests();
        if (!tampered.isEmpty())
            QVERIFY(bench.tamper(tampered));

        // The same folders under a new updater, as after a restart.
        Updates::Settings settings = bench.updates->settings();
        // Shares the bench's defaults and folders. The server still has the original archive, so a
        // changed copy is replaced by one fresh download and each row ends Ready.
        Updates restarted({bench.network, bench.clock, bench.defaults, bench.notifier, bench.authoriser,
                           [](const QString &, const QStringList &) { return true; }},
                          settings);
        QVERIFY(checkAndWaitOn(restarted, false));
        QCOMPARE(restarted.state().kind, Kind::Ready);
        QCOMPARE(bench.archiveServer.count(archiveName), downloads);
        QCOMPARE(UpdateStaging::stagedBuild(bench.staging()), std::optional<qint64>(20));
    }

    void checksWhileReadyReturnAtOnce()
    {
        Bench bench;
        QVERIFY(bench.begin(bench.key.publicKeyBase64));
        QVERIFY(bench.stageSignedRelease());
        QSignalSpy changes(bench.updates.get(), &Updates::stateChanged);
        QVERIFY(bench.checkAndWait(false));
        QCOMPARE(changes.count(), 0);
        // The 1 is the request made while staging; the second check sent none.
        QCOMPARE(bench.manifestServer.count(manifestPath), 1);
        // The same build is announced ready once, however often it is found.
        QCOMPARE(bench.notifier.shown.size(), 1);
    }

    void twoRequestedChecksRunOneManifestRequest()
    {
        Bench bench;
        QVERIFY(bench.begin(bench.key.publicKeyBase64));
        // The 50 ms delay keeps the first check waiting while the second starts. Build 10 isn't
        // newer, so the run ends with the manifest and the empty archive and signature don't
        // matter.
        bench.manifestServer.on("GET", manifestPath,
                                FakeHttpServer::Reply::json(200, bench.manifest(10, {}, {})).delayed(50));
        bool first = false;
        bool second = false;
        auto run = [](Updates &updates, bool &done) -> QCoro::Task<> {
            co_await updates.check(false);
            done = true;
        };
        run(*bench.updates, first);
        run(*bench.updates, second);
        QTRY_VERIFY(first && second);
        QCOMPARE(bench.manifestServer.count(manifestPath), 1);
        QCOMPARE(bench.updates->state().kind, Kind::UpToDate);
    }

    void swapStartsTheScriptWithItsArguments()
    {
        Bench bench;
        QVERIFY(bench.begin(bench.key.publicKeyBase64));
        QVERIFY(!bench.updates->swapAfterQuit(true)); // nothing staged
        QVERIFY(bench.started.isEmpty());
        QVERIFY(bench.stageSignedRelease());
        QVERIFY(bench.updates->swapAfterQuit(true));
        QCOMPARE(bench.started.size(), 1);
        const QStringList arguments = bench.started.first();
        QCOMPARE(arguments.mid(0, 4), (QStringList{u"/bin/sh"_s, u"-c"_s, Updates::swapScript(), u"swap"_s}));
        // Index 4 is the process id the script waits for, which differs from run to run and is
        // left out.
        QCOMPARE(arguments.mid(5), (QStringList{bench.install(), UpdateStaging::stagedApp(bench.staging()), u"1"_s}));
        QCOMPARE(Updates::swapScript().count(u'\n'), 7);
    }

    // A staged copy changed since it was verified is never swapped in: it is removed and the update is offered for
    // download again.
    void swapRefusesAChangedCopy_data()
    {
        QTest::addColumn<QString>("tampered");
        QTest::newRow("kept archive changed") << u"archive"_s;
        QTest::newRow("staged program changed") << u"program"_s;
    }
    void swapRefusesAChangedCopy()
    {
        QFETCH(QString, tampered);
        Bench bench;
        QVERIFY(bench.begin(bench.key.publicKeyBase64));
        QVERIFY(bench.stageSignedRelease());
        QVERIFY(bench.tamper(tampered));
        // The updater is Ready at this point, so the change has to be found by swapAfterQuit()
        // itself, before it launches anything.
        QVERIFY(!bench.updates->swapAfterQuit(false));
        QVERIFY(bench.started.isEmpty());
        QCOMPARE(bench.updates->state().kind, Kind::Available);
        QVERIFY(bench.updates->state().copyRefused);
        QVERIFY(!QFileInfo::exists(UpdateStaging::stagedApp(bench.staging())));
        QVERIFY(!QFileInfo::exists(UpdateStaging::archivePath(bench.staging())));
    }
};

VQ_TEST_GUILESS_MAIN(TestUpdates)
#include "tst_updates.moc"
