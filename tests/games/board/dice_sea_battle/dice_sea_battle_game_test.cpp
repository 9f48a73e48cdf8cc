// The dice sea battle's turns: the thrown die and its reading, the player's bombs, landings, the
// computer's hunt, and whole games to the win and the lose screen.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "hub/widgets/PlayingCanvas.h"
#include "hub/widgets/SelectRandomGame.h"
#include "tests/games/board/dice_sea_battle/DiceSeaBattleFixture.h"
#include "tests/support/BannerStrip.h"

namespace dsb_test {
namespace {

using battleship::kBombed;
using battleship::kShip;
using battleship::kWater;

class DiceSeaBattleTurnTest : public DiceSeaBattleTest {
protected:
    // The battle as the start button opens it, without waiting for anyone's throw.
    void OpenBattle() {
        StartBattle();
        ASSERT_TRUE(ui->diceArrow->activeSelf());
    }
    // A fresh scene on a screen of this size, after its first frame.
    void ReloadAt(int w, int h) {
        MultiplayerGames::GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_TRUE(driver.LoadScene(SV::kSceneName));
        ASSERT_NO_FATAL_FAILURE(Bind());
        driver.Step(1);
    }
    void Aim(int enemyIndex) { init->AimAt(map->enemyNodes[enemyIndex]->position()); }
    int FirstEnemy(int state) {
        for (size_t i = 0; i < map->enemyStateNodes.size(); ++i)
            if (map->enemyStateNodes[i] == state) return static_cast<int>(i);
        return -1;
    }
    void WaitLanding() { ASSERT_TRUE(driver.WaitUntil([this] { return !gm->BombInFlight(); }, 200)); }
    // Holds the die away from rest (as a die that keeps rolling) until `until` seconds of game time.
    void KeepRolling(double until) {
        auto* rb = dice->gameObject()->GetComponent<engine::Rigidbody>();
        while (engine::Time::time < until) {
            rb->SetVelocity({0.5f, 0, 0});
            driver.Step(1);
        }
    }
    // Player-grid node indices, in the order the computer's bombs went out.
    std::vector<int> WatchComputerDrops(int frames, std::vector<int>* litAtEachDrop = nullptr) {
        std::vector<int> order;
        std::vector<int> before = map->playerStateNodes;
        for (int f = 0; f < frames; ++f) {
            driver.Step(1);
            for (size_t i = 0; i < before.size(); ++i)
                if (before[i] != kBombed && map->playerStateNodes[i] == kBombed) {
                    order.push_back(static_cast<int>(i));
                    if (litAtEachDrop) litAtEachDrop->push_back(battleship::UIManager::LitCount(ui->enemyBombCount));
                }
            before = map->playerStateNodes;
        }
        return order;
    }
};

TEST_F(DiceSeaBattleTurnTest, AShortSwipeDoesNotThrowAndASecondSwipeDoesNothing) {
    OpenBattle();
    Swipe(SV::kMinDragDistance * 0.6f);
    EXPECT_FALSE(dice->isRolled);
    EXPECT_TRUE(ui->diceArrow->activeSelf());
    engine::LogCapture log;
    Swipe(SV::kMinDragDistance * 4);
    EXPECT_TRUE(dice->isRolled);
    EXPECT_FALSE(ui->diceArrow->activeSelf());
    EXPECT_FALSE(ui->yourTurnText->activeSelf());
    driver.Step(10);
    const Vector3 flying = dice->transform()->position();
    Swipe(SV::kMinDragDistance * 4);  // would put the die back at its start
    EXPECT_GT((dice->transform()->position() - SV::kDiceStart).sqrMagnitude(), 0.01f);
    EXPECT_GT((dice->transform()->position() - flying).sqrMagnitude(), 0);
    ASSERT_TRUE(driver.WaitUntil([this] { return dice->lastResult > 0; }, 600));
    driver.StepSeconds(3);
    EXPECT_EQ(log.Count("point: "), 1u);
    EXPECT_EQ(gm->playerRemainAttack, dice->lastResult);
    EXPECT_EQ(battleship::UIManager::LitCount(ui->playerBombCount), dice->lastResult);
    EXPECT_TRUE(ui->bombingButton->activeSelf());
    // the marker waits for the player's pick
    EXPECT_FALSE(init->selectBox->gameObject()->activeSelf());
}

// The bombing button neither fires while the computer's fleet is still being laid out (its end
// would wipe the bomb) nor at a cell nobody picked; a pointer over a cell picks it.
TEST_F(DiceSeaBattleTurnTest, NoBombBeforeBothFleetsAreLaidOutOrBeforeACellIsPicked) {
    TapButton("StartButton");
    ASSERT_TRUE(gm->IsBattle());
    ASSERT_TRUE(init->layoutRunning);
    gm->SetRemainPlayerAttack(2);
    Aim(0);
    TapButton("BombingButton");
    EXPECT_EQ(gm->playerRemainAttack, 2) << "a bomb went out while the computer's fleet was laid out";
    EXPECT_FALSE(gm->BombInFlight());
    ASSERT_TRUE(driver.WaitUntil([this] { return !init->layoutRunning; }, 600));
    EXPECT_EQ(CountState(map->enemyStateNodes, kBombed), 0);

    // new bombs: the marker from before is no pick
    gm->SetRemainPlayerAttack(2);
    EXPECT_FALSE(init->selectBox->gameObject()->activeSelf());
    TapButton("BombingButton");
    EXPECT_EQ(gm->playerRemainAttack, 2) << "the bomb went to a cell nobody picked";
    EXPECT_EQ(CountState(map->enemyStateNodes, kBombed), 0);
    // the player points at a cell: the marker shows there and the button drops on it
    const int target = FirstEnemy(kWater);
    const Vector3 node = map->enemyNodes[target]->position();
    bool aimed = false;
    for (int f = 0; f < 900 && !aimed; ++f) {
        driver.MouseMove(Screen(node) + Vector2{static_cast<float>(f % 2), 0});
        driver.Step(1);
        aimed = init->selectBox->gameObject()->activeSelf() && (init->selectBox->position() - node).sqrMagnitude() < 1e-4f;
    }
    ASSERT_TRUE(aimed);
    TapButton("BombingButton");
    EXPECT_EQ(gm->playerRemainAttack, 1);
    EXPECT_EQ(map->enemyStateNodes[target], kBombed);
}

TEST_F(DiceSeaBattleTurnTest, TheDieIsReadOnlyAtRestAndNotBeforeTwoAndAHalfSeconds) {
    OpenBattle();
    // a throw measured frame by frame: the runtime keeps every frame well inside 33 ms
    std::vector<double> frames;
    Swipe(SV::kMinDragDistance * 4);
    const double thrownAt = engine::Time::time;
    while (dice->lastResult == 0 && engine::Time::time - thrownAt < 12) {
        const auto t0 = std::chrono::steady_clock::now();
        driver.Step(1);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (dice->lastResult == 0) continue;
        EXPECT_GE(engine::Time::time - thrownAt, SV::kReadDelay);
        EXPECT_TRUE(dice->AtRest());
        EXPECT_EQ(dice->lastResult, dice->TopFace());
    }
    EXPECT_GT(dice->lastResult, 0);
    // one scheduling hiccup of a busy machine is not the scene's: the next slowest must hold too
    std::sort(frames.rbegin(), frames.rend());
    ASSERT_GE(frames.size(), 2u);
    EXPECT_LT(frames[1], 33.0) << "slowest frames of a throw: " << frames[0] << ", " << frames[1] << " ms";
    std::printf("slowest frame of a throw: %.2f ms over %zu frames\n", frames[0], frames.size());

    // a die that goes on rolling is not read until it rests
    dice->SetDiceForPlayer();
    dice->lastResult = 0;
    Swipe(SV::kMinDragDistance * 4);
    const double second = engine::Time::time;
    KeepRolling(second + 4);
    EXPECT_EQ(dice->lastResult, 0);
    ASSERT_TRUE(driver.WaitUntil([this] { return dice->lastResult > 0; }, 600));
    EXPECT_TRUE(dice->AtRest());
}

TEST_F(DiceSeaBattleTurnTest, ADieThatNeverRestsIsSetDownOnAFaceAfterTenSeconds) {
    OpenBattle();
    engine::LogCapture log;
    Swipe(SV::kMinDragDistance * 4);
    const double thrownAt = engine::Time::time;
    auto* rb = dice->gameObject()->GetComponent<engine::Rigidbody>();
    while (dice->lastResult == 0 && engine::Time::time - thrownAt < 13) {
        rb->SetVelocity({0.5f, 0, 0});
        driver.Step(1);
    }
    ASSERT_GT(dice->lastResult, 0);
    EXPECT_GE(engine::Time::time - thrownAt, SV::kRestLimit);
    EXPECT_LT(engine::Time::time - thrownAt, SV::kRestLimit + SV::kReadInterval + 0.1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not at rest"));
    EXPECT_EQ(dice->lastResult, dice->TopFace());
    EXPECT_EQ(gm->playerRemainAttack, dice->lastResult);
}

TEST_F(DiceSeaBattleTurnTest, EachStartOrientationRestsOnADifferentFaceReadFromTheTopMarker) {
    static const Vector3 kOrientations[6] = {{0, 0, 90}, {90, 0, 0}, {180, 0, 0}, {0, 0, 0}, {-90, 0, 0}, {0, 0, -90}};
    auto* rb = dice->gameObject()->GetComponent<engine::Rigidbody>();
    std::set<int> faces;
    for (const Vector3& e : kOrientations) {
        const Vector3 p = SV::kTrayCenter + Vector3{0, SV::kDieSize / 2 + 0.02f, 0};
        const engine::Quaternion q = engine::Quaternion::Euler(e);
        dice->transform()->SetPosition(p);
        dice->transform()->SetRotation(q);
        rb->SetPosition(p);
        rb->SetRotation(q);
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
        rb->WakeUp();
        ASSERT_TRUE(driver.WaitUntil([this] { return dice->AtRest(); }, 300)) << e.x << "," << e.y << "," << e.z;
        const int face = dice->TopFace();
        // the marker read is clearly the highest: it faces up
        const float top = dice->faces[face - 1]->position().y - dice->transform()->position().y;
        EXPECT_NEAR(top, SV::kDieSize / 2, 0.02f);
        faces.insert(face);
    }
    EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(DiceSeaBattleTurnTest, TheBombingButtonCostsNothingInFlightWithoutBombsOrOnABombedNode) {
    OpenBattle();
    gm->SetRemainPlayerAttack(3);
    ui->FillPlayerBomb(3);
    const int water = FirstEnemy(kWater);
    Aim(water);
    gm->TryDropBombToEnemy();
    EXPECT_TRUE(gm->BombInFlight());
    EXPECT_EQ(gm->playerRemainAttack, 2);
    EXPECT_EQ(map->enemyStateNodes[water], kBombed);
    const int other = FirstEnemy(kWater);
    Aim(other);
    gm->TryDropBombToEnemy();  // the bomb still flies
    EXPECT_EQ(gm->playerRemainAttack, 2);
    EXPECT_EQ(battleship::UIManager::LitCount(ui->playerBombCount), 2);
    EXPECT_EQ(map->enemyStateNodes[other], kWater);
    WaitLanding();
    Aim(water);
    gm->TryDropBombToEnemy();  // already bombed
    EXPECT_FALSE(gm->BombInFlight());
    EXPECT_EQ(gm->playerRemainAttack, 2);
    EXPECT_EQ(battleship::UIManager::LitCount(ui->playerBombCount), 2);
    // between the grids: no node of the computer's
    init->selectBox->SetPosition(PlayerNode(3, 3));
    gm->TryDropBombToEnemy();
    EXPECT_EQ(gm->playerRemainAttack, 2);
    gm->playerRemainAttack = 0;
    Aim(other);
    gm->TryDropBombToEnemy();  // no bombs left
    EXPECT_FALSE(gm->BombInFlight());
    EXPECT_EQ(map->enemyStateNodes[other], kWater);
}

TEST_F(DiceSeaBattleTurnTest, AHitExplodesShakesAndLowersTheBarAndWaterSplashes) {
    OpenBattle();
    gm->SetRemainPlayerAttack(2);
    ui->FillPlayerBomb(2);
    const int part = FirstEnemy(kShip);
    battleship::ShipInfo* hit = nullptr;
    for (auto& s : init->enemyShipsInfo)
        for (engine::Transform* p : s->Parts())
            if (std::abs(p->position().x - map->enemyNodes[part]->position().x) < 1e-3f &&
                std::abs(p->position().z - map->enemyNodes[part]->position().z) < 1e-3f)
                hit = s.get();
    ASSERT_NE(hit, nullptr);
    const int heart = hit->heart;
    Aim(part);
    gm->TryDropBombToEnemy();
    EXPECT_FLOAT_EQ(ui->enemyHealBar->fillAmount(), 1);  // not before it lands
    WaitLanding();
    EXPECT_FLOAT_EQ(ui->enemyHealBar->fillAmount(), 16.f / 17);
    EXPECT_EQ(hit->heart, heart - 1);
    EXPECT_TRUE(cams->shakeAnim->IsPlaying());
    EXPECT_NE(engine::GameObject::Find("ShipExplode(Clone)"), nullptr);
    EXPECT_NE(engine::GameObject::Find("FireSmokeEffect(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("WaterExplode(Clone)"), nullptr);

    Aim(FirstEnemy(kWater));
    gm->TryDropBombToEnemy();
    WaitLanding();
    EXPECT_NE(engine::GameObject::Find("WaterExplode(Clone)"), nullptr);
    engine::GameObject* ring = engine::GameObject::Find("WaterExplodeModel(Clone)");
    ASSERT_NE(ring, nullptr);
    EXPECT_LT(ring->transform()->localScale().x, 0.5f);
    driver.StepSeconds(0.8);
    EXPECT_NEAR(ring->transform()->localScale().x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(ui->enemyHealBar->fillAmount(), 16.f / 17);
    // the last bomb of the turn hands over to the computer
    EXPECT_EQ(gm->playerRemainAttack, 0);
    EXPECT_TRUE(turns->IsEnemyTurn());
    EXPECT_FALSE(ui->bombingButton->activeSelf());
    EXPECT_FALSE(init->selectBox->gameObject()->activeSelf());
}

TEST_F(DiceSeaBattleTurnTest, TheGameEndsOnTheLandingThatTakesTheLastPart) {
    OpenBattle();
    int last = -1;
    for (size_t i = 0; i < map->enemyStateNodes.size(); ++i)
        if (map->enemyStateNodes[i] == kShip) {
            if (last >= 0) map->enemyStateNodes[last] = kBombed;
            last = static_cast<int>(i);
        }
    gm->SetRemainPlayerAttack(2);
    Aim(FirstEnemy(kWater));
    gm->TryDropBombToEnemy();
    WaitLanding();
    EXPECT_TRUE(gm->IsBattle());  // water never ends it
    engine::LogCapture log;
    Aim(last);
    gm->TryDropBombToEnemy();
    EXPECT_TRUE(gm->IsBattle());
    EXPECT_FALSE(ui->playerWinUI->activeSelf());
    WaitLanding();
    EXPECT_TRUE(gm->IsEnd());
    EXPECT_TRUE(log.Contains("player win"));
    EXPECT_TRUE(ui->playerWinUI->activeSelf());
    EXPECT_FALSE(ui->enemyWinUI->activeSelf());
    // its button pops, then settles
    driver.StepSeconds(0.3);
    EXPECT_GT(ui->winButton->localScale().y, 1.05f);
    driver.StepSeconds(1);
    EXPECT_NEAR(ui->winButton->localScale().x, 1, 1e-4f);
    EXPECT_NEAR(ui->winButton->localScale().y, 1, 1e-4f);
    // the computer still throws, but drops nothing
    const std::vector<int> player = map->playerStateNodes;
    driver.StepSeconds(15);
    EXPECT_EQ(map->playerStateNodes, player);
    EXPECT_TRUE(MultiplayerGames::GameManager::declarations().empty());
}

TEST_F(DiceSeaBattleTurnTest, AfterARandomHitTheComputerWorksThroughThatShipLastFoundFirst) {
    OpenBattle();
    ASSERT_NO_FATAL_FAILURE();
    turns->turn = battleship::TurnManager::turnOf::enemy;
    // only ship parts are left to find
    for (int& s : map->playerStateNodes)
        if (s == kWater) s = kBombed;
    std::vector<int> lit;
    turns->StartCoroutine(turns->SetRemainEnemyAttack(3));
    std::vector<int> drops = WatchComputerDrops(240, &lit);
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_EQ(lit, (std::vector<int>{2, 1, 0}));  // one icon out per drop
    battleship::ShipInfo* found = nullptr;
    for (auto& s : init->playerShipsInfo) {
        const auto& idx = s->indexNodesBellowShip;
        if (std::find(idx.begin(), idx.end(), drops[0]) != idx.end()) found = s.get();
    }
    ASSERT_NE(found, nullptr);
    std::vector<int> rest;
    for (int i : found->indexNodesBellowShip)
        if (i != drops[0]) rest.push_back(i);
    const size_t known = rest.size();
    ASSERT_GE(known, 1u);
    EXPECT_EQ(drops[1], rest.back());
    if (known >= 2) {
        EXPECT_EQ(drops[2], rest[known - 2]);
    }
    // the next turn goes on with what is left of that ship before drawing again
    driver.StepSeconds(2);
    engine::LogCapture log;
    turns->StartCoroutine(turns->SetRemainEnemyAttack(6));
    const std::vector<int> next = WatchComputerDrops(420);
    ASSERT_EQ(next.size(), 6u);
    std::vector<int> expected(rest.rbegin() + std::min<size_t>(2, known), rest.rend());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(next[i], expected[i]) << i;
    if (!expected.empty()) {
        EXPECT_TRUE(log.Contains("attack in correct position"));
    }
    // never the same node twice
    std::set<int> all(drops.begin(), drops.end());
    all.insert(next.begin(), next.end());
    EXPECT_EQ(all.size(), drops.size() + next.size());
    // the turn ends with the die readied for the player
    EXPECT_TRUE(turns->IsPlayerTurn());
    EXPECT_TRUE(ui->diceArrow->activeSelf());
    EXPECT_FALSE(dice->isRolled);
}

TEST_F(DiceSeaBattleTurnTest, ASinkingRandomHitLoadsNothingAndTheLastPartLosesTheGame) {
    OpenBattle();
    int last = -1;
    for (size_t i = 0; i < map->playerStateNodes.size(); ++i) {
        if (map->playerStateNodes[i] == kShip && last < 0) {
            last = static_cast<int>(i);
            continue;
        }
        map->playerStateNodes[i] = kBombed;
    }
    ASSERT_GE(last, 0);
    engine::LogCapture log;
    turns->turn = battleship::TurnManager::turnOf::enemy;
    turns->StartCoroutine(turns->SetRemainEnemyAttack(2));
    const std::vector<int> drops = WatchComputerDrops(150);
    EXPECT_EQ(drops, std::vector<int>{last});
    EXPECT_TRUE(turns->indexHasShipParts.empty());
    EXPECT_TRUE(log.Contains("load ship position with 0 point"));
    EXPECT_TRUE(gm->IsEnd());
    EXPECT_TRUE(log.Contains("enemy win"));
    EXPECT_TRUE(ui->enemyWinUI->activeSelf());
    EXPECT_FLOAT_EQ(ui->playerHealBar->fillAmount(), 16.f / 17);
}

// The grid the player aims at is comfortable to tap on a 540 x 960 screen: through the battle
// camera's flight its cells stay far larger than the 25 px they had from over the player's grid
// (about 38 px at the far corners, where the flight rests with the grid's frame on screen), and
// where the flight rests the whole grid is on screen.
TEST_F(DiceSeaBattleTurnTest, TheAimedGridIsLargeOnAPhoneScreen) {
    driver.SetScreen(540, 960);
    driver.StepSeconds(2.5);  // past the hand's first seconds: the next touch puts it away
    // the smallest cell of the computer's grid on screen: the root of its drawn area, in pixels
    const auto smallestCell = [this](bool* allShown) {
        float smallest = 1e9f;
        *allShown = true;
        for (int col = 0; col < SV::kGridSize; ++col)
            for (int row = 0; row < SV::kGridSize; ++row) {
                const Vector2 p = Screen(EnemyNode(col, row));
                if (p.x < 0 || p.x > 540 || p.y < 0 || p.y > 960) *allShown = false;
                if (col + 1 == SV::kGridSize || row + 1 == SV::kGridSize) continue;
                const Vector2 a = Screen(EnemyNode(col + 1, row)) - p, b = Screen(EnemyNode(col, row + 1)) - p;
                smallest = std::min(smallest, std::sqrt(std::fabs(a.x * b.y - a.y * b.x)));
            }
        return smallest;
    };
    StartBattle();
    const double start = engine::Time::time;
    float smallest = 1e9f;
    bool shown = false;
    driver.WaitUntil([&] {
        // after the first flight from the placement view, to the end of the battle flight
        if (engine::Time::time - start > 2.3) smallest = std::min(smallest, smallestCell(&shown));
        return engine::Time::time - start > 25;
    }, 900);
    EXPECT_GT(smallest, 38) << "cells of the aimed grid";
    smallestCell(&shown);
    EXPECT_TRUE(shown) << "the aimed grid where the flight ends";
}

// Where the battle flight comes to rest, the aimed grid shows whole with its frame on the window's
// shape and on phones (the frame's corners nearest the camera are the widest part of it).
TEST_F(DiceSeaBattleTurnTest, WhereTheBattleFlightRestsTheAimedGridAndItsFrameShowWhole) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 1600}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ASSERT_NO_FATAL_FAILURE(ReloadAt(w, h));
        StartBattle();
        driver.StepSeconds(25);  // the flight's 2 s, its 1.5 s wait and its 20 s, and the last turn
        for (const char* part : {"EnemyNodes", "EnemyNodesWalls"}) {
            engine::GameObject* holder = engine::GameObject::Find(part);
            ASSERT_NE(holder, nullptr) << part;
            testsupport::ExpectDrawnInsideScreen(holder);
        }
    }
    driver.SetScreen(540, 960);
}

// ---- whole games through the pointer ----

class DiceSeaBattleGameTest : public DiceSeaBattleTurnTest {
protected:
    // One player turn: wait for the die, swipe, then aim and bomb until the bombs run out.
    // `hit` aims at the computer's ship parts, otherwise at its water.
    void PlayerTurn(bool hit) {
        ASSERT_TRUE(driver.WaitUntil([this] { return gm->IsEnd() || (ui->diceArrow->activeSelf() && !dice->isRolled); }, 3000));
        if (gm->IsEnd()) return;
        Swipe(SV::kMinDragDistance * 3);
        ASSERT_TRUE(dice->isRolled);
        ASSERT_TRUE(driver.WaitUntil([this] { return gm->playerRemainAttack > 0; }, 600));
        while (gm->playerRemainAttack > 0 && gm->IsBattle()) {
            int target = FirstEnemy(hit ? kShip : kWater);
            if (target < 0) target = FirstEnemy(hit ? kWater : kShip);
            ASSERT_GE(target, 0);
            const Vector3 node = map->enemyNodes[target]->position();
            // the camera may be flying: point until the marker sits on the node
            bool aimed = false;
            for (int f = 0; f < 900 && !aimed; ++f) {
                driver.MouseMove(Screen(node));
                driver.Step(1);
                aimed = (init->selectBox->position() - node).sqrMagnitude() < 1e-4f;
            }
            ASSERT_TRUE(aimed) << "node " << target;
            const int before = gm->playerRemainAttack;
            TapButton("BombingButton");
            ASSERT_EQ(gm->playerRemainAttack, before - 1);
            ASSERT_EQ(map->enemyStateNodes[target], kBombed);
            WaitLanding();
        }
    }
    // Plays until the end; returns the number of player turns.
    int PlayToTheEnd(bool hit) {
        int n = 0;
        while (!gm->IsEnd() && n < 60) {
            PlayerTurn(hit);
            if (::testing::Test::HasFatalFailure()) return n;
            ++n;
        }
        return n;
    }
    // The build index of the scene that a tap on the end button loads.
    int EndButtonLoads(const std::string& button) {
        int loaded = -1;
        const int id = engine::SceneManager::AddSceneLoaded(
            [&loaded](engine::Scene& s, engine::LoadSceneMode) { loaded = s.buildIndex(); });
        driver.StepSeconds(1.5);  // after the pop
        TapButton(button);
        driver.Step(2);
        engine::SceneManager::RemoveListener(id);
        return loaded;
    }
};

TEST_F(DiceSeaBattleGameTest, PlacementThenThrowsAimAndBombsToThePlayersWin) {
    // placement: a drag, a turn and the random button
    engine::LogCapture log;
    TapButton("RandomButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return !init->layoutRunning; }, 2000));
    EXPECT_EQ(log.Count("Set Complete"), 5u);
    battleship::ShipInfo* small = PlayerShip(4);
    const Vector3 from = small->transform()->position();
    // to the first clear cell for it (as the player would look for one)
    bool moved = false;
    for (int row = 0; row < SV::kGridSize && !moved; ++row)
        for (int col = 0; col < SV::kGridSize && !moved; ++col) {
            driver.Drag(Screen(small->Parts().front()->position()), Screen(PlayerNode(col, row)), 8);
            moved = (small->transform()->position() - from).sqrMagnitude() > 0.5f;
        }
    ASSERT_TRUE(moved);
    EXPECT_EQ(init->ship.get(), small->transform());
    TapButton("RotateButton");
    for (auto& s : init->playerShipsInfo) {
        EXPECT_FALSE(s->ContactWithShip());
        EXPECT_FALSE(s->ContactWithBorder());
    }
    driver.StepSeconds(2.5);  // past the hand's first seconds: the next touch puts it away
    StartBattle();
    EXPECT_FALSE(engine::GameObject::Find("PreparePanel"));
    EXPECT_EQ(CountState(map->playerStateNodes, kShip), SV::kFleetParts);
    EXPECT_EQ(CountState(map->enemyStateNodes, kShip), SV::kFleetParts);
    EXPECT_TRUE(ui->bombsUI->activeSelf());

    const int turnsPlayed = PlayToTheEnd(true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(gm->IsEnd());
    EXPECT_TRUE(ui->playerWinUI->activeSelf());
    EXPECT_FALSE(ui->enemyWinUI->activeSelf());
    EXPECT_FLOAT_EQ(ui->enemyHealBar->fillAmount(), 0);
    EXPECT_GT(turnsPlayed, 1);
    for (auto& s : init->enemyShipsInfo) EXPECT_TRUE(s->IsDestroy());
    EXPECT_TRUE(MultiplayerGames::GameManager::declarations().empty());
    EXPECT_EQ(EndButtonLoads("WinButton"), 0);
}

TEST_F(DiceSeaBattleGameTest, BombingOnlyWaterEndsOnTheLoseScreen) {
    driver.StepSeconds(2.5);
    StartBattle();
    PlayToTheEnd(false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(gm->IsEnd());
    EXPECT_TRUE(ui->enemyWinUI->activeSelf());
    EXPECT_FALSE(ui->playerWinUI->activeSelf());
    EXPECT_FLOAT_EQ(ui->playerHealBar->fillAmount(), 0);
    EXPECT_FLOAT_EQ(ui->enemyHealBar->fillAmount(), 1);
    EXPECT_TRUE(MultiplayerGames::GameManager::declarations().empty());
    EXPECT_EQ(EndButtonLoads("LoseButton"), 0);
}

// The banner ad strip along the bottom edge covers none of the placement buttons, the throw hint
// or the bomb button, on the window's shape and on a tall phone.
TEST_F(DiceSeaBattleTurnTest, TheBottomButtonsAndHintsClearTheBannerStrip) {
    const auto expectClear = [](std::initializer_list<const char*> names) {
        for (const char* name : names) EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
    };
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ASSERT_NO_FATAL_FAILURE(ReloadAt(w, h));
        expectClear({"Hint", "RandomButton", "RotateButton", "TurnAllButton", "StartButton"});
        ASSERT_NO_FATAL_FAILURE(OpenBattle());
        ui->bombingButton->SetActive(true);  // as after a throw that leaves bombs to drop
        driver.Step(1);
        expectClear({"DiceArrow", "YourTurnText", "BombingButton"});
    }
}


// While the ships are placed, every cell of both grids and their frames shows whole on the screen,
// clear of the home and pause buttons, the next-game panel where it rests, the placement buttons
// and hint and the banner strip, in either mode, on the window's shape, the reference screen and
// a tall phone.
TEST_F(DiceSeaBattleTurnTest, BothGridsShowWholeAndClearOfTheButtonsWhileShipsArePlaced) {
    using MultiplayerGames::LevelMode;
    const std::pair<int, int> screens[] = {{540, 960}, {1080, 1920}, {1080, 2340}};
    for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER})
        for (auto [w, h] : screens) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (mode == LevelMode::VS_COMPUTER ? " computer" : " two"));
            MultiplayerGames::GameManager::Reset();
            MultiplayerGames::GameManager::ChangeLevelMode(mode);
            driver.SetScreen(w, h);
            ASSERT_TRUE(driver.LoadScene(SV::kSceneName));
            ASSERT_NO_FATAL_FAILURE(Bind());
            driver.Step(1);
            ASSERT_TRUE(gm->preparePanel->activeSelf());

            auto* canvas = engine::FindObjectOfType<MultiplayerGames::PlayingCanvas>();
            ASSERT_TRUE(canvas && canvas->selectRandomGame);
            auto* panel = canvas->selectRandomGame->GetComponent<MultiplayerGames::SelectRandomGame>();
            ASSERT_TRUE(panel && panel->rectTransform);
            panel->rectTransform->SetAnchoredPosition({panel->playInX, panel->playY});  // where it rests while shown

            std::vector<std::pair<std::string, engine::Rect>> buttons;
            for (const char* name : {"HomeButton", "PauseButton", "RandomButton", "RotateButton", "TurnAllButton", "StartButton", "Hint"}) {
                engine::GameObject* go = engine::GameObject::Find(name);
                ASSERT_NE(go, nullptr) << name;
                buttons.emplace_back(name, testsupport::ScreenBoxOf(static_cast<engine::RectTransform*>(go->transform())));
            }
            buttons.emplace_back("the next-game panel", testsupport::ScreenBoxOf(panel->rectTransform.get()));
            buttons.emplace_back("the banner strip", Orvex::AdCardLayer::BannerRect());

            for (const char* grid : {"PlayerNodes", "EnemyNodes"}) {
                for (const std::string& part : {std::string(grid), std::string(grid) + "Walls"}) {
                    engine::GameObject* holder = engine::GameObject::Find(part);
                    ASSERT_NE(holder, nullptr) << part;
                    const auto drawn = holder->GetComponentsInChildren<engine::Renderer>();
                    ASSERT_FALSE(drawn.empty()) << part;
                    for (const engine::Renderer* r : drawn) {
                        const std::string what = part + "/" + r->gameObject()->name();
                        const engine::Rect box = testsupport::ScreenBoxOf(r);
                        EXPECT_TRUE(testsupport::InsideScreen(what, box));
                        for (const auto& [name, over] : buttons)
                            EXPECT_FALSE(box.Overlaps(over)) << what << " lies under " << name;
                    }
                }
            }
        }
}

// The hub's pause button covers nothing the player reads or touches: while the ships are placed,
// neither grid nor frame, the home button, the placement buttons or hint; in battle, all through
// the camera's flight, neither the fleet panel (labels, bars, bomb icons), the aimed grid and its
// frame, the throw hint nor the bomb button; on the window's shape and on two phones.
TEST_F(DiceSeaBattleTurnTest, ThePauseButtonCoversNoPanelGridOrControlInEitherPhase) {
    // every UI rect and every drawn thing under each named root
    const auto expectClear = [](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            engine::GameObject* root = engine::GameObject::Find(name);
            ASSERT_NE(root, nullptr) << name;
            std::vector<std::pair<std::string, engine::Rect>> boxes;
            for (const engine::RectTransform* rt : root->GetComponentsInChildren<engine::RectTransform>())
                boxes.emplace_back(rt->gameObject()->name(), testsupport::ScreenBoxOf(rt));
            for (const engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>())
                boxes.emplace_back(r->gameObject()->name(), testsupport::ScreenBoxOf(r));
            EXPECT_FALSE(boxes.empty()) << name;
            for (const auto& [what, box] : boxes) EXPECT_TRUE(testsupport::ClearOfPauseButton(std::string(name) + "/" + what, box));
        }
    };
    for (auto [w, h] : testsupport::kPauseScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ASSERT_NO_FATAL_FAILURE(ReloadAt(w, h));
        ASSERT_NO_FATAL_FAILURE(expectClear({"HomeButton", "PreparePanel", "PlayerNodes", "PlayerNodesWalls", "EnemyNodes", "EnemyNodesWalls"}));

        ASSERT_NO_FATAL_FAILURE(OpenBattle());
        ui->bombingButton->SetActive(true);  // as after a throw that leaves bombs to drop
        const double start = engine::Time::time;
        // the flight's 2 s, its 1.5 s wait and its 20 s, and the turn at its end
        while (engine::Time::time - start < 25) {
            driver.StepSeconds(1);
            SCOPED_TRACE("battle " + std::to_string(static_cast<int>(engine::Time::time - start)) + " s");
            ASSERT_NO_FATAL_FAILURE(
                expectClear({"HomeButton", "BombsUI", "DiceArrow", "YourTurnText", "BombingButton", "EnemyNodes", "EnemyNodesWalls"}));
        }
    }
    driver.SetScreen(540, 960);
}
}  // namespace
// On phones narrower than 9:16 the placement and battle buttons stay inside the screen.
TEST_F(DiceSeaBattleTurnTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ASSERT_NO_FATAL_FAILURE(ReloadAt(w, h));
        for (const char* name : {"RandomButton", "RotateButton", "TurnAllButton", "StartButton"}) EXPECT_TRUE(testsupport::UiInsideScreen(name));
        testsupport::ExpectButtonsInsideScreen();
        ASSERT_NO_FATAL_FAILURE(OpenBattle());
        ui->bombingButton->SetActive(true);
        driver.Step(1);
        EXPECT_TRUE(testsupport::UiInsideScreen("BombingButton"));
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace dsb_test
