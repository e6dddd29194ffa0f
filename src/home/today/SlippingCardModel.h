#pragma once

#include "ChatRecords.h"
#include "Slipping.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

class AccountabilityStore;
class ChatStore;
class Clock;
class Defaults;
class KeptDays;
class TodayStore;
class Wisdom;

// The rules of the "Where you're slipping" card: the findings of the day store and the commitments as rows, each
// with why it matters, the fix, a matching line of wisdom, the page where the fix is made and a conversation with
// the companion about it. Worked out afresh whenever either store changes; which row is open is each card's own
// (SlipOpenRow).
class SlippingCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    struct Parts
    {
        const TodayStore &today;
        const AccountabilityStore &accountability;
        const KeptDays &keptDays;
        const Clock &clock;
        const Wisdom &wisdom;
        ChatStore &chat;
        Defaults &defaults; // where "Fix it now" names the page to show
    };

    explicit SlippingCardModel(Parts parts, QObject *parent = nullptr);

    // The findings as they stand now, in the rules' order.
    QList<Slipping::Item> items() const;
    // "Where you're slipping", followed by " · " and the number of findings when there are any; translated.
    QString eyebrow() const;
    // One row per finding: id, what, why, fix, quote (empty when no line of wisdom matches) and fixable (it names
    // a page).
    QVariantList rows() const;
    // The line of wisdom for a finding's words: the text in curly quotes, an em dash and its author.
    QString quote(const QStringList &words) const;
    // What the companion is handed about a finding: the English title and headline, its facts and the ask.
    static Chat::Focus focus(const Slipping::Item &item);

    // Shows the page where the finding's fix is made; nothing for a finding without one or no longer found.
    Q_INVOKABLE void fixNow(const QString &id);
    // Starts a conversation about the finding on the chat page.
    Q_INVOKABLE void talkItThrough(const QString &id);

Q_SIGNALS:
    void changed();

private:
    std::optional<Slipping::Item> find(const QString &id) const;

    Parts m_parts;
};
