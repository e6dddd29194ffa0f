/*
 * Prepares the team client's data for the team card: the member ranking, the board of teams, the
 * place line and the invite code controls. Values are read from the client each time, and one
 * changed signal refreshes them all, whether the client, the days or the stored name changed. Only
 * the team found by a code lookup is kept here, until the next lookup replaces it. The rules for
 * names and codes are static and also serve the partner card.
 */
#include "TeamCardModel.h"

#include "AlertPresenter.h"
#include "Defaults.h"
#include "Language.h"
#include "Pasteboard.h"
#include "Text.h"
#include "TodayStore.h"

#include <QLocale>
#include <QPointer>
#include <QVariantMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The same key as in the partner card: the user has one name for both.
const QString nameKey = u"partnerName"_s;

} // namespace

TeamCardModel::TeamCardModel(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
    connect(&m_parts.teams, &TeamClient::changed, this, &TeamCardModel::changed);
    // pendingLine depends on today's score, which can change without any news from the team
    // client.
    connect(&m_parts.today, &TodayStore::daysChanged, this, &TeamCardModel::changed);
    connect(&m_parts.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == nameKey)
            Q_EMIT changed();
    });
}

QString TeamCardModel::decimal(double value)
{
    const double tenths = std::round(value * 10);
    // Tested after rounding, so 6.96 becomes 70 tenths and prints as "7", not "7.0". 7.25 becomes
    // 73 tenths and prints with one decimal, as 7.3 in the locale's form.
    if (std::fmod(tenths, 10) == 0)
        return QLocale().toString(qint64(tenths / 10));
    return QLocale().toString(tenths / 10, 'f', 1);
}

QList<TeamClient::Member> TeamCardModel::ranked(const QList<TeamClient::Member> &members)
{
    QList<TeamClient::Member> sorted = members;
    // Highest average first. The sort is stable, so members with equal averages keep the client's
    // order and do not swap places between reads.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TeamClient::Member &a, const TeamClient::Member &b) { return a.average > b.average; });
    return sorted;
}

bool TeamCardModel::counts(const QString &name)
{
    return !Text::isSpaceBlank(name);
}

bool TeamCardModel::codeCounts(const QString &code)
{
    // Spaces at the ends are dropped before counting: " ab1 " has 3 characters and fails, " ab12 "
    // has 4 and passes. The trimmed text is used only for this test.
    return Text::characterCount(Text::trimSpaces(code)) >= 4;
}

TeamCardModel::State TeamCardModel::state() const
{
    if (m_parts.teams.signedOut())
        return State::SignedOut;
    return m_parts.teams.team() ? State::InTeam : State::NoTeam;
}

bool TeamCardModel::loading() const
{
    return m_parts.teams.loading();
}

QString TeamCardModel::error() const
{
    const auto &error = m_parts.teams.error();
    return error ? socialErrorText(*error) : QString();
}

QString TeamCardModel::myName() const
{
    return m_parts.defaults.text(nameKey).value_or(QString());
}

void TeamCardModel::setMyName(const QString &name)
{
    // The guard avoids a needless write; the card refreshes when Defaults reports the key as
    // changed.
    if (name != myName())
        m_parts.defaults.setText(nameKey, name);
}

QString TeamCardModel::foundLine() const
{
    if (!m_found)
        return {};
    // One member needs its own wording. Two whole sentences, instead of one with a swapped word,
    // can each be translated on their own.
    if (m_found->members == 1)
        return ::trf("Join %@? %lld person is in it.", m_found->name, m_found->members);
    return ::trf("Join %@? %lld people are in it.", m_found->name, m_found->members);
}

QString TeamCardModel::joinLabel() const
{
    return m_found ? ::trf("Join %@", m_found->name) : QString();
}

QString TeamCardModel::teamName() const
{
    const auto &team = m_parts.teams.team();
    return team ? team->name : QString();
}

QString TeamCardModel::placeLine() const
{
    const auto &place = m_parts.teams.place();
    // Needs both: the place gives the numbers, and the team decides which of the two wordings
    // applies.
    if (!place || !m_parts.teams.team())
        return {};
    if (m_parts.teams.team()->listed)
        return ::trf("#%lld of %lld teams this week", place->rank, place->of);
    return ::trf("Would be #%lld of %lld · not on the board", place->rank, place->of);
}

QString TeamCardModel::zovoz() const
{
    const auto &team = m_parts.teams.team();
    return team ? decimal(team->zovoz) : QString();
}

qint64 TeamCardModel::streak() const
{
    const auto &team = m_parts.teams.team();
    return team ? team->streak : 0;
}

QVariantList TeamCardModel::members() const
{
    QVariantList rows;
    const auto &team = m_parts.teams.team();
    if (!team)
        return rows;
    // The rows go out in ranked order, so the view can show them as they come. The user's own row
    // carries the mark in its name and also as a separate flag.
    for (const TeamClient::Member &member : ranked(team->members)) {
        rows.append(QVariantMap{{u"name"_s, member.you ? member.name + u" (you)"_s : member.name},
                                {u"you"_s, member.you},
                                {u"checkedIn"_s, member.checkedInToday},
                                {u"average"_s, decimal(member.average)}});
    }
    return rows;
}

QString TeamCardModel::pendingLine() const
{
    // Three cases in turn: a recorded score needs no line, no score yet asks for a check-in, and a
    // score not yet recorded is shown as being sent.
    if (m_parts.teams.recordedToday())
        return {};
    const TodayStore &today = m_parts.today;
    if (!today.zovozScore(today.today(), today.now()))
        return ::tr("Check in on Today to add your score. A missed day counts as zero for the team.");
    return ::tr("Sending today's score…");
}

bool TeamCardModel::isOwner() const
{
    const auto &team = m_parts.teams.team();
    return team && team->isOwner;
}

QString TeamCardModel::code() const
{
    return m_parts.teams.code().value_or(QString());
}

bool TeamCardModel::canAskForCode() const
{
    const auto &team = m_parts.teams.team();
    // A team that has reached fullTeam members can no longer ask for a code, and newCode applies
    // the same limit.
    return team && team->members.size() < fullTeam;
}

QString TeamCardModel::codeButton() const
{
    if (!canAskForCode())
        return ::tr("Team is full");
    return m_parts.teams.code() ? ::tr("New code") : ::tr("Make an invite code");
}

bool TeamCardModel::listed() const
{
    const auto &team = m_parts.teams.team();
    return team && team->listed;
}

QVariantList TeamCardModel::board() const
{
    QVariantList rows;
    // The order and the ranks are the client's own. Ranks 1 to 3 are marked as top, and another
    // team appears only by its member count, without a name.
    for (const TeamClient::Row &row : m_parts.teams.board()) {
        rows.append(QVariantMap{{u"rank"_s, ::trf("#%lld", row.rank)},
                                {u"top"_s, row.rank <= 3},
                                {u"label"_s, row.you ? ::tr("Your team") : ::trf("A team of %lld", row.members)},
                                {u"you"_s, row.you},
                                {u"zovoz"_s, decimal(row.zovoz)}});
    }
    return rows;
}

bool TeamCardModel::canStart(const QString &teamName, const QString &myName)
{
    return counts(teamName) && counts(myName);
}

void TeamCardModel::start(const QString &teamName)
{
    // The user's name comes from the stored setting, not from the caller, so it must have been
    // saved through setMyName before this call.
    if (canStart(teamName, myName()))
        m_parts.teams.create(teamName, myName());
}

void TeamCardModel::lookUp(const QString &code)
{
    // A code that is too short never reaches the client, and an earlier found team stays on the
    // card.
    if (codeCounts(code))
        lookUpTask(code);
}

// Takes its own copy of the code, since the caller's string need not outlive the wait.
QCoro::Task<> TeamCardModel::lookUpTask(QString code)
{
    QPointer<TeamCardModel> self(this);
    const std::optional<TeamClient::Found> found = co_await m_parts.teams.lookUp(code);
    // The row may have been folded and the card deleted during the lookup; this check has to come
    // before any use of a member.
    if (!self)
        co_return;
    // An empty result is stored too, which takes the question and the join label of an earlier
    // find off the card.
    m_found = found;
    Q_EMIT changed();
}

void TeamCardModel::join(const QString &code)
{
    // Without a name that counts the call does nothing.
    if (counts(myName()))
        m_parts.teams.join(code, myName());
}

void TeamCardModel::copyCode()
{
    if (const auto &code = m_parts.teams.code())
        m_parts.pasteboard.setText(*code);
}

void TeamCardModel::newCode()
{
    if (canAskForCode())
        m_parts.teams.newCode();
}

void TeamCardModel::setListed(bool listed)
{
    m_parts.teams.setListed(listed);
    Q_EMIT changed(); // the switch goes back to the client's value until its reply
}

void TeamCardModel::leave()
{
    Alert alert;
    alert.title = ::tr("Leave this team?");
    alert.text = ::tr("Your scores leave with you. If you're the last one, the team ends.");
    alert.buttons = {::tr("Leave"), ::tr("Cancel")};
    alert.style = Alert::Style::Warning;
    // Only the first button, Leave, has position 0; any other answer keeps the team.
    if (m_parts.alerts.present(alert) == 0)
        m_parts.teams.leave();
}
