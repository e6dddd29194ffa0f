/*
 * Checks the two decisions about a release manifest: whether a document can be read at all, and
 * whether a URL may be used. Most parse rows change a single key around a minimal document, so a
 * refusal can be traced to that key. The URL rows vary scheme and host against a fixed list of two
 * hosts.
 */
#include "TestMain.h"
#include "UpdateManifest.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestUpdateManifest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("read");
        QTest::addColumn<qint64>("build");
        QTest::addColumn<bool>("hasArchive");

        // Spliced in after the build, so it carries neither braces nor a leading comma.
        const QByteArray page = R"("url":"https://torvanel.app/download")";
        QTest::newRow("required keys only")
            << R"({"version":"2.0","build":20,)" + page + "}" << true << qint64(20) << false;
        // The unknown key extra is ignored and doesn't refuse the document.
        QTest::newRow("everything")
            << R"({"version":"2.0","build":20,)" + page +
                   R"(,"notes":"n","dmg":"https://d.torvanel.app/a.tar.zst","sha256":"ab","signature":"c2ln","extra":1})"
            << true << qint64(20) << true;
        QTest::newRow("nulls count as absent")
            << R"({"version":"2.0","build":20,)" + page + R"(,"notes":null,"dmg":null,"sha256":null,"signature":null})"
            << true << qint64(20) << false;
        // The 0 and false after a refused document only fill the columns: parse() returns before
        // comparing them.
        QTest::newRow("build as a text") << R"({"version":"2.0","build":"20",)" + page + "}" << false << qint64(0)
                                         << false;
        QTest::newRow("build with a fraction")
            << R"({"version":"2.0","build":20.5,)" + page + "}" << false << qint64(0) << false;
        // A whole number is asked for here; its sign isn't judged.
        QTest::newRow("negative build") << R"({"version":"2.0","build":-3,)" + page + "}" << true << qint64(-3)
                                        << false;
        QTest::newRow("no version") << R"({"build":20,)" + page + "}" << false << qint64(0) << false;
        QTest::newRow("relative page") << QByteArray(R"({"version":"2.0","build":20,"url":"/download"})") << false
                                       << qint64(0) << false;
        // Optional keys may be absent or null, but one of the wrong type refuses the whole
        // document.
        QTest::newRow("notes of another type")
            << R"({"version":"2.0","build":20,)" + page + R"(,"notes":3})" << false << qint64(0) << false;
        QTest::newRow("relative archive")
            << R"({"version":"2.0","build":20,)" + page + R"(,"dmg":"a.tar.zst"})" << false << qint64(0) << false;
        QTest::newRow("an array") << QByteArray("[]") << false << qint64(0) << false;
        QTest::newRow("not JSON") << QByteArray("<html>") << false << qint64(0) << false;
    }

    void parse()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, read);
        QFETCH(qint64, build);
        QFETCH(bool, hasArchive);
        const std::optional<UpdateRelease> release = UpdateManifest::parse(document);
        QCOMPARE(release.has_value(), read);
        if (!release)
            return;
        QCOMPARE(release->build, build);
        QCOMPARE(release->dmg.has_value(), hasArchive);
    }

    void allowed_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("bare host") << u"https://torvanel.app/download"_s << true;
        QTest::newRow("www host") << u"https://www.torvanel.app/"_s << true;
        QTest::newRow("http") << u"http://torvanel.app/download"_s << false;
        // The list names www and has no wildcard, so another subdomain is refused.
        QTest::newRow("subdomain") << u"https://evil.torvanel.app/"_s << false;
        // An allowed host at the start of a longer name doesn't count, as hosts are compared
        // whole.
        QTest::newRow("suffix") << u"https://torvanel.app.example.com/"_s << false;
        // QUrl lowers the scheme while parsing, so isAllowed() sees https.
        QTest::newRow("upper-case scheme is normalised") << u"HTTPS://torvanel.app/"_s << true;
        QTest::newRow("no host") << u"https:///path"_s << false;
    }

    void allowed()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(UpdateManifest::isAllowed(QUrl(url), {u"torvanel.app"_s, u"www.torvanel.app"_s}), allowed);
    }
};

VQ_TEST_GUILESS_MAIN(TestUpdateManifest)
#include "tst_updatemanifest.moc"
