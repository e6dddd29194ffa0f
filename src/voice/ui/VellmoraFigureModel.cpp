/*
 * Turns the presence, the call state and the stored figure choice into the values a figure view
 * draws. Everything passes through refresh(), which the timer, the presence and two settings keys
 * trigger: it reads the sources, compares them with the stored snapshot and emits changed() only
 * on a difference. The getters work from that snapshot alone, so colours, halo and light agree
 * with one another between two signals. The timing maps and halo stops are plain data for the view
 * to animate and paint with.
 */
#include "VellmoraFigureModel.h"

#include "Calm.h"
#include "Clock.h"
#include "Defaults.h"
#include "Language.h"
#include "PresenceFacts.h"
#include "Theme.h"
#include "Vellmoras.h"

#include <algorithm>

const QString VellmoraFigureModel::guideKey = QStringLiteral("vellmoraGuide");

VellmoraFigureModel::VellmoraFigureModel(VellmoraPresence &presence, Clock &clock, Defaults &defaults,
                                         Vellmoras &vellmoras, QObject *parent)
    : QObject(parent)
    , m_presence(presence)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_vellmoras(vellmoras)
    , m_timer(clock.createTimer())
{
    // The mood follows the time of day: the timer waits for the next moment that can change it, not a poll.
    connect(m_timer.get(), &Timer::timeout, this, &VellmoraFigureModel::refresh);
    connect(&m_presence, &VellmoraPresence::changed, this, &VellmoraFigureModel::refresh);
    // The signal comes for other settings too, so the key is checked. The nickname counts because
    // the name is read again only in refresh().
    connect(&m_defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == guideKey || key == QStringLiteral("vellmoraNickname"))
            refresh();
    });
    // Fills the snapshot and starts the timer for the first time, before a view can read the
    // model.
    refresh();
}

// Defined here because the header only forward-declares Timer, and deleting it through the
// unique_ptr needs the complete type.
VellmoraFigureModel::~VellmoraFigureModel() = default;

void VellmoraFigureModel::refresh()
{
    const QDateTime now = m_clock.now();
    // The wait is at least one second: if the next change is 200 ms away or already past, 1000 ms
    // is used, so refresh() cannot spin in a tight loop.
    m_timer->start(std::chrono::milliseconds(std::max<qint64>(1000, now.msecsTo(m_presence.nextChange(now)))));
    const VellmoraPresence::Mood mood = m_presence.mood(now);
    const bool callActive = m_presence.facts().callActive();
    // Outside a call the level is held at 0, so a stray level does not make the comparison below
    // fail and wake the views.
    const double callLevel = callActive ? m_presence.facts().callLevel() : 0;
    const QString figureId = m_defaults.text(guideKey).value_or(QStringLiteral("lamp"));
    const QString name = m_vellmoras.currentName();
    bool pictureChanged = false;
    // A missing picture is looked for once per choice, not at every look.
    if (figureId != m_figureId || !m_pictureLooked) {
        // The flag makes the first pass look even if the chosen id equals the initial m_figureId.
        // It is set before the result is known, so a failed look is not repeated until the id
        // changes.
        m_pictureLooked = true;
        QImage picture = m_vellmoras.picture(figureId, true);
        if (picture.isNull())
            picture = m_vellmoras.picture(figureId, false);
        // Cache keys are compared instead of pixels. Two null images both have key 0, so going
        // from no picture to no picture is no change.
        pictureChanged = picture.cacheKey() != m_picture.cacheKey();
        m_picture = picture;
    }
    if (!pictureChanged && mood == m_mood && figureId == m_figureId && name == m_name && callActive == m_callActive &&
        callLevel == m_callLevel)
        return;
    // The whole snapshot is stored before the signal, since slots connected directly read the
    // getters while it is being emitted.
    m_mood = mood;
    m_figureId = figureId;
    m_name = name;
    m_callActive = callActive;
    m_callLevel = callLevel;
    Q_EMIT changed();
}

QString VellmoraFigureModel::statusLine() const
{
    // The leading :: is needed: a plain tr here would find QObject::tr, the member, first.
    return ::tr(VellmoraPresence::statusLine(m_mood));
}

QColor VellmoraFigureModel::lineColour() const
{
    return m_mood == VellmoraPresence::Mood::Night ? Calm::label(2, true)
                                                   : Theme::colour(Theme::Colour::GoldSoft, true);
}

QColor VellmoraFigureModel::lightLineColour() const
{
    // The soft gold of the dark backdrops fades into a light one: the deeper gold reads there.
    return m_mood == VellmoraPresence::Mood::Night ? Calm::label(2, false) : Theme::colour(Theme::Colour::Gold, false);
}

QColor VellmoraFigureModel::moodColour() const
{
    switch (m_mood) {
    case VellmoraPresence::Mood::Speaking:
    case VellmoraPresence::Mood::Bright:
        return Theme::colour(Theme::Colour::GoldSoft, true);
    case VellmoraPresence::Mood::Night:
        return Theme::colour(Theme::Colour::Violet, true);
    case VellmoraPresence::Mood::Thinking:
    case VellmoraPresence::Mood::Morning:
    case VellmoraPresence::Mood::Calm:
        break;
    }
    return Theme::colour(Theme::Colour::Gold, true);
}

// In a call a level of 0.1 gives 0.2 + 0.42 = 0.62. Moods without a case of their own end at 0.24.
double VellmoraFigureModel::haloIntensity() const
{
    switch (m_mood) {
    case VellmoraPresence::Mood::Speaking:
        // During a call the glow follows the remote voice: 0.42 when silent, 0.82 from a level of 0.2 on.
        return m_callActive ? std::min(2 * m_callLevel, 0.4) + 0.42 : 0.54;
    case VellmoraPresence::Mood::Thinking:
        return 0.34;
    case VellmoraPresence::Mood::Bright:
        return 0.4;
    case VellmoraPresence::Mood::Night:
        return 0.16;
    case VellmoraPresence::Mood::Morning:
    case VellmoraPresence::Mood::Calm:
        break;
    }
    return 0.24;
}

// In a call the glow already moves with the voice through haloIntensity(), so it does not breathe
// as well.
bool VellmoraFigureModel::haloPulses() const
{
    return (m_mood == VellmoraPresence::Mood::Speaking && !m_callActive) || m_mood == VellmoraPresence::Mood::Thinking;
}

double VellmoraFigureModel::haloPulseLow() const
{
    // The breath's low point, as a share of the full glow: 0.42 of 0.54 while speaking, 0.22 of 0.34 thinking.
    if (m_mood == VellmoraPresence::Mood::Thinking)
        return 11.0 / 17.0;
    // Without a pulse the low point equals the full glow, which makes the three poses of
    // haloTiming() equal and the halo steady.
    return haloPulses() ? 7.0 / 9.0 : 1.0;
}

double VellmoraFigureModel::brightness() const
{
    if (m_mood == VellmoraPresence::Mood::Bright)
        return 0.04;
    return m_mood == VellmoraPresence::Mood::Night ? -0.08 : 0;
}

double VellmoraFigureModel::saturation() const
{
    return m_mood == VellmoraPresence::Mood::Night ? 0.75 : 1;
}

double VellmoraFigureModel::shadowRadius() const
{
    return m_mood == VellmoraPresence::Mood::Speaking ? 18 : 10;
}

QString VellmoraFigureModel::accessibleName() const
{
    return trf("%@, your Vellmora", m_name);
}

QList<qreal> VellmoraFigureModel::haloStops(qreal size)
{
    // An empty figure would lead to a division by zero below, so it gets fixed, evenly spaced
    // stops.
    if (size <= 0)
        return {0, 0.5, 1};
    // Stops are shares of the outer radius. For size 100 the radius is 62.5, so the stops are 4 /
    // 62.5 = 0.064, 0.528 and 62 / 62.5 = 0.992.
    const qreal outer = 0.625 * size;
    const qreal start = std::min(4 / outer, 1.0);
    const qreal end = std::min(0.62 * size / outer, 1.0);
    return {start, (start + end) / 2, end};
}

QVariantMap VellmoraFigureModel::haloTiming() const
{
    const double low = haloPulseLow();
    const auto pose = [](double opacity) { return QVariantMap{{QStringLiteral("opacity"), opacity}}; };
    // The last pose equals the first, so repeated runs join without a jump; times are shares of
    // the duration.
    return {{QStringLiteral("poses"), QVariantList{pose(low), pose(1), pose(low)}},
            {QStringLiteral("times"), QVariantList{0, 0.5, 1}},
            {QStringLiteral("duration"), 1.8},
            {QStringLiteral("curve"), QStringLiteral("easeInOut")}};
}

QVariantMap VellmoraFigureModel::floatTiming()
{
    const auto pose = [](double offset) { return QVariantMap{{QStringLiteral("offsetY"), offset}}; };
    return {{QStringLiteral("poses"), QVariantList{pose(3), pose(-4), pose(3)}},
            {QStringLiteral("times"), QVariantList{0, 0.5, 1}},
            {QStringLiteral("duration"), 6.4},
            {QStringLiteral("curve"), QStringLiteral("easeInOut")}};
}
