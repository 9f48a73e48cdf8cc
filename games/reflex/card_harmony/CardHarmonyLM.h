#pragma once
// Card harmony: face-down pairs on one table. The seats take turns, blue first; a seat turns two
// cards, and the same picture twice is a pair that flies off, scores and keeps the turn, while a
// miss turns back and passes it. The first to 4 pairs wins. Against the computer red turns a
// random card and then, in 15 % of its turns, the card's true partner, else another at random.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "games/reflex/card_harmony/rules/CardRules.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace MultiplayerGames::CardHarmony {

class CardController;

class CardHarmonyLM : public engine::Component {
public:
    static constexpr float kDealMoveSeconds = 1;
    static constexpr float kDealTurnSeconds = 2.5f;
    static constexpr float kFirstCardCoolDown = 0.45f;
    static constexpr float kPairCoolDown = 2.3f;
    static constexpr float kMissCoolDown = 1;
    static constexpr float kTurnBackDelay = 0.45f;
    static constexpr float kPairY = 1.3f, kPairZ = -6, kPairScale = 1.5f, kPairGrowSeconds = 0.15f;
    static constexpr float kPairPause = 1, kPairFlyX = 20, kPairFlySeconds = 0.6f;
    static constexpr float kResultDelay = 1;
    static constexpr float kMachineSpreadMin = 0.2f, kMachineSpreadMax = 1.2f;
    static constexpr float kSecondCardMin = 0.7f, kSecondCardMax = 2;

    std::vector<engine::Prefab> cardTemplates;
    std::vector<engine::Ref<CardController>> cards;
    CardRules::Table table{{}};
    int characterMask = 0;
    float coolDown = -1;
    engine::Ref<engine::AudioSource> pixieDustSound, tickSound;

    void Start() override;
    void Update() override;

    void Hit(CardController* card);
    void PointerDown(float x, float y);
    void PointToCurrentPlayer();
    void ScheduleAMachinesMove(float coolDown);
    bool AgainstTheComputer() const;

private:
    void Deal();
    void ShowTurn();
    void FlyOff(CardController* card, bool upper);
};

}  // namespace MultiplayerGames::CardHarmony
