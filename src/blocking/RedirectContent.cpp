/*
 * Holds the redirect flow's wording and timings as tables, plus small helpers that turn a breath
 * or phase number into text or milliseconds. Each table is built on its first call and handed out
 * by reference, so callers may keep references to entries. Positions matter: the flow steps
 * through moves and phases by index and checks the user's choices against the table sizes.
 */
#include "RedirectContent.h"

#include "Language.h"

#include <algorithm>

namespace RedirectContent {

const QList<Move> &moves()
{
    // The flow names entry 0 without checking the size, so this table must keep at least one move.
    static const QList<Move> table{
        {QT_TRID_NOOP("20 jumping jacks"), QT_TRID_NOOP("Light on your feet · arms all the way up"), 30},
        {QT_TRID_NOOP("10 squats"), QT_TRID_NOOP("Feet hip-width · chest tall · slow down, slow up (or chair squats)"),
         30},
        {QT_TRID_NOOP("10 push-ups"), QT_TRID_NOOP("Hands under shoulders · or wall push-ups"), 30},
        {QT_TRID_NOOP("10 slow breaths"), QT_TRID_NOOP("In through the nose · longer out · shoulders drop"), 40},
    };
    return table;
}

const QList<Need> &needs()
{
    // The suggestions carry no translation mark because they are only spoken, as they stand.
    static const QList<Need> table{
        {QT_TRID_NOOP("Comfort"), QT_TRID_NOOP("Warmth, ease, being held"),
         "Make a warm drink and sit somewhere soft for five minutes."},
        {QT_TRID_NOOP("Relief"), QT_TRID_NOOP("Pressure leaving the body"),
         "Shake out your hands and shoulders for twenty seconds, then breathe out slowly."},
        {QT_TRID_NOOP("Connection"), QT_TRID_NOOP("To be seen or met"), "Send one real message to someone you love."},
        {QT_TRID_NOOP("Rest"), QT_TRID_NOOP("Nervous system downshift"),
         "Close your eyes for two minutes. Nothing to fix."},
        {QT_TRID_NOOP("Novelty"), QT_TRID_NOOP("Something new to break the loop"),
         "Step outside and notice five things you haven't seen today."},
        {QT_TRID_NOOP("Stimulation"), QT_TRID_NOOP("Energy or intensity"),
         "Do the hardest small task on your list for ten minutes."},
        {QT_TRID_NOOP("Safety"), QT_TRID_NOOP("Predictability, control, ground"),
         "Feet on the floor. Name the next ten minutes out loud."},
    };
    return table;
}

const QList<const char *> &alignedActions()
{
    static const QList<const char *> table{QT_TRID_NOOP("Start one task"),  QT_TRID_NOOP("Drink water"),
                                           QT_TRID_NOOP("Go outside"),      QT_TRID_NOOP("Clean my space"),
                                           QT_TRID_NOOP("Message someone"), QT_TRID_NOOP("Continue my practice")};
    return table;
}

const QList<BreathPhase> &breath()
{
    // One breath lasts 4 + 6 = 10 seconds, so the six breaths fill a minute. The flag tells the
    // flow whether the circle opens or shrinks.
    static const QList<BreathPhase> table{{QT_TRID_NOOP("Breathe in"), 4, true},
                                          {QT_TRID_NOOP("Long exhale"), 6, false}};
    return table;
}

const QList<const char *> &urgeMantra()
{
    static const QList<const char *> table{QT_TRID_NOOP("Urges rise."), QT_TRID_NOOP("Urges peak."),
                                           QT_TRID_NOOP("Urges pass.")};
    return table;
}

QString breathCounter(int breath)
{
    // Breath 0 gives 1 of 6 and breath 5 gives 6 of 6. The flow briefly reaches 6 after the last
    // exhale, and the cap keeps that at 6 of 6.
    return trf("%lld of %lld", qint64(std::min(breath + 1, breaths)), qint64(breaths));
}

QString breathLabel(int phase)
{
    return QString::fromUtf8(breath().at(phase).label);
}

int breathPhaseMs(int phase)
{
    // The two phases give 4000 and 6000 ms; the phase must be a valid index of the breath table.
    return int(breath().at(phase).seconds * 1000);
}

} // namespace RedirectContent
