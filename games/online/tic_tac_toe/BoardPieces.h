#pragma once
// What the one-device and the online managers do alike on the board: read a press, find the
// cell under it, place a mark and strike a finished line.
#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::TicTacToe {

// The cell (0..8, row by row) under a screen point, if a collider tagged `cellTag` is there.
std::optional<int> CellUnderPress(engine::Vector2 screen, const char* cellTag);
// The cells' world positions and the strike sprite's length, read once the scene is built.
void ReadBoardGeometry(engine::Transform* cells, engine::GameObject* line, std::array<engine::Vector3, 9>& positions,
                       float& lineLength);
// A copy of the mark template at `at`, grown in with the move sound.
void PlaceMark(engine::GameObject* templ, engine::Vector3 at, engine::Transform* parent, engine::AudioSource* sound,
               float scale, float growTime);
// The strike across a finished line from p1 to p2; `factor` sets how far it reaches past the marks.
void SpawnStrike(engine::GameObject* line, engine::Vector3 p1, engine::Vector3 p2, int code, float factor,
                 float lineLength, float growTime);

}  // namespace MultiplayerGames::TicTacToe
