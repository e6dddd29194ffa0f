#pragma once

#include "PhoneSync.h"

#include <QObject>
#include <QString>

class AppModel;
class Clock;

// The phone sync's section: the switch (only while signed in), what the sync carries, "Sync now" while it may
// run, when it last succeeded and how the last pass went. Each text follows the sync and the sign-in.
class SyncSettings : public QObject
{
    Q_OBJECT

    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY changed)
    Q_PROPERTY(bool switchEnabled READ switchEnabled NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString syncLabel READ syncLabel NOTIFY changed)
    Q_PROPERTY(bool canSyncNow READ canSyncNow NOTIFY changed)
    Q_PROPERTY(QString lastSyncedText READ lastSyncedText NOTIFY changed)
    Q_PROPERTY(QString lastResult READ lastResult NOTIFY changed)

public:
    struct Parts
    {
        AppModel &model;
        PhoneSync &sync;
        Clock &clock;
    };

    explicit SyncSettings(Parts parts, QObject *parent = nullptr);

    bool on() const;
    // Stores the switch; switching it on runs a pass at once.
    void setOn(bool on);
    bool switchEnabled() const;
    QString note() const;
    QString syncLabel() const;
    bool canSyncNow() const;
    // "Last synced" and how long ago, in the interface language; empty before the first pass succeeded.
    QString lastSyncedText() const;
    QString lastResult() const;
    // The line about a pass: the days it took from the phone, or that it failed; empty for none.
    static QString resultText(const std::optional<PhoneSync::Result> &result);
    Q_INVOKABLE void syncNow();

Q_SIGNALS:
    void changed();

private:
    Parts m_parts;
};
