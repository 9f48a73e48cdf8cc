/*
 * Sets the stage around the ships: one component zooms the camera in and then walls off the view,
 * and the other sets the islands drifting. The walls depend on the finished zoom, while the
 * islands' looping tweens run without their component.
 */
#include "games/action/ship_battle/Scenery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/utils/Supporter.h"
#include "games/action/ship_battle/SceneValues.h"

namespace MultiplayerGames::ShipBattle {

void BoundsController::Start() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    cam->orthographicSize = kStartOrthographicSize;
    engine::Ref<BoundsController> self(this);
    // The walls are measured from the visible area, so they must wait for the zoom to end;
    // measured at the opening size of 7, they would stand too far out.
    engine::DOOrthoSize(cam, kOrthographicSize, kZoomTime)->OnComplete([self] {
        if (self) self->AddWalls();
    });
}

void BoundsController::AddWalls() {
    std::tie(bottomleft, bottomright, topleft, topright) = Orvex::Supporter::GetScreenBoundsInWorldUnit(kWallDistance);
    const float width = bottomright.x - bottomleft.x, height = topleft.y - bottomleft.y;
    engine::PhysicsMaterial2D bouncy;
    bouncy.bounciness = kWallBounciness;
    bouncy.friction = 0;
    const float t = kWallThickness;
    struct Wall {
        engine::Vector2 size, offset;
    };
    // Offsets count from this object, which therefore has to sit at the view's centre. With a
    // height of 10 and a thickness of 1, the top wall is centred at 5.5 and spans 5 to 6, leaving
    // its inner face on the view's edge.
    const Wall walls[] = {{{t, height}, {-t / 2 - width / 2, 0}},
                          {{t, height}, {width / 2 + t / 2, 0}},
                          {{width, t}, {0, -t / 2 - height / 2}},
                          {{width, t}, {0, height / 2 + t / 2}}};
    for (const Wall& w : walls) {
        auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
        box->SetSize(w.size);
        box->SetOffset(w.offset);
        box->SetSharedMaterial(bouncy);
    }
    walled = true;
}

void EnvController::Start() {
    for (engine::Transform* child : transform()->children()) {
        const float way = Orvex::Supporter::RandomBool(0.5f) ? -1.f : 1.f;
        // The target is relative to where the island starts: from x = 1, a drift of 3 to the left
        // ends at -2, and the yoyo loop then swings between the two.
        const float to = child->localPosition().x + way * engine::Random::Range(kDriftMin, kDriftMax);
        engine::DOLocalMoveX(child, to, engine::Random::Range(kDriftTimeMin, kDriftTimeMax))->SetLoops(-1, engine::LoopType::Yoyo);
    }
    // the motions go on without it
    engine::Destroy(this);
}

}  // namespace MultiplayerGames::ShipBattle
