#pragma once

#include <QList>
#include <QObject>
#include <QString>

class TodayStore;

// The rules of the authenticity card: today's rating on a five-step scale from masked to fully oneself, the
// word for it or a hint while the day has none, and the rating the user presses.
class AuthenticityCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int rating READ rating NOTIFY changed)
    Q_PROPERTY(QString line READ line NOTIFY changed)
    Q_PROPERTY(QList<bool> filled READ filled NOTIFY changed)

public:
    static constexpr int steps = 5;

    explicit AuthenticityCardModel(TodayStore &today, QObject *parent = nullptr);

    // Today's stored rating, 0 when the day has none; a rating outside the scale is kept as stored.
    int rating() const;
    // The word for today's rating, or the hint while there is none or it has no word; translated.
    QString line() const;
    // Which of the five steps show filled: every step up to the rating.
    QList<bool> filled() const;
    // Stores the pressed step as today's rating; pressing the current step stores it again.
    Q_INVOKABLE void rate(int step);

Q_SIGNALS:
    void changed();

private:
    TodayStore &m_today;
};
