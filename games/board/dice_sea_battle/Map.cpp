/*
 * Holds each grid as two lists matched by index, the node transforms and their states (kWater,
 * kShip or kBombed), and finds ship cells by casting rays down from ship parts. InstantiateMap has
 * to run first, since it sizes the state lists that later calls only overwrite. A side has won
 * once the other's list holds no kShip. Ships use the same map to remember their own cells, count
 * down their hits and, at zero, run the sinking effect that ends by setting sunkEffectDone.
 */
#include "games/board/dice_sea_battle/Map.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/tween/Tweening.h"
#include "games/board/dice_sea_battle/Screens.h"
#include "games/board/dice_sea_battle/SceneValues.h"

namespace battleship {

namespace SV = SceneValues;
using engine::Transform;
using engine::Vector3;

// ---- MapManager ----

void MapManager::FillNodes(Transform* holder, std::vector<engine::Ref<Transform>>& out) {
    // Cleared first so that filling again does not double the indices.
    out.clear();
    if (!holder) return;
    // every descendant in hierarchy order, without the holder
    std::function<void(Transform*)> walk = [&out, &walk](Transform* t) {
        // Depth first, each parent before its children: a holder with A (a1, a2) and B (b1) gives
        // A, a1, a2, B, b1 as 0 to 4. These positions are the cell indices used everywhere else.
        for (Transform* c : t->children()) {
            out.emplace_back(c);
            walk(c);
        }
    };
    walk(holder);
}

std::vector<Transform*> MapManager::PartsOf(const std::vector<engine::Ref<ShipInfo>>& ships) {
    std::vector<Transform*> parts;
    for (const auto& s : ships)
        if (s)
            for (Transform* p : s->Parts()) parts.push_back(p);
    return parts;
}

void MapManager::InstantiateMap() {
    FillNodes(playerNodeHolder.get(), playerNodes);
    // Set to water here because SetData leaves the states alone when no ship is over a node.
    playerStateNodes.assign(playerNodes.size(), kWater);
    SetDataOnMap1(DetectShipPosByNode(PartsOf(playerShipInfor)));
    FillNodes(enemyNodeHolder.get(), enemyNodes);
    enemyStateNodes.assign(enemyNodes.size(), kWater);
    SetDataOnMap2(DetectShipPosByNode(PartsOf(enemyShipInfor)));
}

// A part above no node adds nothing, and two parts above one node list it twice, which does no
// harm in SetData.
std::vector<Transform*> MapManager::DetectShipPosByNode(const std::vector<Transform*>& parts) const {
    std::vector<Transform*> nodes;
    for (Transform* p : parts) {
        if (!p) continue;
        for (const auto& hit : engine::Physics::RaycastAll(p->position(), Vector3::down(), SV::kMapRayLength, 1 << nodeLayer))
            nodes.push_back(hit.transform());
    }
    return nodes;
}

// An empty node list changes nothing. Any other resets the whole grid to water before marking
// ships, bombed cells included, so use it before the bombing begins.
void MapManager::SetData(const std::vector<engine::Ref<Transform>>& list, std::vector<int>& states,
                         const std::vector<Transform*>& nodes) {
    if (nodes.empty()) return;
    std::fill(states.begin(), states.end(), kWater);
    for (Transform* n : nodes) {
        for (size_t i = 0; i < list.size() && i < states.size(); ++i)
            if (list[i].get() == n) states[i] = kShip;
    }
}

void MapManager::SetDataOnMap1(const std::vector<Transform*>& nodes) { SetData(playerNodes, playerStateNodes, nodes); }
void MapManager::SetDataOnMap2(const std::vector<Transform*>& nodes) { SetData(enemyNodes, enemyStateNodes, nodes); }

// An index off the grid reads as kBombed, so callers see a cell that is neither ship nor open to
// attack.
int MapManager::GetPlayerStateIn(int i) const {
    return i >= 0 && i < static_cast<int>(playerStateNodes.size()) ? playerStateNodes[i] : kBombed;
}

int MapManager::GetEnemyStateIn(int i) const {
    return i >= 0 && i < static_cast<int>(enemyStateNodes.size()) ? enemyStateNodes[i] : kBombed;
}

// Overwrites whatever was there; read the state first if hit or miss matters.
void MapManager::DropBombInPlayer(int i) {
    if (i >= 0 && i < static_cast<int>(playerStateNodes.size())) playerStateNodes[i] = kBombed;
}

void MapManager::DropBombInEnemy(int i) {
    if (i >= 0 && i < static_cast<int>(enemyStateNodes.size())) enemyStateNodes[i] = kBombed;
}

Transform* MapManager::GetPlayerNodeTransform(int i) const {
    return i >= 0 && i < static_cast<int>(playerNodes.size()) ? playerNodes[i].get() : nullptr;
}

// Gives -1 for null or a node not on the computer's grid, and GetEnemyStateIn(-1) then answers
// kBombed.
int MapManager::GetEnemyIndexNodeTransform(const Transform* node) const {
    if (!node) return -1;
    for (size_t i = 0; i < enemyNodes.size(); ++i)
        if (enemyNodes[i].get() == node) return static_cast<int>(i);
    return -1;
}

Vector3 MapManager::GetPlayerRandomNodePosition() const {
    if (playerNodes.empty()) return {};
    const auto& n = playerNodes[engine::Random::Range(0, static_cast<int>(playerNodes.size()))];
    return n ? n->position() : Vector3{};
}

Vector3 MapManager::GetEnemyRandomNodePosition() const {
    if (enemyNodes.empty()) return {};
    const auto& n = enemyNodes[engine::Random::Range(0, static_cast<int>(enemyNodes.size()))];
    return n ? n->position() : Vector3{};
}

// Water and ship cells are equally likely. Late in a game the draws can all miss: with 1 open cell
// in 100, a hundred draws fail about 37% of the time. The scan then takes the lowest open index,
// so -1 means that none is left.
int MapManager::GetRandomAttackablePlayerNodeIndex() const {
    const int count = static_cast<int>(playerStateNodes.size());
    if (count == 0) return -1;
    for (int draw = 0; draw < 100; ++draw) {
        const int i = engine::Random::Range(0, count);
        if (playerStateNodes[i] != kBombed) return i;
    }
    for (int i = 0; i < count; ++i)
        if (playerStateNodes[i] != kBombed) return i;
    return -1;
}

std::vector<int> MapManager::GetTotalIndexsOfShipPartsOnThisIndex(int i) const {
    Transform* node = GetPlayerNodeTransform(i);
    if (!node) return {};
    engine::RaycastHit hit;
    // The ray starts one unit under the node and goes up, to meet a ship standing on it.
    if (!engine::Physics::Raycast(node->position() + Vector3::down(), Vector3::up(), hit, SV::kShipRayLength, 1 << shipLayer))
        return {};
    Transform* t = hit.transform();
    ShipInfo* ship = t ? t->gameObject()->GetComponent<ShipInfo>() : nullptr;
    if (!ship || ship->IsDestroy()) return {};
    std::vector<int> list = ship->GetIndexListBellowShip();
    engine::Log::Info("List Length: " + std::to_string(list.size()));
    return list;
}

// Expects the node and state lists to be of equal length, as InstantiateMap leaves them. Repeated
// nodes give repeated indices.
std::vector<int> MapManager::GetPlayerNodeIndexLListByTransform(const std::vector<Transform*>& nodes) const {
    std::vector<int> out;
    for (Transform* n : nodes)
        for (size_t i = 0; i < playerNodes.size(); ++i)
            if (playerNodes[i].get() == n && playerStateNodes[i] == kShip) out.push_back(static_cast<int>(i));
    return out;
}

std::vector<int> MapManager::FilterPlayerStateIndexEqual1(const std::vector<int>& indices) const {
    std::vector<int> out;
    for (int i : indices)
        if (GetPlayerStateIn(i) == kShip) out.push_back(i);
    return out;
}

// An empty list also counts as won, so ask only after the map has been filled.
bool MapManager::isPlayerWin() const {
    return std::none_of(enemyStateNodes.begin(), enemyStateNodes.end(), [](int s) { return s == kShip; });
}

bool MapManager::isEnemyWin() const {
    return std::none_of(playerStateNodes.begin(), playerStateNodes.end(), [](int s) { return s == kShip; });
}

// ---- ShipInfo ----

void ShipInfo::Start() {
    // One hit for each entry: a ship with three sinks on the third HitByRocket.
    heart = static_cast<int>(partsPos.size());
    // DestroyEffect takes this material's alpha down to 0, so it is made opaque again at the
    // start.
    if (fadeMaterial) fadeMaterial->color.a = 1;
}

void ShipInfo::OnDestroy() { indexNodesBellowShip.clear(); }

std::vector<Transform*> ShipInfo::Parts() const {
    std::vector<Transform*> out;
    for (const auto& p : partsPos)
        if (p) out.push_back(p.get());
    return out;
}

// The ship's own collider is on the layer being searched, so one result is the ship itself and a
// second means a neighbour.
bool ShipInfo::ContactWithShip() const {
    for (Transform* p : Parts())
        if (engine::Physics::OverlapSphere(p->position(), checkContactRadius, 1 << shipLayer).size() > 1) return true;
    return false;
}

// Walls have a layer of their own, so a single result is already contact.
bool ShipInfo::ContactWithBorder() const {
    for (Transform* p : Parts())
        if (!engine::Physics::OverlapSphere(p->position(), checkContactRadius, 1 << wallLayer).empty()) return true;
    return false;
}

// Run it after the map has marked this fleet, as nodes not in state kShip are left out of the
// index list.
void ShipInfo::DectectIndexNodesBellowShip() {
    nodesBelowShip.clear();
    indexNodesBellowShip.clear();
    std::vector<Transform*> nodes;
    for (Transform* p : Parts())
        for (const auto& hit : engine::Physics::RaycastAll(p->position(), Vector3::down(), SV::kSaveRayLength, 1 << nodeLayer)) {
            nodesBelowShip.emplace_back(hit.transform());
            nodes.push_back(hit.transform());
        }
    if (mapManager) indexNodesBellowShip = mapManager->GetPlayerNodeIndexLListByTransform(nodes);
    engine::Log::Info(gameObject()->name() + " " + std::to_string(indexNodesBellowShip.size()));
}

// The saved list stays whole and is filtered on each call: with 12, 13, 14 saved and 13 bombed, it
// returns 12 and 14.
std::vector<int> ShipInfo::GetIndexListBellowShip() const {
    return mapManager ? mapManager->FilterPlayerStateIndexEqual1(indexNodesBellowShip) : std::vector<int>{};
}

void ShipInfo::ShowShip() {
    if (shipModel) shipModel->SetActive(true);
}

void ShipInfo::HideShip() {
    if (shipModel) shipModel->SetActive(false);
}

void ShipInfo::HitByRocket() {
    --heart;
    if (heart > 0) return;
    // The computer's ships are hidden until now, and the explosions need a visible model.
    ShowShip();
    StartCoroutine(DestroyEffect());
    if (AudioManager::instance) AudioManager::instance->Play2(AudioManager::instance->DestroyShip);
}

// The waits add up: for three parts, 0.75 + 3 x 0.2 + 2.5 seconds pass before the fade, which
// takes 2.5 more, 6.35 in all.
engine::Routine ShipInfo::DestroyEffect() {
    co_await engine::WaitForSeconds{0.75f};
    for (Transform* p : Parts()) {
        co_await engine::WaitForSeconds{0.2f};
        if (!p || !explode) continue;
        const Vector3 offset{engine::Random::Range(-0.3f, 0.3f), 0, engine::Random::Range(-0.3f, 0.3f)};
        engine::Instantiate(explode, p->position() + offset, engine::Quaternion::identity());
    }
    co_await engine::WaitForSeconds{2.5f};
    if (!fadeMaterial) co_return;
    ownMaterials_.clear();
    for (const auto& r : shipMeshRender) {
        // An empty renderer still stores a null, keeping both lists in step for the restore below.
        ownMaterials_.push_back(r ? r->sharedMaterial : nullptr);
        if (r) r->sharedMaterial = fadeMaterial;
    }
    engine::MaterialPtr fade = fadeMaterial;
    engine::DOTween::To([fade] { return fade->color.a; }, [fade](float a) { fade->color.a = a; }, 0.f, 2.5f)
        ->SetTarget(this)
        ->OnComplete([this] {
            // Hidden before its own materials return, or the ship would show solid again for a
            // moment.
            HideShip();
            for (size_t i = 0; i < shipMeshRender.size() && i < ownMaterials_.size(); ++i)
                if (shipMeshRender[i]) shipMeshRender[i]->sharedMaterial = ownMaterials_[i];
            // Set last, once the model is hidden and its materials are back.
            sunkEffectDone = true;
        });
}

}  // namespace battleship
