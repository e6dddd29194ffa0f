#pragma once

#include "TodayDay.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class TodayStore;

// The rules of the Ridid check-in card: the form that rates the four axes until today has a check-in (or while the
// user checks in again), and afterwards the summary with today's score, the day's redirects and held blocks and the
// last seven days' bars. The draft and the editing state are the card's own: its view begins them afresh each time it
// is built. The check-in itself is the day store's.
class ZovozCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showsForm READ showsForm NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(QStringList hints READ hints CONSTANT)
    Q_PROPERTY(QList<int> ratings READ ratings NOTIFY changed)
    // Per axis, the five circles' marks.
    Q_PROPERTY(QVariantList marks READ marks NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(QString counts READ counts NOTIFY changed)
    // The seven days, oldest first: {label, height, scored}.
    Q_PROPERTY(QVariantList week READ week NOTIFY changed)

public:
    explicit ZovozCardModel(TodayStore &today, QObject *parent = nullptr);

    // The form shows while the user checks in again or today has no check-in.
    bool showsForm() const;
    bool editing() const { return m_editing; }
    QStringList titles() const;
    QStringList hints() const;
    const TodayDay::Checkin &draft() const { return m_draft; }
    // The draft's rating of each axis in the form's order, 0 for one not rated.
    QList<int> ratings() const;
    QVariantList marks() const;
    // Every axis is rated.
    bool canSave() const;
    // Today's Ridid score at this moment, 0 without a check-in.
    int score() const;
    QString counts() const;
    QVariantList week() const;
    // A day's bar: 4 high without a score, else 0.42 per point and at least 4.
    static double barHeight(std::optional<int> score);

    // Rates one axis (by its place in the form) in the draft; a value off the scale changes nothing.
    Q_INVOKABLE void rate(int axis, int value);
    // Writes the draft as today's check-in and closes the form; the draft stays for the next time it opens.
    Q_INVOKABLE void save();
    // Opens the form again from today's check-in.
    Q_INVOKABLE void checkInAgain();
    // A newly built card starts with an empty draft and without checking in again.
    Q_INVOKABLE void begin();

Q_SIGNALS:
    void changed();

private:
    TodayStore &m_today;
    TodayDay::Checkin m_draft;
    bool m_editing = false;
};
