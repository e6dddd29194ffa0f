#pragma once

#include <QMetaType>
#include <QString>

// The speaker's current output: the system voice (with a text saying why), the server voice, or offline.
struct SpeakerMode
{
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(QString reason MEMBER reason)

public:
    enum class Kind { System, Vellmora, Offline };
    Q_ENUM(Kind)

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
Q_DECLARE_METATYPE(SpeakerMode)
