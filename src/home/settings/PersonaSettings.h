#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

class AppModel;
class Defaults;
class VoiceButtonController;

// The companion's own settings: which figure it is, what the user calls it, its personality (each unlocked
// at a Journey level), its voice, how it talks, how long its answers are, and the floating voice button.
// Each control writes straight to the central model or to the setting its reader follows.
class PersonaSettings : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString figure READ figure NOTIFY changed)
    Q_PROPERTY(QString figureTitle READ figureTitle NOTIFY changed)
    Q_PROPERTY(QString figureNote READ figureNote NOTIFY changed)
    // The chosen figure's small portrait.
    // value (figure id), label.
    Q_PROPERTY(QVariantList figureOptions READ figureOptions CONSTANT)
    Q_PROPERTY(QString nickname READ nickname WRITE setNickname NOTIFY changed)
    Q_PROPERTY(QString persona READ persona NOTIFY changed)
    Q_PROPERTY(QString personaLabel READ personaLabel NOTIFY changed)
    // value, label, enabled; a divider after the figure's own manner.
    Q_PROPERTY(QVariantList personaOptions READ personaOptions NOTIFY changed)
    Q_PROPERTY(QString voice READ voice NOTIFY changed)
    Q_PROPERTY(QString voiceLabel READ voiceLabel NOTIFY changed)
    Q_PROPERTY(QVariantList voiceOptions READ voiceOptions NOTIFY changed)
    Q_PROPERTY(QString hearLabel READ hearLabel NOTIFY changed)
    Q_PROPERTY(bool hearEnabled READ hearEnabled NOTIFY changed)
    Q_PROPERTY(QString styleTitle READ styleTitle NOTIFY changed)
    Q_PROPERTY(QString style READ style NOTIFY changed)
    Q_PROPERTY(QString styleLabel READ styleLabel NOTIFY changed)
    Q_PROPERTY(QVariantList styleOptions READ styleOptions CONSTANT)
    Q_PROPERTY(QString depth READ depth NOTIFY changed)
    Q_PROPERTY(QString depthLabel READ depthLabel NOTIFY changed)
    Q_PROPERTY(QVariantList depthOptions READ depthOptions CONSTANT)
    Q_PROPERTY(bool floatingButton READ floatingButton WRITE setFloatingButton NOTIFY changed)
    Q_PROPERTY(QString footnote READ footnote NOTIFY changed)

public:
    static const QString personaKey; // "vellmoraPersona"
    static const QString styleKey;   // "vellmoraStyle"
    static const QString depthKey;   // "vellmoraReplyDepth"

    struct Parts
    {
        AppModel &model;
        Defaults &defaults;
        VoiceButtonController &voiceButton;
        std::function<double()> essencePoints; // the user's essence total, for the Journey level
    };

    explicit PersonaSettings(Parts parts, QObject *parent = nullptr);

    // The nickname as stored when it holds more than blanks, else the figure's name.
    QString name() const;
    QString figure() const;
    QString figureTitle() const;
    QString figureNote() const;
    QVariantList figureOptions() const;
    Q_INVOKABLE void chooseFigure(const QString &id);
    QString nickname() const;
    void setNickname(const QString &nickname);

    QString persona() const;
    QString personaLabel() const;
    QVariantList personaOptions() const;
    // Stores the persona; one whose level is not reached yet is refused.
    Q_INVOKABLE void choosePersona(const QString &id);
    int level() const;

    QString voice() const;
    QString voiceLabel() const;
    QVariantList voiceOptions() const;
    // The empty voice (the figure's own) removes the stored choice.
    Q_INVOKABLE void chooseVoice(const QString &id);
    QString hearLabel() const;
    bool hearEnabled() const;
    Q_INVOKABLE void hear();

    QString styleTitle() const;
    QString style() const;
    QString styleLabel() const;
    QVariantList styleOptions() const;
    Q_INVOKABLE void chooseStyle(const QString &value);
    QString depth() const;
    QString depthLabel() const;
    QVariantList depthOptions() const;
    Q_INVOKABLE void chooseDepth(const QString &value);

    bool floatingButton() const;
    // Stores the setting, then shows the button, or hides it unless a tucked conversation keeps it.
    void setFloatingButton(bool on);
    QString footnote() const;

Q_SIGNALS:
    void changed();

private:
    QString ownLabel() const;

    Parts m_parts;
};
