/*
 * Checks the seat colours and names, the components that set gravity, time scale and camera size,
 * and the object that outlives a scene load. Component tests run in an empty scene: they add the
 * component, fill in its fields, let the driver run and then look at the shared engine state.
 * Several go through a table of cases within one test, so each case resets or removes what the one
 * before it left behind.
 */
#include "hub/theme/Theme.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "services/profile/DataFlag.h"
#include "hub/theme/SceneSetters.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using engine::Color;

namespace {

class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRegistry::Register("ThemeEmpty", [](engine::Scene&) {});
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without an
        // active scene.
        ASSERT_TRUE(driver.LoadScene("ThemeEmpty"));
    }
    // Both values are static and outlive the driver. Some cases leave gravity at -2 or time
    // stopped, which would leak into later tests.
    void TearDown() override {
        engine::Physics::gravity = {0, -9.81f, 0};
        engine::Time::timeScale = 1;
    }
    testsupport::Driver driver;
};

TEST_F(ThemeTest, ColoursWithoutATheme) {
    // Seats 1 to 4 have their own colours; the fifth seat and a value outside the enum both fall
    // back to white.
    struct Case { Player p; Color c; };
    const Case cases[] = {
        {Player::PLAYER_1, {0.427f, 0.714f, 0.941f, 1}}, {Player::PLAYER_2, {0.941f, 0.498f, 0.427f, 1}},
        {Player::PLAYER_3, {1, 0.9821f, 0.1745f, 1}},     {Player::PLAYER_4, {0.4455f, 0.9058f, 0.345f, 1}},
        {Player::PLAYER_5, {1, 1, 1, 1}},                 {static_cast<Player>(-1), {1, 1, 1, 1}},
    };
    // A live theme would replace the constants this test compares with.
    ASSERT_FALSE(Theme::instance);
    for (const auto& c : cases) EXPECT_EQ(Theme::GetColor(c.p), c.c) << static_cast<int>(c.p);
    EXPECT_EQ(Theme::GetPlayer2Color(), Theme::PLAYER2_COLOR);
    // the hex forms the constants stand for
    EXPECT_EQ(engine::Color32(Theme::PLAYER1_COLOR).r, 0x6D);
    EXPECT_EQ(engine::Color32(Theme::PLAYER1_COLOR).b, 0xF0);
    // The conversion rounds to the nearest byte: 0.498 × 255 is 126.99, which gives 127, or 0x7F.
    // Cutting off the fraction would give 126.
    EXPECT_EQ(engine::Color32(Theme::PLAYER2_COLOR).g, 0x7F);
}

TEST_F(ThemeTest, ASceneThemeOverridesItsSeatsButNotWhite) {
    auto* t = engine::GameObject::Create("theme")->AddComponent<Theme>();
    driver.Step(1);
    EXPECT_EQ(Theme::GetColor(Player::PLAYER_2), Theme::PLAYER2_COLOR);  // starts with the constants
    t->player2Color = Color(0, 0, 0, 1);
    EXPECT_EQ(Theme::GetColor(Player::PLAYER_2), Color(0, 0, 0, 1));
    EXPECT_EQ(Theme::GetColor(Player::PLAYER_5), Color(1, 1, 1, 1));
    engine::Destroy(t->gameObject());
    // Lets the destruction take effect; after that the lookup falls back to the constants.
    driver.Step(1);
    EXPECT_EQ(Theme::GetColor(Player::PLAYER_2), Theme::PLAYER2_COLOR);
}

TEST(ThemeNames, Table) {
    // Names fall back differently from colours: seat 5 and the value 42 both read "blue", the same
    // as seat 1, where the colour would be white.
    struct Case { Player p; const char* name; };
    const Case cases[] = {
        {Player::PLAYER_1, "blue"}, {Player::PLAYER_2, "red"}, {Player::PLAYER_3, "yellow"},
        {Player::PLAYER_4, "green"}, {Player::PLAYER_5, "blue"}, {static_cast<Player>(42), "blue"},
    };
    for (const auto& c : cases) EXPECT_EQ(Theme::GetPlayerName(c.p), c.name);
}

TEST_F(ThemeTest, GravitySetterSetsAndRestoresWhenAsked) {
    struct Case { bool restore; engine::Vector3 after; };
    const Case cases[] = {{true, {0, -9.81f, 0}}, {false, {0, -2, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restore);
        // Set again for each case, because a setter that does not restore leaves its own value
        // behind.
        engine::Physics::gravity = {0, -9.81f, 0};
        auto* g = engine::GameObject::Create("gravity")->AddComponent<GravitySetter>();
        g->restoreOnDestroyed = c.restore;
        g->gravityToSet = {0, -2, 0};
        driver.Step(1);
        EXPECT_EQ(engine::Physics::gravity, engine::Vector3(0, -2, 0));
        // Loading a scene destroys the setter with the old one. With restore on, gravity returns
        // to -9.81; with it off, -2 stays in force.
        ASSERT_TRUE(driver.LoadScene("ThemeEmpty"));  // its scene ends
        EXPECT_EQ(engine::Physics::gravity, c.after);
    }
}

TEST_F(ThemeTest, TimeScaleSetterFreezesGameTime) {
    struct Case { bool restore; float after; };
    const Case cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restore);
        engine::Time::timeScale = 1;
        auto* s = engine::GameObject::Create("ts")->AddComponent<TimeScaleSetter>();
        s->timeScale = 0;
        s->restoreTimeScaleOnDisable = c.restore;
        // The fields were filled in after the component was added, so it is switched off and on
        // again to make enabling run with them.
        s->SetEnabled(false);
        s->SetEnabled(true);
        double before = engine::Time::time;
        driver.Step(10);
        // Exact equality is right here: at time scale 0 each of the ten frames adds nothing.
        EXPECT_EQ(engine::Time::time, before);
        s->SetEnabled(false);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, c.after);
        engine::Destroy(s->gameObject());
        driver.Step(1);
    }
}

TEST_F(ThemeTest, CameraScreenResolutionKeepsTheHalfWidth) {
    struct Case { bool nine; bool renegade; float base; };
    // The last row shows which flag wins: with both set the base is 16, not 5.
    const Case cases[] = {{false, false, 4.1f}, {true, false, 16}, {false, true, 5}, {true, true, 16}};
    driver.SetScreen(1080, 1920);
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    driver.Step(1);
    for (const auto& c : cases) {
        auto* r = engine::GameObject::Create("res")->AddComponent<CameraScreenResolution>();
        r->isNineMenGame = c.nine;
        r->isRenegade = c.renegade;
        driver.Step(1);
        // Half the view's width is the orthographic size times width over height, so the size must
        // be base × 1920 / 1080. A base of 4.1 gives about 7.29, and 7.29 × 1080 / 1920 is 4.1
        // again.
        EXPECT_NEAR(cam->orthographicSize, c.base * 1920.0f / 1080.0f, 1e-4);
        engine::Destroy(r->gameObject());
        driver.Step(1);
    }
}

TEST_F(ThemeTest, PersistanceScriptSurvivesASceneLoad) {
    auto* go = engine::GameObject::Create("keep");
    go->AddComponent<PersistanceScript>();
    auto* other = engine::GameObject::Create("drop");
    // These references turn empty when their object is destroyed, so they can be tested after the
    // load, where the raw pointer to the dropped object would dangle.
    engine::Ref<engine::GameObject> keep(go), drop(other);
    driver.Step(1);
    ASSERT_TRUE(driver.LoadScene("ThemeEmpty"));
    EXPECT_TRUE(keep);
    EXPECT_FALSE(drop);
}

TEST(DataFlagTest, StartsEmpty) {
    DataFlag f;
    EXPECT_TRUE(f.countries.empty());
}

}  // namespace
