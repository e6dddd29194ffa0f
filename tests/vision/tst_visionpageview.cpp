/*
 * Loads the vision page's QML into a real window and checks how it looks and how it answers the
 * pointer, keys and wheel. Each test builds its own PageRig, fills the rig's board or stored
 * defaults, calls load(), then finds items by object name and sends events to the window. Results
 * are read back mostly from the rig's board rather than from the views, which shows that the input
 * got through to the data. rig.make() has to run before load(), which hands the rig's page to the
 * QML. Each test ends by checking that the QML gave no warnings.
 */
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

#include <QCursor>
#include <QDrag>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A board of several lists, some cards with pictures, one picture that cannot be read.
void fillBoard(VisionRig &rig)
{
    // Makes a picture, copies it into the rig's folder and gives back its bare name, since cards
    // refer to pictures by file name and not by path. The explicit std::optional lets the call
    // stand in the same place as the std::nullopt of cards without a picture.
    const auto copy = [&rig](const QString &name, QColor from, QColor to) {
        QFile::copy(rig.picture(name, {1600, 1200}, from, to), rig.folder + u'/' + name);
        return std::optional<QString>(name);
    };
    // Four lists with three, two, one and no cards, so an empty list is drawn as well. The name
    // card-gone.heic is given to a card without a file being copied for it, which is what makes
    // that picture unreadable. Both callers run rig.make() before this.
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
    // Builds one saved picture record and puts its file in the rig's folder. The number serves as
    // id, file name and time: 2 gives an id ending in 2, best-self-2.jpg and an "at" of 2.0, later
    // than that of 1. It has to stay a single digit, because the id has room for just one to keep
    // the length of a UUID.
    const auto item = [&rig](int n, const QString &description, const QString &area, QColor from, QColor to) {
        const QString file = u"best-self-%1.jpg"_s.arg(n);
        QFile::copy(rig.picture(u"p%1.jpg"_s.arg(n), {1024, 1024}, from, to), rig.folder + u'/' + file);
        return QJsonObject{{u"id"_s, u"00000000-0000-0000-0000-00000000000%1"_s.arg(n)},
                           {u"description"_s, description},
                           {u"area"_s, area},
                           {u"file"_s, file},
                           {u"at"_s, double(n)}};
    };
    // The records are written as JSON straight into the defaults, so the page meets them as
    // pictures saved earlier. The caller does this before rig.make().
    rig.defaults.setData(
        VisionStore::key,
        QJsonDocument(QJsonArray{item(1, u"Sunday morning, cooking for my family after the half marathon"_s,
                                      u"personal"_s, QColor(0x27, 0x3c, 0x75), QColor(0xf2, 0xc0, 0x7a)),
                                 item(2, u"Our studio by the sea, the team laughing at lunch"_s, u"work"_s,
                                      QColor(0x12, 0x4e, 0x5e), QColor(0xa8, 0xe0, 0xd0))})
            .toJson());
    // A goal with a picture of its own gives the wall a third tile beside the two saved records.
    // The goal just added is taken to be the last in the list, and its id is used to attach the
    // picture.
    rig.today.addGoal(u"Run a half marathon"_s, QString(), QString());
    rig.today.setGoalImage(rig.today.goals().last().id,
                           rig.picture(u"goal.png"_s, {800, 600}, QColor(0x5e, 0x1e, 0x2e), QColor(0xf0, 0x90, 0x60)));
}

// Every item of that name under from, in the visual tree (views' delegates have no object parent).
QList<QQuickItem *> itemsNamed(QQuickItem *from, const QString &name)
{
    // Walks the tree depth first and goes on below a match, so nested items of the same name are
    // found too. The item "from" is not tested itself, and hidden items are not left out. The
    // order is that of the tree, which need not be the order on screen; leftToRight() sorts for
    // that.
    QList<QQuickItem *> found;
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found.append(itemsNamed(child, name));
    }
    return found;
}

// Hands back the same object it was given, so that PageRig's initializer list can store the text
// size and pass the defaults on in one expression, before the design system is constructed from
// them.
MemoryDefaults &atTextSize(MemoryDefaults &defaults, const QString &textSize)
{
    defaults.setText(TextSize::key, textSize);
    return defaults;
}

// The drag attached to a card's view; null when it has none.
QObject *attachedDrag(QQuickItem *card)
{
    // The attached object is a direct QObject child of the card and not an item, so childItems()
    // would not show it. Its class has no public header, hence the comparison by class name
    // instead of a cast.
    for (QObject *child : card->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickDragAttached") == 0)
            return child;
    return nullptr;
}

// The vision page in the harness with the design system at a text size and the interface in a language, over a rig
// that a test fills before load().
struct PageRig
{
    explicit PageRig(const QString &textSize = u"standard"_s, const QString &language = u"en"_s)
        : design(atTextSize(designDefaults, textSize), motion)
        , interface(languageDefaults, language)
    {}

    // The order of these members matters. They are constructed from top to bottom, so the defaults
    // and motion settings must stand before the design system, and the language defaults before
    // the interface that takes them. They are destroyed from bottom to top, so the harness with
    // its QML goes first, while the objects that the page was given still exist.
    MemoryDefaults designDefaults;
    FakeMotionSettings motion;
    DesignSystem design;
    MemoryDefaults languageDefaults;
    InterfaceLanguage interface;
    VisionRig rig;
    PageViews views;
    QmlHarness harness;
    // Null until load() has succeeded. The struct does not delete it.
    QQuickItem *page = nullptr;

    // Registers the rig's page, loads its QML and waits for the window to show. It returns false
    // at the first step that fails, and the tests then print the harness's warnings. The rig's
    // page is dereferenced here, so rig.make() must have been called.
    bool load(QSize size, bool dark = true)
    {
        views.add(Page::Id::Vision, VisionPages::page(), *rig.page);
        if (!harness.loadPage(VisionPages::page().source, views.properties(int(Page::Id::Vision)), size))
            return false;
        // The appearance is set on a window, so this has to follow loadPage().
        Appearance::setDark(*harness.window(), dark);
        // Showing a window is asynchronous. Clicks and snapshots need it exposed, so nothing is
        // handed to the test before that.
        if (!QTest::qWaitFor([this] { return harness.window()->isExposed(); }))
            return false;
        page = harness.item(u"visionPage"_s);
        return page != nullptr;
    }

    // Health with the card "Walk", Wealth with "Save", on the page with their cards built.
    bool loadTwoLists()
    {
        rig.make();
        rig.board.addColumn(u"Health"_s, {u"Walk"_s});
        rig.board.addColumn(u"Wealth"_s, {u"Save"_s});
        return load({1100, 820}) && QTest::qWaitFor([this] { return QmlHarness::visualItem(page, u"card"_s); });
    }

    // The items of that name on the page, from left to right.
    QList<QQuickItem *> leftToRight(const QString &name) const
    {
        // Items sit in different parents, so their own x values cannot be compared; both are
        // mapped to the scene first. With loadTwoLists(), first() is then the card "Walk" or the
        // list Health, and last() the card "Save" or the list Wealth. Items with the same x come
        // in no fixed order.
        QList<QQuickItem *> found = itemsNamed(page, name);
        std::sort(found.begin(), found.end(),
                  [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).x() < b->mapToScene({}).x(); });
        return found;
    }
};

} // namespace

class TestVisionPageView : public QObject
{
    Q_OBJECT

    // What a test does when a card's platform drag starts (the signal comes from QML's attached drag).
    std::function<void()> m_dragStarted;

public Q_SLOTS:
    // Public because Qt Test runs private slots as tests and would otherwise call this one too. It
    // has to be a slot known to moc, since a connection made from a QMetaMethod takes another
    // QMetaMethod and not a lambda; the std::function brings the flexibility of a lambda back.
    void noteDragStart()
    {
        if (m_dragStarted)
            m_dragStarted();
    }

private Q_SLOTS:
    void rendersWithoutWarnings_data()
    {
        // The state picks what the rig is filled with and what the test waits for before the
        // snapshot; the other three columns vary only the look. The names must match those in the
        // QFETCH lines, and each row's values must follow the order of the columns.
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
        PageRig view(textSize, language);
        VisionRig &rig = view.rig;
        // The chosen mode and the saved pictures go into the defaults before make(), whereas the
        // lists of a board are appended after it.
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

        const QSize size = state == u"board"_s ? QSize(1240, 900) : QSize(1060, 820);
        QVERIFY2(view.load(size, dark), qPrintable(view.harness.warningText()));
        QmlHarness &harness = view.harness;
        QQuickItem *page = view.page;

        if (state == u"empty"_s) {
            // The page may still be building its items after load(), so the first lookup is
            // repeated until it succeeds. The two checks that follow look once, as the board is
            // known to be drawn by then.
            QTRY_VERIFY(harness.visualItem(page, u"welcomeCard"_s));
            QVERIFY(harness.visualItem(page, u"welcomeCard"_s)->isVisible());
            QVERIFY(!harness.visualItem(page, u"talkItThrough"_s)->isVisible());
        }
        if (state == u"board"_s) {
            // The condition runs again and again while waiting, and the first rounds may come
            // before the item exists, so the null test has to come before isVisible().
            QTRY_VERIFY(harness.visualItem(page, u"talkItThrough"_s) &&
                        harness.visualItem(page, u"talkItThrough"_s)->isVisible());
            // The two pictures that decode arrive from the cache; the one that cannot be read stays away.
            QTRY_COMPARE(rig.images.bytesHeld() > 0 && !rig.images.isDecoding(u"card-walk.png"_s) &&
                             !rig.images.isDecoding(u"card-ship.png"_s),
                         true);
            // An unreadable picture must come to an end as well: a decode that stayed pending
            // would time out here.
            QTRY_VERIFY(!rig.images.isDecoding(u"card-gone.heic"_s));
        }
        if (state == u"wall"_s) {
            QTRY_VERIFY(harness.visualItem(page, u"pictureWall"_s));
            QVERIFY(!harness.visualItem(page, u"emptyWall"_s)->isVisible());
            // Two tiles come from the saved records and one from the goal's picture.
            QCOMPARE(rig.page->tiles().size(), 3);
            // The snapshot below should show pictures and not placeholders, so each one is waited
            // for. On failure the message names the tile that stayed without its picture.
            for (const QVariant &tile : rig.page->tiles()) {
                const QString name = tile.toMap().value(u"name"_s).toString();
                QTRY_VERIFY2(!rig.images.image(name).isNull(), qPrintable(name));
            }
        }
        if (state == u"suggestions"_s || state == u"paste"_s) {
            QQuickItem *kanban = harness.visualItem(page, u"visionKanban"_s);
            QVERIFY(kanban);
            // A popup is a QObject and not an item, so the search follows object parents from the
            // kanban instead of the visual tree.
            QObject *sheet =
                kanban->findChild<QObject *>(state == u"paste"_s ? u"pasteSheet"_s : u"suggestionsSheet"_s);
            QVERIFY(sheet);
            QMetaObject::invokeMethod(sheet, "open");
            // The text mixes two ways of marking a list, a trailing colon and a leading hash, with
            // three dashed entries in all and a blank line between the lists.
            if (state == u"paste"_s)
                rig.boardModel().paste()->setText(u"Health:\n- walk\n- sleep\n\n# Wealth\n- save"_s);
            // A popup's "opened" turns true only when its enter transition is over, so this also
            // waits for the sheet to be in its final place.
            QTRY_VERIFY(sheet->property("opened").toBool());
        }
        SteppedAnimations time;
        time.step(std::chrono::milliseconds(600));
        // The row's name becomes part of the file name: "wall, German, larger text" gives
        // visionpage-wall-German-larger-text.png. Row names therefore have to stay different once
        // spaces and commas are replaced.
        const QString name = u"visionpage-"_s +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        // Checked last, so that warnings raised while the page was drawn for the snapshot count
        // too.
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The "Add or import" menu at the board's right edge opens inside the window, every item shown whole, in a longer
    // language and at the larger text size too.
    void addMenuOpensInsideTheWindow_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << true << u"standard"_s << u"en"_s;
        QTest::newRow("English, light") << false << u"standard"_s << u"en"_s;
        QTest::newRow("German, larger text") << true << u"larger"_s << u"de"_s;
    }
    void addMenuOpensInsideTheWindow()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        PageRig view(textSize, language);
        view.rig.make();
        fillBoard(view.rig);
        QVERIFY2(view.load({1100, 820}, dark), qPrintable(view.harness.warningText()));
        QmlHarness &harness = view.harness;
        QQuickItem *page = view.page;
        QTRY_VERIFY(QmlHarness::visualItem(page, u"addOrImport"_s));
        QQuickItem *button = QmlHarness::visualItem(page, u"addOrImport"_s);
        QObject *menu = harness.root()->findChild<QObject *>(u"addMenu"_s);
        QVERIFY(menu);

        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        // The measurements below need the menu at its final size and place, which it has once its
        // enter transition is over.
        QTRY_VERIFY(menu->property("opened").toBool());
        const QString name = u"visionpage-add-menu-"_s +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        // The content item lies inside the menu's padding. Its parent is the item that holds the
        // whole popup with its background, so the edges measured are those the user sees.
        QQuickItem *shown = menu->property("contentItem").value<QQuickItem *>()->parentItem();
        const QRectF box = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        // In a window 1100 wide, a menu from 900 to 1120 fails on the right, and one from -10 to
        // 210 on the left. The message gives both edges and the width.
        QVERIFY2(
            box.left() >= 0 && box.right() <= harness.window()->width(),
            qPrintable(
                u"%1 to %2 in a window %3 wide"_s.arg(box.left()).arg(box.right()).arg(harness.window()->width())));
        // The button's lower edge in scene coordinates: the menu may touch it but must not cover
        // the button.
        QVERIFY(box.top() >= button->mapToScene(QPointF(0, button->height())).y());
        QStringList shortened;
        // Items folded away (no height) are left out.
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            // Returning here drops the whole subtree, so text inside a hidden or folded item is
            // not reported.
            if (!item->isVisible() || item->height() <= 0)
                return;
            // Text items have no public C++ class, so they are recognized by class name and read
            // through properties. "truncated" is true when a text was cut to fit, for example with
            // an ellipsis.
            if (item->inherits("QQuickText") && item->property("truncated").toBool())
                shortened.append(item->property("text").toString());
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(shown);
        QVERIFY2(shortened.isEmpty(), qPrintable(shortened.join(u", "_s)));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The views hand what the user does to the board: a list added from its tile, a card edited in place and saved
    // trimmed, a card added from its list's field.
    void boardTakesWhatTheUserDoes()
    {
        // The board starts with one list of one card, so the counts checked below grow from one to
        // two.
        PageRig view;
        VisionRig &rig = view.rig;
        rig.make();
        rig.board.addColumn(u"Health"_s, {u"Walk"_s});
        QVERIFY2(view.load({1100, 820}), qPrintable(view.harness.warningText()));
        QmlHarness &harness = view.harness;
        QQuickItem *page = view.page;
        // Clicks the middle of an item. Qt Test wants a position in the window, so the item's own
        // coordinates are mapped to the scene.
        const auto click = [&harness](QQuickItem *item) {
            QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };

        QTRY_VERIFY(QmlHarness::visualItem(page, u"addList"_s));
        click(QmlHarness::visualItem(page, u"addList"_s));
        // The field is looked up once and then waited for, so it has to exist already while it is
        // hidden.
        QQuickItem *name = QmlHarness::visualItem(page, u"listNameField"_s);
        QTRY_VERIFY(name->isVisible());
        // Key events sent to the window go to the item with the active focus, so without this
        // Return would not reach the field. The text itself is set as a property and not typed.
        name->forceActiveFocus();
        name->setProperty("text", u"  Wealth "_s);
        QTest::keyClick(harness.window(), Qt::Key_Return);
        QTRY_COMPARE(rig.board.columnCount(), 2);
        // The spaces around "  Wealth " must be gone, and the new list must stand at the end.
        QCOMPARE(rig.board.columns().last().title, u"Wealth"_s);

        // Looked up only after the list was added, because a change to the board can replace the
        // card views.
        QQuickItem *card = QmlHarness::visualItem(page, u"card"_s);
        QVERIFY(card);
        QTest::mouseDClick(harness.window(), Qt::LeftButton, {}, card->mapToScene(QPointF(30, 15)).toPoint());
        QTRY_VERIFY(QmlHarness::visualItem(page, u"cardEditor"_s));
        QQuickItem *editor = QmlHarness::visualItem(page, u"cardEditor"_s);
        // The editor has to open with the card's present text, so that an edit starts from it.
        QCOMPARE(editor->property("text").toString(), u"Walk"_s);
        // Holds both leading spaces and a trailing line break; what is saved must have lost them
        // all and kept the space between the words.
        editor->setProperty("text", u"  Walk daily \n"_s);
        QTest::keyClick(harness.window(), Qt::Key_Return);
        QTRY_COMPARE(rig.board.columns().first().cards.first().text, u"Walk daily"_s);

        // Both lists offer this button by now. The checks below expect the card in the first list,
        // so the item found has to be that of Health.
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
        QVERIFY2(view.loadTwoLists(), qPrintable(view.harness.warningText()));
        // The card's id is what the drag carries as text, and what the test later uses to
        // recognize the card in its new list.
        const QString walk = rig.board.columns().first().cards.first().id;
        QmlHarness &harness = view.harness;

        const QList<QQuickItem *> cards = view.leftToRight(u"card"_s);
        const QList<QQuickItem *> columns = view.leftToRight(u"column"_s);
        QCOMPARE(cards.size(), 2);
        QCOMPARE(columns.size(), 2);
        // Becomes null by itself when the view is deleted, which lets the test ask later whether
        // the view is still there without touching freed memory.
        QPointer<QQuickItem> dragged = cards.first();
        QObject *drag = attachedDrag(dragged);
        QVERIFY(drag);

        // What the platform's drag does: the source's drag starts, the drop arrives while it runs, then it ends.
        QVERIFY(QMetaObject::invokeMethod(drag, "dragStarted"));
        QQuickItem *target = onCard ? cards.last() : columns.last();
        // Either the middle of the other list's card, or a point 6 above the lower edge of the
        // list, in the free space below its cards.
        const QPoint at =
            target->mapToScene({target->width() / 2, onCard ? target->height() / 2 : target->height() - 6}).toPoint();
        QMimeData mime;
        mime.setText(walk);
        // Qt Quick hands a drop only to items that took the drag when it came in, so a drop
        // without this enter event would reach nobody.
        QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(harness.window(), &enter);
        QDropEvent dropped(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(harness.window(), &dropped);
        QVERIFY(dropped.isAccepted());
        QCoreApplication::processEvents();
        // processEvents() does not carry out deleteLater() calls made at this level, so they are
        // forced through here. A view that the drop's handler had scheduled for deletion would now
        // be gone, and the next check would see it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dragged);
        // The board must be unchanged as well: Walk stays in Health until the drag has ended.
        QCOMPARE(rig.board.columns().first().cards.size(), 1);

        QVERIFY(QMetaObject::invokeMethod(drag, "dragFinished", Q_ARG(Qt::DropAction, Qt::MoveAction)));
        QTRY_COMPARE(rig.board.columns().last().cards.size(), 2);
        // Dropped on the card Save, Walk takes its place and the list reads Walk, Save, index 0.
        // Dropped on the free space it goes to the end, index 1.
        QCOMPARE(rig.board.columns().last().cards.at(onCard ? 0 : 1).id, walk);
        QVERIFY(rig.board.columns().first().cards.isEmpty());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // A card picked up with the pointer is carried as a picture of itself, held where the pointer took it, through
    // the platform's drag that its handler starts; the other list lights its outline while the card hovers over its
    // free space, and the card moves there when dropped.
    void dragCarriesThePictureOfTheCard_data()
    {
        // Positive values count from the card's top left corner, negative ones from its bottom
        // right, so the rows need not know the card's size.
        QTest::addColumn<QPointF>("grabbedFromCorner");
        QTest::addColumn<bool>("onCard");
        QTest::newRow("taken near its top left, dropped on the other list") << QPointF(24, 12) << false;
        QTest::newRow("taken near its bottom right, dropped on a card") << QPointF(-16, -8) << true;
    }
    void dragCarriesThePictureOfTheCard()
    {
        if (QGuiApplication::platformName() == u"offscreen"_s)
            QSKIP("the offscreen platform ends every drag at once; this runs on a display of its own");
        QFETCH(QPointF, grabbedFromCorner);
        QFETCH(bool, onCard);
        PageRig view;
        VisionRig &rig = view.rig;
        QVERIFY2(view.loadTwoLists(), qPrintable(view.harness.warningText()));
        const QString walk = rig.board.columns().first().cards.first().id;
        QmlHarness &harness = view.harness;
        QQuickWindow *window = harness.window();
        const QList<QQuickItem *> cards = view.leftToRight(u"card"_s);
        const QList<QQuickItem *> columns = view.leftToRight(u"column"_s);
        QQuickItem *card = cards.first();
        // Kept as a value now, because the card's view may be gone once the move has rebuilt the
        // lists.
        const QSize cardSize = card->size().toSize();
        QObject *drag = attachedDrag(card);
        QVERIFY(drag);

        // For a card 240 wide and 40 high, (-16, -8) becomes (224, 32), while (24, 12) stays as it
        // is.
        const QPointF grabbed(grabbedFromCorner.x() < 0 ? card->width() + grabbedFromCorner.x() : grabbedFromCorner.x(),
                              grabbedFromCorner.y() < 0 ? card->height() + grabbedFromCorner.y()
                                                        : grabbedFromCorner.y());
        QQuickItem *target = onCard ? cards.last() : columns.last();
        const QPoint to =
            target->mapToScene({target->width() / 2, onCard ? target->height() / 2 : target->height() - 6}).toPoint();
        // When the platform's drag starts: what it carries; then the pointer goes to the other list and lets go there,
        // inside the drag's own loop.
        QPixmap carried;
        QPoint hotSpot;
        // The other list's outline while the card hovers over it.
        QObject *outline = columns.last()->property("border").value<QObject *>();
        bool highlighted = false;
        // The attached drag's type is Qt's own, without a public header: its signal is found by name.
        const QMetaObject *dragType = drag->metaObject();
        QVERIFY(connect(drag, dragType->method(dragType->indexOfSignal("dragStarted()")), this,
                        metaObject()->method(metaObject()->indexOfSlot("noteDragStart()"))));
        m_dragStarted = [&] {
            // The QDrag may be a child of the drag's source item or of the attached object, so
            // both are searched. If neither has one, the picture stays null and the check after
            // the drop fails.
            QObject *owner = drag->property("source").value<QObject *>();
            QDrag *platformDrag = owner ? owner->findChild<QDrag *>() : nullptr;
            if (!platformDrag)
                platformDrag = drag->findChild<QDrag *>();
            if (platformDrag) {
                carried = platformDrag->pixmap();
                hotSpot = platformDrag->hotSpot();
            }
            // The signal comes before the drag's nested event loop starts, so a move sent right
            // here would be too early. The zero timer fires once that loop runs. The target point
            // and window are captured by value, the results by reference to the test's locals,
            // which outlive the drag.
            QTimer::singleShot(0, window, [&, window, to] {
                // Both the real cursor and the window's own mouse event are moved, so that the
                // platform and Qt Quick agree on where the pointer is.
                QCursor::setPos(window->mapToGlobal(to));
                QTest::mouseMove(window, to);
                // Read between the move and the release, because the highlight belongs to the
                // hovering and not to the finished drop. A width above 1 counts as lit.
                highlighted = outline->property("width").toReal() > 1;
                QTest::mouseRelease(window, Qt::LeftButton, {}, to);
            });
        };

        const QPoint from = card->mapToScene(grabbed).toPoint();
        QCursor::setPos(window->mapToGlobal(from));
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        // The pointer leaves the pressed point in steps, up to (32, 16) away, so the movement
        // passes the distance below which a press still counts as a click.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(window, from + QPoint(8 * step, 4 * step));
        QTRY_COMPARE(rig.board.columns().last().cards.size(), 2);
        QCOMPARE(rig.board.columns().last().cards.at(onCard ? 0 : 1).id, walk);
        QVERIFY(rig.board.columns().first().cards.isEmpty());
        QVERIFY(!carried.isNull());
        // Compared in device independent units: on a screen with a ratio of 2, a picture of 480 by
        // 80 pixels still matches a card of 240 by 40.
        QCOMPARE(carried.deviceIndependentSize().toSize(), cardSize);
        // The hot spot has to be the grabbed point in the card's coordinates, or the picture would
        // jump under the pointer when the drag starts.
        QCOMPARE(hotSpot, grabbed.toPoint());
        // The outline is required only over the list's free space; hovering over a card makes no
        // such demand.
        if (!onCard)
            QVERIFY(highlighted);
        const QString name = u"visionpage-carried-card-"_s +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(carried.save(QDir(QCoreApplication::applicationDirPath()).filePath(name)));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // "Move to" in a card's menu offers every list, the card's own too, and moves the card to the bottom of the
    // one clicked.
    void moveToMovesTheCard()
    {
        PageRig view;
        VisionRig &rig = view.rig;
        QVERIFY2(view.loadTwoLists(), qPrintable(view.harness.warningText()));
        QmlHarness &harness = view.harness;
        QQuickItem *card = QmlHarness::visualItem(view.page, u"card"_s);
        // Makes sure that the card found is Walk from Health, as the rest of the test depends on
        // which list it starts in.
        QCOMPARE(card->property("card").toMap().value(u"text"_s).toString(), u"Walk"_s);
        const auto click = [&harness](QQuickItem *item) {
            QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        // Asks a QML menu for the entry at an index through its invokable method. The result is
        // null when there is no such entry, so callers that may be early test it first.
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
        // The entry that opens the submenu is found by position, so adding or moving entries above
        // it in the card's menu changes this index.
        QTRY_VERIFY(itemAt(menu, 2) && itemAt(menu, 2)->isVisible());
        click(itemAt(menu, 2));
        QTRY_VERIFY(moveMenu->property("opened").toBool());
        // Both lists are offered, though the card already is in Health.
        QTRY_COMPARE(moveMenu->property("count").toInt(), 2);
        QCOMPARE(itemAt(moveMenu, 0)->property("text").toString(), u"Health"_s);
        QCOMPARE(itemAt(moveMenu, 1)->property("text").toString(), u"Wealth"_s);
        // An entry can exist before it is laid out. The click aims at its middle, which is
        // meaningful only once it has a height.
        QTRY_VERIFY(itemAt(moveMenu, 1)->height() > 0);
        // The menus have gone by the time the card moves, which rebuilds the lists and so the menu's own items.
        bool menuShownAtMove = false;
        // The state is caught at the moment the board changes; looking after the wait below would
        // miss a menu that closed just after the move. "visible" is used and not "opened", because
        // it stays true while a popup's exit transition is still running.
        connect(&rig.board, &BoardStore::columnsChanged, this, [&] {
            menuShownAtMove = menu->property("visible").toBool() || moveMenu->property("visible").toBool();
        });
        click(itemAt(moveMenu, 1));
        QTRY_COMPARE(rig.board.columns().last().cards.size(), 2);
        QVERIFY(!menuShownAtMove);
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
        // Every third list gets 40 cards, the others the remainder of their number by 4: lists 1
        // to 5 hold 1, 2, 40, 0 and 1. Cards 0, 3, 6 and so on have the long text, so lists differ
        // in card heights as well as in length.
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
        // Taken before any scrolling and compared at the end, when other lists are in sight.
        const qreal height = area->height();

        // childrenChanged comes both when a list's view is added and when one is removed, so this
        // counts the two together. A layout that kept building and dropping lists would drive it
        // past the limit of 60 checked below.
        int built = 0;
        connect(lists->property("contentItem").value<QQuickItem *>(), &QQuickItem::childrenChanged, this,
                [&built] { ++built; });
        // Notches 40 ms apart by their time stamps, as a wheel gives them; the view scrolls on its own clock.
        const QPointF at = lists->mapToScene(QPointF(lists->width() / 2, 40));
        // The events carry made-up times that grow by 40, so the spacing the view is told of does
        // not depend on how long the test waits between notches.
        ulong time = 1000;
        // True when the right edge of the add-list tile lies within the view, with half a pixel
        // allowed for rounding. While the tile is not built yet the answer is false, and the
        // scrolling goes on.
        const auto inSight = [&] {
            QQuickItem *tile = QmlHarness::visualItem(page, u"addListTile"_s);
            return tile && tile->mapToItem(lists, QPointF(tile->width(), 0)).x() <= lists->width() + 0.5;
        };
        // The limit of 60 notches lets a board that never reaches its end fail at the check after
        // the loop instead of running for ever.
        for (int notch = 0; notch < 60 && !inSight(); ++notch) {
            // An angle delta of 120 is one notch of a common wheel. It is given on the x axis, and
            // the negative sign moves the view towards the lists on the right.
            QWheelEvent wheel(at, harness.window()->mapToGlobal(at), {}, QPoint(-120, 0), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            wheel.setTimestamp(time += 40);
            QCoreApplication::sendEvent(harness.window(), &wheel);
            // Each notch has to come to rest before the next is sent, so a view that never stops
            // moving fails here.
            QTRY_VERIFY(!lists->property("moving").toBool());
        }
        QVERIFY(inSight());
        QCOMPARE(area->height(), height);
        QVERIFY2(built < 60, qPrintable(QString::number(built)));
        const QList<QQuickItem *> titles = itemsNamed(lists, u"columnTitle"_s);
        // The title is shown in capitals, so "List 12" is looked for as "LIST 12".
        QVERIFY(std::any_of(titles.begin(), titles.end(),
                            [](QQuickItem *title) { return title->property("text").toString() == u"LIST 12"_s; }));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The picture's description takes a click anywhere in its box, below its first line too.
    void sceneFieldTakesClicksInItsWholeBox_data()
    {
        // A distance up from the lower edge of the box; a negative value stands for the first
        // line, which is measured from the top of the field instead.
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
        // Waits for the box to have its full height, since the click positions are worked out from
        // it.
        QTRY_VERIFY(box->height() >= 88);
        // Without this the last check would prove nothing, as a field that had the focus from the
        // start would pass it.
        QVERIFY(!field->hasActiveFocus());
        // In a box 88 high, 20 gives y = 68 and 4 gives y = 84, close to the lower edge. The first
        // line is taken as 8 below the top of the field.
        const qreal y = fromBottom < 0 ? field->y() + 8 : box->height() - fromBottom;
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          box->mapToScene(QPointF(box->width() / 2, y)).toPoint());
        QTRY_VERIFY(field->hasActiveFocus());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The moc include that follows is needed because the class with Q_OBJECT is defined in a source
// file and not in a header; it has to come after the class.
QTEST_MAIN(TestVisionPageView)
#include "tst_visionpageview.moc"
