#include "LookRun.h"

#include "AppModel.h"
#include "Clock.h"
#include "CursorHalo.h"
#include "EssenceLedger.h"
#include "HttpExchange.h"
#include "Log.h"
#include "OverlayController.h"
#include "Servers.h"
#include "SnapToText.h"
#include "SpeechOutput.h"
#include "Text.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <chrono>
#include <utility>

namespace {

const QString vellmora = QStringLiteral("Vellmora");

// Whole milliseconds since the previous call (the first counts from the start), restarting the count.
class Lap
{
public:
    explicit Lap(Clock &clock)
        : m_clock(clock)
        , m_last(clock.now())
    {}
    qint64 operator()()
    {
        const QDateTime now = m_clock.now();
        const qint64 ms = m_last.msecsTo(now);
        m_last = now;
        return ms;
    }

private:
    Clock &m_clock;
    QDateTime m_last;
};

QString number(qint64 value)
{
    return QString::number(value);
}

} // namespace

LookRun::LookRun(Services services, QObject *parent)
    : QObject(parent)
    , m_s(std::move(services))
{}

LookRun::~LookRun()
{
    if (m_task)
        m_task->stop.request_stop();
}

void LookRun::keyWentDown()
{
    m_pressedAt = m_s.clock.now();
    if (m_s.outside.prepareReading)
        m_s.outside.prepareReading();
    warmServer();
}

void LookRun::cancelLook()
{
    if (m_task) {
        m_task->stop.request_stop();
        m_task.reset();
    }
}

void LookRun::runQuibra(std::optional<QString> preset, std::optional<Drawing> drawing)
{
    if (!m_s.overlay.askOpen() && m_s.overlay.phase() == OverlayController::Phase::Hidden && !m_task) {
        const QString who = m_s.model.figure();
        const std::optional<QString> figure = who == vellmora ? std::nullopt : std::optional<QString>(who);
        Q_EMIT started();
        if (m_s.outside.prepareReading)
            m_s.outside.prepareReading();
        // The handle is in place before the body starts: a body that ends at once finds itself current.
        m_task = Running{++m_generation, std::stop_source()};
        look(Look{m_task->generation, m_task->stop.get_token(), std::move(preset), std::move(drawing), who, figure});
        return;
    }
    cancelLook();
    m_s.speech.stop();
    m_s.overlay.dismiss();
    m_s.halo.hide();
}

void LookRun::askFromHome()
{
    if (m_s.hideApplication)
        m_s.hideApplication();
    m_s.clock.singleShot(std::chrono::milliseconds(askFromHomeDelayMs), this, [this] { runQuibra(); });
}

QCoro::Task<> LookRun::look(Look look)
{
    QPointer<LookRun> self(this);
    const quint64 generation = look.generation;
    const std::stop_token stop = look.stop;
    const QString who = look.who;
    const std::optional<QString> figure = look.figure;

    m_s.halo.show(CursorHalo::Mode::Listening);
    Lap lap(m_s.clock);
    // How long the key press waited for the look, when a tap started it.
    const QDateTime pressed = std::exchange(m_pressedAt, QDateTime());
    const qint64 keyMs = pressed.isValid() && !look.preset && !look.drawing ? pressed.msecsTo(m_s.clock.now()) : 0;
    // Once the screen's pixels are in, the ask box comes up while the picture is finished: nothing else of the look
    // holds it up. The question comes once its task resumes.
    std::optional<QString> question = look.preset;
    std::optional<QCoro::Task<std::optional<QString>>> asking;
    qint64 readMs = 0;
    qint64 shownMs = 0;
    const auto openAsk = [&](const Shot &placed) {
        // Words about the front window prime the box's dictation, read before the box itself comes to the front.
        m_s.outside.primeDictation();
        asking.emplace(m_s.overlay.ask(placed, who));
        shownMs = lap();
        Log::write(QStringLiteral("look split key=") + number(keyMs) + QStringLiteral(" capture=") + number(readMs) +
                   QStringLiteral(" shown=") + number(shownMs));
    };
    const std::function<void(const Shot &)> pixelsIn = [&, self](const Shot &placed) {
        if (!self || question || asking || stop.stop_requested())
            return;
        readMs = lap();
        openAsk(placed);
    };
    CaptureResult captured;
    if (m_s.outside.captureUnderCursor)
        captured = co_await m_s.outside.captureUnderCursor(look.drawing, pixelsIn);
    else
        captured.error = CaptureError::of(CaptureError::Kind::unavailable);
    if (!self)
        co_return;
    if (!captured.shot || stop.stop_requested()) {
        if (asking) {
            // The box came up for a look that ends here. A cancelled look's box was closed by whoever cancelled it.
            if (!stop.stop_requested())
                m_s.overlay.finishAsk(std::nullopt);
            co_await *asking;
            if (!self)
                co_return;
        }
        if (!captured.shot) {
            const CaptureError error = captured.error.value_or(CaptureError::of(CaptureError::Kind::platform));
            // A session that cannot capture at all (Wayland) has no panels over other applications to bear a bubble:
            // the guide, where there is one, says why, as it does for a refusal.
            const bool guide = error.kind == CaptureError::Kind::permission ||
                               (error.kind == CaptureError::Kind::unavailable && m_s.outside.showScreenAccess);
            failed(generation, stop, {error.description, false, guide, {}});
        } else {
            failed(generation, stop, {QString(), true, false, {}});
        }
        co_return;
    }
    const Shot shot = *captured.shot;
    // The capture's whole time, its finishing while the box was up included.
    const bool askedEarly = asking.has_value();
    const qint64 finishedMs = lap();
    const qint64 captureMs = askedEarly ? readMs + shownMs + finishedMs : finishedMs;
    Log::write(QStringLiteral("captured ") + number(shot.image.width()) + QStringLiteral("x") +
               number(shot.image.height()) + QStringLiteral(" ms=") + number(captureMs));

    if (!askedEarly && !question) {
        readMs = captureMs;
        openAsk(shot);
    } else if (!askedEarly) {
        m_s.outside.primeDictation();
    }
    // The text is read while the user asks; the body waits for it only once the question is in.
    std::optional<QCoro::Task<QList<ScreenLine>>> reading;
    if (m_s.outside.read)
        reading.emplace(m_s.outside.read(shot.image));
    m_s.overlay.prepare(shot.screen);
    if (asking)
        question = co_await *asking;
    if (!self)
        co_return;
    m_s.outside.forgetScreenWords();
    const qint64 askMs = shownMs + (askedEarly ? finishedMs : 0) + lap();

    if (!question || stop.stop_requested()) {
        // A cancelled look was closed by whoever cancelled it, and a newer look may own the overlay by now.
        if (isCurrent(generation)) {
            m_s.overlay.dismiss();
            m_s.halo.hide();
            endLook(generation);
        }
        co_return;
    }
    const QString asked = *question;
    if (asked.toLower().contains(QStringLiteral("rudiz ov"))) {
        m_s.overlay.dismiss();
        m_s.halo.hide();
        endLook(generation);
        if (m_s.startRudizOv)
            m_s.startRudizOv();
        co_return;
    }

    m_s.overlay.showThinking(shot.cursorLocal, who);
    m_s.halo.set(CursorHalo::Mode::Thinking);

    QList<ScreenLine> lines;
    if (reading)
        lines = co_await *reading;
    if (!self)
        co_return;
    Log::write(QStringLiteral("timing ask=") + number(askMs) + QStringLiteral(" ocrWait=") + number(lap()));
    const QList<QuibraTurn> recent = recentQuibras();
    Log::write(QStringLiteral("ocr lines=") + number(lines.size()) + QStringLiteral(" questionChars=") +
               number(Text::characterCount(asked)) + QStringLiteral(" figure=") +
               (figure ? QStringLiteral("named") : QStringLiteral("vellmora")) + QStringLiteral(" recent=") +
               number(recent.size()));

    QuibraResult result;
    if (m_s.outside.ask)
        result = co_await m_s.outside.ask(shot, lines, asked, figure, recent, stop);
    else
        result.error = QuibraError::unreachable(m_s.server);
    if (!self)
        co_return;
    if (!result.reply) {
        const QuibraError error = result.error.value_or(QuibraError::decode(QString()));
        failed(generation, stop,
               {error.description(), error.kind == QuibraError::Kind::Cancelled, false, shot.cursorLocal});
        co_return;
    }
    Log::write(QStringLiteral("timing server=") + number(lap()));
    if (stop.stop_requested()) {
        failed(generation, stop, {QString(), true, false, shot.cursorLocal});
        co_return;
    }

    const QuibraReply reply = *result.reply;
    m_quibraThread.append({QuibraTurn{asked, reply.speech}, m_s.clock.now()});
    if (reply.quote && m_s.outside.essence)
        m_s.outside.essence->earn(EssenceKind::osWisdomReflect, QStringLiteral("Wisdom from ") + reply.quote->author,
                                  std::nullopt);
    Log::write(QStringLiteral("reply speechChars=") + number(Text::characterCount(reply.speech)) +
               QStringLiteral(" quote=") + (reply.quote ? QStringLiteral("yes") : QStringLiteral("no")) +
               QStringLiteral(" point=") + (reply.point ? QStringLiteral("yes") : QStringLiteral("no")));

    // A point off the picture names no place: the answer shows as for a reply without one.
    std::optional<QPointF> target;
    if (reply.point)
        target = targetOnScreen(QPointF(reply.point->x, reply.point->y), reply.point->label, shot, lines);
    m_s.halo.hide();

    Answer answer;
    answer.who = reply.figure.value_or(vellmora);
    answer.cursor = shot.cursorLocal;
    answer.target = target;
    answer.label = target ? reply.point->label : QString();
    answer.speech = reply.speech;
    answer.quote = reply.quote;
    answer.question = asked;
    m_s.overlay.showAnswer(answer);
    m_s.overlay.showBubble(answer);

    if (m_s.model.voiceOn()) {
        QString text = reply.speech;
        if (reply.quote)
            text += QStringLiteral(" As ") + reply.quote->author + QStringLiteral(" put it: ") + reply.quote->text;
        QPointer<OverlayController> overlay(&m_s.overlay);
        m_s.speech.speak(text, [overlay] {
            if (overlay)
                overlay->dismiss(dismissAfterSpeech);
        });
    } else {
        m_s.overlay.dismiss(dismissWithoutVoice);
    }
    endLook(generation);
}

void LookRun::failed(quint64 generation, const std::stop_token &stop, const Failure &failure)
{
    if (failure.cancellation) {
        Log::write(QStringLiteral("quibra cancelled"));
        if (isCurrent(generation)) {
            m_s.halo.hide();
            endLook(generation);
        }
        return;
    }
    // A look that lost its place (cancelled, or a newer one runs) leaves the screen to whoever holds it now.
    if (stop.stop_requested() || !isCurrent(generation)) {
        endLook(generation);
        return;
    }
    m_s.halo.hide();
    Log::write(QStringLiteral("error ") + failure.description);
    if (failure.guide) {
        m_s.model.setScreenRecording(false);
        if (m_s.outside.showScreenAccess)
            m_s.outside.showScreenAccess(m_s.model);
    } else {
        const QPointF cursor = failure.cursor.value_or(QPointF());
        const QPointF at = !failure.cursor || cursor == QPointF(0, 0) ? unknownCursor : cursor;
        m_s.overlay.prepare(QString());
        m_s.overlay.showError(failure.description, at);
        m_s.overlay.dismiss(errorDismissal);
    }
    endLook(generation);
}

void LookRun::endLook(quint64 generation)
{
    if (isCurrent(generation))
        m_task.reset();
}

QList<QuibraTurn> LookRun::recentQuibras()
{
    const QDateTime now = m_s.clock.now();
    m_quibraThread.removeIf(
        [&now](const QPair<QuibraTurn, QDateTime> &turn) { return turn.second.msecsTo(now) > turnLifetimeMs; });
    QList<QuibraTurn> recent;
    for (qsizetype i = std::max<qsizetype>(0, m_quibraThread.size() - turnsSent); i < m_quibraThread.size(); ++i)
        recent.append(m_quibraThread.at(i).first);
    return recent;
}

void LookRun::warmServer()
{
    const QDateTime now = m_s.clock.now();
    if (m_warmedAt.isValid() && m_warmedAt.msecsTo(now) <= warmUpGapMs)
        return;
    m_warmedAt = now;
    QNetworkRequest request(Servers::url(m_s.server, QStringLiteral("api/health")));
    request.setTransferTimeout(warmUpTimeoutMs);
    // Only waking the server matters; the answer is thrown away. Nothing waits for it, so the reply simply
    // goes with the network should that go first.
    QNetworkReply *reply = HttpExchange::start(m_s.network, request, QByteArrayLiteral("GET"), QByteArray()).reply;
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
