/*
 * Turns the listed widgets and today's record into the rows and footer of a status list. split
 * parts the layout's widgets by done, rowWidgets cuts and extends that selection by the view
 * state, and rows adds the symbol, title and status. Rows, statuses and counts are worked out
 * again at each call, so changed carries no data and listeners have to ask anew. The open row and
 * the two toggles are the only view state held here.
 */
#include "DayList.h"

#include "EssenceLedger.h"
#include "JournalRules.h"
#include "TodayLayout.h"
#include "TodayStore.h"

#include "Language.h"
#include "Text.h"

#include <algorithm>

namespace {

using W = TodayWidget;

bool written(const QString &text)
{
    return !text.isEmpty();
}

} // namespace

DayList::DayList(TodayLayout &layout, TodayStore &today, EssenceLedger &essence, SlippingCount slipping,
                 QObject *parent)
    : QObject(parent)
    , m_layout(layout)
    , m_today(today)
    , m_essence(essence)
    , m_slipping(std::move(slipping))
{
    // Rows draw on the layout, the day, the spane entries and the balances, so each of these
    // signals is passed on as changed. The slipping count is a plain callback, read afresh at each
    // query.
    connect(&m_layout, &TodayLayout::changed, this, &DayList::changed);
    connect(&m_today, &TodayStore::daysChanged, this, &DayList::changed);
    connect(&m_today, &TodayStore::spaneChanged, this, &DayList::changed);
    connect(&m_essence, &EssenceLedger::balancesChanged, this, &DayList::changed);
}

qsizetype DayList::slippingCount() const
{
    // Calling an empty std::function throws, hence the test.
    return m_slipping ? m_slipping() : 0;
}

bool DayList::done(TodayWidget widget) const
{
    const TodayStore::Day day = m_today.today();
    switch (widget) {
    // all_of is true for an empty list, so any_of first has to find a task with text.
    case W::tasks:
        // A task's text is not trimmed: a space is a task.
        return std::any_of(day.tasks.cbegin(), day.tasks.cend(), [](const auto &t) { return written(t.text); }) &&
               std::all_of(day.tasks.cbegin(), day.tasks.cend(), [](const auto &t) { return t.done; });
    case W::alive:
        return day.alive && !Text::isSpaceBlank(*day.alive);
    case W::appreciate:
        return std::none_of(day.gratitude.cbegin(), day.gratitude.cend(),
                            [](const QString &line) { return Text::isSpaceBlank(line); });
    case W::journal:
        // With just the morning answers filled, the widget goes from done back to undone when the
        // evening begins.
        return JournalRules::filled(JournalRules::isEvening(m_today.now()) ? day.pmAnswers : day.amAnswers);
    case W::zovoz:
        return m_today.zovozScore(day, m_today.now()).has_value();
    case W::authenticity:
        return day.authenticity.has_value();
    case W::prayer:
        return day.practices && std::any_of(day.practices->cbegin(), day.practices->cend(), [](const QString &name) {
                   return name.startsWith(QLatin1String("prayer"));
               });
    case W::slipping:
        return slippingCount() == 0;
    // These have no finished state: they stay in the undone half and count towards the row limit
    // and the show-all total.
    case W::inner:
    case W::essence:
    case W::momentum:
    case W::nextStep:
        return false;
    }
    return false;
}

QString DayList::rawStatus(TodayWidget widget) const
{
    const TodayStore::Day day = m_today.today();
    switch (widget) {
    case W::tasks: {
        // Tasks without text are left out of both counts: with three tasks, one of them empty and
        // one of the others done, the status is "1 of 2".
        const auto texts =
            std::count_if(day.tasks.cbegin(), day.tasks.cend(), [](const auto &t) { return written(t.text); });
        if (texts == 0)
            return ::tr("add three");
        const auto finished = std::count_if(day.tasks.cbegin(), day.tasks.cend(),
                                            [](const auto &t) { return written(t.text) && t.done; });
        return trf("%lld of %lld", qint64(finished), qint64(texts));
    }
    case W::alive:
        return done(widget) ? ::tr("set") : ::tr("open");
    case W::appreciate: {
        const auto lines = std::count_if(day.gratitude.cbegin(), day.gratitude.cend(),
                                         [](const QString &line) { return !Text::isSpaceBlank(line); });
        return trf("%lld of 3", qint64(lines));
    }
    case W::journal:
        if (JournalRules::isEvening(m_today.now()))
            return done(widget) ? ::tr("evening written") : ::tr("tonight");
        return done(widget) ? ::tr("morning written") : ::tr("morning open");
    case W::zovoz: {
        const auto score = m_today.zovozScore(day, m_today.now());
        return score ? trf("%lld today", qint64(*score)) : ::tr("open");
    }
    case W::authenticity:
        return day.authenticity ? trf("%lld of 5", qint64(*day.authenticity)) : ::tr("open");
    case W::inner: {
        const auto latest = m_today.latestSpane();
        return latest ? trf("balance %lld", qint64(latest->positive - latest->negative)) : QString();
    }
    case W::essence:
        return QString::number(m_essence.total());
    case W::prayer:
        return done(widget) ? ::tr("prayed") : QString();
    case W::slipping: {
        const qsizetype count = slippingCount();
        return count > 0 ? QString::number(count) : ::tr("nothing");
    }
    case W::momentum:
    case W::nextStep:
        return QString();
    }
    return QString();
}

QString DayList::status(TodayWidget widget) const
{
    const QString text = rawStatus(widget);
    // The rest of the text starts at first.size(), so a first character that takes more than one
    // UTF-16 unit is replaced whole. An empty text stays empty.
    const QString first = Text::firstCharacters(text, 1);
    return first.toUpper() + text.mid(first.size());
}

DayList::Split DayList::split() const
{
    Split parts;
    // Appending in listed order keeps the layout's order within both halves.
    for (TodayWidget widget : m_layout.listed())
        (done(widget) ? parts.done : parts.undone).append(widget);
    return parts;
}

QList<TodayWidget> DayList::rowWidgets() const
{
    // Needed beside split to check the open widget: m_open is not cleared when its widget leaves
    // the layout, but the widget gets no row until it is listed again.
    const QList<TodayWidget> listed = m_layout.listed();
    const Split parts = split();
    QList<TodayWidget> rows = parts.undone;
    // With seven undone widgets and the seventh open, the cut leaves five rows and the open one
    // comes back as the sixth.
    if (!m_showAll && rows.size() > undoneShown)
        rows.resize(undoneShown);
    // An open row stays until it is closed, whatever the limit or its done state says.
    if (m_open && listed.contains(*m_open) && !rows.contains(*m_open))
        rows.append(*m_open);
    if (m_showDone) {
        for (TodayWidget widget : parts.done) {
            // An open widget that is done was appended above; without this test it would appear
            // twice.
            if (!rows.contains(widget))
                rows.append(widget);
        }
    }
    return rows;
}

QList<DayRow> DayList::rows() const
{
    QList<DayRow> rows;
    for (TodayWidget widget : rowWidgets()) {
        const bool isDone = done(widget);
        // Comparing the optional with a widget is false while no row is open.
        rows.append({widget, TodayWidgets::symbol(widget), ::tr(TodayWidgets::title(widget)), status(widget), isDone,
                     widget == W::slipping && !isDone, m_open == widget});
    }
    return rows;
}

void DayList::openRow(TodayWidget widget)
{
    m_open = m_open == widget ? std::nullopt : std::optional(widget);
    Q_EMIT changed();
}

void DayList::toggleShowAll()
{
    m_showAll = !m_showAll;
    Q_EMIT changed();
}

void DayList::toggleShowDone()
{
    m_showDone = !m_showDone;
    Q_EMIT changed();
}

bool DayList::showAllShown() const
{
    // Counts the undone widgets, not the visible rows, and ignores m_showAll, so the button stays
    // to offer "Show fewer" once the list is expanded.
    const Split parts = split();
    return parts.undone.size() > undoneShown;
}

QString DayList::showAllLabel() const
{
    if (m_showAll)
        return ::tr("Show fewer");
    const Split parts = split();
    // The number is the total, not what is held back: seven undone widgets give "Show all 7".
    return trf("Show all %lld", qint64(parts.undone.size()));
}

bool DayList::doneShown() const
{
    // m_showDone plays no part, so the button remains for hiding the done rows again.
    const Split parts = split();
    return !parts.done.isEmpty();
}

QString DayList::doneLabel() const
{
    if (m_showDone)
        return ::tr("Hide done");
    const Split parts = split();
    return trf("%lld done", qint64(parts.done.size()));
}
