/*
 * Each component writes a value that outlives it or is shared by the whole scene. The gravity and
 * time-scale setters save the old value before overwriting it, so nested setters must be undone in
 * reverse order.
 */
#include "hub/theme/SceneSetters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"

namespace MultiplayerGames {

void GravitySetter::Start() {
    backupGravity = engine::Physics::gravity;
    engine::Physics::gravity = gravityToSet;
    applied_ = true;
}

void GravitySetter::OnDestroy() {
    if (applied_ && restoreOnDestroyed) engine::Physics::gravity = backupGravity;
}

void TimeScaleSetter::OnEnable() {
    backup = engine::Time::timeScale;
    engine::Time::timeScale = timeScale;
}

void TimeScaleSetter::OnDisable() {
    if (restoreTimeScaleOnDisable) engine::Time::timeScale = backup;
}

void CameraScreenResolution::Start() {
    engine::Camera* cam = engine::Camera::main();
    // a zero-width screen would give an infinite size
    if (!cam || engine::Screen::width <= 0) return;
    // orthographicSize is half the visible height, so it is the wanted half-width times height /
    // width: 4.1 on a 1080 x 1920 screen gives about 7.29.
    cam->orthographicSize = Base() * static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
}

void PersistanceScript::Awake() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace MultiplayerGames
