/*
 * Paints GradientShape and SoftShadow before and after one property changes and compares the
 * resulting images, then counts how often KeptDrawings runs the drawing callback it is given. In
 * the two look tests each data row carries a function that makes the change. The test paints the
 * old look first, applies that function and paints again through checkPictures, so an old picture
 * is there to be wrongly reused. The last test works on KeptDrawings directly, because only a
 * count tells a copied picture from one drawn anew.
 */
#include "TestMain.h"
#include "GradientShape.h"
#include "KeptDrawings.h"
#include "SoftShadow.h"

#include "PaintedPicture.h"

#include <QPainter>
#include <QQuickItem>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// The design's shapes and shadows are copied from pictures kept of them: each draws what it is now, never an earlier
// drawing of another look, at every scale, and the copy matches a straight drawing. Only small pictures are kept: a
// large one is drawn anew each time.
class TstKeptDrawings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shapeDrawsItsLookEveryTime_data();
    void shapeDrawsItsLookEveryTime();
    void shadowDrawsItsLookEveryTime_data();
    void shadowDrawsItsLookEveryTime();
    void onlySmallPicturesAreKept_data();
    void onlySmallPicturesAreKept();
};

namespace {

using ShapeChange = std::function<void(GradientShape &)>;
using ShadowChange = std::function<void(SoftShadow &)>;

// Paints the item through its kept picture twice and then straight: both copies alike, and the copy the straight
// drawing within a step of rounding for each of a shape's two layers (the straight one is drawn a thousandth
// translucent).
void checkPictures(QQuickPaintedItem &item, qreal scale, const QImage &before = {})
{
    // On the call after a change this is the first painting of the new look, so a picture still
    // held for the old look would turn up here.
    const QImage kept = paintedPicture(item, scale);
    QCOMPARE(paintedPicture(item, scale), kept);
    QVERIFY(largestDifference(kept, paintedPicture(item, scale, 0.999)) <= 2);
    // A null `before` skips this check: the first call of each look test has no earlier look, and
    // a picture of another size would differ anyway.
    if (!before.isNull())
        QVERIFY2(kept != before, "the new look did not show");
}

} // namespace

// Each row changes one property of the same starting shape, so a property left out when pictures
// are told apart fails under its own row name. The scales vary between rows to cover enlarged
// pictures as well.
void TstKeptDrawings::shapeDrawsItsLookEveryTime_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<ShapeChange>("change");

    QTest::newRow("fill colour") << 1.0 << ShapeChange([](GradientShape &s) { s.setFillColors({QColor(Qt::red)}); });
    QTest::newRow("fill stops") << 2.0 << ShapeChange([](GradientShape &s) { s.setFillStops({0.0, 0.2}); });
    QTest::newRow("fill direction") << 1.0 << ShapeChange([](GradientShape &s) { s.setFillEnd({1, 0}); });
    QTest::newRow("fill start") << 1.0 << ShapeChange([](GradientShape &s) { s.setFillStart({0, 0.5}); });
    QTest::newRow("radial") << 1.5 << ShapeChange([](GradientShape &s) { s.setRadial(true); });
    QTest::newRow("stroke colours") << 1.0 << ShapeChange([](GradientShape &s) {
        s.setStrokeColors({QColor(Qt::green), QColor(Qt::blue)});
    });
    QTest::newRow("stroke direction") << 2.0 << ShapeChange([](GradientShape &s) { s.setStrokeStart({0, 1}); });
    QTest::newRow("stroke end") << 1.0 << ShapeChange([](GradientShape &s) { s.setStrokeEnd({1, 0.5}); });
    QTest::newRow("stroke width") << 1.0 << ShapeChange([](GradientShape &s) { s.setStrokeWidth(4); });
    QTest::newRow("radius") << 1.0 << ShapeChange([](GradientShape &s) { s.setRadius(-1); });
    QTest::newRow("inset") << 2.0 << ShapeChange([](GradientShape &s) { s.setInset(5); });
    QTest::newRow("size") << 1.0 << ShapeChange([](GradientShape &s) { s.setWidth(90); });
}

void TstKeptDrawings::shapeDrawsItsLookEveryTime()
{
    QFETCH(qreal, scale);
    QFETCH(ShapeChange, change);
    GradientShape shape;
    shape.setWidth(120);
    shape.setHeight(48);
    shape.setRadius(14);
    // Both gradients run between two different colours. With a flat colour, moving a start, an end
    // or a stop would change no pixel and the "new look" check would fail for no good reason.
    shape.setFillColors({QColor(20, 30, 60), QColor(200, 160, 60, 180)});
    shape.setStrokeColors({QColor(255, 255, 255, 90), QColor(255, 255, 255, 10)});
    shape.setStrokeWidth(1);
    // Painting the old look before the change is what gives the test its force: without it no
    // earlier picture could be mistaken for the new one.
    checkPictures(shape, scale);
    const QImage before = paintedPicture(shape, scale);
    change(shape);
    // The "size" row sets the width to 90, so it passes a null image; the other rows keep 120 and
    // must differ from `before`.
    checkPictures(shape, scale, shape.width() == 120 ? before : QImage());
}

void TstKeptDrawings::shadowDrawsItsLookEveryTime_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<ShadowChange>("change");

    QTest::newRow("colour") << 1.0 << ShadowChange([](SoftShadow &s) { s.setColor(QColor(200, 0, 0, 120)); });
    QTest::newRow("spread") << 2.0 << ShadowChange([](SoftShadow &s) { s.setRadius(12); });
    QTest::newRow("shape's corners") << 1.0 << ShadowChange([](SoftShadow &s) { s.setShapeRadius(4); });
    // This row never touches the shadow itself: the new width reaches it only through its parent.
    QTest::newRow("parent's size") << 1.5 << ShadowChange([](SoftShadow &s) { s.parentItem()->setWidth(70); });
}

void TstKeptDrawings::shadowDrawsItsLookEveryTime()
{
    QFETCH(qreal, scale);
    QFETCH(ShadowChange, change);
    QQuickItem parent;
    parent.setWidth(100);
    parent.setHeight(40);
    // Declared after its parent so that it is destroyed first; in the other order the parent's
    // destructor would try to delete an object on the stack.
    SoftShadow shadow(&parent);
    shadow.setParentItem(&parent);
    shadow.setColor(QColor(0, 0, 0, 110));
    shadow.setRadius(8);
    checkPictures(shadow, scale);
    const QImage before = paintedPicture(shadow, scale);
    change(shadow);
    // The old picture's width is in scaled pixels, so it is divided by the scale before being
    // compared with the item's width. The two looks are compared only where these agree.
    checkPictures(shadow, scale, shadow.width() == before.width() / scale ? before : QImage());
}

void TstKeptDrawings::onlySmallPicturesAreKept_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("drawings");
    // The limit is 100 × 100 pixels of four bytes.
    QTest::newRow("small") << QSizeF(40, 40) << 1.0 << 1;
    // 100 × 100 × 4 is 40,000 bytes, exactly the limit, and is still kept; one more row of pixels
    // makes 40,400 and is not.
    QTest::newRow("at the limit") << QSizeF(100, 100) << 1.0 << 1;
    QTest::newRow("larger") << QSizeF(100, 101) << 1.0 << 3;
    // The scaled size is what counts: 60 × 60 would take 14,400 bytes, but at scale 2 it is 120 ×
    // 120 pixels, or 57,600 bytes.
    QTest::newRow("larger once scaled") << QSizeF(60, 60) << 2.0 << 3;
}

void TstKeptDrawings::onlySmallPicturesAreKept()
{
    QFETCH(QSizeF, size);
    QFETCH(qreal, scale);
    QFETCH(int, drawings);
    KeptDrawings kept(1024 * 1024, 100 * 100 * 4);
    int drawn = 0;
    QImage target((size * scale).toSize() + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    for (int time = 0; time < 3; ++time) {
        // A new painter for each pass starts from an unscaled state, so the scale does not build
        // up, and it has let go of the target before the pixel is read below.
        QPainter painter(&target);
        painter.scale(scale, scale);
        kept.paint(&painter, u"face"_s, size, [&](QPainter *on) {
            // Three passes under one key and size run this once if the picture is kept and three
            // times if it is not.
            ++drawn;
            on->fillRect(QRectF(QPointF(), size), Qt::red);
        });
    }
    QCOMPARE(drawn, drawings);
    // The count alone would not show that anything reached the target.
    QCOMPARE(target.pixelColor(1, 1), QColor(Qt::red));
}

VQ_TEST_MAIN(TstKeptDrawings)
#include "tst_keptdrawings.moc"
