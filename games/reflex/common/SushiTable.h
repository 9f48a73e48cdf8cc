#pragma once
// What the two sushi games' tables do alike: the presses that send a side's sticks or hand
// down, which half a press hits, the piece within reach of a stroke, a taken piece's flight, the
// miss shake, a refill's regrown piece, the computer's strengths and the pieces' pictures.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace MultiplayerGames::SushiTable {

// Every touch of the frame, whatever its phase; without touches the mouse while its button is
// held.
void ForEachPress(const std::function<void(float x, float y)>& press);
// The world y where the main camera's ray through the screen point meets a collider of
// `stickLayer` (at any distance); none when it meets nothing.
std::optional<float> HitY(float x, float y, int stickLayer);
// The first piece still lying in `store` whose collider on `foodLayer` overlaps the sphere; a
// piece already taken (flying off) is not taken a second time.
engine::Transform* PieceInReach(engine::Vector3 centre, float radius, int foodLayer, const engine::Transform* store);
// A taken piece flies to `target` over `time` turning once about its z axis, then goes out.
void FlyAway(engine::Transform* piece, engine::Vector3 target, float time);
// The miss feedback: a short shake of the main camera, none while one runs; `shake` holds the
// running one and is cleared when it ends (while `owner` lives).
void ShakeCamera(engine::TweenPtr& shake, engine::Component* owner);
// A refill: the piece back at the recorded coordinates and rotation, in the store, growing from
// nothing over 0.5 s.
void Regrow(engine::Transform* piece, engine::Vector3 position, engine::Quaternion rotation, engine::Transform* store);
// The computer's blind-stroke chance and slowest think time by the hub's difficulty.
void SetStrength(float& sushiMissingRatio, float& currentSpeed);
// The store's pictures: nigiri and maki of four kinds, `unitsHigh` high.
std::vector<engine::SpritePtr> Pictures(float unitsHigh);

}  // namespace MultiplayerGames::SushiTable
