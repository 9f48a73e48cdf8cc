// The registered widget templates, the scene builders, and pictures of them drawn headless.
// GAMEHUB_KEEP_SCREENSHOTS=<folder> keeps the pictures for a look.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/window/Window.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/WidgetTemplates.h"
#include "framework/utils/TransformUtility.h"
#include "services/ads/AdCardLayer.h"
#include "tests/hub/widgets/WidgetTestSupport.h"
#include "tests/support/BannerStrip.h"

using namespace MultiplayerGames;

namespace {

class WidgetTemplatesTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterWidgetTemplates();
    }
    static float ZAngle(engine::Transform* t) {
        float z = t->localEulerAngles().z;
        return z < 0 ? z + 360 : z;
    }
};

TEST_F(WidgetTemplatesTest, BothTemplatesAreRegistered) {
    EXPECT_TRUE(engine::Templates::Has("UI/PlayingScene/CountDown"));
    EXPECT_TRUE(engine::Templates::Has("UI/PlayingScene/ViewFader"));
}

TEST_F(WidgetTemplatesTest, CountDownTemplateCountsThreeTwoOneGoThenStarts) {
    auto* copy = engine::Instantiate(engine::Templates::Get(UICountDown::kTemplatePath));
    ASSERT_NE(copy, nullptr);
    auto* cd = copy->GetComponent<UICountDown>();
    ASSERT_NE(cd, nullptr);
    ASSERT_EQ(cd->counterDefinitions.size(), 4u);
    for (const auto& step : cd->counterDefinitions) {
        EXPECT_NE(step.sprite, nullptr);
        EXPECT_LE(step.visibleTime, step.time);  // each picture has gone before the next
    }
    EXPECT_EQ(cd->counterDefinitions[0].sprite->name, "3");
    EXPECT_EQ(cd->counterDefinitions[3].sprite->name, "GO");
    auto* counter = copy->transform()->Find("counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(counter->gameObject()->GetComponent<engine::Image>(), nullptr);
    EXPECT_NE(copy->GetComponent<engine::Canvas>(), nullptr);
    engine::Destroy(copy);
    driver.Step();

    double start = Now(), at = -1;
    UICountDown::StartCountdown([&] {
        GameManager::StartGame(true);
        at = Now() - start;
    });
    EXPECT_EQ(GameManager::levelState(), LevelState::INITIAL);
    ASSERT_TRUE(driver.WaitUntil([&] { return at >= 0; }, 200));
    EXPECT_NEAR(at, 3.5, 2 * driver.frameSeconds);
    EXPECT_TRUE(GameManager::IsPlaying());
    driver.Step();
    EXPECT_EQ(engine::FindObjectOfType<UICountDown>(), nullptr);
}

TEST_F(WidgetTemplatesTest, ViewFaderTemplateFadesAndGoes) {
    UIViewFader::FadeView();
    auto* fader = engine::FindObjectOfType<UIViewFader>();
    ASSERT_NE(fader, nullptr);
    engine::Ref<engine::GameObject> copy(fader->gameObject());
    auto* tint = fader->GetComponentInChildren<engine::Image>();
    ASSERT_NE(tint, nullptr);
    EXPECT_FALSE(tint->raycastTarget);  // taps go through to the game
    driver.Step(7);  // 0.233 s: nearly dark
    EXPECT_NEAR(tint->color.a, 0.8f, 0.01f);
    driver.StepSeconds(0.35);
    EXPECT_FALSE(copy);
}

TEST_F(WidgetTemplatesTest, ScoreboardHasALabelPerSeatAndTurnsTheTopSeats) {
    for (int seats : {2, 3, 4}) {
        SCOPED_TRACE(seats);
        GameManager::ChangeLevelMode(seats == 2 ? LevelMode::TWO_PLAYER : seats == 3 ? LevelMode::THREE_PLAYER : LevelMode::FOUR_PLAYER);
        ASSERT_TRUE(driver.LoadScene("WidgetScene"));
        engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
        UIScoreboard* board = WidgetScene::AddScoreboard(canvas->transform(), seats);
        driver.Step(2);
        engine::Ref<engine::Text> labels[] = {board->player1Score, board->player2Score, board->player3Score, board->player4Score};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(static_cast<bool>(labels[i]), i < seats);
            if (i >= seats) continue;
            EXPECT_EQ(labels[i]->text, "0");
            engine::Transform* chip = board->transform()->Find("player" + std::to_string(i + 1) + "Score");
            ASSERT_NE(chip, nullptr);
            EXPECT_NEAR(ZAngle(chip), i % 2 == 1 ? 180 : 0, 1e-3);  // seats 2 and 4 sit at the top
            auto* plate = chip->gameObject()->GetComponent<engine::Image>();
            ASSERT_NE(plate, nullptr);
            EXPECT_GE(labels[i]->fontSize, 60);  // read across the table
            board->UpdateScore(static_cast<Player>(i), 10 + i);
            EXPECT_EQ(labels[i]->text, std::to_string(10 + i));
        }
    }
}

// With people at the top the top seats' banners face them; against the computer nobody sits
// there, so they read the one person's way up.
TEST_F(WidgetTemplatesTest, TurnBannersFaceTheirSeat) {
    for (LevelMode mode : {LevelMode::FOUR_PLAYER, LevelMode::VS_COMPUTER}) {
        SCOPED_TRACE(mode == LevelMode::VS_COMPUTER ? "against the computer" : "four people");
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver.LoadScene("WidgetScene"));
        engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
        UIPlayersTurn* turn = WidgetScene::AddPlayersTurn(canvas->transform());
        driver.Step();
        engine::Ref<engine::Image> banners[] = {turn->player1Turn, turn->player2Turn, turn->player3Turn, turn->player4Turn};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(banners[i]);
            EXPECT_FALSE(banners[i]->gameObject()->activeSelf());
            const bool top = i % 2 == 1;
            EXPECT_NEAR(ZAngle(banners[i]->transform()), top && mode != LevelMode::VS_COMPUTER ? 180 : 0, 1e-3);
            auto* rt = static_cast<engine::RectTransform*>(banners[i]->transform());
            EXPECT_FLOAT_EQ(rt->anchorMin().y, top ? 1 : 0);
            // seats 1 and 2 carry a label that fades with them
            auto* label = banners[i]->transform()->childCount() > 0 ? banners[i]->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>() : nullptr;
            EXPECT_EQ(label != nullptr, i < 2);
        }
    }
}

TEST_F(WidgetTemplatesTest, TimeShootoutAndPauseBuilders) {
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
    UITime* time = WidgetScene::AddTime(canvas->transform());
    UIShootout* shootout = WidgetScene::AddShootout(canvas->transform());
    WidgetScene::AddPauseButton(canvas->transform());
    driver.Step();
    EXPECT_EQ(PlayingCanvas::Instances.get(), canvas->GetComponent<PlayingCanvas>());
    ASSERT_TRUE(time->time);
    time->UpdateTime(42.4f);
    EXPECT_EQ(time->time->text, "42");
    ASSERT_TRUE(shootout->shootoutTxtBlue);
    ASSERT_TRUE(shootout->shootoutTxtRed);
    EXPECT_EQ(shootout->shootoutTxtRed->transform()->parent()->gameObject()->name(), "ShootoutRed");
    EXPECT_NEAR(ZAngle(shootout->shootoutTxtRed->transform()->parent()), 180, 1e-3);
    shootout->UpdateShootoutRed();
    EXPECT_EQ(shootout->shootoutTxtRed->text, "Shootout: 4");
    GameManager::ResumeGame();
    canvas->transform()->Find("PauseButton")->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(GameManager::levelState(), LevelState::PAUSED);
}

// ---- pictures ----

class WidgetPicturesTest : public WidgetTemplatesTest {
protected:
    void BuildShowcase() {
        camera = MainCamera();
        camera->transform()->SetPosition({0, 0, -10});
        camera->backgroundColor = engine::Color(0.16f, 0.18f, 0.24f, 1);
        engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
        board = WidgetScene::AddScoreboard(canvas->transform(), 4);
        turn = WidgetScene::AddPlayersTurn(canvas->transform());
        time = WidgetScene::AddTime(canvas->transform());
        WidgetScene::AddPauseButton(canvas->transform());
        driver.Step(2);
        const int scores[] = {3, 12, 7, 0};
        for (int i = 0; i < 4; ++i) board->UpdateScore(static_cast<Player>(i), scores[i]);
        time->UpdateTime(42);
    }
    // Draws `frames` more frames at 540 x 960 and reads the picture back.
    engine::TexturePtr Picture(const std::string& name, int frames) {
        auto file = std::filesystem::path(driver.DataDir()) / (name + ".png");
        EXPECT_TRUE(engine::Window::RenderToPng(file.string(), kW, kH, frames));
        if (const char* keep = std::getenv("GAMEHUB_KEEP_SCREENSHOTS")) {
            std::error_code ec;
            std::filesystem::create_directories(keep, ec);
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        return engine::Texture2D::FromFile(file.string());
    }
    // Fraction of pixels in the box (picture pixels, y up) within `tol` of `c`.
    static float Share(const engine::Texture2D& t, int x0, int y0, int x1, int y1, engine::Color c, float tol = 0.04f) {
        int hits = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                engine::Color p = t.GetPixel(x, y);
                ++all;
                if (std::abs(p.r - c.r) < tol && std::abs(p.g - c.g) < tol && std::abs(p.b - c.b) < tol) ++hits;
            }
        return all ? static_cast<float>(hits) / all : 0;
    }
    static constexpr int kW = 540, kH = 960;
    engine::Camera* camera = nullptr;
    UIScoreboard* board = nullptr;
    UIPlayersTurn* turn = nullptr;
    UITime* time = nullptr;
};

TEST_F(WidgetPicturesTest, CountDownMidwayOverTheScoreboard) {
    BuildShowcase();
    UICountDown::StartCountdown({});
    // 1.2 s in: the "2" has grown and is fully opaque
    auto pic = Picture("countdown", 36);
    ASSERT_TRUE(pic);
    ASSERT_EQ(pic->width(), kW);
    // the disc in the centre is the count-down colour, large
    EXPECT_GT(Share(*pic, kW / 2 - 120, kH / 2 + 60, kW / 2 + 120, kH / 2 + 110, engine::Color(1, 0.76f, 0.22f, 1)), 0.5f);
    // the dark digit sits in its middle
    EXPECT_GT(Share(*pic, kW / 2 - 40, kH / 2 - 40, kW / 2 + 40, kH / 2 + 40, engine::Color(0.1f, 0.1f, 0.1f, 1), 0.12f), 0.1f);
    // the seat chips in their corners: blue bottom-left, red top-left, yellow bottom-right, green top-right;
    // dark plates (visible on a background of any seat's colour) with the number in the seat's colour;
    // the bottom ones above the banner ad strip
    const struct { int x, y; Player p; } chips[] = {{75, 108, Player::PLAYER_1}, {75, kH - 60, Player::PLAYER_2}, {kW - 75, 108, Player::PLAYER_3},
                                                    {kW - 75, kH - 60, Player::PLAYER_4}};
    for (const auto& c : chips) {
        SCOPED_TRACE(static_cast<int>(c.p));
        EXPECT_GT(Share(*pic, c.x - 40, c.y - 25, c.x + 40, c.y + 25, Theme::GetColor(c.p), 0.1f), 0.04f);
        EXPECT_GT(Share(*pic, c.x - 40, c.y - 25, c.x + 40, c.y + 25, engine::Color(0.09f, 0.1f, 0.14f, 1), 0.06f), 0.3f);
    }
    // corners away from the widgets show the camera background
    EXPECT_GT(Share(*pic, kW / 2 - 20, 2, kW / 2 + 20, 20, camera->backgroundColor), 0.9f);
}

// The banner ad strip along the bottom edge covers neither a bottom seat's score chip nor its turn
// banner, on the window's shape and on tall phones.
TEST_F(WidgetPicturesTest, BottomSeatWidgetsClearTheBannerAdStrip) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        BuildShowcase();
        const engine::Rect strip = Orvex::AdCardLayer::BannerRect();
        engine::Transform* canvas = board->transform()->parent();
        for (const char* name : {"player1Score", "player3Score", "player1Turn", "player3Turn"}) {
            SCOPED_TRACE(name);
            engine::Transform* under = std::string(name).ends_with("Turn") ? turn->transform() : board->transform();
            auto* rt = static_cast<engine::RectTransform*>(Orvex::TransformUtility::FindFirstChildWithName(under, name, true));
            ASSERT_NE(rt, nullptr);
            engine::Vector3 c[4];
            rt->GetWorldCorners(c);
            float lowest = c[0].y;
            for (const auto& v : c) lowest = std::min(lowest, v.y);
            EXPECT_GT(lowest, strip.y + strip.height) << "strip top " << strip.y + strip.height;
        }
        engine::Destroy(canvas->gameObject());
        driver.Step();
    }
}

// The pause button stays clear of the top seats' turn banners, so neither hides the other, on the
// window's shape and on taller phones (where the button, placed from the middle, rises towards them).
TEST_F(WidgetPicturesTest, TopTurnBannersClearThePauseButton) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 1280}, std::pair{1080, 2160}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        BuildShowcase();
        engine::Transform* canvas = board->transform()->parent();
        auto* pause = static_cast<engine::RectTransform*>(
            Orvex::TransformUtility::FindFirstChildWithName(canvas->Find("ShellLayer"), "PauseButton", true));
        ASSERT_NE(pause, nullptr);
        const engine::Rect button = testsupport::ScreenBoxOf(pause);
        for (const char* name : {"player2Turn", "player4Turn"}) {
            SCOPED_TRACE(name);
            auto* rt = static_cast<engine::RectTransform*>(Orvex::TransformUtility::FindFirstChildWithName(turn->transform(), name, true));
            ASSERT_NE(rt, nullptr);
            const engine::Rect banner = testsupport::ScreenBoxOf(rt);
            EXPECT_FALSE(banner.Overlaps(button)) << "banner x " << banner.xMin() << ".." << banner.xMax() << " y " << banner.yMin()
                                                  << ".." << banner.yMax() << ", button x " << button.xMin() << ".." << button.xMax()
                                                  << " y " << button.yMin() << ".." << button.yMax();
        }
        engine::Destroy(canvas->gameObject());
        driver.Step();
    }
}

TEST_F(WidgetPicturesTest, TurnBannerForEachSeat) {
    BuildShowcase();
    const Player seats[] = {Player::PLAYER_1, Player::PLAYER_2, Player::PLAYER_3, Player::PLAYER_4};
    const char* names[] = {"turn_blue", "turn_red", "turn_yellow", "turn_green"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        turn->Animate(seats[i]);
        auto pic = Picture(names[i], 21);  // 0.7 s: faded in and tinted
        ASSERT_TRUE(pic);
        const engine::Color seat = Theme::GetColor(seats[i]);
        // the background has taken the seat colour
        EXPECT_GT(Share(*pic, kW / 2 - 20, kH / 2 - 20, kW / 2 + 20, kH / 2 + 20, seat), 0.9f);
        // the banner near the seat's own edge: a dark rim and dark text on the seat colour
        const bool top = i % 2 == 1;
        const int y = top ? kH - 190 : 190;
        EXPECT_GT(Share(*pic, kW / 2 - 150, y - 20, kW / 2 + 150, y + 20, engine::Color(0.09f, 0.1f, 0.14f, 1), 0.1f), 0.04f);
        // and nothing of the kind at the other end
        const int other = top ? 190 : kH - 190;
        EXPECT_LT(Share(*pic, kW / 2 - 150, other - 20, kW / 2 + 150, other + 20, engine::Color(0.09f, 0.1f, 0.14f, 1), 0.1f), 0.01f);
        driver.StepSeconds(2);
    }
}

}  // namespace
