#pragma once

#include "../companion/ChatFixture.h"

#include "AppModel.h"
#include "BoardStore.h"
#include "EssenceLedger.h"
#include "ScriptedOpenPanel.h"
#include "TodayStore.h"
#include "VisionImages.h"
#include "VisionPageModel.h"
#include "VisionStore.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <memory>
#include <optional>

// The vision page's view model over fakes: a chat store in a private home, the day store for the goals'
// pictures, the board and picture stores in memory settings and a scripted open panel. make() builds the model
// once the chat store has opened.
struct VisionRig
{
    ChatRig chat;
    MemoryDefaults &defaults = chat.defaults;
    FakeClock &clock = chat.clock;
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, chat.home.paths(), essence};
    QString folder = today.visionFolder();
    AppModel model{defaults, QUrl(QStringLiteral("http://127.0.0.1:9"))};
    BoardStore board{defaults, clock};
    // Made by make(), so that a test can store pictures first.
    std::optional<VisionStore> vision;
    VisionImages images{folder};
    ScriptedOpenPanel panel;
    std::unique_ptr<VisionPageModel> page;

    void make()
    {
        chat.open();
        vision.emplace(VisionStore::Services{defaults, clock, chat.network, chat.authoriser, chat.consent, folder,
                                             QUrl(QStringLiteral("http://127.0.0.1:9")), {}});
        page = std::make_unique<VisionPageModel>(VisionPageModel::Services{
            *vision, today, model, defaults, {board, clock, panel, *chat.store, images, folder}});
    }
    BoardModel &boardModel() { return *page->board(); }

    // A picture file of the given size outside the vision folder, with a soft gradient of its own colours.
    QString picture(const QString &name, QSize size = {400, 300}, QColor from = QColor(0x2f, 0x4f, 0x8f),
                    QColor to = QColor(0xe8, 0xa8, 0x5c))
    {
        QDir().mkpath(chat.home.root() + QStringLiteral("/pictures"));
        const QString path = chat.home.root() + QStringLiteral("/pictures/") + name;
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        painter.fillRect(image.rect(), gradient);
        painter.end();
        // PNG whatever the name says: the name's extension is what the copy keeps.
        image.save(path, "PNG");
        return path;
    }
};
