#pragma once

#include "AccountabilityPageModel.h"
#include "AccountabilityStore.h"
#include "PeopleEditorModel.h"
#include "SocialRig.h"
#include "YouStore.h"

#include "RecordingPasteboard.h"
#include "RecordingBrowserOpener.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedSavePanel.h"

#include "Appearance.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "InterfaceLanguage.h"
#include "MemoryDefaults.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "SocialPages.h"
#include "SteppedAnimations.h"
#include "TextSize.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

// The page's model over the social rig, with the store, a clipboard, a browser, a save panel and the values store's
// people editor of its own.
struct PageRig : SocialRig
{
    PageRig()
    {
        store = std::make_unique<AccountabilityStore>(
            AccountabilityStore::Parts{day.defaults, day.clock, *day.store, *day.essence, *kept});
        page = std::make_unique<AccountabilityPageModel>(
            AccountabilityPageModel::Parts{*store, *partner, *team, *day.store, day.clock, day.defaults, pasteboard,
                                           browser, savePanel, alerts, people});
    }

    RecordingPasteboard pasteboard;
    RecordingBrowserOpener browser;
    ScriptedSavePanel savePanel;
    ScriptedAlertPresenter alerts;
    YouStore you{day.defaults, day.clock, pasteboard, browser};
    PeopleEditorModel people{you, [] { return QStringLiteral("Sela"); }};
    std::unique_ptr<AccountabilityStore> store;
    std::unique_ptr<AccountabilityPageModel> page;
};

// The design system at a text size and the interface in a language, while it lives; made before the page's rig.
struct PageLook
{
    PageLook(const QString &textSize, const QString &language)
        : sized(defaults, textSize)
        , speaking(defaults, language)
    {}

    struct Sized
    {
        Sized(MemoryDefaults &defaults, const QString &textSize) { defaults.setText(TextSize::key, textSize); }
    };
    MemoryDefaults defaults;
    Sized sized;
    const InterfaceLanguage speaking;
    FakeMotionSettings motion;
    DesignSystem design{defaults, motion};
};

// Builds the accountability page as the home window does, from the page registry, in the appearance given, and
// waits until it is on screen with every entrance finished; the page's root item, or null.
inline QQuickItem *showPage(QmlHarness &harness, PageRig &rig, bool dark, QSize size)
{
    PageViews views;
    views.add(Page::Id::Accountability, SocialPages::accountability(), *rig.page);
    if (!harness.loadPage(SocialPages::accountability().source, views.properties(int(Page::Id::Accountability)), size))
        return nullptr;
    Appearance::setDark(*harness.window(), dark);
    if (!QTest::qWaitFor([&] { return harness.window()->isExposed(); }))
        return nullptr;
    if (!QTest::qWaitFor([&] { return !rig.partner->loading() && !rig.team->loading(); }))
        return nullptr;
    SteppedAnimations time;
    time.step(std::chrono::milliseconds(400));
    return harness.item(QStringLiteral("accountabilityPage"));
}

// Saves the window as "<prefix>-<data tag>.png" beside the test program.
inline bool snapshot(const QmlHarness &harness, const QString &prefix)
{
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',');
    return !harness.snapshot(prefix + u'-' + tag + QStringLiteral(".png")).isNull();
}
