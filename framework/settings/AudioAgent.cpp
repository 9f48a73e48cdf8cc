/*
 * Plays, mutes or vibrates according to the switches AudioSetting reports at the moment of the
 * call. A live source goes on to Play or SetMute, which look up the current Ops() entry. A request
 * refused by a switch is dropped, not kept for later.
 */
#include "framework/settings/AudioAgent.h"

#include "engine/platform/Vibration.h"
#include "framework/settings/AudioSetting.h"

namespace Orvex {
namespace {
bool Present(engine::Component* s) { return engine::IsAlive(s); }

void Play(engine::Component* s) {
    if (auto& f = AudioAgent::Ops().play) f(s);
}
void SetMute(engine::Component* s, bool mute) {
    if (auto& f = AudioAgent::Ops().setMute) f(s, mute);
}
}  // namespace

AudioAgent::SourceOps& AudioAgent::Ops() {
    static SourceOps ops;
    return ops;
}

void AudioAgent::PlaySoundIfAllowed(engine::Component* source) {
    if (AudioSetting::IsSoundOn() && Present(source)) Play(source);
}

void AudioAgent::PlayMusicIfAllowed(engine::Component* source) {
    if (AudioSetting::IsMusicOn() && Present(source)) Play(source);
}

// Also mutes when the switch is off, so calling it after a settings change brings the source into
// line either way.
void AudioAgent::UnmuteSoundIfAllowed(engine::Component* source) {
    if (AudioSetting::IsSoundOn() && Present(source)) SetMute(source, false);
    else if (!AudioSetting::IsSoundOn() && Present(source)) SetMute(source, true);
}

void AudioAgent::UnmuteMusicIfAllowed(engine::Component* source) {
    if (AudioSetting::IsMusicOn() && Present(source)) SetMute(source, false);
    else if (!AudioSetting::IsMusicOn() && Present(source)) SetMute(source, true);
}

// Mutes whatever the switch says.
void AudioAgent::MuteSound(engine::Component* source) {
    if (Present(source)) SetMute(source, true);
}

void AudioAgent::VibrateIfAllowed() {
    if (AudioSetting::IsVibrationOn()) engine::Vibration::Vibrate();
}

}  // namespace Orvex
