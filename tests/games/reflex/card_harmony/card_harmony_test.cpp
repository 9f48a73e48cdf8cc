// Card harmony played headless through the hub contract: the mouse serving both seats in turn,
// and a person against the computer; the cool-downs, the turn-back, the deal and the pause.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/settings/AudioAgent.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "games/reflex/card_harmony/CardController.h"
#include "games/reflex/card_harmony/CardHarmonyLM.h"
#include "games/reflex/card_harmony/SceneValues.h"
#include "games/reflex/card_harmony/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::CardHarmony;

namespace {

class CardScene : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics2D::Install();
        RegisterCardHarmony();
        // count each sound the game asks for, then play it as before
        ops_ = Orvex::AudioAgent::Ops();
        Orvex::AudioAgent::Ops().play = [this](engine::Component* c) {
            ++plays[c];
            if (ops_.play) ops_.play(c);
        };
    }
    void TearDown() override { Orvex::AudioAgent::Ops() = ops_; }
    int Plays(const engine::Component* c) const { return plays.count(c) ? plays.at(c) : 0; }
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        driver->Step(1);
        ASSERT_NE(Lm(), nullptr);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
        driver->StepSeconds(0.5);  // the deal's last turns
    }
    static CardHarmonyLM* Lm() {
        engine::GameObject* g = engine::GameObject::Find("CardHarmonyLM");
        return g ? g->GetComponent<CardHarmonyLM>() : nullptr;
    }
    static bool Over() { return GameManager::lastResult().has_value(); }
    static bool Showing(int slot) { return Lm()->table.showing[static_cast<size_t>(slot)]; }
    void ClickSlot(int slot) {
        driver->Click(driver->WorldToScreen(Lm()->cards[static_cast<size_t>(slot)]->transform()->position()));
        driver->Step(1);
    }
    // Two face-down cards in play of one picture, or of two pictures.
    static std::pair<int, int> FindCards(bool same) {
        const CardRules::Table& t = Lm()->table;
        for (int a : t.onTheTable)
            for (int b : t.onTheTable)
                if (a < b && !t.showing[static_cast<size_t>(a)] && !t.showing[static_cast<size_t>(b)] &&
                    (t.types[static_cast<size_t>(a)] == t.types[static_cast<size_t>(b)]) == same)
                    return {a, b};
        return {-1, -1};
    }
    void WaitForTouches() { ASSERT_TRUE(driver->WaitUntil([] { return Over() || Lm()->coolDown < 0; }, 200)); }
    std::optional<testsupport::Driver> driver;
    std::map<const engine::Component*, int> plays;

private:
    Orvex::AudioAgent::SourceOps ops_;
};

TEST_F(CardScene, TheDealPutsEveryCardOnItsSlotFaceDownAndSquareToTheGrid) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_EQ(Lm()->cards.size(), 16u);
    engine::Transform* t = Lm()->transform();
    for (int i = 0; i < 16; ++i) {
        CardController* c = Lm()->cards[static_cast<size_t>(i)].get();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->index, i);
        EXPECT_FALSE(c->faceUp());
        EXPECT_NEAR((c->transform()->position() - t->GetChild(i)->position()).magnitude(), 0, 1e-3f);
        const float quarter = c->zAngle() / 90;
        EXPECT_NEAR(quarter, std::round(quarter), 1e-3f) << "quarter turns";
        EXPECT_GE(quarter, -4);
        EXPECT_LE(quarter, 3);
    }
    // a pair is dealt to neighbouring slots
    for (int i = 0; i < 16; i += 2) EXPECT_EQ(Lm()->table.types[static_cast<size_t>(i)], Lm()->table.types[static_cast<size_t>(i + 1)]);
}

TEST_F(CardScene, TwoPeopleOnTheMouseCoolDownsMissesAndFourPairsWinOneSecondOn) {
    Start(LevelMode::TWO_PLAYER);
    // blue: a pair, with a touch within 0.45 s of the first card doing nothing
    auto [a, b] = FindCards(true);
    auto [x, y] = FindCards(false);
    ClickSlot(a);
    EXPECT_TRUE(Showing(a));
    ClickSlot(x == a ? y : x);
    EXPECT_FALSE(Showing(x == a ? y : x)) << "within the first card's cool-down";
    WaitForTouches();
    ClickSlot(b);
    EXPECT_EQ(Lm()->table.p1Score, 1);
    EXPECT_EQ(Plays(Lm()->tickSound.get()), 2) << "a tick for each card turned";
    EXPECT_EQ(Plays(Lm()->pixieDustSound.get()), 0);
    EXPECT_FALSE(Lm()->table.isPlayer2sTurn) << "a pair keeps the turn";
    // within the pair's 2.3 s nothing turns, and the pair flies off
    driver->StepSeconds(1);
    auto [c, d] = FindCards(false);
    ClickSlot(c);
    EXPECT_FALSE(Showing(c));
    driver->StepSeconds(1.5);
    EXPECT_EQ(Lm()->cards[static_cast<size_t>(a)].get(), nullptr) << "the pair has flown off";
    EXPECT_EQ(Plays(Lm()->pixieDustSound.get()), 1) << "with its sound";

    // blue misses; a pause between the two cards holds the cool-down and the touches
    WaitForTouches();
    ClickSlot(c);
    reflextest::OpenPause(*driver);
    const float cool = Lm()->coolDown;
    driver->StepSeconds(2);
    EXPECT_EQ(Lm()->coolDown, cool);
    reflextest::ClosePause(*driver);
    WaitForTouches();
    ClickSlot(d);
    EXPECT_TRUE(Lm()->table.isPlayer2sTurn) << "a miss passes the turn";
    driver->StepSeconds(0.3);  // the click's own frames come first
    EXPECT_TRUE(Showing(c));
    driver->StepSeconds(0.2);
    EXPECT_FALSE(Showing(c)) << "turned back after 0.45 s";
    driver->StepSeconds(0.5);  // the flip itself
    EXPECT_FALSE(Lm()->cards[static_cast<size_t>(c)]->faceUp());

    // red, on the same mouse, takes four pairs
    for (int i = 0; i < 4 && !Over(); ++i) {
        WaitForTouches();
        auto [p, q] = FindCards(true);
        ASSERT_GE(p, 0);
        ClickSlot(p);
        WaitForTouches();
        ClickSlot(q);
    }
    ASSERT_TRUE(Over());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_2);
    EXPECT_EQ(r.scores[0], 1);
    EXPECT_EQ(r.scores[1], 4);
    EXPECT_EQ(r.delay, CardHarmonyLM::kResultDelay);
    driver->StepSeconds(0.9);
    EXPECT_EQ(GameManager::presentedCount(), 0);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(CardScene, AgainstTheComputerItsTurnsTakeNoTouchAndTheGameReachesAResult) {
    Start(LevelMode::VS_COMPUTER);
    auto [x, y] = FindCards(false);
    ClickSlot(x);
    WaitForTouches();
    ClickSlot(y);
    ASSERT_TRUE(Lm()->table.isPlayer2sTurn);
    driver->StepSeconds(1.1);
    auto [p, q] = FindCards(true);
    ClickSlot(p);
    EXPECT_FALSE(Showing(p)) << "the person cannot turn the computer's cards";
    // the computer turns two cards within 1.2 to 2.2 s and the second 0.7 to 2 s later
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Lm()->table.card1Index >= 0; }, 1.3));
    const int first = Lm()->table.card1Index;
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Lm()->table.card1Index < 0; }, 2.1));
    EXPECT_TRUE(Showing(first));
    // the person plays perfectly on its turns
    for (int turns = 0; turns < 200 && !Over(); ++turns) {
        ASSERT_TRUE(driver->WaitUntilSeconds([] { return Over() || (!Lm()->table.isPlayer2sTurn && Lm()->coolDown < 0); }, 60));
        if (Over()) break;
        auto [a, b] = FindCards(true);
        if (a < 0) break;
        ClickSlot(a);
        WaitForTouches();
        ClickSlot(b);
    }
    ASSERT_TRUE(Over());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(std::max(r.scores[0], r.scores[1]), kWinPairs);
    EXPECT_EQ(r.winner, r.scores[0] == kWinPairs ? Player::PLAYER_1 : Player::PLAYER_2);
    gameovertest::ExpectGameOverDialog(*driver);
}

}  // namespace
