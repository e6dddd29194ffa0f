/*
 * Checks a shadow item's geometry, pixels and destruction. Geometry is compared after each change
 * of size or parent, since the shadow has to recompute it without being asked. Pixels are compared
 * with a plain reference painting made by a helper here, which fills each layer in turn. The
 * teardown rows destroy shadow and parent in different orders and then check that the shadow is
 * really gone.
 */
#include "SoftShadow.h"
#include "TestMain.h"

#include "GradientShape.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <memory>

// The shadow covers its parent plus its spread, follows the parent it has now, and leaves without touching
// itself while it is being destroyed (the sanitizer build fails on any call into a half-destroyed shadow).
class TstSoftShadow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void coversItsParent_data();
    void coversItsParent();
    void followsItsNewParent();
    void drawsEveryLayer_data();
    void drawsEveryLayer();
    void teardown_data();
    void teardown();
};

namespace {

void resize(QQuickItem &item, qreal width, qreal height)
{
    item.setWidth(width);
    item.setHeight(height);
}

QRectF geometry(const QQuickItem &item)
{
    return QRectF(item.x(), item.y(), item.width(), item.height());
}

// The shadow as its layers make it, each filled at full size: from the widest, faintest to the shape itself.
QImage layered(QSize pixels, QSizeF size, const QColor &color, qreal spread, qreal shapeRadius)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The size given is the shadow's, spread included, so the shape is inset again: a 480 by 300
    // card with spread 18 gives a 516 by 336 shadow and a shape at (18, 18).
    const QRectF shape(spread, spread, size.width() - 2 * spread, size.height() - 2 * spread);
    // About one layer for each 1.5 of spread: 18 gives 12 layers and 6 gives 4. The minimum of 1
    // keeps the divisions below from dividing by zero when the spread is tiny.
    const int steps = qMax(1, qRound(spread / 1.5));
    QColor layer = color;
    // The opacity is shared out evenly, so 0.45 over 12 layers is 0.0375 each; the shadow darkens
    // inward because more layers overlap there.
    layer.setAlphaF(color.alphaF() / steps);
    for (int i = steps; i >= 1; --i) {
        // With spread 18 the first layer grows by 18 * 0.9 = 16.2 and the last by 1.35, so the
        // layers stay inside the image's margin.
        const qreal grow = spread * i / steps * 0.9;
        // The corner radius grows with the layer to keep the corners concentric. A negative
        // radius, used for the capsule, is passed on as -1 without growing.
        painter.fillPath(
            GradientShape::outline(shape.adjusted(-grow, -grow, grow, grow), shapeRadius < 0 ? -1 : shapeRadius + grow),
            layer);
    }
    return image;
}

} // namespace

void TstSoftShadow::coversItsParent_data()
{
    QTest::addColumn<bool>("parentAtConstruction");
    QTest::newRow("parent given when made") << true;
    QTest::newRow("parent set afterwards") << false;
}

void TstSoftShadow::coversItsParent()
{
    QFETCH(bool, parentAtConstruction);
    QQuickItem parent;
    resize(parent, 100, 40);
    // Declared after the parent, so the shadow is destroyed first.
    std::unique_ptr<SoftShadow> shadow;
    if (parentAtConstruction) {
        shadow = std::make_unique<SoftShadow>(&parent);
    } else {
        shadow = std::make_unique<SoftShadow>();
        shadow->setParentItem(&parent);
    }
    shadow->setRadius(10);
    shadow->setOffsetY(4);
    // The radius widens each side by 10 and the offset shifts y only: x is -10, y is -10 + 4 = -6,
    // and the size is 100 + 20 by 40 + 20.
    QCOMPARE(geometry(*shadow), QRectF(-10, -6, 120, 60));

    resize(parent, 50, 20);
    QCOMPARE(geometry(*shadow), QRectF(-10, -6, 70, 40));
}

void TstSoftShadow::followsItsNewParent()
{
    QQuickItem first;
    QQuickItem second;
    resize(first, 100, 40);
    resize(second, 30, 30);
    SoftShadow shadow(&first);
    shadow.setParentItem(&second);
    // No radius or offset was set, so this also pins the defaults: a spread of 8 and no shift,
    // giving 30 + 16 = 46.
    QCOMPARE(geometry(shadow), QRectF(-8, -8, 46, 46));

    // The old parent's size must no longer matter once the shadow has moved.
    resize(first, 500, 500);
    QCOMPARE(geometry(shadow), QRectF(-8, -8, 46, 46));
    resize(second, 60, 10);
    QCOMPARE(geometry(shadow), QRectF(-8, -8, 76, 26));
}

void TstSoftShadow::drawsEveryLayer_data()
{
    QTest::addColumn<QSizeF>("parentSize");
    QTest::addColumn<qreal>("spread");
    QTest::addColumn<qreal>("shapeRadius");
    QTest::newRow("a card") << QSizeF(480, 300) << 18.0 << 20.0;
    QTest::newRow("a card between pixels") << QSizeF(470.5, 301.25) << 18.0 << 20.0;
    QTest::newRow("a button") << QSizeF(120, 34) << 8.0 << 12.0;
    QTest::newRow("square corners") << QSizeF(200, 150) << 6.0 << 0.0;
    // The corner radius of 20 is more than half of either side, so the outline cannot use it in
    // full.
    QTest::newRow("smaller than its corners") << QSizeF(30, 20) << 18.0 << 20.0;
    QTest::newRow("a capsule") << QSizeF(160, 40) << 10.0 << -1.0;
}

// However it is drawn, the shadow has the very pixels of its layers each filled at full size.
void TstSoftShadow::drawsEveryLayer()
{
    QFETCH(QSizeF, parentSize);
    QFETCH(qreal, spread);
    QFETCH(qreal, shapeRadius);
    QQuickItem parent;
    resize(parent, parentSize.width(), parentSize.height());
    SoftShadow shadow(&parent);
    const QColor color = QColor::fromRgbF(0, 0, 0, 0.45f);
    shadow.setColor(color);
    shadow.setRadius(spread);
    shadow.setShapeRadius(shapeRadius);
    // Rounded up so that fractional sizes keep their last pixels: 470.5 + 36 = 506.5 needs 507
    // columns.
    const QSize pixels(qCeil(shadow.width()), qCeil(shadow.height()));
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&drawn);
        shadow.paint(&painter);
    }
    const QImage expected = layered(pixels, shadow.size(), color, spread, shapeRadius);
    // Guards against two blank images passing as equal.
    QCOMPARE(drawn.pixelColor(pixels.width() / 2, pixels.height() / 2).alpha() > 0, true);
    QCOMPARE(drawn, expected);
}

void TstSoftShadow::teardown_data()
{
    QTest::addColumn<QString>("order");
    QTest::newRow("shadow goes first") << QStringLiteral("shadow");
    QTest::newRow("parent takes its child along") << QStringLiteral("parent");
    QTest::newRow("old parent goes after a move") << QStringLiteral("moved");
}

void TstSoftShadow::teardown()
{
    QFETCH(QString, order);
    auto parent = std::make_unique<QQuickItem>();
    resize(*parent, 100, 40);
    auto *shadow = new SoftShadow;
    // The QObject parent decides who deletes the shadow, while the parent item decides where it is
    // drawn. Setting one does not set the other, so both are set.
    shadow->setParent(parent.get());
    shadow->setParentItem(parent.get());
    QPointer<SoftShadow> watch(shadow);

    if (order == QStringLiteral("shadow")) {
        delete shadow;
        // Resizing the parent after the shadow is gone must not call into the deleted item.
        resize(*parent, 10, 10);
    } else if (order == QStringLiteral("parent")) {
        parent.reset();
    } else {
        QQuickItem other;
        shadow->setParent(&other);
        shadow->setParentItem(&other);
        // The shadow has already left this parent, so it has to survive the parent's destruction
        // and go on following the new one.
        parent.reset();
        resize(other, 10, 10);
        QCOMPARE(geometry(*shadow), QRectF(-8, -8, 26, 26));
        // Deleted before the new parent leaves its scope; this also removes it from that parent's
        // children, so it is not deleted twice.
        delete shadow;
    }
    // The QPointer turns null when the object is destroyed, whichever path did it.
    QVERIFY(!watch);
}

VQ_TEST_MAIN(TstSoftShadow)
#include "tst_softshadow.moc"
