#pragma once
// The player's three audio switches (sound, music, vibration), the hold used while a full-screen
// ad plays, and the announcement of every change on "AudioSettingNotificationChannel".
#include <string>

#include "framework/base/MessageQueue.h"

namespace Orvex {

class AudioSetting {
public:
    static constexpr const char* kChannel = "AudioSettingNotificationChannel";

    // False while audio is held; otherwise the stored switch (true when unreadable).
    static bool IsSoundOn();
    static bool IsMusicOn();
    static bool IsVibrationOn();

    // Flip the stored switch (whatever the hold), announce, and return the effective state.
    static bool ToggleSound();
    static bool ToggleMusic();
    static bool ToggleVibration();

    static void HoldAudio();
    static void ReleaseAudio();
    static bool audioHeld();

    // Pushes "AudioSettingChanged <sound> <music> <vibration>", each "True" or "False".
    static void NotifySubscribers();
    // With alsoCallNow the receiver is first called at once with empty texts; then subscribed.
    static void CallMeWhenAudioSettingChanges(IMessageReceiver* messageReceiver, bool alsoCallNow = true);

private:
    static void EnsureInitialised();
    static bool Toggle(const char* name);
};

}  // namespace Orvex
