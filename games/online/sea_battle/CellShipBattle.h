#pragma once
// One cell of a grid: fired at once, showing a hit or a miss two seconds after the shot.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "games/online/sea_battle/rules/FleetRules.h"

namespace engine {
class GameObject;
}

namespace MultiplayerGames::SeaBattle {

class CellShipBattle : public engine::Component {
public:
    static constexpr float kResultDelay = 2;
    static constexpr float kBotAfterHit = 1.25f;
    static constexpr float kEndCheckDelay = 0.1f;

    engine::Ref<engine::GameObject> mask, missShot, hitShot, bgHit, aimmingPoint, cell;
    engine::SpritePtr blueSpr, orangeSpr;
    Cell pos;
    bool isCellBlue = false;
    bool isClicked = false;
    bool isHited = false;

    void Awake() override;
    void OnClickCell(engine::GameObject* cellObject);
    void HandleAfterCliclCellOnline(engine::GameObject* cellObject);
    void ChangePhaseCell() {}

private:
    void ShowMarkers(bool firedByBlue);
};

}  // namespace MultiplayerGames::SeaBattle
