/*
 * Keeps a list of activities sorted by their end and shows it as a pill at the top of the screen
 * or, when another window covers that place, in the tray. set() and remove() change the list,
 * geometry() works out form and frame, place() stores them, and applyMode() switches the panel and
 * the tray so that one gives way to the other. A repeating timer runs tick(), which removes ended
 * activities and looks at the windows again. rows(), menu() and the tray texts are computed from
 * the list at each call, so a view reads them anew after a signal.
 */
#include "LiveIsland.h"

#include "Clock.h"
#include "Language.h"
#include "Log.h"
#include "TimeText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 sweepGraceSeconds = 60;
constexpr int trayTitleLimit = 14;

// The user-perceived characters of a text.
QStringList graphemes(const QString &text)
{
    // A QString counts UTF-16 units, and one emoji can take several. Splitting at grapheme
    // boundaries keeps shortened() from cutting through a character.
    QStringList parts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        parts.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return parts;
}

// Stops a timer and lets it go once control returns to the event loop: it may be the one firing right now.
void drop(std::unique_ptr<Timer> &timer)
{
    if (!timer)
        return;
    timer->stop();
    // Giving up ownership leaves the pointer null, which is how show() and setExpanded() see that
    // no such timer is running.
    timer.release()->deleteLater();
}

} // namespace

LiveIsland::LiveIsland(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{}

LiveIsland::LiveIsland(Clock &clock, WindowList &windows, IslandScreens &screens, std::function<double()> textScale,
                       QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_windows(&windows)
    , m_screens(&screens)
    , m_textScale(std::move(textScale))
{
    connect(m_screens, &IslandScreens::screensChanged, this, [this] {
        // With no activities nothing is shown, and the next show() places the island anyway.
        if (!m_activities.isEmpty())
            place();
    });
}

LiveIsland::~LiveIsland() = default;

QString LiveIsland::shortened(const QString &text, int limit)
{
    const QStringList characters = graphemes(text);
    if (limit >= characters.size())
        return text;
    const QStringList head = characters.mid(0, limit);
    // Cuts at the last blank if that keeps at least half the limit. With limit 14, "Breathing with
    // the ocean" has its last blank at 9 among the first 14 characters and becomes "Breathing…".
    // Without a usable blank, 13 characters and the ellipsis remain.
    const qsizetype blank = head.lastIndexOf(QStringLiteral(" "));
    if (blank >= 0 && blank >= limit / 2)
        return head.mid(0, blank).join(QString()) + QChar(0x2026);
    return head.mid(0, std::max(limit - 1, 0)).join(QString()) + QChar(0x2026);
}

QString LiveIsland::timeLeft(const QDateTime &ends, const QDateTime &now)
{
    if (!ends.isValid()) {
        // Whole seconds since 2001-01-01 00:00:00 UTC, the reference the dots count from.
        const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        const qint64 seconds = qint64(std::floor(reference.msecsTo(now) / 1000.0));
        // One to three dots, one more each second: 7 seconds give 2 dots. The second remainder
        // keeps the count positive for a clock before 2001, so −1 gives 3 dots.
        const qint64 count = ((seconds % 3) + 3) % 3 + 1;
        return QString(count, QChar(0x2022));
    }
    // Rounding up makes 59.2 s read "1:00", and "0:00" appears only once the end is reached. 3725
    // s read "1h 02m". Past ends stay at zero.
    const qint64 seconds = std::max<qint64>(0, qint64(std::ceil(now.msecsTo(ends) / 1000.0)));
    if (seconds >= 3600)
        return QStringLiteral("%1h %2m").arg(seconds / 3600).arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QList<QRect> LiveIsland::othersOnTop(const QList<WindowList::Window> &windows, const IslandScreens::Screen &screen,
                                     const QRect &strip, qint64 ownPid)
{
    QList<QRect> covering;
    for (const WindowList::Window &window : windows) {
        // An ownPid of 0 excludes nothing, so windows that report no process still count as
        // others.
        if (window.pid == ownPid && ownPid != 0)
            continue;
        if (window.type == WindowList::Type::Dock || window.type == WindowList::Type::Desktop || window.hidden)
            continue;
        if (window.frame.isEmpty())
            continue;
        // Only a window within 2 px of the screen's top edge and narrower than 80% of it counts:
        // on a 1920 px screen, less than 1536 px. A maximised window therefore doesn't send the
        // island to the tray.
        const bool atTop = window.frame.top() <= screen.frame.top() + 2;
        const bool narrow = window.frame.width() < 0.8 * screen.frame.width();
        if (atTop && narrow && window.frame.intersects(strip))
            covering.append(window.frame);
    }
    return covering;
}

void LiveIsland::set(const Activity &activity, std::function<void()> onDone, std::function<void()> onEnd,
                     QList<Extra> extras)
{
    // Handlers and extras are stored before the early return, because an activity that compares
    // equal can still come with new functions.
    m_handlers.insert(activity.id, Handlers{std::move(onDone), std::move(onEnd)});
    m_extras.insert(activity.id, std::move(extras));
    // Nothing to redraw. In the tray form the panel is hidden, so the full path runs and refreshes
    // the tray.
    if (m_activities.contains(activity) && m_panelVisible)
        return;
    const auto same = std::find_if(m_activities.begin(), m_activities.end(),
                                   [&](const Activity &existing) { return existing.id == activity.id; });
    // Replacing the entry with the same id keeps ids unique, which activity() and remove() count
    // on.
    if (same != m_activities.end())
        *same = activity;
    else
        m_activities.append(activity);
    // Open-ended activities end in the distant future: after every dated one.
    std::stable_sort(m_activities.begin(), m_activities.end(), [](const Activity &a, const Activity &b) {
        // Two open-ended activities compare as equal, so the stable sort keeps their order and
        // their invalid dates are never compared.
        if (a.openEnded() || b.openEnded())
            return !a.openEnded() && b.openEnded();
        return a.ends < b.ends;
    });
    Q_EMIT activitiesChanged();
    Q_EMIT rowsChanged();
    show();
}

void LiveIsland::remove(const QString &id)
{
    m_handlers.remove(id);
    m_extras.remove(id);
    const qsizetype removed = m_activities.removeIf([&](const Activity &a) { return a.id == id; });
    // An unknown id emits no list signals, but the placement below is still checked.
    if (removed > 0) {
        Q_EMIT activitiesChanged();
        Q_EMIT rowsChanged();
    }
    if (m_activities.isEmpty()) {
        hide();
        return;
    }
    place();
    // place() signals only a changed layout or frame, while the tray shows the first activity,
    // which may now be another one.
    if (m_trayVisible)
        Q_EMIT trayChanged();
}

// A copy runs: a handler that removes its own activity would otherwise destroy itself while it runs.
void LiveIsland::done(const QString &id)
{
    // An unknown id gives an empty function, and nothing runs.
    const std::function<void()> action = m_handlers.value(id).done;
    if (action)
        action();
}

void LiveIsland::end(const QString &id)
{
    const std::function<void()> action = m_handlers.value(id).end;
    if (action)
        action();
}

std::optional<LiveIsland::Activity> LiveIsland::activity(const QString &id) const
{
    for (const Activity &a : m_activities) {
        if (a.id == id)
            return a;
    }
    return std::nullopt;
}

bool LiveIsland::sweeping() const
{
    return m_sweep && m_sweep->isActive();
}

void LiveIsland::show()
{
    // Without screens the list, its signals and the handlers still work; there is just nothing to
    // show and no sweep timer.
    if (!m_screens)
        return;
    const bool wasVisible = m_panelVisible;
    place();
    // place() calls this only when the layout changes, and before it stores the new frame. Calling
    // it again here lets the panel appear with its frame known.
    applyMode();
    // Only the step from hidden to visible counts as an appearance, not an update of a visible
    // panel or a move to the tray.
    if (!wasVisible && m_panelVisible) {
        ++m_appearances;
        Q_EMIT appearancesChanged();
    }
    if (!m_sweep) {
        m_sweep = m_clock.createTimer();
        m_sweep->setSingleShot(false);
        connect(m_sweep.get(), &Timer::timeout, this, &LiveIsland::tick);
        m_sweep->start(sweepInterval);
    }
}

void LiveIsland::hide()
{
    // All three timers go, so no late collapse or shrink can act on an empty island, and the next
    // show() starts collapsed.
    drop(m_sweep);
    drop(m_collapse);
    drop(m_shrink);
    if (m_expanded) {
        m_expanded = false;
        Q_EMIT expandedChanged();
    }
    setPanelVisible(false);
    setTrayVisible(false);
}

void LiveIsland::tick()
{
    const QDateTime now = m_clock.now();
    // remove() changes m_activities, so the loop walks a copy.
    const QList<Activity> snapshot = m_activities;
    for (const Activity &activity : snapshot) {
        // An activity that ended at 12:00:00 goes at the first tick after 12:01:00.
        if (activity.openEnded() || activity.ends.addSecs(sweepGraceSeconds) >= now)
            continue;
        // One with a done handler stays past its end, until the handler or its owner removes it.
        const auto handlers = m_handlers.constFind(activity.id);
        if (handlers != m_handlers.constEnd() && handlers->done)
            continue;
        remove(activity.id);
    }
    // The last remove() has already hidden the island and dropped the sweep timer.
    if (m_activities.isEmpty())
        return;
    ++m_ticks;
    // Every second tick is enough to follow the pointer to another screen or notice a covering
    // window. An expanded panel stays where it is.
    if (m_ticks % 2 == 0 && !m_expanded)
        place();
    Q_EMIT rowsChanged(); // the countdowns moved on
    if (m_trayVisible)
        Q_EMIT trayChanged();
}

bool LiveIsland::covered(const IslandScreens::Screen &screen, const QRect &strip) const
{
    if (!m_windows)
        return false;
    return !othersOnTop(m_windows->stacking(), screen, strip, QCoreApplication::applicationPid()).isEmpty();
}

LiveIsland::Geometry LiveIsland::geometry(bool expanded) const
{
    Geometry result;
    const std::optional<IslandScreens::Screen> screen = m_screens ? m_screens->screenUnderPointer() : std::nullopt;
    if (!screen)
        return result; // nowhere to show: an empty frame
    const double scale = m_textScale ? m_textScale() : 1.0;
    // Each row is rounded before multiplying, so the total is a whole number of equal rows.
    const int rows = int(std::round(rowHeight * scale)) * int(m_activities.size());
    // The screen's own x counts: a 1920 px wide screen that starts at 1920 has its middle at 2880.
    const int middle = screen->frame.x() + screen->frame.width() / 2;
    const int top = screen->available.top();
    // The probe is the collapsed pill's own place, 6 px below the top of the usable area.
    const int width = expanded ? expandedWidth : collapsedWidth;
    const QRect probe(middle - width / 2, top + 6, width, 30);
    // Without a tray there is nowhere else to go, so the pill stays even when covered.
    if (covered(*screen, probe) && (!m_screens || m_screens->trayAvailable())) {
        result.layout = Layout{30, true};
        return result;
    }
    const int height = expanded ? rows + 20 : 30;
    result.frame = QRect(middle - width / 2, top + 6, width, height);
    result.layout = Layout{30, false};
    return result;
}

void LiveIsland::place()
{
    const Geometry next = geometry(m_expanded);
    if (next.layout != m_layout) {
        m_layout = next.layout;
        Q_EMIT layoutChanged();
        applyMode();
    }
    // The tray form has no frame; m_frame keeps the pill's last place.
    if (m_layout.beside)
        return;
    if (next.frame != m_frame) {
        m_frame = next.frame;
        Q_EMIT frameChanged();
    }
}

void LiveIsland::applyMode()
{
    if (m_screens && !m_screens->trayAvailable() && !m_toldNoTray) {
        // The flag keeps this to one log line per island, although the mode is applied often.
        m_toldNoTray = true;
        Log::write(QStringLiteral("island tray unavailable, pill only"));
    }
    if (m_layout.beside) {
        setPanelVisible(false);
        // Checked before setTrayVisible() changes the flag, so only a real switch is logged.
        if (!m_trayVisible)
            Log::write(QStringLiteral("island mode=menubar"));
        setTrayVisible(true);
        // Emitted even if the tray was already visible, because set() may have changed what it
        // shows.
        Q_EMIT trayChanged();
        return;
    }
    if (m_trayVisible)
        Log::write(QStringLiteral("island mode=notch"));
    setTrayVisible(false);
    // The frame is empty when there is no screen, and then the panel must not appear.
    if (!m_activities.isEmpty() && !m_frame.isEmpty())
        setPanelVisible(true);
}

void LiveIsland::setPanelVisible(bool visible)
{
    if (visible == m_panelVisible)
        return;
    m_panelVisible = visible;
    Q_EMIT panelVisibleChanged();
}

void LiveIsland::setTrayVisible(bool visible)
{
    if (visible == m_trayVisible)
        return;
    m_trayVisible = visible;
    Q_EMIT trayChanged();
}

void LiveIsland::setExpanded(bool on)
{
    if (on) {
        // A pointer that comes back within the delay cancels the pending collapse.
        drop(m_collapse);
        if (m_expanded)
            return;
        m_expanded = true;
        Q_EMIT expandedChanged();
        place(); // the panel grows first; the view then lays out its rows
        return;
    }
    // Repeated calls don't prolong a collapse that is already counting down.
    if (!m_expanded || m_collapse)
        return;
    m_collapse = m_clock.createTimer();
    connect(m_collapse.get(), &Timer::timeout, this, &LiveIsland::collapseNow);
    m_collapse->start(collapseDelay);
}

void LiveIsland::collapseNow()
{
    drop(m_collapse);
    // The pointer is still on the panel, so it stays open; the next setExpanded(false) starts a
    // new delay.
    if (m_panelVisible && m_screens && m_frame.contains(m_screens->pointer()))
        return;
    m_expanded = false;
    Q_EMIT expandedChanged();
    // The view shrinks first, then the panel.
    m_shrink = m_clock.createTimer();
    connect(m_shrink.get(), &Timer::timeout, this, [this] {
        drop(m_shrink);
        if (!m_expanded)
            place();
    });
    m_shrink->start(shrinkDelay);
}

QVariantList LiveIsland::rows() const
{
    const QDateTime now = m_clock.now();
    QVariantList list;
    for (const Activity &activity : m_activities) {
        double progress = 0;
        // With a total of 300 s and 75 s left the progress is 0.75. Open-ended activities and
        // those without a total stay at 0, and the clamp covers an end further away than the
        // total.
        if (activity.total > 0 && !activity.openEnded()) {
            const double remaining = std::max(0.0, now.msecsTo(activity.ends) / 1000.0);
            progress = std::clamp(1 - remaining / activity.total, 0.0, 1.0);
        }
        QVariantMap row;
        row.insert(QStringLiteral("id"), activity.id);
        row.insert(QStringLiteral("symbol"), activity.symbol);
        row.insert(QStringLiteral("title"), activity.title);
        row.insert(QStringLiteral("countdown"), timeLeft(activity.ends, now));
        row.insert(QStringLiteral("progress"), progress);
        // A missing title reaches the view as an empty string.
        row.insert(QStringLiteral("doneTitle"), activity.doneTitle.value_or(QString()));
        row.insert(QStringLiteral("endTitle"), activity.endTitle.value_or(QString()));
        list.append(row);
    }
    return list;
}

int LiveIsland::rowContentHeight() const
{
    // 48 px at scale 1, 60 px at 1.25.
    return int(std::round(48 * (m_textScale ? m_textScale() : 1.0)));
}

QString LiveIsland::trayText() const
{
    if (m_activities.isEmpty())
        return {};
    // set() keeps the list sorted, so this is the activity that ends soonest.
    const Activity &first = m_activities.first();
    if (first.barTitle)
        return {};
    return QStringLiteral(" ") + shortened(first.title, trayTitleLimit) + QStringLiteral("  ") +
           timeLeft(first.ends, m_clock.now());
}

QString LiveIsland::traySymbol() const
{
    return m_activities.isEmpty() ? QString() : m_activities.first().symbol;
}

QString LiveIsland::trayTooltip() const
{
    return m_activities.isEmpty() ? QString() : m_activities.first().title;
}

QList<LiveIsland::MenuEntry> LiveIsland::menu()
{
    // Action numbers start at 1 again with each menu, and 0 marks labels and separators. A number
    // is therefore valid only until the next call of menu().
    m_menuActions.clear();
    const QDateTime now = m_clock.now();
    QList<MenuEntry> entries;
    const auto action = [&](const QString &title, std::function<void()> run) {
        const int number = int(m_menuActions.size()) + 1;
        m_menuActions.insert(number, std::move(run));
        entries.append(MenuEntry{MenuEntry::Kind::Action, title, number});
    };
    for (qsizetype index = 0; index < m_activities.size(); ++index) {
        const Activity &activity = m_activities[index];
        if (index > 0)
            entries.append(MenuEntry{MenuEntry::Kind::Separator, {}, 0});
        entries.append(MenuEntry{MenuEntry::Kind::Label, activity.title, 0});
        if (activity.endsLabel && !activity.openEnded()) {
            const QString at = TimeText::hoursAndMinutes(activity.ends.toLocalTime().time());
            entries.append(MenuEntry{MenuEntry::Kind::Label,
                                     ::tr("%1 at %2, in %3").arg(*activity.endsLabel, at, timeLeft(activity.ends, now)),
                                     0});
        }
        entries.append(MenuEntry{MenuEntry::Kind::Separator, {}, 0});
        const QString id = activity.id;
        // Captures the id, not the activity, so the handler is looked up when the entry is chosen
        // and a later set() still counts. Extras are copied as they are now.
        if (activity.doneTitle)
            action(*activity.doneTitle, [this, id] { done(id); });
        for (const Extra &extra : m_extras.value(id))
            action(extra.first, extra.second);
        if (activity.endTitle)
            action(*activity.endTitle, [this, id] { end(id); });
    }
    return entries;
}

void LiveIsland::runMenuAction(int action)
{
    // Runs a copy, as the action may rebuild the menu and clear the table. An unknown number does
    // nothing.
    const std::function<void()> run = m_menuActions.value(action);
    if (run)
        run();
}
