#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <memory>

class Clock;
class Timer;

// The small glowing figure on the mouse pointer: listening (a ring that follows the voice), thinking (a spinning
// arc) or companion (a small dot beside the pointer). It follows the pointer over every application and never takes
// clicks or focus. It keeps what the halo panel shows and where; the panel follows its signals. Each owner holds
// its own instance. GUI thread only.
class CursorHalo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Mode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(double level READ level NOTIFY levelChanged)

public:
    enum class Mode { Listening, Thinking, Companion };
    Q_ENUM(Mode)

    static constexpr double panelSize = 96;
    // How often the halo looks where the pointer went while it follows it.
    static constexpr int followIntervalMs = 16;

    explicit CursorHalo(Clock &clock, QObject *parent = nullptr);
    ~CursorHalo() override;

    // Where the pointer is, in global points; set by the panel's owner.
    void setPointer(std::function<QPointF()> pointer);

    // Shows the halo at the pointer in the mode and follows the pointer.
    void show(Mode mode);
    // Stops following and fades out; the panel leaves the screen 0.22 s later unless shown again meanwhile.
    void hide();
    // Changes the mode of a halo that has a panel.
    void set(Mode mode);
    // The dictation level, 0…1; only in listening mode and only a change of more than 0.02.
    void hear(double level);

    // The halo that was last shown listening or thinking and not hidden since; none otherwise.
    static CursorHalo *current();

    Mode mode() const { return m_mode; }
    bool isVisible() const { return m_visible; }
    double level() const { return m_level; }
    bool hasPanel() const { return m_hasPanel; }
    bool panelShown() const { return m_panelShown; }
    bool following() const { return m_follow != nullptr; }
    // The panel's top-left corner in global points: the pointer minus half the panel.
    QPointF panelOrigin() const { return m_origin; }

Q_SIGNALS:
    void modeChanged();
    void visibleChanged();
    void levelChanged();
    // The panel was ordered on or off the screen.
    void panelShownChanged();
    void panelMoved();

private:
    void follow();

    Clock &m_clock;
    std::function<QPointF()> m_pointer;
    Mode m_mode = Mode::Listening;
    bool m_visible = false;
    double m_level = 0;
    bool m_hasPanel = false;
    bool m_panelShown = false;
    QPointF m_origin;
    std::unique_ptr<Timer> m_follow;
    std::unique_ptr<Timer> m_orderOut;

    static QPointer<CursorHalo> s_current;
};
