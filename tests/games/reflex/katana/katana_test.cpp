// The katana duel played headless: two people by touch, mouse and keys, and one against the
// computer, to 10 and the result the hub receives; bombs and the block, one cut per item, the
// re-rolls, the computer's timings, the halves' tap zones and the pause.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/ui/Graphic.h"
#include "games/reflex/katana/FruitMasterManager.h"
#include "games/reflex/katana/SceneValues.h"
#include "games/reflex/katana/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

class Katana : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics::Install();
        engine::Physics::ResetSettings();
        engine::Physics2D::Install();
        engine::Physics2D::ResetSettings();
        KatanaScene::RegisterRuvidAzavaz();
    }
    void Start(LevelMode mode, AIDifficulty level = AIDifficulty::HARD) {
        GameManager::ChangeLevelMode(mode);
        GameManager::ChangeAIDifficulty(level);
        ASSERT_TRUE(driver->LoadScene(KatanaScene::kSceneName));
        ASSERT_NE(Game(), nullptr);
    }
    static FruitMasterManager* Game() { return FruitMasterManager::Instances.get(); }
    static ListObject* Items() { return ListObject::Instances.get(); }
    static bool Declared() { return GameManager::lastResult().has_value(); }
    static bool Swinging(bool player1) {
        auto& stick = player1 ? Game()->p1Stick : Game()->p2Stick;
        return stick[0]->GetComponent<engine::Animation>()->isPlaying();
    }
    void WaitForPlay() { ASSERT_TRUE(driver->WaitUntil([] { return Game()->canGetFood; }, 300)); }
    // Waits for an uncut item of the kind asked for (the pictures re-roll every 6 s).
    void WaitForItem(bool bomb) {
        ASSERT_TRUE(driver->WaitUntil([bomb] { return Items()->isRandomComplete && ListObject::IsBomb(Items()->randomIndex) == bomb; }, 30 * 40));
    }
    // A side taps its half once, and the swing plays out.
    void Tap(bool upper) {
        driver->Tap(reflextest::Half(upper));
        driver->Step(20);
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(Katana, StartsTheGameAtOnceButTapsWaitForTheCountDown) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_TRUE(GameManager::IsPlaying());
    EXPECT_FALSE(Game()->canGetFood);
    Tap(false);
    EXPECT_FALSE(Swinging(false));
    EXPECT_EQ(Game()->p2Score, 0);
    WaitForPlay();
}

TEST_F(Katana, TwoPeopleCutToTenByTouchMouseAndKeys) {
    Start(LevelMode::TWO_PLAYER);
    WaitForPlay();
    // blue by touch and by its key, red by the mouse: blue gets ten, red three
    int blue = 0, red = 0;
    while (!Declared()) {
        WaitForItem(false);
        const bool blueTurn = blue < 10 && (red >= 3 || blue % 3 != 2);
        if (blueTurn && blue % 2 == 0) {
            Tap(true);
        } else if (blueTurn) {
            driver->PressKey(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
            driver->Step(20);
        } else {
            driver->Click(reflextest::Half(false));
            driver->Step(20);
        }
        (blueTurn ? blue : red) += 1;
        ASSERT_EQ(Game()->p1Score, blue);
        ASSERT_EQ(Game()->p2Score, red);
    }
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores, (std::array<int, 4>{10, 3, 0, 0}));
    EXPECT_EQ(r.delay, -1);
    EXPECT_FALSE(r.force4Player);
    EXPECT_TRUE(Game()->isOver);
    // no more cuts once decided; the scoreboard catches up 0.4 s later
    driver->StepSeconds(0.5);
    Tap(false);
    EXPECT_EQ(Game()->p2Score, 3);
    engine::Transform* label = UIScoreboard::instance ? UIScoreboard::instance->transform()->Find("player1Score") : nullptr;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponentInChildren<engine::Text>()->text, "10");
}

TEST_F(Katana, ABombCostsAPointNeverBelowZeroAndBlocksTheSideThatCutIt) {
    struct Case {
        bool upper;
        int before, after;
    } cases[] = {{false, 0, 0}, {true, 0, 0}, {false, 2, 1}, {true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper ? "blue" : "red") + " from " + std::to_string(c.before));
        SetUp();
        Start(LevelMode::TWO_PLAYER);
        WaitForPlay();
        (c.upper ? Game()->p1Score : Game()->p2Score) = c.before;
        WaitForItem(true);
        Items()->timeThreshold = 1000;
        Tap(c.upper);
        EXPECT_EQ(c.upper ? Game()->p1Score : Game()->p2Score, c.after);
        // the cutter waits, the other side does not
        EXPECT_FALSE(c.upper ? Game()->isStunPlayer1 : Game()->isStunPlayer2);
        EXPECT_TRUE(c.upper ? Game()->isStunPlayer2 : Game()->isStunPlayer1);
        driver->StepSeconds(2.1);
        EXPECT_TRUE(Game()->isStunPlayer1 && Game()->isStunPlayer2);
    }
}

TEST_F(Katana, OneCutPerItemAndTheNextItemComesLater) {
    Start(LevelMode::TWO_PLAYER);
    WaitForPlay();
    WaitForItem(false);
    Tap(true);
    ASSERT_EQ(Game()->p1Score, 1);
    EXPECT_FALSE(Items()->isRandomComplete);
    driver->Step(2);
    Tap(false);
    Tap(true);
    EXPECT_EQ(Game()->p1Score, 1);
    EXPECT_EQ(Game()->p2Score, 0);
    // the cut one goes 0.5 s after the cut, a new item 2 to 3.5 s after that
    ASSERT_TRUE(driver->WaitUntil([] { return Items()->isRandomComplete; }, 30 * 5));
    EXPECT_EQ(Items()->transform()->childCount(), 1);
}

TEST_F(Katana, AnUncutItemsPictureChangesEverySixSeconds) {
    Start(LevelMode::TWO_PLAYER);
    driver->Step(2);
    ASSERT_TRUE(Items()->isRandomComplete);
    bool sawFruit = false, sawBomb = false;
    int last = Items()->randomIndex, lastFrame = 0, changes = 0;
    for (int frame = 1; frame <= 30 * 90; ++frame) {
        driver->Step(1);
        if (Items()->randomIndex == last) continue;
        // a change every 6 s (a frame's leeway), never to the same picture
        if (changes > 0) {
            EXPECT_NEAR((frame - lastFrame) / 30.0, 6, 2.0 / 30) << changes;
        }
        ++changes;
        last = Items()->randomIndex;
        lastFrame = frame;
        const bool bomb = ListObject::IsBomb(last);
        EXPECT_EQ(Items()->transform()->GetChild(0)->gameObject()->tag(), bomb ? "block" : "Fruit");
        (bomb ? sawBomb : sawFruit) = true;
    }
    EXPECT_GE(changes, 14);
    EXPECT_TRUE(sawFruit && sawBomb);
}

TEST_F(Katana, TheComputersStrengthByDifficulty) {
    struct Case {
        AIDifficulty level;
        float chance, bound;
    } cases[] = {{AIDifficulty::EASY, 0.5f, 3}, {AIDifficulty::MEDIUM, 0.4f, 2}, {AIDifficulty::HARD, 0.2f, 1}};
    for (const Case& c : cases) {
        SetUp();
        Start(LevelMode::VS_COMPUTER, c.level);
        EXPECT_FLOAT_EQ(Game()->sushiMissingRatio, c.chance);
        EXPECT_FLOAT_EQ(Game()->currentSpeed, c.bound);
        // the computer has chosen by the bound: the loop, or its one strike at the item
        EXPECT_FALSE(Game()->wailtFood);
        bool struck = false;
        for (int i = 0; i < 30 * (c.bound + 0.1); ++i) {
            driver->Step(1);
            struck = struck || Swinging(true);
        }
        EXPECT_TRUE(Game()->wailtFood || struck || ListObject::IsBomb(Items()->randomIndex));
    }
}

TEST_F(Katana, TheOneStrikeStartStrikesOnceAndTheLoopStrikesEveryOneToThreeSeconds) {
    Start(LevelMode::VS_COMPUTER);
    WaitForPlay();
    WaitForItem(false);
    // a one-strike start: a swing now, never a loop
    Game()->wailtFood = false;
    Game()->sushiMissingRatio = 1;
    Game()->StartCoroutine(Game()->ChoiceAiMove());
    ASSERT_TRUE(driver->WaitUntil([] { return Swinging(true); }, 31));
    EXPECT_FALSE(Game()->wailtFood);
    driver->Step(20);
    EXPECT_EQ(Game()->p1Score, 1);
    // the loop: a strike at each delay, with a new delay of 1 to 3 s
    Game()->sushiMissingRatio = 0;
    Game()->StartCoroutine(Game()->ChoiceAiMove());
    driver->StepSeconds(1.1);
    EXPECT_TRUE(Game()->wailtFood);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Game()->p1Score >= 3; }, 30));
    EXPECT_GE(Game()->delay, 1);
    EXPECT_LE(Game()->delay, 3);
}

TEST_F(Katana, AgainstTheComputerTapsOnItsHalfDoNothingAndAPersonPlaysToAResult) {
    Start(LevelMode::VS_COMPUTER);
    WaitForPlay();
    Game()->wailtFood = false;  // hold the computer back for the first check
    WaitForItem(false);
    Tap(true);
    EXPECT_FALSE(Swinging(true));
    EXPECT_EQ(Game()->p1Score, 0);
    // the person's key plays red
    driver->PressKey(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->Step(20);
    EXPECT_EQ(Game()->p2Score, 1);
    Game()->wailtFood = true;
    reflextest::OpenPause(*driver);
    const int p1 = Game()->p1Score;
    driver->StepSeconds(5);
    Tap(false);
    EXPECT_EQ(Game()->p1Score, p1) << "under the pause nobody cuts";
    reflextest::ClosePause(*driver);
    // red taps when it may; the computer strikes on its own
    for (int i = 0; i < 30 * 240 && !Declared(); ++i) {
        if (Items()->isRandomComplete && !ListObject::IsBomb(Items()->randomIndex) && Game()->isStunPlayer2 && i % 40 == 0)
            driver->Tap(reflextest::Half(false));
        driver->Step(1);
    }
    ASSERT_TRUE(Declared());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.scores[0], Game()->p1Score);
    EXPECT_EQ(r.scores[1], Game()->p2Score);
    EXPECT_EQ(std::max(r.scores[0], r.scores[1]), 10);
    EXPECT_EQ(r.winner, r.scores[0] == 10 ? Player::PLAYER_1 : Player::PLAYER_2);
}

TEST_F(Katana, ABombTheComputerCutsHoldsItsStrikesNotTheTouches) {
    Start(LevelMode::VS_COMPUTER);
    WaitForPlay();
    Game()->wailtFood = false;
    WaitForItem(true);
    Items()->timeThreshold = 1000;  // the bomb stays a bomb
    // a strike at a bomb is skipped half the time: try until one swings
    for (int i = 0; i < 40 && Items()->isRandomComplete; ++i) {
        Game()->AiRandomGet();
        driver->Step(20);
    }
    ASSERT_FALSE(Items()->isRandomComplete);
    EXPECT_FALSE(Game()->isStunPlayer);
    EXPECT_TRUE(Game()->isStunPlayer2);
    driver->StepSeconds(2.1);
    EXPECT_TRUE(Game()->isStunPlayer);
}

TEST_F(Katana, OnlyTheHalvesTapZonesCount) {
    Start(LevelMode::TWO_PLAYER);
    WaitForPlay();
    WaitForItem(false);
    // the lower zone gone, a collider on another layer there instead: that tap is nobody's
    engine::GameObject::Find("RedHalf")->SetActive(false);
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->transform()->SetPosition({0, -KatanaScene::kHalfMiddleY, 0});
    other->AddComponent<engine::BoxCollider>()->SetSize(KatanaScene::kHalfSize);
    Tap(false);
    EXPECT_FALSE(Swinging(false));
    EXPECT_EQ(Game()->p2Score, 0);
    // and a tap far beyond the old length limit still meets its zone
    Tap(true);
    EXPECT_EQ(Game()->p1Score, 1);
}

}  // namespace
