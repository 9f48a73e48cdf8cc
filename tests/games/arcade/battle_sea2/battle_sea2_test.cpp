// The cannon sea battle played headless through its joysticks, the seats' keys and the mouse, and
// observed through the hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/RectTransform.h"
#include "games/arcade/battle_sea2/BattleSea2Pieces.h"
#include "games/arcade/battle_sea2/SceneValues.h"
#include "games/arcade/battle_sea2/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/arcade/ArcadeSceneTest.h"
#include "tests/support/Driver.h"

using namespace BriskoGames::BattleSea2;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;

namespace {

// Plays the cannon sea battle frame by frame: boats are steered by touch, keys, the mouse or the
// computer while cannons throw bombs, and the round ends when one boat is left. Load starts a mode
// and caches the manager, through which the tests reach boats, computers and cannons. Tests of a
// single behaviour stop the cannons first and call Fire themselves where they need a bomb, so no
// other shot disturbs them. The full round and the pause test leave the cannons running, because
// their bombs are what ends the round.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

class BattleSea2SceneTest : public arcadetest::ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        RegisterBattleSea2();
    }
    // A failed ASSERT leaves this helper but not the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Load(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        manager = GameManagerBattleSea2::instance.get();
        ASSERT_NE(manager, nullptr);
    }
    // The seats have a person's boat and a computer's boat each, and the mode decides which of the
    // two is active.
    BoatMoveBattleShip* Person(int seat) { return manager->players[seat]->GetComponent<BoatMoveBattleShip>(); }
    BotBattleSea2* Computer(int seat) { return manager->bots[seat]->GetComponent<BotBattleSea2>(); }
    // Stops the cannons from firing by themselves; Fire can still be called on them directly.
    void StopCannons() {
        for (auto& c : manager->cannonBattleSeas) c->StopAllCoroutines();
    }
    GameManagerBattleSea2* manager = nullptr;
};

TEST_F(BattleSea2SceneTest, EveryModePlaysUntilOneBoatIsLeftWithPeopleSteering) {
    for (const arcadetest::SeatMode& k : arcadetest::FourSeatModes()) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        // Without this the last mode's result would end the loop below on its first frame, and the
        // declarations counted at the end would add up over the modes.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(k.mode));
        driver.Step(1);
        for (int seat = 0; seat < kSeats; ++seat) {
            const bool person = k.Person(seat);
            EXPECT_EQ(manager->players[seat]->activeSelf(), person) << seat;
            EXPECT_EQ(manager->bots[seat]->activeSelf(), !person) << seat;
        }
        for (auto& cannon : manager->cannonBattleSeas) EXPECT_EQ(cannon->boats.size(), 4u) << "every cannon aims at all four";
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), k.people.size() + 1);
        // each person circles slowly round the middle of its half
        std::vector<engine::Vector2> centres;
        for (size_t p = 0; p < k.people.size(); ++p) {
            centres.push_back(StickCentre(k.people[p]));
            // The finger's number is the person's place in k.people and not the seat: people at
            // seats 0 and 3 would hold fingers 0 and 1.
            driver.TouchDown(static_cast<int>(p), centres[p]);
        }
        bool done = false;
        // At most 400 seconds of play, so a round that never ends fails at the ASSERT below
        // instead of hanging.
        for (int f = 0; f < 30 * 400 && !done; ++f) {
            // The stick turns 1.3 radians a second, one circle in about 4.8 s. Adding p to the
            // angle sets people one radian apart, so their boats do not move in step.
            const float a = static_cast<float>(f) / 30 * 1.3f;
            for (size_t p = 0; p < k.people.size(); ++p)
                driver.TouchMove(static_cast<int>(p), centres[p] + engine::Vector2{std::cos(a + p), std::sin(a + p)} * 60.f);
            driver.Step(1);
            done = GameManager::lastResult().has_value();
        }
        for (size_t p = 0; p < k.people.size(); ++p) driver.TouchUp(static_cast<int>(p), centres[p]);
        ASSERT_TRUE(done);
        const auto& r = *GameManager::lastResult();
        const int winner = static_cast<int>(r.winner);
        EXPECT_EQ(winner, manager->playerWin);
        int sunk = 0;
        for (int seat = 0; seat < kSeats; ++seat) sunk += manager->playersDead[seat] ? 1 : 0;
        EXPECT_EQ(sunk, 3);
        EXPECT_FALSE(manager->playersDead[winner]);
        EXPECT_EQ(r.scores, ResultScores(winner));
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_TRUE(r.force4Player);
        // the last sinking changes nothing
        manager->ShipWreck(winner);
        // Sinking the winner after the end must not declare a second result.
        EXPECT_EQ(GameManager::declarations().size(), 1u);
        EXPECT_EQ(manager->playerWin, winner);
    }
}

TEST_F(BattleSea2SceneTest, WithTwoPeopleSeatOneStartsAtSeatThreesPlaceWithItsJoystickTopRight) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    driver.Step(1);
    const engine::Vector2 p1 = Flat(Person(1)->transform()->position());
    // Seats 1 and 3 trade places, so the computer at seat 3 starts from the place seat 1 has in
    // other modes.
    const engine::Vector2 c3 = Flat(Computer(3)->transform()->position());
    EXPECT_NEAR(p1.x, SceneValues::kBoatPos[3].x, 1e-3);
    EXPECT_NEAR(p1.y, SceneValues::kBoatPos[3].y, 1e-3);
    // the computer's boat has sailed on for a frame
    EXPECT_NEAR(c3.x, SceneValues::kBoatPos[1].x, 0.05);
    EXPECT_NEAR(c3.y, SceneValues::kBoatPos[1].y, 0.05);
    // Anchors belong to RectTransform, while the joystick hands out a plain Transform, hence the
    // cast and the null check.
    auto* rt = dynamic_cast<engine::RectTransform*>(Person(1)->joystick->transform());
    ASSERT_NE(rt, nullptr);
    // Both anchors at {1, 1} pin the joystick to the top right corner, so its anchored position is
    // an offset from there.
    EXPECT_EQ(rt->anchorMin(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rt->anchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rt->anchoredPosition(), SceneValues::kTopRightJoystick);
}

TEST_F(BattleSea2SceneTest, AComputerBoatAgainstAWallTurnsAwayAtMostOncePerSpacing) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    StopCannons();
    BotBattleSea2* boat = Computer(1);
    // bow into the right wall
    const float wall = manager->rightWall->position().x - SceneValues::kWallThickness / 2;
    boat->transform()->SetPosition({wall - 1.2f, 0, 0});
    boat->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 10));
    std::vector<float> turns;
    float last = boat->lastTimeRotation;
    bool awayOnce = false;
    for (int f = 0; f < 30 * 8; ++f) {
        driver.Step(1);
        // A turn stamps lastTimeRotation, so a changed value marks a new turn and gives its time.
        if (boat->lastTimeRotation != last) {
            last = boat->lastTimeRotation;
            turns.push_back(last);
        }
        // An x below -0.3 means the boat has swung more than about 107 degrees from facing right,
        // so a slight wobble does not count.
        if (!turns.empty() && boat->transform()->right().x < -0.3f) awayOnce = true;
        // keep it pressed to the wall
        boat->transform()->SetPosition({std::min(boat->transform()->position().x, wall - 0.5f), 0, 0});
        // Every two seconds a boat that has swung more than 60 degrees away is pointed at the wall
        // again, which provokes the further turns the spacing check needs.
        if (boat->transform()->right().x < 0.5f && f % 60 == 0) boat->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 10));
    }
    // One turn alone would leave the loop below with no gap to compare.
    ASSERT_GE(turns.size(), 2u);
    for (size_t i = 1; i < turns.size(); ++i) EXPECT_GE(turns[i] - turns[i - 1], kTurnSpacing - 1e-4f);
    EXPECT_TRUE(awayOnce) << "the turn points away from the wall";
}

TEST_F(BattleSea2SceneTest, ABombFiredAgainCompletesItsNewFlightAndACannonWithEveryBombOutSkips) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    StopCannons();
    for (int seat = 0; seat < kSeats; ++seat) manager->players[seat]->SetActive(false);  // nothing in the way
    CannonBattleSea* cannon = manager->cannonBattleSeas[0].get();
    // Fire aims at a transform, so an empty object serves as a target at a chosen point.
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    mark->transform()->SetPosition({0, 0, 0});
    ASSERT_TRUE(cannon->Fire(mark->transform()));
    engine::GameObject* bomb = cannon->bombStore[0]->gameObject();
    driver.StepSeconds(1.2);  // landed, afloat for 8 s
    ASSERT_TRUE(bomb->activeSelf());
    EXPECT_FALSE(bomb->transform()->GetChild(0)->gameObject()->activeSelf()) << "the ball came down";
    bomb->SetActive(false);  // as a boat runs into it
    // An 8 s count begun at the first landing, somewhere in the first 1.2 s, would end between 8
    // and 9.2 s after the first shot. The second shot goes off at 7.5 s and the checks follow at
    // 8.3 and 10.3 s, so a count left running would show.
    driver.StepSeconds(6.3);
    // fired again across the sea: still flying when the earlier landing's 8 s run out
    mark->transform()->SetPosition({4, -5.5f, 0});
    ASSERT_TRUE(cannon->Fire(mark->transform()));
    EXPECT_EQ(cannon->bombStore[0]->gameObject(), bomb) << "the first free bomb";
    driver.StepSeconds(0.8);
    EXPECT_TRUE(bomb->activeSelf()) << "the old timer sank the new flight";
    driver.StepSeconds(2);
    EXPECT_TRUE(bomb->activeSelf());
    EXPECT_LT((Flat(bomb->transform()->position()) - engine::Vector2{4, -5.5f}).magnitude(), 0.05f);

    // An active bomb counts as out, so switching them all on leaves the cannon none to fire. The
    // positions are kept to show that the refused shot moves no bomb.
    for (auto& b : cannon->bombStore) b->gameObject()->SetActive(true);
    std::vector<engine::Vector3> at;
    for (auto& b : cannon->bombStore) at.push_back(b->transform()->position());
    EXPECT_FALSE(cannon->Fire(mark->transform()));
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(cannon->bombStore[i]->transform()->position(), at[i]);
}

TEST_F(BattleSea2SceneTest, ABombSinksABoatInFlightAndAfloat) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    StopCannons();
    CannonBattleSea* cannon = manager->cannonBattleSeas[2].get();
    // Nobody steers seat 0, so its boat is still where the cannon aimed when the bomb arrives.
    ASSERT_TRUE(cannon->Fire(Person(0)->transform()));
    driver.StepSeconds(1.5);
    EXPECT_TRUE(Person(0)->isDead) << "hit where it stood";
    EXPECT_FALSE(cannon->bombStore[0]->gameObject()->activeSelf());
    EXPECT_FALSE(Person(0)->joystick->gameObject()->activeSelf());
    // a bomb afloat sinks the boat that sails into it
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    mark->transform()->SetPosition({2.8f, -2.5f, 0});
    // The first bomb was used up by its hit and is free again, which is why this shot is found in
    // bombStore[0] once more.
    ASSERT_TRUE(cannon->Fire(mark->transform()));
    driver.StepSeconds(1.5);
    ASSERT_TRUE(cannon->bombStore[0]->gameObject()->activeSelf());
    const engine::Vector2 c = StickCentre(1);
    driver.TouchDown(1, c);
    // Pushing straight up sends seat 1's boat towards the bomb at the mark; the wait allows it 150
    // frames, five seconds.
    driver.TouchMove(1, c + engine::Vector2{0, 80});
    ASSERT_TRUE(driver.WaitUntil([this] { return Person(1)->isDead; }, 150));
    driver.TouchUp(1, c);
    EXPECT_TRUE(manager->playersDead[1]);
    // Two boats are sunk, and a result needs three.
    EXPECT_FALSE(GameManager::lastResult().has_value());
    driver.StepSeconds(5.2);
    // The joystick goes at once, but the boat itself stays active until its fade is over.
    EXPECT_FALSE(manager->players[0]->activeSelf()) << "faded out";
}

TEST_F(BattleSea2SceneTest, EverySeatSteersWithItsOwnKeysAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    StopCannons();
    driver.Step(1);
    std::array<engine::Vector2, 4> from{};
    // Starting places are noted after one frame, so the distances below come from the keys alone.
    for (int s = 0; s < kSeats; ++s) from[s] = Flat(Person(s)->transform()->position());
    auto key = [](int seat) { return seat >= 2 ? engine::SeatKey::Down : engine::SeatKey::Up; };
    for (int k = 0; k < 4; ++k) driver.KeyDown(engine::SeatKeys::KeyFor(k, key(k)));
    driver.StepSeconds(0.8);
    for (int k = 0; k < 4; ++k) driver.KeyUp(engine::SeatKeys::KeyFor(k, key(k)));
    driver.Step(1);
    for (int s = 0; s < kSeats; ++s) {
        const float dy = Flat(Person(s)->transform()->position()).y - from[s].y;
        // Seats 2 and 3 steer down, so their sign is turned: a move of -0.7 counts as 0.7.
        EXPECT_GT(s >= 2 ? -dy : dy, 0.5f) << s;
    }
}

TEST_F(BattleSea2SceneTest, OnePersonSteersWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    StopCannons();
    driver.Step(1);
    const engine::Vector2 from = Flat(Person(0)->transform()->position());
    const engine::Vector2 c = StickCentre(0);
    driver.MouseMove(c);
    driver.MouseButton(0, true);
    // The button is held for a frame at the centre before the mouse moves, so the stick has taken
    // the press.
    driver.Step(1);
    driver.MouseMove(c + engine::Vector2{90, 0});
    driver.StepSeconds(0.8);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_GT(Flat(Person(0)->transform()->position()).x - from.x, 0.5f);
    EXPECT_LT(Person(0)->transform()->right().x, -0.5f) << "bow first: its x axis points away from the push";
}

TEST_F(BattleSea2SceneTest, ThePauseDialogHoldsTheCannonsAndTheBoats) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.StepSeconds(5);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    // A computer's boat sails without any input, so its standing still can be put down to the
    // pause.
    const engine::Vector3 boat = Computer(1)->transform()->position();
    std::vector<engine::Quaternion> aims;
    for (auto& c : manager->cannonBattleSeas) aims.push_back(c->cannonAxis->rotation());
    driver.StepSeconds(10);
    EXPECT_LT(engine::Vector3::Distance(Computer(1)->transform()->position(), boat), 1e-4f);
    for (size_t i = 0; i < aims.size(); ++i)
        EXPECT_NEAR(engine::Quaternion::Dot(manager->cannonBattleSeas[i]->cannonAxis->rotation(), aims[i]), 1, 1e-6);
    MultiplayerGames::PauseDialog::Instance->Resume();
    // Three frames are enough to see the boat sail on; the wait after them shows that the round
    // can still reach its end after a pause.
    driver.Step(3);
    EXPECT_GT(engine::Vector3::Distance(Computer(1)->transform()->position(), boat), 1e-3f);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 400));
}

TEST_F(BattleSea2SceneTest, TheControlsKeepClearOfTheBannerStripAndInsideTheScreen) {
    // People play all four seats here, so all four joysticks are on the screen and checked.
    ExpectControlsClearOfTheStrip([this] { ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER)); },
                                  {"Joystick0", "Joystick1", "Joystick2", "Joystick3"});
}

}  // namespace
