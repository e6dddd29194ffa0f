#pragma once

#include "NavHistory.h"
#include "Page.h"
#include "PageEntry.h"
#include "PageTable.h"
#include "Space.h"
#include "SpaceEntry.h"

#include <QMap>
#include <QObject>
#include <QRectF>
#include <QVariantList>

#include <optional>

class Defaults;

// Which page the home window shows and how the user moves between pages: the page binding over "homePage",
// each space's last page, the spaces' order, the pins, the classic sidebar's order, stepping through tabs and
// spaces, and back and forward. Every value lives in the settings store, so any writer of "homePage" switches
// the page and everything survives a restart; only the history is kept for the run.
class Navigation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Page::Id current READ current NOTIFY currentChanged)
    Q_PROPERTY(PageEntry currentEntry READ currentEntry NOTIFY currentChanged)
    Q_PROPERTY(Space::Id currentSpace READ currentSpace NOTIFY currentChanged)
    Q_PROPERTY(bool classic READ classic WRITE setClassic NOTIFY classicChanged)
    Q_PROPERTY(bool showsTabs READ showsTabs NOTIFY listsChanged)
    Q_PROPERTY(bool showsTalkBar READ showsTalkBar NOTIFY currentChanged)
    Q_PROPERTY(bool fillsColumn READ fillsColumn NOTIFY currentChanged)
    Q_PROPERTY(bool accountShown READ accountShown NOTIFY currentChanged)
    Q_PROPERTY(QVariantList spaces READ spacesValue NOTIFY spacesChanged)
    Q_PROPERTY(QVariantList tabs READ tabsValue NOTIFY tabsChanged)
    Q_PROPERTY(QVariantList pinned READ pinnedValue NOTIFY pinnedChanged)
    // The English heading over the pins, translated where shown: "Pinned", or "Pin a page" over the suggestions.
    Q_PROPERTY(QString pinHeading READ pinHeading NOTIFY pinnedChanged)
    Q_PROPERTY(QVariantList suggestions READ suggestionsValue NOTIFY suggestionsChanged)
    Q_PROPERTY(QVariantList sidebarPages READ sidebarPagesValue NOTIFY sidebarPagesChanged)
    Q_PROPERTY(QVariantList sidebarPlaces READ sidebarPlacesValue NOTIFY sidebarPlacesChanged)
    Q_PROPERTY(int draggingPage READ draggingPageValue NOTIFY sidebarDragChanged)
    Q_PROPERTY(qreal dragOffset READ dragOffset NOTIFY sidebarDragChanged)
    Q_PROPERTY(int liftMilliseconds READ liftMillisecondsValue CONSTANT)
    Q_PROPERTY(qreal liftSlop READ liftSlopValue CONSTANT)

public:
    // A classic sidebar row is lifted for dragging by a press this long that moves less than this far.
    static constexpr int liftMilliseconds = 200;
    static constexpr qreal liftSlop = 10;

    explicit Navigation(Defaults &defaults, QObject *parent = nullptr);

    // The page shown: the stored one, or Today when the stored text names no page.
    Page::Id current() const;
    PageEntry currentEntry() const;
    Space::Id currentSpace() const { return PageTable::space(current()); }
    QMap<Space::Id, Page::Id> lastPages() const;
    // The space's last page, else its first page.
    Page::Id entryPage(Space::Id space) const;
    QList<Space::Id> orderedSpaces() const;
    QList<Page::Id> pinnedPages() const;
    QList<Page::Id> sidebarOrder() const;

    bool classic() const;
    void setClassic(bool classic);
    // The space tabs sit over the page only with the spaces sidebar and a space of two pages or more.
    bool showsTabs() const;
    // The current page fills the detail column itself (the chat and minds pages): no scrolling and no talk bar.
    bool fillsColumn() const;
    bool showsTalkBar() const { return !fillsColumn(); }
    // The account row of the sidebars is highlighted while its page shows.
    bool accountShown() const { return current() == Page::Id::Account; }

    QList<SpaceEntry> spaces() const;
    QList<PageEntry> tabs() const;
    QList<PageEntry> pinned() const;
    QList<PageEntry> suggestions() const;
    QString pinHeading() const;
    QList<PageEntry> sidebarPages() const;
    PageEntry entry(Page::Id page) const;
    const NavHistory &history() const { return m_history; }

    // The page binding: shows the page and remembers it as its space's last page.
    Q_INVOKABLE void show(Page::Id page);
    // The pages the sidebar's foot opens.
    Q_INVOKABLE void showSettings() { show(Page::Id::Settings); }
    Q_INVOKABLE void showAccount() { show(Page::Id::Account); }
    // Shows the entry page of the space.
    Q_INVOKABLE void showSpace(Space::Id space);
    // The next (+1) or previous (-1) page of the current space, wrapping; the first one from a stray page.
    Q_INVOKABLE void stepTab(int delta);
    // The entry page of the next (+1) or previous (-1) space in the user's order, wrapping.
    Q_INVOKABLE void stepSpace(int delta);
    // Back and forward store the page directly, so the spaces' last pages stay as they were.
    Q_INVOKABLE bool back();
    Q_INVOKABLE bool forward();
    // The pinned page at this place (from 0); false when there are fewer pins.
    Q_INVOKABLE bool showPinned(int index);
    Q_INVOKABLE void togglePin(Page::Id page);
    Q_INVOKABLE bool isPinned(Page::Id page) const;
    // A row dropped on another row of the spaces sidebar; false when the drop is refused.
    Q_INVOKABLE bool reorder(const QString &dragged, const QString &target);
    // The classic sidebar's rows report where they are; a dragged row moves next to the row under y.
    Q_INVOKABLE void setRowFrame(Page::Id page, qreal y, qreal height);
    Q_INVOKABLE void dragSidebarRow(Page::Id page, qreal y);
    Q_INVOKABLE void resetSidebarOrder();
    // A classic sidebar row's press-and-drag: the held row lifts, follows the pointer (its middle stays where it
    // was taken hold of) and moves through the order; dropping it lets it settle into its place.
    Q_INVOKABLE void liftSidebarRow(Page::Id page);
    Q_INVOKABLE void moveSidebarRow(Page::Id page, qreal startY, qreal y);
    Q_INVOKABLE void dropSidebarRow();
    std::optional<Page::Id> draggingPage() const { return m_dragging; }
    // How far the dragged row is drawn from its place in the list.
    qreal dragOffset() const;

Q_SIGNALS:
    void currentChanged();
    // What the lists are made from was stored anew; each list that came out different then tells its own change, so
    // the views rebuild only the rows that differ.
    void listsChanged();
    void spacesChanged();
    void tabsChanged();
    void pinnedChanged();
    void suggestionsChanged();
    void sidebarPagesChanged();
    void sidebarPlacesChanged();
    void classicChanged();
    void sidebarDragChanged();

private:
    QString text(const QString &key) const;
    QString shownRaw() const;
    void stored(const QString &key);
    void refreshLists();

    QVariantList spacesValue() const;
    QVariantList tabsValue() const;
    QVariantList pinnedValue() const;
    QVariantList suggestionsValue() const;
    QVariantList sidebarPagesValue() const;
    QVariantList sidebarPlacesValue() const;
    int draggingPageValue() const { return m_dragging ? int(*m_dragging) : -1; }
    int liftMillisecondsValue() const { return liftMilliseconds; }
    qreal liftSlopValue() const { return liftSlop; }
    qreal frameMiddle(Page::Id page) const;

    Defaults &m_defaults;
    NavHistory m_history;
    QString m_shown;
    QMap<Page::Id, QRectF> m_rowFrames;
    // The lists as last told.
    QList<SpaceEntry> m_spaces;
    QList<PageEntry> m_tabs;
    QList<PageEntry> m_pinned;
    QList<PageEntry> m_suggestions;
    QList<PageEntry> m_sidebarPages;
    QList<Page::Id> m_sidebarOrder;
    std::optional<Page::Id> m_dragging;
    qreal m_pointerY = 0;
    qreal m_grabY = 0;
};
