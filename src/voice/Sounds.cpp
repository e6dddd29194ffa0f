/*
 * Each play checks both switches, renders the effect's WAV if it is not cached yet, drops finished
 * players and then starts a new one.
 */
#include "Sounds.h"

#include "ClipPlayer.h"
#include "Defaults.h"
#include "InterfaceSoundPreference.h"
#include "Synth.h"

#include <algorithm>

Sounds::Sounds(Defaults &defaults, InterfaceSoundPreference &system, PlayerFactory players, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_system(system)
    , m_players(std::move(players))
{}

Sounds::~Sounds() = default;

bool Sounds::enabled() const
{
    return m_defaults.boolean(QStringLiteral("soundsOn")).value_or(true);
}

void Sounds::play(SoundEffect effect)
{
    if (!enabled() || !m_system.allowed())
        return;
    QByteArray &wav = m_wavs[std::size_t(effect)];
    if (wav.isEmpty())
        wav = Synth::wav(Synth::render(effect));
    // Finished players are freed here, not in their own signal, where the sender would still be
    // running.
    std::erase_if(m_playing, [](const Playing &sound) { return *sound.done; });

    Playing sound{m_players(), std::make_shared<bool>(false)};
    if (!sound.player)
        return;
    sound.player->setVolume(volume);
    // Captures the shared flag, not the Playing, which is moved into the list below.
    const auto markDone = [done = sound.done] { *done = true; };
    connect(sound.player.get(), &ClipPlayer::finished, this, markDone);
    connect(sound.player.get(), &ClipPlayer::failed, this, markDone);
    if (!sound.player->play(wav))
        return;
    m_playing.push_back(std::move(sound));
}
