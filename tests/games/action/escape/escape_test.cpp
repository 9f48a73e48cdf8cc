// Escape played headless through its joysticks and the seats' keys, and observed through the
// hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/SeatStick.h"
#include "games/action/escape/EscapeManager.h"
#include "games/action/escape/SceneValues.h"
#include "games/action/escape/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using engine::Vector2;
using engine::Vector3;
namespace V = MultiplayerGames::EscapeScene::SceneValues;

namespace {

// Drops z, so that the distances measured below lie in the plane the runners move in.
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// The fixture finds the way through whatever doors the play drew, by reading the links from the
// live scene, and steers people along it with their joysticks. Tests therefore hold for any layout
// and need no fixed draws.
class EscapeSceneTest : public actiontest::ActionSceneTest {
protected:
    void SetUp() override {
        ActionSceneTest::SetUp();
        EscapeScene::RegisterEscape();
    }

    // A failed ASSERT returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well. The manager is fetched again on each load, because one test loads several
    // times.
    void Load(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(V::kSceneName, mode));
        m = EscapeManager::Instances.get();
        ASSERT_NE(m, nullptr);
    }
    // The players and bots lists are both indexed by seat and both have an entry for a seat
    // whoever plays it; the unused one is just inactive. Check the mode's seats before relying on
    // what this returns.
    PlayerEscape* Person(int seat) const { return m->players[static_cast<size_t>(seat)]->gameObject()->GetComponent<PlayerEscape>(); }
    AIEscape* Bot(int seat) const { return m->bots[static_cast<size_t>(seat)]->gameObject()->GetComponent<AIEscape>(); }
    Vector2 PersonAt(int seat) const { return Flat(m->players[static_cast<size_t>(seat)]->position()); }
    // the room (0 to 7: each stage's two rooms, then the finish room) whose centre is nearest
    int RoomOf(Vector2 p) const {
        int best = 0;
        float far = 1e9f;
        for (int r = 0; r < static_cast<int>(V::kRooms.size()); ++r) {
            const auto& cell = V::kRooms[static_cast<size_t>(r)];
            // Cells count from 0 with 1 in the middle, so cell {1, 1} is the grid's centre and {2,
            // 0} lies one pitch up in x and one pitch down in y from it.
            const Vector2 c = V::kGridCentre + Vector2{static_cast<float>(cell[0] - 1), static_cast<float>(cell[1] - 1)} * V::kCellPitch;
            // The strict comparison keeps the lower room number when two centres are equally near.
            if ((c - p).magnitude() < far) {
                far = (c - p).magnitude();
                best = r;
            }
        }
        return best;
    }
    // Where the seat's runner must go from the room it is in: the stage's true door from the
    // first room, the door on to the next stage from the second, the line in the finish room.
    Vector2 Goal(int room) {
        // Rooms pair up by stage: 0 and 1 give stage 0, 4 and 5 give stage 2, 6 gives stage 3. An
        // even room is a stage's first room, an odd one its second. Room 7 has no second-room
        // doors and is answered before the doors are read.
        const int stage = room / 2;
        if (room == 7) return Flat(m->finishLine->position());
        auto& doors = m->Stage(stage);
        if (room % 2 == 0) {
            for (int d = 1; d <= 3; ++d)
                if (doors[static_cast<size_t>(d)]->isTruePort) return Flat(doors[static_cast<size_t>(d)]->transform()->position());
        } else {
            // Only rooms 1, 3 and 5 get here, so stage + 1 is at most 3. One of the doors 5 to 7
            // has its destination among the next stage's doors, and that is the one to take.
            auto& next = m->Stage(stage + 1);
            for (int d = 5; d <= 7; ++d)
                for (const auto& n : next)
                    if (doors[static_cast<size_t>(d)]->destination.get() == n->transform())
                        return Flat(doors[static_cast<size_t>(d)]->transform()->position());
        }
        // This marks the test as failed without ending it, and the zero vector lets the walk run
        // on until its time is up.
        ADD_FAILURE() << "no way on from room " << room;
        return {};
    }
    // The way the seat's runner walks now: under its door first, then up into it.
    Vector2 Way(int seat) {
        const Vector2 at = PersonAt(seat);
        const int room = RoomOf(at);
        const Vector2 goal = Goal(room);
        // The finish line needs no approach from below, so the runner heads straight for it.
        if (room == 7) return goal - at;
        const Vector2 under{goal.x, goal.y - V::kTargetBelowDoor};
        // The runner lines up in x before it goes up, so it meets the door from below rather than
        // from the side. With a door at x = 1, a runner at 1.5 is sent to the point under it; from
        // 1.03 it is within 0.04 and turns up into the door.
        return std::abs(at.x - goal.x) > 0.04f ? under - at : goal - at;
    }
    // The seat's person walks the true doors until a result is declared.
    bool WalkToTheFinish(int seat, double seconds) {
        // The waiting condition does the steering as well: each time it is asked, it pushes the
        // stick afresh from where the runner now stands. It ends the wait only when there is a
        // result, from whichever seat.
        const bool done = driver.WaitUntilSeconds(
            [&] {
                if (GameManager::lastResult()) return true;
                // A teleport hides the runner and then leads it on while it is stunned; the stick
                // is let go for that time and pushed again from the new room.
                if (Person(seat)->isStun || !Person(seat)->gameObject()->activeSelf()) LiftStick(seat);
                else PushStick(seat, Way(seat));
                return false;
            },
            seconds);
        // Let go on a timeout too, so that no held stick carries over into what the test does
        // next.
        LiftStick(seat);
        return done;
    }

    // Set by Load and not owned here; null until the first load.
    EscapeManager* m = nullptr;
};

TEST_F(EscapeSceneTest, APersonWalkingTheTrueDoorsWinsInEveryModeWithPeople) {
    const struct {
        LevelMode mode;
        std::vector<int> people;
    } cases[] = {{LevelMode::TWO_PLAYER, {0, 1}}, {LevelMode::THREE_PLAYER, {0, 1, 3}}, {LevelMode::FOUR_PLAYER, {0, 1, 2, 3}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        // WalkToTheFinish stops as soon as a result stands, so one left from the case before would
        // end this walk before it began.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(k.mode));
        driver.Step(1);
        for (int s = 0; s < 4; ++s) {
            const bool person = std::find(k.people.begin(), k.people.end(), s) != k.people.end();
            EXPECT_EQ(m->players[static_cast<size_t>(s)]->gameObject()->activeSelf(), person) << s;
            EXPECT_EQ(m->bots[static_cast<size_t>(s)]->gameObject()->activeSelf(), !person) << s;
            // People's sticks are hidden too at this point; the loop after startIn expects them
            // shown for the people's seats only.
            EXPECT_FALSE(m->joysticks[static_cast<size_t>(s)]->gameObject()->activeSelf()) << "no stick before startIn: " << s;
        }
        driver.StepSeconds(m->startIn);
        driver.Step(1);
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), k.people.size() + 1) << "a title and the people's keys";
        for (int s = 0; s < 4; ++s) {
            const bool person = std::find(k.people.begin(), k.people.end(), s) != k.people.end();
            EXPECT_EQ(m->joysticks[static_cast<size_t>(s)]->gameObject()->activeSelf(), person) << s;
        }
        // The last seat in the list walks: 1 for two players, 3 for three and four. Nobody moves
        // the other people, so only computer seats can get there before it.
        const int walker = k.people.back();
        ASSERT_TRUE(WalkToTheFinish(walker, 120));
        const auto& r = *GameManager::lastResult();
        // first at the line: the walker, or a computer seat that passed all four true doors
        const int seat = static_cast<int>(r.winner);
        // Computer seats pick their doors at random and may win the race, which is no failure.
        // With four people there is no computer seat, so there the walker has to be the winner.
        if (seat != walker) {
            ASSERT_TRUE(std::find(k.people.begin(), k.people.end(), seat) == k.people.end()) << seat;
            EXPECT_GE(Bot(seat)->numberDoor, 4);
        }
        if (k.mode == LevelMode::FOUR_PLAYER) {
            EXPECT_EQ(seat, walker);
        }
        std::array<int, 4> scores{};
        // The winner's number is its seat counted from 0, and it also indexes the scores: seat 3
        // winning gives {0, 0, 0, 1}.
        scores[static_cast<size_t>(seat)] = 1;
        EXPECT_EQ(r.scores, scores);
        EXPECT_FLOAT_EQ(r.delay, 1);
        EXPECT_TRUE(r.force4Player);
        // The count is shared by all runners, so computer seats can raise it above the walker's
        // own seven. That is why this is a lower bound and not an exact number.
        EXPECT_GE(PortalEscape::teleports, 7) << "four true doors and three on to the next stage at least";
        EXPECT_EQ(plays[m->openDoor.get()], PortalEscape::teleports) << "every teleport sounds";
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

TEST_F(EscapeSceneTest, AgainstTheComputerABotWalksFromTheStartAndWinsForItsSeat) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    // Seat 0 is the person's in this mode, so these loops start at 1. Nothing moves that person,
    // and therefore the winner must be a computer seat.
    std::array<Vector2, 4> from{};
    for (int s = 1; s < 4; ++s) from[static_cast<size_t>(s)] = Flat(m->bots[static_cast<size_t>(s)]->position());
    driver.StepSeconds(0.5);
    EXPECT_FALSE(GameManager::IsPlaying()) << "still counting down";
    for (int s = 1; s < 4; ++s)
        EXPECT_GT((Flat(m->bots[static_cast<size_t>(s)]->position()) - from[static_cast<size_t>(s)]).magnitude(), 0.1f)
            << "the computer walks during the count-down: " << s;
    // The computer finds its way by trying doors, so the limit is far longer than the 120 seconds
    // given to a walker who knows the true doors.
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 600));
    const auto& r = *GameManager::lastResult();
    const int seat = static_cast<int>(r.winner);
    EXPECT_GE(seat, 1);
    EXPECT_EQ(Bot(seat)->numberDoor, 4) << "through all four true doors";
    std::array<int, 4> scores{};
    scores[static_cast<size_t>(seat)] = 1;
    EXPECT_EQ(r.scores, scores);
    EXPECT_FLOAT_EQ(r.delay, 1);
    EXPECT_TRUE(r.force4Player);
    // the runners go on behind the dialog; a later finish is ignored
    driver.StepSeconds(3);
    EXPECT_EQ(GameManager::lastResult()->winner, r.winner);
}

TEST_F(EscapeSceneTest, TheClosedDoorThrowsBackAndADoorWithinASecondDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(m->startIn);
    // The closed door is the one whose destination is itself. It is looked for among doors 1 to 3,
    // since door 0 always has a partner.
    PortalEscape* closed = nullptr;
    for (int d = 1; d <= 3; ++d)
        if (m->ListPortal1[static_cast<size_t>(d)]->destination.get() == m->ListPortal1[static_cast<size_t>(d)]->transform())
            closed = m->ListPortal1[static_cast<size_t>(d)].get();
    ASSERT_NE(closed, nullptr);
    const Vector2 door = Flat(closed->transform()->position());
    ASSERT_TRUE(driver.WaitUntilSeconds(
        [&] {
            // The first teleport ends the walk. Nobody else is moved here, so it can only be this
            // runner's at the closed door.
            if (PortalEscape::teleports > 0) return true;
            const Vector2 at = PersonAt(0);
            // The same two legs as in Way, written out because Way only ever aims at a door that
            // leads on.
            PushStick(0, std::abs(at.x - door.x) > 0.04f ? Vector2{door.x, door.y - V::kTargetBelowDoor} - at : door - at);
            return false;
        },
        10));
    LiftStick(0);
    // The teleport sets the runner at its destination's place raised by distanceMove. This door's
    // destination is itself, so that spot is worked out from its own position, and the runner
    // stays hidden there for a moment.
    EXPECT_LT((PersonAt(0) - Vector2{door.x, door.y + closed->distanceMove}).magnitude(), 1e-3f) << "back on its own door's place";
    EXPECT_FALSE(Person(0)->gameObject()->activeSelf());
    EXPECT_EQ(plays[m->openDoor.get()], 1);
    driver.StepSeconds(0.6);
    EXPECT_TRUE(Person(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Person(0)->isStun);
    // the door touched again within the second after the teleport: nothing
    auto* collider = Person(0)->gameObject()->GetComponent<engine::CircleCollider2D>();
    // The trigger is called directly, so the touch comes at a known time, about 0.6 seconds after
    // the teleport, and does not depend on where the stunned runner is.
    closed->OnTriggerEnter2D(collider);
    EXPECT_EQ(PortalEscape::teleports, 1);
    // That makes about 1.6 seconds since the teleport: the stun has ended and the one-second
    // cooldown has run out, so the next touch must count.
    driver.StepSeconds(1);
    EXPECT_FALSE(Person(0)->isStun);
    EXPECT_LT((PersonAt(0) - Flat(closed->targetPortal->position())).magnitude(), 0.02f) << "led to the point in front of it";
    closed->OnTriggerEnter2D(collider);
    EXPECT_EQ(PortalEscape::teleports, 2) << "a second on, the door works again";
}

TEST_F(EscapeSceneTest, EverySeatRunsOnItsKeysAtOnceAndF1ShowsThem) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(m->startIn + 0.1);
    std::array<Vector2, 4> from{};
    for (int s = 0; s < 4; ++s) from[static_cast<size_t>(s)] = PersonAt(s);
    for (int s = 0; s < 4; ++s) driver.KeyDown(engine::SeatKeys::KeyFor(s, engine::SeatKey::Up));
    // The first tenth of a second lets the runners get moving. Their places are then taken again,
    // so the measured 0.2 seconds should cover 0.2 times kPersonSpeed, give or take 0.03.
    driver.StepSeconds(0.1);
    for (int s = 0; s < 4; ++s) from[static_cast<size_t>(s)] = PersonAt(s);
    driver.StepSeconds(0.2);
    for (int s = 0; s < 4; ++s) EXPECT_NEAR(PersonAt(s).y - from[static_cast<size_t>(s)].y, 0.2f * V::kPersonSpeed, 0.03f) << s;
    for (int s = 0; s < 4; ++s) driver.KeyUp(engine::SeatKeys::KeyFor(s, engine::SeatKey::Up));
    // Two steps let the key release take effect before the places are taken; over the three steps
    // after that nobody may drift.
    driver.Step(2);
    for (int s = 0; s < 4; ++s) from[static_cast<size_t>(s)] = PersonAt(s);
    driver.Step(3);
    for (int s = 0; s < 4; ++s) EXPECT_LT((PersonAt(s) - from[static_cast<size_t>(s)]).magnitude(), 1e-4f) << s;
    driver.PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
}

TEST_F(EscapeSceneTest, ThePauseHoldsEveryRunnerAndTheGamePlaysOn) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    // The pause is opened only once play has begun and the bots have walked for a second, so that
    // it stops a running game and not the count-down.
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    driver.StepSeconds(1);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(driver));
    std::array<Vector2, 4> at{};
    for (int s = 1; s < 4; ++s) at[static_cast<size_t>(s)] = Flat(m->bots[static_cast<size_t>(s)]->position());
    // Teleports are compared as well as places, since a runner passing a door under the pause
    // would show up here.
    const int teleports = PortalEscape::teleports;
    driver.StepSeconds(6);
    for (int s = 1; s < 4; ++s) EXPECT_LT((Flat(m->bots[static_cast<size_t>(s)]->position()) - at[static_cast<size_t>(s)]).magnitude(), 1e-4f) << s;
    EXPECT_EQ(PortalEscape::teleports, teleports);
    ASSERT_NO_FATAL_FAILURE(actiontest::ClosePause(driver));
    driver.StepSeconds(1);
    bool moved = false;
    // One moving bot is enough, as another may be stunned or hidden by a teleport during this
    // second.
    for (int s = 1; s < 4; ++s) moved = moved || (Flat(m->bots[static_cast<size_t>(s)]->position()) - at[static_cast<size_t>(s)]).magnitude() > 0.05f;
    EXPECT_TRUE(moved);
    // Reaching a result shows that the pause left nothing stuck, beyond the first moves after it.
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 600));
}

TEST_F(EscapeSceneTest, TheComputerTriesEachDoorOfItsStageOnceThenAnyAndWalksToTheLineAfterTheLast) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.Step(1);
    AIEscape* bot = Bot(1);
    // The bot may have drawn a target in the step above. With the list emptied, the four draws
    // below start from no doors tried.
    bot->movedTargets.clear();
    std::vector<engine::Transform*> drawn;
    for (int i = 0; i < 4; ++i) {
        bot->GetRandomTargetPortal();
        drawn.push_back(bot->targett.get());
    }
    std::vector<engine::Transform*> first4;
    for (int d = 0; d < 4; ++d) first4.push_back(m->ListPortal1[static_cast<size_t>(d)]->transform());
    // The order is random, so the draws are compared as a permutation; a door drawn twice would
    // leave another one out and fail.
    EXPECT_TRUE(std::is_permutation(drawn.begin(), drawn.end(), first4.begin())) << "doors 0 to 3, each once";
    bot->GetRandomTargetPortal();
    EXPECT_TRUE(std::find(first4.begin(), first4.end(), bot->targett.get()) != first4.end()) << "then any of them again";
    // The repeated draw is recorded too, so the list holds five entries for four doors.
    EXPECT_EQ(bot->movedTargets.size(), 5u);
    // Four true doors is the count at which the draw stops choosing doors and gives the finish
    // line. Setting it by hand spares the test the walk there.
    bot->numberDoor = 4;
    bot->GetRandomTargetPortal();
    EXPECT_EQ(bot->targett.get(), m->finishLine.get());
}

TEST_F(EscapeSceneTest, AComputerRunnerIsLedOnFromItsArrivalDoorAndCountsOnlyTrueDoors) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.Step(1);
    AIEscape* bot = Bot(2);
    PortalEscape* trueDoor = nullptr;
    PortalEscape* otherDoor = nullptr;
    // One of the three doors is true and two are not, so otherDoor ends up as the later of those
    // two. It may be the closed door, which then is its own arrival door.
    for (int d = 1; d <= 3; ++d) {
        PortalEscape* door = m->ListPortal1[static_cast<size_t>(d)].get();
        if (door->isTruePort) trueDoor = door;
        else otherDoor = door;
    }
    ASSERT_TRUE(trueDoor && otherDoor);
    // Each row gives the door entered, the numberDoor expected afterwards and how far below the
    // arrival door's target point the bot is led. The bot is kept between rows: the count goes 0,
    // 1 and then stays 1 when the last row enters a wrong door again.
    const struct {
        PortalEscape* entered;
        float stage;
        float below;
    } cases[] = {{otherDoor, 0, -0.7f}, {trueDoor, 1, 0}, {otherDoor, 1, -0.7f}};
    for (const auto& k : cases) {
        PortalEscape* arrival = k.entered->destination->gameObject()->GetComponent<PortalEscape>();
        // where the teleport puts it
        const Vector3 to = arrival->transform()->position();
        // The teleport itself is left out, so the test puts the bot where one would and sets the
        // stun by hand before it calls MoveToTarget.
        bot->transform()->SetPosition({to.x, to.y + k.entered->distanceMove, 0});
        bot->isStun = true;
        bot->MoveToTarget(arrival, k.entered);
        EXPECT_FLOAT_EQ(bot->numberDoor, k.stage) << "a wrong door, even one back, never lowers the count";
        // The bot must still be stunned at 1.4 seconds and free by about 1.6, which pins the
        // length of the lead-on from both sides.
        driver.StepSeconds(1.4);
        EXPECT_TRUE(bot->isStun);
        ASSERT_TRUE(driver.WaitUntilSeconds([&] { return !bot->isStun; }, 0.2));
        // After a wrong door the end point is 0.7 lower than the arrival door's target point;
        // after the true door it is the target point itself.
        const Vector2 point = Flat(arrival->targetPortal->position()) + Vector2{0, k.below};
        EXPECT_LT((Flat(bot->transform()->position()) - point).magnitude(), 0.08f);
    }
}

TEST_F(EscapeSceneTest, ANewPlayStartsWithNoCooldowns) {
    // Only the address matters: it stands in for a runner left over from an earlier play.
    const int stale = 0;
    // readyTime is static and outlives a scene, so entries from earlier tests are cleared first;
    // otherwise the size checked below might not be 1.
    PortalEscape::readyTime.Clear();
    // A pass at 1e9 would refuse this address until long after any real play. A new runner that
    // happened to get the same address would then find its doors shut.
    PortalEscape::readyTime.TryPass(&stale, 1e9);
    ASSERT_EQ(PortalEscape::readyTime.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    EXPECT_EQ(PortalEscape::readyTime.size(), 0u) << "a runner of the last play cannot hold a door shut";
}

}  // namespace
