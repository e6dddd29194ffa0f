#include "SoftShadow.h"
#include "TestMain.h"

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
    std::unique_ptr<SoftShadow> shadow;
    if (parentAtConstruction) {
        shadow = std::make_unique<SoftShadow>(&parent);
    } else {
        shadow = std::make_unique<SoftShadow>();
        shadow->setParentItem(&parent);
    }
    shadow->setRadius(10);
    shadow->setOffsetY(4);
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
    QCOMPARE(geometry(shadow), QRectF(-8, -8, 46, 46));

    resize(first, 500, 500);
    QCOMPARE(geometry(shadow), QRectF(-8, -8, 46, 46));
    resize(second, 60, 10);
    QCOMPARE(geometry(shadow), QRectF(-8, -8, 76, 26));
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
    shadow->setParent(parent.get());
    shadow->setParentItem(parent.get());
    QPointer<SoftShadow> watch(shadow);

    if (order == QStringLiteral("shadow")) {
        delete shadow;
        resize(*parent, 10, 10);
    } else if (order == QStringLiteral("parent")) {
        parent.reset();
    } else {
        QQuickItem other;
        shadow->setParent(&other);
        shadow->setParentItem(&other);
        parent.reset();
        resize(other, 10, 10);
        QCOMPARE(geometry(*shadow), QRectF(-8, -8, 26, 26));
        delete shadow;
    }
    QVERIFY(!watch);
}

VQ_TEST_MAIN(TstSoftShadow)
#include "tst_softshadow.moc"
