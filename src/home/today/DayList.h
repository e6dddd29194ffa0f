#pragma once

#include "TodayWidget.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class EssenceLedger;
class TodayLayout;
class TodayStore;

// One row of the Today page's status list: the widget's symbol and translated title, its translated status with the
// first character upper-cased (empty for none), whether today's part of it is finished, whether it warns, and
// whether its card is open under it.
struct DayRow
{
    TodayWidget widget = TodayWidget::tasks;
    QString symbol;
    QString title;
    QString status;
    bool done = false;
    bool warn = false;
    bool open = false;
    bool operator==(const DayRow &other) const = default;
};

// The rules of the Today page's status list: a row for every listed widget with its done state and status from
// today's record (the journal switches to the evening at 17:00), the open work first, at most five undone rows until
// all are asked for, done rows only on request, and one open row that stays until it is closed. The view state
// starts afresh with every list.
class DayList : public QObject
{
    Q_OBJECT

public:
    // How many things are slipping now. Until the slipping rules are handed in, nothing is.
    using SlippingCount = std::function<qsizetype()>;

    static constexpr qsizetype undoneShown = 5;

    DayList(TodayLayout &layout, TodayStore &today, EssenceLedger &essence, SlippingCount slipping = {},
            QObject *parent = nullptr);

    bool done(TodayWidget widget) const;
    // The status as the list shows it: translated, its first character upper-cased; empty for none.
    QString status(TodayWidget widget) const;
    // The widgets shown as rows, in order, and the rows themselves.
    QList<TodayWidget> rowWidgets() const;
    QList<DayRow> rows() const;

    std::optional<TodayWidget> open() const { return m_open; }
    bool showAll() const { return m_showAll; }
    bool showDone() const { return m_showDone; }
    // Opens the row's card, closing any other; the open row's click closes it.
    void openRow(TodayWidget widget);
    void toggleShowAll();
    void toggleShowDone();

    // The footer: the show-all button while six or more widgets are undone, the done button while any is done.
    bool showAllShown() const;
    QString showAllLabel() const;
    bool doneShown() const;
    QString doneLabel() const;

Q_SIGNALS:
    // The rows, the statuses or the view state changed.
    void changed();

private:
    struct Split
    {
        QList<TodayWidget> undone;
        QList<TodayWidget> done;
    };
    // The listed widgets, in order, parted by their done state.
    Split split() const;
    QString rawStatus(TodayWidget widget) const;
    qsizetype slippingCount() const;

    TodayLayout &m_layout;
    TodayStore &m_today;
    EssenceLedger &m_essence;
    SlippingCount m_slipping;
    std::optional<TodayWidget> m_open;
    bool m_showAll = false;
    bool m_showDone = false;
};
