/*
 * Runs LanguagePickerModel on settings held in memory and checks its entries, its stored choice,
 * its reopen notice and the instance each QML engine gets. The system language is fixed once for
 * the whole run, so automatic mode and the launch language come out as English on every machine.
 * Each test builds its own settings and hands them to the model, which writes choices straight
 * into them, so nothing chosen in one test reaches the next. Relaunches are counted instead of
 * carried out.
 */
#include "AppRelaunch.h"
#include "Language.h"
#include "LanguagePickerModel.h"
#include "MemoryDefaults.h"
#include "TestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The language picker's rules: entries, the chosen one, storing a choice at once and the reopen
// notice, which shows while the language in effect differs from the launch language.
class TstLanguagePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void entriesStartWithAutomaticMode();
    void choiceComesFromTheStoredText_data();
    void choiceComesFromTheStoredText();
    void choosingStoresAtOnceAndTogglesTheNotice();
    void reopenIsRefusedWhileLocked();
    void reopenWithoutRelaunchDoesNothing();
    void eachEngineReachesItsOwnModel();
};

namespace {
// Stands in for a real relaunch, which would end the test process, and records how often one was
// asked for.
struct CountedRelaunch : AppRelaunch
{
    int runs = 0;
    void relaunch() override { ++runs; }
};

// The LanguagePickerModel singleton as a view of this engine reaches it.
QObject *pickerOf(QQmlEngine &engine)
{
    // The engine needs its import path before this point, or the import in the text below cannot
    // be resolved.
    QQmlComponent component(&engine);
    component.setData("import VellmoraQuibra.Design\nimport QtQml\nQtObject { property QtObject picker: "
                      "LanguagePickerModel }",
                      QUrl(QStringLiteral("qrc:/picker.qml")));
    // The view is destroyed on return, but the picker does not belong to it, so the returned
    // pointer stays usable while the engine lives.
    std::unique_ptr<QObject> view(component.create());
    // Callers see a failed load as a null pointer and fail their own check; the warning gives the
    // reason.
    if (!view) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    return view->property("picker").value<QObject *>();
}
} // namespace

void TstLanguagePicker::initTestCase()
{
    // Qt Test calls initTestCase before the other tests, so they all see this one list instead of
    // the machine's own languages.
    AppLanguage::setSystemLanguages([] { return QStringList{QStringLiteral("en-US")}; });
}

void TstLanguagePicker::entriesStartWithAutomaticMode()
{
    MemoryDefaults defaults;
    LanguagePickerModel model(defaults);
    const QVariantList entries = model.entries();
    // Two entries come before the languages, the automatic one and a divider, so language i sits
    // at entry i + 2.
    QCOMPARE(entries.size(), AppLanguage::options().size() + 2);
    QCOMPARE(entries[0].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("auto"));
    QCOMPARE(entries[0].toMap().value(QStringLiteral("label")).toString(),
             QStringLiteral("Auto (%1)").arg(AppLanguage::autoMatch().name));
    QVERIFY(entries[1].toMap().value(QStringLiteral("divider")).toBool());
    for (qsizetype i = 0; i < AppLanguage::options().size(); ++i) {
        const QVariantMap entry = entries[i + 2].toMap();
        QCOMPARE(entry.value(QStringLiteral("value")).toString(), AppLanguage::options()[i].code);
        QCOMPARE(entry.value(QStringLiteral("label")).toString(), AppLanguage::options()[i].name);
    }
}

void TstLanguagePicker::choiceComesFromTheStoredText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("index");
    QTest::newRow("nothing stored") << QString() << QStringLiteral("auto") << 0;
    // Language 1 is entry 3, after the automatic entry and the divider.
    QTest::newRow("a language") << AppLanguage::options()[1].code << AppLanguage::options()[1].code << 3;
    // The stored text is still reported as the choice although no entry matches it; only the
    // index, -1, shows that.
    QTest::newRow("an unknown code selects nothing") << QStringLiteral("xx") << QStringLiteral("xx") << -1;
}

void TstLanguagePicker::choiceComesFromTheStoredText()
{
    QFETCH(QString, stored);
    QFETCH(QString, choice);
    QFETCH(int, index);
    MemoryDefaults defaults;
    // The empty row leaves the key absent instead of storing an empty text, which would be a
    // different case.
    if (!stored.isEmpty())
        defaults.setText(QStringLiteral("appLanguage"), stored);
    LanguagePickerModel model(defaults);
    QCOMPARE(model.choice(), choice);
    QCOMPARE(model.selectedIndex(), index);
}

void TstLanguagePicker::choosingStoresAtOnceAndTogglesTheNotice()
{
    MemoryDefaults defaults;
    LanguagePickerModel model(defaults);
    // Nothing is stored yet, so the launch language follows from the fixed system list: en-US
    // gives "en".
    const QString launched = AppLanguage::launchedIn(defaults);
    QCOMPARE(launched, QStringLiteral("en"));
    QVERIFY(!model.showsReopen());

    QSignalSpy spy(&model, &LanguagePickerModel::choiceChanged);
    // This has to be a language other than the launch one, so the test relies on English not being
    // the third option; otherwise the notice would never show.
    const QString other = AppLanguage::options()[2].code;
    model.choose(other);
    QCOMPARE(defaults.text(QStringLiteral("appLanguage")), other);
    QCOMPARE(AppLanguage::current(defaults).code, other);
    QCOMPARE(spy.count(), 1);
    QVERIFY(model.showsReopen());
    QCOMPARE(model.currentLabel(), AppLanguage::options()[2].name);

    // Choosing the same entry again changes nothing.
    model.choose(other);
    QCOMPARE(spy.count(), 1);

    // Back to the launch language: the notice goes; automatic mode (English here) as well.
    model.choose(launched);
    QVERIFY(!model.showsReopen());
    // Moves away from the launch language again first; without this the notice would already be
    // hidden and the check on automatic mode would prove nothing.
    model.choose(other);
    model.choose(QStringLiteral("auto"));
    QVERIFY(!model.showsReopen());
    // On macOS a value an app stores under this key overrides the system's language order, so
    // automatic mode must end with none.
    QVERIFY(!defaults.contains(QStringLiteral("AppleLanguages")));
}

void TstLanguagePicker::reopenIsRefusedWhileLocked()
{
    MemoryDefaults defaults;
    CountedRelaunch relaunch;
    LanguagePickerModel model(defaults, relaunch);
    model.setLocked(true);
    QVERIFY(!model.reopenEnabled());
    // Calls reopen() directly, as the lock has to hold in the model itself and not only in the
    // enabled state a view reads.
    model.reopen();
    QCOMPARE(relaunch.runs, 0);
    model.setLocked(false);
    QVERIFY(model.reopenEnabled());
    model.reopen();
    // One run in total also shows that the refused call was dropped, not saved up until the lock
    // was lifted.
    QCOMPARE(relaunch.runs, 1);
}

void TstLanguagePicker::reopenWithoutRelaunchDoesNothing()
{
    MemoryDefaults defaults;
    LanguagePickerModel model(defaults);
    // Being enabled depends on the lock, not on whether a relaunch was given, so reopen() has to
    // cope with having none.
    QVERIFY(model.reopenEnabled());
    model.reopen(); // nothing to run, nothing breaks
}

void TstLanguagePicker::eachEngineReachesItsOwnModel()
{
    MemoryDefaults defaults;
    CountedRelaunch relaunch;
    LanguagePickerModel given(defaults, relaunch);
    // Declared after the model it is given, so the engine goes first and never holds a destroyed
    // model.
    QQmlEngine provided;
    provided.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Comes before the first view is made, because an engine settles on one singleton instance
    // when QML first reaches it.
    LanguagePickerModel::provide(provided, given);
    QCOMPARE(pickerOf(provided), &given);

    // Another engine, given nothing, has a model of its own whose choices stay in memory.
    QQmlEngine other;
    other.addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto *own = qobject_cast<LanguagePickerModel *>(pickerOf(other));
    QVERIFY(own);
    QVERIFY(own != &given);
    own->choose(QStringLiteral("fr"));
    QCOMPARE(own->choice(), QStringLiteral("fr"));
    // The choice made in the other engine shows neither in this model nor, below, in the settings
    // behind it.
    QCOMPARE(given.choice(), QStringLiteral("auto"));
    QVERIFY(!defaults.contains(QStringLiteral("appLanguage")));
    own->reopen();
    // The counter belongs to the given model, so a reopen from the other engine's model must leave
    // it at zero.
    QCOMPARE(relaunch.runs, 0);
}

VQ_TEST_MAIN(TstLanguagePicker)
#include "tst_language_picker.moc"
