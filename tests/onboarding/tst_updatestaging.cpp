#include "TestMain.h"
#include "UpdateStaging.h"

#include "UpdateFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using UpdateStaging::Error;
using namespace UpdateFixtures;

Q_DECLARE_METATYPE(std::optional<UpdateStaging::Error>)

namespace {

enum class Tamper { None, DigestOffByOne, OtherKey, NoKey, NoSignature, UpperCaseDigest };

// A staging folder beside a folder the archive must never reach.
struct Place
{
    QTemporaryDir root;
    QString staging() const { return root.path() + u"/data/Updates"_s; }
    QString outside() const { return root.path() + u"/data"_s; }

    Place()
    {
        QDir().mkpath(staging());
        QFile sentinel(outside() + u"/settings.db"_s);
        sentinel.open(QIODevice::WriteOnly);
        sentinel.write("kept");
    }

    void put(const QByteArray &bytes) const
    {
        QFile file(UpdateStaging::archivePath(staging()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList outsideListing() const
    {
        QStringList names = listing(root.path());
        names.removeIf([](const QString &name) { return name.startsWith(u"data/Updates"_s); });
        return names;
    }
};

UpdateRelease releaseFor(const QByteArray &bytes, const KeyPair &key, qint64 build = 20)
{
    UpdateRelease release;
    release.version = u"2.0"_s;
    release.build = build;
    release.url = QUrl(u"https://torvanel.app/download"_s);
    release.dmg = QUrl(u"https://download.torvanel.app/ostrelle-os-2.0.tar.zst"_s);
    release.sha256 = sha256Hex(bytes);
    release.signature = sign(key, bytes);
    return release;
}

} // namespace

class TestUpdateStaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stage_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<int>("tamper");
        QTest::addColumn<qint64>("entryCap");
        QTest::addColumn<qint64>("byteCap");
        QTest::addColumn<std::optional<Error>>("error");

        const auto top = folder(u"Ostrelle OS"_s);
        const qint64 entries = 20000;
        const qint64 bytes = 1 << 20;
        const auto none = int(Tamper::None);
        QTest::newRow("good") << release(20) << none << entries << bytes << std::optional<Error>();
        QTest::newRow("upper-case digest")
            << release(20) << int(Tamper::UpperCaseDigest) << entries << bytes << std::optional<Error>();
        QTest::newRow("digest off by one byte")
            << release(20) << int(Tamper::DigestOffByOne) << entries << bytes << std::optional<Error>(Error::Checksum);
        QTest::newRow("signed by another key")
            << release(20) << int(Tamper::OtherKey) << entries << bytes << std::optional<Error>(Error::Signature);
        QTest::newRow("no public key") << release(20) << int(Tamper::NoKey) << entries << bytes
                                       << std::optional<Error>(Error::Signature);
        QTest::newRow("no signature") << release(20) << int(Tamper::NoSignature) << entries << bytes
                                      << std::optional<Error>(Error::MissingApp);
        QTest::newRow("build mismatch") << release(19) << none << entries << bytes
                                        << std::optional<Error>(Error::Build);
        QTest::newRow("another app id") << release(20, u"org.example.Other"_s) << none << entries << bytes
                                        << std::optional<Error>(Error::Foreign);
        QTest::newRow("no build-info.json") << archive({top, file(u"Ostrelle OS/bin"_s, "x")}) << none << entries
                                            << bytes << std::optional<Error>(Error::Foreign);
        QTest::newRow("empty archive") << archive({}) << none << entries << bytes
                                       << std::optional<Error>(Error::MissingApp);
        QTest::newRow("not an archive") << QByteArray("plain bytes, signed all the same") << none << entries << bytes
                                        << std::optional<Error>(Error::Unsafe);
        QTest::newRow("dot-dot after good entries")
            << archive({top, buildInfo(20), file(u"Ostrelle OS/../../settings.db"_s, "evil")}) << none << entries
            << bytes << std::optional<Error>(Error::Unsafe);
        QTest::newRow("dot-dot at the start") << archive({file(u"../settings.db"_s, "evil"), top, buildInfo(20)})
                                              << none << entries << bytes << std::optional<Error>(Error::Unsafe);
        QTest::newRow("absolute path") << archive({top, buildInfo(20), file(u"/tmp/evil"_s, "evil")}) << none << entries
                                       << bytes << std::optional<Error>(Error::Unsafe);
        QTest::newRow("outside the top folder") << archive({top, buildInfo(20), file(u"Other/evil"_s, "evil")}) << none
                                                << entries << bytes << std::optional<Error>(Error::Unsafe);
        QTest::newRow("link pointing out") << archive({top, buildInfo(20), link(u"Ostrelle OS/data"_s, u"../../.."_s)})
                                           << none << entries << bytes << std::optional<Error>(Error::Unsafe);
        QTest::newRow("link to an absolute path")
            << archive({top, buildInfo(20), link(u"Ostrelle OS/data"_s, u"/etc"_s)}) << none << entries << bytes
            << std::optional<Error>(Error::Unsafe);
        QTest::newRow("file written through an in-tree link")
            << archive({top, buildInfo(20), folder(u"Ostrelle OS/bin"_s), link(u"Ostrelle OS/lib"_s, u"bin"_s),
                        file(u"Ostrelle OS/lib/evil"_s, "evil")})
            << none << entries << bytes << std::optional<Error>(Error::Unsafe);
        QTest::newRow("hard link")
            << archive({top, buildInfo(20),
                        Entry{u"Ostrelle OS/passwd"_s, Entry::Type::HardLink, {}, u"/etc/passwd"_s, 0644}})
            << none << entries << bytes << std::optional<Error>(Error::Unsafe);
        QTest::newRow("device node") << archive({top, buildInfo(20),
                                                 Entry{u"Ostrelle OS/null"_s, Entry::Type::Device, {}, {}, 0666}})
                                     << none << entries << bytes << std::optional<Error>(Error::Unsafe);
        QTest::newRow("set-uid file") << archive({top, buildInfo(20), file(u"Ostrelle OS/bin/tool"_s, "x", 04755)})
                                      << none << entries << bytes << std::optional<Error>(Error::Unsafe);
        QTest::newRow("set-gid file") << archive({top, buildInfo(20), file(u"Ostrelle OS/bin/tool"_s, "x", 02755)})
                                      << none << entries << bytes << std::optional<Error>(Error::Unsafe);
        QTest::newRow("over the entry cap")
            << release(20) << none << qint64(3) << bytes << std::optional<Error>(Error::TooLarge);
        QTest::newRow("over the byte cap")
            << archive({top, buildInfo(20), file(u"Ostrelle OS/big"_s, QByteArray(4096, 'x'))}) << none << entries
            << qint64(2048) << std::optional<Error>(Error::TooLarge);
    }

    void stage()
    {
        QFETCH(QByteArray, archive);
        QFETCH(int, tamper);
        QFETCH(qint64, entryCap);
        QFETCH(qint64, byteCap);
        QFETCH(std::optional<Error>, error);

        Place place;
        const KeyPair key = makeKeyPair();
        UpdateRelease release = releaseFor(archive, key);
        QString publicKey = key.publicKeyBase64;
        QByteArray served = archive;
        switch (Tamper(tamper)) {
        case Tamper::None:
            break;
        case Tamper::DigestOffByOne:
            served[served.size() / 2] = char(served[served.size() / 2] ^ 1);
            break;
        case Tamper::OtherKey:
            release.signature = sign(makeKeyPair(), archive);
            break;
        case Tamper::NoKey:
            publicKey.clear();
            break;
        case Tamper::NoSignature:
            release.signature.reset();
            break;
        case Tamper::UpperCaseDigest:
            release.sha256 = release.sha256->toUpper();
            break;
        }
        place.put(served);
        const QStringList before = place.outsideListing();

        const std::optional<Error> result =
            UpdateStaging::stage(place.staging(), release, publicKey, ourId, {entryCap, byteCap});

        QCOMPARE(result, error);
        QCOMPARE(place.outsideListing(), before);
        QFile sentinel(place.outside() + u"/settings.db"_s);
        QVERIFY(sentinel.open(QIODevice::ReadOnly));
        QCOMPARE(sentinel.readAll(), QByteArray("kept"));
        if (error) {
            // Nothing half-made stays behind: the staging folder is gone with all it held.
            QVERIFY(!QFileInfo::exists(place.staging()));
            QCOMPARE(UpdateStaging::stagedBuild(place.staging()), std::nullopt);
        } else {
            QCOMPARE(UpdateStaging::stagedBuild(place.staging()), std::optional<qint64>(20));
            QCOMPARE(listing(place.staging()),
                     (QStringList{u"Ostrelle OS"_s, u"Ostrelle OS/bin"_s, u"Ostrelle OS/bin/current"_s,
                                  u"Ostrelle OS/bin/vellmora-quibra"_s, u"Ostrelle OS/build-info.json"_s,
                                  u"release.tar.zst"_s}));
            const QFileInfo program(UpdateStaging::stagedApp(place.staging()) + u"/bin/vellmora-quibra"_s);
            QVERIFY(program.isExecutable());
            QVERIFY(!(program.permissions() & QFile::WriteOther));
            QCOMPARE(QFileInfo(UpdateStaging::stagedApp(place.staging()) + u"/bin/current"_s).symLinkTarget(),
                     program.absoluteFilePath());
        }
    }

    // A copy staged earlier is trusted again only when the kept archive still passes and the copy still holds
    // exactly what that archive unpacks to: a changed byte, an entry more or less, a moved link or a changed
    // executable bit in the copy is refused as much as a changed archive.
    void recheck_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<std::optional<Error>>("error");
        QTest::newRow("untouched") << QString() << std::optional<Error>();
        QTest::newRow("archive changed") << u"append release.tar.zst"_s << std::optional<Error>(Error::Checksum);
        QTest::newRow("copy of another build")
            << u"rewrite Ostrelle OS/build-info.json"_s << std::optional<Error>(Error::Build);
        QTest::newRow("copy without its build file")
            << u"remove Ostrelle OS/build-info.json"_s << std::optional<Error>(Error::Foreign);
        QTest::newRow("a byte of the program changed")
            << u"flip Ostrelle OS/bin/vellmora-quibra"_s << std::optional<Error>(Error::Changed);
        QTest::newRow("program removed") << u"remove Ostrelle OS/bin/vellmora-quibra"_s
                                         << std::optional<Error>(Error::Changed);
        QTest::newRow("file added") << u"add Ostrelle OS/bin/helper"_s << std::optional<Error>(Error::Changed);
        QTest::newRow("folder added") << u"mkdir Ostrelle OS/lib"_s << std::optional<Error>(Error::Changed);
        QTest::newRow("link moved") << u"relink Ostrelle OS/bin/current"_s << std::optional<Error>(Error::Changed);
        QTest::newRow("program made a link")
            << u"link Ostrelle OS/bin/vellmora-quibra"_s << std::optional<Error>(Error::Changed);
        QTest::newRow("data made executable")
            << u"chmod Ostrelle OS/build-info.json"_s << std::optional<Error>(Error::Changed);
    }

    void recheck()
    {
        QFETCH(QString, change);
        QFETCH(std::optional<Error>, error);
        Place place;
        const KeyPair key = makeKeyPair();
        const QByteArray bytes = release(20);
        const UpdateRelease announced = releaseFor(bytes, key);
        place.put(bytes);
        QCOMPARE(UpdateStaging::stage(place.staging(), announced, key.publicKeyBase64, ourId), std::nullopt);

        const QString how = change.section(u' ', 0, 0);
        const QString path = place.staging() + u'/' + change.section(u' ', 1);
        const QString outside = place.outside() + u"/settings.db"_s;
        if (how == u"append"_s || how == u"add"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("x");
        } else if (how == u"rewrite"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(R"({"appId":"app.torvanel.VellmoraQuibra","version":"2.0","build":21})");
        } else if (how == u"flip"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray content = file.readAll();
            content[content.size() - 2] = 'X';
            QVERIFY(file.seek(0));
            QCOMPARE(file.write(content), content.size());
        } else if (how == u"remove"_s) {
            QVERIFY(QFile::remove(path));
        } else if (how == u"mkdir"_s) {
            QVERIFY(QDir().mkdir(path));
        } else if (how == u"relink"_s) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(outside, path));
        } else if (how == u"link"_s) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(u"../build-info.json"_s, path));
        } else if (how == u"chmod"_s) {
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
        }

        QCOMPARE(UpdateStaging::recheck(place.staging(), announced, key.publicKeyBase64, ourId), error);
        QCOMPARE(QFileInfo::exists(place.staging()), !error.has_value());
        QCOMPARE(QFileInfo::exists(outside), true);
    }

    void signatureNeedsWellFormedInputs_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<bool>("keyGiven");
        QTest::addColumn<bool>("valid");
        QTest::newRow("good") << QString() << true << true;
        QTest::newRow("not base64") << u"not*base64"_s << true << false;
        QTest::newRow("short signature") << QString::fromLatin1(QByteArray(63, 'a').toBase64()) << true << false;
        QTest::newRow("empty key") << QString() << false << false;
    }

    void signatureNeedsWellFormedInputs()
    {
        QFETCH(QString, signature);
        QFETCH(bool, keyGiven);
        QFETCH(bool, valid);
        QTemporaryDir dir;
        const QString path = dir.path() + u"/a"_s;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("bytes");
        file.close();
        const KeyPair key = makeKeyPair();
        if (signature.isEmpty())
            signature = sign(key, "bytes");
        QCOMPARE(UpdateStaging::signatureValid(path, signature, keyGiven ? key.publicKeyBase64 : QString()), valid);
    }
};

VQ_TEST_GUILESS_MAIN(TestUpdateStaging)
#include "tst_updatestaging.moc"
