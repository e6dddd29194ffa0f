#pragma once

#include <QObject>
#include <QString>

class TodayStore;

// The rules of the alive card: today's line on what would make the user feel alive, written into today's record at
// every edit. There is no draft: the field always shows the stored line.
class AliveCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit AliveCardModel(TodayStore &today, QObject *parent = nullptr);

    // Today's line; one never written reads as empty.
    QString text() const;
    // Stores the field's whole text as today's line; a cleared field stores an empty line, not an absent one. The
    // field's echo of the stored line writes nothing.
    Q_INVOKABLE void edit(const QString &text);

Q_SIGNALS:
    void changed();

private:
    TodayStore &m_today;
};
