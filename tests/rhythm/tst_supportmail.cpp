/*
 * Builds a support mail link from a version, a build and a system name, parses the encoded form
 * again and compares scheme, address, subject and body.
 */
#include "Support.h"
#include "TestMain.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

class TestSupportMail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void message_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("subject");

        QTest::newRow("version and build") << u"1.4.2"_s << u"87"_s << u"Ostrelle OS 1.4.2 (87)"_s;
        // With neither value known, the subject falls back to "dev" and "0" instead of leaving
        // gaps.
        QTest::newRow("missing both") << QString() << QString() << u"Ostrelle OS dev (0)"_s;
        // A bare "&" would end the subject's query value and a "+" can be read as a space, so both
        // must survive the encoding.
        QTest::newRow("text that needs escaping") << u"1.0 & more"_s << u"5+1"_s << u"Ostrelle OS 1.0 & more (5+1)"_s;
    }
    void message()
    {
        QFETCH(QString, version);
        QFETCH(QString, build);
        QFETCH(QString, subject);
        const QUrl url = Support::mailto(version, build, u"Debian GNU/Linux 12"_s);
        // Read back the way a mail program does.
        const QUrl parsed(url.toString(QUrl::FullyEncoded));
        QCOMPARE(parsed.scheme(), u"mailto"_s);
        QCOMPARE(parsed.path(), Support::address());
        const QUrlQuery query(parsed);
        QCOMPARE(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), subject);
        QCOMPARE(query.queryItemValue(u"body"_s, QUrl::FullyDecoded),
                 u"\n\n\u2014\n"_s + subject + u" \u00b7 Debian GNU/Linux 12"_s);
    }
};

VQ_TEST_GUILESS_MAIN(TestSupportMail)
#include "tst_supportmail.moc"
