#pragma once

#include <QString>

// Why a dictation gave up, or cannot start. It holds no words of ours: the view that shows it chooses them
// (dictationProblemText()).
enum class DictationProblem {
    Permission,   // no input device to listen with
    Unavailable,  // no speech recogniser for the language
    Microphone,   // the microphone would not start
    NothingHeard, // no word in the time allowed
    NotWorking,   // the recogniser failed, on the device and on the server
};

// The words the views show for a dictation problem, translated.
QString dictationProblemText(DictationProblem problem);
// Its short name for the log.
QString dictationProblemName(DictationProblem problem);
