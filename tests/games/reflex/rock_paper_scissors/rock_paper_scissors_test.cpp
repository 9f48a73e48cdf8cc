// Rock paper scissors played headless through the hub contract: two people on their direction
// keys at once, a person on the mouse against the computer, the round verdicts as played, the
// computer's pick and the pause.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "framework/settings/AudioAgent.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/rock_paper_scissors/HandController.h"
#include "games/reflex/rock_paper_scissors/RockPaperScissorsLM.h"
#include "games/reflex/rock_paper_scissors/SceneValues.h"
#include "games/reflex/rock_paper_scissors/UISection.h"
#include "games/reflex/rock_paper_scissors/rules/RoundRules.h"
#include "games/reflex/rock_paper_scissors/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/UiBuild.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::RockPaperScissors;

namespace {

// Each seat's direction keys by the sign they press: blue left to right rock paper scissors,
// red's turned panel the other way round.
engine::KeyCode KeyFor(bool red, int sign) {
    static const engine::KeyCode blue[kSigns] = {engine::KeyCode::A, engine::KeyCode::W, engine::KeyCode::D};
    static const engine::KeyCode redKeys[kSigns] = {engine::KeyCode::RightArrow, engine::KeyCode::UpArrow, engine::KeyCode::LeftArrow};
    return red ? redKeys[sign] : blue[sign];
}

class RpsScene : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        RegisterRockPaperScissors();
        // count each sound the game asks for, then play it as before
        ops_ = Orvex::AudioAgent::Ops();
        Orvex::AudioAgent::Ops().play = [this](engine::Component* c) {
            ++plays[c];
            if (ops_.play) ops_.play(c);
        };
        vibrations_ = engine::Vibration::Count();
    }
    void TearDown() override { Orvex::AudioAgent::Ops() = ops_; }
    int Plays(const engine::Component* c) const { return plays.count(c) ? plays.at(c) : 0; }
    int Vibrations() const { return engine::Vibration::Count() - vibrations_; }
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        driver->Step(1);
        ASSERT_NE(Lm(), nullptr);
    }
    static RockPaperScissorsLM* Lm() {
        engine::GameObject* g = engine::GameObject::Find("RockPaperScissorsLM");
        return g ? g->GetComponent<RockPaperScissorsLM>() : nullptr;
    }
    static bool Over() { return GameManager::lastResult().has_value(); }
    // Waits for the next round's count-down, once the panels are in.
    void WaitForChoosing() {
        ASSERT_TRUE(driver->WaitUntil([] { return Over() || Lm()->counting; }, 600));
        if (!Over()) driver->Step(14);  // the panels' last frames of sliding in
    }
    void WaitForReveal() { ASSERT_TRUE(driver->WaitUntil([] { return !Lm()->counting; }, 300)); }
    // Both seats press their signs at once (-1: no press).
    void PressBoth(int blue, int red) {
        if (blue >= 0) driver->KeyDown(KeyFor(false, blue));
        if (red >= 0) driver->KeyDown(KeyFor(true, red));
        driver->Step(2);
        if (blue >= 0) driver->KeyUp(KeyFor(false, blue));
        if (red >= 0) driver->KeyUp(KeyFor(true, red));
        driver->Step(2);
    }
    void Click(engine::Image* sign) {
        driver->Click(UiBuild::ScreenCenter(dynamic_cast<engine::RectTransform*>(sign->transform())));
        driver->Step(1);
    }
    std::optional<testsupport::Driver> driver;
    std::map<const engine::Component*, int> plays;

private:
    Orvex::AudioAgent::SourceOps ops_;
    int vibrations_ = 0;
};

TEST_F(RpsScene, RoundsAsPlayedOnTheKeysScoreOrReplay) {
    Start(LevelMode::TWO_PLAYER);
    struct Case {
        int blue, red;
        RoundOutcome outcome;
    } cases[] = {{kRock, kScissors, RoundOutcome::BlueWins}, {kRock, kPaper, RoundOutcome::RedWins},
                 {-1, kScissors, RoundOutcome::RedWins},     {kPaper, -1, RoundOutcome::BlueWins},
                 {-1, -1, RoundOutcome::Replay},             {kScissors, kScissors, RoundOutcome::Replay}};
    for (const Case& c : cases) {
        WaitForChoosing();
        const int blue = Lm()->p1Score, red = Lm()->p2Score, round = Lm()->rounds;
        PressBoth(c.blue, c.red);
        EXPECT_EQ(Lm()->blueSection->selection, c.blue);
        EXPECT_EQ(Lm()->redSection->selection, c.red);
        WaitForReveal();
        // the point comes at the reveal, or 0.8 s on when both chose; the winner's hand sparkles
        const bool scored = driver->WaitUntilSeconds([&] { return Lm()->p1Score + Lm()->p2Score != blue + red; }, 1);
        EXPECT_EQ(scored, c.outcome != RoundOutcome::Replay);
        driver->Step(2);
        if (scored) {
            HandController* winner = (Lm()->p1Score != blue ? Lm()->blueHand : Lm()->redHand).get();
            EXPECT_GT(winner->particles()->particleCount(), 0) << "the winner's hand sparkles";
        }
        driver->StepSeconds(1);
        EXPECT_EQ(Lm()->p1Score - blue, c.outcome == RoundOutcome::BlueWins ? 1 : 0) << c.blue << " v " << c.red;
        EXPECT_EQ(Lm()->p2Score - red, c.outcome == RoundOutcome::RedWins ? 1 : 0) << c.blue << " v " << c.red;
        // a round of 3.6 s ticks at its start and every 1.2 s; each reveal vibrates, each point cheers
        EXPECT_GE(Plays(Lm()->tickSound.get()), 3 * Lm()->rounds);
        EXPECT_GT(Vibrations(), 0);
        EXPECT_EQ(Plays(Lm()->cheeringSound.get()), Lm()->p1Score + Lm()->p2Score);
        // the hands: a seat without a sign is greyed out, one with a sign shows it
        const bool greyBlue = c.blue < 0, greyRed = c.red < 0;
        EXPECT_EQ(Lm()->blueHand->hand()->color, greyBlue ? HandController::kGrey : engine::Color::white());
        EXPECT_EQ(Lm()->redHand->hand()->color, greyRed ? HandController::kGrey : engine::Color::white());
        if (c.blue >= 0) {
            HandController* h = Lm()->blueHand.get();
            EXPECT_EQ(h->hand()->sprite, (std::array{h->R, h->P, h->S})[static_cast<size_t>(c.blue)]);
        }
        // the next round, or the replay, starts 3 s on
        ASSERT_TRUE(driver->WaitUntilSeconds([&] { return Lm()->rounds == round + 1; }, 3.2));
    }
    EXPECT_FALSE(Over());
}

TEST_F(RpsScene, TwoPeopleAtOnceTheLastTapCountsAndFiveWinsShownThreeSecondsOn) {
    Start(LevelMode::TWO_PLAYER);
    // the panels withdraw off the screen, red's above its top edge and facing red
    EXPECT_LT(UiBuild::ScreenRect(Lm()->blueSection->rect()).yMax(), 0);
    EXPECT_GT(UiBuild::ScreenRect(Lm()->redSection->rect()).yMin(), static_cast<float>(engine::Screen::height));
    EXPECT_NEAR(Lm()->redHand->transform()->up().y, -1, 1e-4f) << "red's hand reaches down from red's side";
    int rounds = 0;
    while (!Over() && rounds < 12) {
        WaitForChoosing();
        if (Over()) break;
        ++rounds;
        // each changes its mind: blue scissors then rock, red paper then scissors
        PressBoth(kScissors, kPaper);
        PressBoth(kRock, kScissors);
        if (rounds == 2) {
            reflextest::OpenPause(*driver);
            const float y = Lm()->blueSection->rect()->anchoredPosition().y;
            PressBoth(kPaper, kPaper);
            driver->StepSeconds(5);
            EXPECT_TRUE(Lm()->counting) << "the count-down holds under the pause";
            EXPECT_EQ(Lm()->blueSection->selection, kRock) << "the dialog takes the keys";
            EXPECT_EQ(Lm()->blueSection->rect()->anchoredPosition().y, y);
            reflextest::ClosePause(*driver);
        }
        WaitForReveal();
    }
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 2));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(rounds, kWinScore);
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores[0], 5);
    EXPECT_EQ(r.scores[1], 0);
    EXPECT_EQ(r.delay, RockPaperScissorsLM::kResultDelay);
    driver->StepSeconds(2.8);
    EXPECT_EQ(GameManager::presentedCount(), 0) << "the result shows 3 s on";
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(RpsScene, AgainstTheComputerItsPickIsTheSignShownAtTheRevealAndThePersonPlaysOnTheMouse) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(Lm()->redSection->R->gameObject()->GetComponent<engine::Button>()->interactable());
    int rounds = 0;
    while (!Over() && rounds < 40) {
        WaitForChoosing();
        if (Over()) break;
        ++rounds;
        EXPECT_TRUE(Lm()->redSection->IsCycling());
        Click(Lm()->blueSection->P.get());
        EXPECT_EQ(Lm()->blueSection->selection, kPaper);
        if (rounds == 1) {
            // the cycling holds under the pause
            reflextest::OpenPause(*driver);
            const int shown = Lm()->redSection->selection;
            driver->StepSeconds(2);
            EXPECT_EQ(Lm()->redSection->selection, shown);
            reflextest::ClosePause(*driver);
        }
        WaitForReveal();
        const int picked = Lm()->redSection->selection;
        ASSERT_GE(picked, 0);
        driver->StepSeconds(1);
        EXPECT_EQ(Lm()->redSection->selection, picked) << "the cycling stops at the reveal";
        HandController* h = Lm()->redHand.get();
        EXPECT_EQ(h->hand()->sprite, (std::array{h->R, h->P, h->S})[static_cast<size_t>(picked)]);
    }
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 2));
    const GameResult r = *GameManager::lastResult();
    EXPECT_TRUE(r.scores[0] == 5 || r.scores[1] == 5);
    EXPECT_EQ(r.winner, r.scores[0] == 5 ? Player::PLAYER_1 : Player::PLAYER_2);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(RpsScene, TheComputersPickIsAboutUniformOverManySeededRounds) {
    Start(LevelMode::VS_COMPUTER);
    std::array<int, kSigns> picks{};
    constexpr int kRounds = 150;
    for (int i = 0; i < kRounds; ++i) {
        WaitForChoosing();
        WaitForReveal();
        ++picks[static_cast<size_t>(Lm()->redSection->selection)];
        // the person never taps: red takes every round, so its score goes back to keep playing
        Lm()->p2Score = 0;
    }
    EXPECT_FALSE(Over());
    for (int n : picks) {
        EXPECT_GT(n, kRounds / 5);
        EXPECT_LT(n, kRounds / 2);
    }
}

}  // namespace
