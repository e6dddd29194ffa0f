// The updater's staging of a 60 MiB signed release of 1,500 files from a loopback server over TLS: prints
// stage_ms= (download, digest, signature and extraction) and gui_stall_ms= (the longest the GUI thread went
// without handling events meanwhile). The servers run on a thread of their own, as a real one is elsewhere.
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "FakeHttpsServer.h"
#include "FakeNotifier.h"
#include "MemoryDefaults.h"
#include "RequestAuthoriser.h"
#include "UpdateFixtures.h"
#include "Updates.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

using namespace UpdateFixtures;

// Exits with 0 only when the updater ends in Ready. The line of figures is printed by the state
// handler further down, so a run that ends in another state still prints the number of that state.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const KeyPair key = makeKeyPair();
    QList<Entry> entries{folder(QStringLiteral("Ostrelle OS")), buildInfo(20)};
    QRandomGenerator random(43);
    for (int i = 0; i < 1500; ++i) {
        // The buffer starts uninitialised and is filled in 4-byte words: 42 * 1024 = 43,008 bytes
        // make 10,752 words with nothing left over. A size that 4 does not divide would leave its
        // last bytes unset. Random data hardly compresses, so 1,500 files keep the archive near
        // 61.5 MiB, and the fixed seed gives the same files on every run.
        QByteArray data(42 * 1024, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
        entries.append(file(QStringLiteral("Ostrelle OS/share/f%1.bin").arg(i), data));
    }
    const QByteArray archive = UpdateFixtures::archive(entries);

    QThread serverThread;
    serverThread.start();
    FakeHttpServer *manifestServer = nullptr;
    FakeHttpsServer *archiveServer = nullptr;
    QObject anchor;
    // A functor invoked with this object as its context runs on the server thread, because the
    // object lives there.
    anchor.moveToThread(&serverThread);
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            // Made on the server thread, since Qt objects belong to the thread that creates them.
            // The blocking call returns only after both pointers are set and the servers started,
            // so their addresses can be read below.
            manifestServer = new FakeHttpServer;
            archiveServer = new FakeHttpsServer;
            manifestServer->start();
            archiveServer->start();
        },
        Qt::BlockingQueuedConnection);
    // Build 20 is newer than the current build of 10 in the settings, which gives the updater
    // something to stage. The digest and signature cover the same bytes that are served as
    // /a.tar.zst.
    const QJsonObject manifest{{QStringLiteral("version"), QStringLiteral("2.0")},
                               {QStringLiteral("build"), 20},
                               {QStringLiteral("url"), QStringLiteral("https://torvanel.app/download")},
                               {QStringLiteral("dmg"), archiveServer->url().toString() + QStringLiteral("/a.tar.zst")},
                               {QStringLiteral("sha256"), sha256Hex(archive)},
                               {QStringLiteral("signature"), sign(key, archive)}};
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            manifestServer->on("GET", QStringLiteral("/latest.json"), FakeHttpServer::Reply::json(200, manifest));
            archiveServer->on("GET", QStringLiteral("/a.tar.zst"), FakeHttpServer::Reply::text(200, archive));
        },
        Qt::BlockingQueuedConnection);

    QTemporaryDir root;
    QDir().mkpath(root.path() + QStringLiteral("/opt/ostrelle-os"));
    QFile info(root.path() + QStringLiteral("/opt/ostrelle-os/build-info.json"));
    info.open(QIODevice::WriteOnly);
    info.write(R"({"appId":"app.torvanel.VellmoraQuibra","version":"1.0","build":10})");
    info.close();

    QNetworkAccessManager network;
    FakeClock clock;
    MemoryDefaults defaults;
    FakeNotifier notifier;
    RequestAuthoriser authoriser;
    Updates::Settings settings;
    settings.manifestUrl = QUrl(manifestServer->url().toString() + QStringLiteral("/latest.json"));
    settings.pageHosts = {QStringLiteral("torvanel.app")};
    settings.archiveHost = QStringLiteral("127.0.0.1");
    settings.publicKey = key.publicKeyBase64;
    settings.appId = QStringLiteral("app.torvanel.VellmoraQuibra");
    settings.installFolder = root.path() + QStringLiteral("/opt/ostrelle-os");
    settings.stagingFolder = root.path() + QStringLiteral("/data/Updates");
    settings.currentBuild = 10;
    Updates updates(
        {network, clock, defaults, notifier, authoriser, [](const QString &, const QStringList &) { return false; }},
        settings);

    QElapsedTimer staging;
    QElapsedTimer sinceTick;
    qint64 stall = 0;
    QTimer ticks;
    ticks.setInterval(1);
    // restart() returns the milliseconds since the previous tick and begins the next gap, so the
    // largest value is the longest wait between two turns of the 1 ms timer.
    QObject::connect(&ticks, &QTimer::timeout, [&] { stall = std::max(stall, sinceTick.restart()); });
    QObject::connect(&updates, &Updates::stateChanged, [&] {
        const auto kind = updates.state().kind;
        // Both clocks start here, which leaves the fetching of the manifest out of the figures.
        if (kind == Updates::State::Kind::Downloading) {
            staging.start();
            sinceTick.start();
            ticks.start();
        } else if (kind != Updates::State::Kind::Checking) {
            // Any state but Downloading and Checking counts as the end. If no download began,
            // stage_ms is -1.
            ticks.stop();
            std::printf("state=%d stage_ms=%lld gui_stall_ms=%lld\n", int(kind),
                        staging.isValid() ? staging.elapsed() : -1LL, stall);
            app.quit();
        }
    });
    updates.check(false);
    app.exec();
    // The servers are deleted on their own thread, and before quit(): once its event loop has
    // ended, a blocking call to that thread would never return.
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            delete manifestServer;
            delete archiveServer;
        },
        Qt::BlockingQueuedConnection);
    serverThread.quit();
    // Destroying a QThread that still runs aborts the program, so the thread must have finished
    // before main returns.
    serverThread.wait();
    return updates.state().kind == Updates::State::Kind::Ready ? 0 : 1;
}
