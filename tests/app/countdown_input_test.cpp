// Input counts only while a game is playing: taps and clicks all over a game's screen during its
// count-down leave the game exactly as a count-down without them does, in every board and
// online game of the catalogue and every mode it offers (online against the substitute
// opponent, on this device alone). Headless runs are deterministic, so the
// scene after the count-down is compared object by object with a run that had no input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/online/room/GameOverOnline.h"
#include "hub/catalogue/CatalogueCheck.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/ShellButtons.h"
#include "services/online/ApiConnector.h"
#include "services/online/SocketManagerVexa.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

void RegisterOnce() {
    static const bool registered = [] {
        gamehub::RegisterAllModules();
        return true;
    }();
    (void)registered;
}

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", std::abs(v) < 5e-4f ? 0.f : v);
    return buf;
}
std::string Vec(engine::Vector3 v) { return Number(v.x) + "," + Number(v.y) + "," + Number(v.z); }
std::string Col(engine::Color c) { return Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," + Number(c.a); }

// Every active object: its place in the hierarchy, transform, and what it shows.
std::vector<std::string> Snapshot() {
    std::vector<std::string> out;
    engine::World::Get().ForEachInHierarchy(
        [&](engine::GameObject* go) {
            engine::Transform* t = go->transform();
            std::string path = go->name();
            for (engine::Transform* p = t->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
            std::string line = path + " @" + Vec(t->position()) + " r" + Vec(t->eulerAngles()) + " s" + Vec(t->localScale());
            if (auto* sr = go->GetComponent<engine::SpriteRenderer>())
                line += " sprite " + (sr->sprite ? sr->sprite->name : std::string("-")) + " " + Col(sr->color) +
                        (sr->enabled() ? "" : " off");
            if (auto* img = go->GetComponent<engine::Image>())
                line += " image " + (img->sprite ? img->sprite->name : std::string("-")) + " " + Col(img->color);
            if (auto* text = go->GetComponent<engine::Text>()) line += " text '" + text->text + "' " + Col(text->color);
            if (auto* cam = go->GetComponent<engine::Camera>()) line += " background " + Col(cam->backgroundColor);
            out.push_back(line);
            return true;
        },
        false);
    return out;
}

// The shell's own buttons (pause, home and the like, and the online games' settings popup)
// answer during the count-down by design.
bool OnShellButton(engine::Vector2 screen) {
    const engine::RaycastResult hit = engine::EventSystem::RaycastUI(screen);
    if (!hit.isValid()) return false;
    // the button that takes the press
    for (engine::Transform* t = hit.gameObject->transform(); t; t = t->parent()) {
        engine::GameObject* go = t->gameObject();
        if (!go->GetComponent<engine::Button>()) continue;
        return go->GetComponent<UIPauseButton>() || go->GetComponent<GoHomeButton>() || go->GetComponent<SceneLoadButton>() ||
               go->GetComponent<PauseOnline>();
    }
    return false;
}

struct Outcome {
    std::vector<std::string> scene;
    int taps = 0;
    bool played = false;
    int startFrame = 0;  // the frame play began at
};

// Loads `scene` in `mode`, with input at every step of the count-down up to `inputUntil` frames
// (none for 0), and takes the snapshot a fixed number of frames after the game has begun.
Outcome Play(const std::string& scene, LevelMode mode, int inputUntil) {
    constexpr int kWidth = 1080, kHeight = 1920, kColumns = 6, kRows = 10;  // the driver's screen
    constexpr int kFramesAfterStart = 4;
    Outcome run;
    testsupport::Driver driver(7);
    engine::EventSystem::Install();
    UICountDown::ResetCache();
    GameManager::Reset();
    GameManager::ChangeLevelMode(mode);
    if (mode == LevelMode::ONLINE_PLAYER) {
        // a substitute opponent's room: the game plays on this device alone
        ApiConnector::Instance()->userId = "4";
        ApiConnector::Instance()->roomId = "4___5";
        SocketManagerVexa::Instances()->isFakeOnline = true;
    }
    if (!driver.LoadScene(scene)) return run;
    // two frames a step either way (a tap or a click takes two), so both runs meet the start
    // of play at the same frame
    for (int step = 0; step < 450 && !GameManager::IsPlaying(); ++step) {
        run.startFrame += 2;
        // every other step on one of the buttons shown now, the others on a grid over the screen;
        // taps and mouse clicks alternate
        std::vector<engine::Vector2> buttons;
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (auto at = testsupport::Driver::UIScreenCenter(b->gameObject()->name())) buttons.push_back(*at);
        const int cell = step / 2 % (kColumns * kRows);
        const engine::Vector2 p = step % 2 == 1 && !buttons.empty()
                                      ? buttons[static_cast<size_t>(step / 2) % buttons.size()]
                                      : engine::Vector2{(0.5f + static_cast<float>(cell % kColumns)) * kWidth / kColumns,
                                                        (0.5f + static_cast<float>(cell / kColumns)) * kHeight / kRows};
        if (run.startFrame > inputUntil || OnShellButton(p)) {
            driver.Step(2);
            continue;
        }
        ++run.taps;
        if (step / 2 % 2 == 0)
            driver.Tap(p);
        else
            driver.Click(p);
    }
    if (!GameManager::IsPlaying()) return run;
    run.played = true;
    driver.Step(kFramesAfterStart);
    run.scene = Snapshot();
    engine::World::Get().DestroyAll();
    return run;
}

struct Case {
    std::string scene;
    LevelMode mode;
};

std::string ModeName(LevelMode m) {
    switch (m) {
        case LevelMode::VS_COMPUTER: return "computer";
        case LevelMode::TWO_PLAYER: return "two";
        case LevelMode::THREE_PLAYER: return "three";
        case LevelMode::FOUR_PLAYER: return "four";
        case LevelMode::ONLINE_PLAYER: return "online against the substitute";
        default: return std::to_string(static_cast<int>(m));
    }
}

// The first line where two snapshots part.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return "without input: " + a[i] + "\n   with input: " + b[i];
    return a.size() == b.size() ? "" : "object count " + std::to_string(a.size()) + " / " + std::to_string(b.size());
}

}  // namespace

TEST(CountDownInput, TapsDuringTheCountDownChangeNothingInAnyBoardOrOnlineGame) {
    RegisterOnce();
    const char* const games[] = {"Checkers",  "ConnectFour", "Reversi",    "YachtDice", "SnakeAndLadder", "HareAndHounds",
                                 "Orbito",    "TicTacStack", "ColorPawn",  "NineMensMorris", "Ludo",   "TicTacToe",
                                 "BattleShip"};
    const LevelMode modes[] = {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER, LevelMode::THREE_PLAYER, LevelMode::FOUR_PLAYER,
                               LevelMode::ONLINE_PLAYER};
    std::vector<Case> cases;
    for (const char* game : games)
        for (LevelMode mode : modes)
            if (MaskHasMode(GameInfo::GetModeMask(game), mode))
                cases.push_back({mode == LevelMode::ONLINE_PLAYER ? std::string(game) + "Online" : hub::SceneOfEntry(game, mode), mode});
    ASSERT_GE(cases.size(), 30u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + " / " + ModeName(c.mode));
        const Outcome quiet = Play(c.scene, c.mode, 0);
        if (!quiet.played) {
            ADD_FAILURE() << "the count-down never ended";
            continue;
        }
        // the comparison holds only if a run repeats itself exactly
        if (Play(c.scene, c.mode, 0).scene != quiet.scene) {
            ADD_FAILURE() << "a run without input does not repeat itself";
            continue;
        }
        // every tap and click let go before the count-down's last frames
        const Outcome tapped = Play(c.scene, c.mode, quiet.startFrame - 4);
        if (!tapped.played) {
            ADD_FAILURE() << "the count-down never ended with taps";
            continue;
        }
        EXPECT_GT(tapped.taps, 20);
        EXPECT_EQ(FirstDifference(quiet.scene, tapped.scene), "");
    }
}

