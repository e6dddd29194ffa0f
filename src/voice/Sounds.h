#pragma once

#include "SoundEffect.h"

#include <QByteArray>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ClipPlayer;
class Defaults;
class InterfaceSoundPreference;

// The interface sounds' player and cache: each effect is synthesised the first time it is played and kept
// as WAV bytes for the rest of the run. Effects may overlap; each plays on a player of its own, kept until a
// later play finds it done. Sounds play only when the app's own setting ("soundsOn") and the desktop's
// event-sound switch both allow them.
class Sounds : public QObject
{
    Q_OBJECT

public:
    static constexpr float volume = 0.8f;

    using PlayerFactory = std::function<std::unique_ptr<ClipPlayer>()>;

    Sounds(Defaults &defaults, InterfaceSoundPreference &system, PlayerFactory players, QObject *parent = nullptr);
    ~Sounds() override;

    // The app's sound setting: true when "soundsOn" is missing or holds no boolean.
    bool enabled() const;

    void play(SoundEffect effect);

    // The WAV bytes cached so far for the effect (empty when it was never rendered).
    QByteArray cached(SoundEffect effect) const { return m_wavs[std::size_t(effect)]; }
    // Sounds started and not yet found done by a later play.
    int playingCount() const { return int(m_playing.size()); }

private:
    struct Playing
    {
        std::unique_ptr<ClipPlayer> player;
        std::shared_ptr<bool> done;
    };

    Defaults &m_defaults;
    InterfaceSoundPreference &m_system;
    PlayerFactory m_players;
    std::array<QByteArray, allSoundEffects.size()> m_wavs; // empty until the effect is first played
    std::vector<Playing> m_playing;
};
