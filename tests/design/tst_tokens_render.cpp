#include "Appearance.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "MemoryDefaults.h"
#include "TestMain.h"
#include "Typography.h"

#include "QmlHarness.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

// Loads a view that draws with every token in dark and light, saves what it drew for a person to
// look at, and fails on any QML warning.
class TstTokensRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rendersInEachAppearance_data();
    void rendersInEachAppearance();
};

void TstTokensRender::initTestCase()
{
    Typography::registerFonts();
}

void TstTokensRender::rendersInEachAppearance_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("textSize");
    QTest::newRow("dark") << true << QStringLiteral("standard");
    QTest::newRow("light") << false << QStringLiteral("standard");
    QTest::newRow("light, larger text") << false << QStringLiteral("larger");
}

void TstTokensRender::rendersInEachAppearance()
{
    QFETCH(bool, dark);
    QFETCH(QString, textSize);

    MemoryDefaults defaults;
    defaults.setText(TextSize::key, textSize);
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);

    QmlHarness harness;
    QObject *root = harness.load(QUrl(QStringLiteral("qrc:/tokens/TokensFixture.qml")));
    QVERIFY2(root, qPrintable(harness.warningText()));
    QQuickWindow *window = harness.window();
    QVERIFY(window);
    QTRY_VERIFY(window->isExposed());
    Appearance::setDark(*window, dark);

    const QImage image = harness.snapshot(
        QStringLiteral("tokens-%1-%2.png").arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), textSize));
    QVERIFY(!image.isNull());

    // The page's own background is the ink of the appearance.
    const QColor corner = image.pixelColor(2, 2);
    QCOMPARE(corner.rgb(), Theme::colour(Theme::Colour::Ink, dark).rgb());
    VERIFY_NO_QML_WARNINGS(harness);
}

VQ_TEST_MAIN(TstTokensRender)
#include "tst_tokens_render.moc"
