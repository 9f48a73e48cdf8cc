/*
 * Builds tweens from getter and setter functions, registers them with TweenManager, and runs bulk
 * operations over the manager's live list. The factories follow one path: make a shared tween
 * object, bind it to its target where there is one, add it to the manager and return it for
 * chaining. A missing target leads to a logged error and a killed tween instead. The kill, pause
 * and query calls filter TweenManager::Live(), so they do not find a tween that was never added.
 */
#include "engine/tween/DOTween.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

template <class T>
TweenPtr MakeValue(std::function<T()> g, std::function<void(T)> s, T end, float d) {
    // An empty std::function throws when called, so it is refused here, before a tween exists that
    // would call it on an update.
    if (!g || !s) return tween::MissingTarget("DOTween.To (getter or setter)");
    auto t = std::make_shared<ValueTween<T>>(std::move(g), std::move(s), end, d);
    TweenManager::Add(t);
    return t;
}

// A tween with no value: a timer that calls back at the end of each loop.
class CallTween : public Tween {
public:
    CallTween(float delay, TweenCallback f) : call_(std::move(f)) { SetDuration(delay); }

protected:
    void Apply(float, int) override {}
    // Fires once the position in the cycle has reached the full delay: with a delay of 2, a
    // position of 1.9 does nothing and 2 calls back. With callbacks false it stays silent.
    void Render(double cyclePos, bool callbacks) override {
        if (callbacks && cyclePos >= Duration(false) && call_) Fire(call_);
    }
    void OnCompletedByJump() override {
        if (call_) Fire(call_);
    }
    // Clearing call_ also frees what the callback captured, which would otherwise stay alive for
    // as long as someone holds the tween.
    void ReleaseCallables() override {
        Tween::ReleaseCallables();
        call_ = nullptr;
    }

private:
    TweenCallback call_;
};

}  // namespace

TweenPtr DOTween::Make(std::function<float()> g, std::function<void(float)> s, float end, float d) {
    return MakeValue<float>(std::move(g), std::move(s), end, d);
}
TweenPtr DOTween::Make(std::function<int()> g, std::function<void(int)> s, int end, float d) {
    return MakeValue<int>(std::move(g), std::move(s), end, d);
}
TweenPtr DOTween::Make(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) {
    return MakeValue<Vector2>(std::move(g), std::move(s), end, d);
}
TweenPtr DOTween::Make(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) {
    return MakeValue<Vector3>(std::move(g), std::move(s), end, d);
}
TweenPtr DOTween::Make(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
    return MakeValue<Color>(std::move(g), std::move(s), end, d);
}

SequencePtr DOTween::Sequence() {
    // Qualified because inside this member the bare name Sequence means the function itself, not
    // the class.
    auto s = std::make_shared<engine::Sequence>();
    TweenManager::Add(s);
    return s;
}

namespace {
template <class Pred>
int KillWhere(Pred pred, bool complete) {
    int n = 0;
    for (auto& t : TweenManager::Live()) {
        // A tween in the list that is no longer active is neither killed again nor counted.
        if (!t->IsActive() || !pred(*t)) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}
template <class Pred>
bool AnyWhere(Pred pred, bool playing) {
    for (auto& t : TweenManager::Live())
        if (pred(*t) && (!playing || t->IsPlaying())) return true;
    return false;
}
}  // namespace

int DOTween::KillTarget(const void* key, bool complete) {
    // Without this, a null key would match the tweens whose own target key is null.
    if (!key) return 0;
    return KillWhere([key](const Tween& t) { return t.Target().key == key; }, complete);
}
int DOTween::Kill(int id, bool complete) {
    return KillWhere([id](const Tween& t) { return t.HasId(id); }, complete);
}
int DOTween::Kill(const std::string& id, bool complete) {
    return KillWhere([&id](const Tween& t) { return t.HasId(id); }, complete);
}
int DOTween::KillObject(const GameObject* go, bool complete) {
    if (!go) return 0;
    const void* key = tween_detail::KeyOf<GameObject>(go);
    // The key matches tweens of the object itself, the owner those of something that belongs to
    // it, such as a component.
    return KillWhere([key](const Tween& t) { return t.Target().key == key || t.Target().owner == key; }, complete);
}
int DOTween::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

bool DOTween::IsTweeningTarget(const void* key, bool playing) {
    if (!key) return false;
    return AnyWhere([key](const Tween& t) { return t.Target().key == key; }, playing);
}
bool DOTween::IsTweening(int id, bool playing) {
    return AnyWhere([id](const Tween& t) { return t.HasId(id); }, playing);
}
bool DOTween::IsTweening(const std::string& id, bool playing) {
    return AnyWhere([&id](const Tween& t) { return t.HasId(id); }, playing);
}

int DOTween::PauseAll() {
    int n = 0;
    for (auto& t : TweenManager::Live())
        if (t->IsPlaying()) {
            t->Pause();
            ++n;
        }
    return n;
}

int DOTween::PlayAll() {
    int n = 0;
    // Completed tweens that are still kept are passed over, so they neither restart nor add to the
    // count.
    for (auto& t : TweenManager::Live())
        if (!t->IsPlaying() && !t->IsComplete()) {
            t->Play();
            ++n;
        }
    return n;
}

int DOTween::TotalActiveTweens() { return static_cast<int>(TweenManager::Count(false)); }
int DOTween::TotalPlayingTweens() { return static_cast<int>(TweenManager::Count(true)); }

TweenPtr DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    // The current value lives on the heap, shared by both lambdas, so it outlasts this call: the
    // getter first yields from, and each set stores v before passing it on.
    auto value = std::make_shared<float>(from);
    auto t = std::make_shared<ValueTween<float>>([value] { return *value; },
                                                 [value, f = std::move(onVirtualUpdate)](float v) {
                                                     *value = v;
                                                     if (f) f(v);
                                                 },
                                                 to, duration);
    TweenManager::Add(t);
    return t;
}

TweenPtr DOVirtual::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    auto t = std::make_shared<CallTween>(delay, std::move(callback));
    t->SetEase(Ease::Linear)->SetUpdate(ignoreTimeScale);
    TweenManager::Add(t);
    return t;
}

TweenPtr DOColor(IColorTarget* c, Color to, float duration) {
    if (!c) return tween::MissingTarget("DOColor");
    auto t = std::make_shared<ValueTween<Color>>([c] { return c->GetColor(); }, [c](Color v) { c->SetColor(v); }, to,
                                                 duration);
    // The lambdas hold the raw pointer, so this binding is what ties the tween to the life of c.
    t->SetTarget(c);
    TweenManager::Add(t);
    return t;
}

TweenPtr DOFade(IColorTarget* c, float alpha, float duration) {
    if (!c) return tween::MissingTarget("DOFade");
    auto t = std::make_shared<ValueTween<float>>([c] { return c->GetColor().a; },
                                                 [c](float a) {
                                                     // Reads the whole colour again at each step, so a
                                                     // change made to red, green or blue while the fade
                                                     // runs is kept.
                                                     Color k = c->GetColor();
                                                     k.a = a;
                                                     c->SetColor(k);
                                                 },
                                                 alpha, duration);
    t->SetTarget(c);
    TweenManager::Add(t);
    return t;
}

namespace tween {

void Install() { TweenManager::Install(); }
void Reset() { TweenManager::Reset(); }

// Returning a killed tween rather than null lets callers chain SetEase or SetTarget on the result
// without a check.
TweenPtr MissingTarget(const char* what) {
    Log::Error(std::string(what) + ": the target is missing");
    return TweenManager::Dead();
}

}  // namespace tween
}  // namespace engine
