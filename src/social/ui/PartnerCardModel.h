#pragma once

#include "PartnerClient.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AlertPresenter;
class BrowserOpener;
class Clock;
class Defaults;
class Pasteboard;

// The rules behind the partner card: which of its four states shows, the invite and join columns, the partner's
// header, days and cheers, the enabling rules of its controls, and its actions on the partner client. Names and
// codes are handed to the client exactly as typed; the partner's name is shown as text, never as markup. A fresh
// one is made each time the partner row opens.
class PartnerCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the accountability page")

    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString myName READ myName WRITE setMyName NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)
    Q_PROPERTY(bool openCodeNote READ openCodeNote NOTIFY changed)
    Q_PROPERTY(QString inviterLine READ inviterLine NOTIFY changed)
    Q_PROPERTY(QString joinLabel READ joinLabel NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    Q_PROPERTY(QString sharedLine READ sharedLine NOTIFY changed)
    Q_PROPERTY(qint64 streak READ streak NOTIFY changed)
    // kept, letter
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(QString cheeringLine READ cheeringLine NOTIFY changed)
    Q_PROPERTY(QString cheerLabel READ cheerLabel NOTIFY changed)
    Q_PROPERTY(QString cheerHelp READ cheerHelp NOTIFY changed)
    Q_PROPERTY(bool canCheer READ canCheer NOTIFY changed)
    Q_PROPERTY(bool myCheers READ myCheers NOTIFY changed)
    // The user's name counts (it holds more than spaces and tabs): inviting and joining are offered.
    Q_PROPERTY(bool canInvite READ canInvite NOTIFY changed)

public:
    enum class State { SignedOut, NotLinked, Waiting, Linked };
    Q_ENUM(State)

    struct Parts
    {
        PartnerClient &partners;
        Clock &clock;
        Defaults &defaults;
        Pasteboard &pasteboard;
        BrowserOpener &browser;
        AlertPresenter &alerts;
    };

    explicit PartnerCardModel(Parts parts, QObject *parent = nullptr);

    // signed out, else partner data, else linked, else not linked.
    static State stateOf(bool signedOut, bool hasPartner, bool linked);
    // The weekday letter of a day key in the user's locale; empty for a key that is not a day.
    static QString weekdayLetter(const QString &key);

    State state() const;
    bool loading() const;
    QString error() const;
    QString myName() const;
    void setMyName(const QString &name);
    QString code() const;
    bool hasLink() const;
    bool openCodeNote() const;
    QString inviterLine() const;
    QString joinLabel() const;
    QString name() const;
    QString initial() const;
    QString sharedLine() const;
    qint64 streak() const;
    QVariantList days() const;
    QString cheeringLine() const;
    QString cheerLabel() const;
    QString cheerHelp() const;
    bool canCheer() const;
    bool myCheers() const;

    bool canInvite() const;
    // A code of at least four characters, spaces and tabs at either end not counted.
    Q_INVOKABLE static bool canLookUp(const QString &code);

    Q_INVOKABLE void invite();
    Q_INVOKABLE void copyCode();
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void mailLink();
    Q_INVOKABLE void lookUp(const QString &code);
    Q_INVOKABLE void join(const QString &code);
    Q_INVOKABLE void cheer();
    Q_INVOKABLE void setCheers(bool on);
    // The cheering line came on screen.
    Q_INVOKABLE void cheersShown();
    // Asks first, then ends the partnership.
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> lookUpTask(QString code);

    Parts m_parts;
    std::optional<QString> m_inviter;
};
