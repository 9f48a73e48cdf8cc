#pragma once
// Keyframe clips built in code. A clip holds curves bound to values of the object it plays on or
// of a descendant (by path, "" for the object itself): transform position, rotation and scale,
// the sprite renderer's sprite and colour, and the 2D collider's size, offset and enabled flag.
// Values a clip has no curve for are left alone. Events at clip times call a function, or are
// sent by name to the object's components that receive animation events.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class GameObject;

enum class WrapMode {
    Default,       // the player's own setting (Once when that is Default too)
    Once,          // plays to the end, then stops
    Loop,
    PingPong,      // forwards, backwards, forwards ...
    ClampForever,  // plays to the end and holds the last pose (still playing)
};

enum class AnimatedProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalEulerX, LocalEulerY, LocalEulerZ,  // degrees
    LocalScaleX, LocalScaleY, LocalScaleZ,
    ColorR, ColorG, ColorB, ColorA,         // SpriteRenderer colour
    BoxSizeX, BoxSizeY,                     // BoxCollider2D size
    ColliderOffsetX, ColliderOffsetY,       // the first Collider2D's offset
    ColliderEnabled,                        // the first Collider2D, on while the value is above 0.5
};

struct AnimationEvent {
    float time = 0;              // seconds into the clip
    std::string functionName;    // for the receivers when there is no callback
    std::function<void()> callback;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

// Components that take named animation events (the stand-in for methods called by name).
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

// Values sampled from clips, ready to blend and to apply to an object.
struct AnimationPose {
    struct Value {
        std::string path;
        AnimatedProperty property;
        float value;
    };
    struct SpriteValue {
        std::string path;
        SpritePtr sprite;
    };
    std::vector<Value> values;
    std::vector<SpriteValue> sprites;
    // Moves this pose towards `to` by weight w (0..1); switches (enabled flags, sprites) flip at 0.5.
    void Blend(const AnimationPose& to, float w);
    void Apply(GameObject* root) const;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string clipName = "") : name(std::move(clipName)) {}
    static std::shared_ptr<AnimationClip> Create(const std::string& clipName) { return std::make_shared<AnimationClip>(clipName); }

    std::string name;
    WrapMode wrapMode = WrapMode::Default;

    void SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
    // Sprites shown from each key's time on.
    void SetSpriteCurve(const std::string& path, std::vector<std::pair<float, SpritePtr>> keys);
    // Straight-line conveniences over the per-axis curves.
    void SetLocalPosition(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys);
    void SetLocalEulerAngles(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys);
    void SetLocalScale(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys);
    void SetColor(const std::string& path, const std::vector<std::pair<float, Color>>& keys);
    void SetBoxSize(const std::string& path, const std::vector<std::pair<float, Vector2>>& keys);
    void SetColliderOffset(const std::string& path, const std::vector<std::pair<float, Vector2>>& keys);
    void SetColliderEnabled(const std::string& path, const std::vector<std::pair<float, bool>>& keys);
    void ClearCurves();

    void AddEvent(AnimationEvent e);
    const std::vector<AnimationEvent>& events() const { return events_; }

    // The last key's time, unless set.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }
    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    bool empty() const { return curves_.empty() && spriteCurves_.empty(); }

    // Values at `time` (seconds, already wrapped by the player).
    void Sample(float time, AnimationPose& out) const;
    // Puts the object into the clip's pose at `time`.
    void SampleAnimation(GameObject* root, float time) const;

private:
    struct Curve {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };
    struct SpriteCurve {
        std::string path;
        std::vector<std::pair<float, SpritePtr>> keys;
    };
    std::vector<Curve> curves_;
    std::vector<SpriteCurve> spriteCurves_;
    std::vector<AnimationEvent> events_;
    float length_ = -1;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine
