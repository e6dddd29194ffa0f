/*
 * Checks when quitting goes ahead under a running lock, and how the alert and the lock question
 * are worded. The decision test feeds flags and an optional end through QuitDecision::decide().
 * The wording tests first store a language choice in a MemoryDefaults of their own and load the
 * interface from it, so that order has to stay: the text is asked for only after the load. Dates
 * are fixed, and the question takes its "now" as an argument, so the day of the run plays no part.
 */
#include "QuitDecision.h"
#include "TestMain.h"
#include "TimeText.h"

#include "Language.h"
#include "MemoryDefaults.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Quitting while the blocks are locked: refused with an alert naming the end, in the interface language.
class TestQuitDecision : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decision_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("systemQuitting");
        QTest::addColumn<bool>("hasEnd");
        QTest::addColumn<bool>("quits");
        QTest::newRow("not locked") << false << false << true << true;
        QTest::newRow("locked") << true << false << true << false;
        QTest::newRow("locked, the system shuts down") << true << true << true << true;
        // With no end there is no time an alert could name, so the expected answer is to quit
        // although the lock is on and the system is not shutting down.
        QTest::newRow("locked without an end") << true << false << false << true;
    }
    void decision()
    {
        QFETCH(bool, locked);
        QFETCH(bool, systemQuitting);
        QFETCH(bool, hasEnd);
        QFETCH(bool, quits);
        const QDateTime end(QDate(2026, 1, 15), QTime(22, 30), Qt::LocalTime);
        const QuitDecision decision =
            QuitDecision::decide(locked, systemQuitting, hasEnd ? std::optional<QDateTime>(end) : std::nullopt);
        QCOMPARE(decision.terminate, quits);
        // An alert exists exactly when quitting is refused. The check below therefore looks into
        // it only when it is there, as reading an empty optional is undefined.
        QCOMPARE(decision.alert.has_value(), !quits);
        if (decision.alert)
            QCOMPARE(decision.alert->title, QuitDecision::lockedUntilText(end));
    }

    // The alert's title is translated as one sentence with the time in it.
    void titleInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("words");
        QTest::newRow("en") << u"en"_s << u"Locked until "_s;
        QTest::newRow("de") << u"de"_s << u"Verriegelt bis "_s;
    }
    void titleInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, words);
        MemoryDefaults defaults;
        AppLanguage::setChoice(defaults, language);
        AppLanguage::loadInterface(defaults);
        const QDateTime end(QDate(2026, 1, 15), QTime(22, 30), Qt::LocalTime);
        // Only the words are spelled out in the rows. The time goes through the same helper on
        // both sides, so the row does not depend on how a locale writes 22:30.
        QCOMPARE(QuitDecision::lockedUntilText(end), words + TimeText::hoursAndMinutes(QTime(22, 30)));
    }

    // A locale whose short time carries seconds (the C locale's "HH:mm:ss") still shows hours and minutes.
    void titleShowsNoSecondsUnderTheCLocale()
    {
        MemoryDefaults defaults;
        AppLanguage::setChoice(defaults, u"en"_s);
        AppLanguage::loadInterface(defaults);
        const QLocale before;
        QLocale::setDefault(QLocale::c());
        const QDateTime end(QDate(2026, 1, 15), QTime(22, 0), Qt::LocalTime);
        const QString title = QuitDecision::lockedUntilText(end);
        // The default locale is shared by the whole process. It is put back before the comparison
        // because a failing QCOMPARE returns at once and would leave the C locale to the tests
        // that follow.
        QLocale::setDefault(before);
        QCOMPARE(title, u"Locked until 22:00"_s);
    }

    // The day is named whenever the end is not today, so a lock asked for after midnight never runs a day
    // longer than the question says.
    void lockQuestionNamesTheDay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("expected");
        const auto at = [](int day, int hour, int minute) {
            return QDateTime(QDate(2026, 1, day), QTime(hour, minute), Qt::LocalTime);
        };
        const auto time = [](int hour, int minute) {
            return TimeText::hoursAndMinutes(QTime(hour, minute));
        };
        QTest::newRow("later today") << at(15, 14, 0) << at(15, 16, 0) << u"Lock until "_s + time(16, 0) + u"?"_s;
        QTest::newRow("till morning, asked in the evening")
            << at(15, 22, 0) << at(16, 7, 0) << u"Lock until tomorrow "_s + time(7, 0) + u"?"_s;
        // Asked at 01:00 on the 16th for 07:00 on the 17th, the end is 30 hours away and still
        // "tomorrow": calendar days count, not a span of 24 hours.
        QTest::newRow("till morning, asked after midnight")
            << at(16, 1, 0) << at(17, 7, 0) << u"Lock until tomorrow "_s + time(7, 0) + u"?"_s;
        // From the second day on a date replaces the word, here the 17th asked for on the 15th.
        QTest::newRow("two days ahead") << at(15, 9, 0) << at(17, 9, 0)
                                        << u"Lock until "_s +
                                               QLocale().toString(QDate(2026, 1, 17), QLocale::ShortFormat) + u", "_s +
                                               time(9, 0) + u"?"_s;
    }
    void lockQuestionNamesTheDay()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, end);
        QFETCH(QString, expected);
        MemoryDefaults defaults;
        AppLanguage::setChoice(defaults, u"en"_s);
        AppLanguage::loadInterface(defaults);
        QCOMPARE(QuitDecision::lockQuestion(end, now), expected);
    }
};

VQ_TEST_GUILESS_MAIN(TestQuitDecision)
#include "tst_quitdecision.moc"
