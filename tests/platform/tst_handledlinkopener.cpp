#include "HandledLinkOpener.h"
#include "TestMain.h"

#include "RecordingBrowserOpener.h"
#include "RecordingProcessLauncher.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestHandledLinkOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The link opens once xdg-mime has named a handler for its scheme, and never where it names none or cannot run.
    void opensWhereAHandlerIsSet_data()
    {
        QTest::addColumn<QUrl>("link");
        QTest::addColumn<QByteArrayList>("output");
        QTest::addColumn<bool>("opens");
        const QUrl mail(u"mailto:ana@example.org?body=Hi"_s);
        QTest::newRow("mail, a handler") << mail << QByteArrayList{"thunderbird.desktop\n"} << true;
        QTest::newRow("sms, named in two pieces")
            << QUrl(u"sms:+15550100"_s) << QByteArrayList{"org.gnome.", "Calls.desktop\n"} << true;
        QTest::newRow("no handler") << mail << QByteArrayList{} << false;
        QTest::newRow("only a line break") << mail << QByteArrayList{"\n"} << false;
    }
    void opensWhereAHandlerIsSet()
    {
        QFETCH(QUrl, link);
        QFETCH(QByteArrayList, output);
        QFETCH(bool, opens);
        RecordingProcessLauncher launcher;
        RecordingBrowserOpener browser;
        HandledLinkOpener opener(launcher, browser);
        QVERIFY(opener.open(link));
        const QStringList asked{u"xdg-mime"_s, u"query"_s, u"default"_s, u"x-scheme-handler/"_s + link.scheme()};
        QCOMPARE(launcher.calls, QList<QStringList>{asked});
        RecordingPipedProcess *query = launcher.last();
        QVERIFY(query);
        for (const QByteArray &piece : std::as_const(output))
            query->output(piece);
        QVERIFY(browser.opened.isEmpty()); // not before the answer is complete
        query->end();
        QCOMPARE(browser.opened, opens ? QList<QUrl>{link} : QList<QUrl>{});
        QTRY_VERIFY(!launcher.last()); // the finished query is let go
    }

    // Two links asked for at once each wait for their own answer; a query still out when the opener goes is
    // dropped with it, and opens nothing.
    void eachLinkWaitsForItsOwnAnswer()
    {
        RecordingProcessLauncher launcher;
        RecordingBrowserOpener browser;
        auto opener = std::make_unique<HandledLinkOpener>(launcher, browser);
        const QUrl mail(u"mailto:ana@example.org"_s);
        const QUrl sms(u"sms:+15550100"_s);
        QVERIFY(opener->open(mail));
        QVERIFY(opener->open(sms));
        QPointer<RecordingPipedProcess> mailQuery = launcher.launched.at(0);
        QPointer<RecordingPipedProcess> smsQuery = launcher.launched.at(1);
        smsQuery->output("org.gnome.Calls.desktop\n");
        smsQuery->end();
        QCOMPARE(browser.opened, QList<QUrl>{sms});
        QTRY_VERIFY(!smsQuery);
        QVERIFY(mailQuery);
        mailQuery->output("thunderbird.desktop\n");
        opener.reset();
        QVERIFY(!mailQuery);
        QCOMPARE(browser.opened, QList<QUrl>{sms});
    }

    void refusesALinkWithoutAScheme()
    {
        RecordingProcessLauncher launcher;
        RecordingBrowserOpener browser;
        HandledLinkOpener opener(launcher, browser);
        QVERIFY(!opener.open(QUrl(u"ana@example.org"_s)));
        QVERIFY(launcher.calls.isEmpty());
    }
};

VQ_TEST_MAIN(TestHandledLinkOpener)
#include "tst_handledlinkopener.moc"
