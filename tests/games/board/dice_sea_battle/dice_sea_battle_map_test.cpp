// The dice sea battle's grids, fleets and placement, and its presentation: bomb rows, bars,
// sound holder, sinking ships, end screens and the tutorial hand.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/AudioSource.h"
#include "framework/settings/AudioSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "tests/games/board/dice_sea_battle/DiceSeaBattleFixture.h"

namespace dsb_test {
namespace {

using battleship::kBombed;
using battleship::kShip;
using battleship::kWater;

// A layout where every ship lies clear of the others and of the walls.
class DiceSeaBattlePlacementTest : public DiceSeaBattleTest {
protected:
    void SetUp() override {
        DiceSeaBattleTest::SetUp();
        // The node given is the ship's pivot: turn 90 lays it along a row and turn 0 along a
        // column. The five-decker's pivot is its middle part, so (2, 2) covers columns 0 to 4,
        // while the two-decker's is an end part. The tests below rely on these exact cells.
        Place(PlayerShip(0), PlayerNode(2, 2), 90);  // (0..4, 2)
        Place(PlayerShip(1), PlayerNode(7, 2), 0);   // (7, 1..4)
        Place(PlayerShip(2), PlayerNode(2, 7), 0);   // (2, 6..8)
        Place(PlayerShip(3), PlayerNode(7, 7), 0);   // (7, 6..8)
        Place(PlayerShip(4), PlayerNode(5, 5), 90);  // (5..6, 5)
        driver.Step(1);
    }
    // A screen point over the ship's first part, so a touch there lands on the ship itself and
    // picks it up.
    Vector2 PartScreen(battleship::ShipInfo* s) { return Screen(s->Parts().front()->position()); }
    // The limit is on the squared distance, so 1e-4 accepts a gap of up to 0.01 units. Height
    // counts too, so a ship still lifted above the board does not pass as set down.
    static bool Near(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-4f; }
};

TEST_F(DiceSeaBattlePlacementTest, AShipMayCrossAnotherButNotBeSetDownOnIt) {
    battleship::ShipInfo* small = PlayerShip(4);
    // across the three-decker in column 2 to a clear cell beyond it: it stays there
    driver.Drag(PartScreen(small), Screen(PlayerNode(0, 7)), 12);
    // At turn 90 the two parts cover (0, 7) and (1, 7), right beside the three-decker in column 2
    // but not on it. Touching neighbours are therefore allowed.
    EXPECT_TRUE(Near(small->transform()->position(), PlayerNode(0, 7)));
    // A good drop leaves the ship picked, so that a later turn has something to act on. The
    // refused drop below clears this reference.
    EXPECT_EQ(init->ship.get(), small->transform());
    // onto the five-decker: back to where it stood before this drag
    engine::LogCapture log;
    const engine::Quaternion turn = small->transform()->rotation();
    driver.Drag(PartScreen(small), Screen(PlayerNode(2, 2)), 12);
    // The ship returns to (0, 7), not to the (5, 5) of SetUp: the place to fall back to is taken
    // anew at the start of a drag.
    EXPECT_TRUE(Near(small->transform()->position(), PlayerNode(0, 7)));
    EXPECT_LT(engine::Quaternion::Angle(small->transform()->rotation(), turn), 0.01f);
    EXPECT_TRUE(log.Contains("cant move"));
    EXPECT_FALSE(init->ship);
    EXPECT_FALSE(init->holderAShip);
}

TEST_F(DiceSeaBattlePlacementTest, AShipDraggedAgainstAWallStopsAtItsLastClearCell) {
    battleship::ShipInfo* small = PlayerShip(4);  // parts at the pivot and one to its +x
    engine::LogCapture log;
    driver.TouchDown(0, PartScreen(small));
    driver.Step(1);
    // The finger moves one column per frame, so the ship is tested at each step. At column 8 its
    // parts are on 8 and 9, the last column of the grid; at column 9 the second part would be on
    // 10.
    for (int col = 6; col <= 9; ++col) {
        driver.TouchMove(0, Screen(PlayerNode(col, 5)));
        driver.Step(1);
    }
    // column 9 would put its second part in the wall
    const Vector3 held = small->transform()->position();
    // The position is read while the finger is still down, so this shows the ship stopping during
    // the drag, not being corrected by the release.
    EXPECT_NEAR(held.x, PlayerNode(8, 5).x, 1e-4f);
    EXPECT_NEAR(held.y, SV::kLiftHeight, 1e-4f);
    EXPECT_TRUE(log.Contains("Hit Wall or ship"));
    driver.TouchUp(0, Screen(PlayerNode(9, 5)));
    driver.Step(1);
    // The finger lets go over column 9, yet the ship settles on column 8: the drop goes by where
    // the ship last stood clear, not by where the touch ends.
    EXPECT_TRUE(Near(small->transform()->position(), PlayerNode(8, 5)));
}

TEST_F(DiceSeaBattlePlacementTest, AShipReleasedOnTheComputersHalfReturns) {
    battleship::ShipInfo* small = PlayerShip(4);
    engine::LogCapture log;
    driver.TouchDown(0, PartScreen(small));
    driver.Step(1);
    driver.TouchMove(0, Screen(EnemyNode(4, 5)));
    driver.Step(1);
    EXPECT_LT(small->transform()->position().z, SV::kBoardLine);  // it may go there while held
    driver.TouchUp(0, Screen(EnemyNode(4, 5)));
    driver.Step(1);
    // Here the return is to the SetUp cell, because this is the ship's first drag.
    EXPECT_TRUE(Near(small->transform()->position(), PlayerNode(5, 5)));
    EXPECT_TRUE(log.Contains("cant move"));
}

TEST_F(DiceSeaBattlePlacementTest, ATurnIntoAShipOrAWallIsUndone) {
    engine::LogCapture log;
    // no ship picked: nothing turns
    const engine::Quaternion before0 = PlayerShip(0)->transform()->rotation();
    TapButton("RotateButton");
    EXPECT_LT(engine::Quaternion::Angle(PlayerShip(0)->transform()->rotation(), before0), 0.01f);

    // the five-decker along row 0 would stand out of the grid when turned
    Place(PlayerShip(0), PlayerNode(2, 0), 90);
    // The pick is set by hand, without a touch. RotateOnShip needs both references, and they must
    // name the same ship.
    init->ship = engine::Ref<engine::Transform>(PlayerShip(0)->transform());
    init->shipInfo = engine::Ref<battleship::ShipInfo>(PlayerShip(0));
    init->RotateOnShip();
    // A turn about the pivot (2, 0) would spread the five parts over rows -2 to 2. Unchanged cells
    // show that the turn was taken back.
    EXPECT_EQ(Cells(PlayerShip(0), SV::kPlayerGridOrigin),
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    // A wall and a ship are told apart by the log. This check has to come before the ship case,
    // since the capture keeps its lines and would then hold the message.
    EXPECT_FALSE(log.Contains("contact with ship"));

    // the two-decker would turn onto the three-decker in column 2
    Place(PlayerShip(4), PlayerNode(2, 5), -90);  // (2, 5), (1, 5)
    init->ship = engine::Ref<engine::Transform>(PlayerShip(4)->transform());
    init->shipInfo = engine::Ref<battleship::ShipInfo>(PlayerShip(4));
    init->RotateOnShip();
    // The turn keeps the pivot on (2, 5) and swings the second part from (1, 5) to (2, 6), the
    // first cell of the three-decker, so it is undone.
    EXPECT_EQ(Cells(PlayerShip(4), SV::kPlayerGridOrigin), (std::vector<std::pair<int, int>>{{2, 5}, {1, 5}}));
    EXPECT_TRUE(log.Contains("contact with ship"));
    // in open water it turns
    Place(PlayerShip(4), PlayerNode(5, 5), -90);
    // The two-decker is still the picked ship from the step above; Place moves it without changing
    // the pick. Its second part swings from (4, 5) to (5, 6), which is free.
    init->RotateOnShip();
    EXPECT_EQ(Cells(PlayerShip(4), SV::kPlayerGridOrigin), (std::vector<std::pair<int, int>>{{5, 5}, {5, 6}}));
    // turning the whole fleet at random never leaves a ship in contact
    Place(PlayerShip(0), PlayerNode(2, 0), 90);
    Place(PlayerShip(4), PlayerNode(3, 6), 90);  // next to the three-decker in column 2
    // The turns are random, so a single tap could miss a bad combination. Thirty rounds start from
    // a layout where two ships have a wall or a neighbour in the way, and a failure names the
    // round and the ship.
    for (int i = 0; i < 30; ++i) {
        TapButton("TurnAllButton");
        for (auto& s : init->playerShipsInfo) {
            ASSERT_FALSE(s->ContactWithShip()) << i << " " << s->gameObject()->name();
            ASSERT_FALSE(s->ContactWithBorder()) << i << " " << s->gameObject()->name();
        }
    }
}

TEST_F(DiceSeaBattlePlacementTest, ThePlayersRandomLayoutIsClearAndKeepsEachDrawnTurn) {
    engine::LogCapture log;
    TapButton("RandomButton");
    // Holds the turn with which a ship was first seen in this layout, to compare against in the
    // later frames.
    std::map<const battleship::ShipInfo*, engine::Quaternion> drawn;
    bool turnedAfterDraw = false;
    ASSERT_TRUE(driver.WaitUntil([&] {
        for (auto& s : init->playerShipsInfo) {
            if (!s->shipModel->activeSelf()) continue;  // not drawn yet in this layout
            // emplace keeps the stored turn if the ship is already in the map and reports that
            // through fresh. The first sighting thus sets the reference, and later ones are
            // compared with it.
            auto [it, fresh] = drawn.emplace(s.get(), s->transform()->rotation());
            if (!fresh && engine::Quaternion::Angle(it->second, s->transform()->rotation()) > 0.01f) turnedAfterDraw = true;
        }
        return !init->layoutRunning;
    }, 2000));
    EXPECT_FALSE(turnedAfterDraw);
    EXPECT_EQ(log.Count("Set Complete"), 5u);
    for (auto& s : init->playerShipsInfo) {
        EXPECT_FALSE(s->ContactWithShip()) << s->gameObject()->name();
        EXPECT_FALSE(s->ContactWithBorder()) << s->gameObject()->name();
        for (auto [c, r] : Cells(s.get(), SV::kPlayerGridOrigin)) {
            EXPECT_TRUE(c >= 0 && c < SV::kGridSize && r >= 0 && r < SV::kGridSize) << c << "," << r;
        }
        EXPECT_TRUE(s->shipModel->activeSelf());
    }
    // The ships have 5, 4, 3, 3 and 2 parts, 17 in all. The count of marked nodes reaches that sum
    // only if no two parts share a node, so this also rules out overlaps.
    EXPECT_EQ(CountState(map->playerStateNodes, kShip), SV::kFleetParts);
}

TEST_F(DiceSeaBattlePlacementTest, TheComputersLayoutDrawsFromItsOwnGridWhateverThePlayersSize) {
    // a much smaller player grid: the computer's draws must not come from it
    map->playerNodes.resize(12);
    map->playerStateNodes.resize(12);
    init->StartCoroutine(init->EnemyShipRandomSort());
    ASSERT_TRUE(driver.WaitUntil([this] { return !init->layoutRunning; }, 3000));
    EXPECT_TRUE(init->lastLayoutPlaced);
    for (auto& s : init->enemyShipsInfo) {
        EXPECT_FALSE(s->ContactWithShip());
        EXPECT_FALSE(s->ContactWithBorder());
        for (auto [c, r] : Cells(s.get(), SV::kEnemyGridOrigin))
            EXPECT_TRUE(c >= 0 && c < SV::kGridSize && r >= 0 && r < SV::kGridSize) << c << "," << r;
        EXPECT_FALSE(s->shipModel->activeSelf());  // still hidden
    }
    EXPECT_EQ(CountState(map->enemyStateNodes, kShip), SV::kFleetParts);
}

TEST_F(DiceSeaBattlePlacementTest, ALayoutOnAGridWithoutRoomGivesUpWithALogLine) {
    map->enemyNodes.resize(3);  // three cells of one row: the five-decker never fits
    // Only the node list is cut, not the states, so this copy covers the whole state grid. A
    // layout that gives up must leave it untouched, without ships half entered.
    const std::vector<int> before = map->enemyStateNodes;
    engine::LogCapture log;
    init->StartCoroutine(init->EnemyShipRandomSort());
    ASSERT_TRUE(driver.WaitUntil([this] { return !init->layoutRunning; }, 5000));
    EXPECT_FALSE(init->lastLayoutPlaced);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no room"));
    EXPECT_EQ(map->enemyStateNodes, before);
}

TEST_F(DiceSeaBattlePlacementTest, TheGridsAreReadFromTheShipsAndTheSaveFindsEachShipsNodes) {
    EXPECT_EQ(map->playerNodes.size(), 100u);
    EXPECT_EQ(map->enemyNodes.size(), 100u);
    map->SetDataOnMap1({});  // an empty list changes nothing
    // The save fills both sides of the link: the ship marks in the map's states and, in each ship,
    // the indices of the nodes under its parts.
    init->SaveDataPlayerData();
    EXPECT_EQ(CountState(map->playerStateNodes, kShip), SV::kFleetParts);
    int parts = 0;
    for (auto& s : init->playerShipsInfo) {
        EXPECT_EQ(s->indexNodesBellowShip.size(), s->partsPos.size());
        parts += static_cast<int>(s->indexNodesBellowShip.size());
    }
    EXPECT_EQ(parts, SV::kFleetParts);
    // node indices follow the hierarchy: row by row
    EXPECT_EQ(PlayerShip(1)->indexNodesBellowShip, (std::vector<int>{17, 27, 37, 47}));
}

TEST_F(DiceSeaBattlePlacementTest, ABombedShipNodeListsThatShipsOtherUnhitParts) {
    // Needed first, because the ships' node lists used below are filled by the save.
    init->SaveDataPlayerData();
    const std::vector<int> ship = PlayerShip(0)->indexNodesBellowShip;  // 20..24
    ASSERT_EQ(ship.size(), 5u);
    map->DropBombInPlayer(ship[1]);
    map->DropBombInPlayer(ship[3]);
    // With 21 and 23 bombed, asking at 23 gives 20, 22 and 24: the node asked about is left out
    // along with the other hit one.
    EXPECT_EQ(map->GetTotalIndexsOfShipPartsOnThisIndex(ship[3]), (std::vector<int>{ship[0], ship[2], ship[4]}));
    // water, and a sunk ship, give nothing
    EXPECT_TRUE(map->GetTotalIndexsOfShipPartsOnThisIndex(0).empty());
    // Three parts are still unhit in the grid, so the empty answer below comes from heart alone. A
    // sunk ship is recognised by its heart, not by counting bombed nodes.
    PlayerShip(0)->heart = 0;
    EXPECT_TRUE(map->GetTotalIndexsOfShipPartsOnThisIndex(ship[3]).empty());
}

TEST_F(DiceSeaBattlePlacementTest, TheComputersTargetFallsBackToTheLowestUnbombedNode) {
    std::fill(map->playerStateNodes.begin(), map->playerStateNodes.end(), kBombed);
    // With no node left to attack the result is -1, which a caller must check before using it as
    // an index.
    EXPECT_EQ(map->GetRandomAttackablePlayerNodeIndex(), -1);
    // two open nodes that the next 100 draws all miss
    engine::Random::InitState(77);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(engine::Random::Range(0, 100));
    std::vector<int> open;
    // The search runs downwards, so open[0] is the higher index and open[1] the lower. A hundred
    // draws out of a hundred values miss about 37 on average, so two are easily found.
    for (int i = 99; i >= 0 && open.size() < 2; --i)
        if (!drawn.count(i)) open.push_back(i);
    ASSERT_EQ(open.size(), 2u);
    // One node is water and the other a ship: both count as open, since only bombed nodes are
    // ruled out.
    map->playerStateNodes[open[0]] = kWater;
    map->playerStateNodes[open[1]] = kShip;
    engine::Random::InitState(77);
    EXPECT_EQ(map->GetRandomAttackablePlayerNodeIndex(), open[1]);  // the lower of the two
    // an open node that is drawn is taken at once, whatever lies below it
    engine::Random::InitState(77);
    const int firstDraw = engine::Random::Range(0, 100);
    map->playerStateNodes[firstDraw] = kWater;
    // Seeded again because reading firstDraw used up a value; without this the method would start
    // from the second draw.
    engine::Random::InitState(77);
    EXPECT_EQ(map->GetRandomAttackablePlayerNodeIndex(), firstDraw);
}

TEST_F(DiceSeaBattlePlacementTest, ASunkShipsPartsExplodeInTurnAndItFadesOut) {
    battleship::ShipInfo* s = EnemyShip(2);  // three parts, hidden until it sinks
    ASSERT_FALSE(s->shipModel->activeSelf());
    // One heart left makes the next hit the sinking one, so the whole sequence is timed from a
    // single call.
    s->heart = 1;
    s->HitByRocket();
    EXPECT_TRUE(s->IsDestroy());
    EXPECT_TRUE(s->shipModel->activeSelf());
    const double hitAt = engine::Time::time;
    // A burst lives for many frames and the search finds it in each of them. The set lets its time
    // be noted just once, on the frame it first appears.
    std::set<engine::GameObject*> seen;
    std::vector<double> bursts;
    double fadeStart = -1, fadeEnd = -1;
    ASSERT_TRUE(driver.WaitUntil([&] {
        for (auto* ps : engine::FindObjectsOfType<engine::ParticleSystem>())
            if (ps->gameObject()->name() == "Explode(Clone)" && seen.insert(ps->gameObject()).second)
                bursts.push_back(engine::Time::time - hitAt);
        if (fadeStart < 0 && s->shipMeshRender.front()->sharedMaterial == s->fadeMaterial) fadeStart = engine::Time::time - hitAt;
        if (s->sunkEffectDone && fadeEnd < 0) fadeEnd = engine::Time::time - hitAt;
        return fadeEnd >= 0;
    }, 400));
    ASSERT_EQ(bursts.size(), 3u);
    // Events are noticed only once per frame, so a time can be off by up to one frame; the small
    // extra absorbs rounding.
    const double frame = driver.frameSeconds + 1e-6;
    // The expected times after the hit are 0.95, 1.15 and 1.35 for the bursts, about 3.85 for the
    // start of the fade and 6.35 for its end.
    EXPECT_NEAR(bursts[0], 0.95, frame);
    EXPECT_NEAR(bursts[1] - bursts[0], 0.2, frame);
    EXPECT_NEAR(bursts[2] - bursts[1], 0.2, frame);
    EXPECT_NEAR(fadeStart - bursts[2], 2.5, 2 * frame);
    EXPECT_NEAR(fadeEnd - fadeStart, 2.5, 2 * frame);
    EXPECT_FALSE(s->shipModel->activeSelf());
    EXPECT_NE(s->shipMeshRender.front()->sharedMaterial, s->fadeMaterial);  // its own material back
}

// ---- screens ----

struct FillCase {
    bool player;
    // The number passed to the fill call; it may be below zero or beyond the six icons of a row.
    int n;
    int playerLit, enemyLit;  // from rows of 6 lit on both sides
};

TEST_F(DiceSeaBattleTest, BombRowsFollowTheirEdgeRules) {
    const FillCase cases[] = {
        {true, 0, 0, 6},  {true, -2, 0, 6}, {true, 3, 3, 6}, {true, 5, 5, 6},
        {true, 6, 6, 0},  // a full row also puts out the computer's
        {false, 0, 6, 1}, {false, -1, 6, 1},  // the computer's row shows at least one
        {false, 4, 6, 4}, {false, 6, 6, 6},
        {false, 7, 0, 6},  // only beyond its length does it put out the player's
    };
    for (const FillCase& c : cases) {
        // The order matters: a full player row puts out the computer's, which the next call lights
        // again, while six on the computer's side leaves the player's alone. The other way round
        // the computer's row would start dark.
        ui->FillPlayerBomb(6);
        ui->FillEnemyBomb(6);
        if (c.player) ui->FillPlayerBomb(c.n);
        else ui->FillEnemyBomb(c.n);
        EXPECT_EQ(battleship::UIManager::LitCount(ui->playerBombCount), c.playerLit) << c.player << " " << c.n;
        EXPECT_EQ(battleship::UIManager::LitCount(ui->enemyBombCount), c.enemyLit) << c.player << " " << c.n;
    }
    // a drop puts out the last lit icon, and nothing once none is lit
    ui->FillPlayerBomb(2);
    ui->PlayerDropABomb();
    EXPECT_TRUE(battleship::UIManager::IsLit(ui->playerBombCount[0].get()));
    EXPECT_FALSE(battleship::UIManager::IsLit(ui->playerBombCount[1].get()));
    ui->PlayerDropABomb();
    // Two icons were lit, so this third drop meets an empty row and must change nothing.
    ui->PlayerDropABomb();
    EXPECT_EQ(battleship::UIManager::LitCount(ui->playerBombCount), 0);
}

TEST_F(DiceSeaBattleTest, HealthBarsFallByOneSeventeenthAPart) {
    engine::LogCapture log;
    ui->EnemyShipHitBomb();
    EXPECT_FLOAT_EQ(ui->enemyHealBar->fillAmount(), 16.f / 17);
    EXPECT_FLOAT_EQ(ui->playerHealBar->fillAmount(), 1);
    EXPECT_TRUE(log.Contains("enemy Heart: "));
    // Seventeen hits, one for each part of the fleet, must empty the bar. Near zero
    // EXPECT_FLOAT_EQ allows almost no error, so a remainder left by repeated subtraction would
    // fail here.
    for (int i = 0; i < 17; ++i) ui->PlayerShipHitBomb();
    EXPECT_FLOAT_EQ(ui->playerHealBar->fillAmount(), 0);
}

TEST_F(DiceSeaBattleTest, ASecondSoundHolderRemovesItself) {
    battleship::AudioManager* first = battleship::AudioManager::instance.get();
    ASSERT_NE(first, nullptr);
    engine::GameObject* other = engine::GameObject::Create("SecondAudio");
    other->AddComponent<battleship::AudioManager>();
    // Frames have to pass before the second holder is gone from the scene, as its removal is not
    // looked for right after AddComponent.
    driver.Step(2);
    EXPECT_EQ(engine::GameObject::Find("SecondAudio"), nullptr);
    EXPECT_EQ(battleship::AudioManager::instance.get(), first);
}

TEST_F(DiceSeaBattleTest, TwoSoundsReleasedTogetherBothPlay) {
    auto* audio = battleship::AudioManager::instance.get();
    // Both recordings take the same number of frames after Play, so their samples line up and can
    // be compared one by one.
    const auto output = [this, audio](bool both) {
        audio->Play(audio->explode);
        if (both) audio->Play(audio->water);
        driver.Step(2);
        return audio->Source->GetOutputData(2048, 0);
    };
    const std::vector<float> one = output(false);
    // Without this wait the tail of the first sound would run into the second recording and make a
    // difference by itself.
    driver.StepSeconds(2);  // both finished
    const std::vector<float> two = output(true);
    double energyOne = 0, difference = 0;
    for (size_t i = 0; i < one.size(); ++i) {
        energyOne += std::abs(one[i]);
        difference += std::abs(two[i] - one[i]);
    }
    EXPECT_GT(energyOne, 0);
    EXPECT_GT(difference, 0);  // the second sound is mixed in, not dropped or cutting the first
}

TEST_F(DiceSeaBattleTest, SoundsPlayOnlyWhileThePlayersSoundSettingIsOn) {
    auto* audio = battleship::AudioManager::instance.get();
    ASSERT_NE(audio, nullptr);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        // ToggleSound flips the setting, so it is called only when the state differs from the
        // wanted one. As the loop ends with true, the setting is left on.
        if (Orvex::AudioSetting::IsSoundOn() != on) Orvex::AudioSetting::ToggleSound();
        audio->Play(audio->explode);
        audio->Play2(audio->DestroyShip);
        EXPECT_EQ(audio->Source->isPlaying(), on);
        EXPECT_EQ(audio->Source2->isPlaying(), on);
        driver.StepSeconds(3);  // both finished
    }
}

TEST_F(DiceSeaBattleTest, TheCameraShakesRestartAndTheFlightEndsOnTheAimingView) {
    driver.Step(1);
    cams->ShakeByExplode();
    driver.Step(3);
    EXPECT_TRUE(cams->shakeAnim->IsPlaying());
    EXPECT_GT(cams->shakeTarget->localPosition().sqrMagnitude(), 0);
    cams->ShakeByExplode();  // again from its start
    // Three frames had already run, so an elapsed time near zero means that the second call
    // rewound the shake instead of letting it go on.
    EXPECT_LT(cams->shakeAnim->Elapsed(), 0.01f);
    cams->HardShakeByExplode();
    EXPECT_TRUE(cams->hardShakeAnim->IsPlaying());
    driver.StepSeconds(1.5);
    EXPECT_LT(cams->shakeTarget->localPosition().sqrMagnitude(), 1e-8f);  // back where it was

    cams->CameraTransformToScene1();
    driver.StepSeconds(2.3);
    EXPECT_LT((cams->cam->position() - SV::kPos1).sqrMagnitude(), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(cams->cam->rotation(), engine::Quaternion::identity()), 0.5f);
    driver.StepSeconds(22);
    EXPECT_LT((cams->cam->position() - SV::kPos3).sqrMagnitude(), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(cams->cam->localRotation(), engine::Quaternion::Euler(0, 180, 0)), 0.5f);
}

TEST_F(DiceSeaBattleTest, TheHandIgnoresAnEarlyTouchAndLeavesForAHeldOneLater) {
    engine::GameObject* hand = engine::GameObject::Find("Hand");
    auto* tutorial = engine::FindObjectOfType<battleship::HandTutorial>();
    ASSERT_TRUE(hand && tutorial);
    // Column 4, row 9 holds no ship in this test's view of the board as water, so the hold is
    // meant as a plain touch and not as a drag.
    const Vector2 water = Screen(PlayerNode(4, 9));
    driver.Hold(water, 0.5);
    EXPECT_TRUE(hand->activeSelf());
    // it draws its figure of eight: the bait runs 120 from the turning pivot
    std::set<std::pair<int, int>> spots;
    for (int i = 0; i < 120; ++i) {
        driver.Step(1);
        const Vector3 h = hand->transform()->position();
        // Positions are sorted into squares of 40 units. A hand standing still would fill one
        // square; more than eight shows that it really travels.
        spots.insert({static_cast<int>(h.x / 40), static_cast<int>(h.y / 40)});
    }
    EXPECT_GT(spots.size(), 8u);
    // Makes sure the grace time is over; otherwise the next hold would be ignored like the first
    // and the test would fail for the wrong reason.
    ASSERT_GT(engine::Time::timeSinceLevelLoad(), SV::kHandGrace);
    // This hold is shorter than the ignored one, so it is the time since the level loaded that
    // decides, not the length of the touch.
    driver.Hold(water, 0.2);
    EXPECT_FALSE(hand->activeSelf());
    driver.StepSeconds(3);
    EXPECT_FALSE(hand->activeSelf());
}

}  // namespace
}  // namespace dsb_test
