#pragma once
// One-line tweens of a camera: its background colour and orthographic size. Header-only over
// tween::Property, so only code that uses them links engine_tween.
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"

namespace engine {

inline TweenPtr DOColor(Camera* cam, Color to, float duration) {
    return tween::Property(cam, [cam] { return cam->backgroundColor; }, [cam](Color c) { cam->backgroundColor = c; }, to, duration);
}

inline TweenPtr DOOrthoSize(Camera* cam, float to, float duration) {
    return tween::Property(cam, [cam] { return cam->orthographicSize; }, [cam](float s) { cam->orthographicSize = s; }, to, duration);
}

}  // namespace engine
