/*
 * Loads the scene afresh for each test and turns grid cells and button names into screen points
 * that the driver can touch. SetUp installs the projection, the event system and physics and
 * registers the templates and the scene before loading it; Bind then looks up the managers in what
 * was loaded. A test that loads the scene again must call Bind again, since the handles belong to
 * the earlier load. StartBattle takes a test from ship placement to a battle with both fleets laid
 * out.
 */
#pragma once
// The dice sea battle loaded headless, with handles on its managers and small helpers that find
// nodes, ships and buttons and reach them with the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "games/board/dice_sea_battle/GameManager.h"
#include "games/board/dice_sea_battle/InitShip.h"
#include "games/board/dice_sea_battle/Map.h"
#include "games/board/dice_sea_battle/SceneValues.h"
#include "games/board/dice_sea_battle/Screens.h"
#include "games/board/dice_sea_battle/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/support/Driver.h"

namespace dsb_test {

namespace SV = battleship::SceneValues;
using engine::Vector2;
using engine::Vector3;

class DiceSeaBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen depends on this hook, and with it every tap or drag aimed at a grid cell.
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::EventSystem::Install();
        engine::Physics::Install();
        // The hub's state is static and outlives a scene, so it is cleared before the load here
        // and again in TearDown; otherwise one test's mode or result could reach the next.
        MultiplayerGames::GameManager::Reset();
        MultiplayerGames::RegisterWidgetTemplates();
        // The scene is loaded by name below, so it has to be registered first.
        battleship::RegisterDiceSeaBattle();
        ASSERT_TRUE(driver.LoadScene(SV::kSceneName));
        Bind();
    }
    void TearDown() override { MultiplayerGames::GameManager::Reset(); }

    // The assertion leaves only this function when a manager is missing. Callers that go on
    // afterwards should wrap the call in ASSERT_NO_FATAL_FAILURE, or they may use a null handle.
    void Bind() {
        gm = engine::FindObjectOfType<battleship::GameManager>();
        map = engine::FindObjectOfType<battleship::MapManager>();
        init = engine::FindObjectOfType<battleship::InitShip>();
        turns = engine::FindObjectOfType<battleship::TurnManager>();
        ui = engine::FindObjectOfType<battleship::UIManager>();
        dice = engine::FindObjectOfType<battleship::DiceRoll>();
        cams = engine::FindObjectOfType<battleship::CameraManager>();
        ASSERT_TRUE(gm && map && init && turns && ui && dice && cams);
    }

    Vector2 Screen(Vector3 world) { return driver.WorldToScreen(world); }
    // A missing button records a failure but does not stop the test; the zero point is returned so
    // that the caller can carry on.
    Vector2 ButtonCenter(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? MultiplayerGames::UiBuild::ScreenCenter(static_cast<engine::RectTransform*>(go->transform()))
                  : Vector2{};
    }
    void TapButton(const std::string& name) { driver.Tap(ButtonCenter(name)); }

    battleship::ShipInfo* PlayerShip(int i) { return init->playerShipsInfo[i].get(); }
    battleship::ShipInfo* EnemyShip(int i) { return init->enemyShipsInfo[i].get(); }
    // Nodes lie one unit apart, columns along x and rows along z, so column 3, row 2 is the grid's
    // origin plus (3, 0, 2).
    static Vector3 PlayerNode(int col, int row) {
        return SV::kPlayerGridOrigin + Vector3{static_cast<float>(col), 0, static_cast<float>(row)};
    }
    static Vector3 EnemyNode(int col, int row) {
        return SV::kEnemyGridOrigin + Vector3{static_cast<float>(col), 0, static_cast<float>(row)};
    }
    // Puts a ship's pivot on a node with a turn about the vertical (0: parts along +z).
    static void Place(battleship::ShipInfo* s, Vector3 node, float yaw) {
        // Sets the transform directly, without the pointer or the drag's own checks, so a test can
        // also create layouts that a player could not reach.
        s->transform()->SetPosition(node);
        s->transform()->SetEulerAngles({0, yaw, 0});
    }
    // The grid cells under a ship's parts, as (column, row) of its own grid.
    static std::vector<std::pair<int, int>> Cells(const battleship::ShipInfo* s, Vector3 origin) {
        std::vector<std::pair<int, int>> out;
        for (engine::Transform* p : s->Parts()) {
            const Vector3 d = p->position() - origin;
            // Rounding absorbs the small errors a turn leaves: a part at 2.9999 belongs to column
            // 3, where a plain cast would give 2. Parts off the grid give values outside its
            // range.
            out.emplace_back(static_cast<int>(std::lround(d.x)), static_cast<int>(std::lround(d.z)));
        }
        return out;
    }
    int CountState(const std::vector<int>& states, int s) {
        return static_cast<int>(std::count(states.begin(), states.end(), s));
    }
    // Index of the enemy node at a position, -1 when none.
    int EnemyIndexAt(Vector3 p) {
        // The limit is a squared distance, so a position has to be within 0.01 of a node. With
        // nodes one unit apart at most one can match. The index also fits enemyStateNodes.
        for (size_t i = 0; i < map->enemyNodes.size(); ++i)
            if ((map->enemyNodes[i]->position() - p).sqrMagnitude() < 1e-4f) return static_cast<int>(i);
        return -1;
    }
    // Waits for the computer's fleet because the bombing button does nothing while it is being
    // laid out. A failed assertion returns only from here, so callers have to check for fatal
    // failures themselves.
    void StartBattle() {
        TapButton("StartButton");
        ASSERT_TRUE(gm->IsBattle());
        // the computer's layout runs on for a few steps
        ASSERT_TRUE(driver.WaitUntil([this] { return !init->layoutRunning; }, 600));
    }
    // A swipe of `length` pixels across the lower screen.
    void Swipe(float length) {
        // Only the length varies, so tests can set it against kMinDragDistance: 0.6 of that
        // distance does not throw the die, 4 times it does.
        const Vector2 from{300, 700};
        driver.Drag(from, from + Vector2{length, 0}, 6);
    }

    testsupport::Driver driver;
    // The handles from here on do not own anything and are null until Bind. This is the battle's
    // own manager, not the hub's class of the same name that SetUp resets.
    battleship::GameManager* gm = nullptr;
    battleship::MapManager* map = nullptr;
    battleship::InitShip* init = nullptr;
    battleship::TurnManager* turns = nullptr;
    battleship::UIManager* ui = nullptr;
    battleship::DiceRoll* dice = nullptr;
    battleship::CameraManager* cams = nullptr;
};

}  // namespace dsb_test
