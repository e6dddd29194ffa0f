#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QVariantMap>

class Defaults;

// Owner of the floating voice button: whether it shows, the live mark voice mode keeps on it, and what its
// close action does. The window itself follows hasPanel(); the texts the view shows come from here.
class VoiceButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool live READ isLive NOTIFY liveChanged)
    Q_PROPERTY(bool shown READ hasPanel NOTIFY shownChanged)
    Q_PROPERTY(QString openText READ openText NOTIFY liveChanged)
    Q_PROPERTY(QString dismissText READ dismissText NOTIFY liveChanged)
    Q_PROPERTY(QString dismissHelp READ dismissHelp NOTIFY liveChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY liveChanged)
    Q_PROPERTY(QVariantMap ringTiming READ ringTiming CONSTANT)
    Q_PROPERTY(QRect place READ place NOTIFY placeChanged)

public:
    // No voice-mode conversation, one with its panel shown, one whose panel is tucked away.
    enum class Live { None, Open, Tucked };
    struct State
    {
        Live live = Live::None;
    };

    static const QString settingKey; // "showVoiceButton"

    explicit VoiceButtonController(Defaults &defaults, QObject *parent = nullptr);

    // The show-voice-button setting; true when it is absent or holds no boolean.
    bool enabled() const;
    const State &state() const { return m_state; }
    bool isLive() const { return m_state.live != Live::None; }
    bool hasPanel() const { return m_panelShown; }

    // Voice mode keeps the live mark; each change is followed by refresh().
    void setLive(Live live);
    // Shows the button while the setting allows it or a conversation is tucked away; hides it otherwise.
    Q_INVOKABLE void refresh();
    // Creates or shows the floating button.
    void show();
    // Hides the floating button when there is one.
    void orderOut();
    // The button's close action: ends a running conversation, or else switches the button off.
    Q_INVOKABLE void dismiss();
    // The button was clicked.
    Q_INVOKABLE void activate();

    // Where the button is on the screen while it shows, in the desktop's coordinates; empty while it does not.
    // Its window keeps this, so that what lies under the button can make room for it.
    QRect place() const { return m_place; }
    void setPlace(const QRect &place);

    // The button's tooltip with the companion's name.
    Q_INVOKABLE QString tooltip(const QString &name) const;
    QString openText() const;
    QString dismissText() const;
    QString dismissHelp() const;
    QString symbol() const;
    // The live ring's breath: from scale 0.94 at 0.9 opacity out to 1.08 at 0.4 and back, in 2 s.
    static QVariantMap ringTiming();

Q_SIGNALS:
    // The button was clicked: voice mode is to open (or come back).
    void openRequested();
    void liveChanged();
    void shownChanged();
    void placeChanged();
    // The close action during a conversation: voice mode closes its panel, which ends it.
    void endRequested();

private:
    void setShown(bool shown);

    Defaults &m_defaults;
    State m_state;
    bool m_panelShown = false;
    QRect m_place;
};
Q_DECLARE_METATYPE(VoiceButtonController::Live)
