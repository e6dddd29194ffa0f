#pragma once

#include "DictationProblem.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Listener;
class QObject;

// Dictation into a text field, for the chat page's composer and the talk bar: one listener, made on the first
// dictation and kept; while it listens each transcript goes to the field; toggling again stops it and keeps the
// words heard so far.
class FieldDictation
{
public:
    struct Hooks
    {
        std::function<void(bool)> listening;           // it started or stopped listening
        std::function<void(const QString &)> heard;    // the transcript so far, while listening
        std::function<void(const QString &)> finished; // the speaker finished with these words
        std::function<void(DictationProblem)> stopped; // it gave up, with the reason
    };

    // owner: what the listener's signals are delivered to; none for newListener hides dictation.
    FieldDictation(QObject *owner, std::function<std::unique_ptr<Listener>()> newListener, double giveUpSeconds,
                   Hooks hooks);
    ~FieldDictation();

    bool available() const { return bool(m_newListener); }
    bool listening() const { return m_listening; }
    // Starts listening, or stops and keeps the words.
    void toggle();

private:
    void setListening(bool listening);

    QObject *m_owner;
    std::function<std::unique_ptr<Listener>()> m_newListener;
    double m_giveUpSeconds;
    Hooks m_hooks;
    std::unique_ptr<Listener> m_listener;
    bool m_listening = false;
};
