#pragma once
// The coin-knocking game's level manager: four quadrants, one per seat, each with a hand and a
// knock button; a roll in the middle stops on a coin that the first knock takes; knocks during a
// roll or after the take stun. The computer plays the seats nobody holds. The leader when the
// clock runs out wins.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "games/arcade/rodar_aroz/rules/KnockRules.h"

namespace BriskoGames::RodarAroz {

// The knock sound on one source, the coin, bomb and roll sounds on the other; each cuts off what
// its source played and stays quiet while the sound setting is off.
class AudioManagerRodarAroz : public engine::Component {
public:
    static inline engine::Ref<AudioManagerRodarAroz> instance;
    engine::Ref<engine::AudioSource> audioSource, audioSource2;
    engine::AudioClipPtr clickButton, coin, bomb, randomCoin;

    void Awake() override;
    void Play(const engine::AudioClipPtr& clip);
    void Play2(const engine::AudioClipPtr& clip);
};

class RodarArozManager : public engine::Component {
public:
    int playerNumber = 0;
    std::array<float, kSeats> score{};
    std::vector<float> rewardScore;
    std::array<engine::Ref<engine::Text>, kSeats> scoreText, scoreEffectText;
    std::array<engine::Ref<engine::Transform>, kSeats> hands, buttonsSprite;
    float reloadTimeButton = 0.5f;
    std::array<float, kSeats> lastTimeKnock{};
    float turnTime = 2;
    std::array<bool, kSeats> isStun{};
    float randomTime = 2;
    float randomDelayTime = 0.1f;
    std::vector<engine::Ref<engine::Transform>> totalRewardHolder;
    int currenCoin = -1;
    int bombIndex = 0;
    engine::Ref<engine::Transform> currentCoinHolder;
    bool availableReward = false;
    engine::Vector2 screenCenterPos;
    engine::Coroutine RandomRewardHolder;
    std::array<engine::Ref<engine::GameObject>, kSeats> stunEffect;
    std::array<engine::Ref<engine::Transform>, kSeats> stunCircle;
    int remainTime = 40;
    int playerWin = 0;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> clockFillImage, clockColorImage;
    engine::SpritePtr redCircle;
    bool blueClick = false, redClick = false, yellowClick = false, greenClick = false;
    // How high a knock throws the hand and the button picture, and how far a pop-up rises, in
    // their parents' local units.
    float handJumpPower = 5, buttonJumpPower = 2, popUpRise = 80;

    void Start() override;
    void Update() override;

    void Knock(int seat);
    // A roll is running (knocks stun).
    bool Rolling() const;

private:
    // The camera and the quadrants' centre from the screen's size.
    void FitScreen();
    int laidWidth_ = 0, laidHeight_ = 0;
    void Stun(int seat);
    void TakeCoin(int seat);
    void ShowPicture(int index);
    engine::Routine RollScheduler();
    engine::Routine Roll();
    engine::Routine ComputerKnocks();
    engine::Routine BlindKnocks(int seat);
    engine::Routine Clock();
    engine::Routine StunFor(int seat);
};

}  // namespace BriskoGames::RodarAroz
