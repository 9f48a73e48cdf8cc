// The direction game played headless through the hub contract in its four modes: the person on
// the mouse against the computer, two, three and four people on their keys at once; the beat of
// each round, the arrows, the scoring by speed, the tie-break, the draws and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/SeatKeys.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/dont_look/DirectionDontLook.h"
#include "games/reflex/dont_look/DontLookController.h"
#include "games/reflex/dont_look/SceneValues.h"
#include "games/reflex/dont_look/UiControlDontLook.h"
#include "games/reflex/dont_look/rules/DontLookRules.h"
#include "games/reflex/dont_look/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

constexpr double kFrame = 1.0 / 30;

class DontLookScene : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        DontLook::RegisterDontLook();
    }
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(DontLook::SceneValues::kSceneName));
        driver->Step(1);
        ASSERT_NE(C(), nullptr);
    }
    static DontLookController* C() { return DontLookController::Instance.get(); }
    static UiControlDontLook* Panel(int seat) { return C()->listControl[static_cast<size_t>(seat)].get(); }
    static DirectionDontLook* Arrows() { return C()->directionDontLook.get(); }
    static bool Over() { return GameManager::lastResult().has_value(); }
    static bool Revealed() { return C()->isCounting && !Arrows()->unusedNames.empty(); }
    static int ShownSlots() {
        int n = 0;
        for (auto& s : Arrows()->posDir) n += s && s->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // A direction no arrow shows, as the seat's key.
    static engine::SeatKey RightKey(size_t which = 0) {
        const std::string& name = Arrows()->unusedNames.at(which % Arrows()->unusedNames.size());
        return name == "Left" ? engine::SeatKey::Left : name == "Right" ? engine::SeatKey::Right : name == "Up" ? engine::SeatKey::Up
                                                                                                            : engine::SeatKey::Down;
    }
    static engine::RectTransform* Button(int seat, engine::SeatKey key) {
        const int index = key == engine::SeatKey::Left ? 0 : key == engine::SeatKey::Right ? 1 : key == engine::SeatKey::Up ? 2 : 3;
        return static_cast<engine::RectTransform*>(Panel(seat)->stateButtonControl[static_cast<size_t>(index)]->transform());
    }
    void Press(const std::vector<engine::KeyCode>& keys) {
        for (auto k : keys) driver->KeyDown(k);
        driver->Step(1);
        for (auto k : keys) driver->KeyUp(k);
        driver->Step(1);
    }
    // The seats press a right direction at once, on their own keys.
    void PressRight(const std::vector<int>& seats) {
        std::vector<engine::KeyCode> keys;
        for (int s : seats) keys.push_back(engine::SeatKeys::KeyFor(s, RightKey(static_cast<size_t>(s))));
        Press(keys);
    }
    void WaitReveal() { ASSERT_TRUE(driver->WaitUntil(Revealed, 900)) << "round " << C()->turnCount; }
    void WaitScored() { ASSERT_TRUE(driver->WaitUntil([] { return !C()->isCounting; }, 300)); }
    void WaitOpen() { ASSERT_TRUE(driver->WaitUntil([] { return C()->isCounting; }, 900)); }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
    void ExpectSeatsShown(int seats) {
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(Shown(C()->listPlayers[static_cast<size_t>(s)]), s < seats) << "figure " << s;
            EXPECT_EQ(Shown(C()->listScore[static_cast<size_t>(s)]), s < seats) << "score " << s;
        }
    }
    std::optional<testsupport::Driver> driver;
};

// The person on the mouse, always first: 3 a round to 30; the computer's pick comes 0.1 to
// 2.2 s after each reveal; a pause holds the round.
TEST_F(DontLookScene, AgainstTheComputerThePersonOnTheMouseWinsTenRounds) {
    Start(LevelMode::VS_COMPUTER);
    ExpectSeatsShown(2);
    EXPECT_FALSE(Panel(1)->gameObject()->activeSelf()) << "the computer's panel is hidden";
    EXPECT_FALSE(Panel(2)->gameObject()->activeSelf());
    // a click during the count-down does nothing
    driver->Click(UiBuild::ScreenCenter(Button(0, engine::SeatKey::Up)));
    driver->Step(2);
    EXPECT_FALSE(Panel(0)->picked);
    std::vector<double> delays;
    for (int round = 1; round <= 10; ++round) {
        if (round == 2) {
            WaitOpen();
            reflextest::OpenPause(*driver);
            const float t = C()->elapsedTime;
            driver->StepSeconds(3);
            EXPECT_EQ(C()->elapsedTime, t);
            EXPECT_EQ(ShownSlots(), 0) << "no reveal while paused";
            reflextest::ClosePause(*driver);
        }
        WaitReveal();
        const double revealed = engine::Time::time;
        const int before = C()->blueScore;
        driver->Click(UiBuild::ScreenCenter(Button(0, RightKey())));
        driver->Step(1);
        ASSERT_TRUE(Panel(0)->picked);
        while (!Panel(1)->picked && engine::Time::time - revealed < 2.5) driver->Step(1);
        ASSERT_TRUE(Panel(1)->picked) << "round " << round;
        delays.push_back(engine::Time::time - revealed);
        WaitScored();
        EXPECT_EQ(C()->blueScore, before + 3) << "round " << round;
    }
    for (double d : delays) {
        EXPECT_GE(d, 0.1 - kFrame);
        EXPECT_LE(d, 2.2 + kFrame);
    }
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 3));
    const GameResult r = *GameManager::lastResult();
    EXPECT_FALSE(r.isDraw);
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores, (std::array<int, 4>{30, C()->redScore, 0, 0}));
    EXPECT_LE(C()->redScore, 20) << "the computer is never first";
    EXPECT_EQ(r.delay, 1);
    gameovertest::ExpectGameOverDialog(*driver);
}

// Two people on their keys at once, every round: blue's seat comes first on equal times. Each
// round's beat, the reveal one beat after "0", the scoring three beats later and the arrows shown.
TEST_F(DontLookScene, TwoPeopleOnTheirKeysAtOnceAndEachRoundsBeat) {
    Start(LevelMode::TWO_PLAYER);
    ExpectSeatsShown(2);
    for (int round = 1; round <= 10; ++round) {
        WaitOpen();
        const double opened = engine::Time::time;
        const float beat = DontLookRules::BeatFor(round - 1).beat;
        EXPECT_FLOAT_EQ(C()->currentBeat(), beat) << "round " << round;
        EXPECT_EQ(C()->turnCount, round);
        WaitReveal();
        const double revealed = engine::Time::time;
        EXPECT_NEAR(revealed - opened, beat, kFrame + 1e-4) << "round " << round;
        EXPECT_EQ(ShownSlots(), DontLookRules::ArrowsFor(round)) << "round " << round;
        EXPECT_EQ(Arrows()->unusedNames.size(), 4u - static_cast<size_t>(ShownSlots()));
        PressRight({0, 1});
        WaitScored();
        EXPECT_NEAR(engine::Time::time - revealed, 3 * beat, kFrame + 1e-4) << "round " << round;
        EXPECT_EQ(C()->blueScore, 3 * round);
        EXPECT_EQ(C()->redScore, 2 * round);
    }
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 3));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores, (std::array<int, 4>{30, 20, 0, 0}));
    EXPECT_EQ(r.delay, 1);
    gameovertest::ExpectGameOverDialog(*driver);
}

// Three people (seats 0, 1, 2), yellow quickest, then blue, then red: 3, 2, 1 a round; the
// glow's particles are sized by the new scores.
TEST_F(DontLookScene, ThreePeopleScoreByTheirSpeed) {
    Start(LevelMode::THREE_PLAYER);
    ExpectSeatsShown(3);
    for (int round = 1; round <= 10; ++round) {
        WaitReveal();
        PressRight({2});
        PressRight({0});
        PressRight({1});
        WaitScored();
        EXPECT_EQ(C()->yellowScore, 3 * round);
        EXPECT_EQ(C()->blueScore, 2 * round);
        EXPECT_EQ(C()->redScore, round);
        if (round == 1) {
            auto size = [](int seat) {
                engine::Transform* t = C()->listPlayers[static_cast<size_t>(seat)]->transform()->GetChild(0)->GetChild(0)->GetChild(1);
                return t->gameObject()->GetComponent<engine::ParticleSystem>()->main.startSize.constant();
            };
            EXPECT_FLOAT_EQ(size(2), 3.6f);
            EXPECT_FLOAT_EQ(size(0), 2.8f);
            EXPECT_FLOAT_EQ(size(1), 2.0f);
            EXPECT_TRUE(C()->listPlayers[2]->transform()->GetChild(0)->gameObject()->activeSelf()) << "yellow's glow";
        }
    }
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 3));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_3);
    EXPECT_EQ(r.scores, (std::array<int, 4>{20, 10, 30, 0}));
    EXPECT_EQ(r.delay, 1);
    gameovertest::ExpectGameOverDialog(*driver);
}

// Four people on their keys at once get 3, 2, 1, 1; then blue and red level at 14 after the
// last round: yellow and green leave, a "Tie-break" round at 0.41 s shows three arrows, and
// blue's right pick there wins.
TEST_F(DontLookScene, FourPeopleAtOnceThenATieBreakBetweenTheLeaders) {
    Start(LevelMode::FOUR_PLAYER);
    ExpectSeatsShown(4);
    WaitReveal();
    PressRight({0, 1, 2, 3});
    WaitScored();
    EXPECT_EQ(C()->Scores(), (std::array<int, 4>{3, 2, 1, 1}));
    // on to the last round, which nobody scores
    WaitOpen();
    C()->turnCount = DontLookRules::kRounds;
    Arrows()->turnCount = DontLookRules::kRounds + 1;
    C()->blueScore = 14;
    C()->redScore = 14;
    C()->yellowScore = 5;
    C()->greenScore = 3;
    WaitScored();
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return C()->txtCountRound->text == DontLookController::kTieBreakText; }, 3.5));
    EXPECT_FALSE(Over());
    ExpectSeatsShown(2);
    EXPECT_FALSE(Panel(2)->gameObject()->activeSelf());
    EXPECT_FALSE(Panel(3)->gameObject()->activeSelf());
    WaitOpen();
    EXPECT_FLOAT_EQ(C()->currentBeat(), 0.41f);
    WaitReveal();
    EXPECT_EQ(ShownSlots(), 3);
    PressRight({0});
    WaitScored();
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 3));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores, (std::array<int, 4>{17, 14, 5, 3}));
    EXPECT_EQ(r.delay, 1);
    gameovertest::ExpectGameOverDialog(*driver);
}

// All level after the last round is a draw: two seats at 0 : 0 (the two out of play are level
// too), and four seats at 0.
TEST_F(DontLookScene, AllLevelIsADraw) {
    for (LevelMode mode : {LevelMode::TWO_PLAYER, LevelMode::FOUR_PLAYER}) {
        SetUp();
        Start(mode);
        WaitOpen();
        C()->turnCount = DontLookRules::kRounds;
        WaitScored();
        ASSERT_TRUE(driver->WaitUntilSeconds(Over, 3));
        const GameResult r = *GameManager::lastResult();
        EXPECT_TRUE(r.isDraw);
        EXPECT_EQ(r.scores, (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(r.delay, 1);
        gameovertest::ExpectGameOverDialog(*driver);
    }
}

// A pick made as the buttons open (the timer still at 0), as the computer may make it, counts
// and is the fastest; a blind pick among the arrows scores nothing.
TEST_F(DontLookScene, APickAsTheButtonsOpenCounts) {
    Start(LevelMode::TWO_PLAYER);
    bool scoredBlind = false;
    for (int round = 1; round <= 4 && !scoredBlind; ++round) {
        WaitOpen();
        ASSERT_EQ(C()->elapsedTime, 0);
        Panel(0)->OnClickUp();
        EXPECT_EQ(Panel(0)->timeClick, 0);
        WaitReveal();
        const bool right = std::count(Arrows()->unusedNames.begin(), Arrows()->unusedNames.end(), "Up") > 0;
        const int blue = C()->blueScore;
        PressRight({1});
        WaitScored();
        EXPECT_EQ(C()->blueScore - blue, right ? 3 : 0) << "round " << round;
        scoredBlind = right;
    }
    EXPECT_TRUE(scoredBlind);
}

}  // namespace

namespace {

// Each seat a person takes has its four direction keys on its buttons (F1 names them); the
// computer's seat and the seats out of play have none.
TEST_F(DontLookScene, EachPersonSeatHasItsDirectionKeys) {
    struct Case {
        LevelMode mode;
        int people;
    } cases[] = {{LevelMode::VS_COMPUTER, 1}, {LevelMode::TWO_PLAYER, 2}, {LevelMode::THREE_PLAYER, 3}, {LevelMode::FOUR_PLAYER, 4}};
    for (const Case& c : cases) {
        SetUp();
        Start(c.mode);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(engine::SeatKeys::HasLayout(s), s < c.people) << "seat " << s;
            if (s < c.people) {
                auto* pad = engine::GameObject::Find("SeatPad")->GetComponent<SceneKit::SeatPad>();
                EXPECT_EQ(pad->LayoutOf(s).taps.size(), 4u);
            }
        }
        const std::vector<std::string> help = engine::SeatKeys::HelpLines();
        ASSERT_EQ(help.size(), static_cast<size_t>(c.people) + 1) << "a title and the people's keys";
        EXPECT_NE(help[1].find("Left"), std::string::npos) << help[1];
    }
}

}  // namespace
