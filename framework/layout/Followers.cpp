/*
 * Copies a value from the target's transform to this object's own through Apply, which hands both
 * to the subclass's ApplyTo. The update settings are independent, so one follower may copy at
 * several moments.
 */
#include "framework/layout/Followers.h"

#include <cmath>

#include "framework/scheduling/Watchers.h"

namespace Orvex {

void FollowerBase::Awake() {
    if (updateAtAwake) Apply();
    if (updateAtIthFrameAfterStart > 0) {
        // The callback can run after this follower is gone, so it tests a Ref first.
        engine::Ref<FollowerBase> self(this);
        LWatcher::ScheduleFrames([self] {
            if (self) self->Apply();
        }, updateAtIthFrameAfterStart);
    }
}

void FollowerBase::Start() {
    if (updateAtStart) Apply();
}

void FollowerBase::Update() {
    if (updateEveryFrame) Apply();
}

void FollowerBase::Apply() {
    if (target) ApplyTo(transform(), target.get());
}

void PositionHook::ApplyTo(engine::Transform* own, engine::Transform* from) { own->SetPosition(from->position() + delta); }

void RotationHook::ApplyTo(engine::Transform* own, engine::Transform* from) {
    engine::Vector3 e = from->eulerAngles();
    auto wrap = [](float a) {
        float r = std::fmod(a, 360.0f);
        return r < 0 ? r + 360.0f : r;
    };
    // Only the source angles are wrapped, -30 to 330 for example; adding delta can leave the range
    // again.
    own->SetEulerAngles(engine::Vector3{wrap(e.x), wrap(e.y), wrap(e.z)} + delta);
}

void ScaleHook::ApplyTo(engine::Transform* own, engine::Transform* from) { own->SetLocalScale(from->localScale() * ratio); }

}  // namespace Orvex
