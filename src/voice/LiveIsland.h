#pragma once

#include "IslandScreens.h"
#include "WindowList.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class Timer;

// The one shared display of timed activities. Producers hand it activities; it shows them as a pill at the
// top centre of the screen under the pointer, which grows into the list of all activities while the pointer
// rests on it, or, while other windows already cover that place, as the tray icon whose menu lists them. A
// 1 s sweep keeps countdowns current and drops activities that ended over a minute ago; while collapsed the
// place is checked again every 2 s and whenever the screens change. The views bind to its properties.
class LiveIsland : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int rowContentHeight READ rowContentHeight NOTIFY rowsChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(int appearances READ appearances NOTIFY appearancesChanged)
    Q_PROPERTY(bool beside READ beside NOTIFY layoutChanged)
    Q_PROPERTY(int barHeight READ barHeight NOTIFY layoutChanged)
    Q_PROPERTY(QRect frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(bool panelVisible READ panelVisible NOTIFY panelVisibleChanged)
    Q_PROPERTY(bool trayVisible READ trayVisible NOTIFY trayChanged)
    Q_PROPERTY(QString trayText READ trayText NOTIFY trayChanged)
    Q_PROPERTY(QString traySymbol READ traySymbol NOTIFY trayChanged)
    Q_PROPERTY(QString trayTooltip READ trayTooltip NOTIFY trayChanged)

public:
    struct Activity
    {
        QString id;
        QString symbol;
        QString title;
        QDateTime ends; // an invalid date stands for the open-ended distant future
        double total = 0;
        std::optional<QString> doneTitle;
        std::optional<QString> endTitle;
        std::optional<QString> barTitle;
        std::optional<QString> endsLabel;
        // Two activities are the same when what the bar shows of them is: id, end, title and bar title.
        bool operator==(const Activity &other) const
        {
            return id == other.id && ends == other.ends && title == other.title && barTitle == other.barTitle;
        }
        bool openEnded() const { return !ends.isValid(); }
    };
    using Extra = QPair<QString, std::function<void()>>;

    struct Layout
    {
        int barHeight = 30;
        bool beside = false; // other windows cover the pill's place: the tray form shows instead
        bool operator==(const Layout &other) const = default;
    };

    // One line of the tray menu: a disabled label, a separator, or an action run through runMenuAction().
    struct MenuEntry
    {
        enum class Kind { Label, Separator, Action };
        Kind kind = Kind::Label;
        QString text;
        int action = 0; // for actions: the number to hand to runMenuAction()
        bool operator==(const MenuEntry &other) const = default;
    };

    static constexpr std::chrono::milliseconds sweepInterval{1000};
    static constexpr std::chrono::milliseconds collapseDelay{350};
    static constexpr std::chrono::milliseconds shrinkDelay{550};
    static constexpr int collapsedWidth = 200;
    static constexpr int expandedWidth = 420;
    static constexpr int rowHeight = 58;

    // An island with nowhere to show: it keeps the activities and their actions only.
    explicit LiveIsland(Clock &clock, QObject *parent = nullptr);
    // textScale gives the interface's text size factor (1 when unset).
    LiveIsland(Clock &clock, WindowList &windows, IslandScreens &screens, std::function<double()> textScale = {},
               QObject *parent = nullptr);
    ~LiveIsland() override;

    // A title cut to at most limit characters, at a blank in its second half when there is one, with "…".
    static QString shortened(const QString &text, int limit);
    // The countdown text: "1h 05m" from one hour up, "4:07" below, "0:00" once over; one to three bullets,
    // one step a second, for an open-ended activity.
    static QString timeLeft(const QDateTime &ends, const QDateTime &now);
    // The frames of other windows that reach the top of the screen and overlap the strip; docks, the
    // desktop, hidden windows, windows of this process and full-width bars never count.
    static QList<QRect> othersOnTop(const QList<WindowList::Window> &windows, const IslandScreens::Screen &screen,
                                    const QRect &strip, qint64 ownPid);

    // Adds the activity, or replaces the one with the same id, and shows the island.
    void set(const Activity &activity, std::function<void()> onDone = {}, std::function<void()> onEnd = {},
             QList<Extra> extras = {});
    // Removes the activity with the id, its actions with it; hides the island when none is left.
    void remove(const QString &id);
    // Run the stored done or end action of the activity; neither removes anything.
    Q_INVOKABLE void done(const QString &id);
    Q_INVOKABLE void end(const QString &id);
    // The pointer entered (true) or left (false) the pill.
    Q_INVOKABLE void setExpanded(bool on);

    QList<Activity> activities() const { return m_activities; }
    std::optional<Activity> activity(const QString &id) const;
    bool expanded() const { return m_expanded; }
    int appearances() const { return m_appearances; }
    Layout layout() const { return m_layout; }
    bool beside() const { return m_layout.beside; }
    int barHeight() const { return m_layout.barHeight; }
    QRect frame() const { return m_frame; }
    bool panelVisible() const { return m_panelVisible; }
    bool trayVisible() const { return m_trayVisible; }
    bool sweeping() const;

    // For the views: one map per activity (id, symbol, title, countdown, progress, doneTitle, endTitle).
    QVariantList rows() const;
    // The height of one row's content in the expanded list, at the interface's text size.
    int rowContentHeight() const;
    QString trayText() const;
    QString traySymbol() const;
    QString trayTooltip() const;
    // The tray menu as it is built each time it opens.
    QList<MenuEntry> menu();
    void runMenuAction(int action);

Q_SIGNALS:
    void activitiesChanged();
    void rowsChanged();
    void expandedChanged();
    void appearancesChanged();
    void layoutChanged();
    void frameChanged();
    void panelVisibleChanged();
    void trayChanged();

private:
    struct Geometry
    {
        QRect frame;
        Layout layout;
    };
    struct Handlers
    {
        std::function<void()> done;
        std::function<void()> end;
    };

    void show();
    void hide();
    void tick();
    void place();
    Geometry geometry(bool expanded) const;
    bool covered(const IslandScreens::Screen &screen, const QRect &strip) const;
    void applyMode();
    void setPanelVisible(bool visible);
    void setTrayVisible(bool visible);
    void collapseNow();

    Clock &m_clock;
    WindowList *m_windows = nullptr;
    IslandScreens *m_screens = nullptr;
    std::function<double()> m_textScale;
    QList<Activity> m_activities;
    QHash<QString, Handlers> m_handlers;
    QHash<QString, QList<Extra>> m_extras;
    QHash<int, std::function<void()>> m_menuActions;
    bool m_expanded = false;
    int m_appearances = 0;
    Layout m_layout;
    QRect m_frame;
    bool m_panelVisible = false;
    bool m_trayVisible = false;
    bool m_toldNoTray = false;
    std::unique_ptr<Timer> m_sweep;
    std::unique_ptr<Timer> m_collapse;
    std::unique_ptr<Timer> m_shrink;
    int m_ticks = 0;
};
