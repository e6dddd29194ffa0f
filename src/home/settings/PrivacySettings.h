#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

class AppModel;
class Defaults;

// The privacy section: the one switch that lets personal content go to the AI service at all, what the
// companion may read of the user's practice and journal, and the export and erase of everything on this
// computer. The switch and both choices are the settings that the consent check and the companion's context
// read at their next request.
class PrivacySettings : public QObject
{
    Q_OBJECT

    Q_PROPERTY(bool aiSharing READ aiSharing WRITE setAiSharing NOTIFY changed)
    Q_PROPERTY(QString practiceData READ practiceData NOTIFY changed)
    Q_PROPERTY(QString practiceLabel READ practiceLabel NOTIFY changed)
    Q_PROPERTY(QVariantList practiceOptions READ practiceOptions CONSTANT)
    Q_PROPERTY(QString journalData READ journalData NOTIFY changed)
    Q_PROPERTY(QString journalLabel READ journalLabel NOTIFY changed)
    Q_PROPERTY(QVariantList journalOptions READ journalOptions CONSTANT)
    // False while a self-lock runs: erasing would undo it.
    Q_PROPERTY(bool eraseEnabled READ eraseEnabled NOTIFY changed)

public:
    static const QString practiceKey; // "vellmoraDataPractice"
    static const QString journalKey;  // "vellmoraDataJournal"

    struct Actions
    {
        std::function<void()> exportData; // asks where to save, then writes the export
        std::function<void()> eraseAll;   // asks for confirmation, erases, signs out and quits
    };

    PrivacySettings(AppModel &model, Defaults &defaults, Actions actions, QObject *parent = nullptr);

    bool aiSharing() const;
    void setAiSharing(bool on);
    QString practiceData() const;
    QString practiceLabel() const;
    QVariantList practiceOptions() const;
    Q_INVOKABLE void choosePractice(const QString &value);
    QString journalData() const;
    QString journalLabel() const;
    QVariantList journalOptions() const;
    Q_INVOKABLE void chooseJournal(const QString &value);
    bool eraseEnabled() const;

    Q_INVOKABLE void exportData();
    Q_INVOKABLE void eraseAll();

Q_SIGNALS:
    void changed();

private:
    AppModel &m_model;
    Defaults &m_defaults;
    Actions m_actions;
};
