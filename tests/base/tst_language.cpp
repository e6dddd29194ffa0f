/*
 * Tests how the interface language is picked, stored and loaded, and how texts, plural endings and
 * shortcut names follow it. The settings hold the user's choice, a callback supplies the system's
 * languages from m_systemLanguages, and loadInterface() turns the two into the loaded interface,
 * which is shared by the whole process. Translated texts therefore change only with the next
 * loadInterface(), not with setChoice(). init() loads English again before each test, and the
 * tests that need translations compile a small French table first, or skip without lrelease.
 */
#include "Language.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using AppLanguage::Option;
using namespace Qt::StringLiterals;

namespace {

// The keys are spelled out here, so a change to the stored names, which would lose users' saved
// choices, makes the tests fail.
const QString appLanguage = QStringLiteral("appLanguage");
const QString appleLanguages = QStringLiteral("AppleLanguages");

// An ID-based table for French holding one translated text, one untranslated one and one with plural forms.
const char *frenchTable = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="Speak as">
        <source></source>
        <translation>Parler en tant que</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>%lld sur %lld autorisés</translation>
    </message>
    <message id="Not translated yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n remarque</numerusform>
            <numerusform>%n remarques</numerusform>
        </translation>
    </message>
</context>
</TS>
)";

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The callback reads the member at each call, so a test changes the system's languages by
        // assigning to m_systemLanguages. It holds this, so cleanupTestCase() has to remove it.
        AppLanguage::setSystemLanguages([this] { return m_systemLanguages; });
    }

    // Runs first: nothing has used current() yet.
    void launchedInKeepsTheFirstLanguage()
    {
        MemoryDefaults defaults;
        // Qt Test runs the slots in the order they are declared, so this test has to stay above
        // those that call current().
        AppLanguage::setChoice(defaults, QStringLiteral("de"));
        QCOMPARE(AppLanguage::launchedIn(defaults), QStringLiteral("de"));
        AppLanguage::setChoice(defaults, QStringLiteral("ja"));
        QCOMPARE(AppLanguage::current(defaults).code, QStringLiteral("ja"));
        // The second choice moves current() to "ja", while launchedIn() keeps the "de" it gave on
        // its first call.
        QCOMPARE(AppLanguage::launchedIn(defaults), QStringLiteral("de"));
    }

    void init()
    {
        // Set before loading, because with empty settings loadInterface() goes by this list. Qt
        // Test calls init() before each data row as well, so no row inherits the language of the
        // one before.
        m_systemLanguages = {QStringLiteral("en-US")};
        MemoryDefaults english;
        AppLanguage::loadInterface(english);
    }

    void offersThirteenLanguagesInOrder()
    {
        const QList<Option> &options = AppLanguage::options();
        QCOMPARE(options.size(), 13);
        QStringList codes;
        for (const Option &option : options)
            codes << option.code;
        // The order is part of the check, and the comparisons below pick options by position.
        QCOMPARE(codes, QStringLiteral("en es fr de pt it pl ro ru zh-CN ja hi pa").split(QLatin1Char(' ')));
        QCOMPARE(options.at(0), (Option{QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("en-US")}));
        QCOMPARE(options.at(4), (Option{QStringLiteral("pt"), QStringLiteral("Português"), QStringLiteral("pt-BR")}));
        QCOMPARE(options.at(9), (Option{QStringLiteral("zh-CN"), QStringLiteral("简体中文"), QStringLiteral("zh-CN")}));
        QCOMPARE(options.at(12), (Option{QStringLiteral("pa"), QStringLiteral("ਪੰਜਾਬੀ"), QStringLiteral("pa-IN")}));
        // lproj() gives the name of the table, which can differ from the code: "zh-CN" uses
        // "zh-Hans" and "pt" uses "pt-BR", while "fr" keeps its name.
        QCOMPARE(options.at(9).lproj(), QStringLiteral("zh-Hans"));
        QCOMPARE(options.at(4).lproj(), QStringLiteral("pt-BR"));
        QCOMPARE(options.at(2).lproj(), QStringLiteral("fr"));
        QVERIFY(options.at(0) != options.at(1));
    }

    void everyOfferedLanguageHasATable()
    {
        const QStringList shipped = AppLanguage::shippedLocalisations();
        for (const Option &option : AppLanguage::options())
            QVERIFY2(shipped.contains(option.lproj()), qPrintable(option.lproj()));
        // Together with the loop this rules out a shipped table that no option uses, as long as no
        // two options share one.
        QCOMPARE(shipped.size(), 13);
    }

    void systemLanguagesMatch_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("code"); // empty: no option
        const auto list = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
        // Simplified Chinese is reached by script, by region with either separator, or by the bare
        // language.
        QTest::newRow("zh-Hans-CN") << list("zh-Hans-CN") << QStringLiteral("zh-CN");
        QTest::newRow("zh_CN") << list("zh_CN") << QStringLiteral("zh-CN");
        QTest::newRow("zh") << list("zh") << QStringLiteral("zh-CN");
        // Traditional Chinese must not fall back to the simplified option merely because both
        // begin with "zh".
        QTest::newRow("zh-Hant-TW") << list("zh-Hant-TW") << QString();
        QTest::newRow("en-GB by prefix") << list("en-GB") << QStringLiteral("en");
        // A prefix counts only up to a separator: "en-GB" matches "en", but "eng" goes on with a
        // letter and does not.
        QTest::newRow("eng is not en") << list("eng") << QString();
        QTest::newRow("pt_BR") << list("pt_BR") << QStringLiteral("pt");
        QTest::newRow("upper case") << list("DE-AT") << QStringLiteral("de");
        // "xx" matches nothing and is passed over. "ja-JP" comes next and wins, although French
        // stands before Japanese in the table of options.
        QTest::newRow("user order before table order") << list("xx ja-JP fr-FR") << QStringLiteral("ja");
        QTest::newRow("nothing") << QStringList() << QString();
    }
    void systemLanguagesMatch()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, code);
        const auto matched = AppLanguage::matchLanguages(languages);
        // No match is turned into a null string, which compares equal to the empty code in the
        // rows.
        QCOMPARE(matched ? matched->code : QString(), code);
    }

    void preferredTables_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("tables");
        const auto list = [](const char *text) {
            // Skipping empty parts makes list("") an empty list. Without it the "no languages" row
            // would pass one empty language name.
            return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        };
        QTest::newRow("exact") << list("pt-BR") << list("pt-BR");
        // Each language finds the table of its own language despite the other region, and the
        // user's order is kept: "pt-PT" gives "pt-BR", then "fr-CA" gives "fr".
        QTest::newRow("region of a table's language") << list("pt-PT fr-CA") << list("pt-BR fr");
        QTest::newRow("simplified chinese") << list("zh-CN") << list("zh-Hans");
        // "zh-TW" adds nothing to the result, so German becomes the first table instead of
        // simplified Chinese.
        QTest::newRow("traditional chinese has no table") << list("zh-TW de") << list("de");
        QTest::newRow("english text") << list("en-GB") << list("en");
        // English is the last resort when none of the languages has a table, and likewise for an
        // empty list.
        QTest::newRow("nothing offered") << list("sv-SE C") << list("en");
        QTest::newRow("no languages") << list("") << list("en");
    }
    void preferredTables()
    {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, tables);
        QCOMPARE(AppLanguage::preferredLocalisations(AppLanguage::shippedLocalisations(), languages), tables);
    }

    void currentFollowsTheChoice_data()
    {
        QTest::addColumn<QString>("stored"); // empty: absent
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("code");
        QTest::newRow("absent is automatic")
            << QString() << QStringList{QStringLiteral("fr-FR")} << QStringLiteral("fr");
        QTest::newRow("auto") << QStringLiteral("auto") << QStringList{QStringLiteral("ru")} << QStringLiteral("ru");
        QTest::newRow("a code") << QStringLiteral("hi") << QStringList{QStringLiteral("fr-FR")} << QStringLiteral("hi");
        // A stored code that no option has is treated like "auto", so the system's Italian
        // decides.
        QTest::newRow("unknown code is automatic")
            << QStringLiteral("xx") << QStringList{QStringLiteral("it")} << QStringLiteral("it");
        // Stored codes are case-sensitive, unlike system languages: "ZH-CN" is not accepted as
        // "zh-CN", and the system's Polish is used.
        QTest::newRow("code compared exactly")
            << QStringLiteral("ZH-CN") << QStringList{QStringLiteral("pl")} << QStringLiteral("pl");
        QTest::newRow("nothing matches") << QString() << QStringList{QStringLiteral("sv")} << QStringLiteral("en");
    }
    void currentFollowsTheChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, system);
        QFETCH(QString, code);
        MemoryDefaults defaults;
        // A null string marks the rows where the key must be missing altogether, not stored as
        // empty text.
        if (!stored.isNull())
            defaults.setText(appLanguage, stored);
        // The system's languages have to be in place before loading, because automatic mode
        // answers with the interface that was loaded.
        m_systemLanguages = system;
        AppLanguage::loadInterface(defaults);
        QCOMPARE(AppLanguage::current(defaults).code, code);
    }

    void automaticModeFollowsTheLoadedInterface()
    {
        MemoryDefaults defaults;
        m_systemLanguages = {QStringLiteral("pt-BR")};
        AppLanguage::loadInterface(defaults);
        QCOMPARE(AppLanguage::interfaceLocalisations().value(0), QStringLiteral("pt-BR"));
        // The loaded table wins over a later change of the system's languages.
        m_systemLanguages = {QStringLiteral("de")};
        // Nothing is stored, so current() works back from the loaded table "pt-BR" to the option
        // "pt", and the system's new "de" has no effect yet.
        QCOMPARE(AppLanguage::current(defaults).name, QStringLiteral("Português"));
        QCOMPARE(AppLanguage::autoMatch().code, QStringLiteral("pt"));
    }

    void choosingStoresTheNextInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("stored"); // empty: removed
        // Two settings are written: the choice keeps the option's code "zh-CN", while the list
        // gets the table name "zh-Hans".
        QTest::newRow("zh-CN") << QStringLiteral("zh-CN") << QStringList{QStringLiteral("zh-Hans")};
        QTest::newRow("pt") << QStringLiteral("pt") << QStringList{QStringLiteral("pt-BR")};
        QTest::newRow("fr") << QStringLiteral("fr") << QStringList{QStringLiteral("fr")};
        // A code without an option has no table name to convert to, so it goes into the list as it
        // is.
        QTest::newRow("unknown code unchanged") << QStringLiteral("xx") << QStringList{QStringLiteral("xx")};
        QTest::newRow("auto") << QStringLiteral("auto") << QStringList();
    }
    void choosingStoresTheNextInterfaceLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, stored);
        MemoryDefaults defaults;
        // An older entry is put there first, so the "auto" row shows that the list is really
        // removed and the other rows that it is replaced.
        defaults.setTextList(appleLanguages, {QStringLiteral("de")});
        AppLanguage::setChoice(defaults, code);
        // "auto" is stored as text like any other choice. Only the language list is removed for
        // it.
        QCOMPARE(defaults.text(appLanguage), std::optional<QString>(code));
        QCOMPARE(AppLanguage::choice(defaults), code);
        QCOMPARE(defaults.textList(appleLanguages), stored.isEmpty() ? std::nullopt : std::optional(stored));
    }

    void choiceReadsAutoWhenAbsent()
    {
        MemoryDefaults defaults;
        QCOMPARE(AppLanguage::choice(defaults), QStringLiteral("auto"));
    }

    void chosenLanguageLoadsAtTheNextStart()
    {
        MemoryDefaults defaults;
        m_systemLanguages = {QStringLiteral("en-US")};
        AppLanguage::setChoice(defaults, QStringLiteral("ja"));
        // Choosing and then loading plays the part of a restart: the system still says "en-US",
        // but the stored choice wins.
        AppLanguage::loadInterface(defaults);
        QCOMPARE(AppLanguage::interfaceLocalisations().value(0), QStringLiteral("ja"));
        // Dates and numbers follow the chosen language too, and the desktop's again once the choice is automatic.
        QCOMPARE(QLocale().language(), QLocale::Japanese);
        QCOMPARE(QLocale().monthName(3, QLocale::ShortFormat), u"3月"_s);
        AppLanguage::setChoice(defaults, QStringLiteral("auto"));
        AppLanguage::loadInterface(defaults);
        // The system's "en-US" decides again and leads to the table "en".
        QCOMPARE(AppLanguage::interfaceLocalisations().value(0), QStringLiteral("en"));
        QCOMPARE(QLocale(), QLocale::system());
    }

    void pluralFollowsTheInterfaceNotTheChoice_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("ending");
        QTest::newRow("english 1") << QStringLiteral("en-US") << qint64(1) << QString();
        // The ending belongs to English words only: 1 takes none, while 0, 2 and -1 take "s". In
        // German it is empty for each of these counts, even 2.
        QTest::newRow("english 0") << QStringLiteral("en-US") << qint64(0) << QStringLiteral("s");
        QTest::newRow("english 2") << QStringLiteral("en-US") << qint64(2) << QStringLiteral("s");
        QTest::newRow("english -1") << QStringLiteral("en-US") << qint64(-1) << QStringLiteral("s");
        QTest::newRow("german 1") << QStringLiteral("de-DE") << qint64(1) << QString();
        QTest::newRow("german 2") << QStringLiteral("de-DE") << qint64(2) << QString();
        QTest::newRow("german -1") << QStringLiteral("de-DE") << qint64(-1) << QString();
    }
    void pluralFollowsTheInterfaceNotTheChoice()
    {
        QFETCH(QString, system);
        QFETCH(qint64, count);
        QFETCH(QString, ending);
        MemoryDefaults defaults;
        m_systemLanguages = {system};
        AppLanguage::loadInterface(defaults);
        // A new choice does not change the ending until the interface is loaded again.
        AppLanguage::setChoice(defaults,
                               system.startsWith(QStringLiteral("en")) ? QStringLiteral("de") : QStringLiteral("en"));
        // In the "en-US" rows the stored choice is now German, yet 2 still gives "s". In the
        // "de-DE" rows it is English, yet 2 still gives nothing.
        QCOMPARE(plural(count), ending);
    }

    void translatesThroughTheLoadedTable()
    {
        const QString tables = frenchTables();
        if (tables.isEmpty())
            QSKIP("lrelease is not installed");

        MemoryDefaults defaults;
        AppLanguage::setChoice(defaults, QStringLiteral("fr"));
        // The folder of the compiled fixture is passed in, so the texts below come from that
        // table.
        AppLanguage::loadInterface(defaults, tables);
        QCOMPARE(AppLanguage::interfaceLocalisations().value(0), QStringLiteral("fr"));
        QCOMPARE(::tr("Speak as"), QStringLiteral("Parler en tant que"));
        QCOMPARE(::tr(QStringLiteral("Speak as")), QStringLiteral("Parler en tant que"));
        // The whole format is looked up first and the numbers are filled in afterwards, so the key
        // must match the table's ID with its placeholders: "%lld sur %lld autorisés" becomes "3
        // sur 5 autorisés".
        QCOMPARE(trf("%lld of %lld allowed", 3, 5), QStringLiteral("3 sur 5 autorisés"));
        // An entry whose translation is still empty and a text with no entry both come back as the
        // source text, never as an empty label.
        QCOMPARE(::tr("Not translated yet"), QStringLiteral("Not translated yet"));
        QCOMPARE(::tr("No entry at all"), QStringLiteral("No entry at all"));
        // The English "s" must not be added to French text, so the ending is empty even for 2.
        QCOMPARE(plural(2), QString());

        // Back to English: the French table is gone.
        AppLanguage::setChoice(defaults, QStringLiteral("auto"));
        // init() left "en-US" as the system's language, so the automatic choice leads back to
        // English.
        AppLanguage::loadInterface(defaults, tables);
        QCOMPARE(::tr("Speak as"), QStringLiteral("Speak as"));
    }

    // A counted text takes the loaded table's plural form for its count (French counts 0 as one), and English, which
    // has no table, or a text the table lacks, its English singular for 1 alone.
    void countedTextsTakeTheTablesPluralForm_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<qint64>("count");
        // The "notes" text has an entry with plural forms in the fixture. The "untranslated" one
        // has none, so it shows the fallback under the same interface.
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("untranslated");
        QTest::newRow("english 0") << u"en"_s << qint64(0) << u"0 notes"_s << u"0 days"_s;
        QTest::newRow("english 1") << u"en"_s << qint64(1) << u"1 note"_s << u"1 day"_s;
        QTest::newRow("english 2") << u"en"_s << qint64(2) << u"2 notes"_s << u"2 days"_s;
        // Both rules show in one row: the French table counts 0 as one and gives "0 remarque",
        // while the missing text follows English and gives "0 days".
        QTest::newRow("french 0") << u"fr"_s << qint64(0) << u"0 remarque"_s << u"0 days"_s;
        QTest::newRow("french 1") << u"fr"_s << qint64(1) << u"1 remarque"_s << u"1 day"_s;
        QTest::newRow("french 12") << u"fr"_s << qint64(12) << u"12 remarques"_s << u"12 days"_s;
        // The count is above 2147483647, the largest 32-bit int. Cut down to 32 bits it would be
        // shown as 705032704.
        QTest::newRow("french beyond an int")
            << u"fr"_s << qint64(5000000000) << u"5000000000 remarques"_s << u"5000000000 days"_s;
    }
    void countedTextsTakeTheTablesPluralForm()
    {
        QFETCH(QString, choice);
        QFETCH(qint64, count);
        QFETCH(QString, notes);
        QFETCH(QString, untranslated);
        const QString tables = frenchTables();
        if (tables.isEmpty())
            QSKIP("lrelease is not installed");
        MemoryDefaults defaults;
        AppLanguage::setChoice(defaults, choice);
        AppLanguage::loadInterface(defaults, tables);
        // The plural text comes first and is the one looked up in the table. The singular serves
        // only the English fallback.
        QCOMPARE(trn("%n notes", "%n note", count), notes);
        QCOMPARE(trn("%n days", "%n day", count), untranslated);
    }

    // Shortcuts show the key names of the interface language, keys and their order kept.
    void shortcutsShowTheInterfaceKeyNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("portable");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en") << u"en"_s << u"Ctrl+Q"_s << u"Ctrl+Q"_s;
        QTest::newRow("de") << u"de"_s << u"Ctrl+Q"_s << u"Strg+Q"_s;
        QTest::newRow("de, every name") << u"de"_s << u"Ctrl+Alt+Shift+Space"_s << u"Strg+Alt+Umschalt+Leertaste"_s;
        // The second plus is the key itself and not a separator, so it has to survive when the
        // names are replaced one by one.
        QTest::newRow("de, plus as the key") << u"de"_s << u"Ctrl++"_s << u"Strg++"_s;
        QTest::newRow("de, comma") << u"de"_s << u"Ctrl+,"_s << u"Strg+,"_s;
        QTest::newRow("fr") << u"fr"_s << u"Ctrl+Alt+Space"_s << u"Ctrl+Alt+Espace"_s;
        // "F11" has no German name of its own and stays as it is. An empty shortcut, in the next
        // row, stays empty.
        QTest::newRow("a function key") << u"de"_s << u"F11"_s << u"F11"_s;
        QTest::newRow("none") << u"de"_s << QString() << QString();
    }
    void shortcutsShowTheInterfaceKeyNames()
    {
        QFETCH(QString, language);
        QFETCH(QString, portable);
        QFETCH(QString, shown);
        MemoryDefaults defaults;
        AppLanguage::setChoice(defaults, language);
        // Key names follow the loaded interface, so storing the choice alone would leave the
        // English names in place.
        AppLanguage::loadInterface(defaults);
        QCOMPARE(shortcutText(portable), shown);
    }

    void emptyKeyIsReturnedUnchanged()
    {
        QCOMPARE(::tr(""), QString());
        QCOMPARE(::tr(QString()), QString());
        // The value 3 finds no placeholder in the empty format and is dropped.
        QCOMPARE(trf("", 3), QString());
    }

    void formatsWithoutLocale()
    {
        QCOMPARE(trf("Ostrelle OS %@ is ready", QStringLiteral("1.2")), QStringLiteral("Ostrelle OS 1.2 is ready"));
        // The ending is passed as an ordinary text argument: plural(3) is "s" under the English
        // interface from init(), which makes "3 days".
        QCOMPARE(trf("%lld day%@", 3, plural(3)), QStringLiteral("3 days"));
        // Numbered placeholders take their argument by position, so a translation may change the
        // word order: the second argument "a" comes out first.
        QCOMPARE(trf("%2$@ %1$@", QStringLiteral("b"), QStringLiteral("a")), QStringLiteral("a b"));
    }

    void viewsReachTheSameTexts()
    {
        QTemporaryDir folder;
        const QString tables = compileFrenchTable(folder.path());
        if (tables.isEmpty())
            QSKIP("lrelease is not installed");
        MemoryDefaults defaults;
        AppLanguage::setChoice(defaults, QStringLiteral("fr"));
        // Loaded before the view is made, because its properties ask for their texts as soon as it
        // is created.
        AppLanguage::loadInterface(defaults, tables);

        QmlHarness harness;
        // Lets the engine find the VellmoraQuibra.Language module, which the view below imports,
        // among the compiled-in resources.
        harness.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Language
            Item {
                property string title: Texts.tr("Speak as")
                property string missing: Texts.tr("No entry at all")
                property string count: Texts.trf("%lld of %lld allowed", [2, 5])
                property string days: Texts.trf("%d day%@", [2, Texts.plural(2)])
            }
        )");
        QVERIFY2(root, qPrintable(harness.warningText()));
        // A failed binding only warns and leaves its property empty, so the warnings are checked
        // before the values.
        VERIFY_NO_QML_WARNINGS(harness);
        QCOMPARE(root->property("title").toString(), QStringLiteral("Parler en tant que"));
        QCOMPARE(root->property("missing").toString(), QStringLiteral("No entry at all"));
        QCOMPARE(root->property("count").toString(), QStringLiteral("2 sur 5 autorisés"));
        // The format has no entry in the fixture and stays English, but the interface is French,
        // so plural(2) adds no "s" and the result is "2 day".
        QCOMPARE(root->property("days").toString(), QStringLiteral("2 day"));
    }

    void cleanupTestCase()
    {
        MemoryDefaults defaults;
        // Loads once more from a folder that does not exist, so the French fixture is not what the
        // process is left with. The callback is still needed for this call and is removed after
        // it.
        AppLanguage::loadInterface(defaults, QStringLiteral("/nonexistent"));
        AppLanguage::setSystemLanguages(nullptr);
    }

private:
    // The folder of the French fixture table, compiled at its first use; empty without lrelease.
    QString frenchTables()
    {
        // The result is kept even when compiling failed. The stored text is then empty, so the
        // other tests skip at once and lrelease is not started again.
        if (!m_frenchTables && m_tableFolder.isValid())
            m_frenchTables = compileFrenchTable(m_tableFolder.path());
        return m_frenchTables.value_or(QString());
    }

    // Compiles the French fixture table with lrelease into folder; the folder, or empty without lrelease.
    static QString compileFrenchTable(const QString &folder)
    {
        // Only the tools folder of the Qt in use is searched, not the PATH.
        const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
        if (!QFile::exists(lrelease))
            return QString();
        QFile ts(folder + QStringLiteral("/fixture.ts"));
        // A negative result from write() means an error. The text is written up to its terminating
        // zero.
        if (!ts.open(QIODevice::WriteOnly) || ts.write(frenchTable) < 0)
            return QString();
        // Closing flushes the text to disk, which has to happen before lrelease reads the file.
        ts.close();
        QProcess process;
        // With "-idbased" the compiled table is keyed by message IDs, which the fixture needs
        // because its source texts are empty. Callers pass only the folder to loadInterface(), so
        // the output needs a file name it looks for.
        process.start(lrelease, {QStringLiteral("-idbased"), QStringLiteral("-silent"), ts.fileName(),
                                 QStringLiteral("-qm"), folder + QStringLiteral("/vellmora_fr.qm")});
        // waitForFinished() also returns false when the program could not be started, so that case
        // ends in a skipped test as well.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        return folder;
    }

    QStringList m_systemLanguages{QStringLiteral("en-US")};
    // Lives as long as the test object, so the compiled table stays on disk between tests and is
    // deleted at the end.
    QTemporaryDir m_tableFolder;
    // Unset means not compiled yet, and an empty text means that compiling was tried and failed.
    std::optional<QString> m_frenchTables;
};

VQ_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
