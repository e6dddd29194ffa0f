#pragma once

#include "ChatContext.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Clock;
class Defaults;
class GroundingLeads;
class TodayStore;
class Vellmoras;

// What the companion is told before each answer: who the user is, how they want to be spoken to, the local
// moment, what it remembers and what the user's own records say today. Reads the settings and the stores
// afresh for every request and keeps nothing.
class VellmoraGrounding : public ChatContext
{
public:
    // Whether the user shares a kind of data with the companion.
    enum class Permission { Always, Ask, Never };

    struct Services
    {
        const Defaults &defaults;
        Clock &clock;
        const TodayStore &today;
        const Vellmoras &vellmoras;
        const GroundingLeads &others;
    };

    explicit VellmoraGrounding(Services services);

    // The journal permission ("ask" unless set to another choice) and the practice one ("always" unless set).
    static Permission journal(const Defaults &defaults);
    static Permission practice(const Defaults &defaults);

    // The whole run of context lines.
    QJsonArray leads(const Conversation &conversation) override;
    std::optional<CouncilLead> councilLead(const QString &text) override;
    QString pictureLead() override;
    std::optional<QJsonObject> guideReference(const std::optional<QString> &support) override;
    std::optional<QString> pictureDescription(const QString &asked, const QString &reply) override;
    std::optional<QString> journalBriefing() override;

    // Up to five recent journal answers, newest day first, evening before morning.
    std::optional<QString> journalBriefing(const QDateTime &now) const;
    // The facts of today's record; there is always at least one.
    QString practiceLead(const QDateTime &now) const;

    // The text with its white space runs made single spaces, cut to limit user-perceived characters
    // with an ellipsis when longer.
    static QString clip(const QString &text, qsizetype limit);
    // The scene to offer drawing: the reply (else the question) on one line, at most 400 characters, ended
    // at a sentence or a word.
    static QString describePicture(const QString &asked, const QString &reply);

private:
    const Defaults &m_defaults;
    Clock &m_clock;
    const TodayStore &m_today;
    const Vellmoras &m_vellmoras;
    const GroundingLeads &m_others;
};
