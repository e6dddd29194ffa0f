#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class TodayStore;

// The rules of the gratitude card: today's three lines of what the user appreciates, each written into today's
// record at every edit, and the numbers before them.
class GratitudeCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed)
    Q_PROPERTY(QStringList numbers READ numbers CONSTANT)

public:
    static constexpr int rows = 3;

    explicit GratitudeCardModel(TodayStore &today, QObject *parent = nullptr);

    // Today's three lines; a short stored record reads blank in the rows it lacks.
    QStringList lines() const;
    QStringList numbers() const;
    // Stores the field's whole text as line index; the field's echo of the stored line writes nothing.
    Q_INVOKABLE void edit(int index, const QString &text);

Q_SIGNALS:
    void changed();

private:
    TodayStore &m_today;
};
