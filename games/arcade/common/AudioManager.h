#pragma once
// The one sound player that Ridozir, ZarozerUrad and BasketBall share: one source plays every
// clip as a one-shot, so sounds overlap. A second player in a scene removes itself. Like the
// games' own players it stays quiet while the player's sound setting is off or an ad holds the
// audio.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace BriskoGames::Ridozir {

class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> instance;
    // Nothing in the system turns these off; only turnOnSound is read.
    static inline bool turnOnSound = true;
    static inline bool turnOnMusic = true;
    static inline bool turnOnVibrate = true;

    engine::Ref<engine::AudioSource> Source;
    // Ridozir
    engine::AudioClipPtr bomb, coin, pick;
    // ZarozerUrad
    engine::AudioClipPtr hitRock, collisionRock;
    // BasketBall
    engine::AudioClipPtr getBall, hitBasket, hitWall, throwBall;

    void Awake() override;
    void Play(const engine::AudioClipPtr& clip);
    // The instance's Play, when there is one.
    static void PlayShared(const engine::AudioClipPtr& clip);
};

}  // namespace BriskoGames::Ridozir
