#include "TestMain.h"
#include "Appearance.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "Font.h"
#include "MemoryDefaults.h"
#include "MenuLook.h"
#include "TextSize.h"
#include "Typography.h"

#include "InterfaceLanguage.h"
#include "QmlHarness.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The app's menus: readable in both appearances, drawn in the app's look rather than the stock one, at the user's
// text size, as wide as their longest entry and walked with the keyboard.
namespace {
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Colour over an opaque background, as drawn.
QColor over(const QColor &colour, const QColor &background)
{
    const double a = colour.alphaF();
    return QColor::fromRgbF(float(colour.redF() * a + background.redF() * (1 - a)),
                            float(colour.greenF() * a + background.greenF() * (1 - a)),
                            float(colour.blueF() * a + background.blueF() * (1 - a)));
}

double contrast(const QColor &text, const QColor &background)
{
    const double a = luminance(over(text, background));
    const double b = luminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

QQuickItem *entry(QObject *menu, int index)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

QRectF sceneBox(QObject *menu)
{
    QQuickItem *shown = menu->property("contentItem").value<QQuickItem *>()->parentItem();
    return shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
}

Defaults &withTextSize(Defaults &defaults, const QString &textSize)
{
    defaults.setText(TextSize::key, textSize);
    return defaults;
}

// The menu fixture in a window, in an appearance, a text size and a language.
struct MenuOnScreen
{
    MenuOnScreen(bool dark, const QString &textSize, const QString &language)
        : speaking(withTextSize(defaults, textSize), language)
        , design(defaults, motion)
    {
        Typography::registerFonts();
        root = harness.load(QUrl(u"qrc:/menu/MenuFixture.qml"_s));
        if (root)
            Appearance::setDark(*harness.window(), dark);
        menu = root ? root->findChild<QObject *>(u"menu"_s) : nullptr;
        subMenu = root ? root->findChild<QObject *>(u"subMenu"_s) : nullptr;
    }
    void key(Qt::Key key) { QTest::keyClick(harness.window(), key); }
    void open()
    {
        menu->setProperty("x", 24);
        menu->setProperty("y", 24);
        QMetaObject::invokeMethod(menu, "open");
    }

    MemoryDefaults defaults;
    InterfaceLanguage speaking;
    FakeMotionSettings motion;
    DesignSystem design;
    QmlHarness harness;
    QObject *root = nullptr;
    QObject *menu = nullptr;
    QObject *subMenu = nullptr;
};
} // namespace

class TstMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every entry reads clearly on the menu's card in both appearances, a highlighted one on its wash too, and one
    // that cannot be chosen is plainly fainter; the card is dark in the dark appearance and light in the light one.
    void coloursReadInBothAppearances_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }
    void coloursReadInBothAppearances()
    {
        QFETCH(bool, dark);
        const QColor card = MenuLook::fill(dark);
        QCOMPARE(card.alphaF(), 1.0);
        QVERIFY2(dark ? luminance(card) < 0.05 : luminance(card) > 0.85, qPrintable(card.name()));

        const double plain = contrast(MenuLook::text(true, false, dark), card);
        const QColor wash = over(MenuLook::highlight(true, false, true, dark), card);
        const double highlighted = contrast(MenuLook::text(true, true, dark), wash);
        const double disabled = contrast(MenuLook::text(false, false, dark), card);
        QVERIFY2(plain >= 4.5, qPrintable(QString::number(plain)));
        QVERIFY2(highlighted >= 4.5, qPrintable(QString::number(highlighted)));
        QVERIFY2(disabled >= 1.5 && disabled < plain / 2, qPrintable(QString::number(disabled)));
        // The highlight shows on the card; nothing is washed behind a row that is not highlighted or not enabled.
        QVERIFY(!near(wash, card));
        QCOMPARE(MenuLook::highlight(false, false, true, dark).alpha(), 0);
        QCOMPARE(MenuLook::highlight(true, true, false, dark).alpha(), 0);
        QVERIFY(contrast(MenuLook::rim(dark), card) > 1.1);
    }

    // The menu opens in the app's look: its own card colour, text at the user's size, the entry that cannot be chosen
    // faded; every entry shows whole and the menu and its submenu stay inside the window, in German at the larger
    // text size too. Each picture is saved for a person to look at.
    void drawsInTheAppsLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("dark") << true << u"standard"_s << u"en"_s;
        QTest::newRow("light") << false << u"standard"_s << u"en"_s;
        QTest::newRow("German, larger text") << true << u"larger"_s << u"de"_s;
        QTest::newRow("German, light, larger text") << false << u"larger"_s << u"de"_s;
    }
    void drawsInTheAppsLook()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        MenuOnScreen screen(dark, textSize, language);
        QVERIFY2(screen.root, qPrintable(screen.harness.warningText()));
        QVERIFY(screen.menu && screen.subMenu);
        QTRY_VERIFY(screen.harness.window()->isExposed());

        screen.open();
        QTRY_VERIFY(screen.menu->property("opened").toBool());
        // The keyboard walks to the submenu's entry and opens it.
        screen.key(Qt::Key_Down);
        screen.key(Qt::Key_Down);
        screen.key(Qt::Key_Down);
        QTRY_COMPARE(screen.menu->property("currentIndex").toInt(), 2);
        screen.key(Qt::Key_Right);
        QTRY_VERIFY(screen.subMenu->property("opened").toBool());
        QTRY_COMPARE(screen.subMenu->property("currentIndex").toInt(), 0);

        const QString name = u"menu-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',');
        const QImage image = screen.harness.snapshot(name + u".png"_s);
        QVERIFY(!image.isNull());

        // The card, in the padding beside the rows, is the menu's own colour, not the stock white.
        const QRectF box = sceneBox(screen.menu);
        const qreal scale = image.width() / qreal(screen.harness.window()->width());
        const QColor drawn = image.pixelColor(QPointF((box.left() + 3) * scale, box.center().y() * scale).toPoint());
        QVERIFY2(near(drawn, MenuLook::fill(dark)),
                 qPrintable(drawn.name() + u" drawn, "_s + MenuLook::fill(dark).name()));

        // Text at the user's size; the entry that cannot be chosen is faded.
        const QFont expected = screen.design.font().sans(MenuLook::fontSize());
        QCOMPARE(entry(screen.menu, 1)->property("font").value<QFont>().pixelSize(), expected.pixelSize());
        QCOMPARE(entry(screen.menu, 1)->property("font").value<QFont>().pointSizeF(), expected.pointSizeF());
        QQuickItem *disabled = entry(screen.menu, 4);
        QVERIFY(!disabled->isEnabled());
        QCOMPARE(disabled->property("ink").value<QColor>(), MenuLook::text(false, false, dark));

        // Every entry shows whole, and both menus lie inside the window.
        for (QObject *menu : {screen.menu, screen.subMenu}) {
            const int count = menu->property("count").toInt();
            for (int i = 0; i < count; ++i) {
                QQuickItem *item = entry(menu, i);
                QVERIFY2(item->implicitWidth() <= item->width() + 0.5,
                         qPrintable(u"%1 needs %2, has %3"_s.arg(item->property("text").toString())
                                        .arg(item->implicitWidth())
                                        .arg(item->width())));
            }
            const QRectF shown = sceneBox(menu);
            QVERIFY2(
                shown.left() >= 0 && shown.right() <= screen.harness.window()->width() && shown.top() >= 0 &&
                    shown.bottom() <= screen.harness.window()->height(),
                qPrintable(
                    u"%1,%2 to %3,%4"_s.arg(shown.left()).arg(shown.top()).arg(shown.right()).arg(shown.bottom())));
        }
        QVERIFY(sceneBox(screen.subMenu).left() >= box.right() - 2);
        // Beside an entry that can be checked, every entry's text starts where the checked one's does; in a menu
        // of plain entries the text starts at the padding.
        const auto textLeft = [](QQuickItem *item) {
            auto *text = item->property("contentItem").value<QQuickItem *>();
            return text->mapToScene(QPointF(text->property("leftPadding").toReal(), 0)).x();
        };
        const qreal checkedLeft = textLeft(entry(screen.menu, 0));
        for (int i : {1, 2, 4})
            QCOMPARE(textLeft(entry(screen.menu, i)), checkedLeft);
        const qreal plainLeft =
            sceneBox(screen.subMenu).left() + MenuLook::padding() + MenuLook::rowHorizontalPadding();
        QVERIFY2(qAbs(textLeft(entry(screen.subMenu, 0)) - plainLeft) < 0.5,
                 qPrintable(u"%1 against %2"_s.arg(textLeft(entry(screen.subMenu, 0))).arg(plainLeft)));
        VERIFY_NO_QML_WARNINGS(screen.harness);
    }

    // A menu that lives on while the text size changes (the menu bar's, outside the views rebuilt for it) takes the
    // new size for its entries.
    void entriesFollowATextSizeChange()
    {
        MenuOnScreen screen(true, u"standard"_s, u"en"_s);
        QVERIFY2(screen.root, qPrintable(screen.harness.warningText()));
        QQuickItem *plain = entry(screen.menu, 1);
        const qreal before = Font::pixels(plain->property("font").value<QFont>());
        screen.design.textSize().choose(TextSize::Larger);
        const QFont expected = screen.design.font().sans(MenuLook::fontSize());
        QCOMPARE(Font::pixels(plain->property("font").value<QFont>()), Font::pixels(expected));
        QVERIFY(Font::pixels(expected) > before);
        VERIFY_NO_QML_WARNINGS(screen.harness);
    }

    // The keyboard chooses an entry of the submenu and of the menu; the entry that cannot be chosen is passed over.
    void keyboardChoosesEntries_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("first entry") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Return} << u"edit"_s;
        QTest::newRow("submenu's second entry")
            << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
            << u"Wealth"_s;
        // Past the submenu, the separator and the faded entry are passed over: the submenu stays the last stop.
        QTest::newRow("disabled passed over")
            << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Down,
                              Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}
            << u"Health"_s;
    }
    void keyboardChoosesEntries()
    {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QString, chosen);
        MenuOnScreen screen(true, u"standard"_s, u"en"_s);
        QVERIFY2(screen.root, qPrintable(screen.harness.warningText()));
        QTRY_VERIFY(screen.harness.window()->isExposed());
        screen.open();
        QTRY_VERIFY(screen.menu->property("opened").toBool());
        for (Qt::Key key : keys) {
            screen.key(key);
            if (key == Qt::Key_Right)
                QTRY_VERIFY(screen.subMenu->property("opened").toBool());
        }
        QTRY_COMPARE(screen.root->property("chosen").toString(), chosen);
        QTRY_VERIFY(!screen.menu->property("visible").toBool());
        VERIFY_NO_QML_WARNINGS(screen.harness);
    }
};

VQ_TEST_MAIN(TstMenu)
#include "tst_menu.moc"
