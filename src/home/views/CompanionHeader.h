#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Defaults;
class Vellmoras;

// What the companion card's header shows: the companion's current name, and whether a call with it is on (while it
// connects or runs), which changes the status line and brightens the orb's glow. The name follows the settings the
// figure and the nickname live in; the call's state is handed in by whoever owns the call.
class CompanionHeader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool onCall READ onCall NOTIFY onCallChanged)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY onCallChanged)
    Q_PROPERTY(int glow READ glow NOTIFY onCallChanged)

public:
    static constexpr int callGlow = 16;
    static constexpr int restGlow = 8;

    // Both outlive this.
    CompanionHeader(const Vellmoras &vellmoras, const Defaults &defaults, QObject *parent = nullptr);

    // The nickname, else the chosen figure's name (an English key, translated where it is shown).
    QString name() const;
    bool onCall() const { return m_onCall; }
    // The text key of the status line: "On a call" during a call, "Ready" otherwise.
    QString statusKey() const;
    // The orb's glow radius.
    int glow() const { return m_onCall ? callGlow : restGlow; }

    // A call started connecting or ended.
    void setOnCall(bool onCall);

Q_SIGNALS:
    void nameChanged();
    void onCallChanged();

private:
    const Vellmoras &m_vellmoras;
    QString m_name;
    bool m_onCall = false;
};
