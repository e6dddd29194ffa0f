/*
 * Turns each dictation problem into two fixed texts: a translated sentence for the user and a
 * short untranslated name for the log. Both functions are plain switches without state, so they
 * may be called in any order.
 */
#include "DictationProblem.h"

#include "Language.h"

QString dictationProblemText(DictationProblem problem)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a newly added problem.
    switch (problem) {
    case DictationProblem::Permission:
        return ::tr("Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.");
    case DictationProblem::Unavailable:
        return ::tr("Speech recognition isn't available right now. Type instead.");
    case DictationProblem::Microphone:
        return ::tr("Couldn't start the microphone. Type instead.");
    case DictationProblem::NothingHeard:
        return ::tr("I didn't catch anything. Tap the mic and try again.");
    // Leaves the switch for the last return, which also answers a value outside the enumeration.
    case DictationProblem::NotWorking:
        break;
    }
    return ::tr("Speech recognition isn't working right now. Type instead.");
}

QString dictationProblemName(DictationProblem problem)
{
    switch (problem) {
    case DictationProblem::Permission:
        return QStringLiteral("no input device");
    case DictationProblem::Unavailable:
        return QStringLiteral("no recogniser");
    case DictationProblem::Microphone:
        return QStringLiteral("microphone failed");
    case DictationProblem::NothingHeard:
        return QStringLiteral("nothing heard");
    case DictationProblem::NotWorking:
        break;
    }
    return QStringLiteral("recognition failed");
}
