#pragma once

#include "CallCaption.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Defaults;
class Vellmoras;
class VellmoraCall;

// What the call window shows of a call, worked out from the controller's state: the status line with the
// call clock, the presence word, the hints, the speaker labels and the swell of the voice level; and who is on
// the call, the companion's name and figure picture, following the user's choice as it changes. Every text is
// translated here; the window only lays out and binds.
class CallFace : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString presence READ presence NOTIFY changed)
    Q_PROPERTY(bool listening READ listening NOTIFY changed)
    Q_PROPERTY(QString helloHint READ helloHint NOTIFY changed)
    Q_PROPERTY(double swell READ swell NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString figure READ figure NOTIFY changed)
    Q_PROPERTY(bool canSignIn READ canSignIn NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)

public:
    // The companion's choice is read from vellmoras, and read again whenever defaults change.
    CallFace(VellmoraCall &call, const Vellmoras &vellmoras, Defaults &defaults, QObject *parent = nullptr);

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
    // What the companion is called: the nickname, else the chosen figure's name.
    QString name() const { return m_name; }
    // The chosen figure's large picture, as an address for an image.
    QString figure() const { return m_figure; }
    bool canSignIn() const;
    QString failure() const;
    // "You" for the user's lines, the companion's name for the others.
    Q_INVOKABLE QString speaker(CallCaption::Side side) const;

Q_SIGNALS:
    void changed();

private:
    void readCompanion();

    VellmoraCall &m_call;
    const Vellmoras &m_vellmoras;
    QString m_name;
    QString m_figure;
};
