/*
 * Plays clips as one-shots through a single source; a call made without an instance, a source or a
 * clip is dropped silently, so callers need no checks.
 */
#include "games/arcade/common/AudioManager.h"

#include "framework/settings/AudioSetting.h"
#include "games/arcade/common/SceneSingleton.h"

namespace BriskoGames::Ridozir {

void AudioManager::Awake() { RegisterSceneSingleton(instance, this); }

void AudioManager::Play(const engine::AudioClipPtr& clip) {
    if (!turnOnSound || !Orvex::AudioSetting::IsSoundOn() || !Source || !clip) return;
    Source->PlayOneShot(clip);
}

void AudioManager::PlayShared(const engine::AudioClipPtr& clip) {
    if (instance) instance->Play(clip);
}

}  // namespace BriskoGames::Ridozir
