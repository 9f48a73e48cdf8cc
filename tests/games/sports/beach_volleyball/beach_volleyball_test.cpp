// Beach volleyball played headless through the hub contract: by two people and against the
// computer to exactly 5, the computer chasing and serving, both seats' joysticks on their keys at
// once and the mouse, and the pause dialog holding a rally.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/ui/Graphic.h"
#include "games/sports/beach_volleyball/BallVolleyballSand.h"
#include "games/sports/beach_volleyball/Figures.h"
#include "games/sports/beach_volleyball/SceneValues.h"
#include "games/sports/beach_volleyball/VolleyballSandManager.h"
#include "games/sports/beach_volleyball/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::BeachVolleyball;
namespace SV = MultiplayerGames::BeachVolleyball::SceneValues;

namespace {

// The fixture behind the rally tests. Start picks the mode and loads the scene; the static
// accessors then read the live manager and ball, so lambdas without a capture can poll them. Play
// goes in a cycle: a ball waits, a figure strikes it, it lands (isStopMove), and the next ball
// waits on the side of the rally's winner.
class BeachVolleyballScene : public ::testing::Test {
protected:
    void SetUp() override { sportstest::Boot(driver, RegisterBeachVolleyball); }

    // The mode is set before the load, since the scene decides by it whether seat 1 gets a
    // person's figure or a computer's. A failed ASSERT leaves only this helper, so the test body
    // would still run on.
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(LM(), nullptr);
        ASSERT_NE(Ball(), nullptr);
    }
    static VolleyballSandManager* LM() { return VolleyballSandManager::Instances.get(); }
    static BallVolleyballSand* Ball() { return BallVolleyballSand::Instances.get(); }
    static engine::Vector3 BallAt() { return Ball()->transform()->position(); }
    static engine::Vector3 At(const engine::Ref<engine::GameObject>& g) { return g->transform()->position(); }
    static bool Over() { return GameManager::lastResult().has_value(); }
    // Both flags must be down for a serve: isStopMove marks a ball that has landed,
    // isPlayerTouching one that a figure has struck.
    static bool Waiting() { return !Ball()->isStopMove && !Ball()->isPlayerTouching; }
    static int Total() { return LM()->rally.score[0] + LM()->rally.score[1]; }

    // The seat runs its figure along `key` until it strikes the ball.
    bool RunIntoBall(int seat, engine::SeatKey key) {
        driver->KeyDown(engine::SeatKeys::KeyFor(seat, key));
        const bool struck = driver->WaitUntil([] { return Ball()->isPlayerTouching; }, 30 * 3);
        // The key goes up whether or not the ball was struck, so a run that timed out doesn't keep
        // the figure moving into later steps. The frame after it lets the release be read.
        driver->KeyUp(engine::SeatKeys::KeyFor(seat, key));
        driver->Step(1);
        return struck;
    }
    // The winner isn't known beforehand, so the shared check gets nullopt, and the winner is tied
    // to its score here: the seat it names must hold exactly kWinScore.
    void ExpectResult() {
        ASSERT_TRUE(Over());
        const GameResult r = *GameManager::lastResult();
        EXPECT_EQ(r.scores[static_cast<int>(r.winner)], kWinScore);
        EXPECT_TRUE(LM()->isEndGame);
        sportstest::ExpectTwoSeatResult(*driver, std::nullopt, LM()->rally.score[0], LM()->rally.score[1], -1);
    }

    // Empty until SetUp passes it to Boot. GoogleTest builds a new fixture for each test, so no
    // driver is carried from one test to the next.
    std::optional<testsupport::Driver> driver;
};

TEST_F(BeachVolleyballScene, TwoPeopleServeByTheirJoysticksToExactlyFive) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_TRUE(LM()->players[1]->activeSelf());
    EXPECT_FALSE(LM()->bots[1]->activeSelf());
    EXPECT_FALSE(LM()->joysticks[0]->activeSelf()) << "the joysticks wait 3 s";
    // Just past the 3 s wait, so the joysticks are up before a key is used.
    driver->StepSeconds(3.1);
    EXPECT_TRUE(LM()->joysticks[0]->activeSelf());
    EXPECT_TRUE(LM()->joysticks[1]->activeSelf());
    bool blueServe = true;
    int redServes = 0;
    // With one point a rally, 5-4 is the longest game, nine rallies. The cap of 40 only stops a
    // game that never ends.
    for (int rally = 0; rally < 40 && !Over(); ++rally) {
        ASSERT_TRUE(driver->WaitUntil([] { return Waiting() || Over(); }, 30 * 5));
        // The wait also ends on a finished game, where there is no serve left to play.
        if (Over()) break;
        // Blue's half lies below y = 0 and red's above it, so the side of the waiting ball tells
        // who serves. Blue reaches it by running up, red by running down.
        blueServe = BallAt().y < 0;
        redServes += !blueServe;
        // Read before the strike, so the check after the landing sees this rally's point alone.
        const int before = Total();
        ASSERT_TRUE(RunIntoBall(blueServe ? 0 : 1, blueServe ? engine::SeatKey::Up : engine::SeatKey::Down)) << "rally " << rally;
        ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isStopMove; }, 30 * 8));
        EXPECT_EQ(Total(), before + 1) << "every rally scores once";
        EXPECT_EQ(LM()->scoreText[0]->text, std::to_string(LM()->rally.score[0]));
    }
    // Red gets the serve only by winning a rally, so this needs at least one point for red on the
    // way.
    EXPECT_GT(redServes, 0) << "the winner serves";
    ExpectResult();
}

TEST_F(BeachVolleyballScene, AgainstTheComputerItChasesAndServesToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(LM()->players[1]->activeSelf());
    EXPECT_TRUE(LM()->bots[1]->activeSelf());
    // Seat 1 has no keys in this mode, so whatever its figure does comes from the computer.
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    driver->StepSeconds(3.1);
    EXPECT_FALSE(LM()->joysticks[1]->activeSelf());
    int computerServes = 0;
    for (int rally = 0; rally < 40 && !Over(); ++rally) {
        ASSERT_TRUE(driver->WaitUntil([] { return Waiting() || Over(); }, 30 * 5));
        if (Over()) break;
        // The test plays only blue's serves. On the other side it presses nothing and waits for
        // the computer to reach the ball by itself.
        if (BallAt().y < 0) {
            ASSERT_TRUE(RunIntoBall(0, engine::SeatKey::Up));
        } else {
            ++computerServes;
            ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isPlayerTouching; }, 30 * 3)) << "the computer serves";
        }
        // The limit is longer than between two people, as the computer chases the ball and may
        // send it back several times before it lands.
        ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isStopMove; }, 30 * 20));
    }
    EXPECT_GT(computerServes, 0);
    ExpectResult();
}

TEST_F(BeachVolleyballScene, BothSeatsKeysRunTheirFiguresAtOnceAndTheMousePushesAJoystick) {
    Start(LevelMode::TWO_PLAYER);
    driver->StepSeconds(3.1);
    const engine::Vector3 b0 = At(LM()->players[0]), r0 = At(LM()->players[1]);
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    // Both keys are down through the same half second, so a seat whose input shut out the other's
    // would leave one figure where it was. Red's Right raises x just as blue's Left lowers it:
    // red's directions aren't mirrored.
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    driver->StepSeconds(0.5);
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    driver->Step(2);
    EXPECT_LT(At(LM()->players[0]).x, b0.x - 4);
    EXPECT_GT(At(LM()->players[1]).x, r0.x + 4);

    const std::optional<engine::Vector2> stick = testsupport::Driver::UIScreenCenter("BlueJoystick");
    ASSERT_TRUE(stick.has_value());
    const engine::Vector3 before = At(LM()->players[0]);
    driver->MouseMove(*stick);
    driver->MouseButton(0, true);
    // The press gets a frame of its own at the stick's centre, so the drag that follows starts on
    // the joystick.
    driver->Step(1);
    // A pull of 80 pixels to the right, held for half a second, must carry blue's figure more than
    // 3 units the same way.
    driver->MouseMove(*stick + engine::Vector2{80, 0});
    driver->StepSeconds(0.5);
    driver->MouseButton(0, false);
    driver->Step(2);
    EXPECT_GT(At(LM()->players[0]).x, before.x + 3);
}

TEST_F(BeachVolleyballScene, ThePauseDialogHoldsARallyThenItPlaysOnToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    driver->StepSeconds(3.1);
    ASSERT_TRUE(RunIntoBall(0, engine::SeatKey::Up));
    // A few frames bring the ball into flight. Were it still at rest, finding it unmoved after the
    // pause would prove nothing.
    driver->Step(4);
    sportstest::OpenPause(*driver);
    const engine::Vector3 ball = BallAt(), computer = At(LM()->bots[1]);
    driver->StepSeconds(4);
    // Exact equality is meant: neither the ball nor the computer may move at all in the 4 s under
    // the dialog.
    EXPECT_EQ(BallAt(), ball);
    EXPECT_EQ(At(LM()->bots[1]), computer);
    EXPECT_EQ(Total(), 0);
    sportstest::ClosePause(*driver);
    driver->Step(3);
    EXPECT_NE(BallAt(), ball);
    for (int rally = 0; rally < 40 && !Over(); ++rally) {
        ASSERT_TRUE(driver->WaitUntil([] { return Waiting() || Over(); }, 30 * 8));
        if (Over()) break;
        // When the ball waits on the computer's side, no key is needed and the pass goes straight
        // on to the landing.
        if (BallAt().y < 0) {
            ASSERT_TRUE(RunIntoBall(0, engine::SeatKey::Up));
        }
        ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isStopMove || Over(); }, 30 * 20));
    }
    ExpectResult();
}

TEST_F(BeachVolleyballScene, ALandingOnAFigureIsOutAndTheServeCountsTheComputersPassages) {
    Start(LevelMode::TWO_PLAYER);
    driver->StepSeconds(3.1);
    // blue strikes toward red's figure standing on the court: the landing finds three colliders
    ASSERT_TRUE(RunIntoBall(0, engine::SeatKey::Up));
    // The target is replaced after the strike, because the stroke picks its own. The ball now
    // comes down on red's figure, inside red's court, and is still out: ball, court and figure
    // make three colliders where a good landing has two.
    Ball()->targetPosition = {At(LM()->players[1]).x, At(LM()->players[1]).y};
    ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isStopMove; }, 30 * 4));
    EXPECT_EQ(LM()->rally.score[1], 1) << "out for blue, red's rally";
    ASSERT_TRUE(driver->WaitUntil(Waiting, 30 * 2));
    EXPECT_EQ(BallAt(), (engine::Vector3{0, 15, 0})) << "red serves";
    // The count starts at 1 when red serves, as the ball already lies in red's half; a serve by
    // blue starts it at 0.
    EXPECT_EQ(Ball()->areaMoveVolleyballSand->countTrigger, 1);
}

}  // namespace
