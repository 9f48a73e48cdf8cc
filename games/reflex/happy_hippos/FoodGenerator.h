#pragma once
// The two launchers: a volley of coloured balls every `roundTime` seconds of game time, from
// pools filled when the scene starts.
#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::HappyHippos {

class FoodGenerator : public engine::Component {
public:
    static constexpr int kBallsPerColour = 200;
    static constexpr const char* kBlueFood = "BlueFood";
    static constexpr const char* kRedFood = "RedFood";

    engine::Prefab blueFood, redFood;
    int ratePerRound = 15;
    float roundTime = 2.5f;
    engine::Ref<engine::Transform> leftGun, rightGun;

    void Start() override;
    // One volley: ratePerRound / 2 pairs, 0.1 s apart.
    void Generate();
    engine::Routine Emit();
    // Fires one ball from a random launcher into the play area.
    void ShowFood(engine::GameObject* ball);
};

}  // namespace MultiplayerGames::HappyHippos
