/*
 * Carries a check-in from the day's data to a card, and from the card to a focus period that ends
 * by hand. begin() gathers and asks, present() shows, and the card's signals lead to startFocus()
 * or close(). startFocus() sets up the blocker, island, halo and timer, and finish() undoes these
 * from the island's buttons. m_monitoring records whether the Escape filter is installed, and
 * m_card empties itself if the card is destroyed elsewhere.
 */
#include "RudizOvController.h"

#include "Blocker.h"
#include "Clock.h"
#include "CursorHalo.h"
#include "EssenceLedger.h"
#include "LiveIsland.h"
#include "Log.h"
#include "PlanClient.h"
#include "RudizOvCard.h"
#include "RudizOvSurface.h"
#include "ScreenCapture.h"
#include "ScreenGrabber.h"
#include "ScreenLine.h"
#include "SpeechOutput.h"
#include "TodayStore.h"
#include "WindowSystem.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QKeyEvent>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace PlanMessages;

RudizOvController::RudizOvController(Services services, QObject *parent)
    : QObject(parent)
    , m_s(std::move(services))
    , m_companion(std::make_unique<CursorHalo>(m_s.clock))
{}

RudizOvController::~RudizOvController()
{
    if (m_monitoring)
        qApp->removeEventFilter(this);
}

bool RudizOvController::hasPanel() const
{
    return !m_card.isNull();
}

RudizOvCard *RudizOvController::card() const
{
    return m_card.data();
}

const QSet<QString> &RudizOvController::focusCategories()
{
    static const QSet<QString> ids{u"adult"_s, u"social"_s, u"video"_s, u"gambling"_s};
    return ids;
}

QJsonObject RudizOvController::dayBody() const
{
    return rudizOvBody(DayContext::of(m_s.today, m_s.clock.now()), std::nullopt);
}

QCoro::Task<std::optional<QString>> RudizOvController::begin(QUrl server)
{
    // The controller can be destroyed while this coroutine waits, so self is tested after each
    // co_await before a member is used again.
    QPointer<RudizOvController> self(this);
    const DayContext day = DayContext::of(m_s.today, m_s.clock.now());
    const std::optional<ScreenPicture> picture = co_await look();
    if (!self)
        co_return std::nullopt;
    const PlanResult result = co_await m_s.plan.post(rudizOvBody(day, picture), server);
    if (!self)
        co_return std::nullopt;
    // On failure a card already open stays as it is, since only present() replaces it.
    if (result.failure)
        co_return result.failure->description();
    const Reading reading = Reading::read(result.reply.value_or(QJsonObject()));
    present(reading);
    Log::write(u"rudizov shown minutes="_s + QString::number(reading.minutes) + u" breathFirst="_s +
               (reading.breathFirst ? u"true"_s : u"false"_s));
    co_return std::nullopt;
}

QCoro::Task<std::optional<ScreenPicture>> RudizOvController::look()
{
    // Where the screen cannot be read (Wayland) the check-in goes on with the day alone; nobody is asked.
    if (m_s.capture.unavailableReason())
        co_return std::nullopt;
    const CaptureResult captured = co_await m_s.grabber.captureUnderCursor();
    if (!captured.ok())
        co_return std::nullopt;
    ScreenPicture picture;
    QBuffer buffer(&picture.jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Qt takes a quality from 0 to 100, so 0.72 is passed as 72. A picture that cannot be encoded
    // counts as none, and the check-in continues with the day alone.
    if (!captured.shot->image.save(&buffer, "JPEG", int(jpegQuality * 100)) || picture.jpeg.isEmpty())
        co_return std::nullopt;
    // The reader is optional; without one the picture goes out with no text.
    if (m_s.read) {
        const QList<ScreenLine> lines = co_await m_s.read(captured.shot->image);
        for (const ScreenLine &line : lines.mid(0, screenLines))
            picture.screenText << line.text;
    }
    co_return picture;
}

QString RudizOvController::spokenReading(const Reading &reading)
{
    if (!reading.quote)
        return reading.hear;
    return reading.hear + u' ' + reading.quote->author + u" said it this way: "_s + reading.quote->text;
}

void RudizOvController::present(const Reading &reading)
{
    // This must come first: close() also stops the speech, and would cut off the reading spoken at
    // the end.
    close();
    auto *card = new RudizOvCard(reading, m_s.clock, m_s.windows.isAvailable(), this);
    m_card = card;
    // The reading is captured by value because the parameter is only a reference, while the press
    // comes later.
    connect(card, &RudizOvCard::beginRequested, this, [this, reading] { startFocus(reading); });
    connect(card, &RudizOvCard::closeRequested, this, &RudizOvController::close);
    m_s.surface.show(*card);
    qApp->installEventFilter(this);
    m_monitoring = true;
    m_s.speech.speak(spokenReading(reading), [] {});
}

bool RudizOvController::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the application, the filter sees events bound for other objects too. Returning
    // true consumes Escape, so no widget handles it as well.
    if (event->type() == QEvent::KeyPress && m_card && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void RudizOvController::close()
{
    if (m_monitoring) {
        qApp->removeEventFilter(this);
        m_monitoring = false;
    }
    // Runs even with no card, so close() also silences speech from a focus period.
    m_s.speech.stop();
    if (!m_card)
        return;
    m_s.surface.close();
    // The card may be the sender of the press that closes it.
    m_card->disconnect(this);
    m_card->deleteLater();
    m_card = nullptr;
}

void RudizOvController::hideOtherApps()
{
    if (!m_s.windows.isAvailable()) {
        Log::write(u"rudizov cannot hide other apps"_s);
        return;
    }
    const QString own = m_s.blocker.ownAppID();
    for (const RunningApp &app : m_s.windows.runningApps()) {
        // Docks, panels and the desktop are not apps here; an app without a desktop entry cannot be named to hide.
        if (app.regular && !app.shell && app.appID != own && !app.appID.isEmpty())
            m_s.windows.hide(app.appID);
    }
}

void RudizOvController::startFocus(const Reading &reading)
{
    close();
    const QDateTime end = m_s.clock.now().addSecs(qint64(reading.minutes) * 60);
    hideOtherApps();
    m_s.blocker.holdSession(focusCategories(), end);
    m_s.blocker.hideRunningBlockedApps();
    showPill(reading.task, end);
    m_companion->show(CursorHalo::Mode::Companion);
    m_focusing = true;
    // Replacing the timer drops one left from an earlier period. When it fires it only speaks; it
    // does not call finish().
    m_endTimer = m_s.clock.createTimer();
    connect(m_endTimer.get(), &Timer::timeout, this,
            [this] { m_s.speech.speak(u"Time. How did it go? Mark it done if it's done."_s); });
    m_endTimer->start(std::chrono::minutes(reading.minutes));
    m_s.speech.speak(reading.task + u". "_s + QString::number(reading.minutes) +
                     u" minutes. I'll keep everything else away."_s);
    Log::write(u"rudizov focus minutes="_s + QString::number(reading.minutes));
}

void RudizOvController::showPill(const QString &task, const QDateTime &end)
{
    LiveIsland::Activity activity;
    activity.id = activityId;
    activity.symbol = u"scope"_s;
    activity.title = task;
    activity.ends = end;
    // Measured from a second reading of the clock, so it can fall just short of the full period.
    activity.total = double(m_s.clock.now().secsTo(end));
    // English keys: the island translates them.
    activity.doneTitle = QString::fromUtf8(QT_TRID_NOOP("Done"));
    activity.endTitle = QString::fromUtf8(QT_TRID_NOOP("End focus"));
    // The island keeps these handlers, so self guards against a press after the controller is
    // gone.
    QPointer<RudizOvController> self(this);
    m_s.island.set(
        activity,
        [self, task] {
            if (self)
                self->finish(task, true);
        },
        [self, task] {
            if (self)
                self->finish(task, false);
        });
}

void RudizOvController::finish(QString task, bool done)
{
    // Gone first, so the question about how it went cannot follow the end of the period.
    m_endTimer.reset();
    m_companion->hide();
    m_s.blocker.holdSession({}, std::nullopt);
    m_s.island.remove(activityId);
    m_focusing = false;
    if (done) {
        const QList<TodayTask> tasks = m_s.today.today().tasks;
        for (int i = 0; i < tasks.size(); ++i) {
            // The task is matched by its text. With two open tasks of the same text only the first
            // is toggled, and one already done is passed over.
            if (tasks.at(i).text == task && !tasks.at(i).done) {
                m_s.today.toggleTask(i);
                break;
            }
        }
        // Earned even when no open task matched, for instance when the server worded the task
        // itself.
        m_s.essence.earn(EssenceLedger::Kind::applyOneMove, u"Aligned and did it: "_s + task);
        m_s.speech.speak(u"That's rudizovnt. Well done."_s);
    }
    Log::write(u"rudizov focus ended done="_s + (done ? u"true"_s : u"false"_s));
}
