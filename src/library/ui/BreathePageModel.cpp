/*
 * Moves the breathe page between picker, running and done. begin hands the pattern and the length
 * to m_run, and the run answers through its ended signal, which finish turns into the next screen
 * and, after a complete run, into records. The pattern and the minutes stay set after the run, so
 * the done title and the talk are worded from them. One changed signal covers the properties that
 * can change.
 */
#include "BreathePageModel.h"

#include "EssenceLedger.h"
#include "Language.h"
#include "TodayStore.h"

using namespace Qt::StringLiterals;

namespace {

// Both the choices lengths offers and the values setMinutes accepts; 4, for one, is ignored.
const QList<int> lengthChoices{1, 2, 3, 5, 10};

} // namespace

// m_run is built from m_services, not from the parameter, which has already been moved from; this
// relies on m_services being declared first.
BreathePageModel::BreathePageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_run(m_services.clock, m_services.island)
    , m_pattern(BreathPattern::all().first())
{
    connect(&m_run, &BreathRun::ended, this, &BreathePageModel::finish);
}

QVariantList BreathePageModel::patterns() const
{
    QVariantList result;
    for (const BreathPattern &pattern : BreathPattern::all()) {
        result.append(QVariantMap{{u"id"_s, pattern.id},
                                  {u"name"_s, ::tr(pattern.name)},
                                  {u"lengths"_s, phaseLengths(pattern)},
                                  {u"note"_s, ::tr(pattern.note)},
                                  {u"on"_s, pattern == m_pattern}});
    }
    return result;
}

void BreathePageModel::setMinutes(int minutes)
{
    if (m_minutes == minutes || !lengthChoices.contains(minutes))
        return;
    m_minutes = minutes;
    Q_EMIT changed();
}

QVariantList BreathePageModel::lengths() const
{
    QVariantList options;
    for (int minutes : lengthChoices)
        options.append(QVariantMap{{u"value"_s, minutes}, {u"label"_s, ::trf("%lld min", qint64(minutes))}});
    return options;
}

QString BreathePageModel::doneTitle() const
{
    // One whole sentence per pattern, so that each language words the length with the pattern's name as its grammar
    // and its capitals need; the English reads the name in lower case.
    const qint64 minutes = m_minutes;
    if (m_pattern.id == u"box")
        return trn("%n minutes of box breath.", "%n minute of box breath.", minutes);
    if (m_pattern.id == u"long_exhale")
        return trn("%n minutes of long exhale.", "%n minute of long exhale.", minutes);
    if (m_pattern.id == u"calm")
        return trn("%n minutes of 4-7-8 calm.", "%n minute of 4-7-8 calm.", minutes);
    // Any other id ends here, so a new pattern needs its own sentence above or it is called
    // coherence.
    return trn("%n minutes of coherence.", "%n minute of coherence.", minutes);
}

QString BreathePageModel::chatFact() const
{
    QStringList phases;
    for (const BreathPattern::Phase &phase : m_pattern.phases)
        phases.append(phase.label.toLower() + u' ' + QString::number(int(phase.seconds)) + u's');
    // Written for the companion, in English like the rest of the talk's facts.
    return u"I just finished %1 minute%2 of %3 (%4)."_s.arg(m_minutes).arg(m_minutes == 1 ? QString() : u"s"_s,
                                                                           m_pattern.name, phases.join(u", "_s));
}

QString BreathePageModel::phaseLengths(const BreathPattern &pattern)
{
    QStringList lengths;
    for (const BreathPattern::Phase &phase : pattern.phases)
        lengths.append(QString::number(int(phase.seconds)));
    return lengths.join(u" · "_s);
}

void BreathePageModel::shown()
{
    // Stopped first, so that whatever screen the end of a run leaves behind is overwritten by the
    // picker.
    m_run.stop();
    m_pattern = BreathPattern::all().first();
    m_minutes = 2;
    m_screen = Screen::Picker;
    Q_EMIT changed();
}

void BreathePageModel::hidden()
{
    m_run.stop();
}

void BreathePageModel::choose(const QString &id)
{
    m_pattern = BreathPattern::byId(id);
    Q_EMIT changed();
}

void BreathePageModel::begin()
{
    if (m_screen != Screen::Picker)
        return;
    // Set before the start, so that an end reported from within start is not overwritten by
    // Running. Two minutes go over as 120 seconds.
    m_screen = Screen::Running;
    m_run.start(m_pattern, m_minutes * 60);
    Q_EMIT changed();
}

void BreathePageModel::again()
{
    // Unlike shown, this keeps the chosen pattern and length for the next run.
    m_screen = Screen::Picker;
    Q_EMIT changed();
}

void BreathePageModel::talk()
{
    // The callback may be left empty, and calling an empty std::function throws.
    if (m_services.talk)
        m_services.talk(u"Breathe"_s, {chatFact()}, u"I just finished breathing. "_s);
}

void BreathePageModel::finish(bool complete)
{
    m_screen = complete ? Screen::Done : Screen::Picker;
    // Recorded before changed goes out, so a view that reacts to it finds the practice and the
    // essence already noted.
    if (complete) {
        m_services.today.notePractice(u"breathe:"_s + m_pattern.id);
        m_services.essence.earn(EssenceKind::templeRitual, u"Breathe \u00B7 "_s + m_pattern.name);
    }
    Q_EMIT changed();
}
