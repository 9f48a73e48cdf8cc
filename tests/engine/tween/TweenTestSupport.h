#pragma once
// Shared set-up of the tween tests: a booted runtime at 30 frames a second, no tweens left over.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweening.h"
#include "tests/support/Driver.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::tween::Reset(); }
    void TearDown() override { engine::tween::Reset(); }

    engine::Transform* NewTransform(const std::string& name = "T") { return engine::GameObject::Create(name)->transform(); }
    void Step(int frames = 1) { driver.Step(frames); }

    testsupport::Driver driver;
};

// Counts of each callback of one tween.
struct Calls {
    int start = 0, update = 0, step = 0, complete = 0, kill = 0;
    void Watch(const engine::TweenPtr& t) {
        t->OnStart([this] { ++start; })
            ->OnUpdate([this] { ++update; })
            ->OnStepComplete([this] { ++step; })
            ->OnComplete([this] { ++complete; })
            ->OnKill([this] { ++kill; });
    }
};

}  // namespace tweentest
