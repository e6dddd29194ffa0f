/*
 * Tests the values page from its model up to the drawn page. ValuesRig joins a day store, a values
 * store and the page model over one clock, so that a change in either store shows in the model.
 * The first tests drive the picker and the stores and read back chips, title and medallions. The
 * last one loads the page into a window and looks for hidden rows, cut texts and QML warnings.
 */
#include "TestMain.h"
#include "ValuesPageModel.h"

#include "../day/DayFixture.h"
#include "ViewSetting.h"
#include "Appearance.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "RecordingBrowserOpener.h"
#include "RecordingPasteboard.h"
#include "ValuesPages.h"
#include "YouStore.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The values page's model over a day store and a values store of its own.
struct ValuesRig
{
    // The comma expression stores the records first and then opens the store, to which today is
    // bound. Members are built in the order they are declared, so day has to stay above today, and
    // both above the stores and the model that are made from them.
    explicit ValuesRig(const QMap<QString, TodayDay> &days = {})
        : today((day.storeDays(days), day.open()))
    {}

    DayFixture day{DayFixture::localTime(2025, 6, 30, 12, 0)};
    TodayStore &today;
    RecordingPasteboard pasteboard;
    RecordingBrowserOpener opener;
    YouStore you{day.defaults, day.clock, pasteboard, opener};
    ValuesPageModel model{{you, today, day.clock}};
};

// Gives an empty map when no chip has the value; its fields then read as false.
QMap<QString, QVariant> chipOf(ValuesPickerModel &picker, const QString &value)
{
    for (const QVariant &chip : picker.chips())
        if (chip.toMap().value(u"value"_s).toString() == value)
            return chip.toMap();
    return {};
}

} // namespace

class TestValuesPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The twelve presets, then the user's own words; with three chosen only the chosen stay enabled.
    void chipsAndTheirRules()
    {
        ValuesRig rig;
        ValuesPickerModel &picker = *rig.model.picker();
        QCOMPARE(picker.chips().size(), 12);
        QCOMPARE(picker.counter(), u"0 of 3 chosen"_s);
        QCOMPARE(rig.model.title(), u"Name your orlin."_s);
        picker.toggle(u"Faith"_s);
        picker.toggle(u"Honesty"_s);
        QCOMPARE(rig.model.title(), u"Faith · Honesty"_s);
        // The spaces and the line break around the words are cut, and the words are chosen at
        // once, as the third value.
        QVERIFY(picker.addCustom(u"  Patience\n"_s));
        QCOMPARE(rig.you.values(), (QStringList{u"Faith"_s, u"Honesty"_s, u"Patience"_s}));
        const QVariantList chips = picker.chips();
        QCOMPARE(chips.size(), 13);
        QCOMPARE(chips.last().toMap().value(u"value"_s).toString(), u"Patience"_s);
        QCOMPARE(picker.counter(), u"3 of 3 chosen"_s);
        QVERIFY(picker.full());
        // A chosen chip stays enabled at the limit, or there would be no way to toggle it off;
        // Courage, not chosen, is disabled.
        QVERIFY(chipOf(picker, u"Faith"_s).value(u"enabled"_s).toBool());
        QVERIFY(chipOf(picker, u"Patience"_s).value(u"chosen"_s).toBool());
        QVERIFY(!chipOf(picker, u"Courage"_s).value(u"enabled"_s).toBool());
        QVERIFY(!picker.canAdd(u"Grace"_s));
        QVERIFY(!picker.addCustom(u"Grace"_s));
        // Removing the own words takes its chip away.
        picker.toggle(u"Patience"_s);
        QCOMPARE(picker.chips().size(), 12);
        // Two values are left, so the other presets can be chosen again.
        QVERIFY(chipOf(picker, u"Courage"_s).value(u"enabled"_s).toBool());
    }

    // Each row starts with Faith chosen. The enabled column is canAdd's answer, added is what
    // addCustom returns, and values is what the store holds afterwards.
    void addCustom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("own words, trimmed")
            << u"\tPatience "_s << true << true << QStringList{u"Faith"_s, u"Patience"_s};
        QTest::newRow("a preset's name chooses the preset")
            << u"Courage"_s << true << true << QStringList{u"Faith"_s, u"Courage"_s};
        // The two answers differ here: canAdd does not look for duplicates, and it is addCustom
        // that refuses the word.
        QTest::newRow("already chosen: refused") << u"Faith"_s << true << false << QStringList{u"Faith"_s};
        QTest::newRow("spaces only: disabled") << u"  \t"_s << false << false << QStringList{u"Faith"_s};
        // Enabled (a line break is not a space), but nothing is left once line breaks go too.
        QTest::newRow("line breaks only") << u"\n\n"_s << true << false << QStringList{u"Faith"_s};
    }

    // A refused text is kept in the field: addCustom says so with false.
    void addCustom()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, added);
        QFETCH(QStringList, values);
        ValuesRig rig;
        rig.you.toggleValue(u"Faith"_s);
        // Asked before addCustom, which may change the very values the answer depends on.
        QCOMPARE(rig.model.picker()->canAdd(text), enabled);
        QCOMPARE(rig.model.picker()->addCustom(text), added);
        QCOMPARE(rig.you.values(), values);
    }

    // The medallions follow the values and the day records, with the caption's singular and plural.
    void medallions()
    {
        ValuesRig rig;
        QVERIFY(rig.model.medallions().isEmpty());
        rig.you.toggleValue(u"Honesty"_s);
        rig.you.toggleValue(u"Care"_s);
        // The spy starts after both toggles, so it is the day record's change that has to set the
        // signal off. The intention names honesty in lower case and still counts for Honesty.
        QSignalSpy changed(&rig.model, &ValuesPageModel::medallionsChanged);
        rig.day.store->setIntention(u"Say the hard thing kindly"_s, u"honesty"_s);
        QVERIFY(!changed.isEmpty());
        const QVariantList medallions = rig.model.medallions();
        QCOMPARE(medallions.size(), 2);
        const QVariantMap honesty = medallions.at(0).toMap();
        QCOMPARE(honesty.value(u"days"_s).toInt(), 1);
        // A day without an outcome yet weighs half a kept one: 0.5 / 7, about 0.071.
        QCOMPARE(honesty.value(u"fill"_s).toDouble(), 0.5 / 7);
        QCOMPARE(honesty.value(u"caption"_s).toString(), u"1 day in two weeks"_s);
        QCOMPARE(honesty.value(u"gold"_s).toBool(), false);
        QCOMPARE(medallions.at(1).toMap().value(u"caption"_s).toString(), u"Not served yet"_s);
        // Called directly for the plural, since the rig holds a single served day.
        QCOMPARE(ValuesPageModel::caption(2), u"2 days in two weeks"_s);
        QCOMPARE(ValuesPageModel::tooltip(u"Care"_s),
                 u"Fills as your intentions serve Care and you keep them. Seven kept days fill it."_s);
    }

    void renders_data()
    {
        // How many names to take from the front of the chosen list, 0 to 3.
        QTest::addColumn<int>("values");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("none, dark") << 0 << true << u"standard"_s << u"en"_s;
        QTest::newRow("three, dark") << 3 << true << u"standard"_s << u"en"_s;
        QTest::newRow("three, light") << 3 << false << u"standard"_s << u"en"_s;
        QTest::newRow("three, larger text, German") << 3 << true << u"larger"_s << u"de"_s;
    }

    // The page in the view harness, without a QML warning and with every text whole.
    void renders()
    {
        QFETCH(int, values);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        // Declared first, so the text size and the language outlast the rig, the views and the
        // window below.
        const ViewSetting setting(textSize, language);
        // Five kept days for honesty, one still open for family.
        QMap<QString, TodayDay> days;
        // Has to be the date of the rig's clock, 30 June 2025, or the records would land on other
        // days of the window.
        const QDate today = DayFixture::localTime(2025, 6, 30).date();
        // Counts from 1, so the kept days are 29 back to 25 June and today's key is left for the
        // open day.
        for (int i = 1; i <= 5; ++i) {
            TodayDay day;
            day.intention = u"Tell the truth"_s;
            day.intentionServes = u"Honesty"_s;
            day.outcome = u"kept"_s;
            days.insert(TodayStore::dayKey(today.addDays(-i)), day);
        }
        TodayDay open;
        open.intention = u"Call home"_s;
        open.intentionServes = u"Family"_s;
        days.insert(TodayStore::dayKey(today), open);
        ValuesRig rig(days);
        const QStringList chosen{u"Honesty"_s, u"Family"_s, u"Patience"_s};
        // first() needs a count no larger than the list, which holds three: 0 gives no values, 3
        // gives all.
        rig.you.setValues(chosen.first(values));
        // Gives the personName check below something to find, should the page ever show people.
        rig.you.setPeople(
            {{QUuid::createUuid(), u"Mara Lind"_s, u"mara@example.org"_s}, {QUuid::createUuid(), u"Jo"_s, QString()}});

        PageViews views;
        views.add(Page::Id::Values, ValuesPages::page(), rig.model);
        // Declared after the rig and the views, so the harness is destroyed before the models its
        // page is bound to.
        QmlHarness harness;
        QObject *root =
            harness.loadPage(ValuesPages::page().source, views.properties(int(Page::Id::Values)), {1000, 900});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        // Exposure arrives through the event loop, so it is waited for and not checked just once.
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *row = QmlHarness::visualItem(harness.window()->contentItem(), u"medallions"_s);
        QVERIFY(row);
        // The row is found with no values too; it is hidden then, not absent.
        QCOMPARE(row->isVisible(), values > 0);
        QCOMPARE(QmlHarness::cutTexts(harness.window()->contentItem()), QStringList());
        // The people are the accountability page's to show.
        QVERIFY(!QmlHarness::visualItem(harness.window()->contentItem(), u"personName"_s));
        // One arg() call fills all four markers in a single pass; the third row gives
        // values-3-light-standard-en.png.
        const QImage image = harness.snapshot(u"values-%1-%2-%3-%4.png"_s.arg(
            QString::number(values), dark ? u"dark"_s : u"light"_s, textSize, language));
        QVERIFY(!image.isNull());
        // Comes last so that warnings raised while the page was drawn count as well.
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestValuesPage)
#include "tst_valuespage.moc"
