#pragma once

#include <QList>
#include <QString>

// The fixed tables of the redirect flow. Names, cues, labels and hints are English keys: the views translate
// them, speech uses them as they are.
namespace RedirectContent {

struct Move
{
    const char *name;
    const char *cue;
    double seconds;
};

struct Need
{
    const char *label;
    const char *hint;
    const char *suggestion;
};

struct BreathPhase
{
    const char *label;
    double seconds;
    bool grows;
};

const QList<Move> &moves();
const QList<Need> &needs();
const QList<const char *> &alignedActions();
// One breath: in, then out.
const QList<BreathPhase> &breath();
const QList<const char *> &urgeMantra();

// How many breaths the breathing step takes and how long the urge is watched.
constexpr int breaths = 6;

// What the breathing circle shows: "2 of 6" for the second breath (counted from 0, never past the last), and a
// phase's name (an English key: views translate it) and length.
QString breathCounter(int breath);
QString breathLabel(int phase);
int breathPhaseMs(int phase);
constexpr int urgeSeconds = 60;

} // namespace RedirectContent
