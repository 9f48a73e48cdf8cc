/*
 * Turns a screen press into a cell index and builds the visible pieces of a board: marks and
 * strikes. These are free functions without state; the caller keeps the geometry that
 * ReadBoardGeometry fills in and hands it back when a mark or strike is spawned. Marks and strikes
 * are copies of scene templates that are activated and then tweened to their final scale.
 */
#include "games/online/tic_tac_toe/BoardPieces.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "framework/base/Contemplator.h"
#include "framework/settings/AudioAgent.h"

namespace MultiplayerGames::TicTacToe {

std::optional<int> CellUnderPress(engine::Vector2 screen, const char* cellTag) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // A zero direction makes the ray a point test at the pressed spot.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({w.x, w.y}, engine::Vector2{});
    if (!hit || !hit.collider->gameObject()->CompareTag(cellTag)) return std::nullopt;
    const std::string& name = hit.collider->gameObject()->name();
    Orvex::Contemplator::Log("Hit " + name);
    // The cell's index is its object name, so a tagged collider must be named with one digit from
    // 0 to 8.
    if (name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
    return name[0] - '0';
}

void ReadBoardGeometry(engine::Transform* cells, engine::GameObject* line, std::array<engine::Vector3, 9>& positions,
                       float& lineLength) {
    // Child order must match the cell numbering; cells without a child keep the caller's value.
    if (cells)
        for (int i = 0; i < 9 && i < cells->childCount(); ++i) positions[static_cast<size_t>(i)] = cells->GetChild(i)->position();
    if (line)
        if (auto* sr = line->GetComponent<engine::SpriteRenderer>(); sr && sr->sprite) lineLength = sr->sprite->bounds().extents.y * 2;
}

void PlaceMark(engine::GameObject* templ, engine::Vector3 at, engine::Transform* parent, engine::AudioSource* sound,
               float scale, float growTime) {
    if (!templ) return;
    engine::GameObject* copy = engine::Instantiate(templ, at, engine::Quaternion::identity(), parent);
    if (!copy) return;
    copy->SetActive(true);
    engine::DOScale(copy->transform(), scale, growTime);
    Orvex::AudioAgent::PlaySoundIfAllowed(sound);
}

void SpawnStrike(engine::GameObject* line, engine::Vector3 p1, engine::Vector3 p2, int code, float factor,
                 float lineLength, float growTime) {
    const engine::Vector3 m = (p1 + p2) * 0.5f;
    const float d = (p2 - p1).magnitude();
    // The strike ends up d * factor long: with d = 4.4, factor 1.2 and lineLength 2, s is 2.64.
    const float s = d * factor / lineLength;
    Orvex::Contemplator::Log(std::to_string(d) + "/" + std::to_string(lineLength) + " -> " + std::to_string(s));
    float angle = 0;
    switch (code) {
        case 1: angle = 45; break;
        case 2: angle = 0; break;
        case 3: angle = -45; break;
        case 4: angle = -90; break;
        default: return;
    }
    if (!line) return;
    engine::GameObject* copy = engine::Instantiate(line, m, engine::Quaternion::Euler(0, 0, angle));
    if (!copy) return;
    copy->SetActive(true);
    // Zero height at first lets the tween draw the strike out lengthways.
    copy->transform()->SetLocalScale({0.5f, 0, 0.5f});
    engine::DOScale(copy->transform(), engine::Vector3{0.5f, s, 0.5f}, growTime);
}

}  // namespace MultiplayerGames::TicTacToe
