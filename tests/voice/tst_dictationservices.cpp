/*
 * Checks how DictationServices hands out recognisers, a speech locale and listeners. The tests
 * build it from in-memory settings, a fake clock, a scripted engine and a factory for file inputs,
 * then ask it directly, ask the Services it returns, or start a listener and run the event loop.
 * One test leaves out the engine and the factory and looks at what the constructor supplies
 * instead. The temporary home is shared by the whole run, while the other objects are made afresh
 * in each test.
 */
#include "DictationServices.h"
#include "TestMain.h"

#include "DictationHints.h"
#include "FakeClock.h"
#include "FileAudioInput.h"
#include "Language.h"
#include "MemoryDefaults.h"
#include "PocketSphinxRecognizer.h"
#include "ScriptedRecognizer.h"
#include "TempHome.h"

#include <QTest>

namespace {} // namespace

// The dictation services of the running application: the recogniser per language, the speech locale of
// the language in effect, and a microphone for every listener.
class TestDictationServices : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;

private Q_SLOTS:
    // Runs once before the tests, so the temporary home is in place before any DictationServices
    // is built; the member keeps it until the test object goes.
    void initTestCase() { m_home = std::make_unique<TempHome>(); }

    void aRecognizerForUsEnglishOnly_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("has");
        QTest::newRow("en-US") << QStringLiteral("en-US") << true;
        QTest::newRow("en-GB") << QStringLiteral("en-GB") << false;
        QTest::newRow("de-DE") << QStringLiteral("de-DE") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void aRecognizerForUsEnglishOnly()
    {
        QFETCH(QString, locale);
        QFETCH(bool, has);
        FakeClock clock;
        MemoryDefaults defaults;
        auto engine = std::make_shared<ScriptedRecognizer>();
        DictationHints hints;
        DictationServices dictation(clock, defaults, hints, engine, [] { return std::make_shared<FileAudioInput>(); });
        // Pointers are compared, so en-US must give the very engine passed in, and en-GB must give
        // null although it is English too.
        QCOMPARE(dictation.recognizer(locale), has ? engine.get() : nullptr);
        const Listener::Services services = dictation.services();
        // The callable in Services is a second way to the same lookup and must agree with the
        // direct call, null included.
        QCOMPARE(services.recognizers(locale), has ? engine.get() : nullptr);
    }

    // The stored choice is a bare language and the result has a region: "de" becomes "de-DE", even
    // though the test above finds no recogniser for that locale.
    void theSpeechLocaleFollowsTheLanguageInEffect_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("en-US");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("de-DE");
    }
    void theSpeechLocaleFollowsTheLanguageInEffect()
    {
        QFETCH(QString, choice);
        QFETCH(QString, locale);
        FakeClock clock;
        MemoryDefaults defaults;
        DictationHints hints;
        DictationServices dictation(clock, defaults, hints, std::make_shared<ScriptedRecognizer>(),
                                    [] { return std::make_shared<FileAudioInput>(); });
        const Listener::Services services = dictation.services();
        AppLanguage::setChoice(defaults, choice);
        // Read at each dictation, so a change of language applies to listeners made before it.
        QCOMPARE(services.speechLocale(), locale);
    }

    void everyListenerHasItsOwnInput()
    {
        FakeClock clock;
        MemoryDefaults defaults;
        // Declared before the services whose factory captures it by reference, so it outlives
        // them.
        QList<std::shared_ptr<FileAudioInput>> made;
        DictationHints hints;
        DictationServices dictation(clock, defaults, hints, std::make_shared<ScriptedRecognizer>(), [&made] {
            made << std::make_shared<FileAudioInput>();
            return made.last();
        });
        auto first = dictation.makeListener();
        auto second = dictation.makeListener();
        first->start();
        second->start();
        QCoreApplication::processEvents();
        QVERIFY(first->listening());
        QVERIFY(second->listening()); // the second did not take the first one's microphone
        // One call of the factory per listener: a shared input would leave a single entry here.
        QCOMPARE(made.size(), 2);
        QVERIFY(made.at(0)->hasTap());
        QVERIFY(made.at(1)->hasTap());
    }

    void anotherLanguageDictatesInUsEnglish()
    {
        FakeClock clock;
        MemoryDefaults defaults;
        AppLanguage::setChoice(defaults, QStringLiteral("fr"));
        auto engine = std::make_shared<ScriptedRecognizer>();
        DictationHints hints;
        DictationServices dictation(clock, defaults, hints, engine, [] { return std::make_shared<FileAudioInput>(); });
        auto listener = dictation.makeListener();
        listener->start();
        QCoreApplication::processEvents();
        QVERIFY(listener->listening());
        // One request shows that the French dictation reached the en-US engine, and did so once.
        QCOMPARE(int(engine->requests.size()), 1);
        QCOMPARE(listener->unavailableReason(), std::nullopt);
    }

    void theDefaultRecognizerIsTheOneOnThisComputer()
    {
        FakeClock clock;
        MemoryDefaults defaults;
        DictationHints hints;
        DictationServices dictation(clock, defaults, hints);
        SpeechRecognizer *engine = dictation.recognizer(DictationServices::recognizerLocale);
        // The cast gives null for a null engine as well as for another type, so the test stops
        // here before the pointer is used below.
        QVERIFY(dynamic_cast<PocketSphinxRecognizer *>(engine));
        QVERIFY(engine->isAvailable());
    }
};

VQ_TEST_GUILESS_MAIN(TestDictationServices)
#include "tst_dictationservices.moc"
