#pragma once
// The targets: laid out mirrored about the arranger's node, which turns slowly, and each one gone
// with a point for the arrow that passes through it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::Archery {

class AimArranger : public Orvex::UBehavior<AimArranger> {
public:
    static constexpr const char* kPoolName = "Aim";

    engine::Prefab aim;
    std::vector<engine::Ref<engine::GameObject>> aims;
    float wW = 0;
    float s = 0;
    int l = 0;
    engine::TweenPtr t;

    void Start() override;
    void Generate();
    void HitOne();
};

class AimController : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void SelfDestroy();
};

}  // namespace MultiplayerGames::Archery
