#pragma once
// The tween package's global operations, generic value tweens, colour tweens and timers.
//
//   DOTween::To([this] { return shown; }, [this](int v) { SetShown(v); }, total, 1.75f)
//       ->SetEase(Ease::Linear)->SetTarget(this);
//   auto s = DOTween::Sequence();
//   s->Append(DOScale(t, 1.2f, 0.1f))->AppendInterval(0.5f)->Append(DOScale(t, 1, 0.1f));
//   DOVirtual::DelayedCall(1, [] { ... });
//   DOKill(transform);             // its running tweens stop where they are
//
// Defaults and lifetimes: see Tween.h (default ease OutQuad; scaled time).
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

struct DOTween {
    // A tween of any float, int, Vector2, Vector3 or Color property; the value type is the
    // getter's. Ints are interpolated as reals and rounded (halves to even). Give it an owner
    // with SetTarget when the getter or setter reaches into an object.
    template <class G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
    static TweenPtr To(G getter, S setter, std::type_identity_t<T> end, float duration) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                          std::is_same_v<T, Vector3> || std::is_same_v<T, Color>,
                      "DOTween::To animates float, int, Vector2, Vector3 or Color values");
        return Make(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), end, duration);
    }

    // An empty sequence, playing from the next update.
    static SequencePtr Sequence();

    // Kill returns how many tweens it stopped; with `complete` each jumps to its end first
    // (OnComplete runs). Only tweens run on their own count (not those inside a sequence).
    template <class T>
    static int Kill(const T* target, bool complete = false) {
        return KillTarget(tween_detail::KeyOf<T>(target), complete);
    }
    static int Kill(int id, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string(id ? id : ""), complete); }
    // Every tween whose target is the object or one of its components.
    static int KillObject(const GameObject* go, bool complete = false);
    // Every tween (the whole scene's and the kept objects').
    static int KillAll(bool complete = false);

    // True while a tween of the target is alive (paused or complete-but-kept count, unless
    // alsoCheckIfPlaying).
    template <class T>
    static bool IsTweening(const T* target, bool alsoCheckIfPlaying = false) {
        return IsTweeningTarget(tween_detail::KeyOf<T>(target), alsoCheckIfPlaying);
    }
    static bool IsTweening(int id, bool alsoCheckIfPlaying = false);
    static bool IsTweening(const std::string& id, bool alsoCheckIfPlaying = false);
    static bool IsTweening(const char* id, bool alsoCheckIfPlaying = false) {
        return IsTweening(std::string(id ? id : ""), alsoCheckIfPlaying);
    }

    // Return how many tweens changed state.
    static int PauseAll();
    static int PlayAll();

    static int TotalActiveTweens();
    static int TotalPlayingTweens();

private:
    static TweenPtr Make(std::function<float()> g, std::function<void(float)> s, float end, float d);
    static TweenPtr Make(std::function<int()> g, std::function<void(int)> s, int end, float d);
    static TweenPtr Make(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d);
    static TweenPtr Make(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d);
    static TweenPtr Make(std::function<Color()> g, std::function<void(Color)> s, Color end, float d);
    static int KillTarget(const void* key, bool complete);
    static bool IsTweeningTarget(const void* key, bool alsoCheckIfPlaying);
};

// Stops the target's tweens (DOTween::Kill on it).
template <class T>
int DOKill(const T* target, bool complete = false) {
    return DOTween::Kill(target, complete);
}

struct DOVirtual {
    // A float from `from` to `to` handed to onVirtualUpdate on every update.
    static TweenPtr Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
    // Calls `callback` after `delay` seconds; unscaled time unless ignoreTimeScale is false.
    static TweenPtr DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);
};

// The colour (all four channels) or only the alpha (red, green and blue kept as they are at each
// step) of anything with a colour.
TweenPtr DOColor(IColorTarget* target, Color to, float duration);
TweenPtr DOFade(IColorTarget* target, float alpha, float duration);

namespace tween {

// Adds the frame hook; also done by the first tween made, so calling it is optional.
void Install();
// Kills every tween silently and forgets it (tests, app shutdown).
void Reset();

// Logs "<what>: the target is missing" and returns a killed tween.
TweenPtr MissingTarget(const char* what);

// The hook for other modules' tweenable properties (UI anchored position and size, fill
// amounts, canvas-group alpha, camera size and background, body positions). One line each:
//   inline TweenPtr DOAnchorPos(RectTransform* rt, Vector2 to, float d) {
//       return tween::Property(rt, [rt] { return rt->anchoredPosition(); },
//                              [rt](Vector2 v) { rt->SetAnchoredPosition(v); }, to, d);
//   }
// The tween is bound to `owner`: DOKill(owner) stops it and, when the owner is an Object (any
// component), it dies silently with it, so the getter and setter may keep the raw pointer. A
// null or destroyed owner logs an error and gives a tween that is already killed.
template <class O, class G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
TweenPtr Property(O* owner, G getter, S setter, std::type_identity_t<T> end, float duration) {
    if (!owner) return MissingTarget("Property");
    if constexpr (std::is_polymorphic_v<O>) {
        if (auto* obj = tween_detail::ObjectOf<O>(owner); obj && !obj->IsAlive()) return MissingTarget("Property");
    }
    TweenPtr t = DOTween::To(std::move(getter), std::move(setter), end, duration);
    t->SetTarget(owner);
    return t;
}

}  // namespace tween

}  // namespace engine
