#pragma once

#include "CommitmentRows.h"
#include "PartnerCardModel.h"
#include "PartnerClient.h"
#include "PeopleEditorModel.h"
#include "TeamCardModel.h"
#include "TeamClient.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class AccountabilityStore;
class AlertPresenter;
class TeamCardModel;
class BrowserOpener;
class Clock;
class Defaults;
class Pasteboard;
class SavePanel;
class TodayStore;

// The rules behind the accountability page: the people to reach on a hard night, the commitments card and list, the
// three disclosure rows with their statuses, the due date picker that offers no past day, the check-in sharing through
// our own small menu (copy, e-mail, save as a text file), and the watch that posts today's score to the team while the
// page is shown.
class AccountabilityPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    // The editor of the people to reach on a hard night, shared with the rest of the app.
    Q_PROPERTY(PeopleEditorModel *people READ people CONSTANT)
    Q_PROPERTY(QString headline READ headline NOTIFY commitmentsChanged)
    // "2 kept · 1 open"; empty without commitments.
    Q_PROPERTY(QString progress READ progress NOTIFY commitmentsChanged)
    // The commitments' rows, newest first.
    Q_PROPERTY(CommitmentRows *commitments READ commitments CONSTANT)
    // The due date of the next commitment and whether the picker may step a day back.
    Q_PROPERTY(QString dueText READ dueText NOTIFY dueChanged)
    Q_PROPERTY(bool canStepBack READ canStepBack NOTIFY dueChanged)
    Q_PROPERTY(QString partnerStatus READ partnerStatus NOTIFY peopleChanged)
    Q_PROPERTY(QString teamStatus READ teamStatus NOTIFY peopleChanged)
    Q_PROPERTY(Row openRow READ openRow NOTIFY openRowChanged)
    Q_PROPERTY(bool weekly READ weekly WRITE setWeekly NOTIFY shareChanged)
    Q_PROPERTY(QString shareText READ shareText NOTIFY shareChanged)
    // The team card's rules while the team row is open, made afresh each time it opens; null otherwise.
    Q_PROPERTY(TeamCardModel *teamCard READ teamCard NOTIFY openRowChanged)
    // The partner card's rules while the partner row is open, likewise.
    Q_PROPERTY(PartnerCardModel *partnerCard READ partnerCard NOTIFY openRowChanged)

public:
    enum class Row { None, Partner, Team, Share };
    Q_ENUM(Row)

    struct Parts
    {
        AccountabilityStore &store;
        PartnerClient &partners;
        TeamClient &teams;
        TodayStore &today;
        Clock &clock;
        Defaults &defaults;
        Pasteboard &pasteboard;
        BrowserOpener &browser;
        SavePanel &savePanel;
        AlertPresenter &alerts;
        PeopleEditorModel &people;
    };

    explicit AccountabilityPageModel(Parts parts, QObject *parent = nullptr);
    ~AccountabilityPageModel() override;

    PeopleEditorModel *people() const { return &m_parts.people; }
    QString headline() const;
    QString progress() const;
    CommitmentRows *commitments() { return &m_rows; }
    QString dueText() const;
    bool canStepBack() const;
    QDateTime due() const { return m_due; }
    QString partnerStatus() const;
    QString teamStatus() const;
    Row openRow() const { return m_openRow; }
    TeamCardModel *teamCard() const { return m_teamCard.get(); }
    PartnerCardModel *partnerCard() const { return m_partnerCard.get(); }
    bool weekly() const { return m_weekly; }
    void setWeekly(bool weekly);
    // The check-in text for the partner's name (empty without a partner) and the chosen period.
    QString shareText() const;

    // The rows' statuses by their first matching rule.
    static QString partnerStatus(bool signedOut, const std::optional<PartnerClient::Partner> &partner, bool linked);
    static QString teamStatus(bool signedOut, const std::optional<TeamClient::Team> &team,
                              const std::optional<TeamClient::Place> &place);
    // A commitment's status: kept, overdue since its moment has passed, else the day it is due by.
    static QString commitmentStatus(bool done, const QDateTime &due, const QDateTime &now);

    // Whether the draft holds more than spaces and tabs.
    Q_INVOKABLE bool canCommit(const QString &draft) const;
    Q_INVOKABLE void add(const QString &draft);
    Q_INVOKABLE void toggle(const QString &id);
    Q_INVOKABLE void remove(const QString &id);
    // Moves the due date a calendar day, keeping its time of day; never before today.
    Q_INVOKABLE void stepDue(int days);
    // Unfolds the row, folding any other; a second tap folds it.
    Q_INVOKABLE void toggleRow(Row row);

    // The page came into view: refresh both clients and start watching today's score; it went away: stop.
    Q_INVOKABLE void pageOpened();
    Q_INVOKABLE void pageClosed();

    // Sharing: the text to the clipboard, into a new e-mail, or into a text file the user picks.
    Q_INVOKABLE void copyShare();
    Q_INVOKABLE void mailShare();
    Q_INVOKABLE void saveShare();

Q_SIGNALS:
    void commitmentsChanged();
    void dueChanged();
    void peopleChanged();
    void openRowChanged();
    void shareChanged();

private:
    void watchScore();
    void refreshRows();

    Parts m_parts;
    CommitmentRows m_rows;
    QDateTime m_due;
    Row m_openRow = Row::None;
    bool m_weekly = false;
    bool m_watching = false;
    std::optional<int> m_score;
    std::unique_ptr<TeamCardModel> m_teamCard;
    std::unique_ptr<PartnerCardModel> m_partnerCard;
};
