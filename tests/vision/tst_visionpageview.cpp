#include "TestMain.h"
#include "VisionPageFixture.h"

#include "Appearance.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "InterfaceLanguage.h"
#include "Page.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "SteppedAnimations.h"
#include "TextSize.h"
#include "VisionPages.h"
#include "VisionPicture.h"

#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A board of several lists, some cards with pictures, one picture that cannot be read.
void fillBoard(VisionRig &rig)
{
    const auto copy = [&rig](const QString &name, QColor from, QColor to) {
        QFile::copy(rig.picture(name, {1600, 1200}, from, to), rig.folder + u'/' + name);
        return std::optional<QString>(name);
    };
    rig.board.append({
        {Json::newId(),
         u"Health"_s,
         {{Json::newId(), u"Walk 8–12k steps"_s,
           copy(u"card-walk.png"_s, QColor(0x1d, 0x4d, 0x3a), QColor(0x9c, 0xd0, 0x8a))},
          {Json::newId(), u"Train once a day"_s, std::nullopt},
          {Json::newId(), u"Protect your sleep window"_s, std::nullopt}}},
        {Json::newId(),
         u"Wealth"_s,
         {{Json::newId(), u"Ship one thing that earns"_s,
           copy(u"card-ship.png"_s, QColor(0x3a, 0x2a, 0x5e), QColor(0xe8, 0xa8, 0x5c))},
          {Json::newId(), u"Systems documented and delegated"_s, u"card-gone.heic"_s}}},
        {Json::newId(),
         u"Relationships"_s,
         {{Json::newId(), u"One meaningful message, call or visit"_s, std::nullopt}}},
        {Json::newId(), u"Cool Things To Do"_s, {}},
    });
}

void fillWall(VisionRig &rig)
{
    const auto item = [&rig](int n, const QString &description, const QString &area, QColor from, QColor to) {
        const QString file = u"best-self-%1.jpg"_s.arg(n);
        QFile::copy(rig.picture(u"p%1.jpg"_s.arg(n), {1024, 1024}, from, to), rig.folder + u'/' + file);
        return QJsonObject{{u"id"_s, u"00000000-0000-0000-0000-00000000000%1"_s.arg(n)},
                           {u"description"_s, description},
                           {u"area"_s, area},
                           {u"file"_s, file},
                           {u"at"_s, double(n)}};
    };
    rig.defaults.setData(
        VisionStore::key,
        QJsonDocument(QJsonArray{item(1, u"Sunday morning, cooking for my family after the half marathon"_s,
                                      u"personal"_s, QColor(0x27, 0x3c, 0x75), QColor(0xf2, 0xc0, 0x7a)),
                                 item(2, u"Our studio by the sea, the team laughing at lunch"_s, u"work"_s,
                                      QColor(0x12, 0x4e, 0x5e), QColor(0xa8, 0xe0, 0xd0))})
            .toJson());
    rig.today.addGoal(u"Run a half marathon"_s, QString(), QString());
    rig.today.setGoalImage(rig.today.goals().last().id,
                           rig.picture(u"goal.png"_s, {800, 600}, QColor(0x5e, 0x1e, 0x2e), QColor(0xf0, 0x90, 0x60)));
}

// Every item of that name under from, in the visual tree (views' delegates have no object parent).
QList<QQuickItem *> itemsNamed(QQuickItem *from, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found.append(itemsNamed(child, name));
    }
    return found;
}

// The vision page in the harness with the design system, over a rig that a test fills before load().
struct PageRig
{
    MemoryDefaults designDefaults;
    FakeMotionSettings motion;
    DesignSystem design{designDefaults, motion};
    VisionRig rig;
    PageViews views;
    QmlHarness harness;
    QQuickItem *page = nullptr;

    // Health with the card "Walk", Wealth with "Save".
    void twoLists()
    {
        rig.make();
        rig.board.addColumn(u"Health"_s, {u"Walk"_s});
        rig.board.addColumn(u"Wealth"_s, {u"Save"_s});
    }

    bool load(QSize size)
    {
        views.add(Page::Id::Vision, VisionPages::page(), *rig.page);
        if (!harness.loadPage(VisionPages::page().source, views.properties(int(Page::Id::Vision)), size) ||
            !QTest::qWaitFor([this] { return harness.window()->isExposed(); }))
            return false;
        page = harness.item(u"visionPage"_s);
        return page != nullptr;
    }
};

} // namespace

class TestVisionPageView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rendersWithoutWarnings_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("empty board") << u"empty"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("empty board, light") << u"empty"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("board") << u"board"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("board, light") << u"board"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("board, larger text") << u"board"_s << true << u"larger"_s << u"en"_s;
        QTest::newRow("board, German") << u"board"_s << true << u"standard"_s << u"de"_s;
        QTest::newRow("wall") << u"wall"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("wall, light") << u"wall"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("wall, German, larger text") << u"wall"_s << true << u"larger"_s << u"de"_s;
        QTest::newRow("suggestions") << u"suggestions"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("suggestions, German, light") << u"suggestions"_s << false << u"standard"_s << u"de"_s;
        QTest::newRow("paste") << u"paste"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("paste, German, larger text") << u"paste"_s << true << u"larger"_s << u"de"_s;
    }
    void rendersWithoutWarnings()
    {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        MemoryDefaults designDefaults;
        designDefaults.setText(TextSize::key, textSize);
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        MemoryDefaults languageDefaults;
        InterfaceLanguage interface(languageDefaults, language);

        VisionRig rig;
        if (state == u"wall"_s) {
            rig.defaults.setText(VisionPageModel::modeKey, u"pictures"_s);
            fillWall(rig);
            rig.model.setCreditBalance(12);
        }
        rig.make();
        if (state == u"board"_s || state == u"suggestions"_s || state == u"paste"_s)
            fillBoard(rig);
        if (state == u"board"_s)
            rig.boardModel().flash(u"Imported 3 lists, 7 cards."_s);

        PageViews views;
        views.add(Page::Id::Vision, VisionPages::page(), *rig.page);
        QmlHarness harness;
        const QSize size = state == u"board"_s ? QSize(1240, 900) : QSize(1060, 820);
        QObject *root = harness.loadPage(VisionPages::page().source, views.properties(int(Page::Id::Vision)), size);
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *page = harness.item(u"visionPage"_s);
        QVERIFY(page);

        if (state == u"empty"_s) {
            QTRY_VERIFY(harness.visualItem(page, u"welcomeCard"_s));
            QVERIFY(harness.visualItem(page, u"welcomeCard"_s)->isVisible());
            QVERIFY(!harness.visualItem(page, u"talkItThrough"_s)->isVisible());
        }
        if (state == u"board"_s) {
            QTRY_VERIFY(harness.visualItem(page, u"talkItThrough"_s) &&
                        harness.visualItem(page, u"talkItThrough"_s)->isVisible());
            // The two pictures that decode arrive from the cache; the one that cannot be read stays away.
            QTRY_COMPARE(rig.images.bytesHeld() > 0 && !rig.images.isDecoding(u"card-walk.png"_s) &&
                             !rig.images.isDecoding(u"card-ship.png"_s),
                         true);
            QTRY_VERIFY(!rig.images.isDecoding(u"card-gone.heic"_s));
        }
        if (state == u"wall"_s) {
            QTRY_VERIFY(harness.visualItem(page, u"pictureWall"_s));
            QVERIFY(!harness.visualItem(page, u"emptyWall"_s)->isVisible());
            QCOMPARE(rig.page->tiles().size(), 3);
            for (const QVariant &tile : rig.page->tiles()) {
                const QString name = tile.toMap().value(u"name"_s).toString();
                QTRY_VERIFY2(!rig.images.image(name).isNull(), qPrintable(name));
            }
        }
        if (state == u"suggestions"_s || state == u"paste"_s) {
            QQuickItem *kanban = harness.visualItem(page, u"visionKanban"_s);
            QVERIFY(kanban);
            QObject *sheet =
                kanban->findChild<QObject *>(state == u"paste"_s ? u"pasteSheet"_s : u"suggestionsSheet"_s);
            QVERIFY(sheet);
            QMetaObject::invokeMethod(sheet, "open");
            if (state == u"paste"_s)
                rig.boardModel().paste()->setText(u"Health:\n- walk\n- sleep\n\n# Wealth\n- save"_s);
            QTRY_VERIFY(sheet->property("opened").toBool());
        }
        SteppedAnimations time;
        time.step(std::chrono::milliseconds(600));
        const QString name = u"visionpage-"_s +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The views hand what the user does to the board: a list added from its tile, a card edited in place and saved
    // trimmed, a card added from its list's field.
    void boardTakesWhatTheUserDoes()
    {
        PageRig view;
        VisionRig &rig = view.rig;
        rig.make();
        rig.board.addColumn(u"Health"_s, {u"Walk"_s});
        QVERIFY2(view.load({1100, 820}), qPrintable(view.harness.warningText()));
        QmlHarness &harness = view.harness;
        QQuickItem *page = view.page;
        const auto click = [&harness](QQuickItem *item) {
            QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };

        QTRY_VERIFY(QmlHarness::visualItem(page, u"addList"_s));
        click(QmlHarness::visualItem(page, u"addList"_s));
        QQuickItem *name = QmlHarness::visualItem(page, u"listNameField"_s);
        QTRY_VERIFY(name->isVisible());
        name->forceActiveFocus();
        name->setProperty("text", u"  Wealth "_s);
        QTest::keyClick(harness.window(), Qt::Key_Return);
        QTRY_COMPARE(rig.board.columnCount(), 2);
        QCOMPARE(rig.board.columns().last().title, u"Wealth"_s);

        QQuickItem *card = QmlHarness::visualItem(page, u"card"_s);
        QVERIFY(card);
        QTest::mouseDClick(harness.window(), Qt::LeftButton, {}, card->mapToScene(QPointF(30, 15)).toPoint());
        QTRY_VERIFY(QmlHarness::visualItem(page, u"cardEditor"_s));
        QQuickItem *editor = QmlHarness::visualItem(page, u"cardEditor"_s);
        QCOMPARE(editor->property("text").toString(), u"Walk"_s);
        editor->setProperty("text", u"  Walk daily \n"_s);
        QTest::keyClick(harness.window(), Qt::Key_Return);
        QTRY_COMPARE(rig.board.columns().first().cards.first().text, u"Walk daily"_s);

        click(QmlHarness::visualItem(page, u"addCardButton"_s));
        QTRY_VERIFY(QmlHarness::visualItem(page, u"cardField"_s));
        QmlHarness::visualItem(page, u"cardField"_s)->forceActiveFocus();
        QmlHarness::visualItem(page, u"cardField"_s)->setProperty("text", u"Sleep 8h"_s);
        QTest::keyClick(harness.window(), Qt::Key_Return);
        QTRY_COMPARE(rig.board.columns().first().cards.size(), 2);
        QCOMPARE(rig.board.columns().first().cards.last().text, u"Sleep 8h"_s);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // A card dropped on another list while its own drag still runs: the drop's handler must not take the dragged
    // card's view away (the drag code uses it until the drag ends); the move follows the drag's end.
    void droppedCardKeepsItsViewUntilTheDragEnds_data()
    {
        QTest::addColumn<bool>("onCard");
        QTest::newRow("on the other list") << false;
        QTest::newRow("on a card of the other list") << true;
    }
    void droppedCardKeepsItsViewUntilTheDragEnds()
    {
        QFETCH(bool, onCard);
        PageRig view;
        VisionRig &rig = view.rig;
        view.twoLists();
        const QString walk = rig.board.columns().first().cards.first().id;
        QVERIFY2(view.load({1100, 820}), qPrintable(view.harness.warningText()));
        QmlHarness &harness = view.harness;
        QQuickItem *page = view.page;
        QTRY_VERIFY(QmlHarness::visualItem(page, u"card"_s));

        QList<QQuickItem *> cards = itemsNamed(page, u"card"_s);
        QList<QQuickItem *> columns = itemsNamed(page, u"column"_s);
        QCOMPARE(cards.size(), 2);
        QCOMPARE(columns.size(), 2);
        const auto byX = [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).x() < b->mapToScene({}).x(); };
        std::sort(cards.begin(), cards.end(), byX);
        std::sort(columns.begin(), columns.end(), byX);
        QPointer<QQuickItem> dragged = cards.first();
        QObject *drag = nullptr;
        for (QObject *child : dragged->children())
            if (qstrcmp(child->metaObject()->className(), "QQuickDragAttached") == 0)
                drag = child;
        QVERIFY(drag);

        // What the platform's drag does: the source's drag starts, the drop arrives while it runs, then it ends.
        QVERIFY(QMetaObject::invokeMethod(drag, "dragStarted"));
        QQuickItem *target = onCard ? cards.last() : columns.last();
        const QPoint at =
            target->mapToScene({target->width() / 2, onCard ? target->height() / 2 : target->height() - 6}).toPoint();
        QMimeData mime;
        mime.setText(walk);
        QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(harness.window(), &enter);
        QDropEvent dropped(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(harness.window(), &dropped);
        QVERIFY(dropped.isAccepted());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dragged);
        QCOMPARE(rig.board.columns().first().cards.size(), 1);

        QVERIFY(QMetaObject::invokeMethod(drag, "dragFinished", Q_ARG(Qt::DropAction, Qt::MoveAction)));
        QTRY_COMPARE(rig.board.columns().last().cards.size(), 2);
        QCOMPARE(rig.board.columns().last().cards.at(onCard ? 0 : 1).id, walk);
        QVERIFY(rig.board.columns().first().cards.isEmpty());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // "Move to" in a card's menu offers every list, the card's own too, and moves the card to the bottom of the
    // one clicked.
    void moveToMovesTheCard()
    {
        PageRig view;
        VisionRig &rig = view.rig;
        view.twoLists();
        QVERIFY2(view.load({1100, 820}), qPrintable(view.harness.warningText()));
        QmlHarness &harness = view.harness;
        QQuickItem *page = view.page;
        QTRY_VERIFY(QmlHarness::visualItem(page, u"card"_s));
        QQuickItem *card = QmlHarness::visualItem(page, u"card"_s);
        QCOMPARE(card->property("card").toMap().value(u"text"_s).toString(), u"Walk"_s);
        const auto click = [&harness](QQuickItem *item) {
            QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        const auto itemAt = [](QObject *menu, int index) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
            return item;
        };

        QObject *menu = harness.root()->findChild<QObject *>(u"cardMenu"_s);
        QVERIFY(menu);
        QTest::mouseClick(harness.window(), Qt::RightButton, {}, card->mapToScene(QPointF(30, 15)).toPoint());
        QTRY_VERIFY(menu->property("opened").toBool());
        QObject *moveMenu = menu->findChild<QObject *>(u"moveMenu"_s);
        QVERIFY(moveMenu);
        QTRY_VERIFY(itemAt(menu, 2) && itemAt(menu, 2)->isVisible());
        click(itemAt(menu, 2));
        QTRY_VERIFY(moveMenu->property("opened").toBool());
        QTRY_COMPARE(moveMenu->property("count").toInt(), 2);
        QCOMPARE(itemAt(moveMenu, 0)->property("text").toString(), u"Health"_s);
        QCOMPARE(itemAt(moveMenu, 1)->property("text").toString(), u"Wealth"_s);
        QTRY_VERIFY(itemAt(moveMenu, 1)->height() > 0);
        click(itemAt(moveMenu, 1));
        QTRY_COMPARE(rig.board.columns().last().cards.size(), 2);
        QCOMPARE(rig.board.columns().last().cards.last().text, u"Walk"_s);
        QVERIFY(rig.board.columns().first().cards.isEmpty());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // Scrolling a board of twelve lists of different lengths sideways with the wheel settles with each list built a
    // bounded number of times, keeps the board's height (it never follows the lists built in sight), and brings the
    // last list and the add-list tile into sight.
    void wideBoardScrollsSideways()
    {
        PageRig view;
        VisionRig &rig = view.rig;
        rig.make();
        for (int list = 1; list <= 12; ++list) {
            QStringList cards;
            for (int card = 0; card < (list % 3 == 0 ? 40 : list % 4); ++card)
                cards.append(card % 3 == 0 ? u"A card long enough to wrap over more than one line of its list"_s
                                           : u"Card %1"_s.arg(card));
            rig.board.addColumn(u"List %1"_s.arg(list), cards);
        }
        QVERIFY2(view.load({1240, 900}), qPrintable(view.harness.warningText()));
        QmlHarness &harness = view.harness;
        QQuickItem *page = view.page;
        QTRY_VERIFY(QmlHarness::visualItem(page, u"lists"_s));
        QQuickItem *lists = QmlHarness::visualItem(page, u"lists"_s);
        QQuickItem *area = QmlHarness::visualItem(page, u"boardArea"_s);
        QTRY_VERIFY(lists->height() > 0);
        const qreal height = area->height();

        int built = 0;
        connect(lists->property("contentItem").value<QQuickItem *>(), &QQuickItem::childrenChanged, this,
                [&built] { ++built; });
        // Notches 40 ms apart by their time stamps, as a wheel gives them; the view scrolls on its own clock.
        const QPointF at = lists->mapToScene(QPointF(lists->width() / 2, 40));
        ulong time = 1000;
        const auto inSight = [&] {
            QQuickItem *tile = QmlHarness::visualItem(page, u"addListTile"_s);
            return tile && tile->mapToItem(lists, QPointF(tile->width(), 0)).x() <= lists->width() + 0.5;
        };
        for (int notch = 0; notch < 60 && !inSight(); ++notch) {
            QWheelEvent wheel(at, harness.window()->mapToGlobal(at), {}, QPoint(-120, 0), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            wheel.setTimestamp(time += 40);
            QCoreApplication::sendEvent(harness.window(), &wheel);
            QTRY_VERIFY(!lists->property("moving").toBool());
        }
        QVERIFY(inSight());
        QCOMPARE(area->height(), height);
        QVERIFY2(built < 60, qPrintable(QString::number(built)));
        const QList<QQuickItem *> titles = itemsNamed(lists, u"columnTitle"_s);
        QVERIFY(std::any_of(titles.begin(), titles.end(),
                            [](QQuickItem *title) { return title->property("text").toString() == u"LIST 12"_s; }));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The picture's description takes a click anywhere in its box, below its first line too.
    void sceneFieldTakesClicksInItsWholeBox_data()
    {
        QTest::addColumn<qreal>("fromBottom");
        QTest::newRow("first line") << -1.0;
        QTest::newRow("below the first line") << 20.0;
        QTest::newRow("bottom padding") << 4.0;
    }
    void sceneFieldTakesClicksInItsWholeBox()
    {
        QFETCH(qreal, fromBottom);
        PageRig view;
        VisionRig &rig = view.rig;
        rig.defaults.setText(VisionPageModel::modeKey, u"pictures"_s);
        rig.make();
        QVERIFY2(view.load({1060, 820}), qPrintable(view.harness.warningText()));
        QmlHarness &harness = view.harness;
        QQuickItem *page = view.page;
        QTRY_VERIFY(QmlHarness::visualItem(page, u"sceneField"_s));
        QQuickItem *field = QmlHarness::visualItem(page, u"sceneField"_s);
        QQuickItem *box = field->parentItem();
        QTRY_VERIFY(box->height() >= 88);
        QVERIFY(!field->hasActiveFocus());
        const qreal y = fromBottom < 0 ? field->y() + 8 : box->height() - fromBottom;
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          box->mapToScene(QPointF(box->width() / 2, y)).toPoint());
        QTRY_VERIFY(field->hasActiveFocus());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestVisionPageView)
#include "tst_visionpageview.moc"
