#pragma once
// Shared set-up of the animation tests: a headless runtime stepped at 1/30 s.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/Driver.h"

namespace animtest {

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override { driver.frameSeconds = 1.0 / 30; }
    void TearDown() override { engine::World::Get().DestroyAll(); }
    testsupport::Driver driver;
};

// A clip of `seconds` that moves the object's local x from 0 to `seconds` (x tells clip time).
inline engine::AnimationClipPtr TimeClip(const std::string& name, float seconds, engine::WrapMode mode = engine::WrapMode::Once) {
    auto c = engine::AnimationClip::Create(name);
    c->SetCurve("", engine::AnimatedProperty::LocalPositionX, engine::AnimationCurve::Linear(0, 0, seconds, seconds));
    c->wrapMode = mode;
    return c;
}

}  // namespace animtest
