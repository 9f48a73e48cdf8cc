// Ghost attack played headless through its joysticks and the seats' keys, and observed through
// the hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/utils/Supporter.h"
#include "games/action/common/SeatStick.h"
#include "games/action/ghost_attack/GhostAttackLM.h"
#include "games/action/ghost_attack/SceneValues.h"
#include "games/action/ghost_attack/rules/GhostRules.h"
#include "games/action/ghost_attack/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames::GhostAttack;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;
using engine::Vector2;

namespace {

// Plays the scene as people would. Load fills the figure and stick pointers that the other helpers
// read, so it has to run first and again for every newly loaded scene. Flee and Seek turn
// positions into a direction, Steer turns that direction into a finger on the seat's joystick, and
// Lift ends the touch; none of them advances time, so the test steps the driver itself.
class GhostAttackSceneTest : public actiontest::ActionSceneTest {
protected:
    void SetUp() override {
        ActionSceneTest::SetUp();
        RegisterGhostAttack();
    }

    // The figures are the manager's first kSlots children, in slot order, so index s means the
    // same slot in figures, in lm->players and in the rules.
    void Load(LevelMode mode) {
        // A fatal assertion only returns from the function it stands in, so the wrapper is what
        // stops Load from going on without a scene.
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        lm = GhostAttackLM::instance.get();
        ASSERT_NE(lm, nullptr);
        for (int s = 0; s < kSlots; ++s) figures[s] = lm->transform()->GetChild(s)->gameObject();
        for (int s = 0; s < kSeats; ++s) sticks[s] = lm->players[s]->joystick->gameObject();
    }
    Vector2 Pos(int slot) const {
        const engine::Vector3 p = figures[slot]->transform()->position();
        return {p.x, p.y};
    }
    // Human and ghost are told apart by the component a figure carries. During a conversion it
    // carries both, so IsHuman and IsGhost can be true together.
    bool IsHuman(int slot) const { return figures[slot]->GetComponent<HumanCharacter>() != nullptr; }
    bool IsGhost(int slot) const { return figures[slot]->GetComponent<GhostCharacter>() != nullptr; }
    // Gives the zero vector when no such joystick is found on the screen.
    Vector2 StickCentre(int seat) const {
        auto p = testsupport::Driver::UIScreenCenter("Joystick" + std::to_string(seat));
        return p ? *p : Vector2{};
    }
    // The way from `slot` that keeps it farthest from every ghost a moment ahead, inside the arena.
    Vector2 Flee(int slot) const {
        const Vector2 me = Pos(slot);
        const Vector2 c = SceneValues::kArenaCentre;
        // The box is inset by twice kFigureRadius on every side, so clamped positions stay clear
        // of the walls.
        const Vector2 h = SceneValues::kArenaHalf - Vector2{2, 2} * SceneValues::kFigureRadius;
        Vector2 best = lastFlee[slot];
        float bestScore = -1e9f;
        // Tries 24 headings, 15 degrees apart, and rates each by its worst moment: a way that is
        // open now but leads into a ghost at 1.2 seconds loses.
        for (int i = 0; i < 24; ++i) {
            const float a = 2 * 3.14159265f * static_cast<float>(i) / 24;
            const Vector2 dir{std::cos(a), std::sin(a)};
            float worst = 1e9f;
            for (float ahead : {0.3f, 0.7f, 1.2f}) {
                Vector2 to = me + dir * (HumanCharacter::kSpeed * ahead);
                const Vector2 inside{std::clamp(to.x, c.x - h.x, c.x + h.x), std::clamp(to.y, c.y - h.y, c.y + h.y)};
                float score = 1e9f;
                for (int s = 0; s < kSlots; ++s) {
                    // A figure in the middle of its conversion is a ghost too; without the check
                    // on its own slot it would try to run from itself.
                    if (!IsGhost(s) || s == slot) continue;
                    const auto* g = figures[s]->GetComponent<GhostCharacter>();
                    const Vector2 v = g->rigidbody2D ? g->rigidbody2D->velocity() : Vector2{};
                    // Each ghost is projected along its present velocity and compared with where
                    // the figure would be at the same moment; the nearest ghost sets the score.
                    score = std::min(score, (inside - (Pos(s) + v * ahead)).magnitude());
                }
                // Running into a wall costs twice the distance lost: a target 0.5 outside the box
                // takes 1 off the clearance, which keeps the figure from pinning itself in a
                // corner.
                score -= 2 * (to - inside).magnitude();
                worst = std::min(worst, score);
            }
            // keep running the way it ran unless another is clearly better
            if ((dir - lastFlee[slot]).magnitude() < 0.3f) worst += 0.25f;
            if (worst > bestScore) {
                bestScore = worst;
                best = dir;
            }
        }
        lastFlee[slot] = best;
        return best;
    }
    // The way from `slot` to the nearest ghost.
    Vector2 Seek(int slot) const {
        Vector2 best;
        float far = 1e9f;
        for (int s = 0; s < kSlots; ++s)
            if (IsGhost(s) && s != slot && (Pos(s) - Pos(slot)).magnitude() < far) {
                far = (Pos(s) - Pos(slot)).magnitude();
                best = Pos(s) - Pos(slot);
            }
        return best.normalized();
    }
    // Each person holds their stick (finger = seat) toward `way(slot)` for a frame.
    template <typename Way>
    void Steer(const std::vector<int>& slots, Way way) {
        for (int slot : slots) {
            const Vector2 c = StickCentre(slot);
            // The finger goes down once and afterwards only moves, so the joystick sees one
            // continuous drag. Using the seat as the finger's number keeps several people's
            // touches apart.
            if (!held[slot]) {
                driver.TouchDown(slot, c);
                held[slot] = true;
            }
            // The directions are unit vectors, so the finger rests half a joystick size from the
            // centre.
            driver.TouchMove(slot, c + way(slot) * (MultiplayerGames::RunnerControls::kJoystickSize / 2));
        }
    }
    void Lift(int slot) {
        // A seat that is not held is skipped, so callers may lift every seat without knowing who
        // was steering.
        if (!held[slot]) return;
        driver.TouchUp(slot, StickCentre(slot));
        held[slot] = false;
    }

    GhostAttackLM* lm = nullptr;
    std::array<engine::GameObject*, kSlots> figures{};
    std::array<engine::GameObject*, kSeats> sticks{};
    std::array<bool, kSeats> held{};
    // Mutable because Flee is const yet has to remember its last choice for the next frame.
    mutable std::array<Vector2, kSlots> lastFlee{};
};

// Runs whole games, one per mode, with the last person in the list meant to survive. Computer
// seats play for themselves, so the survivor has to outlast them as well as the other people.
TEST_F(GhostAttackSceneTest, TheLastHumanWinsInEveryModeThePeopleOnTheirSticks) {
    struct Case {
        LevelMode mode;
        std::vector<int> people;
    };
    const Case cases[] = {{LevelMode::VS_COMPUTER, {0}},
                          {LevelMode::TWO_PLAYER, {0, 1}},
                          {LevelMode::THREE_PLAYER, {0, 1, 3}},
                          {LevelMode::FOUR_PLAYER, {0, 1, 2, 3}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        // Drops the result of the mode before; if it stayed, the playing loop below would end
        // before its first frame.
        GameManager::Reset();
        held = {};
        ASSERT_NO_FATAL_FAILURE(Load(k.mode));
        // The vibration count runs on across the modes, so each pass measures the difference from
        // here.
        const int vibrations = engine::Vibration::Count();
        for (int s = 0; s < kSlots; ++s) {
            const bool person = std::find(k.people.begin(), k.people.end(), s) != k.people.end();
            EXPECT_EQ(lm->players[s]->machineControlled, !person) << s;
        }
        // two people: red starts in the top-right corner with its stick there, green bottom right
        if (k.mode == LevelMode::TWO_PLAYER) {
            // The swap shows in the heights: slot 1 stands at the start height of slot 3 and the
            // other way round.
            EXPECT_NEAR(Pos(1).y, SceneValues::kStart[3].y, 1e-4f);
            EXPECT_NEAR(Pos(3).y, SceneValues::kStart[1].y, 1e-4f);
            EXPECT_GT(StickCentre(1).y, 0.75f * static_cast<float>(engine::Screen::height));
        }
        driver.Step(1);
        for (int s = 0; s < kSeats; ++s) {
            const bool person = std::find(k.people.begin(), k.people.end(), s) != k.people.end();
            EXPECT_EQ(sticks[s]->activeSelf(), person) << "a computer seat hides its stick: " << s;
        }
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), k.people.size() + 1) << "a title and the people's keys";
        EXPECT_FALSE(lm->skipButton->activeSelf());
        ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));

        // the last person flees, the others run into the ghosts
        const int survivor = k.people.back();
        // Everyone but the last: three players give survivor 3 and hunters 0 and 1, while a single
        // person leaves no hunters.
        std::vector<int> hunters(k.people.begin(), k.people.end() - 1);
        // The limit of 5400 frames turns a game that does not end into a failed assertion below
        // instead of a hang.
        for (int frame = 0; frame < 30 * 180 && !GameManager::lastResult(); ++frame) {
            std::vector<int> seeking;
            // Asked anew every frame, because a hunter stops being human when its conversion
            // completes. Its finger is lifted then, so its ghost is not steered any further by the
            // test.
            for (int s : hunters)
                if (IsHuman(s)) seeking.push_back(s);
                else Lift(s);
            Steer(seeking, [this](int s) { return Seek(s); });
            Steer({survivor}, [this](int s) { return Flee(s); });
            driver.Step(1);
        }
        ASSERT_TRUE(GameManager::lastResult());
        const auto& r = *GameManager::lastResult();
        EXPECT_EQ(r.winner, static_cast<Player>(survivor));
        std::array<int, 4> scores{};
        // The winner's seat gets the single point and the other three stay at zero, as WinFor
        // builds it.
        scores[static_cast<size_t>(survivor)] = 1;
        EXPECT_EQ(r.scores, scores);
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_TRUE(r.force4Player);
        // every catch sounded and buzzed
        const int catches = kSeats - 1;
        EXPECT_EQ(plays[static_cast<const engine::Component*>(lm->convertAudio.get())], catches);
        EXPECT_EQ(engine::Vibration::Count() - vibrations, catches);
        for (int s = 0; s < kSeats; ++s) Lift(s);
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

TEST_F(GhostAttackSceneTest, AgainstTheComputerACaughtPersonPlaysOnAsAGhostAndSkipsToAComputersWin) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    // With nobody else to help, the person runs straight at the nearest ghost until the human
    // component is gone.
    for (int frame = 0; frame < 30 * 60 && IsHuman(0); ++frame) {
        Steer({0}, [this](int s) { return Seek(s); });
        driver.Step(1);
    }
    ASSERT_FALSE(IsHuman(0));
    ASSERT_TRUE(IsGhost(0));
    EXPECT_EQ(figures[0]->layer(), GhostAttackLM::kGhostLayer);
    // A lookup by the base type has to find the ghost; code that asks for a Character would
    // otherwise go on talking to the human.
    EXPECT_EQ(Orvex::Supporter::GetComponentDerivingFrom<Character>(figures[0]), figures[0]->GetComponent<GhostCharacter>());
    EXPECT_TRUE(lm->skipButton->activeSelf()) << "every human left is the computer's";
    EXPECT_EQ(engine::GameObject::Find("Corpse(Clone)") != nullptr || engine::GameObject::Find("Corpse") != nullptr, true);
    // the person steers their ghost on at its own speed
    Steer({0}, [](int) { return Vector2{1, 0}; });
    driver.Step(3);
    auto* ghost = figures[0]->GetComponent<GhostCharacter>();
    // The conversion keeps the seat's owner: a person's ghost must not pass to the computer.
    EXPECT_FALSE(ghost->machineControlled);
    EXPECT_NEAR(ghost->rigidbody2D->velocity().magnitude(), GhostCharacter::kSpeed, 0.05f);
    Lift(0);
    driver.Step(1);
    // The computer's humans may already have been caught down to one in the frames since, and then
    // there is nothing left to skip.
    if (!GameManager::lastResult()) {
        ASSERT_TRUE(lm->skipButton->activeInHierarchy());
        // Taken before the click, since the winner has to be among those who were human at that
        // moment.
        const std::vector<bool> humans = lm->Humans();
        ASSERT_TRUE(driver.ClickUI("SkipButton"));
        driver.Step(1);
        ASSERT_TRUE(GameManager::lastResult());
        const int slot = static_cast<int>(GameManager::lastResult()->winner);
        // Slot 0 is the caught person, so a skip may only name one of the computer's seats.
        EXPECT_GE(slot, 1);
        EXPECT_TRUE(humans[static_cast<size_t>(slot)]) << "a human the computer steered";
        EXPECT_TRUE(GameManager::lastResult()->force4Player);
    }
    // the ghosts chase on behind the dialog; a second result is ignored
    driver.ClickUI("SkipButton");
    driver.StepSeconds(1);
    EXPECT_EQ(GameManager::declarations().size() >= 1, true);
    // Slot 4 is the ghost that belongs to the computer from the start, so it moves without input.
    EXPECT_GT(figures[4]->GetComponent<GhostCharacter>()->rigidbody2D->velocity().magnitude(), 0.1f);
}

TEST_F(GhostAttackSceneTest, OfTwoCaughtWithinTheConversionTheSecondWinsAndIsNoPreyMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    // Calling Convert directly replaces the chase, so the order and spacing of the catches are
    // exact.
    figures[0]->GetComponent<HumanCharacter>()->Convert();
    figures[1]->GetComponent<HumanCharacter>()->Convert();
    driver.StepSeconds(0.6);
    // Both conversions are over after 0.6 seconds and two humans remain, which is not yet a
    // result.
    ASSERT_FALSE(GameManager::lastResult());
    figures[2]->GetComponent<HumanCharacter>()->Convert();
    driver.StepSeconds(0.1);
    // mid-conversion: a ghost for targeting, a human for the count
    EXPECT_TRUE(IsHuman(2));
    EXPECT_TRUE(IsGhost(2));
    // Slot 3 begins 0.1 seconds after slot 2 and so finishes later. When slot 2 completes, slot 3
    // still counts as human, is the only one left and wins although it has been caught.
    figures[3]->GetComponent<HumanCharacter>()->Convert();
    driver.StepSeconds(0.6);
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_4);
    EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{0, 0, 0, 1}));
    // When slot 3 completes, SoleHuman gives -1 and WinFor has no result for that, so the one
    // declaration stands.
    EXPECT_EQ(GameManager::declarations().size(), 1u) << "the last conversion finds no human and declares nothing";
}

TEST_F(GhostAttackSceneTest, EverySeatSteersItsFigureWithItsOwnKeysAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    // each seat runs toward the arena's middle line from its corner
    const engine::SeatKey way[4] = {engine::SeatKey::Up, engine::SeatKey::Up, engine::SeatKey::Down, engine::SeatKey::Down};
    std::array<Vector2, 4> from{};
    for (int s = 0; s < 4; ++s) from[s] = Pos(s);
    // All four keys go down before any time passes, so a seat that swallowed or took over
    // another's input would show up below.
    for (int s = 0; s < 4; ++s) driver.KeyDown(engine::SeatKeys::KeyFor(s, way[s]));
    driver.StepSeconds(0.5);
    for (int s = 0; s < 4; ++s) {
        const auto* body = figures[s]->GetComponent<HumanCharacter>()->rigidbody2D.get();
        EXPECT_NEAR(body->velocity().magnitude(), HumanCharacter::kSpeed, 0.05f) << s;
        // Checks the distance covered as well as the velocity, so a body that reports speed but
        // stands still fails.
        EXPECT_GT((Pos(s) - from[s]).magnitude(), 0.4f) << s;
        EXPECT_EQ(body->velocity().y > 0, way[s] == engine::SeatKey::Up) << s;
    }
    for (int s = 0; s < 4; ++s) driver.KeyUp(engine::SeatKeys::KeyFor(s, way[s]));
    driver.Step(2);
    // Without a key a figure has to stop dead rather than coast.
    for (int s = 0; s < 4; ++s)
        EXPECT_LT(figures[s]->GetComponent<HumanCharacter>()->rigidbody2D->velocity().magnitude(), 1e-4f) << s;
    // F1 shows the keys
    driver.PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
}

TEST_F(GhostAttackSceneTest, ThePauseDialogHoldsEveryFigureAndTheGamePlaysOnToItsResult) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    // Lets the figures get going first; a pause over a scene at rest would prove little.
    driver.StepSeconds(2);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    std::array<Vector2, kSlots> at{};
    // Recorded after the dialog is open, so the movement of the frame that opened it does not
    // count.
    for (int s = 0; s < kSlots; ++s) at[s] = Pos(s);
    const auto humans = lm->Humans();
    // A stick held under the dialog must not move its figure, nor may the computer's figures act
    // during these eight seconds.
    Steer({0}, [](int) { return Vector2{1, 0}; });
    driver.StepSeconds(8);
    for (int s = 0; s < kSlots; ++s) EXPECT_LT((Pos(s) - at[s]).magnitude(), 1e-4f) << s;
    EXPECT_EQ(lm->Humans(), humans);
    EXPECT_FALSE(GameManager::lastResult());
    // Lifted before resuming, so no finger steers seat 0 afterwards.
    Lift(0);
    MultiplayerGames::PauseDialog::Instance->Resume();
    driver.Step(3);
    bool moved = false;
    // One figure in motion is enough, since the people's own figures have no input and may stand
    // still.
    for (int s = 0; s < kSlots; ++s) moved = moved || (Pos(s) - at[s]).magnitude() > 0.01f;
    EXPECT_TRUE(moved);
    // Nobody touches a stick from here on; the computer's figures have to bring the game to its
    // end.
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 240));
    EXPECT_TRUE(GameManager::lastResult()->force4Player);
}

}  // namespace
