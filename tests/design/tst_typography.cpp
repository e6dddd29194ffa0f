/*
 * Checks how a design size and a weight become a real font: which bundled face is picked, how the
 * stored text size scales it, and how the result shows in QML. The bundled fonts are registered
 * once for the whole run, and the later tests look faces up in that shared registry. The settings,
 * by contrast, are built afresh in each test that needs them as a chain of MemoryDefaults,
 * TextSize and Font, each made from the one before. Tests that load QML also publish the TextSize
 * and the Font with setShared first and withdraw them at the end.
 */
#include "Font.h"
#include "MemoryDefaults.h"
#include "TestMain.h"
#include "TextSize.h"
#include "Typography.h"

#include "QmlHarness.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QRawFont>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The order of the slots matters little, because each test builds its own settings. What they
// share is the font registry filled by initTestCase, which Qt Test calls once before the first
// test.
class TstTypography : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyFaceMapsToTheFamilyAndWeightQtReports_data();
    void everyFaceMapsToTheFamilyAndWeightQtReports();
    void aFolderWithoutFontsRegistersNothing();
    void storedTextSize_data();
    void storedTextSize();
    void factors_data();
    void factors();
    void fontsFollowFaceRulesAndFactor_data();
    void fontsFollowFaceRulesAndFactor();
    void largerSemiboldSansResolvesToItsFileAt16Point9();
    void choosingTheStoredSizeChangesNothing();
    void choosingSetsTheFactorBeforeStoring();
    void anotherWriterChangesTheTreeButNotTheFactor();
    void followsTextSizeRebuildsItsContent();
    void textDrawsAtItsDesignSizeInPixels_data();
    void textDrawsAtItsDesignSizeInPixels();
};

void TstTypography::initTestCase()
{
    // Without this call the face lookups would find nothing and the fonts built below could not
    // resolve to the bundled files.
    Typography::registerFonts();
}

// Names, for each bundled face, the family, weight and italic flag it must be registered with. The
// face name also serves as the file name and as the PostScript name inside the file, so one text
// drives three checks.
void TstTypography::everyFaceMapsToTheFamilyAndWeightQtReports_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");

    const QString sans = QStringLiteral("Hanken Grotesk");
    const QString serif = QStringLiteral("Cormorant Garamond");
    const QString mono = QStringLiteral("JetBrains Mono");
    QTest::newRow("sans regular") << QStringLiteral("HankenGrotesk-Regular") << sans << 400 << false;
    QTest::newRow("sans medium") << QStringLiteral("HankenGrotesk-Medium") << sans << 500 << false;
    QTest::newRow("sans semibold") << QStringLiteral("HankenGrotesk-SemiBold") << sans << 600 << false;
    QTest::newRow("sans bold") << QStringLiteral("HankenGrotesk-Bold") << sans << 700 << false;
    QTest::newRow("serif light") << QStringLiteral("CormorantGaramond-Light") << serif << 300 << false;
    QTest::newRow("serif medium") << QStringLiteral("CormorantGaramond-Medium") << serif << 500 << false;
    QTest::newRow("serif semibold") << QStringLiteral("CormorantGaramond-SemiBold") << serif << 600 << false;
    QTest::newRow("serif italic") << QStringLiteral("CormorantGaramond-Italic") << serif << 400 << true;
    QTest::newRow("mono medium") << QStringLiteral("JetBrainsMono-Medium") << mono << 500 << false;
    QTest::newRow("mono semibold") << QStringLiteral("JetBrainsMono-SemiBold") << mono << 600 << false;
}

void TstTypography::everyFaceMapsToTheFamilyAndWeightQtReports()
{
    QFETCH(QString, face);
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(bool, italic);

    // The lookup gives an empty result for an unknown face, so it is tested before its fields are
    // read.
    const auto registered = Typography::face(face);
    QVERIFY2(registered, qPrintable(face + QStringLiteral(" is not registered")));
    QCOMPARE(registered->family, family);
    QCOMPARE(registered->weight, weight);
    QCOMPARE(registered->italic, italic);

    // The bundled file carries the face's name, and the font built for the face resolves to it.
    const QString path = Typography::bundledFolder() + QLatin1Char('/') + face + QStringLiteral(".ttf");
    // Stored uncompressed, so the font database uses it in place instead of a copy on the heap.
    QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Reads the name out of the file's own bytes, so a file saved under the wrong face name is
    // caught here before the font database comes into play.
    QCOMPARE(Typography::postScriptName(file.readAll()), face);
    const QFont font = Typography::font(face, 20);
    QCOMPARE(QFontInfo(font).family(), family);
    // The family alone cannot tell which file was used, as four sans faces share one family. The
    // PostScript name of the raw font can, and it shows that Qt did not settle for a neighbouring
    // weight.
    QCOMPARE(Typography::postScriptName(QRawFont::fromFont(font)), face);
}

// Tries a folder that does not exist and one whose only .ttf file holds plain text. Neither may
// add a face or disturb the ones registered earlier.
void TstTypography::aFolderWithoutFontsRegistersNothing()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QFile notAFont(empty.filePath(QStringLiteral("broken.ttf")));
    QVERIFY(notAFont.open(QIODevice::WriteOnly));
    notAFont.write("not a font");
    // Closing writes the buffered text to disk, so registerFonts meets a file with invalid content
    // and not an empty one.
    notAFont.close();

    Typography::registerFonts(empty.filePath(QStringLiteral("missing")));
    Typography::registerFonts(empty.path());
    QVERIFY(!Typography::face(QStringLiteral("broken")));
    // The registry outlives the two calls above: a face from initTestCase must still be there.
    QVERIFY(Typography::face(QStringLiteral("HankenGrotesk-Regular")));
}

// The match is exact: only the three lower-case texts count, and a missing value, another spelling
// or a number gives the standard size. The sizes travel as int and are cast back in the test.
void TstTypography::storedTextSize_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("size");

    QTest::newRow("nothing stored") << QVariant() << int(TextSize::Standard);
    QTest::newRow("standard") << QVariant(QStringLiteral("standard")) << int(TextSize::Standard);
    QTest::newRow("large") << QVariant(QStringLiteral("large")) << int(TextSize::Large);
    QTest::newRow("larger") << QVariant(QStringLiteral("larger")) << int(TextSize::Larger);
    QTest::newRow("capitals are another text") << QVariant(QStringLiteral("LARGER")) << int(TextSize::Standard);
    QTest::newRow("unknown text") << QVariant(QStringLiteral("huge")) << int(TextSize::Standard);
    QTest::newRow("a number is not the text") << QVariant(2) << int(TextSize::Standard);
}

void TstTypography::storedTextSize()
{
    QFETCH(QVariant, stored);
    QFETCH(int, size);

    MemoryDefaults defaults;
    // An invalid QVariant stands for a key that was never written, so nothing is stored for that
    // row.
    if (stored.isValid())
        defaults.setValue(TextSize::key, stored);
    // The value has to be stored before TextSize is built, because the factor is taken at
    // construction and does not follow a later write by someone else.
    TextSize textSize(defaults);
    QCOMPARE(int(textSize.current()), size);
    QCOMPARE(textSize.factor(), TextSize::factorOf(TextSize::Size(size)));
}

void TstTypography::factors_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("label");

    QTest::newRow("standard") << int(TextSize::Standard) << QStringLiteral("standard") << 1.0
                              << QStringLiteral("Default");
    QTest::newRow("large") << int(TextSize::Large) << QStringLiteral("large") << 1.15 << QStringLiteral("Large");
    QTest::newRow("larger") << int(TextSize::Larger) << QStringLiteral("larger") << 1.3 << QStringLiteral("Larger");
}

// Takes each size to its stored text and back again, so the two conversions cannot drift apart.
// The label is a separate text: the size stored as "standard" is shown as "Default".
void TstTypography::factors()
{
    QFETCH(int, size);
    QFETCH(QString, raw);
    QFETCH(double, factor);
    QFETCH(QString, label);

    QCOMPARE(TextSize::factorOf(TextSize::Size(size)), factor);
    QCOMPARE(TextSize::rawValue(TextSize::Size(size)), raw);
    QCOMPARE(TextSize::fromRawValue(raw), std::optional<TextSize::Size>(TextSize::Size(size)));
    QCOMPARE(TextSize::label(TextSize::Size(size)), label);
}

// The style column holds a Font::Weight for sans and mono but a Font::SerifFace for serif; the
// kind column decides which it is cast to.
void TstTypography::fontsFollowFaceRulesAndFactor_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qreal>("size");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("face");
    QTest::addColumn<qreal>("pixels");

    const QString standard = QStringLiteral("standard");
    const QString large = QStringLiteral("large");
    const QString larger = QStringLiteral("larger");
    const QString sans = QStringLiteral("sans");
    const QString serif = QStringLiteral("serif");
    const QString mono = QStringLiteral("mono");

    QTest::newRow("sans 13 medium") << standard << sans << 13.0 << int(Font::Medium)
                                    << QStringLiteral("HankenGrotesk-Medium") << 13.0;
    QTest::newRow("sans 13 semibold, larger")
        << larger << sans << 13.0 << int(Font::Semibold) << QStringLiteral("HankenGrotesk-SemiBold") << 16.9;
    // The sans family has files from regular to bold only, so weights outside that range take the
    // nearest end. Mono has just medium and semibold and is limited in the same way.
    QTest::newRow("sans light uses regular")
        << standard << sans << 12.0 << int(Font::Light) << QStringLiteral("HankenGrotesk-Regular") << 12.0;
    QTest::newRow("sans ultra light uses regular")
        << standard << sans << 12.0 << int(Font::UltraLight) << QStringLiteral("HankenGrotesk-Regular") << 12.0;
    QTest::newRow("sans heavy uses bold")
        << standard << sans << 12.0 << int(Font::Heavy) << QStringLiteral("HankenGrotesk-Bold") << 12.0;
    QTest::newRow("sans black uses bold")
        << large << sans << 10.0 << int(Font::Black) << QStringLiteral("HankenGrotesk-Bold") << 11.5;
    QTest::newRow("mono 10 semibold, large")
        << large << mono << 10.0 << int(Font::Semibold) << QStringLiteral("JetBrainsMono-SemiBold") << 11.5;
    QTest::newRow("mono bold uses semibold")
        << standard << mono << 10.0 << int(Font::Bold) << QStringLiteral("JetBrainsMono-SemiBold") << 10.0;
    QTest::newRow("mono regular uses medium")
        << large << mono << 10.0 << int(Font::Regular) << QStringLiteral("JetBrainsMono-Medium") << 11.5;
    // Serif sizes are enlarged by 1.14, scaled by the text size and then rounded to a whole pixel,
    // while sans and mono keep their fraction, such as 13 × 1.3 = 16.9.
    QTest::newRow("serif 26 light: 29.64 rounds to 30")
        << standard << serif << 26.0 << int(Font::SerifLight) << QStringLiteral("CormorantGaramond-Light") << 30.0;
    QTest::newRow("serif 26 light, large: 34.086 rounds to 34")
        << large << serif << 26.0 << int(Font::SerifLight) << QStringLiteral("CormorantGaramond-Light") << 34.0;
    QTest::newRow("serif 34, standard: 38.76 rounds to 39")
        << standard << serif << 34.0 << int(Font::SerifMedium) << QStringLiteral("CormorantGaramond-Medium") << 39.0;
    // This row shows that rounding comes last: 34 × 1.14 × 1.3 = 50.388 gives 50, whereas rounding
    // 38.76 to 39 first would lead to 50.7 and so to 51.
    QTest::newRow("serif 34, larger: 50.388 rounds to 50")
        << larger << serif << 34.0 << int(Font::SerifSemibold) << QStringLiteral("CormorantGaramond-SemiBold") << 50.0;
    QTest::newRow("serif italic") << standard << serif << 20.0 << int(Font::SerifItalic)
                                  << QStringLiteral("CormorantGaramond-Italic") << 23.0;
}

void TstTypography::fontsFollowFaceRulesAndFactor()
{
    QFETCH(QString, stored);
    QFETCH(QString, kind);
    QFETCH(qreal, size);
    QFETCH(int, style);
    QFETCH(QString, face);
    QFETCH(qreal, pixels);

    MemoryDefaults defaults;
    defaults.setText(TextSize::key, stored);
    TextSize textSize(defaults);
    Font fonts(textSize);

    QFont font;
    // Each branch checks the static choice of face first and then builds the font, so a failure
    // tells a wrong face from a wrong size.
    if (kind == QLatin1String("sans")) {
        QCOMPARE(Font::sansFace(Font::Weight(style)), face);
        font = fonts.sans(size, Font::Weight(style));
    } else if (kind == QLatin1String("mono")) {
        QCOMPARE(Font::monoFace(Font::Weight(style)), face);
        font = fonts.mono(size, Font::Weight(style));
    } else {
        QCOMPARE(Font::serifFace(Font::SerifFace(style)), face);
        font = fonts.serif(size, Font::SerifFace(style));
    }
    // The products are floating-point numbers, so 13 × 1.3 need not equal 16.9 to the last bit.
    QVERIFY2(qAbs(Typography::pixelSize(font) - pixels) < 1e-9,
             qPrintable(QString::number(Typography::pixelSize(font))));
    const auto registered = Typography::face(face);
    QVERIFY(registered);
    QCOMPARE(font.family(), registered->family);
    QCOMPARE(int(font.weight()), registered->weight);
    QCOMPARE(font.italic(), registered->italic);
}

// Goes beyond the table above by asking Qt which file it really loads for a size that is not a
// whole number of pixels.
void TstTypography::largerSemiboldSansResolvesToItsFileAt16Point9()
{
    MemoryDefaults defaults;
    defaults.setText(TextSize::key, QStringLiteral("larger"));
    TextSize textSize(defaults);
    Font fonts(textSize);

    const QFont font = fonts.sans(13, Font::Semibold);
    QVERIFY(qAbs(Typography::pixelSize(font) - 16.9) < 1e-9);
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    QCOMPARE(Typography::postScriptName(raw), QStringLiteral("HankenGrotesk-SemiBold"));
}

void TstTypography::choosingTheStoredSizeChangesNothing()
{
    MemoryDefaults defaults;
    defaults.setText(TextSize::key, QStringLiteral("large"));
    TextSize textSize(defaults);
    // The spies are attached after the setup has written "large", so the counts cover only what
    // choose does.
    QSignalSpy writes(&defaults, &Defaults::changed);
    QSignalSpy stored(&textSize, &TextSize::storedChanged);

    // Choosing the size already in use must not write, signal or mark the settings as changed.
    textSize.choose(TextSize::Large);
    QCOMPARE(writes.count(), 0);
    QCOMPARE(stored.count(), 0);
    QVERIFY(!textSize.changedInSettings());
    QCOMPARE(textSize.factor(), 1.15);
}

void TstTypography::choosingSetsTheFactorBeforeStoring()
{
    MemoryDefaults defaults;
    TextSize textSize(defaults);
    Font fonts(textSize);
    QCOMPARE(textSize.factor(), 1.0);

    qreal sizeSeenAtStore = 0;
    // The lambda runs while storedChanged is being emitted and measures a font at that moment. It
    // sees 10 × 1.3 = 13 only if the factor was updated before the signal; with the old factor it
    // would see 10, and without a signal the value would stay 0.
    connect(&textSize, &TextSize::storedChanged, this,
            [&] { sizeSeenAtStore = Typography::pixelSize(fonts.sans(10)); });
    textSize.choose(TextSize::Larger);

    QCOMPARE(defaults.text(TextSize::key), std::optional<QString>(QStringLiteral("larger")));
    QCOMPARE(textSize.stored(), QStringLiteral("larger"));
    QVERIFY(qAbs(sizeSeenAtStore - 13.0) < 1e-9);
    QVERIFY(textSize.changedInSettings());

    // The flag stays set after a choice until it is cleared explicitly.
    textSize.setChangedInSettings(false);
    QVERIFY(!textSize.changedInSettings());
}

void TstTypography::anotherWriterChangesTheTreeButNotTheFactor()
{
    MemoryDefaults defaults;
    TextSize textSize(defaults);
    QCOMPARE(textSize.factor(), 1.0);
    QSignalSpy stored(&textSize, &TextSize::storedChanged);

    // Writes to the defaults directly, past choose, as another writer of the same key would. The
    // stored size follows and one signal is sent, but the factor in use stays at 1.0, so the fonts
    // keep their size.
    defaults.setText(TextSize::key, QStringLiteral("larger"));
    QCOMPARE(stored.count(), 1);
    QCOMPARE(textSize.current(), TextSize::Larger);
    QCOMPARE(textSize.factor(), 1.0);
}

void TstTypography::followsTextSizeRebuildsItsContent()
{
    MemoryDefaults defaults;
    TextSize textSize(defaults);
    Font fonts(textSize);
    // The harness is not handed these objects, so sharing them is what lets a choice made on
    // textSize reach the fonts in the QML text.
    TextSize::setShared(&textSize);
    Font::setShared(&fonts);

    QmlHarness harness;
    QObject *root = harness.loadText(R"(
        import VellmoraQuibra.Design
        import QtQuick
        FollowsTextSize {
            width: 200; height: 100
            content: Component {
                Text {
                    objectName: "label"
                    property bool touched: false
                    text: "Today"
                    font: Font.sans(13, Font.Semibold)
                }
            }
        })");
    QVERIFY2(root, qPrintable(harness.warningText()));
    auto *loader = root->findChild<QObject *>(QStringLiteral("followsTextSizeContent"));
    QVERIFY(loader);
    auto *label = loader->property("item").value<QQuickItem *>();
    QVERIFY(label);
    QCOMPARE(Typography::pixelSize(label->property("font").value<QFont>()), 13.0);
    // Marks this particular item. Content that is built anew starts with touched at false, which
    // tells a rebuild from a mere update of the font binding.
    label->setProperty("touched", true);

    textSize.choose(TextSize::Larger);
    // The item has to be fetched again, since the earlier pointer belongs to the content that was
    // replaced.
    label = loader->property("item").value<QQuickItem *>();
    QVERIFY(label);
    QVERIFY2(!label->property("touched").toBool(), "the content was not built again");
    QVERIFY(qAbs(Typography::pixelSize(label->property("font").value<QFont>()) - 16.9) < 1e-6);
    QCOMPARE(label->property("font").value<QFont>().family(), QStringLiteral("Hanken Grotesk"));
    VERIFY_NO_QML_WARNINGS(harness);

    TextSize::setShared(nullptr);
    Font::setShared(nullptr);
}

// The font column is QML source that is pasted into the scene, and pixels is the whole number Qt
// reports: 12 × 1.3 = 15.6 is reported as 16, and 17.1 × 1.14 = 19.494 as 19.
void TstTypography::textDrawsAtItsDesignSizeInPixels_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("pixels");

    QTest::newRow("sans 13") << QStringLiteral("Font.sans(13)") << QStringLiteral("standard") << 13;
    QTest::newRow("sans 12, larger: 15.6")
        << QStringLiteral("Font.sans(12, Font.Semibold)") << QStringLiteral("larger") << 16;
    QTest::newRow("mono 9") << QStringLiteral("Font.mono(9, Font.Semibold)") << QStringLiteral("standard") << 9;
    QTest::newRow("serif 17.1: 19.49 rounds to 19")
        << QStringLiteral("Font.serif(17.1, Font.SerifSemibold)") << QStringLiteral("standard") << 19;
}

// A design size is meant in the unit of the layout around it: a 13 text in a 13 high row fills it,
// whatever resolution the desktop reports.
void TstTypography::textDrawsAtItsDesignSizeInPixels()
{
    QFETCH(QString, font);
    QFETCH(QString, stored);
    QFETCH(int, pixels);
    MemoryDefaults defaults;
    defaults.setText(TextSize::key, stored);
    TextSize textSize(defaults);
    Font fonts(textSize);
    TextSize::setShared(&textSize);
    Font::setShared(&fonts);

    QmlHarness harness;
    // One call to arg replaces both places marked %1, so the plain text and the icon label get the
    // same font expression.
    QObject *root = harness.loadText(QStringLiteral(R"(
        import VellmoraQuibra.Design
        import QtQuick
        Item {
            width: 300; height: 100
            Text { objectName: "label"; text: "Today"; font: %1 }
            GoldIconLabelStyle { objectName: "iconLabel"; symbol: "sun.max"; text: "Today"; font: %1 }
        })")
                                         .arg(font)
                                         .toUtf8());
    QVERIFY2(root, qPrintable(harness.warningText()));
    auto *label = root->findChild<QQuickItem *>(QStringLiteral("label"));
    QVERIFY(label);
    const QFont drawn = label->property("font").value<QFont>();
    QCOMPARE(QFontInfo(drawn).pixelSize(), pixels);
    // Compares the height the item asks for with the height of the font's own metrics, allowing
    // less than one pixel for rounding in the layout.
    QVERIFY2(qAbs(QFontMetricsF(drawn).height() - label->implicitHeight()) < 1, "the text is laid out at that size");
    // The symbol beside a label is as large as the label's text.
    auto *icon = root->findChild<QQuickItem *>(QStringLiteral("labelIcon"));
    QVERIFY(icon);
    // The icon is measured against the exact size of the font, not the rounded one, so in the
    // larger row it must be 15.6 and not 16.
    QVERIFY2(qAbs(icon->property("size").toReal() - Typography::pixelSize(drawn)) < 1e-6,
             qPrintable(QString::number(icon->property("size").toReal())));
    VERIFY_NO_QML_WARNINGS(harness);

    TextSize::setShared(nullptr);
    Font::setShared(nullptr);
}

VQ_TEST_MAIN(TstTypography)
#include "tst_typography.moc"
