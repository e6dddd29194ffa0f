/*
 * Tests the dharma page and the season page on two levels: the models alone, by calling their
 * methods and reading their properties back, and the QML pages bound to those models in a harness
 * window. A rig owns a day store, a dharma store over it and both models, and records opened links
 * and requested talks instead of carrying them out. Writes made through a model or by key presses
 * are checked in the shared dharma store, which shows that they got past the page.
 */
#include "DharmaPageModel.h"
#include "SeasonPageModel.h"
#include "TestMain.h"

#include "../day/DayFixture.h"
#include "Appearance.h"
#include "DharmaStore.h"
#include "LibraryPages.h"
#include "ViewSetting.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "RecordingBrowserOpener.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct Talk
{
    QString title;
    QStringList facts;
    QString ask;
};

// Both pages' models over a dharma store of their own, with the companion named Sela.
struct PagesRig
{
    // The comma expression writes the days first and opens the store second, so the store that
    // today refers to is opened over days already in place.
    explicit PagesRig(const QMap<QString, TodayDay> &days = {})
        : today((day.storeDays(days), day.open()))
    {}

    // Members are built in the order they are declared, and each one below uses those above: today
    // needs day, the dharma store needs both, and the models need the store, the browser and talk.
    // Moving one up would hand out something not yet built.
    DayFixture day{DayFixture::localTime(2025, 6, 30, 12, 0)};
    TodayStore &today;
    DharmaStore dharma{day.defaults, day.clock, today, u"en_US"_s};
    RecordingBrowserOpener browser;
    QList<Talk> talks;
    // Captures this to reach talks, so a rig has to stay where it was built; a copy's callback
    // would still write to the first rig.
    std::function<void(const QString &, const QStringList &, const QString &)> talk =
        [this](const QString &title, const QStringList &facts, const QString &ask) {
            talks.append({title, facts, ask});
        };
    DharmaPageModel page{{dharma, day.clock, browser, [] { return u"Sela"_s; }, talk, u"en_US"_s}};
    SeasonPageModel season{{dharma, browser, [] { return u"Sela"_s; }, talk, u"en_US"_s}};
};

// Closes for the four days before the fixture's date, 26 to 29 June. Day 2 is let go and day 3 was
// not for the work, which gives 3 kept, 1 let go, 3 for the work and 1 not, with no half at all.
QMap<QString, TodayDay> closes()
{
    QMap<QString, TodayDay> days;
    const QDate today = DayFixture::localTime(2025, 6, 30).date();
    for (int i = 1; i <= 4; ++i) {
        TodayDay day;
        day.outcome = i == 2 ? u"letGo"_s : u"kept"_s;
        day.forTheWork = i != 3;
        days.insert(TodayStore::dayKey(today.addDays(-i)), day);
    }
    return days;
}

// Types plain ASCII text into whatever has the keys.
void typeInto(QWindow *window, const QString &text)
{
    // The key clicks go to the window, which passes them to the item with active focus, so a
    // caller must focus a field first.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Loads one of the two pages in the harness as the home window builds it, from the page registry.
template <class ViewModel>
QObject *loadPage(QmlHarness &harness, Page::Id id, const PageView<ViewModel> &view, ViewModel &viewModel)
{
    // The registry lives for this call alone, whereas the view model is used by the loaded page
    // and must outlive the harness. The tests therefore declare the rig before the harness, so
    // that the harness is destroyed first.
    PageViews views;
    views.add(id, view, viewModel);
    return harness.loadPage(view.source, views.properties(int(id)), {1000, 1100});
}

} // namespace

class TestDharmaPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The eyebrow counts the wordings; Save follows the trimmed text; the drafts come newest first.
    void statementCard()
    {
        PagesRig rig;
        QCOMPARE(rig.page.cardEyebrow(), u"In your words"_s);
        QVERIFY(!rig.page.canSave(u"  \n"_s));
        rig.page.find();
        QCOMPARE(rig.talks.last().ask, u"Help me find my dharma. Ask me one question at a time."_s);
        QCOMPARE(rig.talks.last().title, u"My dharma"_s);
        rig.page.save(u"To teach."_s);
        // The draft number counts the current wording along with the replaced ones, so a first
        // statement is draft 1 while drafts() is still empty.
        QCOMPARE(rig.page.cardEyebrow(), u"In your words · draft 1"_s);
        QVERIFY(!rig.page.canSave(u"  To teach.\n"_s));
        QVERIFY(rig.page.drafts().isEmpty());
        rig.day.clock.advance(48h);
        rig.page.save(u"To build."_s);
        rig.day.clock.advance(24h);
        rig.page.save(u"To build well."_s);
        QCOMPARE(rig.page.cardEyebrow(), u"In your words · draft 3"_s);
        const QVariantList drafts = rig.page.drafts();
        QCOMPARE(drafts.size(), 2);
        QCOMPARE(drafts.at(0).toMap().value(u"text"_s).toString(), u"To build."_s);
        // A draft carries the day it was replaced, not the day it was written: from noon on 30
        // June, 48 h lead to 2 July, when \"To teach.\" gave way, and another 24 h to 3 July, when
        // \"To build.\" did.
        QCOMPARE(drafts.at(0).toMap().value(u"date"_s).toString(), u"Jul 3, 2025"_s);
        QCOMPARE(drafts.at(1).toMap().value(u"date"_s).toString(), u"Jul 2, 2025"_s);
        rig.page.find();
        QCOMPARE(rig.talks.last().ask, u"Help me test whether this is really my dharma."_s);
        QCOMPARE(rig.talks.last().facts, rig.dharma.leads());
        // An empty text can be saved here because it differs from the stored statement and would
        // clear it; at the top of the test, with nothing stored, a blank text could not.
        QVERIFY(rig.page.canSave(QString()));
        QCOMPARE(rig.page.findTitle(), u"Find it with Sela"_s);
        rig.page.openSource();
        QCOMPARE(rig.browser.opened, QList<QUrl>{QUrl(u"https://www.gutenberg.org/ebooks/2388"_s)});
    }

    // Five figures, zeros included, once any close is in the window.
    void evidence()
    {
        PagesRig quiet;
        QVERIFY(!quiet.page.evidenceShown());
        PagesRig rig(closes());
        QVERIFY(rig.page.evidenceShown());
        QStringList shown;
        for (const QVariant &figure : rig.page.figures())
            shown.append(figure.toMap().value(u"count"_s).toString() + u' ' +
                         figure.toMap().value(u"label"_s).toString());
        QCOMPARE(shown, (QStringList{u"3 kept"_s, u"0 half"_s, u"1 let go"_s, u"3 for the work"_s,
                                     u"1 for what it got you"_s}));
        QCOMPARE(rig.page.verses().size(), 3);
        QCOMPARE(rig.page.verses().at(2).toMap().value(u"text"_s).toString(),
                 u"\"Let right deeds be\nThy motive, not the fruit which comes from them.\""_s);
    }

    // The season page's writes: start in between, phases, lists with trimmed texts and removal by position, the end
    // without asking; talking first starts no season.
    void season()
    {
        PagesRig rig;
        QVERIFY(!rig.season.active());
        rig.season.talkFirst();
        QVERIFY(!rig.season.active());
        QCOMPARE(rig.talks.last().title, u"A pivot season"_s);
        rig.season.start();
        QVERIFY(rig.season.active());
        // The page speaks of phases and lists by number: a new season is in phase 1, in between,
        // and 0 is the ending. List 0 is outgrowing and list 2 emerging.
        QCOMPARE(rig.season.phase(), 1);
        QCOMPARE(rig.season.seasonEyebrow(), u"Pivot season · since Jun 30, 2025"_s);
        rig.season.setPhase(0);
        QCOMPARE(rig.dharma.season()->phase, DharmaStore::Phase::Ending);
        QVERIFY(!rig.season.add(0, u"  \n "_s));
        QVERIFY(rig.season.add(0, u"  Old job  "_s));
        QVERIFY(rig.season.add(0, u"Old job"_s));
        QVERIFY(rig.season.add(0, u"The city"_s));
        // Takes out the second of two equal texts. The first one has to survive, which a removal
        // by value would not guarantee.
        rig.season.remove(0, 1);
        QCOMPARE(rig.dharma.season()->outgrowing, (QStringList{u"Old job"_s, u"The city"_s}));
        QVERIFY(rig.season.add(2, u"A teacher"_s));
        QCOMPARE(rig.season.lists().at(2).toMap().value(u"items"_s).toStringList(), QStringList{u"A teacher"_s});
        rig.season.talkAbout();
        QCOMPARE(rig.talks.last().ask, u"I'm in a pivot season. Help me with where I am in it."_s);
        QVERIFY(rig.talks.last().facts.last().startsWith(u"[VELLMORA SEASON]"_s));
        rig.season.end();
        QVERIFY(!rig.season.active());
        QVERIFY(!rig.dharma.season());
        QCOMPARE(rig.season.talkTitle(), u"Talk about it with Sela"_s);
    }

    // Save turns off once the field's text is the stored statement, and on again with the next edit.
    void saveFollowsTheStatement()
    {
        const ViewSetting setting(u"standard"_s, u"en"_s);
        PagesRig rig;
        QmlHarness harness;
        QVERIFY2(loadPage(harness, Page::Id::Dharma, LibraryPages::dharma(), rig.page),
                 qPrintable(harness.warningText()));
        QQuickWindow *window = harness.window();
        QTRY_VERIFY(window->isExposed());
        QQuickItem *field = harness.item(u"statementField"_s);
        QQuickItem *save = harness.item(u"saveStatement"_s);
        QVERIFY(!save->isEnabled());
        field->forceActiveFocus();
        typeInto(window, u" To teach. "_s);
        QTRY_VERIFY(save->isEnabled());
        // Invokes the button's signal by name, so its handler runs without a mouse position to
        // hit. The name is looked up at run time, so the compiler won't notice if it changes.
        QMetaObject::invokeMethod(save, "clicked");
        QCOMPARE(rig.dharma.statement(), u"To teach."_s);
        QTRY_VERIFY(!save->isEnabled());
        // Save compares trimmed texts, so deleting the typed trailing space alone would change
        // nothing. The second Backspace takes the full stop, and \"To teach\" differs from the
        // stored \"To teach.\".
        QTest::keyClick(window, Qt::Key_Backspace);
        QTest::keyClick(window, Qt::Key_Backspace);
        QTRY_VERIFY(save->isEnabled());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // Adding to one list rebuilds none of them: text typed in another list's field stays, and the field that added
    // keeps the keys for the next item.
    void seasonFieldsKeepTheirText()
    {
        const ViewSetting setting(u"standard"_s, u"en"_s);
        PagesRig rig;
        rig.season.start();
        QmlHarness harness;
        QVERIFY2(loadPage(harness, Page::Id::Season, LibraryPages::season(), rig.season),
                 qPrintable(harness.warningText()));
        QQuickWindow *window = harness.window();
        QTRY_VERIFY(window->isExposed());
        QQuickItem *content = window->contentItem();
        // Looks inside one list at a time, because the fields of the lists share one object name
        // and a search from the window's content could return another list's field.
        const auto field = [content](int list) {
            QQuickItem *seasonList = QmlHarness::visualItem(content, u"seasonList_%1"_s.arg(list));
            return seasonList ? QmlHarness::visualItem(seasonList, u"seasonField"_s) : nullptr;
        };
        QVERIFY(field(0) && field(2));
        // A QPointer turns null when its item is destroyed, so a list that was rebuilt shows as a
        // lost field even if a new one with the same name took its place.
        QPointer<QQuickItem> emerging = field(2);
        emerging->forceActiveFocus();
        typeInto(window, u"A teacher"_s);
        QPointer<QQuickItem> outgrowing = field(0);
        outgrowing->forceActiveFocus();
        typeInto(window, u"Old job"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(rig.dharma.season()->outgrowing, QStringList{u"Old job"_s});
        // A destroyed field reads as \"(gone)\" and fails the comparison, where a plain property
        // read would go through a null pointer.
        QTRY_COMPARE(outgrowing ? outgrowing->property("text").toString() : u"(gone)"_s, QString());
        QVERIFY(outgrowing->hasActiveFocus());
        QVERIFY(emerging);
        QCOMPARE(emerging->property("text").toString(), u"A teacher"_s);
        // Typed without focusing the field again: the text reaches the first list only if adding
        // the first item left the keys there.
        typeInto(window, u"The city"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(rig.dharma.season()->outgrowing, (QStringList{u"Old job"_s, u"The city"_s}));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The part of the form before the hyphen picks the page and the rest its state. The German
    // rows also use the larger text size, putting longer words and bigger letters on the page
    // together.
    void renders_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("dharma, empty, dark") << u"dharma-empty"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("dharma, drafts, dark") << u"dharma-drafts"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("dharma, drafts, light") << u"dharma-drafts"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("dharma, drafts, German") << u"dharma-drafts"_s << true << u"larger"_s << u"de"_s;
        QTest::newRow("season, asked, dark") << u"season-asked"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("season, active, dark") << u"season-active"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("season, active, light") << u"season-active"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("season, active, German") << u"season-active"_s << true << u"larger"_s << u"de"_s;
    }

    // The pages in the view harness, without a QML warning and with every text whole.
    void renders()
    {
        QFETCH(QString, form);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        PagesRig rig(form == u"dharma-empty"_s ? QMap<QString, TodayDay>() : closes());
        // Two different wordings are needed, since a draft comes into being when a statement is
        // replaced.
        if (form == u"dharma-drafts"_s) {
            rig.dharma.saveStatement(u"To teach children to read."_s);
            rig.day.clock.advance(72h);
            rig.dharma.saveStatement(u"To help people learn to read, and to love it."_s);
        }
        if (form == u"season-active"_s) {
            rig.season.start();
            rig.season.add(0, u"Working for someone else"_s);
            rig.season.add(1, u"My family"_s);
            rig.season.add(1, u"Morning runs"_s);
            rig.season.add(2, u"A teacher"_s);
        }
        const bool isDharma = form.startsWith(u"dharma"_s);
        QmlHarness harness;
        QObject *root = isDharma ? loadPage(harness, Page::Id::Dharma, LibraryPages::dharma(), rig.page)
                                 : loadPage(harness, Page::Id::Season, LibraryPages::season(), rig.season);
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        if (form == u"dharma-drafts"_s) {
            QQuickItem *toggle = QmlHarness::visualItem(content, u"draftsToggle"_s);
            QVERIFY(toggle && toggle->isVisible());
            QMetaObject::invokeMethod(toggle, "clicked");
            QTRY_VERIFY(QmlHarness::visualItem(content, u"drafts"_s)->isVisible());
        }
        // The ask card stands in for the season until one is started, so of the two season forms
        // it shows in season-asked alone.
        if (!isDharma)
            QCOMPARE(QmlHarness::visualItem(content, u"askCard"_s)->isVisible(), form == u"season-asked"_s);
        // Checked after the drafts were opened, so their texts are measured too. Comparing with an
        // empty list makes a failure print the texts that were cut.
        QCOMPARE(QmlHarness::cutTexts(content), QStringList());
        QVERIFY(!harness.snapshot(u"%1-%2-%3-%4.png"_s.arg(form, dark ? u"dark"_s : u"light"_s, textSize, language))
                     .isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestDharmaPages)
#include "tst_dharmapages.moc"
