// Bomb battle played headless through the joysticks, the seats' keys and the mouse, and observed
// through the hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/nav/GridPath.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "games/action/bomb_battle/BombBattleManager.h"
#include "games/action/bomb_battle/SceneValues.h"
#include "games/action/bomb_battle/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames::BombBattle;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;
using engine::Vector2;
using engine::Vector3;
namespace SV = MultiplayerGames::BombBattle::SceneValues;

namespace {

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// Plays the scene through its people's inputs. Load opens a mode and keeps its manager in lm;
// WalkIntoBlasts then asks PathToBlast for a grid path, Along for the direction on it, and pushes
// or lifts the base fixture's stick. It sets the sticks for the coming frame only, so a test calls
// it before each step.
class BombBattleSceneTest : public actiontest::ActionSceneTest {
protected:
    void SetUp() override {
        ActionSceneTest::SetUp();
        RegisterBombBattle();
    }

    // The reset drops the last mode's result, which the play loops test to know when to stop. An
    // ASSERT in here leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE. lm
    // belongs to the scene just loaded and must be fetched anew after each load.
    void Load(LevelMode mode) {
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(LoadScene(SV::kSceneName, mode));
        lm = BombBattleManager::Instances.get();
        ASSERT_NE(lm, nullptr);
    }
    // The person's figure if the seat still has one, otherwise the computer's. It is null once the
    // seat's figure is gone, and Pos reads through it unchecked, so ask Pos only for seats still
    // in play.
    engine::GameObject* Figure(int seat) const {
        const auto i = static_cast<size_t>(seat);
        return lm->players[i] ? lm->players[i].get() : lm->bots[i].get();
    }
    Vector2 Pos(int seat) const { return Flat(Figure(seat)->transform()->position()); }

    // The nearest live bomb or flame the seat's figure can walk to, as a path over the arena.
    std::vector<Vector3> PathToBlast(int seat) const {
        std::vector<Vector2> goals;
        for (auto* b : engine::FindObjectsOfType<BombController>()) goals.push_back(Flat(b->transform()->position()));
        for (auto* e : engine::FindObjectsOfType<Explosion>()) goals.push_back(Flat(e->transform()->position()));
        std::vector<Vector3> best;
        // An empty path means the goal can't be reached and is passed over. The shortest is judged
        // by the number of cells, and on a tie the first found stays. With no goal in reach the
        // result is empty.
        for (const Vector2& g : goals) {
            auto path = lm->graph.FindPath(Pos(seat), g);
            if (!path.empty() && (best.empty() || path.size() < best.size())) best = path;
        }
        return best;
    }
    // The way along a grid path: back onto the current cell's line first, so corners don't catch.
    Vector2 Along(int seat, const std::vector<Vector3>& path) const {
        const Vector2 me = Pos(seat);
        if (path.empty()) return {};
        const Vector2 c0 = Flat(path[0]);
        // The path is the figure's own cell alone: walk to its centre and stand still once within
        // 0.05, rather than tremble around it.
        if (path.size() == 1) return (c0 - me).magnitude() > 0.05f ? (c0 - me).normalized() : Vector2{};
        const Vector2 c1 = Flat(path[1]);
        const Vector2 step = c1 - c0;
        // How far the figure is off the lane, measured across the direction of the step. For a
        // step to the right, standing 0.10 above the lane is over 0.08 and sends it back to the
        // cell's centre; at 0.05 it heads for the next cell.
        const float off = std::abs(step.x) > std::abs(step.y) ? std::abs(me.y - c0.y) : std::abs(me.x - c0.x);
        return off > 0.08f ? (c0 - me).normalized() : (c1 - me).normalized();
    }
    // Each listed person walks their figure toward the nearest blast for a frame.
    void WalkIntoBlasts(const std::vector<int>& seats) {
        for (int s : seats) {
            // The person's figure is gone, so the finger must come off the stick, or it would stay
            // held for the rest of the game.
            if (!lm->players[static_cast<size_t>(s)]) {
                LiftStick(s);
                continue;
            }
            const Vector2 way = Along(s, PathToBlast(s));
            // Along returns either a unit vector or zero, so 0.5 merely tells the two apart.
            if (way.magnitude() < 0.5f) LiftStick(s);
            else PushStick(s, way);
        }
    }
    int Dead() const { return static_cast<int>(std::count(lm->deathPlayer.begin(), lm->deathPlayer.end(), true)); }

    BombBattleManager* lm = nullptr;
};

// One driver runs all the modes in a row, so each pass also shows that a new load starts clean
// after a finished game. A pass checks the seating, the count-down, the sticks and keys, the play
// to a result, and last the dialog.
TEST_F(BombBattleSceneTest, EachModeSeatsItsPeopleAndPlaysToAResultWithTheirFiguresWalkedIntoBlasts) {
    struct Case {
        LevelMode mode;
        std::vector<int> people;
    };
    std::vector<Case> cases;
    for (LevelMode m : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER, LevelMode::THREE_PLAYER, LevelMode::FOUR_PLAYER})
        cases.push_back({m, PersonSeats(PlayerNumber(m))});
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        ASSERT_NO_FATAL_FAILURE(Load(k.mode));
        driver.Step(1);
        for (int s = 0; s < kSeats; ++s) {
            const bool person = std::find(k.people.begin(), k.people.end(), s) != k.people.end();
            const auto i = static_cast<size_t>(s);
            EXPECT_EQ(static_cast<bool>(lm->players[i]), person) << s;
            // Seat 0 has no computer figure to fall back on; in all four modes a person sits
            // there.
            EXPECT_EQ(static_cast<bool>(lm->bots[i]), !person && s > 0) << s;
            ASSERT_NE(Figure(s), nullptr);
            EXPECT_TRUE(Figure(s)->activeSelf());
            EXPECT_FALSE(lm->joysticks[i]->gameObject()->activeSelf()) << "sticks wait for startIn";
            // drawn in the seat's hub colour
            auto* look = Figure(s)->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(look, nullptr);
        }
        EXPECT_EQ(lm->playerNumber, static_cast<int>(k.people.size()));
        // the computer wanders from the start, during the count-down
        std::array<Vector2, kSeats> at{};
        // Taken before the second of waiting, so the distance below is what each computer figure
        // wandered while IsPlaying is still false.
        for (int s = 0; s < kSeats; ++s) at[static_cast<size_t>(s)] = Pos(s);
        driver.StepSeconds(1);
        for (int s = 1; s < kSeats; ++s)
            if (lm->bots[static_cast<size_t>(s)]) {
                EXPECT_GT((Pos(s) - at[static_cast<size_t>(s)]).magnitude(), 0.3f) << s;
            }
        EXPECT_FALSE(GameManager::IsPlaying());
        ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
        // The sticks come up shortly after play begins, so they are looked at 0.2 s into it and
        // not on its first frame.
        driver.StepSeconds(0.2);
        for (int s = 0; s < kSeats; ++s) {
            const bool person = std::find(k.people.begin(), k.people.end(), s) != k.people.end();
            EXPECT_EQ(lm->joysticks[static_cast<size_t>(s)]->gameObject()->activeSelf(), person) << s;
        }
        driver.Step(1);
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), k.people.size() + 1) << "a title and the people's keys";

        // four people: the last stays where it is, the others seek the blasts; with the computer
        // in play every person does, and SKIP ends the game once none is left
        const bool four = k.mode == LevelMode::FOUR_PLAYER;
        // With four people no computer figure is left to win by SKIP. Keeping the last person out
        // of the hunt leaves somebody to be declared at the third death.
        std::vector<int> seekers = k.people;
        if (four) seekers.pop_back();
        // LoadScene clears the counts, so this one belongs to the present mode alone.
        const int sounds = plays[static_cast<const engine::Component*>(lm->explosion.get())];
        // At 30 frames a second this gives up after 240 s of game time, and the assertion after
        // the loop then reports the missing result.
        for (int frame = 0; frame < 30 * 240 && !GameManager::lastResult(); ++frame) {
            WalkIntoBlasts(seekers);
            driver.Step(1);
            bool peopleLeft = false;
            for (int s : k.people) peopleLeft = peopleLeft || lm->players[static_cast<size_t>(s)];
            // The button shows a little after the last person's death, so the loop plays on until
            // it is there to be clicked.
            if (!peopleLeft && lm->skipButton->activeSelf()) {
                ASSERT_TRUE(driver.ClickUI("SkipButton"));
                break;
            }
        }
        // Fingers still down would reach into the next mode: LoadScene forgets which sticks are
        // held but does not lift them from the driver.
        for (int s = 0; s < kSeats; ++s) LiftStick(s);
        ASSERT_TRUE(GameManager::lastResult());
        const auto& r = *GameManager::lastResult();
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_TRUE(r.force4Player);
        std::array<int, 4> scores{};
        // The winner has 1 and the others 0, indexed by Player and not by seat.
        scores[static_cast<size_t>(r.winner)] = 1;
        EXPECT_EQ(r.scores, scores);
        EXPECT_GT(plays[static_cast<const engine::Component*>(lm->explosion.get())], sounds) << "each blast sounds";
        // the result came with the third death, or by SKIP with no person left
        int winnerSeat = -1;
        // SeatPlayer is turned round by search, because seats 2 and 3 are swapped against the
        // player numbers.
        for (int s = 0; s < kSeats; ++s)
            if (SeatPlayer(s) == r.winner) winnerSeat = s;
        ASSERT_GE(winnerSeat, 0);
        // The button's state tells the two endings apart: shown, the people are gone and a living
        // computer figure was picked; hidden, the deaths decided it.
        if (lm->skipButton->activeSelf()) {
            for (int s : k.people) EXPECT_TRUE(lm->deathPlayer[static_cast<size_t>(s)]) << "walked into a blast: " << s;
            EXPECT_EQ(std::find(k.people.begin(), k.people.end(), winnerSeat), k.people.end()) << "a computer figure";
            EXPECT_NE(Figure(winnerSeat), nullptr);
        } else {
            // of the last two in one blast the second handled is declared, dead too
            EXPECT_GE(Dead(), 3);
            // A dead winner is possible only when the last two went together, so all four must
            // then be dead.
            if (lm->deathPlayer[static_cast<size_t>(winnerSeat)]) {
                EXPECT_EQ(Dead(), 4);
            }
        }
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

// All four keys are held in the same frames, so a seat that listened to another's key, or blocked
// it, would move the wrong way or not at all.
TEST_F(BombBattleSceneTest, EverySeatSteersWithItsOwnKeysAtOnceAndOnePersonWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    driver.StepSeconds(0.2);
    // from each corner along the border lane away from it: blue and green up, red and yellow down
    const engine::SeatKey way[4] = {engine::SeatKey::Up, engine::SeatKey::Down, engine::SeatKey::Up, engine::SeatKey::Down};
    std::array<Vector2, 4> from{};
    for (int s = 0; s < 4; ++s) from[static_cast<size_t>(s)] = Pos(s);
    for (int k = 0; k < 4; ++k) driver.KeyDown(engine::SeatKeys::KeyFor(k, way[k]));
    driver.StepSeconds(0.5);
    for (int s = 0; s < 4; ++s) {
        // The lanes are straight: half a second must carry each figure over 0.5 along y, in its
        // own key's direction, with hardly any drift in x.
        const Vector2 moved = Pos(s) - from[static_cast<size_t>(s)];
        EXPECT_GT(std::abs(moved.y), 0.5f) << s;
        EXPECT_EQ(moved.y > 0, way[s] == engine::SeatKey::Up) << s;
        EXPECT_LT(std::abs(moved.x), 0.1f) << s;
    }
    for (int k = 0; k < 4; ++k) driver.KeyUp(engine::SeatKeys::KeyFor(k, way[k]));
    // Two frames let the release take effect before the resting positions are read.
    driver.Step(2);
    for (int s = 0; s < 4; ++s) from[static_cast<size_t>(s)] = Pos(s);
    driver.Step(5);
    for (int s = 0; s < 4; ++s) EXPECT_LT((Pos(s) - from[static_cast<size_t>(s)]).magnitude(), 1e-3f) << "let go, it stands: " << s;
    // the mouse drags blue's stick back down its lane
    const Vector2 c = StickCentre(0);
    const Vector2 before = Pos(0);
    driver.MouseMove(c);
    driver.MouseButton(0, true);
    // The press has to be seen at the stick's centre for a frame before the mouse moves; the move
    // of half the stick's size is then a full push downward. Blue has just come up this lane, so
    // the way back is open.
    driver.Step(1);
    driver.MouseMove(c + Vector2{0, -MultiplayerGames::RunnerControls::kJoystickSize / 2});
    driver.StepSeconds(0.3);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_LT(Pos(0).y - before.y, -0.3f);
    driver.PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
}


// Captures the log's lines while it lives.
struct LogLines {
    // The sink holds a pointer to this object, so the destructor must put the old sink back before
    // the lines go. Until then the lines are collected here instead of going to the old sink.
    LogLines() {
        old = engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { engine::Log::SetSink(old); }
    bool Has(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&text](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    std::vector<std::string> lines;
    engine::Log::Sink old;
};

// Follows one person's death step by step: no result yet, the button hidden at first, then shown,
// then a click that declares one of the computer figures still alive.
TEST_F(BombBattleSceneTest, OnceThePersonIsGoneSkipShowsAfterAFifthOfASecondAndDeclaresAComputerFigure) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    driver.StepSeconds(0.2);
    // Lives to the end of the test, so it also holds the line written when SKIP picks a figure.
    LogLines log;
    // the computer figures stay shielded, so no chance blast decides first
    for (int frame = 0; frame < 30 * 120 && lm->players[0]; ++frame) {
        if (frame % 120 == 0)
            for (const auto& b : lm->bots)
                if (b) b->GetComponent<AIBombBattle>()->HandleSpawnShield();
        WalkIntoBlasts({0});
        driver.Step(1);
    }
    LiftStick(0);
    ASSERT_FALSE(lm->players[0]) << "the person walked into a blast";
    EXPECT_TRUE(lm->deathPlayer[0]);
    ASSERT_FALSE(GameManager::lastResult());
    EXPECT_FALSE(lm->skipButton->activeSelf()) << "the check waits 0.2 s";
    // The 0.2 s check has not run on the frame of the death; 0.25 s takes the game just past it.
    driver.StepSeconds(0.25);
    ASSERT_TRUE(lm->skipButton->activeSelf());
    // The pick is random, so the names of the living are gathered before the click and the winner
    // is matched against them.
    std::vector<std::string> alive;
    for (const auto& b : lm->bots)
        if (b) alive.push_back(b->name());
    ASSERT_FALSE(alive.empty());
    ASSERT_TRUE(driver.ClickUI("SkipButton"));
    ASSERT_TRUE(GameManager::lastResult());
    const auto& r = *GameManager::lastResult();
    EXPECT_NE(r.winner, Player::PLAYER_1);
    bool named = false;
    // The text must match the log's to the letter, up to the space before the name. The same
    // figure must be both named there and stand for the declared winner.
    for (const auto& n : alive) named = named || (log.Has("Phần tử ngẫu nhiên khác null: " + n) && SkipResult(n)->winner == r.winner);
    EXPECT_TRUE(named) << "the pick is logged and declared by its name";
    std::array<int, 4> scores{};
    scores[static_cast<size_t>(r.winner)] = 1;
    EXPECT_EQ(r.scores, scores);
    EXPECT_TRUE(r.force4Player);
    EXPECT_FLOAT_EQ(r.delay, -1);
    // the arena goes on behind the result; a second skip is ignored
    lm->OnClickRandomAIWin();
    EXPECT_EQ(GameManager::declarations().size(), 2u);
    EXPECT_EQ(GameManager::lastResult()->winner, r.winner);
}

// Strikes the figures through PlayerStruck directly, because the order within one blast can't be
// steered by walking.
TEST_F(BombBattleSceneTest, TheEndEventStopsThePeoplesFiguresAndOfTheLastTwoInOneBlastTheSecondHandledWins) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    driver.StepSeconds(0.2);
    const auto body = [this](int seat) { return lm->players[static_cast<size_t>(seat)]->GetComponent<engine::CircleCollider2D>(); };
    // Red and green go first. Two dead decide nothing, so blue and yellow are left for the shared
    // blast.
    lm->PlayerStruck(body(1));
    lm->PlayerStruck(body(2));
    EXPECT_FALSE(GameManager::lastResult());
    // one blast: blue handled first, yellow second
    engine::CircleCollider2D* blue = body(0);
    engine::CircleCollider2D* yellow = body(3);
    // Blue is the third death, which declares the only seat left, yellow, as PLAYER_3. Yellow's
    // own death follows and makes four, for which CheckWin has no winner, so the first declaration
    // stands.
    lm->PlayerStruck(blue);
    lm->PlayerStruck(yellow);
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_3);
    EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(GameManager::declarations().size(), 1u) << "four dead declares nothing";
    driver.Step(1);
    EXPECT_EQ(Dead(), 4);
}

TEST_F(BombBattleSceneTest, AfterTheResultThePeoplesFiguresStandThoughTheirSticksArePushed) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    driver.StepSeconds(0.2);
    // With red, green and yellow dead, blue is the winner and the only figure left that could
    // still be steered.
    for (int s : {1, 2, 3}) lm->PlayerStruck(lm->players[static_cast<size_t>(s)]->GetComponent<engine::CircleCollider2D>());
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
    auto* blue = lm->players[0]->GetComponent<PlayerBombBattle>();
    EXPECT_TRUE(blue->isStop);
    const Vector2 at = Pos(0);
    // The same key for the same half second carried blue over 0.5 up its lane in the steering
    // test; now it must not move at all.
    driver.KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Up));
    driver.StepSeconds(0.5);
    driver.KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Up));
    EXPECT_LT((Pos(0) - at).magnitude(), 1e-3f);
}

// Covers the arena so that no cell counts as free, checks that each user of the free-cell search
// copes with an empty answer, then uncovers it to see the drops return.
TEST_F(BombBattleSceneTest, WithNoFreeCellTheWaveAndThePickupAreSkippedAndComputerFiguresKeepTheirTargets) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.Step(2);
    auto* red = lm->bots[1]->GetComponent<AIBombBattle>();
    ASSERT_TRUE(red->target);
    // a cover over the whole arena takes every cell
    engine::GameObject* cover = engine::GameObject::Create("Cover");
    // Cell centres run from index 0 to 11, so index 5.5 is the arena's middle: in x that is 5.5 *
    // 0.65 = 3.575, halfway between 0 and 7.15.
    cover->transform()->SetPosition({kGridMinX + 5.5f * kCellSize, kGridMinY + 5.5f * kCellSize, 0});
    auto* box = cover->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kColumns * kCellSize, kRows * kCellSize});
    // As a trigger the cover is still found by the free-cell search but does not push the figures
    // about.
    box->SetIsTrigger(true);
    driver.Step(1);
    EXPECT_FALSE(lm->FindValidSpawnPosition());
    const engine::GameObject* kept = red->target.get();
    // With nowhere to go the search must leave the old target, or the figure would have nothing to
    // walk to.
    red->FindTarget();
    EXPECT_EQ(red->target.get(), kept);
    const auto bombs = engine::FindObjectsOfType<BombController>().size();
    lm->Wave();
    lm->SpawnShield();
    // Long enough for a bomb or a pickup that came late, and not at the call, to show up in the
    // counts.
    driver.StepSeconds(6);
    EXPECT_EQ(engine::FindObjectsOfType<BombController>().size(), bombs);
    EXPECT_EQ(engine::FindObjectsOfType<ShieldBombBattle>().size(), 0u);
    // the cells free again, drops come back
    engine::Destroy(cover);
    // A step lets the destroyed cover go before the next wave looks for cells.
    driver.Step(1);
    lm->Wave();
    driver.Step(1);
    // Waves 1 and 2 both drop a single bomb, so one more is expected whether or not the skipped
    // wave counted as a turn.
    EXPECT_EQ(engine::FindObjectsOfType<BombController>().size(), bombs + static_cast<size_t>(lm->numberBomb > 0 ? 1 : 0));
}

// Drives single rays through Explode and compares the pieces, walls and bricks before and after.
// The step after a ray matters: destroyed objects are counted out of their container only then.
TEST_F(BombBattleSceneTest, RaysStopAtWallsAndBreakTheBricksWithinReachWhichOpensTheirCellsToThePaths) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.Step(1);
    // a pillar to the right of cell (0, 1), a brick somewhere with an open cell beside it
    const auto pieces = [] { return engine::FindObjectsOfType<Explosion>().size(); };
    // This bomb only lends its Explode: the rays start at the point passed in, not where the bomb
    // lies.
    engine::GameObject* bombGo = engine::Instantiate(lm->bomb, {0, 0, 0}, engine::Quaternion::identity());
    auto* bomb = bombGo->GetComponent<BombController>();
    const auto walls = lm->wallContainer->childCount();
    size_t before = pieces();
    bomb->Explode(CellCentre(0, 1), {1, 0}, 3);
    EXPECT_EQ(pieces(), before) << "blocked at its first step: no arm on that side";
    driver.Step(1);
    EXPECT_EQ(lm->wallContainer->childCount(), walls) << "walls never break";
    // an open lane: three segments, the last one an end piece
    before = pieces();
    bomb->Explode(CellCentre(0, 1), {0, 1}, 3);
    const auto all = engine::FindObjectsOfType<Explosion>();
    EXPECT_EQ(all.size(), before + 3);
    int ends = 0;
    // The pieces in the scene are all looked at, and it is enough that one of them shows the end
    // look.
    for (auto* e : all) ends += e->end->enabled() ? 1 : 0;
    EXPECT_GE(ends, 1);
    // a brick: its left neighbour open
    engine::Transform* brick = nullptr;
    Vector2 from;
    // The bricks' places aren't fixed here, so the test searches for one it can reach from the
    // left. Left of x = 0 lies outside the arena and is passed over; any collider within
    // kFreeRadius means the cell is taken.
    for (engine::Transform* t : lm->brickContainer->children()) {
        const Vector2 p = Flat(t->position());
        const Vector2 left = p - Vector2{kCellSize, 0};
        if (left.x < 0) continue;
        if (!engine::Physics2D::OverlapCircle(left, kFreeRadius, engine::kAllLayers)) {
            brick = t;
            from = left;
            break;
        }
    }
    ASSERT_NE(brick, nullptr);
    int bi = 0, bj = 0;
    const Vector2 bp = Flat(brick->position());
    lm->graph.WorldToCell(bp, bi, bj);
    // The brick's cell must be closed to begin with, or finding it open after the blast would
    // prove nothing.
    EXPECT_FALSE(lm->graph.IsWalkable(bi, bj));
    const auto bricks = lm->brickContainer->childCount();
    before = pieces();
    bomb->Explode(from, {1, 0}, 2);
    EXPECT_EQ(pieces(), before) << "the brick stops the ray where it stands";
    driver.Step(1);
    EXPECT_EQ(lm->brickContainer->childCount(), bricks - 1) << "0.58 from the centre: within 0.4 of the blocked point";
    EXPECT_TRUE(lm->graph.IsWalkable(bi, bj)) << "the paths go through the broken brick";
    // blocked 0.58 out, a brick 0.07 farther is within reach; one two cells off is not
    EXPECT_LT((bp - (from + Vector2{kRayStep, 0})).magnitude(), kBrickReach);
    // A ray sent the other way stops at -0.58, which is 0.65 + 0.58 = 1.23 from the brick.
    EXPECT_GT((bp - (from + Vector2{-kRayStep, 0})).magnitude(), kBrickReach);
}

// Follows the first wave along the clock: nothing at 4.8 s, a bomb and a pickup by 5.1 s, the
// drop's end, the blast, and the flames gone again.
TEST_F(BombBattleSceneTest, AWaveDropsItsBombWhichGrowsSmallSparksAndBlowsThreeSecondsLaterWithASound) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    driver.StepSeconds(4.8);
    EXPECT_EQ(engine::FindObjectsOfType<BombController>().size(), 0u);
    EXPECT_EQ(engine::FindObjectsOfType<ShieldBombBattle>().size(), 0u);
    driver.StepSeconds(0.3);
    auto bombs = engine::FindObjectsOfType<BombController>();
    ASSERT_EQ(bombs.size(), 1u) << "wave 1: one bomb";
    EXPECT_EQ(lm->turnCount, 1);
    EXPECT_EQ(engine::FindObjectsOfType<ShieldBombBattle>().size(), 1u) << "the first pickup 5 s after the count-down";
    // A Ref turns false once the object is destroyed, which is how the blast is noticed below; the
    // raw pointer would be left dangling.
    engine::Ref<engine::GameObject> b(bombs[0]->gameObject());
    auto* spark = b->transform()->GetChild(0)->gameObject()->GetComponent<AnimatedSpriteRenderer>();
    // The bomb starts larger than its resting scale of 0.65 and shrinks onto it as it drops, with
    // the spark off until then.
    EXPECT_GT(b->transform()->localScale().x, 0.65f);
    EXPECT_FALSE(spark->enabled());
    driver.StepSeconds(0.6);
    EXPECT_NEAR(b->transform()->localScale().x, 0.65f, 1e-3f);
    EXPECT_TRUE(spark->enabled()) << "the drop's end lights the fuse";
    const int frame = spark->animationFrame;
    // 0.6 s at 0.25 s a frame spans at least two turns.
    driver.StepSeconds(0.6);
    EXPECT_NE(spark->animationFrame, frame) << "frames turn every 0.25 s";
    const int sounds = plays[static_cast<const engine::Component*>(lm->explosion.get())];
    // About 1.3 s of the bomb's life have passed by now, so its 3 s fuse ends well within this
    // wait.
    ASSERT_TRUE(driver.WaitUntilSeconds([&b] { return !b; }, 3));
    EXPECT_EQ(plays[static_cast<const engine::Component*>(lm->explosion.get())], sounds + 1);
    bool centre = false;
    for (auto* e : engine::FindObjectsOfType<Explosion>()) centre = centre || e->start->enabled();
    EXPECT_TRUE(centre) << "a start piece at the bomb's cell";
    driver.StepSeconds(1.1);
    EXPECT_EQ(engine::FindObjectsOfType<Explosion>().size(), 0u) << "pieces last 1 s";
}

TEST_F(BombBattleSceneTest, ASecondShieldExpiresWithTheFirstAndABombTurnsSolidForWhatLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    auto* blue = lm->players[0]->GetComponent<PlayerBombBattle>();
    auto* collider = lm->players[0]->GetComponent<engine::CircleCollider2D>();
    blue->HandleSpawnShield();
    EXPECT_TRUE(blue->shield->activeSelf());
    EXPECT_FALSE(collider->enabled());
    driver.StepSeconds(2);
    // Taken 2 s into the first shield. With a timer of its own alone it would last until 7 s; the
    // check at 5.1 s finds it gone with the first.
    blue->HandleSpawnShield();
    driver.StepSeconds(3.1);
    EXPECT_FALSE(blue->shield->activeSelf()) << "the first timer ends both";
    EXPECT_TRUE(collider->enabled());
    // a computer figure's shield is on its child 3's collider
    auto* green = lm->bots[2]->GetComponent<AIBombBattle>();
    green->HandleSpawnShield();
    EXPECT_FALSE(green->BodyCollider()->enabled());
    EXPECT_TRUE(green->shield->activeSelf());
    driver.StepSeconds(5.1);
    EXPECT_TRUE(green->BodyCollider()->enabled());

    // something on the "Bomb" layer that leaves a bomb's trigger becomes solid
    engine::GameObject* bombGo = engine::Instantiate(lm->bomb, {-3, 3, 0}, engine::Quaternion::identity());
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->SetLayer(SV::kBombLayer);
    other->transform()->SetPosition({-3, 3, 0});
    auto* c = other->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.1f);
    c->SetIsTrigger(true);
    // The body makes the plain collider take part in trigger events when its transform is moved.
    engine::Physics2D::AddKinematicBody(other);
    // The overlap has to be noticed first, since only something that was inside can leave. Inside,
    // the collider stays a trigger.
    driver.Step(2);
    EXPECT_TRUE(c->isTrigger());
    // Three units away is clear of the bomb, and leaving is what turns the collider solid.
    other->transform()->SetPosition({-6, 3, 0});
    driver.Step(2);
    EXPECT_FALSE(c->isTrigger());
    engine::Destroy(bombGo);
}

// Pauses with a fuse and a shield both running, waits longer than either has left, then checks
// that each ends as long after the pause as it had left before.
TEST_F(BombBattleSceneTest, ThePauseDialogHoldsFiguresBombsWavesAndShieldsAndTheGamePlaysOnToItsResult) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    // The first bomb comes at about 5 s. The shield is taken at 5.3 s and the pause at 6.3 s,
    // which leaves 5 - 1 = 4 s of shield and 3 - 1.3 = 1.7 s of fuse.
    driver.StepSeconds(5.3);
    ASSERT_EQ(engine::FindObjectsOfType<BombController>().size(), 1u);
    auto* blue = lm->players[0]->GetComponent<PlayerBombBattle>();
    blue->HandleSpawnShield();
    driver.StepSeconds(1);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(driver));
    std::array<Vector2, kSeats> at{};
    for (int s = 0; s < kSeats; ++s) at[static_cast<size_t>(s)] = Pos(s);
    engine::Ref<engine::GameObject> bomb(engine::FindObjectsOfType<BombController>()[0]->gameObject());
    const int turns = lm->turnCount;
    const int sounds = plays[static_cast<const engine::Component*>(lm->explosion.get())];
    // Held through the pause to show that steering stops along with the clocks.
    driver.KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Up));
    // 8 s outlast both the fuse and the shield, so a clock that ran on during the pause would
    // show.
    driver.StepSeconds(8);
    driver.KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Up));
    for (int s = 0; s < kSeats; ++s) EXPECT_LT((Pos(s) - at[static_cast<size_t>(s)]).magnitude(), 1e-4f) << s;
    EXPECT_TRUE(bomb) << "the fuse holds";
    EXPECT_EQ(lm->turnCount, turns);
    EXPECT_EQ(plays[static_cast<const engine::Component*>(lm->explosion.get())], sounds);
    EXPECT_TRUE(blue->shield->activeSelf()) << "the shield's clock holds too";
    EXPECT_FALSE(GameManager::lastResult());
    ASSERT_NO_FATAL_FAILURE(actiontest::ClosePause(driver));
    // resumed in step: the shield had 4 s left, the fuse about 1.7 s
    driver.StepSeconds(3.8);
    EXPECT_TRUE(blue->shield->activeSelf());
    EXPECT_FALSE(bomb);
    driver.StepSeconds(0.4);
    EXPECT_FALSE(blue->shield->activeSelf());
    for (int frame = 0; frame < 30 * 240 && !GameManager::lastResult(); ++frame) {
        // Both people seek the blasts, so the game ends by a third death or, with both gone, by
        // SKIP.
        WalkIntoBlasts({0, 1});
        driver.Step(1);
        if (!lm->players[0] && !lm->players[1] && lm->skipButton->activeSelf()) driver.ClickUI("SkipButton");
    }
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_TRUE(GameManager::lastResult()->force4Player);
}

}  // namespace
