/*
 * Fences the camera's view with four box colliders on its own game object, measured once at the
 * start, so a later change of the view does not move them.
 */
#include "games/sports/racing_cars/BoundsController.h"

#include "engine/core/GameObject.h"
#include "framework/utils/Supporter.h"

namespace MultiplayerGames::RacingCars {

void BoundsController::Start() {
    const auto [w, h] = Orvex::Supporter::GetCameraOrthographicSize();
    // The boxes are 1 thick, so the extra 0.5 puts their inner face on the view's edge: at w 5 the
    // right one spans 2.5 to 3.5.
    const struct {
        engine::Vector2 size, offset;
    } walls[] = {{{1, h}, {-(w / 2 + 0.5f), 0}}, {{1, h}, {w / 2 + 0.5f, 0}}, {{w, 1}, {0, -(h / 2 + 0.5f)}}, {{w, 1}, {0, h / 2 + 0.5f}}};
    for (const auto& wall : walls) {
        auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
        box->SetSize(wall.size);
        box->SetOffset(wall.offset);
        box->SetSharedMaterial(material2D);
    }
}

}  // namespace MultiplayerGames::RacingCars
