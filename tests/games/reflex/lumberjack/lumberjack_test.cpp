// Lumberjack played headless through the hub contract: two people on their keys at once and a
// person against the computer, each to 100; the tested chops and the stun, the lost point, the
// count-down and the pause.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/lumberjack/LeafLumberJackController.h"
#include "games/reflex/lumberjack/LumberJackManager.h"
#include "games/reflex/lumberjack/PlayerLumberJackController.h"
#include "games/reflex/lumberjack/SceneValues.h"
#include "games/reflex/lumberjack/TreeLumberJack.h"
#include "games/reflex/lumberjack/scene.h"
#include "hub/widgets/UiBuild.h"
#include "hub/game/GameManager.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

class LumberJackScene : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        LumberJack::RegisterLumberJack();
    }
    void Start(LevelMode mode, bool waitForPlay = true) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(LumberJack::SceneValues::kSceneName));
        ASSERT_NE(LumberJackManager::Instances.get(), nullptr);
        if (!waitForPlay) return;
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    }
    static PlayerLumberJackController* Seat(bool red) {
        return LumberJackManager::Instances->lumberJackControllers[red ? 0 : 1].get();
    }
    static TreeLumberJack* Tree(bool red) { return Seat(red)->GetComponent<TreeLumberJack>(); }
    // The side that does not run into the lowest branch: the woodcutter who watches.
    static int SafeSide(bool red) {
        TreeLumberJack* t = Tree(red);
        return t->count == 0 && t->leafData[0] == -1 ? 1 : -1;
    }
    // A seat's key for a side: red's keys go by the screen, where its left is the screen's right.
    static engine::KeyCode KeyFor(bool red, int side) {
        if (!red) return side < 0 ? engine::KeyCode::A : engine::KeyCode::D;
        return side < 0 ? engine::KeyCode::RightArrow : engine::KeyCode::LeftArrow;
    }
    static bool Over() { return GameManager::lastResult().has_value(); }
    std::optional<testsupport::Driver> driver;
};

TEST_F(LumberJackScene, TwoPeopleChopOnTheirKeysAtOnceToAHundred) {
    Start(LevelMode::TWO_PLAYER);
    for (int i = 0; i < 400 && !Over(); ++i) {
        // blue chops every round, red every other: both keys go down in the same frame
        const engine::KeyCode b = KeyFor(false, SafeSide(false));
        const engine::KeyCode r = KeyFor(true, SafeSide(true));
        const bool redToo = i % 2 == 0;
        driver->KeyDown(b);
        if (redToo) driver->KeyDown(r);
        driver->Step(2);
        driver->KeyUp(b);
        if (redToo) driver->KeyUp(r);
        driver->Step(3);
    }
    ASSERT_TRUE(Over());
    driver->Step(3);
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores[0], 100) << "blue's score first";
    EXPECT_EQ(r.scores[1], Seat(true)->score);
    EXPECT_GT(Seat(true)->score, 40);
    EXPECT_EQ(r.delay, -1);
    EXPECT_TRUE(LumberJackManager::Instances->isOver);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(LumberJackScene, AgainstTheComputerItChopsAtItsRhythmHoldsInAPauseAndStopsAtTheEnd) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::GameObject::Find("RedSeat")->transform()->Find("LeftControl")->gameObject()->activeSelf())
        << "the computer's controls are not there for the person";
    ASSERT_TRUE(driver->WaitUntil([] { return Seat(true)->score >= 3; }, 60));
    // a pause: the computer chops nothing and a stun does not run out
    engine::GameObject::Create("TestLeaf")->AddComponent<LeafLumberJackController>()->OnTriggerEnter2DD(Seat(false));
    driver->StepSeconds(0.5);
    reflextest::OpenPause(*driver);
    const int held = Seat(true)->score;
    const bool stunned = Seat(true)->isStun;
    driver->StepSeconds(3);
    EXPECT_EQ(Seat(true)->score, held);
    EXPECT_EQ(Seat(true)->isStun, stunned);
    EXPECT_TRUE(Seat(false)->isStun) << "1.5 s of the stun are left";
    reflextest::ClosePause(*driver);
    driver->StepSeconds(1.3);
    EXPECT_TRUE(Seat(false)->isStun);
    driver->StepSeconds(0.4);
    EXPECT_FALSE(Seat(false)->isStun);
    ASSERT_TRUE(driver->WaitUntil([&] { return Seat(true)->score > held; }, 60));
    // the person chops with the mouse on blue's controls, always on the safe side
    for (int i = 0; i < 600 && !Over(); ++i) {
        const char* name = SafeSide(false) < 0 ? "LeftControl" : "RightControl";
        auto* rt = static_cast<engine::RectTransform*>(engine::GameObject::Find("BlueSeat")->transform()->Find(name));
        driver->Click(UiBuild::ScreenCenter(rt));
        driver->Step(1);
    }
    ASSERT_TRUE(Over());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.scores[0], Seat(false)->score);
    EXPECT_EQ(r.scores[1], Seat(true)->score);
    EXPECT_EQ(r.winner, Seat(false)->score > Seat(true)->score ? Player::PLAYER_1 : Player::PLAYER_2);
    const int red = Seat(true)->score;
    driver->StepSeconds(2);
    EXPECT_EQ(Seat(true)->score, red) << "the computer stops at the end";
    gameovertest::ExpectGameOverDialog(*driver);
}

// A chop before the count-down ends, a person's or the computer's, changes nothing.
TEST_F(LumberJackScene, ChopsDuringTheCountDownDoNothing) {
    Start(LevelMode::TWO_PLAYER, false);
    driver->Step(2);
    ASSERT_FALSE(GameManager::IsPlaying());
    for (bool red : {false, true}) Tree(red)->Cut(-1);
    driver->StepSeconds(0.2);
    EXPECT_EQ(Seat(false)->score, 0);
    EXPECT_EQ(Seat(true)->score, 0);
    EXPECT_EQ(Tree(false)->count, 1);
}

// The first five chops never hit; a tested chop on the branch's side stuns for 2 s, scores
// nothing and leaves the trunk; chops meanwhile are ignored, side change included; a completing
// chop always succeeds.
TEST_F(LumberJackScene, TestedChopsOnTheBranchSideStunAndScoreNothing) {
    Start(LevelMode::TWO_PLAYER);
    TreeLumberJack* t = Tree(false);
    PlayerLumberJackController* p = Seat(false);
    t->leafData = {0, 0, 0, -1, -1};
    t->ResetLeafPos();
    for (int i = 0; i < 5; ++i) {
        t->Cut(-1);
        driver->StepSeconds(0.2);
        EXPECT_FALSE(p->isStun) << "chop " << i + 1;
    }
    EXPECT_EQ(p->score, 5);
    ASSERT_EQ(t->count, 0);
    ASSERT_EQ(t->leafData[0], -1);
    const float y = t->target->anchoredPosition().y;
    t->Cut(-1);
    driver->StepSeconds(0.1);
    EXPECT_TRUE(p->isStun);
    EXPECT_TRUE(p->listAction[2]->activeSelf());
    EXPECT_FALSE(p->listAction[0]->activeSelf());
    EXPECT_EQ(p->score, 5);
    EXPECT_EQ(t->target->anchoredPosition().y, y) << "the trunk stays";
    EXPECT_EQ(t->count, 0);
    const float idleX = static_cast<engine::RectTransform*>(p->listAction[0]->transform())->anchoredPosition().x;
    t->Cut(1);
    driver->StepSeconds(0.2);
    EXPECT_EQ(p->score, 5) << "chops while stunned are ignored";
    EXPECT_EQ(static_cast<engine::RectTransform*>(p->listAction[0]->transform())->anchoredPosition().x, idleX);
    driver->StepSeconds(1.8);
    EXPECT_FALSE(p->isStun);
    EXPECT_TRUE(p->listAction[0]->activeSelf());
    // the other side passes the branch; the completing chop then succeeds on any side
    t->Cut(1);
    driver->StepSeconds(0.2);
    EXPECT_EQ(t->count, 1);
    t->Cut(1);
    driver->StepSeconds(0.2);
    EXPECT_EQ(p->score, 7);
    EXPECT_FALSE(p->isStun);
}

// A hit within 0.05 s of a good chop takes that chop's point too.
TEST_F(LumberJackScene, AHitRightAfterAGoodChopTakesItsPoint) {
    Start(LevelMode::TWO_PLAYER);
    TreeLumberJack* t = Tree(true);
    PlayerLumberJackController* p = Seat(true);
    t->Cut(1);
    driver->Step(1);
    engine::GameObject* g = engine::GameObject::Create("TestLeaf");
    g->AddComponent<LeafLumberJackController>()->OnTriggerEnter2DD(p);
    driver->StepSeconds(0.2);
    EXPECT_EQ(p->score, 0);
    driver->StepSeconds(2);
    EXPECT_FALSE(p->isStun);
}

// With two people each seat's controls show whole on the screen, clear of the pause button, the
// scores and the next-game panel where it rests in play, and each trunk reaches from its seat's
// edge to the middle line, on the window's shape, the reference screen and taller phones.
TEST_F(LumberJackScene, TheControlsLieClearOfTheShellAndTheTrunksReachTheMiddle) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{720, 1600}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        const auto box = [](engine::Transform* t) { return UiBuild::ScreenRect(static_cast<engine::RectTransform*>(t)); };
        const auto shell = reflextest::ShellBoxesInPlay();
        for (const char* seat : {"BlueSeat", "RedSeat"}) {
            engine::Transform* half = engine::GameObject::Find(seat)->transform();
            for (const char* control : {"LeftControl", "RightControl"}) {
                const std::string what = std::string(seat) + "/" + control;
                const engine::Rect b = box(half->Find(control));
                EXPECT_TRUE(b.xMin() >= 0 && b.yMin() >= 0 && b.xMax() <= static_cast<float>(w) && b.yMax() <= static_cast<float>(h))
                    << what << " leaves the screen";
                for (const auto& [name, over] : shell) EXPECT_FALSE(b.Overlaps(over)) << what << " lies under " << name;
            }
            const engine::Rect trunk = box(half->Find("Trunk"));
            const float middle = static_cast<float>(h) / 2;
            if (half->gameObject()->name() == "BlueSeat")
                EXPECT_TRUE(trunk.yMin() <= 0.5f && trunk.yMax() >= middle - 0.5f) << "blue's trunk spans y " << trunk.yMin() << ".." << trunk.yMax();
            else
                EXPECT_TRUE(trunk.yMin() <= middle + 0.5f && trunk.yMax() >= static_cast<float>(h) - 0.5f)
                    << "red's trunk spans y " << trunk.yMin() << ".." << trunk.yMax();
        }
    }
    driver->SetScreen(540, 960);
}

// The winner is the strictly highest score, red on a tie, blue's score passed first.
TEST_F(LumberJackScene, EqualScoresGoToRed) {
    Start(LevelMode::TWO_PLAYER);
    Seat(false)->score = 37;
    Seat(true)->score = 37;
    LumberJackManager::Instances->DeclareGameWinner1();
    ASSERT_TRUE(Over());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
    for (bool red : {false, true}) Tree(red)->Cut(-1);
    driver->StepSeconds(0.2);
    EXPECT_EQ(Seat(false)->score, 37) << "nothing chops after the end";
}

}  // namespace
