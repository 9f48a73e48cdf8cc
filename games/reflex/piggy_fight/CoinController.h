#pragma once
// A coin, or one fragment of a coin. A coin follows the mean of its holders' grips (on it and on
// its fragments) at a limited speed, tears when its holders stay too far apart, and falls into a
// bank past the line on either side. A torn coin's fragments run as coins of their own while
// they fade.
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace MultiplayerGames::PiggyFight {

class ArmController;

class CoinController : public engine::Component {
public:
    static constexpr float speed = 4;  // units a second
    static constexpr float kTearSeconds = 1;
    static constexpr float kBankLine = 1.5f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr engine::Color kFadedColor{1, 1, 1, 0.4f};

    engine::Ref<engine::AudioSource> tearSound;
    int reward = 1;
    engine::Ref<CoinController> manager;
    std::vector<engine::Ref<CoinController>> children;
    std::vector<engine::Vector3> localPositions;
    engine::Vector3 localScale{1, 1, 1};
    std::set<ArmController*> pullers;
    bool dead = false;
    float tearTime = 0;
    float count = 0;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void AddPuller(ArmController* arm) { pullers.insert(arm); }
    void RemovePuller(ArmController* arm) { pullers.erase(arm); }
    void AdoptMe(CoinController* fragment);
    bool ContainsMachinesPuller() const;

private:
    bool started_ = false;
    void Tear();
    void Bank(bool top);
    void Register();
};

}  // namespace MultiplayerGames::PiggyFight
