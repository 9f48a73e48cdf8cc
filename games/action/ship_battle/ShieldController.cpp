/*
 * Moves a shield by touch, mouse or computer. Each source ends in UpdatePosition, which only sets
 * a target place and tilt, and Update then eases the transform toward them every frame. The
 * computer's aim reads the shared list of active bullets on a timer that is stopped on
 * destruction. Bullets call Defend for the pulse, and a separate grip object follows the shield.
 */
#include "games/action/ship_battle/ShieldController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/Supporter.h"
#include "games/action/ship_battle/Guns.h"
#include "games/action/ship_battle/SceneValues.h"
#include "games/action/ship_battle/rules/ShipRules.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::ShipBattle {

bool ShieldController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void ShieldController::Start() {
    Orvex::Contemplator::Log(std::string("IsMachineControlled: ") + (IsMachineControlled() ? "True" : "False"));
    const float aspect = Orvex::Supporter::screenAspect();
    // The reach follows the screen's shape: an aspect of 0.5 gives -2.5 to 2.5.
    leftX = -kHalfViewUnits * aspect;
    rightX = kHalfViewUnits * aspect;
    orgY = transform()->position().y;
    org = transform()->eulerAngles().z;
    orgScale = transform()->localScale().x;
    // The targets begin at the current pose, so the shield rests until something moves it.
    destPosition = transform()->position();
    destRotation = transform()->rotation();
    if (!IsMachineControlled()) return;
    const ShieldPace pace = PaceFor(GameManager::aIDifficulty());
    follow = pace.follow;
    engine::Ref<ShieldController> self(this);
    auto aim = [self] {
        if (self) self->MachineChangingCourse();
    };
    machine_ = pace.rhythm == ReAim::EveryFrame ? Orvex::LWatcher::RunMeEveryNFrames(aim, 1)
                                                : Orvex::LWatcher::RunMeEveryNSeconds(aim, pace.seconds);
}

void ShieldController::OnDestroy() {
    if (machine_) Orvex::LWatcher::StopLocalCoroutine(machine_);
}

void ShieldController::Update() {
    if (!IsMachineControlled()) {
        if (engine::Input::touchCount() > 0) {
            for (const engine::Touch& t : engine::Input::touches()) PointerDown(t.position);
        } else if (engine::Input::GetMouseButton(0)) {
            const engine::Vector3 m = engine::Input::mousePosition();
            PointerDown({m.x, m.y});
        } else {
            pickedUp = false;
        }
    }
    const float dt = engine::Time::deltaTime;
    // The shield covers a share of the remaining gap each frame: a follow of 10 with a 0.02 s
    // frame gives 0.2. The clamp keeps a long frame from overshooting the target.
    const float t = std::clamp(dt * follow, 0.f, 1.f);
    transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), destPosition, t));
    transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), destRotation, dt * kTurnRate));
}

// Each shield listens only to its own half of the screen: at a height of 1000, the lower one takes
// y below 500 and the upper one 500 and above. This lets Update pass every touch to both shields.
// A press must first land on the shield's own collider; later calls drag it.
void ShieldController::PointerDown(engine::Vector2 screen) {
    const float middle = static_cast<float>(engine::Screen::height) / 2;
    if (orgY < 0 ? screen.y >= middle : screen.y < middle) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = 0;
    if (pickedUp) {
        UpdatePosition(world + delta);
        return;
    }
    const engine::Vector3 at = transform()->position();
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({world.x, world.y})) {
        if (c->gameObject() != gameObject()) continue;
        pickedUp = true;
        // Keeping the offset between shield and finger stops the shield from jumping its centre to
        // the finger when it is picked up.
        delta = {at.x - world.x, 0, at.z - world.z};
        return;
    }
}

void ShieldController::PointerUp() { pickedUp = false; }

void ShieldController::UpdatePosition(engine::Vector3 point) {
    const float x = transform()->position().x;
    // The tilt comes from the unclamped point and the shield's present x, so a pull beyond the
    // edge still affects the angle while the place stays within reach.
    destRotation = engine::Quaternion::Euler(0, 0, ShieldAngle(point.x, x, org));
    destPosition.x = ShieldX(point.x, leftX, rightX);
}

void ShieldController::MachineChangingCourse() {
    std::vector<engine::Vector3> bullets;
    bool any = false;
    for (const auto& b : BulletController::activeBullets) {
        if (!b) continue;
        any = true;
        if (b->gameObject()->activeInHierarchy()) bullets.push_back(b->transform()->position());
    }
    // With no live handle at all, the last target stands and the shield does not head home.
    if (!any) return;
    // a set of bullets none of which is in play still sends the shield home
    const auto aim = MachineAim(bullets, transform()->position());
    UpdatePosition(aim ? *aim : engine::Vector3{0, 0, 0});
}

// Plays one pulse at a time. The handle passes from the outward tween to the returning one and is
// cleared only at the end, so hits within those 0.25 s are ignored. Scaling from the stored
// orgScale brings the shield back to its exact size: 1 grows to 1.2 and returns to 1.
void ShieldController::Defend() {
    if (defendingTween) return;
    engine::Ref<ShieldController> self(this);
    const float s = orgScale;
    defendingTween = engine::DOScale(transform(), kPulseScale * s, kPulseOut)->OnComplete([self, s] {
        if (!self) return;
        self->defendingTween = engine::DOScale(self->transform(), s, kPulseBack)->OnComplete([self] {
            if (self) self->defendingTween = nullptr;
        });
    });
}

// Runs after the Updates, so the grip takes the shield's place from this same frame. While the
// seat's Action key is held, the grip is left where it is instead of being pulled back to the
// shield.
void ShieldGrip::LateUpdate() {
    engine::Transform* s = shield.get();
    if (!s || engine::Input::GetKey(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action))) return;
    transform()->SetPosition(s->position());
}

}  // namespace MultiplayerGames::ShipBattle
