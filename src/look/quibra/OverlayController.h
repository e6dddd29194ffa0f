#pragma once

#include "Answer.h"
#include "AskControl.h"
#include "Glide.h"
#include "Handoff.h"
#include "ScreenInfo.h"
#include "Shot.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Clock;

// Everything a screen look puts on the screen besides the cursor halo: the click-through layer over the look's
// screen (thinking badge, glide and pointer ring, error note), the ask box at the cursor and the answer bubble
// beside it. It keeps what the panels show and where; the panels themselves follow its signals. All positions of
// the phase and the answer are points of the look screen from its top-left corner; frames it hands to the panels
// are global, top-left based. Timed dismissals run on the injected clock. GUI thread only.
class OverlayController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QPointF cursor READ cursor NOTIFY phaseChanged)
    Q_PROPERTY(QString who READ who NOTIFY phaseChanged)
    Q_PROPERTY(QString message READ errorText NOTIFY phaseChanged)
    Q_PROPERTY(QPointF thinkingCentre READ thinkingCentre NOTIFY phaseChanged)
    Q_PROPERTY(QPointF noteCentre READ noteCentre NOTIFY phaseChanged)
    Q_PROPERTY(Glide *glide READ glide NOTIFY phaseChanged)
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(bool layerShown READ layerShown NOTIFY layerChanged)
    Q_PROPERTY(QRect layerFrame READ layerFrame NOTIFY layerChanged)
    Q_PROPERTY(bool askOpen READ askOpen NOTIFY askChanged)
    Q_PROPERTY(bool bubbleShown READ bubbleShown NOTIFY bubbleChanged)
    Q_PROPERTY(QString bubbleWho READ bubbleWho NOTIFY bubbleChanged)
    Q_PROPERTY(QString bubbleSpeech READ bubbleSpeech NOTIFY bubbleChanged)
    Q_PROPERTY(bool bubbleHasQuote READ bubbleHasQuote NOTIFY bubbleChanged)
    Q_PROPERTY(QString bubbleQuote READ bubbleQuote NOTIFY bubbleChanged)
    Q_PROPERTY(QString bubbleAuthor READ bubbleAuthor NOTIFY bubbleChanged)

public:
    enum class Phase { Thinking, Answer, Error, Hidden };
    Q_ENUM(Phase)

    // The level of each panel over other applications; a panel of a higher level always stacks above a lower one.
    enum Level { LayerLevel = 0, AskLevel = 1, BubbleLevel = 1, CanvasLevel = 2, HaloLevel = 4 };

    static constexpr QSizeF askSize{400, 78};
    static constexpr double bubbleContentWidth = 340;
    static constexpr double bubblePadding = 20;

    explicit OverlayController(Clock &clock, QObject *parent = nullptr);
    ~OverlayController() override;

    // The attached screens; the window system's own when not set.
    void setScreens(std::function<QList<ScreenInfo>()> screens);
    // Reduce Motion: the glide shows only the ring and its whole label.
    void setReduceMotion(bool on) { m_reduceMotion = on; }

    // Moves the layer onto the look's screen and shows it.
    void prepare(const ScreenInfo &screen);
    // The screen by its window-system name; empty or unknown names the first screen. Without any screen the layer
    // stays unprepared (a bubble then shows nowhere; the phase still changes).
    void prepare(const QString &screenName);

    // Opens the ask box at the shot's cursor and waits for the question: the text it sends (possibly empty, not
    // trimmed), or none when the box is closed. Never called while the box is open.
    QCoro::Task<std::optional<QString>> ask(Shot shot, QString who);
    // Closes the ask box and completes a pending ask with text.
    void finishAsk(std::optional<QString> text);

    void showThinking(QPointF at, const QString &who);
    // The glide runs only to a target on the layer's screen; the answer shows either way.
    void showAnswer(const Answer &answer);
    void showError(const QString &message, QPointF at);
    void showBubble(const Answer &answer);
    // Closes everything now.
    void dismiss();
    // Closes everything after the seconds unless something newer happens first.
    void dismiss(double afterSeconds);

    // The bubble's actions.
    Q_INVOKABLE void closeBubble();
    Q_INVOKABLE void deeper();

    // The look's fixed accent, the same in light and dark.
    static QColor gold() { return QColor::fromRgbF(0.83f, 0.69f, 0.22f); }

    Phase phase() const { return m_phase; }
    QPointF cursor() const { return m_cursor; }
    QString who() const { return m_who; }
    QString errorText() const { return m_message; }
    std::optional<Answer> answer() const { return m_answer; }
    // Where the badge and the note are centred, in layer points.
    QPointF thinkingCentre() const { return m_cursor + QPointF(30, 30); }
    QPointF noteCentre() const;
    Glide *glide() const { return m_glide.get(); }

    bool layerShown() const { return m_layerShown; }
    std::optional<ScreenInfo> screen() const { return m_screen; }
    QRect layerFrame() const { return m_screen ? m_screen->geometry : QRect(); }

    bool askOpen() const { return m_askControl != nullptr; }
    AskControl *askControl() const { return m_askControl.get(); }
    QString askWho() const { return m_askWho; }
    QRect askFrame() const { return m_askFrame; }

    bool bubbleShown() const { return m_bubble.has_value(); }
    std::optional<Answer> bubble() const { return m_bubble; }
    QString bubbleWho() const { return m_bubble ? m_bubble->who : QString(); }
    QString bubbleSpeech() const { return m_bubble ? m_bubble->speech : QString(); }
    bool bubbleHasQuote() const { return m_bubble && m_bubble->quote; }
    // The quotation in curly quotes, and its author after a dash.
    QString bubbleQuote() const;
    QString bubbleAuthor() const;
    // The bubble panel's centre in global points; the panel's frame is its fitting size around it.
    QPointF bubbleCentre() const { return m_bubbleCentre; }

    // The bubble's centre for a cursor, in points of a screen of the given size from its top-left corner.
    static QPointF bubblePoint(QPointF cursor, QSizeF screen);
    // The ask box's frame (global, top-left based) for a cursor on a screen among screens.
    static QRect askBoxFrame(const ScreenInfo &screen, QPointF cursor, const QList<ScreenInfo> &screens);
    // The bubble's centre in global top-left points.
    static QPointF bubbleCentreOn(const ScreenInfo &screen, QPointF cursor, const QList<ScreenInfo> &screens);
    // A panel of the given size centred on a point, on whole points. Frames keep to the window system's 16-bit
    // range, wherever the point lies.
    static QRect frameAround(QPointF centre, QSizeF size);

Q_SIGNALS:
    // The bubble's close action was taken, also as the first part of its deeper-meaning action.
    void bubbleClosed();
    // The bubble's deeper-meaning action was taken on the answer it showed; everything is closed by then.
    void deeperAsked(const Answer &answer);
    void phaseChanged();
    void layerChanged();
    void askChanged();
    void bubbleChanged();

private:
    QList<ScreenInfo> screens() const;
    void setPhase(Phase phase);

    Clock &m_clock;
    std::function<QList<ScreenInfo>()> m_screens;
    bool m_reduceMotion = false;

    Phase m_phase = Phase::Hidden;
    QPointF m_cursor;
    QString m_who;
    QString m_message;
    std::optional<Answer> m_answer;
    std::unique_ptr<Glide> m_glide;

    std::optional<ScreenInfo> m_screen;
    bool m_layerShown = false;

    std::unique_ptr<AskControl> m_askControl;
    QString m_askWho;
    QRect m_askFrame;
    std::optional<Handoff<std::optional<QString>>> m_askWaiter;

    std::optional<Answer> m_bubble;
    QPointF m_bubbleCentre;

    qint64 m_dismissToken = 0;
};
