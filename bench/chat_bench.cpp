// Opens a thread of 5,000 messages on the chat page offscreen and prints the time to the first frame
// (first_frame_ms=), the resident memory the page added (added_mb=), and, scrolling from the bottom to the
// top a quarter of the view at a time, the slowest frame (slowest_frame_ms=). Goals: 150 ms, 60 MB, 32 ms.
// The page opens in a running home window, where the design system, the controls, the text faces and the symbols
// of the sidebar are loaded and have drawn already: a small scene of those draws one frame before the clock starts,
// and the chat page's own views start cold. The same figure counted from a cold engine is printed as
// cold_first_frame_ms= when the bench runs with --cold.
#include "AIConsent.h"
#include "ChatContext.h"
#include "ChatPageModel.h"
#include "ChatClient.h"
#include "ChatStore.h"
#include "ChatSummariser.h"
#include "ChatTranscriptModel.h"
#include "ChatVault.h"
#include "CouncilPickerModel.h"
#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "FakePresenceFacts.h"
#include "HomeScene.h"
#include "Json.h"
#include "MemoryDefaults.h"
#include "MemoryKeychain.h"
#include "MemorySheetModel.h"
#include "PageBench.h"
#include "ProcessTime.h"
#include "ReplySources.h"
#include "RequestAuthoriser.h"
#include "ScriptedAlertPresenter.h"
#include "ThreadListModel.h"
#include "VellmoraFigureModel.h"
#include "VellmoraPresence.h"
#include "Vellmoras.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

Chat::Vault longThread(const QDateTime &now)
{
    Chat::Thread thread{Json::newId(), {}, now, false, {}, {}};
    QDateTime at = now.addDays(-30);
    for (int m = 0; m < 5000; ++m) {
        at = at.addSecs(500);
        const bool mine = m % 2 == 0;
        QString content = mine ? QStringLiteral("What about the next step?")
                               : QStringLiteral("Let's make it small enough to start tonight. ");
        if (!mine && m % 6 == 1)
            content += QStringLiteral("Open the folder, read the first page, and stop there if you want; tomorrow "
                                      "the second page will feel lighter than this one did.");
        thread.messages.append(Chat::Message{Json::newId(),
                                             mine ? QStringLiteral("user") : QStringLiteral("assistant"),
                                             content,
                                             at,
                                             {},
                                             {},
                                             {},
                                             {},
                                             {}});
    }
    thread.updated = at;
    return Chat::Vault{{thread}, {}, Chat::Profile{now.addDays(-60), {}, {}, {}, {}, {}, {}}};
}

// The CPU time the whole process has spent, in milliseconds.
double cpuMs()
{
    return processSeconds() * 1e3;
}

} // namespace

int main(int argc, char **argv)
{
    PageBenchApplication app(argc, argv);

    QTemporaryDir folder;
    MemoryDefaults defaults;
    defaults.setBoolean(AIConsent::consentKey, true);
    FakeClock clock;
    MemoryKeychain keychain;
    ScriptedAlertPresenter alerts;
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    AIConsent consent(defaults, alerts);
    ChatContext context;
    {
        ChatVault vault(keychain, clock, folder.path());
        if (QCoro::waitFor(vault.save(longThread(clock.now()))) != ChatVault::Saved::Written) {
            std::fprintf(stderr, "could not write the vault\n");
            return 1;
        }
    }
    ChatClient client(network, clock, authoriser, QUrl());
    ChatStore store({defaults, clock, keychain, folder.path(), consent, context, client});
    ChatSummariser summariser(store, client, defaults, clock);
    while (!store.isLoaded())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!store.current() || store.current()->messages.size() != 5000) {
        std::fprintf(stderr, "the long thread did not load\n");
        return 1;
    }

    FakeMotionSettings motion;
    DesignSystem design(defaults, motion);
    Vellmoras vellmoras(defaults, [] { return 0.0; });
    const std::optional<Council::Roster> roster = Council::roster();
    ChatPageModel page(
        {store, summariser, defaults, clock, vellmoras, roster, {}, {}, {}, {}, {}, QStringLiteral("en_US"), {}, {}});
    ThreadListModel threads(store, clock);
    ReplySources sources([] { return QList<WisdomLine>(); });
    ChatTranscriptModel transcript(store, sources);
    CouncilPickerModel picker(defaults, roster);
    MemorySheetModel memory(store, clock, QStringLiteral("en_US"));
    FakePresenceFacts facts;
    VellmoraPresence presence(facts);
    VellmoraFigureModel figure(presence, clock, defaults, vellmoras);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const bool cold = QCoreApplication::arguments().contains(QStringLiteral("--cold"));
    if (!cold) {
        if (const std::optional<QString> error = drawHomeScene(engine)) {
            std::fprintf(stderr, "%s\n", qPrintable(*error));
            return 1;
        }
    }
    const double before = residentMb();
    QElapsedTimer firstFrame;
    firstFrame.start();
    const double cpuBefore = cpuMs();

    QQuickWindow window;
    window.resize(1100, 820);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Home/Chat/ChatPage.qml")));
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{QStringLiteral("chat"), QVariant::fromValue(&page)},
                                               {QStringLiteral("threads"), QVariant::fromValue(&threads)},
                                               {QStringLiteral("transcript"), QVariant::fromValue(&transcript)},
                                               {QStringLiteral("picker"), QVariant::fromValue(&picker)},
                                               {QStringLiteral("memory"), QVariant::fromValue(&memory)},
                                               {QStringLiteral("figure"), QVariant::fromValue(&figure)}}));
    const double createdMs = double(firstFrame.nsecsElapsed()) / 1e6;
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(1100, 820));
    window.show();
    QCoreApplication::processEvents(); // the window's first expose
    window.grabWindow();
    const double firstMs = double(firstFrame.nsecsElapsed()) / 1e6;
    const double firstCpuMs = cpuMs() - cpuBefore;
    const double added = residentMb() - before;

    auto *list = item->findChild<QQuickItem *>(QStringLiteral("transcript"));
    if (!list || list->property("count").toInt() != 5000) {
        std::fprintf(stderr, "the transcript does not show the thread\n");
        return 1;
    }
    double slowest = 0;
    int frames = 0;
    const qreal step = 820 / 4.0;
    // Where the first frame's time goes: building the page's objects, then laying out and drawing them; and the
    // processor time it took, which a busy machine stretches less than the wall clock.
    std::printf("%sfirst_frame_ms=%.1f\nadded_mb=%.1f\ncreated_ms=%.1f\nfirst_frame_cpu_ms=%.1f\n", cold ? "cold_" : "",
                firstMs, added, createdMs, firstCpuMs);
    std::fflush(stdout);
    // Up a quarter of the view per frame until the top; the estimated height above shrinks or grows as rows are
    // built, so the top is where the view stops moving.
    int still = 0;
    while (!list->property("atYBeginning").toBool() && still < 3) {
        const qreal top = list->property("originY").toReal() - list->property("topMargin").toReal();
        const qreal from = list->property("contentY").toReal();
        QElapsedTimer frame;
        frame.start();
        list->setProperty("contentY", std::max(top, from - step));
        window.grabWindow();
        slowest = std::max(slowest, double(frame.nsecsElapsed()) / 1e6);
        ++frames;
        still = list->property("contentY").toReal() < from ? 0 : still + 1;
    }
    std::printf("slowest_frame_ms=%.1f\nframes=%d\n", slowest, frames);
    return 0;
}
