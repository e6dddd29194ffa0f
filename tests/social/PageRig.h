#pragma once

#include "AccountabilityPageModel.h"
#include "AccountabilityStore.h"
#include "SocialRig.h"

#include "Pasteboard.h"
#include "RecordingBrowserOpener.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedSavePanel.h"

#include <QStringList>

struct RecordingPasteboard : Pasteboard
{
    void setText(const QString &text) override { texts.append(text); }
    QStringList texts;
};

// The page's model over the social rig, with the store, a clipboard, a browser and a save panel of its own.
struct PageRig : SocialRig
{
    PageRig()
    {
        store = std::make_unique<AccountabilityStore>(
            AccountabilityStore::Parts{day.defaults, day.clock, *day.store, *day.essence, *kept});
        page = std::make_unique<AccountabilityPageModel>(AccountabilityPageModel::Parts{
            *store, *partner, *team, *day.store, day.clock, day.defaults, pasteboard, browser, savePanel, alerts});
    }

    RecordingPasteboard pasteboard;
    RecordingBrowserOpener browser;
    ScriptedSavePanel savePanel;
    ScriptedAlertPresenter alerts;
    std::unique_ptr<AccountabilityStore> store;
    std::unique_ptr<AccountabilityPageModel> page;
};
