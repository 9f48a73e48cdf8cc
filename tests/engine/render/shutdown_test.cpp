// The end of the program: nothing may outlive what it depends on while static objects go.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
void MakeDrawnObjects(bool kept) {
    GameObject* g = GameObject::Create("Cam");
    g->AddComponent<Camera>();
    g->AddComponent<SpriteRenderer>();
    g->AddComponent<Light>();
    if (kept) DontDestroyOnLoad(g);
}
}  // namespace

TEST(Shutdown, DestroysEveryObjectAndEmptiesTheRegistries) {
    testsupport::Driver d;
    MakeDrawnObjects(false);
    MakeDrawnObjects(true);
    d.Step(1);
    ASSERT_EQ(Camera::allCamerasCount(), 2);
    Runtime::Shutdown();
    EXPECT_TRUE(World::Get().objects().empty());
    EXPECT_EQ(Camera::allCamerasCount(), 0);
    EXPECT_TRUE(Renderer::All().empty());
    EXPECT_EQ(Light::Active(), nullptr);
}

TEST(Shutdown, ClosesTheFontsAndALaterUseOpensThemAgain) {
    testsupport::Driver d;
    ASSERT_TRUE(Fonts::Available());
    ASSERT_NE(Fonts::Get(20), nullptr);
    ASSERT_NE(TTF_WasInit(), 0);
    Runtime::Shutdown();
    EXPECT_EQ(TTF_WasInit(), 0);
    EXPECT_NE(Fonts::Get(20), nullptr);
    EXPECT_GT(Fonts::LineHeight(20), 0);
}

// A program that ends with components still in the world (a static, destroyed late) must not
// touch a freed registry on its way out; the sanitizer tree reports it if one does.
TEST(ShutdownDeathTest, ExitWithObjectsStillInTheWorldIsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testsupport::Driver d;
            MakeDrawnObjects(false);
            MakeDrawnObjects(true);
            d.Step(1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
