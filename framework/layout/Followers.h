#pragma once
// Followers that copy another object's world position (plus a delta), world rotation (plus a
// delta in degrees) or local scale (times a ratio), at creation, start, every frame and/or once a
// number of frames after creation.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Orvex {

class FollowerBase : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    bool updateAtAwake = false;
    bool updateAtStart = false;
    bool updateEveryFrame = false;
    int updateAtIthFrameAfterStart = -1;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Performs the copy now; nothing without a target.
    void Apply();

protected:
    virtual void ApplyTo(engine::Transform* own, engine::Transform* from) = 0;
};

class PositionHook : public FollowerBase {
public:
    engine::Vector3 delta{};

protected:
    void ApplyTo(engine::Transform* own, engine::Transform* from) override;
};

class RotationHook : public FollowerBase {
public:
    engine::Vector3 delta{};

protected:
    void ApplyTo(engine::Transform* own, engine::Transform* from) override;
};

class ScaleHook : public FollowerBase {
public:
    float ratio = 0;

protected:
    void ApplyTo(engine::Transform* own, engine::Transform* from) override;
};

}  // namespace Orvex
