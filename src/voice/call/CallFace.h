#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class VellmoraCall;

// What the call window shows of a call, worked out from the controller's state: the status line with the
// call clock, the presence word, the hints, the speaker labels and the swell of the voice level. Every text
// is translated here; the window only lays out and binds.
class CallFace : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString presence READ presence NOTIFY changed)
    Q_PROPERTY(bool listening READ listening NOTIFY changed)
    Q_PROPERTY(QString helloHint READ helloHint NOTIFY changed)
    Q_PROPERTY(double swell READ swell NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool canSignIn READ canSignIn NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)

public:
    CallFace(VellmoraCall &call, std::function<QString()> companionName, QObject *parent = nullptr);

    // Whole seconds as minutes and two-digit seconds: 5 is "0:05", 754 is "12:34", 3725 is "62:05".
    static QString clock(int seconds);

    QString status() const;
    QString presence() const;
    // The presence word is "Listening": the reassurance line shows under it.
    bool listening() const;
    // While live and before the microphone opens; empty otherwise.
    QString helloHint() const;
    // The voice response 0 to 1: four times the level, at most 1.
    double swell() const;
    QString name() const;
    bool canSignIn() const;
    QString failure() const;
    // "You" for the user's lines, the companion's name for the others.
    Q_INVOKABLE QString speaker(const QString &role) const;

Q_SIGNALS:
    void changed();

private:
    VellmoraCall &m_call;
    std::function<QString()> m_companionName;
};
