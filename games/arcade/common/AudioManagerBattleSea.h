#pragma once
// The sound player of both sea battles: one source plays every clip as a one-shot. A second
// player in a scene removes its own object. It stays quiet while the player's sound setting is
// off or an ad holds the audio.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace BriskoGames::BattleSea {

class AudioManagerBattleSea : public engine::Component {
public:
    static inline engine::Ref<AudioManagerBattleSea> instance;

    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr shootBullet, hitWater, hitShip, pullString;

    void Awake() override;
    void Play(const engine::AudioClipPtr& clip);
    // The instance's clip, when there is an instance.
    static void PlayShared(engine::AudioClipPtr AudioManagerBattleSea::*clip);
};

}  // namespace BriskoGames::BattleSea
