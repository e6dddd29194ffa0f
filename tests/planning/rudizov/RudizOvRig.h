#pragma once

#include "Blocker.h"
#include "ConditionalSpeech.h"
#include "EssenceLedger.h"
#include "FakeScreenCapture.h"
#include "FakeWindowSystem.h"
#include "LiveIsland.h"
#include "PlanClient.h"
#include "RecordingSpeech.h"
#include "RudizOvCard.h"
#include "RudizOvController.h"
#include "RudizOvSurface.h"
#include "ScreenGrabber.h"
#include "ScreenLine.h"
#include "SignedInServer.h"
#include "TempHome.h"
#include "TodayStore.h"

#include <QJsonDocument>
#include <QPointer>

using namespace Qt::StringLiterals;

inline const QString path = u"/api/vellmora/plan"_s;
inline const QString ownID = u"app.torvanel.vellmora-quibra.desktop"_s;

struct RecordingSurface : RudizOvSurface
{
    void show(RudizOvCard &card) override { shown.append(&card); }
    void close() override { ++closes; }
    QList<QPointer<RudizOvCard>> shown;
    int closes = 0;
};

// Hears the key presses that reach it.
struct KeyTarget : QObject
{
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent *>(event)->key());
        return QObject::event(event);
    }
    QList<int> keys;
};

inline RunningApp app(const QString &id, bool regular = true, bool shell = false)
{
    RunningApp a;
    a.appID = id;
    a.regular = regular;
    a.shell = shell;
    return a;
}

// A controller over fakes (or the real panel): a plan server on loopback, a screen of 400 × 300 under the pointer, a
// reader that gives the lines the test sets, a day store in a private home, the island without a screen.
struct Rig : SignedInServer
{
    // shownOn: where the card goes; a recorder when none is given.
    explicit Rig(bool voiceOn = true, RudizOvSurface *shownOn = nullptr)
        : voice(speech, [voiceOn] { return voiceOn; })
        , surface(shownOn ? *shownOn : recorded)
    {
        const ScreenInfo screen{u"screen"_s, QRect(0, 0, 400, 300), 1.0};
        capture.screenList = {screen};
        capture.primary = screen;
        capture.pointerAt = QPointF(100, 100);
        capture.source = QImage(400, 300, QImage::Format_RGB32);
        capture.source.fill(Qt::darkCyan);
    }

    QJsonObject sentBody() const
    {
        const QList<FakeHttpServer::Request> requests = server.requestsTo(path);
        return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
    }
    void answer(const QJsonObject &reply) { server.on("POST", path, FakeHttpServer::Reply::json(200, reply)); }
    std::optional<QString> begin() { return QCoro::waitFor(controller.begin(server.url())); }
    QStringList taskTexts() const
    {
        QStringList texts;
        for (const TodayTask &task : today.today().tasks)
            texts << task.text + (task.done ? u" ✓"_s : QString());
        return texts;
    }

    TempHome home;
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    FakeWindowSystem windows;
    Blocker blocker{defaults, clock, windows, ownID};
    LiveIsland island{clock};
    PlanClient plan{network, clock, consent, authoriser};
    RecordingSpeech speech;
    ConditionalSpeech voice;
    FakeScreenCapture capture;
    ScreenGrabber grabber{capture};
    QStringList lines;
    QList<QImage> read;
    RecordingSurface recorded;
    RudizOvSurface &surface;
    RudizOvController controller{{today, essence, blocker, windows, island, plan, voice, clock, capture, grabber,
                                  [this](QImage image) -> QCoro::Task<QList<ScreenLine>> {
                                      read.append(image);
                                      QList<ScreenLine> found;
                                      for (const QString &line : lines)
                                          found.append({line, QRectF()});
                                      co_return found;
                                  },
                                  surface}};
};

inline PlanMessages::Reading reading(const QString &task, int minutes = 25, bool breathFirst = false)
{
    PlanMessages::Reading r;
    r.hear = u"Start small."_s;
    r.task = task;
    r.minutes = minutes;
    r.breathFirst = breathFirst;
    return r;
}
