#pragma once

#include <QString>

// The speaker's current output: the system voice (with a text saying why), the server voice, or offline.
struct SpeakerMode
{
    enum class Kind { System, Vellmora, Offline };

    Kind kind = Kind::Offline;
    QString reason; // only the system voice carries one

    static SpeakerMode system(const QString &reason) { return {Kind::System, reason}; }
    static SpeakerMode vellmora() { return {Kind::Vellmora, {}}; }
    static SpeakerMode offline() { return {Kind::Offline, {}}; }

    bool operator==(const SpeakerMode &other) const
    {
        return kind == other.kind && (kind != Kind::System || reason == other.reason);
    }
};
