/*
 * Holds the state behind the dawn panel: the typed intention, the optional choice of what it
 * serves, and texts about yesterday read from the store. The view edits through setText() and
 * toggleServes(), then leaves by set(), closeForNow() or notToday(). All three end in finish(),
 * which reports to the rhythm once.
 */
#include "DawnModel.h"

#include "DayRhythm.h"
#include "Language.h"
#include "Log.h"
#include "Text.h"
#include "TodayStore.h"

#include <QLocale>

DawnModel::DawnModel(DayRhythm &rhythm, TodayStore &store, QStringList values, QObject *parent)
    : QObject(parent)
    , m_rhythm(rhythm)
    , m_store(store)
    , m_values(values.mid(0, 3))
    , m_text(store.today().am)
{
    connect(&m_store, &TodayStore::goalsChanged, this, &DawnModel::optionsChanged);
    // hint() quotes the evening time, so the view must read it again when that time changes.
    connect(&m_rhythm, &DayRhythm::eveningMinutesChanged, this, &DawnModel::changed);
}

QString DawnModel::weekday() const
{
    return QLocale().dayName(m_store.now().toLocalTime().date().dayOfWeek(), QLocale::LongFormat).toUpper();
}

void DawnModel::setText(const QString &typed)
{
    // The field takes no more than the day keeps of an intention.
    const QString text = Text::cutToLength(typed, Text::intentionLimit);
    // When typing past the limit is cut back to the text already held, the signal is still sent,
    // so that the field drops the extra characters.
    if (m_text == text && text == typed)
        return;
    m_text = text;
    Q_EMIT changed();
}

QStringList DawnModel::serveOptions() const
{
    QStringList options = m_values;
    for (const TodayStore::Goal &goal : m_store.goals())
        options << goal.title;
    return options;
}

bool DawnModel::ready() const
{
    return !m_text.trimmed().isEmpty();
}

QString DawnModel::hint() const
{
    return ready()
               ? trf("It stays at the top of your screen until %@, when you close the day.", m_rhythm.eveningLabel())
               : ::tr("Write one line above to set it.");
}

bool DawnModel::showsYesterday() const
{
    const auto yesterday = m_store.yesterday();
    return yesterday && yesterday->intention;
}

QString DawnModel::yesterdayLabel() const
{
    const auto yesterday = m_store.yesterday();
    // No yesterday and a yesterday without an outcome both become an empty text and get the
    // neutral label.
    const QString outcome = yesterday ? yesterday->outcome.value_or(QString()) : QString();
    if (outcome == QLatin1String("kept"))
        return ::tr("Kept yesterday");
    if (outcome == QLatin1String("half"))
        return ::tr("Half kept yesterday");
    if (outcome == QLatin1String("letGo"))
        return ::tr("Let go yesterday");
    return ::tr("Yesterday");
}

QString DawnModel::yesterdayBody() const
{
    const auto yesterday = m_store.yesterday();
    if (!yesterday || !yesterday->intention)
        return {};
    // The reason is added only to an intention that was let go: "Walk" with the reason "Rain"
    // reads "Walk. Rain".
    if (yesterday->outcome == QStringLiteral("letGo") && yesterday->outcomeWhy)
        return *yesterday->intention + QStringLiteral(". ") + *yesterday->outcomeWhy;
    return *yesterday->intention;
}

DawnModel::Tint DawnModel::yesterdayTint() const
{
    const auto yesterday = m_store.yesterday();
    const QString outcome = yesterday ? yesterday->outcome.value_or(QString()) : QString();
    if (outcome == QLatin1String("kept"))
        return Tint::Kept;
    if (outcome == QLatin1String("half"))
        return Tint::Half;
    return Tint::Plain;
}

void DawnModel::toggleServes(const QString &option)
{
    m_serves = m_serves == option ? std::nullopt : std::optional<QString>(option);
    Q_EMIT changed();
}

void DawnModel::set()
{
    if (!ready() || m_finished)
        return;
    // Stored before finish(), since the report can end this presentation. closeForNow() reports
    // the same false, so the stored intention is what tells the two apart.
    m_store.setIntention(m_text, m_serves);
    Log::write(QStringLiteral("dawn intention set serves=") +
               (m_serves ? QStringLiteral("true") : QStringLiteral("false")));
    finish(false);
}

void DawnModel::closeForNow()
{
    finish(false);
}

void DawnModel::notToday()
{
    finish(true);
}

void DawnModel::finish(bool skipped)
{
    // The completion runs exactly once per presentation.
    if (m_finished)
        return;
    // Set before the call, so that a second exit arriving while the rhythm is still handling this
    // one is ignored.
    m_finished = true;
    m_rhythm.closeDawn(skipped);
}
