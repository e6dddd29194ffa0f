#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class PermissionProbe;
class Timer;

// The screen-access guide's stages and messages. On X11 every app may read the screen, so the guide reaches its done
// stage at once, tells the model and closes 1.4 s later; under Wayland no app may, and the guide says so plainly in
// Linux words: there is no settings panel to open and no record to reset. What it asks of others it announces:
// closeRequested and granted, which its owner connects before the first show.
class ScreenAccessState : public QObject
{
    Q_OBJECT

    Q_PROPERTY(Stage stage READ stage WRITE setStage NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(bool stuck READ stuck NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(int litDashes READ litDashes NOTIFY changed)

public:
    enum class Stage { Drag, SwitchOn, Verify, Reopen, Done };
    Q_ENUM(Stage)

    static constexpr int closeDelayMs = 1400;

    struct Services
    {
        PermissionProbe &permissions;
        Clock &clock;
        // The session's reason when it cannot read the screen at all (Wayland); none when it can.
        std::function<std::optional<QString>()> unavailableReason;
    };

    explicit ScreenAccessState(Services services, QObject *parent = nullptr);
    ~ScreenAccessState() override;

    Stage stage() const { return m_stage; }
    void setStage(Stage stage);
    bool checking() const { return m_checking; }
    // Translated; empty without one.
    QString note() const;
    bool stuck() const { return m_stuck; }
    QString title() const;
    QString subtitle() const;
    // How many of the three progress marks are lit: one at the first stage, two at the second, three after.
    int litDashes() const;

    // A new showing: back to the first stage without a note, then done at once where the screen can be read (with a
    // preview stage, that stage as it is, and nothing tested).
    void show(std::optional<Stage> preview = std::nullopt);
    // First stage, not checking, no note, not stuck.
    Q_INVOKABLE void reset();
    // Done: the model is told, and the guide closes 1.4 s later if it is still done then.
    Q_INVOKABLE void finish();
    // "Grant Access": done where the screen can be read, else the reason and the offer to reset.
    Q_INVOKABLE void verify();
    // "Reset and ask again": Linux keeps no per-app record to reset, so it says what to do by hand.
    Q_INVOKABLE void resetAndAsk();
    // "Open your desktop's settings again": no desktop has a switch for it, which the note says.
    Q_INVOKABLE void openSettings();
    // A drag of the app's tile ended: a drop another program took moves on to switching it on.
    Q_INVOKABLE void dragEnded(bool accepted);
    // The follow timer's tick: done as soon as the screen can be read (not with a preview, nor once done).
    void tick();
    bool previewing() const { return m_preview; }

Q_SIGNALS:
    void changed();
    void closeRequested();
    void granted();

private:
    void setNote(const char *key);

    Services m_services;
    Stage m_stage = Stage::Drag;
    bool m_checking = false;
    const char *m_note = nullptr; // an English key, translated when read
    bool m_stuck = false;
    bool m_preview = false;
    std::unique_ptr<Timer> m_close;
};
