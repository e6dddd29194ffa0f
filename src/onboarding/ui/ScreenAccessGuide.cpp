/*
 * Shows a small floating panel that guides the user through granting screen access and keeps it
 * placed in relation to the desktop's settings window. show() starts a repeating timer that places
 * the panel again and ticks the access state; a grant is passed to the model given to show(), and
 * a close request from the state ends the following. The static helpers find the settings
 * programs, their running processes and the screens by which the panel is placed.
 */
#include "ScreenAccessGuide.h"

#include "AppModel.h"
#include "Clock.h"
#include "Log.h"
#include "X11Overlay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

#include <chrono>

ScreenAccessGuide::ScreenAccessGuide(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    // Connected before any showing tests the access, so access already on tells the model the first time.
    connect(&m_services.state, &ScreenAccessState::granted, this, [this] {
        // There is no model until the first show(), so a grant reported before then is passed
        // over.
        if (m_model)
            m_model->setScreenRecording(true);
    });
    connect(&m_services.state, &ScreenAccessState::closeRequested, this, &ScreenAccessGuide::close);
}

ScreenAccessGuide::~ScreenAccessGuide() = default;

void ScreenAccessGuide::show(AppModel &model, std::optional<ScreenAccessState::Stage> preview)
{
    // Set before the state is shown, because granted() can be emitted from within that call and
    // its handler needs the model.
    m_model = &model;
    m_services.state.show(preview);
    // The panel is built at the first showing and only hidden by close(), so later showings reuse
    // the loaded view.
    if (!m_panel) {
        m_panel = std::make_unique<QQuickView>(&m_services.engine, nullptr);
        m_panel->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        m_panel->setColor(Qt::transparent);
        m_panel->setResizeMode(QQuickView::SizeViewToRootObject);
        // Must precede setSource(), which creates the root object; the view then has its guide
        // from the start.
        m_panel->setInitialProperties({{QStringLiteral("guide"), QVariant::fromValue(this)}});
        m_panel->setSource(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Onboarding/ScreenAccessView.qml")));
        X11Overlay::markAsPanel(*m_panel);
        // The text is laid out after the first placing, and a stage's new words change the height: the panel is
        // placed again for the size it has, at once rather than at the next follow.
        if (QQuickItem *root = m_panel->rootObject()) {
            connect(root, &QQuickItem::implicitHeightChanged, this, &ScreenAccessGuide::place);
            connect(root, &QQuickItem::implicitWidthChanged, this, &ScreenAccessGuide::place);
        }
    }
    // Placed before it is shown, so that it does not first appear somewhere else and jump.
    place();
    m_panel->show();
    // Looked up again only for the log line, since place() does not return the frame it used.
    const std::optional<QRect> settings =
        ScreenAccessPlacement::settingsFrame(m_services.windows.stacking(), m_services.settingsPids());
    const QMetaEnum stages = QMetaEnum::fromType<ScreenAccessState::Stage>();
    const QRect frame = m_panel->geometry();
    const auto rect = [](const QRect &r) {
        return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    Log::write(QStringLiteral("screen access helper shown stage=") +
               QString::fromLatin1(stages.valueToKey(int(m_services.state.stage()))).toLower() +
               QStringLiteral(" frame=") + rect(frame) + QStringLiteral(" settings=") +
               (settings ? rect(*settings) : QStringLiteral("not found")));
    // Assigning a new timer destroys the one from an earlier showing, so calling show() twice does
    // not leave two of them ticking.
    m_follow = m_services.clock.createTimer();
    connect(m_follow.get(), &Timer::timeout, this, [this] {
        // The settings window is looked up anew on each tick, so the panel follows it when it
        // moves, opens or closes.
        place();
        m_services.state.tick();
    });
    m_follow->start(std::chrono::milliseconds(followMs));
}

void ScreenAccessGuide::close()
{
    // Dropping the timer ends both the following and the state's ticks, while the panel stays in
    // memory for the next show().
    m_follow.reset();
    if (m_panel)
        m_panel->hide();
}

void ScreenAccessGuide::relaunch()
{
    // Calling an empty std::function would throw, so without a handler this does nothing.
    if (m_services.relaunch)
        m_services.relaunch();
}

void ScreenAccessGuide::place()
{
    if (!m_panel)
        return;
    const QList<ScreenAccessPlacement::Screen> screens = m_services.screens();
    // The first screen is used below, so an empty list has to leave the panel where it is.
    if (screens.isEmpty())
        return;
    QSize size = m_panel->size();
    // The view's implicit size is used because the window may not have caught up with new text
    // yet. Rounding up keeps the edges from being cut: 300.2 by 120.5 becomes 301 by 121.
    if (QQuickItem *root = m_panel->rootObject())
        size = QSize(qCeil(root->implicitWidth()), qCeil(root->implicitHeight()));
    const std::optional<QRect> settings =
        ScreenAccessPlacement::settingsFrame(m_services.windows.stacking(), m_services.settingsPids());
    const QRect target(ScreenAccessPlacement::place(size, settings, screens, screens.first()), size);
    // Geometry is set only when needsMove() asks for it, as this runs on every tick.
    if (ScreenAccessPlacement::needsMove(m_panel->geometry(), target))
        m_panel->setGeometry(target);
}

QStringList ScreenAccessGuide::settingsPrograms(const QList<DesktopEntry> &entries)
{
    static const QStringList ids{QStringLiteral("org.gnome.Settings.desktop"),
                                 QStringLiteral("gnome-control-center.desktop"),
                                 QStringLiteral("systemsettings.desktop"), QStringLiteral("kdesystemsettings.desktop")};
    QStringList programs;
    for (const DesktopEntry &entry : entries) {
        // Entries without a program are left out, which also keeps an empty name from matching
        // processes that have no command line in processesOf(). Two entries with the same program
        // yield it once.
        if (ids.contains(entry.id) && !entry.program.isEmpty() && !programs.contains(entry.program))
            programs.append(entry.program);
    }
    return programs;
}

// Matches bare file names, not paths, against the first argument of each process:
// "/usr/bin/systemsettings" is reduced to "systemsettings" before the comparison. Without programs
// it returns early and spares the walk through /proc.
QSet<qint64> ScreenAccessGuide::processesOf(const QStringList &programs)
{
    QSet<qint64> pids;
    if (programs.isEmpty())
        return pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Only directories with numeric names are processes; others in /proc, such as "sys", are
        // skipped.
        if (!number)
            continue;
        QFile commandLine(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        // A process can end between the listing and this open, so a failure just skips it.
        if (!commandLine.open(QIODevice::ReadOnly))
            continue;
        // The arguments in cmdline are separated by NUL bytes, so the part before the first one is
        // the program as it was started.
        const QByteArray first = commandLine.read(4096).split('\0').value(0);
        if (programs.contains(QFileInfo(QString::fromLocal8Bit(first)).fileName()))
            pids.insert(pid);
    }
    return pids;
}

QList<ScreenAccessPlacement::Screen> ScreenAccessGuide::desktopScreens()
{
    QList<ScreenAccessPlacement::Screen> screens;
    // The primary screen goes first because place() treats the head of the list specially. Without
    // a primary, the loop below adds every screen in Qt's order.
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        screens.append({primary->geometry(), primary->availableGeometry()});
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.append({screen->geometry(), screen->availableGeometry()});
    }
    return screens;
}
