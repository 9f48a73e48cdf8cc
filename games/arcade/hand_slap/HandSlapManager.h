#pragma once
// The slap-and-dodge duel's level manager and its sound player. Blue holds the bottom half of the
// screen, red the top; the attacker's touch slaps, the defender's dodges. Red is the computer
// unless two people play.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "games/arcade/hand_slap/rules/SlapRules.h"

namespace BriskoGames::HandSlap {

class SlapAudioManager : public engine::Component {
public:
    static inline engine::Ref<SlapAudioManager> instance;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr slap;

    void Awake() override;
    // Quiet while the sound setting is off.
    void Player(const engine::AudioClipPtr& clip);
};

class HandSlapManager : public engine::Component {
public:
    bool playerVsPlayer = false;
    // turns, times, dodges, points and the effects' turn
    SlapDuel duel;
    engine::Ref<engine::Animator> blueAnimator, redAnimator;
    engine::Ref<engine::GameObject> normalRedHand, hitRedHand, normalBlueHand, hitBlueHand;
    engine::Ref<engine::Text> blueScoreText, redScoreText;
    std::vector<engine::Ref<engine::Image>> blueDodgeDot, redDodgeDot;
    engine::SpritePtr blueDot, redDot;
    engine::Ref<engine::GameObject> redMap, blueMap;
    std::vector<engine::Ref<engine::GameObject>> blueHitHandEffect, redHitHandEffect;
    bool blueClick = false, redClick = false;

    void Start() override;
    void Update() override;

    // Flags the half of the screen a touch at (x, y) pixels lies in.
    void ProcessTouch(float x, float y);

private:
    void HandleClick();
    void PlayerVsPlayer(float now);
    void PlayerVsComputer(float now);
    engine::Routine BlueSlap();
    engine::Routine RedSlap();
    engine::Routine Slap(Side attacker);
    engine::Routine BlueDodge();
    engine::Routine RedDodge();
    engine::Routine Dodge(Side side);
    engine::Routine HitRed();
    engine::Routine HitBlue();
    engine::Routine Hit(Side defender);
    engine::Routine ComputerAutoSlap();
    void CheckWin();
    void ResetDots(std::vector<engine::Ref<engine::Image>>& row);
};

}  // namespace BriskoGames::HandSlap
