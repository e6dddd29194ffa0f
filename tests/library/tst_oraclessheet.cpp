/*
 * Drives the model behind the voices sheet, and the QML pages that show it, against a fake HTTP
 * server. Tests that need a conversation build a fresh OraclesSheetRig, let load() fetch the list,
 * set up a reply and then ask a question, so no state passes from one test to the next. What comes
 * back is read from the model as the user would see it: titles, starters, conversation, error
 * words and the way out of an error. The two rendering tests load QML into a window, require it to
 * raise no warnings and take a snapshot in each form.
 */
#include "OraclesSheetModel.h"
#include "TestMain.h"

#include "Appearance.h"
#include "LibraryPages.h"
#include "LibrarySites.h"
#include "ViewSetting.h"
#include "OracleStore.h"
#include "PageViews.h"
#include "Portraits.h"
#include "QmlHarness.h"
#include "RecordingBrowserOpener.h"
#include "SteppedAnimations.h"
#include "Typography.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The three voices are uneven on purpose. Seneca has three works and four starters, one more of
// each than the model passes on; the Dhammapada has neither works nor starters; Lao Tzu comes
// without a line count.
FakeHttpServer::Reply sheetVoices()
{
    const QJsonArray list{
        QJsonObject{{u"key"_s, u"seneca"_s},
                    {u"name"_s, u"Seneca"_s},
                    {u"works"_s, QJsonArray{u"Moral Letters to Lucilius"_s, u"On Anger"_s, u"On Leisure"_s}},
                    {u"lines"_s, 812},
                    {u"starters"_s, QJsonArray{u"How do I stop wasting time?"_s, u"What is enough?"_s,
                                               u"How do I face a loss?"_s, u"A fourth one"_s}}},
        QJsonObject{{u"key"_s, u"dhammapada"_s}, {u"name"_s, u"The Dhammapada"_s}, {u"lines"_s, 423}},
        QJsonObject{{u"key"_s, u"laozi"_s}, {u"name"_s, u"Lao Tzu"_s}, {u"works"_s, QJsonArray{u"Tao Te Ching"_s}}}};
    return FakeHttpServer::Reply::json(200, QJsonObject{{u"oracles"_s, list}});
}

// Two citations that differ in their link: the first is https, the second a file URL. The tests
// expect both excerpts to reach the conversation but only the first to keep its URL.
FakeHttpServer::Reply citedAnswer()
{
    const QJsonArray citations{QJsonObject{{u"excerpt"_s, u"Hold every hour in your grasp."_s},
                                           {u"work"_s, u"Moral Letters to Lucilius, 1"_s},
                                           {u"url"_s, u"https://wisdom.example/l/1"_s}},
                               QJsonObject{{u"excerpt"_s, u"Nothing, Lucilius, is ours, except time."_s},
                                           {u"work"_s, u"Moral Letters to Lucilius, 1"_s},
                                           {u"url"_s, u"file:///etc/passwd"_s}}};
    return FakeHttpServer::Reply::json(
        200,
        QJsonObject{{u"ok"_s, true},
                    {u"reply"_s, u"Count each day as a life of its own, and take hold of the hour in front of you."_s},
                    {u"citations"_s, citations}});
}

// The list reply is registered in the constructor, before a test can open the model. A test that
// wants another list has to replace that reply before calling opened().
struct OraclesSheetRig : VoicesSite
{
    OraclesSheetRig() { server.on("GET", listPath, sheetVoices()); }
    void load()
    {
        // The spy has to exist before opened() runs. wait() counts an emission only while it is
        // waiting, so this also relies on the signal coming after opened() has returned.
        QSignalSpy first(&model, &OraclesSheetModel::firstVoiceReady);
        model.opened(QString());
        QVERIFY(first.wait());
        QCOMPARE(first.first().first().toString(), u"seneca"_s);
    }
    // Returns once the model has emitted asked, which happens for refused questions as well as for
    // answered ones. The reply to the POST must be registered before this is called.
    void ask(const QString &key, const QString &question)
    {
        QSignalSpy asked(&model, &OraclesSheetModel::asked);
        model.ask(key, question);
        QVERIFY(asked.wait());
    }

    // Consent is given on the spot, so questions here get past the sharing check. The case of
    // refused sharing is left to the store's own test.
    OracleStore store{client, [] { return true; }};
    Portraits portraits;
    RecordingBrowserOpener browser;
    int plansShown = 0;
    int accountShown = 0;
    // Declared last because members are initialised in order of declaration and this one is built
    // from the store, the portraits and the browser above. Its callbacks capture this, so a rig
    // has to stay where it was created: a copy or a move would leave them counting on the old
    // object.
    OraclesSheetModel model{{store, portraits, browser, [this] { ++plansShown; }, [this] { ++accountShown; }}};
};

} // namespace

class TestOraclesSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the fonts are registered by the time the rendering tests
    // load their pages.
    void initTestCase() { Typography::registerFonts(); }

    // The turn includes 700 itself: 699 still gives the narrow pair of 230 and 20, while 700
    // already gives 300 and 28.
    void theWidthsTurnAt700()
    {
        QCOMPARE(OraclesSheetModel::voiceColumnWidth(699), 230);
        QCOMPARE(OraclesSheetModel::conversationMargin(699), 20);
        QCOMPARE(OraclesSheetModel::voiceColumnWidth(700), 300);
        QCOMPARE(OraclesSheetModel::conversationMargin(700), 28);
    }

    // The sheet over the chat page keeps 48 clear on each side where there is room, holds its least size while
    // that fits with 24, and below that shrinks with the page instead of running past its edges.
    void theSheetFitsThePage_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<QSizeF>("sheet");
        // 48 on both sides takes 96 off: 1200 - 96 = 1104 and 900 - 96 = 804, both above the least
        // size of 720 by 560.
        QTest::newRow("roomy") << 1200.0 << 900.0 << QSizeF(1104, 804);
        QTest::newRow("least size with its 24") << 768.0 << 608.0 << QSizeF(720, 560);
        // With 48 a side this page would leave 704 by 544, which is under the least size. The
        // least size still fits with 24 a side, needing 768 by 608, so it is held.
        QTest::newRow("between the margins") << 800.0 << 640.0 << QSizeF(720, 560);
        // The least size no longer fits, so just the 24 a side is kept: 640 - 48 = 592 and 520 -
        // 48 = 472.
        QTest::newRow("a narrow home window") << 640.0 << 520.0 << QSizeF(592, 472);
        // 40 - 48 and 30 - 48 are negative, and the result stops at zero instead of giving a
        // negative size.
        QTest::newRow("no room") << 40.0 << 30.0 << QSizeF(0, 0);
    }
    void theSheetFitsThePage()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QFETCH(QSizeF, sheet);
        QCOMPARE(QSizeF(OraclesSheetModel::sheetWidth(width), OraclesSheetModel::sheetHeight(height)), sheet);
    }

    void theVoicesAndTheChosenOnesHeader()
    {
        // Read before load(), so these three texts are the ones for an empty key and an empty
        // list.
        OraclesSheetRig rig;
        QCOMPARE(rig.model.title(QString()), u"Choose a voice"_s);
        QCOMPARE(rig.model.subtitle(QString()), u"Every answer comes from the author's own public-domain words."_s);
        QCOMPARE(rig.model.placeholder(QString()), u"Choose a voice first"_s);
        rig.load();
        const QVariantList voices = rig.model.voices();
        QCOMPARE(voices.size(), 3);
        // The works are joined into one line and cut after the second, which is why On Leisure is
        // absent.
        QCOMPARE(voices.first().toMap().value(u"works"_s).toString(), u"Moral Letters to Lucilius · On Anger"_s);
        QCOMPARE(rig.model.title(u"seneca"_s), u"Seneca"_s);
        QCOMPARE(rig.model.subtitle(u"seneca"_s), u"Answers only from Seneca's 812 verified lines, each cited."_s);
        QCOMPARE(rig.model.placeholder(u"seneca"_s), u"Ask Seneca…"_s);
        // The glyph is looked up by the voice's name, not by its key as the title and subtitle
        // are.
        QCOMPARE(rig.model.glyph(u"The Dhammapada"_s), u"\u2638"_s);
        QCOMPARE(rig.model.glyph(u"Seneca"_s), u"\u2726"_s);
        QCOMPARE(rig.model.helpTag(u"Seneca"_s), u"Seneca"_s);
        // A choice already made stays.
        QSignalSpy first(&rig.model, &OraclesSheetModel::firstVoiceReady);
        rig.model.opened(u"laozi"_s);
        // That no signal came can be checked only after giving it time to come. The exchange with
        // the server provides that time, so the count below is not read too early.
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(first.size(), 0);
    }

    void startersShowUntilAQuestionIsAccepted()
    {
        OraclesSheetRig rig;
        rig.load();
        QCOMPARE(rig.model.starters(u"seneca"_s).size(), 3);
        QVERIFY(rig.model.starters(u"dhammapada"_s).isEmpty());
        rig.server.enqueue("POST", listPath + u"/seneca"_s, FakeHttpServer::Reply::json(402, QJsonObject()));
        rig.ask(u"seneca"_s, u"What is enough?"_s);
        // The refused question is gone: the starters come back.
        QCOMPARE(rig.model.starters(u"seneca"_s).size(), 3);
        QCOMPARE(rig.model.errorText(), u"Library voices are part of Desktop Vantor and Zephra."_s);
        // Status 402 leads to the plans. seePlans() then runs the first callback handed to the
        // model, which raises plansShown from 0 to 1.
        QCOMPARE(rig.model.way(), OraclesSheetModel::Way::Plans);
        rig.model.seePlans();
        QCOMPARE(rig.plansShown, 1);

        rig.server.enqueue("POST", listPath + u"/seneca"_s, citedAnswer());
        rig.ask(u"seneca"_s, u"What is enough?"_s);
        QVERIFY(rig.model.starters(u"seneca"_s).isEmpty());
        // Accepting a question also clears the words left by the refusal before it.
        QCOMPARE(rig.model.errorText(), QString());
        const QVariantList talk = rig.model.conversation(u"seneca"_s);
        // One question and one answer. The refused attempt asked the same thing, so a third entry
        // here would mean that it had stayed behind.
        QCOMPARE(talk.size(), 2);
        const QVariantList citations = talk.last().toMap().value(u"citations"_s).toList();
        QCOMPARE(citations.size(), 2);
        // The curly quotation marks are added by the model; the server's excerpt has none.
        QCOMPARE(citations.first().toMap().value(u"excerpt"_s).toString(), u"“Hold every hour in your grasp.”"_s);
        QCOMPARE(citations.first().toMap().value(u"url"_s).toUrl(), QUrl(u"https://wisdom.example/l/1"_s));
        // Anything but https shows as plain text and opens nothing.
        QVERIFY(citations.last().toMap().value(u"url"_s).toUrl().isEmpty());
        // The file URL goes first, so a list holding just the https link shows that the first call
        // was dropped and the second still went through.
        rig.model.openLink(QUrl(u"file:///etc/passwd"_s));
        rig.model.openLink(QUrl(u"https://wisdom.example/l/1"_s));
        QCOMPARE(rig.browser.opened, QList<QUrl>{QUrl(u"https://wisdom.example/l/1"_s)});
    }

    void theAskButton_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("four characters") << u"seneca"_s << u"Why?"_s << true;
        // Seven characters in the draft, but the blanks at both ends are not counted. That leaves
        // three, one short of the four the button asks for.
        QTest::newRow("three between blanks") << u"seneca"_s << u"  abc \t"_s << false;
        // Line breaks count for the button, not for the store.
        QTest::newRow("two letters and two line breaks") << u"seneca"_s << u"ab\n\n"_s << true;
        QTest::newRow("no voice chosen") << QString() << u"Why?"_s << false;
        // The key must belong to the loaded list. The draft is the same as in the first row, so
        // the unknown key alone turns the button off.
        QTest::newRow("a voice not listed") << u"gone"_s << u"Why?"_s << false;
    }
    void theAskButton()
    {
        QFETCH(QString, key);
        QFETCH(QString, draft);
        QFETCH(bool, enabled);
        OraclesSheetRig rig;
        rig.load();
        QCOMPARE(rig.model.canAsk(key, draft), enabled);
    }

    // Each row pairs a reply to the question with the words shown and the way offered. Of the
    // four, only the 401 offers a way out.
    void errorsInWords_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("text");
        QTest::addColumn<OraclesSheetModel::Way>("way");
        QTest::newRow("sign in") << FakeHttpServer::Reply::json(401, QJsonObject())
                                 << u"Sign in under Account to ask the library."_s << OraclesSheetModel::Way::SignIn;
        QTest::newRow("no connection") << FakeHttpServer::Reply::dropped() << u"Can't reach the Torvanel server."_s
                                       << OraclesSheetModel::Way::None;
        // The status is 200, yet ok is false, so this counts as a failure and the server's own
        // sentence is shown unchanged.
        QTest::newRow("the server's words")
            << FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, false}, {u"error"_s, u"Busy right now."_s}})
            << u"Busy right now."_s << OraclesSheetModel::Way::None;
        // With an empty body there is nothing to quote, so the model falls back to a general
        // sentence.
        QTest::newRow("nothing said") << FakeHttpServer::Reply::text(500, "")
                                      << u"This voice could not answer. Try again."_s << OraclesSheetModel::Way::None;
    }
    void errorsInWords()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, text);
        QFETCH(OraclesSheetModel::Way, way);
        OraclesSheetRig rig;
        rig.load();
        rig.server.on("POST", listPath + u"/seneca"_s, reply);
        // The spy is made here rather than through rig.ask() because the test also needs the
        // arguments of the signal: the question as typed and a flag, which is true for all four
        // failures.
        QSignalSpy asked(&rig.model, &OraclesSheetModel::asked);
        rig.model.ask(u"seneca"_s, u"What is enough?"_s);
        QVERIFY(asked.wait());
        QCOMPARE(asked.first(), (QVariantList{u"What is enough?"_s, true}));
        QCOMPARE(rig.model.errorText(), text);
        QCOMPARE(rig.model.way(), way);
        if (way == OraclesSheetModel::Way::SignIn) {
            rig.model.signIn();
            QCOMPARE(rig.accountShown, 1);
        }
    }

    void aListThatDidNotLoadSaysSo()
    {
        OraclesSheetRig rig;
        // Replaces the list reply set by the rig's constructor. load() cannot be used here, since
        // it waits for a first voice that does not come; the error text is polled instead.
        rig.server.on("GET", listPath, FakeHttpServer::Reply::dropped());
        rig.model.opened(QString());
        QTRY_COMPARE(rig.model.errorText(), u"The library can't be reached right now."_s);
        QVERIFY(rig.model.voices().isEmpty());
    }

    // The covers of the library's shelves: a glyph wins over a symbol, and the chosen one stays lit.
    void shelfCovers_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }
    void shelfCovers()
    {
        QFETCH(bool, dark);
        // Declared before the harness, so it is in place when the QML loads and, as locals are
        // destroyed in reverse order, outlives the window.
        const ViewSetting setting(u"standard"_s, u"en"_s);
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Library
            Rectangle {
              width: 640
              height: 200
              color: Appearance.card
              Row {
                spacing: 12
                padding: 20
                ShelfCover { objectName: "both"; title: "Holy Bible"; detail: "Psalms and Proverbs"; glyph: "\u271D"; symbol: "book"; tint: 0 }
                ShelfCover { objectName: "symbolOnly"; title: "Morning"; detail: "Six prayers"; symbol: "sunrise"; tint: 1 / 6; on: true }
                ShelfCover { objectName: "bare"; title: "Evening"; detail: "Four prayers"; tint: 2 / 6 }
              }
            })");
        QVERIFY2(root, qPrintable(harness.warningText()));
        // The theme is set on the window, so this can happen only after loading has created one.
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *both = harness.item(u"both"_s);
        QVERIFY(QmlHarness::visualItem(both, u"shelfGlyph"_s)->isVisible());
        QVERIFY(!QmlHarness::visualItem(both, u"shelfSymbol"_s)->isVisible());
        QQuickItem *symbolOnly = harness.item(u"symbolOnly"_s);
        QVERIFY(QmlHarness::visualItem(symbolOnly, u"shelfSymbol"_s)->isVisible());
        QVERIFY(!QmlHarness::visualItem(harness.item(u"bare"_s), u"shelfSymbol"_s)->isVisible());
        // The theme is part of the name, so the dark and light rows do not overwrite each other.
        // The picture only has to exist; its pixels are not compared.
        QVERIFY(!harness.snapshot(u"shelfcovers-%1.png"_s.arg(dark ? u"dark"_s : u"light"_s)).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The form chooses both the page and the reply. "minds" and "sheet" show a cited answer on
    // their own pages, while "plans" is the sheet again with a 402 in place of the answer.
    void rendersWithoutWarnings_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("minds page, wide, dark") << u"minds"_s << 1100 << true << u"standard"_s << u"en"_s;
        QTest::newRow("minds page, wide, light") << u"minds"_s << 1100 << false << u"standard"_s << u"en"_s;
        QTest::newRow("sheet, narrow") << u"sheet"_s << 690 << true << u"standard"_s << u"en"_s;
        QTest::newRow("sheet, larger text, German") << u"sheet"_s << 1000 << true << u"larger"_s << u"de"_s;
        QTest::newRow("sheet, refused for the plan") << u"plans"_s << 900 << false << u"standard"_s << u"en"_s;
    }
    void rendersWithoutWarnings()
    {
        QFETCH(QString, form);
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        OraclesSheetRig rig;
        // The list is loaded and the question settled before the page exists, so the page opens on
        // a finished conversation or a finished refusal.
        rig.load();
        if (form == u"plans"_s) {
            rig.server.enqueue("POST", listPath + u"/seneca"_s, FakeHttpServer::Reply::json(402, QJsonObject()));
        } else {
            rig.server.enqueue("POST", listPath + u"/seneca"_s, citedAnswer());
        }
        rig.ask(u"seneca"_s, u"How do I stop wasting my days?"_s);

        const PageView<OraclesSheetModel> view = form == u"minds"_s ? LibraryPages::minds() : LibraryPages::sheet();
        PageViews views;
        // The sheet is registered under the Minds id too, because the properties are read back by
        // that same id whichever view was picked.
        views.add(Page::Id::Minds, view, rig.model);
        QVariantMap properties = views.properties(int(Page::Id::Minds));
        // The sheet is told which voice is chosen. The minds page gets no such value and has to
        // arrive at Seneca by itself, which is why the check on "chosen" further down is polled.
        if (form != u"minds"_s) {
            properties.insert(u"embedded"_s, false);
            properties.insert(u"chosen"_s, u"seneca"_s);
        }
        QmlHarness harness;
        // Created before the page loads, so it is there when the first animations start. The test
        // later moves them on by 400 ms by hand instead of sleeping.
        SteppedAnimations time;
        QObject *root = harness.loadPage(view.source, properties, {width, 760});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *sheet = harness.item(u"oraclesSheet"_s);
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->property("chosen").toString(), u"seneca"_s);
        time.step(400ms);
        // The button belongs to the sheet in both its forms; on the minds page the item exists but
        // stays hidden.
        QCOMPARE(harness.item(u"doneButton"_s)->isVisible(), form != u"minds"_s);
        // All five values of the row go into the name, as in
        // oracles-sheet-690-dark-standard-en.png, so rows cannot replace one another's picture.
        const QImage image = harness.snapshot(u"oracles-%1-%2-%3-%4-%5.png"_s.arg(
            form, QString::number(width), dark ? u"dark"_s : u"light"_s, textSize, language));
        QVERIFY(!image.isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The class is declared in a .cpp file, so the generated moc code has to be included below it for
// the slots to be found and run.
VQ_TEST_MAIN(TestOraclesSheet)
#include "tst_oraclessheet.moc"
