/*
 * Feeds the accountability page from the stores and clients handed over in Parts. User actions go
 * down to the store or a client, and the page changes when their signals come back here and are
 * passed on as this model's own. The commitment rows are a built copy, refreshed before their
 * signal goes out, while the other texts are worked out at each read. A card model exists only
 * while its disclosure row is open. Between pageOpened and pageClosed each change of today's score
 * is sent to the team.
 */
#include "AccountabilityPageModel.h"

#include "AccountabilityStore.h"
#include "AlertPresenter.h"
#include "BrowserOpener.h"
#include "Clock.h"
#include "Language.h"
#include "Pasteboard.h"
#include "SavePanel.h"
#include "TodayStore.h"

#include <QLocale>
#include <QSaveFile>
#include <QUrl>
#include <QVariantMap>

using namespace Qt::StringLiterals;

AccountabilityPageModel::AccountabilityPageModel(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_due(parts.clock.now().addDays(7))
{
    // The first fill is done by hand, since the store only signals later changes.
    refreshRows();
    connect(&m_parts.store, &AccountabilityStore::commitmentsChanged, this, [this] {
        // The rows are rebuilt before the signals, so whoever reacts to commitmentsChanged finds
        // them up to date.
        refreshRows();
        Q_EMIT commitmentsChanged();
        Q_EMIT shareChanged();
    });
    // The partner's name goes into the check-in text, so a partner change touches the share text
    // as well as the statuses. A team change has no such effect and only emits peopleChanged.
    connect(&m_parts.partners, &PartnerClient::changed, this, [this] {
        Q_EMIT peopleChanged();
        Q_EMIT shareChanged();
    });
    connect(&m_parts.teams, &TeamClient::changed, this, &AccountabilityPageModel::peopleChanged);
    connect(&m_parts.today, &TodayStore::daysChanged, this, [this] {
        Q_EMIT shareChanged();
        // The signal comes whether or not the page is shown, and the score is only followed while
        // it is.
        if (m_watching)
            watchScore();
    });
    connect(&m_parts.today, &TodayStore::goalsChanged, this, &AccountabilityPageModel::shareChanged);
}

QString AccountabilityPageModel::headline() const
{
    // An empty list and a list with everything kept both have no open commitment, so both get the
    // invitation to make a promise.
    const auto &all = m_parts.store.commitments();
    const bool anyOpen = std::any_of(all.begin(), all.end(), [](const Commitment &c) { return !c.done; });
    return anyOpen ? ::tr("Keep your word") : ::tr("Make one promise with a date");
}

QString AccountabilityPageModel::progress() const
{
    const auto &all = m_parts.store.commitments();
    if (all.isEmpty())
        return {};
    // Kept is the remainder: 5 commitments with 2 open give "3 kept · 2 open". The casts give the
    // 64-bit values that %lld stands for.
    const auto open = std::count_if(all.begin(), all.end(), [](const Commitment &c) { return !c.done; });
    return ::trf("%lld kept · %lld open", qint64(all.size() - open), qint64(open));
}

// Done wins over the date, so a promise kept late still reads as kept. The test is on the moment,
// not the day: one due today at 09:00 is overdue at 09:01, while one due exactly now is not yet.
// Only the printed day is turned into local time.
QString AccountabilityPageModel::commitmentStatus(bool done, const QDateTime &due, const QDateTime &now)
{
    if (done)
        return ::tr("kept");
    const QDate day = due.toLocalTime().date();
    if (due < now)
        return ::trf("overdue · %@", QLocale().toString(day, QLocale::ShortFormat));
    return ::trf("by %@", QLocale().toString(day, u"dddd, MMM d"_s));
}

void AccountabilityPageModel::refreshRows()
{
    // One reading of the clock serves all rows, so a row's status words and its overdue mark
    // cannot disagree about the same moment.
    const QDateTime now = m_parts.clock.now();
    QList<CommitmentRows::Row> rows;
    for (const Commitment &commitment : m_parts.store.commitments()) {
        // The values follow the order of the fields in CommitmentRows::Row. The overdue test
        // repeats the one in commitmentStatus, and the two must change together.
        rows.append({commitment.id, commitment.text, commitment.done,
                     commitmentStatus(commitment.done, commitment.due, now),
                     !commitment.done && commitment.due < now});
    }
    m_rows.setRows(rows);
}

QString AccountabilityPageModel::dueText() const
{
    return QLocale().toString(m_due.toLocalTime().date(), u"ddd, MMM d"_s);
}

bool AccountabilityPageModel::canStepBack() const
{
    // Compares local days and leaves the time of day out: a due date later today gives false, one
    // tomorrow gives true even if it is less than 24 hours away.
    return m_due.toLocalTime().date() > m_parts.clock.now().toLocalTime().date();
}

void AccountabilityPageModel::stepDue(int days)
{
    const QDateTime local = m_due.toLocalTime();
    const QDate earliest = m_parts.clock.now().toLocalTime().date();
    // A step past today stops at today: with today the 10th and the due date on the 12th, stepping
    // by -5 reaches the 7th and is raised to the 10th.
    const QDate day = std::max(local.date().addDays(days), earliest);
    // Built from the local day and time instead of adding hours, so the time on the clock stays
    // the same across a daylight saving change.
    m_due = QDateTime(day, local.time(), Qt::LocalTime);
    Q_EMIT dueChanged();
}

// Partner data counts before the link: "linked" shows only while there is a link but no partner
// data yet.
QString AccountabilityPageModel::partnerStatus(bool signedOut, const std::optional<PartnerClient::Partner> &partner,
                                               bool linked)
{
    if (signedOut)
        return ::tr("sign in first");
    if (!partner)
        return linked ? ::tr("linked") : ::tr("invite a friend");
    return ::trf("%@ · %lld-day streak", partner->name, partner->streak);
}

QString AccountabilityPageModel::teamStatus(bool signedOut, const std::optional<TeamClient::Team> &team,
                                            const std::optional<TeamClient::Place> &place)
{
    if (signedOut)
        return ::tr("sign in first");
    if (!team)
        return ::tr("start or join one");
    // The place is shown only for a listed team, for example "Owls · #3 of 40". An unlisted team
    // shows its bare name even when a place is known.
    if (team->listed && place)
        return ::trf("%@ · #%lld of %lld", team->name, place->rank, place->of);
    return team->name;
}

QString AccountabilityPageModel::partnerStatus() const
{
    const PartnerClient &p = m_parts.partners;
    return partnerStatus(p.signedOut(), p.partner(), p.linked());
}

QString AccountabilityPageModel::teamStatus() const
{
    const TeamClient &t = m_parts.teams;
    return teamStatus(t.signedOut(), t.team(), t.place());
}

void AccountabilityPageModel::setWeekly(bool weekly)
{
    // Writing the same value again emits nothing. A real change alters the share text too, and
    // shareChanged announces both properties.
    if (weekly == m_weekly)
        return;
    m_weekly = weekly;
    Q_EMIT shareChanged();
}

QString AccountabilityPageModel::shareText() const
{
    const auto &partner = m_parts.partners.partner();
    return m_parts.store.report(partner ? partner->name : QString(), m_weekly);
}

bool AccountabilityPageModel::canCommit(const QString &draft) const
{
    // An empty draft gives false. A line break is neither a space nor a tab, so it counts as
    // content.
    return std::any_of(draft.begin(), draft.end(), [](QChar c) { return c != u' ' && c != u'\t'; });
}

void AccountabilityPageModel::add(const QString &draft)
{
    // The rows are not touched here; they follow when the store emits commitmentsChanged. The due
    // date stays as picked and serves the next commitment too.
    m_parts.store.add(draft, m_due);
}

void AccountabilityPageModel::toggle(const QString &id)
{
    m_parts.store.toggle(id);
}

void AccountabilityPageModel::remove(const QString &id)
{
    m_parts.store.remove(id);
}

AccountabilityPageModel::~AccountabilityPageModel() = default;

// At most one card exists at a time. With Partner open, a tap on Team moves the partner card out
// and builds a team card; a second tap on Team gives None and builds nothing.
void AccountabilityPageModel::toggleRow(Row row)
{
    m_openRow = m_openRow == row ? Row::None : row;
    // The old cards go once the view has let go of them.
    std::unique_ptr<TeamCardModel> oldTeam = std::move(m_teamCard);
    std::unique_ptr<PartnerCardModel> oldPartner = std::move(m_partnerCard);
    if (m_openRow == Row::Team)
        m_teamCard = std::make_unique<TeamCardModel>(
            TeamCardModel::Parts{m_parts.teams, m_parts.today, m_parts.defaults, m_parts.pasteboard, m_parts.alerts});
    if (m_openRow == Row::Partner)
        m_partnerCard = std::make_unique<PartnerCardModel>(PartnerCardModel::Parts{
            m_parts.partners, m_parts.clock, m_parts.defaults, m_parts.pasteboard, m_parts.browser, m_parts.alerts});
    // Emitted while the old cards are still alive: bindings move to the new pointers, or null,
    // before the objects they were reading are deleted.
    Q_EMIT openRowChanged();
    // release() gives up ownership so that the unique_ptr does not delete the card at the end of
    // this function; deleteLater does it from the event loop instead.
    if (oldTeam)
        oldTeam.release()->deleteLater();
    if (oldPartner)
        oldPartner.release()->deleteLater();
}

void AccountabilityPageModel::pageOpened()
{
    // Days have passed since the rows were made: a promise may be overdue now.
    refreshRows();
    m_parts.partners.refresh();
    m_parts.teams.refresh();
    // From here on daysChanged leads to watchScore, which compares with the score stored just
    // below.
    m_watching = true;
    // The refresh sends today's score itself; the watch starts from the score as it is now.
    m_score = m_parts.today.zovozScore(m_parts.today.today(), m_parts.clock.now());
}

void AccountabilityPageModel::pageClosed()
{
    m_watching = false;
}

void AccountabilityPageModel::watchScore()
{
    // No score is a value of its own here, so the day's first score counts as a change, as does
    // losing it. Changes to the days that leave the score alone send nothing.
    const std::optional<int> score = m_parts.today.zovozScore(m_parts.today.today(), m_parts.clock.now());
    if (score == m_score)
        return;
    // Stored before sending, so a further daysChanged with the same score does not send again.
    m_score = score;
    m_parts.teams.sendToday();
}

void AccountabilityPageModel::copyShare()
{
    m_parts.pasteboard.setText(shareText());
}

void AccountabilityPageModel::mailShare()
{
    // The text is percent-encoded before it joins the address, because a bare "&" or "#" would end
    // the body early: "A & B" becomes "A%20%26%20B". fromEncoded takes the result as already
    // encoded.
    m_parts.browser.open(QUrl::fromEncoded("mailto:?body=" + QUrl::toPercentEncoding(shareText())));
}

void AccountabilityPageModel::saveShare()
{
    const std::optional<QString> path = m_parts.savePanel.choose({u"Torvanel check-in.txt"_s, ::tr("Text"), u"txt"_s});
    // No path means no file was chosen, and nothing is written.
    if (!path)
        return;
    QSaveFile file(*path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(shareText().toUtf8());
        // QSaveFile writes to a temporary file and puts it in place only at commit, so without
        // this call the chosen file would not change.
        file.commit();
    }
}
