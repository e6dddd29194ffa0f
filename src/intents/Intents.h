#pragma once

#include "DayScorePart.h"

#include <QList>
#include <QString>

#include <optional>

class IntentTarget;

// The app's six actions for the desktop (D-Bus, command-line verbs, the launcher's actions). Each answers a
// text: empty for those that only start something, the dialog for the intention and the score.
class Intents
{
public:
    explicit Intents(IntentTarget &target);

    // Why a text is refused before anything is done with it, when it is longer than its field: the talk's subject
    // is a message to the companion, the intention one line of the day. None when it fits.
    static std::optional<QString> talkRefusal(const QString &about);
    static std::optional<QString> intentionRefusal(const QString &intention);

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
