// A program that ends with objects still in the world (a static, destroyed late, after the
// registries its components take themselves out of): nothing may touch freed memory on the way
// out. The sanitizer tree reports it if anything does.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Modules.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/support/Driver.h"

TEST(ProgramExitDeathTest, EndingWithObjectsInTheWorldIsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            gamehub::RegisterAllModules();
            testsupport::Driver d;
            for (bool kept : {false, true}) {
                engine::GameObject* g = engine::GameObject::Create("Everything");
                g->AddComponent<engine::Camera>();
                g->AddComponent<engine::SpriteRenderer>();
                g->AddComponent<engine::Light>();
                g->AddComponent<engine::AudioSource>();
                g->AddComponent<engine::Animator>();
                g->AddComponent<engine::Animation>();
                g->AddComponent<engine::Rigidbody2D>();
                g->AddComponent<engine::BoxCollider2D>();
                if (kept) engine::DontDestroyOnLoad(g);
            }
            d.Step(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
