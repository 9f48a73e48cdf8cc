// The turn banners and the camera tint.
#include <array>

#include "engine/core/Transform.h"
#include "hub/theme/Theme.h"
#include "tests/hub/widgets/WidgetTestSupport.h"

using namespace MultiplayerGames;

namespace {

// Steps the turn banners through their fades with a fixed clock and checks alpha, visibility,
// running tweens and the camera's background. SetUp builds four banners, each with an image and a
// label, before it adds UIPlayersTurn, whose Start then finds and hides them. The arrays count
// from 0, so images[0] belongs to PLAYER_1. Animate is the entry point in nearly every test: it
// hides the previous banner, starts the new one and, unless told otherwise, tints the camera.
class PlayersTurnTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        camera = MainCamera();
        // A known black start lets the tests without a tint assert that the colour has not moved.
        camera->backgroundColor = engine::Color(0, 0, 0, 1);
        auto* root = Ui("PlayersTurn");
        for (int i = 0; i < 4; ++i) {
            auto* banner = Ui("player" + std::to_string(i + 1) + "Turn", root);
            images[i] = banner->gameObject()->AddComponent<engine::Image>();
            labels[i] = TextChild(banner, "Label");
            labels[i]->text = "turn";
        }
        turn = root->gameObject()->AddComponent<UIPlayersTurn>();
        driver.Step();  // Start
    }
    // Compares each channel within 0.002, which is finer than one step of an 8-bit channel, about
    // 0.0039.
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 2e-3f && std::abs(a.g - b.g) < 2e-3f && std::abs(a.b - b.b) < 2e-3f && std::abs(a.a - b.a) < 2e-3f;
    }
    bool Shown(int i) const { return images[i]->gameObject()->activeSelf(); }

    engine::Camera* camera = nullptr;
    std::array<engine::Image*, 4> images{};
    std::array<engine::Text*, 4> labels{};
    UIPlayersTurn* turn = nullptr;
};

TEST_F(PlayersTurnTest, StartFindsTheBannersAndHidesThem) {
    EXPECT_EQ(UIPlayersTurn::instance.get(), turn);
    EXPECT_EQ(turn->player1Turn.get(), images[0]);
    EXPECT_EQ(turn->player4Turn.get(), images[3]);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(i)) << i;
}

TEST_F(PlayersTurnTest, EachSeatFadesItsBannerInHoldsAndOut) {
    const Player seats[] = {Player::PLAYER_1, Player::PLAYER_2, Player::PLAYER_3, Player::PLAYER_4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        turn->Animate(seats[i]);
        // The last seat's banner is still active when the next turn starts, so this also proves
        // that Animate hides it.
        for (int j = 0; j < 4; ++j) EXPECT_EQ(Shown(j), i == j) << j;
        EXPECT_FLOAT_EQ(images[i]->color.a, 0);
        // The steps add up from the call to Animate: 0.25, 0.55, 1.45 and 1.9 s. The wide bounds
        // here only ask that the fade is under way, whatever its easing.
        driver.StepSeconds(0.25);
        EXPECT_GT(images[i]->color.a, 0.1f);
        EXPECT_LT(images[i]->color.a, 0.99f);
        driver.StepSeconds(0.3);  // 0.55 s: faded in, held
        EXPECT_FLOAT_EQ(images[i]->color.a, 1);
        driver.StepSeconds(0.9);  // 1.45 s: still held
        EXPECT_FLOAT_EQ(images[i]->color.a, 1);
        driver.StepSeconds(0.45);  // 1.9 s: faded out, still active
        EXPECT_FLOAT_EQ(images[i]->color.a, 0);
        EXPECT_TRUE(Shown(i));
        EXPECT_FALSE(engine::DOTween::IsTweening(images[i]));
    }
}

TEST_F(PlayersTurnTest, OnlySeatsOneAndTwoFadeTheirLabel) {
    struct Case { Player p; int i; bool fades; };
    const Case cases[] = {{Player::PLAYER_1, 0, true}, {Player::PLAYER_2, 1, true}, {Player::PLAYER_3, 2, false}, {Player::PLAYER_4, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        // Starting from full alpha separates the two kinds of seat: labels 1 and 2 drop to 0 at
        // once, labels 3 and 4 stay at 1 throughout.
        labels[c.i]->color.a = 1;
        turn->Animate(c.p);
        EXPECT_FLOAT_EQ(labels[c.i]->color.a, c.fades ? 0.f : 1.f);
        driver.StepSeconds(0.55);
        EXPECT_FLOAT_EQ(labels[c.i]->color.a, 1);
        // 0.55 and 1.35 s make 1.9 s, the time at which the banner has faded out too.
        driver.StepSeconds(1.35);
        EXPECT_FLOAT_EQ(labels[c.i]->color.a, c.fades ? 0.f : 1.f);
        EXPECT_FLOAT_EQ(labels[c.i]->color.r, 0.196f);  // only the alpha moves
    }
}

TEST_F(PlayersTurnTest, CameraTakesTheSeatColourOverHalfASecondAndKeepsIt) {
    const Player seats[] = {Player::PLAYER_3, Player::PLAYER_1, Player::PLAYER_2, Player::PLAYER_4};
    for (Player p : seats) {
        SCOPED_TRACE(static_cast<int>(p));
        // Apart from the first seat, which starts from black, each tint starts from the colour the
        // seat before left behind.
        const engine::Color before = camera->backgroundColor;
        turn->Animate(p);
        // 0.2 s is inside the half-second blend, so the colour is neither the old nor the new one.
        // The next step reaches 0.55 s, just past its end.
        driver.StepSeconds(0.2);
        EXPECT_FALSE(Near(camera->backgroundColor, before));
        EXPECT_FALSE(Near(camera->backgroundColor, Theme::GetColor(p)));
        driver.StepSeconds(0.35);
        EXPECT_TRUE(Near(camera->backgroundColor, Theme::GetColor(p)));
        driver.StepSeconds(2);  // the banner has gone; the tint stays
        EXPECT_TRUE(Near(camera->backgroundColor, Theme::GetColor(p)));
    }
    EXPECT_TRUE(Near(Theme::GetColor(Player::PLAYER_3), Theme::PLAYER3_COLOR));  // yellow
}

TEST_F(PlayersTurnTest, CameraTintFollowsTheScenesTheme) {
    auto* theme = engine::GameObject::Create("Theme")->AddComponent<Theme>();
    theme->player2Color = engine::Color(0, 0, 0, 1);
    // The theme's colour for seat 2 equals the fixture's black background, so the camera is first
    // made white; otherwise a missing tint would pass.
    camera->backgroundColor = engine::Color::white();
    turn->Animate(Player::PLAYER_2);
    driver.StepSeconds(0.6);
    EXPECT_TRUE(Near(camera->backgroundColor, engine::Color(0, 0, 0, 1)));
}

TEST_F(PlayersTurnTest, WithoutTheFlagTheCameraKeepsItsColour) {
    turn->Animate(Player::PLAYER_2, false);
    // 0.6 s is longer than the tint takes, so a tint that ran in spite of the flag would have
    // finished by now.
    driver.StepSeconds(0.6);
    EXPECT_TRUE(Near(camera->backgroundColor, engine::Color(0, 0, 0, 1)));
    EXPECT_TRUE(Shown(1));
}

TEST_F(PlayersTurnTest, ANewTurnStopsTheLastBannerAndItsTint) {
    turn->Animate(Player::PLAYER_1);
    driver.StepSeconds(0.2);
    // Taken just before the second turn, to show that the first fade is halted in place, neither
    // finished nor rewound.
    const float alpha = images[0]->color.a;
    turn->Animate(Player::PLAYER_2);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(engine::DOTween::IsTweening(images[0]));
    EXPECT_FALSE(engine::DOTween::IsTweening(labels[0]));
    EXPECT_TRUE(Shown(1));
    driver.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(images[0]->color.a, alpha);  // stopped where it was
    EXPECT_TRUE(Near(camera->backgroundColor, Theme::GetColor(Player::PLAYER_2)));
    // By 0.6 s the camera's own half-second tween has ended, so any tween left over from seat 1
    // would raise the count above two.
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 2);  // the red banner and its label
}

TEST_F(PlayersTurnTest, NoSeatOnlyHides) {
    turn->Animate(Player::PLAYER_1);
    driver.StepSeconds(0.1);
    // A player past the four seats has no banner, yet the call still hides the one on show and
    // stops there.
    turn->Animate(Player::PLAYER_5);
    driver.StepSeconds(0.6);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(i)) << i;
    turn->Animate(static_cast<Player>(9));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(i)) << i;
}

// The fade is cut off at 0.1 s, while it is surely still running, so hiding has to stop the tween
// as well as the object.
TEST_F(PlayersTurnTest, HideAllStopsEveryFade) {
    turn->Animate(Player::PLAYER_2);
    driver.StepSeconds(0.1);
    turn->HideAll();
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(engine::DOTween::IsTweening(images[1]));
}

TEST_F(PlayersTurnTest, SeatWithoutBannerShowsNothingAndKeepsTheCamera) {
    // The destroyed banner leaves images[2] dangling, which is why the loop below skips index 2. A
    // seat without a banner leaves the camera black as well.
    engine::DestroyImmediate(images[2]->gameObject());
    turn->Animate(Player::PLAYER_3);
    driver.StepSeconds(0.6);
    EXPECT_TRUE(Near(camera->backgroundColor, engine::Color(0, 0, 0, 1)));
    for (int i : {0, 1, 3}) EXPECT_FALSE(Shown(i)) << i;
}

TEST_F(PlayersTurnTest, WithoutACameraTheBannerStillShows) {
    // From here the fixture's camera pointer dangles, so only the banner is read.
    engine::DestroyImmediate(camera->gameObject());
    turn->Animate(Player::PLAYER_4);
    driver.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(images[3]->color.a, 1);
}

}  // namespace
