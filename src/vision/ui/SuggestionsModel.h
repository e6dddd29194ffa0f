#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class BoardStore;
class Clock;

// The suggested-lists sheet: the catalogue as tiles the user picks, whether their example cards come along, and
// the adding of the picked lists in catalogue order.
class SuggestionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the board's model")
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY chosenChanged)
    Q_PROPERTY(bool withExamples READ withExamples WRITE setWithExamples NOTIFY withExamplesChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY chosenChanged)
    Q_PROPERTY(QString addLabel READ addLabel NOTIFY chosenChanged)

public:
    SuggestionsModel(BoardStore &store, Clock &clock, QObject *parent = nullptr);

    // One entry per suggestion: id, title and why (translated), examples (the first two, each after "· ", as
    // written) and chosen.
    QVariantList suggestions() const;
    bool withExamples() const { return m_withExamples; }
    void setWithExamples(bool on);
    bool canAdd() const { return !m_chosen.isEmpty(); }
    QString addLabel() const;

    // A fresh sheet: the first eight suggestions picked, examples on.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void toggle(const QString &id);
    // Appends the picked lists to the board in catalogue order, with or without their examples.
    Q_INVOKABLE void add();

Q_SIGNALS:
    void chosenChanged();
    void withExamplesChanged();

private:
    BoardStore &m_store;
    Clock &m_clock;
    QSet<QString> m_chosen;
    bool m_withExamples = true;
};
