/*
 * Polls the pointer once a frame and, by phase, either drags the player's ships or moves the bomb
 * marker; in the end phase it does neither. Ships are moved first, tested for contact where they
 * stand and put back if the test fails. Random layouts for both fleets share one coroutine, and
 * layoutRunning keeps pick-up and rotation out while it works. A layout that succeeds, or a save,
 * hands the cells under the ships to MapManager, whose state lists then stand for the fleet.
 */
#include "games/board/dice_sea_battle/InitShip.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "games/board/dice_sea_battle/GameManager.h"
#include "games/board/dice_sea_battle/Map.h"
#include "games/board/dice_sea_battle/SceneValues.h"

namespace battleship {

namespace SV = SceneValues;
using engine::Transform;
using engine::Vector3;

namespace {

// False means there is no main camera and the ray was not set, so callers test the result before
// casting.
bool PointerRay(engine::Ray& ray) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    ray = cam->ScreenPointToRay(engine::Input::mousePosition());
    return true;
}

// Over a button or panel: the press belongs to the interface, not to the sea below it.
bool PointerOverUI() {
    const Vector3 m = engine::Input::mousePosition();
    return engine::EventSystem::RaycastUI({m.x, m.y}).isValid();
}

// Height is ignored because a lifted ship floats above the node it is compared with.
bool SameCell(Vector3 a, Vector3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.z - b.z) < 1e-3f; }

}  // namespace

void InitShip::RandomRotation(Transform* t) {
    if (!t) return;
    // The angles are absolute headings, not turns from the present one: a draw of 2 gives -90
    // whether the ship stood at 0 or at 180.
    switch (engine::Random::RangeInclusive(1, 4)) {
        case 2: t->SetEulerAngles({0, -90, 0}); break;
        case 3: t->SetEulerAngles({0, 90, 0}); break;
        case 4: t->SetEulerAngles({0, 180, 0}); break;
        default: break;  // 1 keeps it
    }
}

void InitShip::Start() { RandomRotationPlayerShips(); }

void InitShip::RandomRotationPlayerShips() {
    if (layoutRunning) return;
    for (auto& s : playerShipsInfo) {
        if (!s) continue;
        // as with the rotate button, a turn into another ship or a wall is undone
        const engine::Quaternion before = s->transform()->rotation();
        RandomRotation(s->transform());
        // Ships are settled in list order, so each is tested against the final headings of those
        // before it and the old headings of those after.
        if (s->ContactWithShip() || s->ContactWithBorder()) s->transform()->SetRotation(before);
    }
}

void InitShip::Update() {
    if (!gameManager) return;
    if (gameManager->IsPrepare()) HandleDrag();
    else if (gameManager->IsBattle()) HandleAim();
}

// Press, hold and release are handled in that order within one frame. Two poses are kept:
// beforeDrag is the pose at pick-up, for a refused drop, and preDrag is the last one clear of the
// walls, for a refused step.
void InitShip::HandleDrag() {
    const int nodeMask = 1 << nodeLayer, shipMask = 1 << shipLayer;
    engine::Ray ray;
    if (engine::Input::GetMouseButtonDown(0) && !layoutRunning && !PointerOverUI() &&
        PointerRay(ray)) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray.origin, ray.direction, hit, SV::kPickDistance, shipMask)) {
            ShipInfo* picked = hit.transform()->gameObject()->GetComponent<ShipInfo>();
            // only the player's own ships can be picked up
            const bool own = std::any_of(playerShipsInfo.begin(), playerShipsInfo.end(),
                                         [picked](const auto& s) { return s.get() == picked; });
            // The null test matters even with own true: an empty entry in the fleet list would
            // match a hit that has no ShipInfo.
            if (picked && own) {
                shipInfo = engine::Ref<ShipInfo>(picked);
                ship = engine::Ref<Transform>(picked->transform());
                beforeDragPosition = preDragPosition = ship->position();
                beforeDragRotation = preDragRotation = ship->rotation();
                ship->SetPosition(ship->position() + Vector3{0, SV::kLiftHeight, 0});
                holderAShip = true;
            }
        }
    }
    if (!holderAShip || !ship || !shipInfo) {
        holderAShip = false;
        return;
    }
    if (engine::Input::GetMouseButton(0) && PointerRay(ray)) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray.origin, ray.direction, hit, SV::kPickDistance, nodeMask)) {
            const Vector3 node = hit.transform()->position();
            // Nothing is tested until the pointer reaches another cell. While held, a ship may
            // pass over others, since only walls stop it here; overlap is judged on release.
            if (!SameCell(ship->position(), node)) {
                ship->SetPosition({node.x, ship->position().y, node.z});
                if (shipInfo->ContactWithBorder()) {
                    ship->SetPosition(preDragPosition);
                    ship->SetRotation(preDragRotation);
                    engine::Log::Info("Hit Wall or ship");
                } else {
                    preDragPosition = ship->position();
                    preDragRotation = ship->rotation();
                }
            }
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        holderAShip = false;
        Vector3 p = ship->position();
        // The ship comes down before the tests, which measure from its parts' world positions;
        // still lifted, it would be tested above its neighbours.
        ship->SetPosition({p.x, 0, p.z});
        if (shipInfo->ContactWithShip() || shipInfo->ContactWithBorder() || p.z < SV::kBoardLine) {
            // This position was saved before the lift, so restoring it also brings the height
            // back. The selection is then cleared, while after a good drop it stays so that
            // RotateOnShip can turn the ship just placed.
            ship->SetPosition(beforeDragPosition);
            ship->SetRotation(beforeDragRotation);
            engine::Log::Info("cant move");
            ship = {};
            shipInfo = {};
        }
    }
}

void InitShip::HandleAim() {
    engine::Ray ray;
    // a tap on the bombing button must not move the aim to the cell under the button
    if (!selectBox || !aiming_ || PointerOverUI() || !PointerRay(ray)) return;
    // the pointer left where the throw ended it: only a move or a press picks a cell
    if (!aimPicked && !engine::Input::GetMouseButtonDown(0) && engine::Input::mousePosition() == aimPointerStart_) return;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, SV::kPickDistance, 1 << nodeLayer)) {
        const Vector3 node = hit.transform()->position();
        // Both grids answer on the node layer, and z tells them apart: below the line is the
        // computer's side, the same line a dropped ship may not cross.
        if (node.z < SV::kBoardLine) AimAt(node);
    }
}

void InitShip::AimAt(Vector3 node) {
    if (!selectBox) return;
    selectBox->SetPosition(node);
    selectBox->gameObject()->SetActive(true);
    aimPicked = true;
}

void InitShip::RotateOnShip() {
    if (!ship || !shipInfo || layoutRunning) return;
    ship->Rotate(Vector3{0, 1, 0}, 90, Transform::Space::World);
    // Kept in a variable because the ship is turned back before the message is chosen.
    const bool shipContact = shipInfo->ContactWithShip();
    if (shipContact || shipInfo->ContactWithBorder()) {
        ship->Rotate(Vector3{0, 1, 0}, -90, Transform::Space::World);
        if (shipContact) engine::Log::Info("contact with ship");
    }
}

void InitShip::RandomPlayerShipAuto() {
    if (layoutRunning || (gameManager && !gameManager->IsPrepare())) return;
    // A held ship is let go first, otherwise HandleDrag would go on moving it while the layout
    // places it.
    ship = {};
    shipInfo = {};
    holderAShip = false;
    StartCoroutine(RandomLayout(true));
}

void InitShip::RandomEnemyShipAuto() {
    if (!layoutRunning) StartCoroutine(RandomLayout(false));
}

// Returns the layout for the caller to run. It does not look at layoutRunning, so call it only
// when no other layout is under way.
engine::Routine InitShip::EnemyShipRandomSort() { return RandomLayout(false); }

engine::Routine InitShip::RandomLayout(bool player) {
    layoutRunning = true;
    // The list is copied because the routine is suspended many times while looping over it.
    std::vector<engine::Ref<ShipInfo>> fleet = player ? playerShipsInfo : enemyShipsInfo;
    engine::Ref<MapManager> map = mapManager;
    bool placed = false;
    // A ship that cannot fit would be drawn again for ever: bound the draws, start the fleet
    // afresh a few times, then give up.
    for (int attempt = 0; attempt < SV::kLayoutAttempts && !placed; ++attempt) {
        // the computer's models stay hidden until a ship sinks
        for (auto& s : fleet)
            if (s && player) s->HideShip();
        // Assumed true until a ship fails, so a fleet with no ships counts as placed on the first
        // attempt.
        placed = true;
        for (auto& s : fleet) {
            if (!s) continue;
            // The heading is drawn once per attempt; only the cell is drawn again on each try.
            RandomRotation(s->transform());
            if (player) s->ShowShip();
            bool fits = false;
            for (int tries = 0; tries < SV::kLayoutTriesPerShip && !fits; ++tries) {
                if (!map) break;
                const Vector3 node = player ? map->GetPlayerRandomNodePosition() : map->GetEnemyRandomNodePosition();
                s->transform()->SetPosition({node.x, s->transform()->position().y, node.z});
                co_await engine::WaitForSeconds{SV::kLayoutStepWait};
                if (!s) break;
                fits = !s->ContactWithShip() && !s->ContactWithBorder();
            }
            // One ship without room restarts the whole fleet, as the ships already down may be
            // what blocks it.
            if (!fits) {
                placed = false;
                break;
            }
            if (player) engine::Log::Info("Set Complete");
        }
    }
    layoutRunning = false;
    lastLayoutPlaced = placed;
    // Giving up leaves the ships where the last draws put them and the map's states as they were.
    if (!placed) {
        engine::Log::Error(std::string("random layout: no room for the ") + (player ? "player's" : "computer's") +
                           " fleet on its grid");
        co_return;
    }
    if (!map) co_return;
    if (player) map->SetDataOnMap1(map->DetectShipPosByNode(MapManager::PartsOf(fleet)));
    else map->SetDataOnMap2(map->DetectShipPosByNode(MapManager::PartsOf(fleet)));
}

void InitShip::SaveDataPlayerData() {
    if (!mapManager) return;
    // The cells must be marked before the loop below, because each ship records only those nodes
    // the map already holds as kShip.
    mapManager->SetDataOnMap1(mapManager->DetectShipPosByNode(MapManager::PartsOf(playerShipsInfo)));
    for (auto& s : playerShipsInfo)
        if (s) s->DectectIndexNodesBellowShip();
    mapManager->SetDataOnMap1(mapManager->DetectShipPosByNode(MapManager::PartsOf(playerShipsInfo)));
}

// Both on and off hide the marker and forget the pick. The pointer position is stored so that
// HandleAim can tell a real move from a pointer left lying there.
void InitShip::ShowSelectBox(bool on) {
    aiming_ = on;
    aimPicked = false;
    aimPointerStart_ = engine::Input::mousePosition();
    if (selectBox) selectBox->gameObject()->SetActive(false);
}

}  // namespace battleship
