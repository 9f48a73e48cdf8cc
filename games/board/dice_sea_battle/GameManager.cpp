/*
 * Runs the battle phase, in which a die decides how many bombs a side may drop. DiceRoll throws
 * and reads the die, then passes the number to GameManager for the player or to TurnManager for
 * the enemy. GameManager flies one shared bomb object for both sides, and Land works out the hit,
 * the effects and the win. When the player's bombs run out the enemy's die is scheduled, and when
 * the enemy's volley ends TurnManager gives the die back. The coroutines are tied together by the
 * turn, the two bomb counters and the game state.
 */
#include "games/board/dice_sea_battle/GameManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/tween/Tweening.h"
#include "games/board/dice_sea_battle/InitShip.h"
#include "games/board/dice_sea_battle/Map.h"
#include "games/board/dice_sea_battle/SceneValues.h"
#include "games/board/dice_sea_battle/Screens.h"

namespace battleship {

namespace SV = SceneValues;
using engine::Vector3;

namespace {

AudioManager* Audio() { return AudioManager::instance.get(); }

}  // namespace

// ---- GameManager ----

void GameManager::Awake() {
    // Kept because each drop turns the bomb over; Drop restores this rotation before the next
    // fall.
    if (bomb) originalRotaion = bomb->rotation();
}

void GameManager::Update() {
#ifdef GH_DEVELOPMENT_BUILD
    // developer shortcut: drop a bomb as the button does
    if (engine::Input::GetKeyDown(engine::KeyCode::D)) TryDropBombToEnemy();
#endif
}

// The bomb's active flag doubles as the in-flight state: Drop switches it on and Land switches it
// off.
bool GameManager::BombInFlight() const { return bomb && bomb->gameObject()->activeSelf(); }

// Leaves the prepare phase once: the state changes right after the check, so a second call returns
// early. A layout still running also blocks the start.
void GameManager::OnStartBattle() {
    if (!IsPrepare() || (initShip && initShip->layoutRunning)) return;
    gameState = GameState::battle;
    if (preparePanel) preparePanel->SetActive(false);
    if (initShip) {
        // Lets go of the ship being placed, so nothing stays held when the battle begins.
        initShip->ship = {};
        initShip->shipInfo = {};
        initShip->holderAShip = false;
        initShip->StartCoroutine(initShip->EnemyShipRandomSort());
        initShip->SaveDataPlayerData();
    }
    if (uiManager) uiManager->ShowBombUI(true);
    if (camManager) camManager->CameraTransformToScene1();
    if (diceRoll) diceRoll->SetDiceForPlayer();
}

// Finds the cell under the selection box with a small sphere query on the node layer, then looks
// up its index in the map. Each early return leaves the bomb count untouched, so an invalid or
// repeated target costs nothing.
void GameManager::TryDropBombToEnemy() {
    if (BombInFlight() || playerRemainAttack <= 0 || !initShip || !initShip->selectBox || !mapManager) return;
    // the computer's fleet is still being laid out (its end rewrites the grid), or no cell picked
    if (initShip->layoutRunning || !initShip->aimPicked) return;
    const auto nodes = engine::Physics::OverlapSphere(initShip->selectBox->position(), SV::kQueryRadius, 1 << nodeLayer);
    if (nodes.empty()) return;
    engine::Transform* node = nodes.front()->transform();
    const int index = mapManager->GetEnemyIndexNodeTransform(node);
    if (index < 0) return;
    const int state = mapManager->GetEnemyStateIn(index);
    if (state == kBombed) return;
    if (uiManager) uiManager->PlayerDropABomb();
    // The drop gets the state read before DropBombInEnemy marks the cell. Land needs that earlier
    // state to tell ship from water, while the win test at landing needs the updated map.
    StartDropOnEnemy(node->position(), state);
    mapManager->DropBombInEnemy(index);
}

void GameManager::SetRemainPlayerAttack(int n) {
    playerRemainAttack = n;
    if (uiManager) uiManager->ShowBombingButton(true);
    if (initShip) initShip->ShowSelectBox(true);
}

engine::Routine GameManager::RandomPlayerAttackCountIn(float delay) {
    // The number is drawn at once; just handing it over waits for the delay.
    const int n = engine::Random::RangeInclusive(1, 6);
    co_await engine::WaitForSeconds{delay};
    SetRemainPlayerAttack(n);
    if (uiManager) uiManager->FillPlayerBomb(n);
}

// Places the bomb above the cell by addPositionBomb and lets it fall within dropTime. The result
// is not applied here but in Land, when the move completes.
void GameManager::Drop(Vector3 nodePosition, int state, bool onEnemy) {
    if (!bomb) return;
    engine::Transform* b = bomb.get();
    b->gameObject()->SetActive(true);
    // Ends tweens left on the bomb from an earlier drop, which would otherwise pull against the
    // new position and rotation.
    engine::DOKill(b);
    b->SetPosition(nodePosition + addPositionBomb);
    b->SetRotation(originalRotaion);
    // The arguments are captured by value because the callback runs long after this call has
    // returned.
    engine::DOMove(b, nodePosition, dropTime)->SetEase(engine::Ease::InQuad)->OnComplete([this, nodePosition, state, onEnemy] {
        Land(nodePosition, state, onEnemy);
    });
    engine::DORotate(b, {180, 0, 0}, dropTime)->SetEase(engine::Ease::OutQuint);
}

void GameManager::StartDropOnEnemy(Vector3 nodePosition, int state) {
    if (Audio()) Audio()->Play2(Audio()->DropBomb);
    if (uiManager) uiManager->StartPlayerPlane2D();
    Drop(nodePosition, state, true);
    --playerRemainAttack;
    // The turn passes when the last bomb is launched, not when it lands. The enemy's die appears
    // 2.5 seconds later, which leaves time for the fall to be seen.
    if (playerRemainAttack == 0) {
        if (initShip) initShip->ShowSelectBox(false);
        if (uiManager) uiManager->ShowBombingButton(false);
        if (turnManager) turnManager->turn = TurnManager::turnOf::enemy;
        if (diceRoll) diceRoll->SetDiceForEnemyAuto();
    }
}

void GameManager::StartDropOnPlayer(Vector3 nodePosition, int state) {
    if (Audio()) Audio()->Play(Audio()->DropBomb);
    if (uiManager) uiManager->StartEnemyPlane2D();
    Drop(nodePosition, state, false);
}

// Resolves a landed bomb from the state its cell had at launch. Water gives a splash and ends
// there; a ship gives the explosion, the damage and the win test; other states just hide the bomb.
void GameManager::Land(Vector3 nodePosition, int state, bool onEnemy) {
    if (bomb) bomb->gameObject()->SetActive(false);
    if (state == kWater) {
        if (Audio()) Audio()->Play(Audio()->water);
        if (WaterExplode) engine::Instantiate(WaterExplode, nodePosition + Vector3{0, 0.2f, 0}, engine::Quaternion::identity());
        if (waterExplodeModel) {
            engine::GameObject* ring = engine::Instantiate(waterExplodeModel, nodePosition, engine::Quaternion::identity());
            if (ring) {
                // The ring starts at scale zero so that it grows out of the impact point to full
                // size in 0.7 seconds.
                ring->transform()->SetLocalScale({0, 0, 0});
                engine::DOScale(ring->transform(), 1, 0.7f)->SetEase(engine::Ease::InOutSine);
            }
        }
        return;
    }
    if (state != kShip) return;
    if (Audio()) Audio()->Play(Audio()->explode);
    if (shipExplode) engine::Instantiate(shipExplode, nodePosition + Vector3{0, 1, 0}, engine::Quaternion::identity());
    if (fireSmokeEffect)
        engine::Instantiate(fireSmokeEffect, nodePosition + Vector3{0, 0.455f, 0}, engine::Quaternion::identity());
    if (camManager) camManager->ShakeByExplode();
    // The ship is found by position, through a sphere query on the ship layer around the cell, and
    // just the first collider found is told of the hit.
    const auto ships = engine::Physics::OverlapSphere(nodePosition, SV::kQueryRadius, 1 << shipLayer);
    if (!ships.empty())
        if (auto* ship = ships.front()->gameObject()->GetComponent<ShipInfo>()) ship->HitByRocket();
    if (uiManager) {
        if (onEnemy) uiManager->EnemyShipHitBomb();
        else uiManager->PlayerShipHitBomb();
    }
    // Once the game has ended, later landings still show their effects but cannot declare a second
    // winner.
    if (!mapManager || IsEnd()) return;
    // Just the side that dropped the bomb can have won by it, so one test is enough.
    const bool over = onEnemy ? mapManager->isPlayerWin() : mapManager->isEnemyWin();
    if (!over) return;
    engine::Log::Info(onEnemy ? "player win" : "enemy win");
    if (Audio()) Audio()->Play(Audio()->win);
    gameState = GameState::end;
    if (uiManager) {
        uiManager->ShowBombingButton(false);
        uiManager->ShowDiceArrow(false);
        if (onEnemy) uiManager->ShowPlayerWin();
        else uiManager->ShowEnemyWin();
    }
    if (initShip) initShip->ShowSelectBox(false);
}

// Drops on a random cell that can still be attacked. On a hit, the indices of that ship's parts go
// to TurnManager, which makes RandomAttack stop and AttackIn take over.
void GameManager::TryDropBombToPlayerAuto() {
    if (BombInFlight() || !mapManager) return;
    const int index = mapManager->GetRandomAttackablePlayerNodeIndex();
    if (index < 0) return;
    engine::Transform* node = mapManager->GetPlayerNodeTransform(index);
    if (!node) return;
    if (uiManager) uiManager->EnemyDropABomb();
    // The state has to be read before DropBombInPlayer changes it, so each branch passes its own
    // constant on to the landing.
    if (mapManager->GetPlayerStateIn(index) == kShip) {
        mapManager->DropBombInPlayer(index);
        StartDropOnPlayer(node->position(), kShip);
        if (turnManager) turnManager->LoadIndexHasShip(mapManager->GetTotalIndexsOfShipPartsOnThisIndex(index));
    } else {
        mapManager->DropBombInPlayer(index);
        StartDropOnPlayer(node->position(), kWater);
    }
}

// Drops on a cell queued by an earlier hit. The bomb's flight is not tested here; the spacing
// comes from dropGap in AttackIn.
void GameManager::DropBombInPositionOfPlayer(int index) {
    engine::Log::Info("Drop bomb in correct position");
    if (!mapManager) return;
    engine::Transform* node = mapManager->GetPlayerNodeTransform(index);
    if (!node) return;
    if (uiManager) uiManager->EnemyDropABomb();
    // The state is read for the landing before the next line marks the cell as bombed.
    StartDropOnPlayer(node->position(), mapManager->GetPlayerStateIn(index));
    mapManager->DropBombInPlayer(index);
}

// ---- DiceRoll ----

engine::Rigidbody* DiceRoll::Body() const { return gameObject()->GetComponent<engine::Rigidbody>(); }

void DiceRoll::Start() {
    // Remembered as the starting place for each later throw.
    originalPos = transform()->position();
    Show(false);
}

void DiceRoll::Show(bool on, bool enemy) {
    for (auto& r : meshRenderer) {
        if (!r) continue;
        r->SetEnabled(on);
    }
    // The material is chosen just when showing, and just on the first renderer; hiding leaves it
    // as it was.
    if (on && !meshRenderer.empty() && meshRenderer.front())
        meshRenderer.front()->sharedMaterial = enemy ? enemyMaterial : playerMaterial;
}

// Puts the die back at its start in one of six right-angled orientations, so a different face can
// begin on top. Draws run from 1 to 6, hence the minus one for the table index.
void DiceRoll::SetStartPositionDice() {
    static constexpr Vector3 kOrientations[6] = {{0, 0, 90}, {90, 0, 0}, {180, 0, 0}, {0, 0, 0}, {-90, 0, 0}, {0, 0, -90}};
    const int draw = engine::Random::RangeInclusive(1, 6);
    const engine::Quaternion q = engine::Quaternion::Euler(kOrientations[draw - 1]);
    transform()->SetPosition(originalPos);
    transform()->SetRotation(q);
    // The body gets the same pose as the transform, so physics does not carry on from the old one.
    // Clearing both velocities removes the last throw's motion, and WakeUp undoes the Sleep that
    // SetDown may have left.
    if (engine::Rigidbody* rb = Body()) {
        rb->SetPosition(originalPos);
        rb->SetRotation(q);
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
        rb->WakeUp();
    }
}

void DiceRoll::SetDiceForPlayer() {
    Show(true, false);
    SetStartPositionDice();
    if (uiManager) uiManager->ShowDiceArrow(true);
    // Clearing this flag lets Update accept one new swipe.
    isRolled = false;
}

void DiceRoll::SetDiceForEnemyAuto() { StartCoroutine(SetDiceForEnemy()); }

// Shows the die after 2.5 seconds and throws it after another 2.5, so the player can follow the
// enemy's turn.
engine::Routine DiceRoll::SetDiceForEnemy() {
    co_await engine::WaitForSeconds{2.5f};
    Show(true, true);
    SetStartPositionDice();
    co_await engine::WaitForSeconds{2.5f};
    Throw();
    StartCoroutine(ReadDice(false));
}

// The linear velocity is the same for each throw; the variation comes from the new starting
// orientation and from a spin drawn per axis between minus and plus torqueForce.
void DiceRoll::Throw() {
    SetStartPositionDice();
    if (engine::Rigidbody* rb = Body()) {
        rb->SetVelocity(throwForce);
        rb->SetAngularVelocity({engine::Random::Range(-torqueForce.x, torqueForce.x),
                                engine::Random::Range(-torqueForce.y, torqueForce.y),
                                engine::Random::Range(-torqueForce.z, torqueForce.z)});
    }
}

// Measures the straight distance from mouse press to release; the direction of the swipe does not
// matter. A throw needs the player's turn, a running battle, a swipe longer than minDragDistance
// and a die not yet rolled.
void DiceRoll::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        const Vector3 m = engine::Input::mousePosition();
        firstMouse = {m.x, m.y};
    }
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const Vector3 m = engine::Input::mousePosition();
    const float swipe = engine::Vector2::Distance(firstMouse, {m.x, m.y});
    if (!turnManager || !turnManager->IsPlayerTurn() || !gameManager || !gameManager->IsBattle() ||
        swipe <= minDragDistance || isRolled)
        return;
    isRolled = true;
    if (uiManager) uiManager->ShowDiceArrow(false);
    Throw();
    StartCoroutine(ReadDice(true));
}

void DiceRoll::OnCollisionEnter(const engine::Collision&) {
    // A contact that arrives while this flag is set just clears it, without a sound.
    if (isFirstContact) {
        isFirstContact = false;
        return;
    }
    if (AudioManager::instance) AudioManager::instance->Play(AudioManager::instance->DiceContact);
}

bool DiceRoll::AtRest() const {
    engine::Rigidbody* rb = Body();
    // Compares the squared speed, so the limit means a speed below 0.00001 units per second.
    // Without a body the die never counts as at rest, and ReadDice then ends through restLimit.
    return rb && rb->velocity().sqrMagnitude() < 1e-10f;
}

// The face marker with the greatest height wins, and its index plus one is the result: faces[3] on
// top reads 4. Missing markers are skipped without shifting the numbers of the others, and with no
// markers the result is 1.
int DiceRoll::TopFace() const {
    int best = 0;
    float top = -engine::Mathf::Infinity;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (!faces[i]) continue;
        const float y = faces[i]->position().y;
        if (y > top) {
            top = y;
            best = static_cast<int>(i);
        }
    }
    return best + 1;
}

void DiceRoll::SetDown() {
    // the face now highest goes straight up and the die lies still on the tray
    const int k = TopFace() - 1;
    if (k < 0 || k >= static_cast<int>(faces.size()) || !faces[k]) return;
    const Vector3 dir = (faces[k]->position() - transform()->position()).normalized();
    // Multiplying from the left turns the die in world space by the smallest rotation that brings
    // the top face upright, so TopFace gives the same number afterwards.
    const engine::Quaternion q = engine::Quaternion::FromToRotation(dir, Vector3::up()) * transform()->rotation();
    // Half the die's size plus 0.01 puts its underside just above height 0.
    const Vector3 p{transform()->position().x, SV::kDieSize / 2 + 0.01f, transform()->position().z};
    transform()->SetPosition(p);
    transform()->SetRotation(q);
    if (engine::Rigidbody* rb = Body()) {
        rb->SetPosition(p);
        rb->SetRotation(q);
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
        // Sleeping keeps the die where it was set until SetStartPositionDice wakes it.
        rb->Sleep();
    }
}

// Waits for the die to settle, reads it and passes the number on. The first delay gives the throw
// time to develop before rest is tested, after which it is checked once per kReadInterval.
engine::Routine DiceRoll::ReadDice(bool player) {
    reading = true;
    const double thrownAt = engine::Time::time;
    co_await engine::WaitForSeconds{SV::kReadDelay};
    while (!AtRest()) {
        // The limit counts from the throw and includes the first delay. It guarantees that a die
        // which never settles still gives a result and the turn goes on.
        if (engine::Time::time - thrownAt >= restLimit) {
            engine::Log::Warning("dice: not at rest " + std::to_string(static_cast<int>(restLimit)) +
                                 " s after the throw; set down on its top face");
            SetDown();
            break;
        }
        co_await engine::WaitForSeconds{SV::kReadInterval};
    }
    const int result = TopFace();
    lastResult = result;
    reading = false;
    if (player) {
        engine::Log::Info("point: " + std::to_string(result));
        // The player gets the bombs at once, while the die stays visible for two more seconds.
        if (gameManager) gameManager->SetRemainPlayerAttack(result);
        if (uiManager) uiManager->FillPlayerBomb(result);
        co_await engine::WaitForSeconds{2};
        Show(false);
    } else {
        engine::Log::Info("enemy point: " + std::to_string(result));
        co_await engine::WaitForSeconds{1};
        // Started on turnManager and not awaited, so the die can be hidden a second later while
        // the attack sequence is still in its own waiting time.
        if (turnManager) turnManager->StartCoroutine(turnManager->SetRemainEnemyAttack(result));
        co_await engine::WaitForSeconds{1};
        Show(false);
    }
}

// ---- TurnManager ----

void TurnManager::LoadIndexHasShip(const std::vector<int>& indices) {
    // New parts are appended and AttackIn takes from the back, so the ship hit last is attacked
    // first: {12, 13} is bombed as 13, then 12. Entries not used up stay for the enemy's next
    // turn.
    indexHasShipParts.insert(indexHasShipParts.end(), indices.begin(), indices.end());
    engine::Log::Info("load ship position with " + std::to_string(indices.size()) + " point");
}

engine::Routine TurnManager::SetRemainEnemyAttack(int n) {
    remainEnemyAttackCount = n;
    if (uiManager) uiManager->FillEnemyBomb(n);
    co_await engine::WaitForSeconds{1};
    // Known ship parts take priority over random cells, including those left from an earlier turn.
    if (!indexHasShipParts.empty()) {
        engine::Log::Info("attack in correct position");
        StartCoroutine(AttackIn(1));
    } else {
        StartCoroutine(RandomAttack(1));
    }
}

// Drops random bombs until the count is used up, a hit queues ship parts or the battle ends.
engine::Routine TurnManager::RandomAttack(float delay) {
    if (remainEnemyAttackCount <= 0) co_return;
    engine::Log::Info("random attack");
    co_await engine::WaitForSeconds{delay};
    while (remainEnemyAttackCount > 0 && indexHasShipParts.empty() && gameManager && gameManager->IsBattle()) {
        gameManager->TryDropBombToPlayerAuto();
        --remainEnemyAttackCount;
        co_await engine::WaitForSeconds{dropGap};
    }
    // A hit hands the remaining bombs to AttackIn without a delay: with a throw of 4 and a hit on
    // the second bomb, 2 are left for it.
    if (remainEnemyAttackCount > 0 && !indexHasShipParts.empty()) {
        StartCoroutine(AttackIn(0));
        turn = turnOf::player;
        co_return;
    }
    // The player's die is prepared just while the battle goes on, so a win by the enemy's last
    // bomb brings up no new throw.
    if (gameManager && gameManager->IsBattle() && diceRoll) diceRoll->SetDiceForPlayer();
    turn = turnOf::player;
}

// The counterpart of RandomAttack: works through the queued ship parts, one bomb per dropGap.
engine::Routine TurnManager::AttackIn(float delay) {
    if (remainEnemyAttackCount <= 0) co_return;
    engine::Log::Info("attack in");
    co_await engine::WaitForSeconds{delay};
    while (remainEnemyAttackCount > 0 && !indexHasShipParts.empty() && gameManager && gameManager->IsBattle()) {
        const int target = indexHasShipParts.back();
        gameManager->DropBombInPositionOfPlayer(target);
        indexHasShipParts.pop_back();
        --remainEnemyAttackCount;
        co_await engine::WaitForSeconds{dropGap};
    }
    // With the queue empty and bombs left, the rest go to random cells: a throw of 5 with 3 queued
    // parts leaves 2. The two coroutines can pass the volley back and forth, and the shared count,
    // lowered with each bomb, brings it to an end.
    if (remainEnemyAttackCount > 0 && indexHasShipParts.empty() && gameManager && gameManager->IsBattle()) {
        StartCoroutine(RandomAttack(0));
        turn = turnOf::player;
        co_return;
    }
    if (gameManager && gameManager->IsBattle() && diceRoll) diceRoll->SetDiceForPlayer();
    turn = turnOf::player;
}

}  // namespace battleship
