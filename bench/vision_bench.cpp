// The vision board offscreen: a board of 20 lists of 50 cards, 100 of them with a picture of 1,600 px, and prints
// the time to the page's first frame (board_first_frame_ms=, goal 200), the longest the GUI thread went without
// turning while those pictures decode (gui_stall_ms=, goal 16; idle_stall_ms= is the same with nothing decoding), and
// the time to read a board export of 5 MB into lists (import_ms=, goal 150).
#include "AIConsent.h"
#include "AppModel.h"
#include "BoardImport.h"
#include "BoardStore.h"
#include "ChatClient.h"
#include "ChatContext.h"
#include "ChatStore.h"
#include "DesignSystem.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "HomeScene.h"
#include "Json.h"
#include "MemoryDefaults.h"
#include "MemoryKeychain.h"
#include "PageBench.h"
#include "Paths.h"
#include "RequestAuthoriser.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedOpenPanel.h"
#include "TodayStore.h"
#include "VisionImages.h"
#include "VisionPageModel.h"
#include "VisionStore.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// One photograph-like picture of 1,600 by 1,200 px as JPEG.
QByteArray picture()
{
    // The pixels start undefined; the gradient fill below covers the whole image before anything
    // else is drawn.
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1600, 1200);
    gradient.setColorAt(0, QColor(0x2f, 0x4f, 0x8f));
    gradient.setColorAt(1, QColor(0xe8, 0xa8, 0x5c));
    painter.fillRect(image.rect(), gradient);
    // The rectangles add edges and colours that a smooth gradient lacks. The multipliers scatter
    // them: i = 20 lands at x = 1940 % 1600 = 340 and y = 1220 % 1200 = 20 with hue 260. The
    // remainder by 360 keeps the hue in the range that fromHsv accepts.
    for (int i = 0; i < 400; ++i)
        painter.fillRect((i * 97) % 1600, (i * 61) % 1200, 40, 30, QColor::fromHsv((i * 13) % 360, 120, 200));
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// Builds the columns and, as a side effect, writes the picture files into the folder, which must
// exist by then. The JPEG is encoded once and stored under 100 names, so that each card with a
// picture has a file of its own.
QList<BoardStore::Column> board(const QString &folder)
{
    const QByteArray jpeg = picture();
    QList<BoardStore::Column> columns;
    for (int l = 0; l < 20; ++l) {
        BoardStore::Column column{Json::newId(), QStringLiteral("List %1").arg(l + 1), {}};
        for (int c = 0; c < 50; ++c) {
            BoardStore::Card card{Json::newId(),
                                  QStringLiteral("Card %1 of list %2: one small step").arg(c + 1).arg(l + 1),
                                  std::nullopt};
            // Five cards in each of 20 lists make the 100 pictures that main waits for; a change
            // here needs the same change in main's loop and its message.
            if (c < 5) {
                const QString name = QStringLiteral("card-%1-%2.jpg").arg(l).arg(c);
                QFile file(folder + QLatin1Char('/') + name);
                if (file.open(QIODevice::WriteOnly))
                    file.write(jpeg);
                // The card keeps the bare file name, which VisionImages is later asked for, having
                // been given the same folder.
                card.image = name;
            }
            column.cards.append(card);
        }
        columns.append(column);
    }
    return columns;
}

// A Trello export of about 5 MB.
QByteArray trelloExport()
{
    QJsonArray lists;
    QJsonArray cards;
    int n = 0;
    // The positions run against the order in the file: list 0 has 40 and list 39 has 1. Lists 9,
    // 19, 29 and 39 are closed.
    for (int l = 0; l < 40; ++l)
        lists.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("list%1").arg(l)},
                                 {QStringLiteral("name"), QStringLiteral("List %1").arg(l)},
                                 {QStringLiteral("pos"), 40 - l},
                                 {QStringLiteral("closed"), l % 10 == 9}});
    QByteArray json;
    // The whole document is written out again after each 1,000 cards to learn its size, so the
    // result passes 5 MiB by less than one batch.
    while (json.size() < 5 * 1024 * 1024) {
        // Each batch gives every list 25 cards. Positions start over after 997 cards, so file
        // order and position order differ within a list as well: cards 960 and 1000 are both in
        // list 0, at 960.5 and 3.5. Every fiftieth card is closed.
        for (int i = 0; i < 1000; ++i, ++n)
            cards.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("card%1").arg(n)},
                                     {QStringLiteral("idList"), QStringLiteral("list%1").arg(n % 40)},
                                     {QStringLiteral("name"), QStringLiteral("Card number %1").arg(n)},
                                     {QStringLiteral("desc"), QStringLiteral("A line of description for card %1, "
                                                                             "long enough to look like a real one.")
                                                                  .arg(n)},
                                     {QStringLiteral("pos"), double(n % 997) + 0.5},
                                     {QStringLiteral("closed"), n % 50 == 0}});
        json = QJsonDocument(QJsonObject{{QStringLiteral("lists"), lists}, {QStringLiteral("cards"), cards}}).toJson();
    }
    return json;
}

} // namespace

int main(int argc, char **argv)
{
    PageBenchApplication app(argc, argv);

    QTemporaryDir home;
    const Paths paths = Paths::under(home.path());
    MemoryDefaults defaults;
    FakeClock clock;
    EssenceLedger essence(defaults, clock);
    TodayStore today(defaults, clock, paths, essence);
    // The board's files, the vision store, the image loader and the page all have to use this one
    // folder.
    const QString folder = today.visionFolder();
    BoardStore boardStore(defaults, clock);
    boardStore.append(board(folder));

    MemoryKeychain keychain;
    ScriptedAlertPresenter alerts;
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    AIConsent consent(defaults, alerts);
    ChatContext context;
    ChatClient client(network, clock, authoriser, QUrl());
    ChatStore chat({defaults, clock, keychain, home.path(), consent, context, client});
    AppModel model(defaults, QUrl(QStringLiteral("http://127.0.0.1:9")));
    VisionStore vision({defaults, clock, network, authoriser, consent, folder, QUrl(), {}});
    VisionImages images(folder);
    ScriptedOpenPanel panel;
    VisionPageModel page({vision, today, model, defaults, {boardStore, clock, panel, chat, images, folder}});
    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    int arrived = 0;
    // Connected before the page is shown, so that pictures the first frame asks for are counted
    // too.
    QObject::connect(&images, &VisionImages::loaded, [&arrived](const QString &, bool) { ++arrived; });

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The home scene is drawn first in the same engine, which keeps the cost of its controls out
    // of the page's first frame.
    if (const std::optional<QString> error = drawHomeScene(engine)) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 1;
    }
    QElapsedTimer since;
    since.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(1);
    // Each turn of the timer measures the time since the turn before it, in nanoseconds, and keeps
    // the largest.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = since.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    // The same timer with nothing decoding first: on a busy machine the scheduler alone makes gaps of its own.
    tick.start();
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 idleLongest = longest;
    longest = 0;
    // Stopped while the page is built, since that work is measured as the first frame and not as a
    // stall.
    tick.stop();
    QElapsedTimer firstFrame;
    firstFrame.start();
    QQuickWindow window;
    window.resize(1240, 900);
    const std::unique_ptr<QObject> root =
        showPage(engine, window, QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Vision/VisionBoardPage.qml")), &page);
    // The cast gives null for a null root as well, so this one check covers a page that did not
    // load.
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item)
        return 1;
    const double firstMs = double(firstFrame.nsecsElapsed()) / 1e6;
    // The last tick was before the page was built. Without moving this mark to now, the first tick
    // below would report the whole page load as a gap.
    longest = 0;
    last = since.nsecsElapsed();

    // The GUI thread's longest gap between two turns of a 1 ms timer while the pictures decode. Only the cards in
    // sight are built; the others' pictures are asked for as scrolling would.
    const auto askForAll = [&] {
        // Goes through all 1,000 cards and asks for the 100 pictures. The returned images are not
        // used; the loaded signal tells when each has arrived.
        for (const BoardStore::Column &column : boardStore.columns())
            for (const BoardStore::Card &card : column.cards)
                if (card.image)
                    images.image(*card.image);
    };
    tick.start();
    askForAll();
    QElapsedTimer limit;
    limit.start();
    // The count is not reset after the first frame, so pictures that arrived by then are part of
    // the 100. The limit of 60 s keeps a picture that never arrives from hanging the run; the
    // figures are still printed after the message.
    while (arrived < 100 && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    tick.stop();
    if (arrived < 100)
        std::fprintf(stderr, "only %d of 100 pictures decoded\n", arrived);

    // Built before its clock starts, so that only the reading is timed.
    const QByteArray exported = trelloExport();
    QElapsedTimer reading;
    reading.start();
    const std::optional<BoardImport::Columns> imported = BoardImport::trello(exported);
    const double importMs = double(reading.nsecsElapsed()) / 1e6;
    if (!imported || imported->isEmpty()) {
        std::fprintf(stderr, "the export did not read\n");
        return 1;
    }

    // The figures are printed together at the end, so a run that returns early prints none of
    // them. Times are kept in nanoseconds and divided by 1e6 for milliseconds.
    std::printf("board_first_frame_ms=%.1f\n", firstMs);
    std::printf("gui_stall_ms=%.1f\n", double(longest) / 1e6);
    std::printf("idle_stall_ms=%.1f\n", double(idleLongest) / 1e6);
    std::printf("import_ms=%.1f\n", importMs);
    std::printf("import_mb=%.1f\n", double(exported.size()) / (1024.0 * 1024.0));
    return 0;
}
