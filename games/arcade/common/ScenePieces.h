#pragma once
// Scene pieces the four-seat arcade games build alike: a seat's score plate, a plain coloured
// block, a short-lived effect and the camera's hit shake.
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace BriskoGames {

// The hub's colour of seat `seat` (0 to 3).
engine::Color SeatColor(int seat);

// A rectangle `size` units at `at` (local to `parent`) in `color`, at sorting order `order`.
engine::GameObject* AddBlock(const std::string& name, engine::Vector2 at, engine::Vector2 size, engine::Color color,
                             int order, engine::Transform* parent = nullptr);

// A seat's score "<name>" on a plate in the seat's colour, `size` pixels at `pos` from the
// canvas's centre, turned half round for a top seat; its label, reading "0".
engine::Text* AddSeatScore(const std::string& name, engine::Transform* canvas, engine::Vector2 size, engine::Vector2 pos,
                           int seat, bool top, int fontSize, engine::Color textColor);

// An effect's template: a picture `size` units high at sorting order `order`.
engine::GameObject* EffectPicture(const std::string& name, engine::ShapeKind kind, engine::Color color, float size,
                                  int order);

// An effect made at `at`, removing itself after `life` seconds; nothing without a template.
void SpawnEffect(const engine::Prefab& effect, engine::Vector3 at, float life = 0.6f);

// The hit shake of the main camera: 0.2 s, strength 1, vibrato 30, randomness 40.
void ShakeMainCamera();

}  // namespace BriskoGames
