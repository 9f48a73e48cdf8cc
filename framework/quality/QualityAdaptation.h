#pragma once
// Scene components that nothing else calls: the quality level that follows the frame rate, and
// two camera rigs.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Orvex {

// Measures the frame rate and steps the engine's quality level down or up every interval of
// game time until the rate settles in the band (both ends included), then removes itself.
class QualityAdaptation : public engine::Component {
public:
    int numberOfDataPoints = 0;
    float currentAverageFps = 0;
    float TimeIntervalToAdaptQualitySettings = 10;
    float LowerFPSThreshold = 25;
    float UpperFPSThreshold = 40;
    int stability = 0;
    bool lastMovementWasDown = false;
    int flickering = 0;

    void Start() override;
    void Update() override;
    // One step of the running mean with `newFPS`; returns the new mean.
    float UpdateCumulativeAverageFPS(float newFPS);
    // One check of the mean since the last one; true when the component removes itself.
    bool AdaptQuality();

private:
    bool removed_ = false;
};

// A camera that orbits `lookAt` under pointer motion, its tilt held in [YMin, YMax].
class CameraMove : public engine::Component {
public:
    float YMin = -50, YMax = 10;
    engine::Ref<engine::Transform> lookAt;
    engine::Ref<engine::Transform> Player;  // not used
    float distance = -5;
    float currentX = 0, currentY = 0;
    float sensivity = 400;

    void LateUpdate() override;
};

// A camera that follows `mPlayer` in one of five ways.
class ThirdPersonCamera : public engine::Component {
public:
    enum class ThirdPersonCameraType { Track = 0, Follow = 1, Follow_TrackRotation = 2, Follow_IndependentRotation = 3, TopDown = 4 };
    ThirdPersonCameraType mThirdPersonCameraType = ThirdPersonCameraType::Track;
    engine::Ref<engine::Transform> mPlayer;
    engine::Vector3 mPositionOffset{0, 2, -2.5f};
    engine::Vector3 mAngleOffset{0, 0, 0};
    float mDamping = 1;
    float mMinPitch = -30, mMaxPitch = 30;
    float mRotationSpeed = 5;
    float angleX = 0;

    void LateUpdate() override;

private:
    void FollowPosition();
};

}  // namespace Orvex
