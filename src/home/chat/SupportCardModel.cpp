/*
 * Holds the state of the support card: its kind, the urge timer and whether the help lines are
 * open. The timer is kept as an end time and a "through" flag, from which urgeState, headline and
 * countdown are worked out on each read; the tick only emits urgeChanged so that they are read
 * again. setKind starts the card afresh when the kind changes, while the help lines and people
 * come from elsewhere and outlast a reset.
 */
#include "SupportCardModel.h"

#include "Clock.h"
#include "Language.h"
#include "VellmoraTalk.h"
#include "YouStore.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

SupportCardModel::SupportCardModel(Clock &clock, QString localeName, std::function<void(const QString &)> copy,
                                   YouStore *you, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_localeName(std::move(localeName))
    , m_copy(std::move(copy))
    , m_you(you)
    , m_tick(clock.createTimer())
{
    if (m_you)
        connect(m_you, &YouStore::peopleChanged, this, &SupportCardModel::peopleChanged);
    m_tick->setSingleShot(false);
    connect(m_tick.get(), &Timer::timeout, this, &SupportCardModel::urgeChanged);
}

// Defined here because destroying m_tick needs the complete Timer, which the header only declares.
SupportCardModel::~SupportCardModel() = default;

void SupportCardModel::setKind(const QString &raw)
{
    Kind kind = Kind::None;
    if (const std::optional<VellmoraTalk::Support> support = VellmoraTalk::supportFromRaw(raw)) {
        switch (*support) {
        case VellmoraTalk::Support::Crisis:
            kind = Kind::Crisis;
            break;
        case VellmoraTalk::Support::Urge:
            kind = Kind::Urge;
            break;
        case VellmoraTalk::Support::Distress:
            kind = Kind::Distress;
            break;
        }
    }
    // Setting the same kind again must leave a running timer and opened lines alone.
    if (m_kind == kind)
        return;
    m_kind = kind;
    Q_EMIT kindChanged();
    // Also announces the new headline and linesShown, which depend on the kind but have signals of
    // their own.
    reset();
}

void SupportCardModel::reset()
{
    m_urgeEnds.reset();
    m_through = false;
    m_linesShown = false;
    m_tick->stop();
    Q_EMIT urgeChanged();
    Q_EMIT linesShownChanged();
}

qint64 SupportCardModel::remaining() const
{
    if (!m_urgeEnds)
        return 0;
    // Part seconds are dropped: with 59.9 seconds left this gives 59, and in the last second 0.
    return std::max<qint64>(0, m_clock.now().msecsTo(*m_urgeEnds) / 1000);
}

SupportCardModel::UrgeState SupportCardModel::urgeState() const
{
    // Comes first, since markThrough leaves the end time set and the timer would otherwise still
    // seem to run or be up.
    if (m_through)
        return UrgeState::Through;
    if (!m_urgeEnds)
        return UrgeState::Idle;
    return remaining() >= 1 ? UrgeState::Running : UrgeState::Up;
}

QString SupportCardModel::headline() const
{
    if (m_kind == Kind::Crisis)
        return ::tr("Let’s take one slow breath together.");
    if (m_kind != Kind::Urge)
        return {};
    switch (urgeState()) {
    case UrgeState::Through:
        return ::tr("You rode it out.");
    case UrgeState::Idle:
        return ::tr("Give it 20 minutes.");
    case UrgeState::Running:
        return ::tr("Stay with it. It peaks, then it eases.");
    case UrgeState::Up:
        break;
    }
    return ::tr("Your 20 minutes are up. How are you doing?");
}

QString SupportCardModel::countdown() const
{
    const qint64 left = remaining();
    if (m_through || left < 1)
        return {};
    // 1199 seconds give "19:59" and 65 give "1:05"; only the seconds are padded.
    return u"%1:%2"_s.arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0'));
}

bool SupportCardModel::ticking() const
{
    return m_tick->isActive();
}

void SupportCardModel::restart()
{
    // Storing the end, rather than counting ticks, keeps the countdown right when a tick comes
    // late.
    m_urgeEnds = m_clock.now().addSecs(urgeSeconds);
    m_tick->start(1s);
    Q_EMIT urgeChanged();
}

void SupportCardModel::startUrge()
{
    // Works only from Idle, so a second press cannot push the end further away.
    if (!m_urgeEnds && !m_through)
        restart();
}

void SupportCardModel::anotherTwenty()
{
    // Works only once the time is up, not before the first start, during the count or after
    // markThrough.
    if (m_urgeEnds && !m_through && remaining() == 0)
        restart();
}

void SupportCardModel::markThrough()
{
    // Only the first call has an effect; reset() is what clears the flag.
    if (std::exchange(m_through, true))
        return;
    m_tick->stop();
    Q_EMIT urgeChanged();
}

QString SupportCardModel::linesToggleTitle() const
{
    return m_linesShown ? ::tr("Hide the numbers") : ::tr("Talk to someone now");
}

void SupportCardModel::toggleLines()
{
    m_linesShown = !m_linesShown;
    Q_EMIT linesShownChanged();
}

QVariantList SupportCardModel::lines() const
{
    QVariantList list;
    for (const VellmoraTalk::Line &line : VellmoraTalk::supportLines(m_localeName))
        list.append(QVariantMap{{u"name"_s, ::tr(line.name)}, {u"number"_s, line.number}, {u"how"_s, ::tr(line.how)}});
    return list;
}

void SupportCardModel::copyNumber(int index)
{
    const QList<VellmoraTalk::Line> all = VellmoraTalk::supportLines(m_localeName);
    // The index is a row of lines(), which reads the same list for the same locale.
    if (m_copy && index >= 0 && index < all.size())
        m_copy(all.at(index).number);
}

bool SupportCardModel::emergencyNoteShown() const
{
    const QList<VellmoraTalk::Line> all = VellmoraTalk::supportLines(m_localeName);
    // With an empty list this is true as well, so the note is shown.
    return std::none_of(all.cbegin(), all.cend(), [](const VellmoraTalk::Line &line) { return line.emergency; });
}

QVariantList SupportCardModel::people() const
{
    QVariantList rows;
    if (!m_you)
        return rows;
    for (const YouStore::Person &person : m_you->people()) {
        // The button takes the first word of the name, "Aunt Rosa" giving "Message Aunt"; a name
        // that is empty or only spaces is used whole.
        const QStringList words = person.name.split(u' ', Qt::SkipEmptyParts);
        rows.append(QVariantMap{
            {u"name"_s, person.name},
            {u"hint"_s, ::tr("Copies a message and opens your mail or messaging app where there is one. You send it.")},
            {u"button"_s, trf("Message %@", words.isEmpty() ? person.name : words.first())}});
    }
    return rows;
}

void SupportCardModel::reachPerson(int index)
{
    if (!m_you)
        return;
    // The list is read again at the press, so the index is checked against its present length.
    const QList<YouStore::Person> people = m_you->people();
    if (index >= 0 && index < people.size())
        m_you->reach(people.at(index));
}
