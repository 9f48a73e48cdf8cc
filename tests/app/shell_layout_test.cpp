// The shell's own pieces on a game's screen (the pause button and the next-game panel that
// slides in during play) lie on plain ground: drawn without them, the screen under each is one
// colour, so neither hides a cell, a piece, a control or a label. Every catalogue game, every
// offline mode it offers, a few frames into play, at the driver's 1080 x 1920. The games are dealt
// to a few shards, each its own test, so that they run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/Modules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "hub/catalogue/CatalogueCheck.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/PlayingCanvas.h"
#include "hub/widgets/SelectRandomGame.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"
#include "tests/support/ScreenPicture.h"

using namespace MultiplayerGames;

namespace {

void RegisterOnce() {
    static const bool registered = [] {
        gamehub::RegisterAllModules();
        return true;
    }();
    (void)registered;
}

// The colour most of `r` shows (channels rounded to 8 levels) and the share of the rest.
double ShareOffTheCommonColour(const testsupport::ScreenPicture& p, testsupport::ScreenRect r) {
    std::array<int, 8 * 8 * 8> counts{};
    std::array<engine::Color32, 8 * 8 * 8> sample{};
    bool any = false;
    for (int y = r.minY; y <= r.maxY; ++y)
        for (int x = r.minX; x <= r.maxX; ++x) {
            const engine::Color32 c = p.At(x, y);
            const size_t key = static_cast<size_t>((c.r / 32) * 64 + (c.g / 32) * 8 + c.b / 32);
            if (counts[key]++ == 0) sample[key] = c;
            any = true;
        }
    if (!any) return 0;
    const auto common = std::max_element(counts.begin(), counts.end());
    return p.ShareUnlike(sample[static_cast<size_t>(common - counts.begin())], r, 40);
}

// Particle bursts and smoke pass under anything for a moment and are no cell, counter, control or
// label: the ground is drawn without them. Their objects go to a layer no camera draws meanwhile;
// they keep playing (switched off, a system would drop its particles).
class EffectsHidden {
public:
    static constexpr int kLayer = 31;  // a layer no scene uses
    EffectsHidden() {
        for (engine::ParticleSystem* ps : engine::FindObjectsOfType<engine::ParticleSystem>()) {
            engine::GameObject* go = ps->gameObject();
            // only objects that draw nothing else, so no picture of the game goes with them
            bool onlyEffects = true;
            for (engine::Renderer* r : go->GetComponents<engine::Renderer>())
                onlyEffects = onlyEffects && dynamic_cast<engine::ParticleSystem*>(r) != nullptr;
            if (!onlyEffects || go->layer() == kLayer) continue;
            moved_.emplace_back(go, go->layer());
            go->SetLayer(kLayer);
        }
        for (engine::Camera* cam : engine::FindObjectsOfType<engine::Camera>()) {
            masks_.emplace_back(cam, cam->cullingMask);
            cam->cullingMask &= ~(1 << kLayer);
        }
    }
    ~EffectsHidden() {
        for (auto& [cam, mask] : masks_)
            if (cam) cam->cullingMask = mask;
        for (auto& [go, layer] : moved_)
            if (go) go->SetLayer(layer);
    }
    EffectsHidden(const EffectsHidden&) = delete;
    EffectsHidden& operator=(const EffectsHidden&) = delete;

private:
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> moved_;
    std::vector<std::pair<engine::Ref<engine::Camera>, int>> masks_;
};

// Whole on the screen and out of the bottom banner's strip.
bool Placeable(engine::RectTransform* rt) {
    const engine::Rect box = testsupport::ScreenBoxOf(rt);
    const engine::Rect strip = Orvex::AdCardLayer::BannerRect();
    return box.xMin() >= 0 && box.yMin() >= 0 && box.xMax() <= static_cast<float>(engine::Screen::width) &&
           box.yMax() <= static_cast<float>(engine::Screen::height) && !box.Overlaps(strip);
}

testsupport::ScreenRect RectOf(engine::RectTransform* rt) {
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    testsupport::ScreenRect r = testsupport::ScreenPicture::RectOfCorners(corners, 2);
    r.minX = std::max(r.minX, 0);
    r.minY = std::max(r.minY, 0);
    r.maxX = std::min(r.maxX, engine::Screen::width - 1);
    r.maxY = std::min(r.maxY, engine::Screen::height - 1);
    return r;
}

std::string ModeName(LevelMode m) {
    switch (m) {
        case LevelMode::VS_COMPUTER: return "computer";
        case LevelMode::TWO_PLAYER: return "two";
        case LevelMode::THREE_PLAYER: return "three";
        case LevelMode::FOUR_PLAYER: return "four";
        default: return std::to_string(static_cast<int>(m));
    }
}

// Development aid (GH_SCAN_SPOTS=1; GH_SCAN_SCALE=k for a smaller panel, GH_SCAN_X=x for both
// centred x in from the right edge): prints the heights where each piece would lie on plain ground.
template <class Plain>
void ScanSpots(const std::string& scene, const std::string& mode, SelectRandomGame* panel, engine::RectTransform* pause,
               const Plain& plainUnder, double most) {
    if (const char* sc = std::getenv("GH_SCAN_SCALE")) {
        const float k = std::strtof(sc, nullptr);
        panel->transform()->SetLocalScale({k, k, 1});
    }
    std::string freePause, freePanel;
    const engine::Vector2 keepPause = pause->anchoredPosition(), keepPanel = panel->rectTransform->anchoredPosition();
    const float keepInX = panel->playInX;
    float pauseX = keepPause.x;
    if (const char* sx = std::getenv("GH_SCAN_X")) {
        panel->playInX = -std::strtof(sx, nullptr);
        pauseX = panel->playInX;
    }
    for (int y = -1000; y <= 1000; y += 20) {
        const float fy = static_cast<float>(y);
        panel->rectTransform->SetAnchoredPosition({panel->playInX, fy});
        if (Placeable(panel->rectTransform.get()) && plainUnder(panel->rectTransform.get()) <= most) freePanel += " " + std::to_string(y);
        pause->SetAnchoredPosition({pauseX, fy});
        if (Placeable(pause) && plainUnder(pause) <= most) freePause += " " + std::to_string(y);
    }
    pause->SetAnchoredPosition(keepPause);
    panel->playInX = keepInX;
    panel->rectTransform->SetAnchoredPosition(keepPanel);
    panel->transform()->SetLocalScale({1, 1, 1});
    std::printf("SPOTS %s %s\n  panel:%s\n  pause:%s\n", scene.c_str(), mode.c_str(), freePanel.c_str(), freePause.c_str());
}

}  // namespace

constexpr LevelMode kModes[] = {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER, LevelMode::THREE_PLAYER, LevelMode::FOUR_PLAYER};
constexpr int kShards = 6;

// Every catalogue game in every offline mode it offers: the shards together check them all.
TEST(ShellLayout, TheShardsCoverTheCatalogue) {
    RegisterOnce();
    int cases = 0;
    for (int i = 0; i < GameInfo::GetGameCount(); ++i)
        for (LevelMode mode : kModes) cases += MaskHasMode(GameInfo::GetModeMask(GameInfo::GetGameName(i)), mode) ? 1 : 0;
    EXPECT_GE(cases, 40);
}

class ShellLayoutShard : public testing::TestWithParam<int> {};

TEST_P(ShellLayoutShard, ThePauseButtonAndTheNextGamePanelLieOnPlainGround) {
    RegisterOnce();
    // share of a piece's rectangle that may differ from its ground (antialiased edges)
    constexpr double kMostOff = 0.03;
    constexpr int kMoments = 4;
    constexpr float kBetweenMoments = 1.5f;
    int checked = 0;
    for (int i = GetParam(); i < GameInfo::GetGameCount(); i += kShards) {
        const std::string game = GameInfo::GetGameName(i);
        for (LevelMode mode : kModes) {
            if (!MaskHasMode(GameInfo::GetModeMask(game), mode)) continue;
            const std::string scene = hub::SceneOfEntry(game, mode);
            SCOPED_TRACE(scene + " / " + ModeName(mode));
            testsupport::Driver driver(7);
            engine::EventSystem::Install();
            UICountDown::ResetCache();
            GameManager::Reset();
            GameManager::ChangeLevelMode(mode);
            ASSERT_TRUE(driver.LoadScene(scene));
            for (int step = 0; step < 450 && !GameManager::IsPlaying(); ++step) driver.Step(2);
            driver.Step(4);

            auto* canvas = engine::FindObjectOfType<PlayingCanvas>();
            ASSERT_NE(canvas, nullptr);
            auto* panel = canvas->selectRandomGame ? canvas->selectRandomGame->GetComponent<SelectRandomGame>() : nullptr;
            auto* pause = engine::FindObjectOfType<UIPauseButton>();
            ASSERT_NE(panel, nullptr);
            ASSERT_NE(pause, nullptr);
            // the panel where it rests while shown
            panel->rectTransform->SetAnchoredPosition({panel->playInX, panel->playY});

            engine::GameObject* shell = panel->transform()->parent()->gameObject();
            auto* pauseRt = pause->gameObject()->GetComponent<engine::RectTransform>();
            // the ground at a few moments of play, so that what moves is seen in more than one place
            std::vector<testsupport::ScreenPicture> grounds;
            for (int moment = 0; moment < kMoments; ++moment) {
                if (moment > 0) driver.StepSeconds(kBetweenMoments);
                shell->SetActive(false);
                {
                    const EffectsHidden hidden;
                    grounds.push_back(testsupport::ScreenPicture::Take());
                }
                shell->SetActive(true);
            }
            const auto plainUnder = [&](engine::RectTransform* rt) {
                double worst = 0;
                for (const auto& g : grounds) worst = std::max(worst, ShareOffTheCommonColour(g, RectOf(rt)));
                return worst;
            };
            if (std::getenv("GH_SCAN_SPOTS")) ScanSpots(scene, ModeName(mode), panel, pauseRt, plainUnder, kMostOff);
            EXPECT_LE(plainUnder(panel->rectTransform.get()), kMostOff) << "under the next-game panel";
            EXPECT_LE(plainUnder(pauseRt), kMostOff) << "under the pause button";
            EXPECT_TRUE(Placeable(panel->rectTransform.get())) << "the next-game panel leaves the screen or meets the banner";
            EXPECT_TRUE(Placeable(pauseRt)) << "the pause button leaves the screen or meets the banner";
            EXPECT_FALSE(testsupport::ScreenBoxOf(panel->rectTransform.get()).Overlaps(testsupport::ScreenBoxOf(pauseRt)))
                << "the next-game panel meets the pause button";
            ++checked;
            engine::World::Get().DestroyAll();
        }
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(ShellLayout, ShellLayoutShard, testing::Range(0, kShards));
