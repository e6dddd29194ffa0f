/*
 * Opens the real sharing question and About box through a QuickAlertPresenter and measures what
 * the window drew while it is on the screen. Each row stores its text size and language in fresh
 * in-memory settings, then an AlertDriver callback runs look() on the alert's window and closes it
 * with Escape. The measurements land in a Seen that outlives the window, so the checks run once
 * the asking call has returned. A scripted presenter stands in as the fallback and must stay
 * unused.
 */
#include "AIConsent.h"
#include "BuildInfo.h"
#include "DesignSystem.h"
#include "DesktopShell.h"
#include "FakeMotionSettings.h"
#include "Language.h"
#include "MainMenuModel.h"
#include "MemoryDefaults.h"
#include "QuickAlertPresenter.h"
#include "ScriptedAlertPresenter.h"
#include "TestMain.h"
#include "TextSize.h"
#include "Typography.h"

#include "AlertDriver.h"
#include "InterfaceLanguage.h"
#include "QmlHarness.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

// The app's own alerts as the user meets them, the sharing question and the About box, drawn in each appearance and
// in German at the largest text size: each picture is saved beside the test for a person to look at, and every word
// must show, wrapped rather than cut.
namespace {

// What a shown alert drew.
struct Seen
{
    QImage picture;
    QString title;
    QString text;
    int titleLines = 0;
    int textLines = 0;
    // The flags start at their failing values, so an alert that was never measured, or lacked one
    // of its items, fails the checks.
    bool cut = true;
    bool buttonsInside = false;
    bool allShown = false;
};

Seen look(QQuickWindow &window, const QString &fileName)
{
    Seen seen;
    seen.picture = window.grabWindow();
    // A failed grab leaves the picture null, which the test checks later.
    if (!seen.picture.isNull())
        seen.picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(fileName));
    QQuickItem *title = QmlHarness::visualItem(window.contentItem(), u"alertTitle"_s);
    QQuickItem *text = QmlHarness::visualItem(window.contentItem(), u"alertText"_s);
    QQuickItem *buttons = QmlHarness::visualItem(window.contentItem(), u"alertButtons"_s);
    QQuickItem *content = QmlHarness::visualItem(window.contentItem(), u"alertContent"_s);
    QQuickItem *scroll = QmlHarness::visualItem(window.contentItem(), u"alertScroll"_s);
    // The picture is kept when an item is missing, but title, text and flags stay at their
    // defaults, and the null pointers are not read below.
    if (!title || !text || !buttons || !content || !scroll)
        return seen;
    seen.title = title->property("text").toString();
    seen.text = text->property("text").toString();
    seen.titleLines = title->property("lineCount").toInt();
    seen.textLines = text->property("lineCount").toInt();
    seen.cut = title->property("truncated").toBool() || text->property("truncated").toBool();
    // Every button lies inside the window, none squeezed below its label's width.
    seen.buttonsInside = true;
    for (QQuickItem *button : buttons->childItems()) {
        // Hidden and unnamed children are not counted as buttons.
        if (!button->isVisible() || button->objectName().isEmpty())
            continue;
        // A button's position is relative to its parent, so it is mapped to the scene before it is
        // compared with the window's size.
        const QRectF frame = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        seen.buttonsInside = seen.buttonsInside && frame.left() >= 0 && frame.right() <= window.width() &&
                             frame.bottom() <= window.height() && button->width() >= button->implicitWidth();
    }
    // The whole text is on the screen, unless the screen is too short and it scrolls.
    seen.allShown =
        scroll->property("scrolling").toBool() ||
        (content->implicitHeight() <= window.height() &&
         text->mapRectToScene(text->boundingRect()).bottom() <= buttons->mapRectToScene(buttons->boundingRect()).top());
    return seen;
}

} // namespace

class TstAlertLooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Typography::registerFonts(); }

    void drawsEveryWord_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        for (const bool about : {false, true}) {
            const char *name = about ? "about" : "consent";
            QTest::addRow("%s, dark", name) << about << true << u"standard"_s << u"en"_s;
            QTest::addRow("%s, light", name) << about << false << u"standard"_s << u"en"_s;
            // German words are long: at the largest text size they must still wrap, never be cut.
            QTest::addRow("%s, German, larger text, dark", name) << about << true << u"larger"_s << u"de"_s;
            QTest::addRow("%s, German, larger text, light", name) << about << false << u"larger"_s << u"de"_s;
        }
        // The version line speaks the interface's language ("Versión" in Spanish).
        QTest::addRow("about, Spanish") << true << true << u"standard"_s << u"es"_s;
    }
    void drawsEveryWord()
    {
        QFETCH(bool, about);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        MemoryDefaults defaults;
        defaults.setText(TextSize::key, textSize);
        const InterfaceLanguage speaking(defaults, language);
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        QmlHarness harness;
        ScriptedAlertPresenter fallback;
        QuickAlertPresenter alerts({harness.engine(), fallback, [dark] { return dark; }});
        // Every row gets its own file, such as alert-about-dark-larger-de.png, so no picture
        // overwrites another.
        const QString fileName = u"alert-%1-%2-%3-%4.png"_s.arg(about ? u"about"_s : u"consent"_s,
                                                                dark ? u"dark"_s : u"light"_s, textSize, language);
        Seen seen;
        AlertDriver driver([&](QQuickWindow &window) {
            seen = look(window, fileName);
            // Escape has to count as a refusal: the consent branch below expects ensure() to
            // return false.
            QTest::keyClick(&window, Qt::Key_Escape);
        });

        if (about) {
            MainMenuModel menu;
            DesktopShell shell(menu, alerts, {});
            shell.showAbout();
            QCOMPARE(seen.title, u"Ostrelle OS"_s);
            QCOMPARE(seen.text, ::trf("Version %@ (%@)", BuildInfo::version(), BuildInfo::build()));
            // The comparison works both ways: the Spanish row must start with this word, and the
            // English and German rows must not.
            QCOMPARE(seen.text.startsWith(u"Versión "_s), language == u"es"_s);
            QCOMPARE(seen.titleLines, 1);
        } else {
            AIConsent consent(defaults, alerts);
            QVERIFY(!consent.ensure());
            QCOMPARE(seen.title, ::tr("Share with your Vellmora?"));
            QCOMPARE(seen.text.startsWith(u"When you ask, Ostrelle OS sends a screenshot"_s), language == u"en"_s);
            // More than four lines shows that the long text really wrapped, so the check for cut
            // words has something to prove.
            QVERIFY2(seen.textLines > 4, qPrintable(QString::number(seen.textLines)));
        }
        // The callback acted once, so the measurements come from a single alert.
        QCOMPARE(driver.acted(), 1);
        QVERIFY(!seen.picture.isNull());
        QVERIFY(!seen.cut);
        QVERIFY(seen.buttonsInside);
        QVERIFY(seen.allShown);
        // An entry here would mean the alert went to the fallback and not to the drawn window.
        QVERIFY(fallback.shown.isEmpty());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TstAlertLooks)
#include "tst_alertlooks.moc"
