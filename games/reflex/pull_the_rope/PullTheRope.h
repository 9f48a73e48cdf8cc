#pragma once
// Pull the rope: each tap on a seat's stick pulls the rope 0.1 towards that seat. Past blue's
// line (below -1.6) blue scores, past red's (above 1.4) red does; the rope then goes back to the
// middle and a count-down starts the next pull. More than 2 points win. Against the computer red
// pulls at a rhythm set by the hub's difficulty.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class AudioSource;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class PullTheRope : public engine::Component {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kBlueLine = -1.6f;
    static constexpr float kRedLine = 1.4f;
    static constexpr float kRopeTick = 0.1f;
    static constexpr float kSoundDelay = 1;
    static constexpr const char* kPullClip = "Pull";

    int stickLayer = 0;
    engine::Ref<engine::Transform> player1;
    bool playWithBot = false;
    bool isStartGame = false;
    engine::Ref<engine::AudioSource> pullAudio, pull2Audio;
    engine::Ref<engine::Animation> animation1, animation2;
    int p1Score = 0, p2Score = 0;
    int winScore = 2;
    float timer = 0;
    float minInterval = 0, maxInterval = 0;
    float nextMoveTime = 0;
    bool isIncreaseScore = false;
    float pos = 0;
    bool canPlayPull1Audio = true, canPlayPull2Audio = true;

    void Start() override;
    void Update() override;

    void P1Move();
    void P2Move();
    void GetSushiByStick();
    void RaycastChopsticks(float x, float y);
    void UpdateRope();
    void SetNewWave();
    void PlayAudio1AfterDelay(float delay, engine::AudioSource* audio);
    void PlayAudio2AfterDelay(float delay, engine::AudioSource* audio);

private:
    // A side's pull sound `delay` seconds of game time on, at most one waiting at a time.
    void PlayAfterDelay(bool red, float delay, engine::AudioSource* audio);
};

}  // namespace MultiplayerGames
