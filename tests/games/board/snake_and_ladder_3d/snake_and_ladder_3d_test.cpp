// The 3D snakes and ladders: board look-ups, the die's reading and physics, pawns' walks and
// milestones, and whole games (against the computer and between two people) to the on-screen
// result, with nothing declared to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/AudioAgent.h"
#include "framework/settings/AudioSetting.h"
#include "games/board/snake_and_ladder_3d/SceneValues.h"
#include "games/board/snake_and_ladder_3d/SnakeAndLadders3D.h"
#include "games/board/snake_and_ladder_3d/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace SnakeAndLadders;
using MultiplayerGames::GameManager;

namespace {

TEST(SnakeAndLadderWorldTablesTest, EveryBoardHasItsTableAndNoneLeadsToTheEnd) {
    for (int b = 0; b < MapManager::kMaps; ++b) {
        const auto& t = MilestoneTable(b);
        ASSERT_EQ(t.size(), 101u);
        int jumps = 0;
        for (int sq = 0; sq <= 100; ++sq) {
            EXPECT_NE(t[sq], 100) << b << ":" << sq;
            EXPECT_TRUE(t[sq] == 0 || (t[sq] >= 1 && t[sq] < 100)) << b << ":" << sq;
            jumps += t[sq] != 0;
        }
        EXPECT_GE(jumps, 10) << b;
        EXPECT_EQ(t[0], 0);
        EXPECT_EQ(t[100], 0);
    }
}

class SnakeAndLadderWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EventSystem::Install();
        engine::Physics::Install();
        GameManager::Reset();
        MultiplayerGames::RegisterWidgetTemplates();
        RegisterSnakeAndLadderWorld();
        ASSERT_NO_FATAL_FAILURE(Load());
    }
    void TearDown() override { GameManager::Reset(); }
    void Load() {
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        driver.Step(2);
        map = engine::FindObjectOfType<MapManager>();
        dice = engine::FindObjectOfType<Dice>();
        ui = UIManager::instance.get();
        ASSERT_TRUE(map && dice && ui);
        ASSERT_EQ(playerMove::totalPlayerMove.size(), 2u);
        p1 = playerMove::totalPlayerMove[0].get();
        p2 = playerMove::totalPlayerMove[1].get();
    }
    void Swipe() { driver.Drag({540, 400}, {540, 1100}, 8); }
    // Puts a pawn on a square, model and place.
    void Place(playerMove* p, int square) {
        p->currenPos = square;
        const engine::Vector3 n = map->GetPosition(square);
        p->transform()->SetPosition({n.x, p->transform()->position().y, n.z});
    }
    // Plays turns (swiping for people) until a pawn wins; false past `maxTurns`.
    bool PlayToTheEnd(int maxTurns) {
        for (int turn = 0; turn < maxTurns && !playerMove::isWinning; ++turn) {
            const int before = dice->currenPlayer;
            if (!dice->ComputerOnTurn()) {
                if (!driver.WaitUntil([&] { return !dice->isRolling; }, 300)) return false;
                Swipe();
                if (!dice->isRolling) return false;
            }
            if (!driver.WaitUntil([&] { return playerMove::isWinning || (dice->currenPlayer != before && !dice->isRolling); },
                                  2000))
                return false;
        }
        return playerMove::isWinning;
    }

    testsupport::Driver driver;
    MapManager* map = nullptr;
    Dice* dice = nullptr;
    UIManager* ui = nullptr;
    playerMove* p1 = nullptr;
    playerMove* p2 = nullptr;
};

TEST_F(SnakeAndLadderWorldTest, PathsAndMilestonesClamp) {
    ASSERT_EQ(map->SquareCount(), 100);
    EXPECT_EQ(map->GetPath(97, 3).size(), 3u);
    EXPECT_EQ(map->GetPath(97, 6).size(), 3u);
    EXPECT_TRUE(map->GetPath(10, -2).empty());
    EXPECT_EQ(map->GetPath(0, 2)[1], map->GetPosition(2));
    EXPECT_EQ(map->CheckMilestones(-5), map->mileStones[1]);
    EXPECT_EQ(map->CheckMilestones(500), map->mileStones[100]);
    EXPECT_EQ(map->mileStones, MilestoneTable(map->chosenMap));
    // the chosen board's art alone is shown
    for (int b = 0; b < MapManager::kMaps; ++b) EXPECT_EQ(map->maps[b]->activeSelf(), b == map->chosenMap);
    // the next player wraps back to the first
    EXPECT_EQ(dice->playerNumber, 2);
    dice->currenPlayer = 2;
    dice->OnNextTurn();
    EXPECT_EQ(dice->currenPlayer, 1);
}

TEST_F(SnakeAndLadderWorldTest, ARestingDieReadsTheFaceWhoseMarkerIsHighest) {
    const std::pair<engine::Vector3, int> poses[] = {
        {{0, 0, 0}, 1}, {{180, 0, 0}, 6}, {{-90, 0, 0}, 2}, {{90, 0, 0}, 5}, {{0, 0, 90}, 3}, {{0, 0, -90}, 4},
    };
    for (auto [euler, face] : poses) {
        dice->transform()->SetRotation(engine::Quaternion::Euler(euler));
        EXPECT_EQ(dice->ReadTopFace(), face) << euler.x << "," << euler.y << "," << euler.z;
    }
}

TEST_F(SnakeAndLadderWorldTest, ThrownDiceAlwaysRestAndAreRead) {
    std::set<int> faces;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        dice->currenPlayer = 1;
        dice->OnNextTurn();  // back to the rest pose; now player 2, the computer, throws by itself
        ASSERT_TRUE(dice->ComputerOnTurn());
        const int before = p2->currenPos;
        const double t0 = engine::Time::time;
        ASSERT_TRUE(driver.WaitUntil([&] { return p2->currenPos != before || p2->isWalking() || !dice->isRolling; }, 1200))
            << "seed " << seed;
        EXPECT_LT(engine::Time::time - t0, Dice::kComputerDelay + Dice::kGiveUpAfter + 4.5);
        EXPECT_GE(dice->point, 1);
        EXPECT_LE(dice->point, 6);
        faces.insert(dice->point);
        ASSERT_TRUE(driver.WaitUntil([&] { return !p2->isWalking() && dice->currenPlayer == 1; }, 1500));
        Place(p2, 0);
    }
    EXPECT_GE(faces.size(), 3u);
}

// Many seeded throws by the computer: the die never leaves the tray (walls, floor and lid hold
// it), is read only lying flat with the read face straight up, and the reading takes the time
// the turn gives it (a rest poll from 2.475 s on, set down by 10.5 s at the latest).
TEST_F(SnakeAndLadderWorldTest, EveryThrowStaysInTheTrayAndIsReadLyingFlat) {
    namespace SV = SceneValues;
    // both pawns past any walk: every result passes the turn at once
    Place(p1, 100);
    Place(p2, 100);
    int heard = 0, readFace = 0;
    double readAt = 0, resultAt = 0;
    Dice::OnResultRollingPlayer2.AddListener([&](int r) {
        ++heard;
        resultAt = engine::Time::time;
        EXPECT_EQ(r, readFace);
    });
    // when it is read, the face is the one straight up, on a die lying flat on the floor
    const auto lyingFlatWithUp = [&](int face) {
        engine::Transform* t = dice->transform();
        const engine::Vector3 up = (t->GetChild(face - 1)->position() - t->position()).normalized();
        return engine::Vector3::Dot(up, engine::Vector3::up()) > 0.999f && std::fabs(t->position().y - SV::kDieSize / 2) < 0.05f;
    };
    const float inX = SV::kTrayHalfWidth - SV::kTrayWallThickness / 2, inNear = SV::kTrayNear + SV::kTrayWallThickness / 2,
                inFar = SV::kTrayFar - SV::kTrayWallThickness / 2;
    int setDown = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed * 7919u);
        dice->currenPlayer = 1;
        dice->OnNextTurn();  // the computer throws after its delay
        ASSERT_TRUE(dice->ComputerOnTurn());
        const int before = heard;
        const double t0 = engine::Time::time;
        double thrownAt = -1;
        float lowest = 1e9f, highest = -1e9f, widest = 0, nearest = 0, farthest = -1e9f;
        readFace = 0;
        ui->bigScore->text.clear();
        for (int frame = 0; frame < 600 && heard == before; ++frame) {
            driver.Step(1);
            if (thrownAt < 0 && dice->rb->useGravity()) thrownAt = engine::Time::time;
            if (!readFace && !ui->bigScore->text.empty()) {
                readFace = dice->point;
                readAt = engine::Time::time;
                EXPECT_TRUE(lyingFlatWithUp(readFace)) << "read face " << readFace << " is not straight up: height " << dice->transform()->position().y;
            }
            const engine::Vector3 p = dice->transform()->position();
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
            widest = std::max(widest, std::fabs(p.x));
            nearest = nearest == 0 ? p.z : std::min(nearest, p.z);
            farthest = std::max(farthest, p.z);
        }
        ASSERT_EQ(heard, before + 1) << "no result";
        // the centre stays half a die inside the walls, above the floor and under the lid
        EXPECT_GE(lowest, SV::kDieSize / 2 - 0.3f);
        EXPECT_LE(highest, SV::kTrayLid - SV::kDieSize / 2 + 0.3f);
        EXPECT_LE(widest, inX - SV::kDieSize / 2 + 0.3f);
        EXPECT_GE(nearest, inNear + SV::kDieSize / 2 - 0.3f);
        EXPECT_LE(farthest, inFar - SV::kDieSize / 2 + 0.3f);
        // the computer's delay, then the read at a rest poll, then the result 2 s later
        EXPECT_NEAR(thrownAt - t0, Dice::kComputerDelay, 0.1);
        EXPECT_GE(readAt - thrownAt, Dice::kFirstWait + Dice::kPollWait - 0.05);
        EXPECT_LE(readAt - thrownAt, Dice::kGiveUpAfter + Dice::kPollWait + 0.05);
        EXPECT_NEAR(resultAt - readAt, Dice::kShowFaceAfter + Dice::kRaiseResultAfter, 0.1);
        setDown += readAt - thrownAt > Dice::kGiveUpAfter - 0.05;
        ASSERT_TRUE(driver.WaitUntil([&] { return dice->currenPlayer == 1 && !dice->isRolling; }, 60));
    }
    // a throw that ends balanced on an edge is rare, not the rule
    EXPECT_LE(setDown, 6);
}

TEST_F(SnakeAndLadderWorldTest, WalksGlidesAndTheExactFinish) {
    // on 97 a 4 passes the turn, a 3 wins
    Place(p1, 97);
    dice->isRolling = true;
    p1->MoveByDice(4);
    driver.Step(1);
    EXPECT_EQ(p1->currenPos, 97);
    EXPECT_EQ(dice->currenPlayer, 2);
    // a milestone glides the pawn to its target and the text shows it
    int from = 0;
    for (int sq = 2; sq < 90 && !from; ++sq)
        if (map->mileStones[sq] != 0 && map->mileStones[sq - 1] == 0) from = sq;
    ASSERT_GT(from, 0);
    Place(p2, from - 1);
    p2->MoveByDice(1);
    ASSERT_TRUE(driver.WaitUntil([&] { return !p2->isWalking(); }, 600));
    EXPECT_EQ(p2->currenPos, map->mileStones[from]);
    EXPECT_EQ(ui->playerCurrentPosText[1]->text, std::to_string(map->mileStones[from]));
    const engine::Vector3 target = map->GetPosition(map->mileStones[from]);
    EXPECT_NEAR(p2->transform()->position().x, target.x, 1e-3);
    EXPECT_NEAR(p2->transform()->position().z, target.z, 1e-3);
    // two on one square shrink to 0.3, 0.8 apart; the one that stays keeps the shared look
    Place(p1, 40);
    Place(p2, 40);
    Dice::SoftPlayersStandingOnSamePosition(playerMove::totalPlayerMove, 40);
    driver.StepSeconds(0.5);
    EXPECT_NEAR(p1->Model()->localScale().x, 0.3f, 1e-3);
    EXPECT_NEAR(p2->Model()->localPosition().x - p1->Model()->localPosition().x, 0.8f, 1e-3);
    // then 97 + 3 wins
    Place(p1, 97);
    p1->MoveByDice(3);
    ASSERT_TRUE(driver.WaitUntil([] { return playerMove::isWinning; }, 600));
    EXPECT_EQ(ui->bigScore->text, "P1 Win");
    EXPECT_EQ(p1->currenPos, 100);
    driver.StepSeconds(1.5);
    EXPECT_NEAR(p1->flag->transform()->localScale().x, 0, 1e-3);
    // after a win nothing more is thrown
    const int point = dice->point;
    Swipe();
    driver.StepSeconds(4);
    EXPECT_EQ(dice->point, point);
    EXPECT_TRUE(GameManager::declarations().empty());
}

TEST_F(SnakeAndLadderWorldTest, AgainstTheComputerAndWithTheSwitchGamesEndOnScreen) {
    Place(p1, 88);
    Place(p2, 88);
    ASSERT_TRUE(PlayToTheEnd(60));
    EXPECT_TRUE(ui->bigScore->text == "P1 Win" || ui->bigScore->text == "P2 Win") << ui->bigScore->text;
    EXPECT_TRUE(GameManager::declarations().empty());
    EXPECT_FALSE(GameManager::lastResult());

    // the scene again in the same run, two people: the first game's pawns are gone
    ASSERT_NO_FATAL_FAILURE(Load());
    EXPECT_FALSE(playerMove::isWinning);
    dice->Pvp(1);
    Place(p1, 88);
    Place(p2, 88);
    ASSERT_TRUE(PlayToTheEnd(60));
    EXPECT_TRUE(ui->bigScore->text == "P1 Win" || ui->bigScore->text == "P2 Win") << ui->bigScore->text;
    EXPECT_TRUE(GameManager::declarations().empty());
}

// The banner ad strip along the bottom edge covers neither the buttons, the throw hint, the dice
// tray nor the die, before a throw and once the camera is back for the next, on the window's shape
// and on a tall phone.
// Effects follow the player's sound setting, the music its music setting; the music no longer
// starts by itself.
TEST_F(SnakeAndLadderWorldTest, SoundsAndMusicFollowThePlayersSettings) {
    Orvex::AudioAgent::Ops().play = engine::AudioSource::PlayFromAgent;
    SoundManager* sound = SoundManager::Instance.get();
    ASSERT_NE(sound, nullptr);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "settings on" : "settings off");
        if (Orvex::AudioSetting::IsSoundOn() != on) Orvex::AudioSetting::ToggleSound();
        if (Orvex::AudioSetting::IsMusicOn() != on) Orvex::AudioSetting::ToggleMusic();
        sound->Play(sound->Jump);
        EXPECT_EQ(sound->EffectsSource->isPlaying(), on);
        driver.StepSeconds(3);
        sound->PlayDelay(sound->PointShow, 0.33f);
        driver.StepSeconds(0.4);
        EXPECT_EQ(sound->EffectsSource->isPlaying(), on);
        driver.StepSeconds(3);
        // a scene with music: a holder of its own, its music started at its start
        engine::GameObject* go = engine::GameObject::Create("MusicHolder");
        auto* music = go->AddComponent<engine::AudioSource>();
        music->SetClip(engine::AudioClip::Load("Sounds/SnakeAndLadders/jump"));
        music->loop = true;
        SoundManager::Instance.reset();
        auto* holder = go->AddComponent<SoundManager>();
        holder->MusicSource = music;
        driver.Step(2);
        EXPECT_EQ(music->isPlaying(), on);
        engine::DestroyImmediate(go);
        SoundManager::Instance = sound;
    }
    Orvex::AudioAgent::Ops() = {};
}

TEST_F(SnakeAndLadderWorldTest, TheButtonsTrayAndDieClearTheBannerStrip) {
    const auto expectClear = [this](const char* when) {
        SCOPED_TRACE(when);
        for (const char* name : {"HomeButton", "TwoPlayers"}) EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
        // the throw hint shows only on a person's turn
        if (engine::GameObject::Find("TutorialArrow")) {
            EXPECT_TRUE(testsupport::UiClearOfBannerStrip("TutorialArrow"));
        }
        for (const char* name : {"TrayFloor", "TrayFar", "TrayLeft", "TrayRight"}) {
            engine::GameObject* go = engine::GameObject::Find(name);
            ASSERT_NE(go, nullptr) << name;
            EXPECT_TRUE(testsupport::ClearOfBannerStrip(go->GetComponent<engine::Renderer>()));
        }
        for (const engine::Renderer* r : dice->GetComponentsInChildren<engine::Renderer>())
            EXPECT_TRUE(testsupport::ClearOfBannerStrip(r));
    };
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(Load());
        expectClear("at the start");
        ASSERT_TRUE(driver.WaitUntil([this] { return !dice->isRolling; }, 300));
        const int before = dice->currenPlayer;
        driver.Drag({w / 2.f, h * 0.2f}, {w / 2.f, h * 0.57f}, 8);
        ASSERT_TRUE(driver.WaitUntil([this] { return dice->isRolling; }, 60)) << "the swipe threw nothing";
        // the camera follows the pawn (and the other side's throw), then comes back for the next
        ASSERT_TRUE(driver.WaitUntil([this, before] { return dice->currenPlayer != before; }, 900));
        ASSERT_TRUE(driver.WaitUntil([this] {
            const CameraManager* cam = CameraManager::instance.get();
            return !dice->isRolling && cam && (cam->transform()->position() - cam->originalPos).magnitude() < 0.01f;
        }, 1800));
        expectClear("after a throw");
    }
}

// On phones narrower than 9:16 the board, the die tray and the buttons stay inside the screen.
TEST_F(SnakeAndLadderWorldTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(Load());
        testsupport::ExpectDrawnInsideScreen(engine::GameObject::Find("Board"));
        for (const char* name : {"TrayFloor", "TrayFar", "TrayLeft", "TrayRight"}) testsupport::ExpectDrawnInsideScreen(engine::GameObject::Find(name));
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace
