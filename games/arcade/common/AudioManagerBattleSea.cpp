/*
 * Plays sounds the caller names by pointer to member, so it can pick a clip without holding the
 * player; the member is read only once an instance is there.
 */
#include "games/arcade/common/AudioManagerBattleSea.h"

#include "framework/settings/AudioSetting.h"
#include "games/arcade/common/SceneSingleton.h"

namespace BriskoGames::BattleSea {

void AudioManagerBattleSea::Awake() { RegisterSceneSingleton(instance, this); }

void AudioManagerBattleSea::Play(const engine::AudioClipPtr& clip) {
    if (!Orvex::AudioSetting::IsSoundOn() || !Source || !clip) return;
    Source->PlayOneShot(clip);
}

void AudioManagerBattleSea::PlayShared(engine::AudioClipPtr AudioManagerBattleSea::*clip) {
    if (instance) instance->Play(instance.get()->*clip);
}

}  // namespace BriskoGames::BattleSea
