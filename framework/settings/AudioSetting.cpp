/*
 * Combines the switches stored in GameSettingManager with a hold flag kept in memory to decide
 * whether sound, music and vibration may be used. The switches are declared on first use and again
 * whenever the store's generation has changed. Toggling, holding and releasing all end in
 * NotifySubscribers, which sends the effective values.
 */
#include "framework/settings/AudioSetting.h"

#include "framework/settings/GameSettingManager.h"

namespace Orvex {
namespace {
// Generations start at 0, so -1 makes the first call declare the switches.
int g_initialisedFor = -1;  // the store generation the switches were declared in
bool g_held = false;
}  // namespace

void AudioSetting::EnsureInitialised() {
    if (g_initialisedFor == GameSettingManager::Generation()) return;
    g_initialisedFor = GameSettingManager::Generation();
    // A hold does not outlive a reset of the store.
    g_held = false;
    for (const char* name : {"music", "sound", "vibration"}) GameSettingManager::DeclareSettingKey(name, "true");
}

bool AudioSetting::IsSoundOn() {
    EnsureInitialised();
    return !g_held && GameSettingManager::GetSettingKeyInBool("sound", true);
}

bool AudioSetting::IsMusicOn() {
    EnsureInitialised();
    return !g_held && GameSettingManager::GetSettingKeyInBool("music", true);
}

bool AudioSetting::IsVibrationOn() {
    EnsureInitialised();
    return !g_held && GameSettingManager::GetSettingKeyInBool("vibration", true);
}

bool AudioSetting::Toggle(const char* name) {
    EnsureInitialised();
    bool stored = GameSettingManager::GetSettingKeyInBool(name, true);
    GameSettingManager::SetSettingValueInBool(name, !stored);
    NotifySubscribers();
    // Switching sound on during a hold stores true but returns false; the new value takes effect
    // on release.
    return !g_held && !stored;
}

bool AudioSetting::ToggleSound() { return Toggle("sound"); }
bool AudioSetting::ToggleMusic() { return Toggle("music"); }
bool AudioSetting::ToggleVibration() { return Toggle("vibration"); }

void AudioSetting::HoldAudio() {
    EnsureInitialised();
    // A flag, not a count: one ReleaseAudio ends any number of holds.
    g_held = true;
    NotifySubscribers();
}

void AudioSetting::ReleaseAudio() {
    EnsureInitialised();
    g_held = false;
    NotifySubscribers();
}

bool AudioSetting::audioHeld() {
    EnsureInitialised();
    return g_held;
}

void AudioSetting::NotifySubscribers() {
    // The leading space separates the words, as in "AudioSettingChanged True False True".
    auto word = [](bool b) { return b ? " True" : " False"; };
    bool sound = IsSoundOn(), music = IsMusicOn(), vibration = IsVibrationOn();
    MessageQueue::PushMessage(kChannel, std::string("AudioSettingChanged") + word(sound) + word(music) + word(vibration));
}

void AudioSetting::CallMeWhenAudioSettingChanges(IMessageReceiver* messageReceiver, bool alsoCallNow) {
    if (!messageReceiver) return;
    if (auto* obj = dynamic_cast<engine::Object*>(messageReceiver); obj && !obj->IsAlive()) return;
    if (alsoCallNow) messageReceiver->MessageArrives("", "");
    MessageQueue::Subscribe(kChannel, messageReceiver);
}

}  // namespace Orvex
