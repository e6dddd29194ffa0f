#pragma once

#include "GuideManifest.h"

#include <QObject>
#include <QString>
#include <QStringList>

class GuideStore;

// One added guide's journal questions for a half of the day, with today's answers: every keystroke is stored as
// typed, an emptied field removes its answer, and after local midnight the fields read empty again.
class GuideJournalCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString slug READ slug CONSTANT)
    Q_PROPERTY(QString eyebrow READ eyebrow CONSTANT)
    Q_PROPERTY(QStringList questions READ questions CONSTANT)
    Q_PROPERTY(QStringList answers READ answers NOTIFY answersChanged)

public:
    GuideJournalCard(GuideManifest guide, bool evening, GuideStore &store, QObject *parent = nullptr);

    QString slug() const { return m_guide.slug; }
    // The guide's title and the half of the day, untranslated: the card's eyebrow looks the whole up.
    QString eyebrow() const;
    // The questions, translated.
    QStringList questions() const;
    QStringList answers() const;

    Q_INVOKABLE void write(int index, const QString &text);

Q_SIGNALS:
    void answersChanged();

private:
    GuideManifest m_guide;
    bool m_evening;
    GuideStore &m_store;
};
