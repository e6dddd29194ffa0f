#include "TodayPageFixture.h"
#include "TodayPageOnScreen.h"

#include "Appearance.h"
#include "CardViews.h"
#include "ViewSetting.h"

#include <QQmlExpression>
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

// The "Show" or "Hide" buttons of the page's parts that stand over something: over their own part's content, or
// outside their part, where its neighbours are.
QStringList togglesInTheWay(const PageOnScreen &page)
{
    QStringList inTheWay;
    for (const QString &part : {u"wisdom"_s, u"vellmoraFigure"_s, u"bestSelf"_s, u"dayPicture"_s, u"quickAccess"_s}) {
        QQuickItem *hideable = page.item(u"hideable-"_s + part);
        QQuickItem *content = page.item(u"hideableContent-"_s + part);
        QQuickItem *toggle = page.item(u"hideableToggle-"_s + part);
        if (!hideable || !content || !toggle || !toggle->isVisible()) {
            inTheWay << part + u" not shown"_s;
            continue;
        }
        const QRectF button = toggle->mapRectToScene(toggle->boundingRect());
        const QRectF over = content->mapRectToScene(QRectF(0, 0, content->width(), content->implicitHeight()));
        if (button.intersects(over))
            inTheWay << part + u" over its content"_s;
        if (!hideable->mapRectToScene(hideable->boundingRect()).contains(button))
            inTheWay << part + u" outside its part"_s;
    }
    return inTheWay;
}

// Whether the item asks for its tooltip (shown after its delay), or the tooltip is on screen.
bool toolTipUp(QQuickItem *item)
{
    QQmlExpression asked(qmlContext(item), item, u"ToolTip.visible"_s);
    QQmlExpression shown(qmlContext(item), item, u"ToolTip.toolTip.visible"_s);
    return asked.evaluate().toBool() || shown.evaluate().toBool();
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
    // the focus card and the status list back. The menu is as wide as its longest item, so the item with the hidden
    // count is never cut, in German at the larger text size too.
    void customising_data()
    {
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("English") << u"standard"_s << u"en"_s << u"Customize Today (3 hidden)…"_s;
        QTest::newRow("German, larger") << u"larger"_s << u"de"_s << u"Heute anpassen (3 ausgeblendet)…"_s;
    }
    void customising()
    {
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        QFETCH(QString, menuItem);
        const ViewSetting setting(textSize, language);
        TodayPageFixture f(morning(), language);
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
        QCOMPARE(item->property("text").toString(), menuItem);
        QTRY_VERIFY2(item->implicitWidth() <= item->width(),
                     qPrintable(u"the item needs %1, has %2"_s.arg(item->implicitWidth()).arg(item->width())));
        QVERIFY(!page.harness.snapshot(u"today-customize-menu-%1-%2.png"_s.arg(textSize, language)).isNull());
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

    // A part hidden by its hover button takes every tooltip over it along: neither the button's nor the figure's
    // stays on screen, nor shows once its delay is over.
    void hidingTheFigureTakesItsTooltips()
    {
        TodayPageFixture f(morning());
        PageOnScreen page(*f.parts);
        QVERIFY2(page.root, qPrintable(page.harness.warningText()));
        QTRY_VERIFY(page.harness.window()->isExposed());
        QTRY_VERIFY(page.arrived());
        QQuickItem *part = page.item(u"hideable-vellmoraFigure"_s);
        QQuickItem *figure = page.item(u"figureButton"_s);
        QVERIFY(part && figure);
        QQuickItem *button = QmlHarness::visualItem(part, u"hoverHide"_s);
        QVERIFY(button);
        const QPoint middle = figure->mapToScene(QPointF(figure->width() / 2, figure->height() / 2)).toPoint();
        QTest::mouseMove(page.harness.window(), middle);
        QTRY_VERIFY(button->isVisible() && button->opacity() == 1.0);
        const QPoint onButton = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseMove(page.harness.window(), onButton);
        QTRY_VERIFY(toolTipUp(button));
        QTest::mouseClick(page.harness.window(), Qt::LeftButton, {}, onButton);
        QTRY_VERIFY(f.layout.hiddenParts().contains(u"vellmoraFigure"_s));
        QVERIFY(!part->isVisible());
        QTRY_VERIFY(!toolTipUp(button));
        QTRY_VERIFY(!toolTipUp(figure));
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
        const QStringList inTheWay = togglesInTheWay(page);
        QVERIFY2(inTheWay.isEmpty(), qPrintable(inTheWay.join(u"; "_s)));
        QVERIFY(
            !page.harness.snapshot(CardViews::pictureName(u"today-customizing"_s, dark, textSize, language)).isNull());
        const QStringList cut = QmlHarness::cutTexts(page.harness.window()->contentItem());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
        page.harness.unload();
        VERIFY_NO_QML_WARNINGS(page.harness);
    }
};

QTEST_MAIN(TestTodayCustomize)
#include "tst_todaycustomize.moc"
