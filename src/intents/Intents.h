#pragma once

#include "DayScorePart.h"

#include <QList>
#include <QString>

class IntentTarget;

// The app's six actions for the desktop (D-Bus, command-line verbs, the launcher's actions). Each answers a
// text: empty for those that only start something, the dialog for the intention and the score.
class Intents
{
public:
    explicit Intents(IntentTarget &target);

    QString rudizOv();
    QString quibra();
    QString talk(const QString &about);
    QString setIntention(const QString &intention);
    QString zovozScore();
    QString blockFront();

    // The score's dialog: with the first part that has a hint and is not complete, its hint as what is next.
    static QString scoreDialog(int score, const QList<DayScorePart> &parts);

private:
    IntentTarget &m_target;
};
