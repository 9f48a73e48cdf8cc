#pragma once
// The gate every sound, music track and vibration passes: each asks the player's switch first,
// then checks the source. A source is a scene component (the runtime's audio source); a missing
// or destroyed one is ignored.
//
// Playing and muting go through SourceOps, which the audio runtime fills when it registers
// (ops left empty do nothing). Vibration goes to engine::Vibration.
#include <functional>

#include "engine/core/Component.h"

namespace Orvex {

class AudioAgent {
public:
    struct SourceOps {
        std::function<void(engine::Component*)> play;              // from its start
        std::function<void(engine::Component*, bool)> setMute;     // true mutes
    };
    static SourceOps& Ops();

    static void PlaySoundIfAllowed(engine::Component* source);
    static void PlayMusicIfAllowed(engine::Component* source);
    static void UnmuteSoundIfAllowed(engine::Component* source);
    static void UnmuteMusicIfAllowed(engine::Component* source);
    static void MuteSound(engine::Component* source);
    static void VibrateIfAllowed();

    template <typename T>
    static void PlaySoundIfAllowed(const engine::Ref<T>& s) { PlaySoundIfAllowed(static_cast<engine::Component*>(s.get())); }
    template <typename T>
    static void PlayMusicIfAllowed(const engine::Ref<T>& s) { PlayMusicIfAllowed(static_cast<engine::Component*>(s.get())); }
    template <typename T>
    static void UnmuteSoundIfAllowed(const engine::Ref<T>& s) { UnmuteSoundIfAllowed(static_cast<engine::Component*>(s.get())); }
    template <typename T>
    static void UnmuteMusicIfAllowed(const engine::Ref<T>& s) { UnmuteMusicIfAllowed(static_cast<engine::Component*>(s.get())); }
    template <typename T>
    static void MuteSound(const engine::Ref<T>& s) { MuteSound(static_cast<engine::Component*>(s.get())); }
};

}  // namespace Orvex
