#include "TestMain.h"
#include "TodayPageFixture.h"
#include "TodayPageOnScreen.h"

#include "Appearance.h"
#include "CardViews.h"
#include "ViewSetting.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Whether each card of the board stands over the slot its column gives it.
bool cardsOverSlots(const PageOnScreen &page)
{
    QQuickItem *board = page.item(QStringLiteral("todayWidgets"));
    for (const QString &widget : {u"nextStep"_s, u"slipping"_s, u"essence"_s}) {
        QQuickItem *slot = page.item(u"boardSlot-"_s + widget);
        QQuickItem *card = page.item(u"boardCard-"_s + widget);
        if (!board || !slot || !card || card->position() != slot->mapToItem(board, QPointF()) ||
            card->width() != slot->width())
            return false;
    }
    return true;
}

QDateTime morning()
{
    return DayFixture::localTime(2026, 3, 4, 9, 0);
}

} // namespace

class TestTodayCustomize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "Customize Today" turns the widget area into the board with every widget's real card, hidden ones included;
    // a hidden page part is gone outside customising and there, dimmed with "Show", while customising; "Done" brings
    // the focus card and the status list back.
    void customising()
    {
        TodayPageFixture f(morning());
        f.layout.togglePart(u"wisdom"_s);
        f.layout.togglePart(u"quickAccess"_s);
        f.layout.toggle(TodayWidget::prayer);
        PageOnScreen page(*f.parts);
        QVERIFY2(page.root, qPrintable(page.harness.warningText()));
        QTRY_VERIFY(page.harness.window()->isExposed());
        QVERIFY(!page.item(u"hideable-wisdom"_s)->isVisible());
        QVERIFY(!page.item(u"hideable-quickAccess"_s)->isVisible());
        QVERIFY(page.item(u"todayHeading"_s)->isVisible());
        QVERIFY(page.item(u"hideable-vellmoraFigure"_s)->isVisible());
        QVERIFY(page.item(u"statusList"_s));
        QVERIFY(!page.item(u"todayWidgets"_s));

        QQuickItem *menu = page.item(u"customizeMenu"_s);
        QVERIFY(menu);
        page.click(menu);
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = page.item(u"customizeItem"_s)) && item->isVisible());
        QCOMPARE(item->property("text").toString(), u"Customize Today (3 hidden)…"_s);
        page.click(item);
        QTRY_VERIFY(f.layout.editing());
        QTRY_VERIFY(page.item(u"todayWidgets"_s));
        QTRY_VERIFY(!page.item(u"statusList"_s));
        QVERIFY(page.item(u"hideable-wisdom"_s)->isVisible());
        QCOMPARE(page.item(u"hideableToggle-wisdom"_s)->property("text").toString(), u"Show"_s);
        // A block above the widgets, hidden before, is there to be shown again too.
        QTRY_VERIFY(page.item(u"hideable-quickAccess"_s)->isVisible());
        QCOMPARE(page.item(u"hideableToggle-quickAccess"_s)->property("text").toString(), u"Show"_s);
        QVERIFY(page.item(u"todayCard-prayer"_s));
        QVERIFY(page.item(u"todayCard-slipping"_s));
        QCOMPARE(page.item(u"frameToggle-prayer"_s)->property("text").toString(), u"Show"_s);
        QTRY_VERIFY(cardsOverSlots(page));

        page.click(page.item(u"hideableToggle-wisdom"_s));
        QTRY_VERIFY(!f.layout.hiddenParts().contains(u"wisdom"_s));
        page.click(page.item(u"customizeDone"_s));
        QTRY_VERIFY(page.item(u"statusList"_s));
        QVERIFY(!f.layout.editing());
        QVERIFY(page.item(u"hideable-wisdom"_s)->isVisible());
        QVERIFY(!page.item(u"todayWidgets"_s));
        QTRY_VERIFY(page.arrived());
        page.harness.unload();
        VERIFY_NO_QML_WARNINGS(page.harness);
    }

    // The page while customising, with a hidden widget and a hidden part.
    void renders_data() { CardViews::addLooks(); }
    void renders()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        TodayPageFixture f(morning(), language);
        f.layout.toggle(TodayWidget::prayer);
        f.layout.togglePart(u"wisdom"_s);
        f.layout.setEditing(true);
        PageOnScreen page(*f.parts);
        QVERIFY2(page.root, qPrintable(page.harness.warningText()));
        Appearance::setDark(*page.harness.window(), dark);
        QTRY_VERIFY(page.harness.window()->isExposed());
        QVERIFY(page.item(u"todayCard-prayer"_s));
        QTRY_VERIFY(page.arrived());
        // The board had its width only after its slots were made; the cards stand over them all the same.
        QTRY_VERIFY(cardsOverSlots(page));
        QVERIFY(
            !page.harness.snapshot(CardViews::pictureName(u"today-customizing"_s, dark, textSize, language)).isNull());
        const QStringList cut = QmlHarness::cutTexts(page.harness.window()->contentItem());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
        page.harness.unload();
        VERIFY_NO_QML_WARNINGS(page.harness);
    }
};

VQ_TEST_MAIN(TestTodayCustomize)
#include "tst_todaycustomize.moc"
