#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class SpaneCardModel;

// One card's questionnaire while the user answers it: whether it is open and the answers so far. Each card view
// makes its own, so a card shown in two places opens one sheet; every opening starts with no answers, and the
// answers go when it closes.
class SpaneQuestionnaire : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SpaneCardModel *card READ card WRITE setCard NOTIFY cardChanged)
    Q_PROPERTY(bool taking READ taking NOTIFY takingChanged)
    Q_PROPERTY(QList<int> answers READ answers NOTIFY answersChanged)
    Q_PROPERTY(bool canSeeBalance READ canSeeBalance NOTIFY answersChanged)

public:
    explicit SpaneQuestionnaire(QObject *parent = nullptr);
    ~SpaneQuestionnaire() override;

    SpaneCardModel *card() const { return m_card; }
    void setCard(SpaneCardModel *card);

    bool taking() const { return m_taking; }
    // The answer of each item in the order they are asked, 0 while unanswered.
    QList<int> answers() const;
    // Only with every item answered.
    bool canSeeBalance() const;

    // Opens with no answers.
    Q_INVOKABLE void take();
    // A value outside 1 to 5, an unknown item or a closed questionnaire changes nothing.
    Q_INVOKABLE void choose(const QString &item, int value);
    // Stores the answers as the card's newest result and closes; nothing happens while an item is unanswered.
    Q_INVOKABLE void seeBalance();
    // Closes without storing anything.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void cardChanged();
    void takingChanged();
    void answersChanged();

private:
    void setTaking(bool taking);
    void clearAnswers();

    QPointer<SpaneCardModel> m_card;
    bool m_taking = false;
    QMap<QString, int> m_answers;
};
