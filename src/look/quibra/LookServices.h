#pragma once

#include "CaptureResult.h"
#include "Drawing.h"
#include "QuibraClient.h"
#include "QuibraTurn.h"
#include "ScreenLine.h"
#include "Shot.h"

#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class AppModel;
class DictationHints;
class EssenceLedger;
class Listener;

// The services a screen look reaches outside the shell, built by the composition root. Each one left empty
// makes that step fail plainly (no picture, no text, no server, no dictation) instead of crashing.
struct LookServices
{
    // The picture under the pointer, or under the user's drawing. The second argument, when given, hears the shot's
    // place (all but its picture) once the screen's pixels are in, before the picture is finished; at most once,
    // before the capture ends.
    std::function<QCoro::Task<CaptureResult>(std::optional<Drawing>, std::function<void(const Shot &)>)>
        captureUnderCursor;
    // The text lines of a picture.
    std::function<QCoro::Task<QList<ScreenLine>>(QImage)> read;
    // Starts loading what reading needs, in the background, as soon as a look may follow; returns at once.
    std::function<void()> prepareReading;
    // One look request; a stop request makes it end as a cancellation.
    std::function<QCoro::Task<QuibraResult>(Shot, QList<ScreenLine>, QString, std::optional<QString>, QList<QuibraTurn>,
                                            std::stop_token)>
        ask;
    // A new dictation for the held look.
    std::function<std::unique_ptr<Listener>()> newListener;
    // The dictation hints, primed with words about the front window while a look runs.
    DictationHints *dictationHints = nullptr;
    EssenceLedger *essence = nullptr;
    // The permission guide, opened when the system refuses the capture.
    std::function<void(AppModel &)> showScreenAccess;

    // Words about the front window prime the look's dictation, only while a look listens.
    void primeDictation() const;
    void forgetScreenWords() const;
};
