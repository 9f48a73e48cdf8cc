/*
 * Keeps the scene's picture of the board: world positions of the points, and which stone object
 * stands on each. Start fills the positions that GetNearestPosition later searches, and Update
 * turns a press into a drop on the selected stone, or into a hint when none is selected. The rules
 * position lives apart in the manager's Game, so whoever calls MoveStone or RemoveStone here must
 * also pass the move to the game, or the two drift apart.
 */
#include "games/board/nine_mens_morris/Board.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/nine_mens_morris/GameManagerNineMen.h"
#include "games/board/nine_mens_morris/SceneValues.h"
#include "games/board/nine_mens_morris/Stone.h"
#include "games/board/nine_mens_morris/TurnHint.h"

namespace MultiplayerGames::NineMensMorris {

// Mirrors one corner into a square: even entries are corners, odd ones the middles of sides. A
// marker at (6, 0, -6) gives (6, 0, -6), (0, 0, -6), (-6, 0, -6), (-6, 0, 0), (-6, 0, 6), (0, 0,
// 6), (6, 0, 6), (6, 0, 0).
std::array<engine::Vector3, 8> Board::RingPositions(engine::Vector3 m) {
    // point 0 keeps the marker's height, the others lie on the plane y = 0
    return {{{m.x, m.y, m.z}, {0, 0, m.z}, {-m.x, 0, m.z}, {-m.x, 0, 0}, {-m.x, 0, -m.z}, {0, 0, -m.z}, {m.x, 0, -m.z}, {m.x, 0, 0}}};
}

void Board::Start() {
    for (int ring = 0; ring < 3; ++ring) {
        engine::GameObject* marker = engine::GameObject::Find(kRingMarkerNames[ring]);
        if (!marker) {
            engine::Log::Error(std::string("NineMensMorris: no ring marker ") + kRingMarkerNames[ring]);
            continue;
        }
        const auto points = RingPositions(marker->transform()->position());
        // Ring 1 with k = 3 fills point 11, which is (-4, 0, 0) for a marker at (4, 0, -4).
        for (int k = 0; k < 8; ++k) Positions[static_cast<size_t>(8 * ring + k)] = points[static_cast<size_t>(k)];
    }
}

void Board::Update() {
    Stone* selected = Stone::draggingStone();
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Ray ray = cam->ScreenPointToRay({pointer.x, pointer.y, 0});
    if (!selected) {
        AnswerLoneTap(ray);
        return;
    }
    // The mask leaves out the stones' colliders, so the hit point lies on the board or table even
    // when a stone is in the way.
    const int mask = engine::LayerMask::GetMask({SceneValues::kBoardLayerName, SceneValues::kTableLayerName});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Mathf::Infinity, mask)) return;
    selected->OnDrop(hit.point + engine::Vector3{0, kDropLift, 0});
}

void Board::AnswerLoneTap(const engine::Ray& ray) {
    // a tap on the board with no stone picked would do nothing: the hint says what to tap first
    GameManagerNineMen* gm = GameManagerNineMen::Instances.get();
    TurnHint* hint = TurnHint::instance.get();
    // While a mill waits for its removal tap, the hint about picking a stone would be misleading,
    // so only the MoveStone phase gets it.
    if (!gm || !hint || !gm->AcceptsTaps() || gm->MoveState != MoveState::MoveStone) return;
    if (gm->playWithBot && gm->Game.CurrentPlayer != 1) return;
    engine::RaycastHit hit;
    // Cast without a mask, unlike the drop ray, so that a stone in front of the board is hit first
    // and can be recognised.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Mathf::Infinity)) return;
    // a tap on a stone is the stone's own
    if (hit.transform()->gameObject()->GetComponent<Stone>()) return;
    if (hit.transform()->gameObject()->layer() != SceneValues::kBoardLayer) return;
    hint->Nudge();
}

// The comparison is strict, so the lowest index wins a tie: from the centre (0, 0, 0) points 17,
// 19, 21 and 23 are all 2 away and 17 is returned.
Board::Nearest Board::GetNearestPosition(engine::Vector3 world) const {
    Nearest best;
    best.distance = std::numeric_limits<float>::max();
    for (int p = 0; p < Game::kPoints; ++p) {
        const engine::Vector3 at = Positions[static_cast<size_t>(p)];
        const float d = engine::Vector3::Distance(world, at);
        if (d < best.distance) best = {at, p, d};
    }
    return best;
}

void Board::MoveStone(int from, int to, engine::GameObject* stone) {
    if (from >= 0 && from < Game::kPoints) Stones[static_cast<size_t>(from)] = nullptr;
    if (to < 0 || to >= Game::kPoints) {
        engine::Log::Error("Invalid board position: " + std::to_string(to));
        return;
    }
    Stones[static_cast<size_t>(to)] = stone;
}

void Board::RemoveStone(int boardPos) {
    GameManagerNineMen* manager = GameManagerNineMen::Instances.get();
    if (manager && manager->eat) Orvex::AudioAgent::PlaySoundIfAllowed(manager->eat);
    if (boardPos < 0 || boardPos >= Game::kPoints) {
        engine::Log::Error("Invalid board position: " + std::to_string(boardPos));
        return;
    }
    engine::Ref<engine::GameObject>& entry = Stones[static_cast<size_t>(boardPos)];
    if (!entry) {
        engine::Log::Warning("No stone found at position " + std::to_string(boardPos));
        return;
    }
    engine::GameObject* stone = entry.get();
    // Cleared before the shrink starts, so the point counts as empty at once and not only after
    // the animation.
    entry = nullptr;
    // a taken stone answers no more taps while it shrinks
    if (auto* collider = stone->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
    // The callback runs later, when the stone may already be gone with its scene; the Ref lets it
    // check first.
    engine::Ref<engine::GameObject> taken(stone);
    engine::DOScale(stone->transform(), 0.f, kRemoveTime)->OnComplete([taken] {
        if (taken) engine::Destroy(taken.get());
    });
}

}  // namespace MultiplayerGames::NineMensMorris
