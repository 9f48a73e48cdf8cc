/*
 * Walks a character from the input axes and turns it while it walks. Start caches the main
 * camera's transform and the controller and puts the orbit component on the camera; Update does
 * nothing while either is missing, and reads the mouse sensitivity back from that orbit component.
 */
#include "games/arcade/common/PlayerMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/quality/QualityAdaptation.h"
#include "games/arcade/common/SmallComponents.h"

namespace BriskoGames {

void PlayerMove::Start() {
    if (engine::Camera* cam = engine::Camera::main()) {
        Cam = cam->transform();
        auto* orbit = cam->gameObject()->AddComponent<Orvex::CameraMove>();
        orbit->Player = transform();
        orbit->lookAt = transform();
    }
    Controller = GetComponent<engine::CharacterController>();
}

void PlayerMove::Update() {
    if (!Cam || !Controller) return;
    const float dt = engine::Time::deltaTime;
    const float h = engine::Input::GetAxis(StringHolder::Horizontal);
    const float v = engine::Input::GetAxis(StringHolder::Vertical);
    engine::Vector3 step = Cam->right() * (h * Speed * dt) + Cam->forward() * (v * Speed * dt);
    // Dropping the height keeps a tilted camera from driving the character up or down.
    step.y = 0;
    Controller->Move(step);
    if (step.magnitude() == 0) return;
    const auto* orbit = Cam->gameObject()->GetComponent<Orvex::CameraMove>();
    const float sensivity = orbit ? orbit->sensivity : 0;
    transform()->Rotate(engine::Vector3::up(), engine::Input::GetAxis("Mouse X") * sensivity * dt, engine::Transform::Space::World);
    const engine::Quaternion cam = Cam->rotation();
    // Keeping only y and w leaves the camera's turn about the vertical axis, and normalising makes
    // it a unit rotation again.
    const engine::Quaternion yaw = engine::Quaternion::Normalize({0, cam.y, 0, cam.w});
    transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), yaw, 0.1f));
}

}  // namespace BriskoGames
