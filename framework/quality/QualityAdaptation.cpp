/*
 * Adjusts the quality level to the measured frame rate and moves two kinds of camera. Update feeds
 * a running mean of frames per second, and a coroutine begun in Start judges that mean once per
 * interval, then clears it for the next. The cameras recompute their pose in LateUpdate from the
 * target's transform, and do nothing while they have no target.
 */
#include "framework/quality/QualityAdaptation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/base/Contemplator.h"

namespace Orvex {

// --- QualityAdaptation ---

float QualityAdaptation::UpdateCumulativeAverageFPS(float newFPS) {
    // Counting first keeps the divisor at 1 or more. The mean is updated without storing a sum: 30
    // then 60 gives 30, then 30 + (60 - 30) / 2 = 45.
    ++numberOfDataPoints;
    currentAverageFps += (newFPS - currentAverageFps) / static_cast<float>(numberOfDataPoints);
    return currentAverageFps;
}

void QualityAdaptation::Update() {
    // a frame of no game time (time scale 0) says nothing about the frame rate
    if (removed_ || engine::Time::deltaTime <= 0) return;
    UpdateCumulativeAverageFPS(1.f / engine::Time::deltaTime);
}

void QualityAdaptation::Start() {
    // The coroutine holds a Ref instead of a bare this, because the component may be destroyed
    // during a wait; it is tested again after each one.
    engine::Ref<QualityAdaptation> self(this);
    StartCoroutine([self]() -> engine::Routine {
        while (self && !self->removed_) {
            co_await engine::WaitForSeconds{self->TimeIntervalToAdaptQualitySettings};
            if (!self || self->AdaptQuality()) co_return;
        }
    });
}

bool QualityAdaptation::AdaptQuality() {
    auto levelName = [] {
        const int l = engine::QualitySettings::GetQualityLevel();
        const auto& names = engine::QualitySettings::names;
        return l >= 0 && l < static_cast<int>(names.size()) ? names[static_cast<size_t>(l)] : std::to_string(l);
    };
    // With the default thresholds a mean of 20 steps down and 45 steps up, while 25 to 40
    // inclusive leaves the level alone.
    if (currentAverageFps < LowerFPSThreshold) {
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::GetQualityLevel() - 1, true);
        --stability;
        // Counts changes of direction. The flag starts false, so a first step down already counts
        // as one; further steps down in a row add nothing.
        if (!lastMovementWasDown) ++flickering;
        lastMovementWasDown = true;
        if (engine::Application::isDevelopmentBuild) Contemplator::I("Reducing Quality Level, now " + levelName());
        // Tested after a step down only, so the component gives up on the lower level. Down, up,
        // down brings the count to 1, 2, 3 and stops at the third step.
        if (flickering > 1) {
            if (engine::Application::isDevelopmentBuild)
                Contemplator::I("Flickering detected, staying at " + levelName() + " to stabilise.");
            // Set before Destroy so that Update and the coroutine stop working at once, even if
            // the object lingers until its destruction takes effect.
            removed_ = true;
            engine::Destroy(this);
            return true;
        }
    } else if (currentAverageFps > UpperFPSThreshold) {
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::GetQualityLevel() + 1, true);
        --stability;
        if (lastMovementWasDown) ++flickering;
        lastMovementWasDown = false;
    } else {
        ++stability;
    }
    // Each check inside the band adds 1 and each step takes 1 away. From 0, four checks in the
    // band end the work, 40 seconds at the default interval; after one step it takes five.
    if (stability > 3) {
        removed_ = true;
        engine::Destroy(this);
        return true;
    }
    // Each interval is judged on its own frames, so rates measured at the previous level do not
    // weigh on the next decision.
    numberOfDataPoints = 0;
    currentAverageFps = 0;
    return false;
}

// --- CameraMove ---

void CameraMove::LateUpdate() {
    engine::Transform* target = lookAt.get();
    if (!target) return;
    const float dt = engine::Time::deltaTime;
    currentX += engine::Input::GetAxis("Mouse X") * sensivity * dt;
    // Clamping the stored angle, not just the result, means motion past a limit is not saved up:
    // at 8 with a limit of 10, adding 5 stores 10. YMin must not exceed YMax.
    currentY = std::clamp(currentY + engine::Input::GetAxis("Mouse Y") * sensivity * dt, YMin, YMax);
    const engine::Quaternion rotation = engine::Quaternion::Euler(currentY, currentX, 0);
    // The offset is turned with the orbit angles; the default distance of -5 gives +5 along the
    // rotated z axis. LookAt has to come after the move, as the direction depends on the new
    // position.
    transform()->SetPosition(target->position() + rotation * engine::Vector3(0, 0, -distance));
    transform()->LookAt(target->position());
}

// --- ThirdPersonCamera ---

void ThirdPersonCamera::FollowPosition() {
    engine::Transform* player = mPlayer.get();
    engine::Transform* t = transform();
    // The offset is measured along the camera's own axes, so the callers set the rotation first.
    // They have also checked that the player exists.
    const engine::Vector3 target = player->position() + t->forward() * mPositionOffset.z + t->right() * mPositionOffset.x +
                                   t->up() * mPositionOffset.y;
    // The share of the remaining distance covered this frame: 0.02 s with damping 5 gives 0.1.
    // LerpUnclamped would overshoot the target above 1, hence the limit.
    const float f = std::min(1.f, std::max(0.f, engine::Time::deltaTime * mDamping));
    t->SetPosition(engine::Vector3::LerpUnclamped(t->position(), target, f));
}

void ThirdPersonCamera::LateUpdate() {
    engine::Transform* player = mPlayer.get();
    if (!player) return;
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime;
    switch (mThirdPersonCameraType) {
        case ThirdPersonCameraType::Track:
            // Turns towards a point above the player without moving the camera.
            t->LookAt(player->position() + engine::Vector3(0, mPositionOffset.y, 0));
            break;
        case ThirdPersonCameraType::Follow: {
            const engine::Quaternion to = engine::Quaternion::Euler(mAngleOffset);
            // A quaternion and its negative are the same rotation, so the absolute dot product is
            // compared. When nearly aligned, the camera takes the exact target rotation.
            if (std::abs(engine::Quaternion::Dot(t->rotation(), to)) > 0.999999f)
                t->SetRotation(to);
            else
                t->SetRotation(engine::Quaternion::RotateTowards(t->rotation(), to, mDamping * dt));
            FollowPosition();
            break;
        }
        case ThirdPersonCameraType::Follow_TrackRotation: {
            const engine::Quaternion to = player->rotation() * engine::Quaternion::Euler(mAngleOffset);
            t->SetRotation(engine::Quaternion::Lerp(t->rotation(), to, std::clamp(dt * mDamping, 0.f, 1.f)));
            FollowPosition();
            break;
        }
        case ThirdPersonCameraType::Follow_IndependentRotation: {
            // Brings the yaw into 0 to 360 before adding input, so -90 continues as 270. Pitch
            // accumulates in angleX instead, where it is held between mMinPitch and mMaxPitch.
            float yaw = std::fmod(t->eulerAngles().y, 360.f);
            if (yaw < 0) yaw += 360;
            yaw += engine::Input::GetAxis("Mouse X") * mRotationSpeed;
            angleX = std::clamp(angleX - engine::Input::GetAxis("Mouse Y") * mRotationSpeed, mMinPitch, mMaxPitch);
            t->SetRotation(engine::Quaternion::Euler(angleX, yaw, 0) * engine::Quaternion::Euler(mAngleOffset));
            FollowPosition();
            break;
        }
        case ThirdPersonCameraType::TopDown: {
            // Uses only the height of the offset; the camera glides to a point straight above the
            // player.
            const engine::Vector3 target(player->position().x, player->position().y + mPositionOffset.y, player->position().z);
            const float f = std::min(1.f, std::max(0.f, dt * mDamping));
            t->SetPosition(engine::Vector3::LerpUnclamped(t->position(), target, f));
            t->SetRotation(engine::Quaternion::Euler(90, 0, 0));
            break;
        }
    }
}

}  // namespace Orvex
