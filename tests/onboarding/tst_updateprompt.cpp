/*
 * Checks what a requested update check tells the user and what each answer leads to. A scripted
 * Updates supplies the outcome and a scripted presenter records the alert and returns a fixed
 * button, so no network, window or browser is involved. checkNow() runs from the check through the
 * alert to its effect: opening the download page, starting the swap and then quitting, or nothing.
 * Opening and quitting go through callbacks that the tests pass in, which is how they are
 * observed. A second test checks the wording in German.
 */
#include "TestMain.h"
#include "UpdatePrompt.h"

#include "InterfaceLanguage.h"
#include "MemoryDefaults.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedUpdates.h"
#include "Updates.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Kind = Updates::State::Kind;

} // namespace

class TestUpdatePrompt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outcomes_data()
    {
        // Carried as an int and cast back to Kind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("notes");
        // Index of the button pressed: 0 is the first one, 1 is Later. The rows without buttons of
        // their own carry a 0 that has no effect.
        QTest::addColumn<int>("answer");
        // What the scripted swap reports back, which decides whether the app may quit.
        QTest::addColumn<bool>("swapStarts");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("opened");
        // The argument of each swap asked for: one true means a single swap with relaunch, an
        // empty list means none was asked for.
        QTest::addColumn<QList<bool>>("swaps");
        QTest::addColumn<bool>("quits");

        const QString https = u"https://torvanel.app/get/2.0"_s;
        const QStringList download{u"Download"_s, u"Later"_s};
        const QStringList relaunch{u"Relaunch to update"_s, u"Later"_s};
        const QString ready = u"Ostrelle OS 2.0 is ready"_s;
        const QString relaunchText = u"Relaunch to update. Your data and permissions stay."_s;

        QTest::newRow("available, download")
            << int(Kind::Available) << https << u"Faster looks."_s << 0 << true << ready << u"Faster looks."_s
            << download << https << QList<bool>{} << false;
        QTest::newRow("available, later") << int(Kind::Available) << https << u"Faster looks."_s << 1 << true << ready
                                          << u"Faster looks."_s << download << QString() << QList<bool>{} << false;
        // The alert still offers Download, but pressing it opens nothing, because the address
        // isn't https. The empty notes also bring up the standard text.
        QTest::newRow("available over plain http is never opened")
            << int(Kind::Available) << u"http://torvanel.app/get/2.0"_s << QString() << 0 << true << ready
            << u"Download the new version from torvanel.app and open it to replace this one. Your data and "
               u"permissions stay."_s
            << download << QString() << QList<bool>{} << false;
        QTest::newRow("failed") << int(Kind::Failed) << QString() << QString() << 0 << true
                                << u"Couldn't check for updates"_s << u"Check your connection and try again."_s
                                << QStringList{} << QString() << QList<bool>{} << false;
        QTest::newRow("ready, relaunch") << int(Kind::Ready) << https << QString() << 0 << true << ready << relaunchText
                                         << relaunch << QString() << QList<bool>{true} << true;
        // The swap is asked for but reports that it didn't start; quitting then would close the
        // app with no update under way.
        QTest::newRow("ready, swap does not start")
            << int(Kind::Ready) << https << QString() << 0 << false << ready << relaunchText << relaunch << QString()
            << QList<bool>{true} << false;
        QTest::newRow("ready, later") << int(Kind::Ready) << https << QString() << 1 << true << ready << relaunchText
                                      << relaunch << QString() << QList<bool>{} << false;
        // Version and build come from Updates itself, so the row holds whatever this build is
        // numbered.
        QTest::newRow("up to date") << int(Kind::UpToDate) << QString() << QString() << 0 << true
                                    << u"You're up to date"_s
                                    << u"Ostrelle OS %1 (%2) is the newest version."_s.arg(Updates::currentVersion())
                                           .arg(Updates::currentBuild())
                                    << QStringList{} << QString() << QList<bool>{} << false;
    }
    void outcomes()
    {
        QFETCH(int, kind);
        QFETCH(QString, url);
        QFETCH(QString, notes);
        QFETCH(int, answer);
        QFETCH(bool, swapStarts);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        QFETCH(QString, opened);
        QFETCH(QList<bool>, swaps);
        QFETCH(bool, quits);

        ScriptedUpdates updates;
        updates.outcome.kind = Kind(kind);
        // The failed and up-to-date rows have no URL and so get no release.
        if (!url.isEmpty())
            updates.outcome.release = Updates::Release{u"2.0"_s, 20, QUrl(url), notes, {}, {}, {}};
        updates.swapStarts = swapStarts;
        ScriptedAlertPresenter alerts;
        alerts.answers = {answer};
        QList<QUrl> openedUrls;
        // Records the address instead of opening a browser; the captured list is declared earlier
        // and outlives the prompt.
        UpdatePrompt prompt(updates, alerts, [&openedUrls](const QUrl &address) { openedUrls << address; });
        int quitCount = 0;

        prompt.checkNow([&quitCount] { ++quitCount; });

        // One check, and not a quiet one: the user asked for it, so even a failure gets an alert.
        QCOMPARE(updates.quietChecks, QList<bool>{false});
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(alerts.shown.first().title, title);
        QCOMPARE(alerts.shown.first().text, text);
        QCOMPARE(alerts.shown.first().buttons, buttons);
        QCOMPARE(openedUrls, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
        QCOMPARE(updates.swaps, swaps);
        QCOMPARE(quitCount, quits ? 1 : 0);
        // The last saves leave a swap that already started alone.
        QCOMPARE(updates.installing, quits);
    }

    // The alerts are whole sentences of the interface language with the version put in, never English pieces joined
    // around it.
    void speaksTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("available") << int(Kind::Available) << u"Ostrelle OS 2.0 ist bereit"_s
                                   << u"Lade die neue Version von torvanel.app herunter und öffne sie, um diese zu "
                                      u"ersetzen. Deine Daten und Berechtigungen bleiben erhalten."_s;
        QTest::newRow("up to date") << int(Kind::UpToDate) << u"Du bist auf dem neuesten Stand"_s
                                    << u"Ostrelle OS %1 (%2) ist die neueste Version."_s.arg(Updates::currentVersion())
                                           .arg(Updates::currentBuild());
    }
    void speaksTheInterfaceLanguage()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        MemoryDefaults defaults;
        // Has to exist before checkNow() builds the alert and stay alive through it; nothing else
        // in the test sets the language.
        const InterfaceLanguage german(defaults, u"de"_s);
        ScriptedUpdates updates;
        updates.outcome.kind = Kind(kind);
        // Only an available update carries a release. It has no notes, so the alert falls back to
        // the standard text, which is the one to be translated.
        if (Kind(kind) == Kind::Available)
            updates.outcome.release =
                Updates::Release{u"2.0"_s, 20, QUrl(u"https://torvanel.app/get/2.0"_s), std::nullopt, {}, {}, {}};
        ScriptedAlertPresenter alerts;
        // Answers Later, so neither the opener nor the empty quit callback is called.
        alerts.answers = {1};
        UpdatePrompt prompt(updates, alerts, [](const QUrl &) {});
        prompt.checkNow({});
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(alerts.shown.first().title, title);
        QCOMPARE(alerts.shown.first().text, text);
    }
};

VQ_TEST_GUILESS_MAIN(TestUpdatePrompt)
#include "tst_updateprompt.moc"
