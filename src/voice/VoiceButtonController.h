#pragma once

#include <QObject>

#include <functional>

class Defaults;

// Owner of the floating voice button. Until its panel lands it only keeps whether it is shown.
class VoiceButtonController : public QObject
{
    Q_OBJECT

public:
    enum class Live { None, Open, Tucked };
    struct State
    {
        Live live = Live::None;
    };

    explicit VoiceButtonController(Defaults &defaults, QObject *parent = nullptr);

    // The show-voice-button setting; true when it is absent.
    bool enabled() const;
    const State &state() const { return m_state; }
    bool hasPanel() const { return m_panelShown; }

    // Creates or shows the floating button.
    void show();
    // Hides the floating button when there is one.
    void orderOut();

    // Run when the button asks to open voice mode.
    std::function<void()> open;

private:
    Defaults &m_defaults;
    State m_state;
    bool m_panelShown = false;
};
