/*
 * Checks the way from a symbol name to drawn pixels. SymbolCatalog turns a name into an icon
 * resource or the fallback, Symbol::render paints that in one colour, and the Symbol item draws
 * the same picture at its own size and scale. The catalog is checked first for files that exist
 * and parse, then the static rendering for colour, and the rendering finally serves as the
 * reference for the item.
 */
#include "Symbol.h"

#include "PaintedPicture.h"
#include "SymbolCatalog.h"
#include "TestMain.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>

class TstSymbol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyMappedNameResolvesToABundledIcon();
    void namesTheDesignSystemDrawsAreMapped_data();
    void namesTheDesignSystemDrawsAreMapped();
    void unknownNamesGiveTheFallback_data();
    void unknownNamesGiveTheFallback();
    void drawsInOneColourLikeATemplate_data();
    void drawsInOneColourLikeATemplate();
    void itemTakesItsSizeAndKnowsItsName();
    void itemDrawsItsLookEveryTime_data();
    void itemDrawsItsLookEveryTime();
};

void TstSymbol::everyMappedNameResolvesToABundledIcon()
{
    const QStringList names = SymbolCatalog::names();
    // An empty or cut-down table would let the loop below pass without checking much.
    QVERIFY(names.size() > 100);
    for (const QString &name : names) {
        const QString resource = SymbolCatalog::resourceFor(name);
        QVERIFY2(QFile::exists(resource), qPrintable(name + QStringLiteral(" -> ") + resource));
        // A file that exists may still be broken, so each icon is also parsed as SVG.
        QSvgRenderer renderer(resource);
        QVERIFY2(renderer.isValid(), qPrintable(resource));
    }
}

void TstSymbol::namesTheDesignSystemDrawsAreMapped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");

    // Row names say where a symbol is used; the columns hold the symbol name and the icon file
    // expected for it.
    QTest::newRow("status item") << QStringLiteral("eye") << QStringLiteral("eye.svg");
    QTest::newRow("done row") << QStringLiteral("checkmark.circle.fill") << QStringLiteral("circle-check.svg");
    QTest::newRow("row chevron") << QStringLiteral("chevron.right") << QStringLiteral("chevron-right.svg");
    QTest::newRow("label style") << QStringLiteral("sparkles") << QStringLiteral("sparkles.svg");
    QTest::newRow("page header") << QStringLiteral("calendar") << QStringLiteral("calendar.svg");
    QTest::newRow("picker") << QStringLiteral("chevron.up.chevron.down") << QStringLiteral("chevrons-up-down.svg");
    QTest::newRow("close") << QStringLiteral("xmark") << QStringLiteral("x.svg");
}

void TstSymbol::namesTheDesignSystemDrawsAreMapped()
{
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QVERIFY(SymbolCatalog::contains(name));
    // Only the part after the last slash is compared, so the resource folder may move without
    // touching this table.
    QCOMPARE(SymbolCatalog::resourceFor(name).section(QLatin1Char('/'), -1), icon);
}

void TstSymbol::unknownNamesGiveTheFallback_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << QString();
    QTest::newRow("not a symbol") << QStringLiteral("no.such.symbol");
    // Lookup is case-sensitive: eye is mapped, EYE is not.
    QTest::newRow("capitals differ") << QStringLiteral("EYE");
    QTest::newRow("icon file name instead of symbol name") << QStringLiteral("circle-check");
    // The marker belongs to the table's own notation and must not be accepted as a symbol name.
    QTest::newRow("the table's fallback marker") << QStringLiteral("*");
}

void TstSymbol::unknownNamesGiveTheFallback()
{
    QFETCH(QString, name);
    QVERIFY(!SymbolCatalog::contains(name));
    QCOMPARE(SymbolCatalog::resourceFor(name), SymbolCatalog::fallbackResource());
    QVERIFY(QFile::exists(SymbolCatalog::fallbackResource()));

    // The fallback is drawn, so an unknown name never leaves an empty space.
    const QImage image = Symbol::render(name, Qt::white, 32);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 0;
    // Counting pixels with any alpha at all proves only that something visible was drawn, not
    // which shape.
    QVERIFY(inked > 20);
}

void TstSymbol::drawsInOneColourLikeATemplate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");

    QTest::newRow("gold eye") << QStringLiteral("eye") << QColor::fromRgbF(0.83f, 0.69f, 0.22f);
    QTest::newRow("red sparkles") << QStringLiteral("sparkles") << QColor(Qt::red);
    QTest::newRow("half-transparent check") << QStringLiteral("checkmark.circle.fill") << QColor(0, 120, 255, 128);
    // An unmapped name is tinted like any other symbol.
    QTest::newRow("fallback in blue") << QStringLiteral("unknown") << QColor(Qt::blue);
}

void TstSymbol::drawsInOneColourLikeATemplate()
{
    QFETCH(QString, name);
    QFETCH(QColor, color);

    // The unpremultiplied format lets red, green and blue be compared with the wanted colour
    // directly, even when it is translucent.
    const QImage image = Symbol::render(name, color, 48).convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel);
            // The limit scales with the colour's own opacity. For alpha 128 it is about 100, so
            // the half-transparent check still has solid pixels to test.
            if (alpha < 200 * color.alphaF())
                continue; // antialiased edges blend with transparency
            ++inked;
            strongest = qMax(strongest, alpha);
            // The margin of 3 allows for rounding when the channels are multiplied by alpha and
            // divided again.
            QVERIFY2(qAbs(qRed(pixel) - color.red()) <= 3 && qAbs(qGreen(pixel) - color.green()) <= 3 &&
                         qAbs(qBlue(pixel) - color.blue()) <= 3,
                     qPrintable(QStringLiteral("pixel %1 at %2,%3").arg(pixel, 8, 16).arg(x).arg(y)));
        }
    }
    // Without enough solid pixels the colour check above would have passed on next to nothing.
    QVERIFY(inked > 30);
    // Overlapping strokes must not add up: the result may not be more opaque than the colour,
    // apart from one step of rounding. Two layers at alpha 128 would reach about 192.
    QVERIFY(strongest <= color.alpha() + 1);
}

void TstSymbol::itemTakesItsSizeAndKnowsItsName()
{
    Symbol symbol;
    symbol.setSize(22);
    // The size sets the implicit width and height, so a layout can place the symbol without an
    // explicit size.
    QCOMPARE(symbol.implicitWidth(), 22.0);
    QCOMPARE(symbol.implicitHeight(), 22.0);
    symbol.setName(QStringLiteral("eye"));
    QVERIFY(symbol.known());
    // A known name with something added is not known, and the answer has to change with the name
    // on the same item.
    symbol.setName(QStringLiteral("eye.fancy"));
    QVERIFY(!symbol.known());
}

void TstSymbol::itemDrawsItsLookEveryTime_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<QColor>("otherColor");
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("scale");

    QTest::newRow("one to one") << QStringLiteral("eye") << QColor(Qt::white) << QStringLiteral("checkmark")
                                << QColor(Qt::red) << 16 << 1.0;
    QTest::newRow("twice the pixels") << QStringLiteral("flame.fill") << QColor(200, 160, 60)
                                      << QStringLiteral("drop.fill") << QColor(40, 90, 200, 128) << 22 << 2.0;
    QTest::newRow("a scale between") << QStringLiteral("checkmark") << QColor(10, 200, 30) << QStringLiteral("eye")
                                     << QColor(10, 200, 31) << 22 << 1.5;
}

void TstSymbol::itemDrawsItsLookEveryTime()
{
    QFETCH(QString, name);
    QFETCH(QColor, color);
    QFETCH(QString, otherName);
    QFETCH(QColor, otherColor);
    QFETCH(int, side);
    QFETCH(qreal, scale);
    // The picture's side in device pixels: 22 at scale 1.5 gives 33.
    const int pixels = qRound(side * scale);

    Symbol symbol;
    symbol.setSize(side);
    // The width and height are set as well as the size, because the item is painted here without a
    // layout to do it.
    symbol.setWidth(side);
    symbol.setHeight(side);
    symbol.setName(name);
    symbol.setColor(color);
    const QImage first = paintedPicture(symbol, scale);
    // One step of difference per channel is allowed between the item's painting and the direct
    // rendering.
    QVERIFY(largestDifference(first, Symbol::render(name, color, pixels)) <= 1);
    // Drawn again, as on the next visit of a page: the same pixels.
    QCOMPARE(paintedPicture(symbol, scale), first);

    // A new colour, a new name and a new size each show at once, never an earlier drawing.
    symbol.setColor(otherColor);
    // The changes build on each other on one item, so a drawing kept from before any of them would
    // show up as a difference.
    QVERIFY(largestDifference(paintedPicture(symbol, scale), Symbol::render(name, otherColor, pixels)) <= 1);
    symbol.setName(otherName);
    QVERIFY(largestDifference(paintedPicture(symbol, scale), Symbol::render(otherName, otherColor, pixels)) <= 1);
    // Only the geometry doubles while the size property stays, so the drawing has to follow the
    // real width and height: 44 at scale 1.5 is 66 pixels, twice the 33 from before.
    symbol.setWidth(side * 2);
    symbol.setHeight(side * 2);
    QVERIFY(largestDifference(paintedPicture(symbol, scale), Symbol::render(otherName, otherColor, 2 * pixels)) <= 1);
}

VQ_TEST_MAIN(TstSymbol)
#include "tst_symbol.moc"
