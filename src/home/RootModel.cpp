/*
 * Connects the home window's keyboard commands and help texts to the objects that do the work. The
 * key list pairs each chord with a command and an argument, and run() takes such a pair and passes
 * it to the navigation or the palette, or handles it here by a signal or the shortcuts sheet's
 * flag. Full-screen state is read from the events object whenever it is needed, and that object's
 * change signal is passed on.
 */
#include "RootModel.h"

#include "GoToPalette.h"
#include "HomeEvents.h"
#include "Language.h"
#include "Navigation.h"
#include "PageViews.h"
#include "ShortcutKeys.h"
#include "Space.h"

#include <cmath>

using namespace Qt::StringLiterals;

// The four objects are kept by reference and not owned, so they must outlive this model. The
// showShortcuts event only ever opens the sheet, unlike the Shortcuts command, which toggles it.
RootModel::RootModel(Navigation &navigation, GoToPalette &palette, HomeEvents &events, PageViews &pages,
                     QObject *parent)
    : QObject(parent)
    , m_navigation(navigation)
    , m_palette(palette)
    , m_pages(pages)
    , m_events(events)
{
    connect(&events, &HomeEvents::showShortcuts, this, [this] { setShowKeys(true); });
    connect(&events, &HomeEvents::immersiveChanged, this, &RootModel::immersiveChanged);
}

QList<HomeKey> RootModel::keys()
{
    using C = HomeKey::Command;
    // The argument matters only for Space and Pinned; run() ignores it for the other commands.
    const auto key = [](const QString &chord, C command, int argument = 0) {
        return HomeKey{ShortcutKeys::sequence(chord), command, argument};
    };
    QList<HomeKey> list{key(QStringLiteral("⌘K"), C::GoTo)};
    // ⌘1 to ⌘4 carry the indexes 0 to 3 into Space::all().
    for (int i = 0; i < 4; ++i)
        list << key(QStringLiteral("⌘%1").arg(i + 1), C::Space, i);
    list << key(QStringLiteral("⌘["), C::Back) << key(QStringLiteral("⌘]"), C::Forward)
         << key(QStringLiteral("⌃Tab"), C::NextTab) << key(QStringLiteral("⌃⇧Tab"), C::PreviousTab)
         << key(QStringLiteral("⌘⇧]"), C::NextTab) << key(QStringLiteral("⌘⇧["), C::PreviousTab)
         << key(QStringLiteral("⌥⌘↓"), C::NextSpace) << key(QStringLiteral("⌥⌘↑"), C::PreviousSpace);
    // The digits continue after the spaces: i = 0 gives ⌘5 for the first pin and i = 4 gives ⌘9
    // for the fifth. A fifth space key would collide with the first pin's.
    for (int i = 0; i < 5; ++i)
        list << key(QStringLiteral("⌘%1").arg(i + 5), C::Pinned, i);
    list << key(QStringLiteral("⌘L"), C::Talk) << key(QStringLiteral("⌘/"), C::Shortcuts);
    return list;
}

// These rows are written by hand and not derived from keys(), so a changed chord has to be changed
// in both places. Some rows, such as Return and Esc, have no entry in keys() at all.
QList<ShortcutGroup> RootModel::shortcutGroups()
{
    const auto row = [](const char *keys, const char *text) {
        return ShortcutRow{ShortcutKeys::display(QString::fromUtf8(keys)), QString::fromUtf8(text)};
    };
    return {
        {QStringLiteral("Move around"),
         {row("⌘K", "Go to any page or action"), row("⌘1 – ⌘4", "Today, Vellmora, Library, You"),
          row("⌥⌘↓  ⌥⌘↑", "Next or previous space"), row("⌃Tab  ⌘⇧]", "Next tab"), row("⌃⇧Tab  ⌘⇧[", "Previous tab"),
          row("⌘5 – ⌘9", "Your pinned pages"), row("⌘[  ⌘]", "Back and forward")}},
        {QStringLiteral("Your Vellmora"),
         {row("⌘L", "Talk to your Vellmora"), row("⌃⌥Space", "Quibra at your screen, from anywhere")}},
        {QStringLiteral("On a page"),
         {row("↑ ↓  j k", "Step through Wisdom Scroll"), row("← →", "Step through Vellmoras"),
          row("Return", "The page's main action"), row("Esc", "Close a sheet or leave full screen")}},
        {QStringLiteral("Window"), {row("⌃⌘F", "Full screen"), row("⌘,", "Settings"), row("⌘/", "These shortcuts")}},
    };
}

void RootModel::setShowKeys(bool show)
{
    // Setting the same value again emits nothing, so showKeysChanged always means a real change.
    if (show == m_showKeys)
        return;
    m_showKeys = show;
    Q_EMIT showKeysChanged();
}

// A number that matches no command falls through the switch and does nothing.
void RootModel::run(int command, int argument)
{
    using C = HomeKey::Command;
    switch (static_cast<C>(command)) {
    case C::GoTo:
        m_palette.toggle();
        break;
    case C::Space:
        // The argument comes from the caller, and QList::at() requires an index inside the list,
        // so one outside it is ignored.
        if (argument >= 0 && argument < Space::all().size())
            m_navigation.showSpace(Space::all().at(argument));
        break;
    case C::Back:
        m_navigation.back();
        break;
    case C::Forward:
        m_navigation.forward();
        break;
    case C::NextTab:
        m_navigation.stepTab(1);
        break;
    case C::PreviousTab:
        m_navigation.stepTab(-1);
        break;
    case C::NextSpace:
        m_navigation.stepSpace(1);
        break;
    case C::PreviousSpace:
        m_navigation.stepSpace(-1);
        break;
    case C::Pinned:
        // With fewer pins than the argument asks for, showPinned() returns false and the key press
        // has no effect.
        m_navigation.showPinned(argument);
        break;
    case C::Talk:
        Q_EMIT focusTalk();
        break;
    case C::Shortcuts:
        setShowKeys(!m_showKeys);
        break;
    }
}

void RootModel::toggleImmersive()
{
    m_events.postToggleImmersive();
}

QString RootModel::fullScreenSymbol() const
{
    return m_events.immersive() ? QStringLiteral("arrow.down.right.and.arrow.up.left")
                                : QStringLiteral("arrow.up.left.and.arrow.down.right");
}

QString RootModel::fullScreenHelp() const
{
    return m_events.immersive() ? ::tr("Leave full screen (Esc)") : trf("Full screen (%@)", shortcutText(u"F11"_s));
}

QString RootModel::settingsHelp()
{
    return trf("Settings (%@)", shortcutText(u"Ctrl+,"_s));
}

int RootModel::sheetColumns(qreal screenWidth, qreal factor)
{
    const qreal w = std::round(210 * factor);
    return screenWidth - 48 >= 4 * w + 84 + 56 ? 4 : 2;
}

QObject *RootModel::navigationObject() const
{
    return &m_navigation;
}

QObject *RootModel::paletteObject() const
{
    return &m_palette;
}

QObject *RootModel::pagesObject() const
{
    return &m_pages;
}

// Wraps each key in a QVariant, as QML reads the list through QVariantList; the list is built anew
// on each call.
QVariantList RootModel::keysValue() const
{
    QVariantList list;
    for (const HomeKey &key : keys())
        list << QVariant::fromValue(key);
    return list;
}

QVariantList RootModel::groupsValue() const
{
    QVariantList list;
    for (const ShortcutGroup &group : shortcutGroups())
        list << QVariant::fromValue(group);
    return list;
}
