/*
 * Keeps queues of inactive copies under text keys and hands them out in rotation. The public
 * pooling methods differ in how they take templates and keys, but they end in PoolNamed, which
 * replaces whatever the key held before. GetNextGameObject moves a copy to the back of its queue
 * instead of removing it, so there is no call to give it back, and after a full round the same
 * copy is returned even if it is still in use. The queues and the two holder transforms are
 * static, shared by all callers, and used without locking.
 */
#include "framework/pooling/ObjectPooler.h"

#include "framework/base/Contemplator.h"
#include "framework/utils/Supporter.h"

namespace Orvex {

namespace {
constexpr const char* kWrongParameters = "ThePooler: Wrong pooling parameters. Service denied.";
constexpr const char* kNoKeyForFill =
    "Cannot randomize a pooling key. No pooling has been done and an empty string (\"\") returned.";
constexpr const char* kNoKey = "Cannot randomize a pooling key. Empty string (\"\") returned.";
constexpr const char* kNullKey = "Null key passed to the ObjectPooler. It is seriously important that this matter be fixed.";
constexpr const char* kMissingKey =
    "Non-existent key passed to the ObjectPooler. It is seriously important that this matter be fixed.";
constexpr int kKeyLength = 16;
// The number of keys RandomPoolingKey tries before it gives up.
constexpr int kKeyDraws = 8;
}  // namespace

// "UI/Items/Coin" gives "Coin", and a path without a slash is returned whole. An object that has
// been destroyed since it was set gives an empty string.
std::string PoolTemplate::Name() const {
    if (isObject_) return object_ ? object_->name() : std::string();
    auto slash = prefab_.path.find_last_of('/');
    return slash == std::string::npos ? prefab_.path : prefab_.path.substr(slash + 1);
}

engine::GameObject* PoolTemplate::Copy(engine::Transform* parent) const {
    engine::InstantiateOptions o;
    o.parent = parent;
    o.worldPositionStays = false;
    // isObject_ stays true after the object is destroyed, so such a template yields null and does
    // not fall through to the prefab.
    if (isObject_) return object_ ? engine::Instantiate(object_.get(), o) : nullptr;
    return prefab_ ? engine::Instantiate(prefab_, o) : nullptr;
}

// The map is built on the first call, so it is ready even for code that runs during static
// initialisation.
std::map<std::string, std::deque<engine::Ref<engine::GameObject>>>& ObjectPooler::Pools() {
    static std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> pools;
    return pools;
}

// Fills the pool `name` with `count` copies. `transform` matters for Kind::Custom alone; the other
// two kinds replace it with their holder.
void ObjectPooler::PoolNamed(Kind kind, const PoolTemplate& templ, const std::string& name, engine::Transform* transform,
                             int count) {
    // Checked before the map is touched, so a refused call leaves an existing pool under this name
    // as it was.
    if (!templ.IsSet() || Supporter::IsStrNull(name) || count < 1) {
        Contemplator::W(kWrongParameters);
        return;
    }
    engine::Transform* parent = transform;
    if (kind == Kind::AlwaysAlive) {
        // The Ref also tests false once the holder has been destroyed, so a new one is then
        // created.
        if (!poolerAlwaysAliveTransform) {
            engine::GameObject* holder = engine::GameObject::Create("The Pooler");
            poolerAlwaysAliveTransform = holder->transform();
            engine::DontDestroyOnLoad(holder);
        }
        parent = poolerAlwaysAliveTransform.get();
    } else if (kind == Kind::WithinScene) {
        // This holder is not kept across scene loads; after it goes with its scene, the next call
        // makes another.
        if (!poolerWithinSceneTransform) poolerWithinSceneTransform = engine::GameObject::Create("The Pooler")->transform();
        parent = poolerWithinSceneTransform.get();
    }
    // operator[] creates the entry, so the key exists from here on even if no copy can be made.
    auto& queue = Pools()[name];
    // Pooling again under a used key replaces the pool. Copies that were handed out are still in
    // the queue, so they are destroyed too.
    while (!queue.empty()) {
        if (queue.front()) engine::Destroy(queue.front().get());
        queue.pop_front();
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = templ.Copy(parent);
        // A failed copy is skipped, so the pool can end up smaller than `count`.
        if (!copy) continue;
        // GetNextGameObject does not switch the copy on again; that is left to its caller.
        copy->SetActive(false);
        queue.emplace_back(copy);
    }
}

std::string ObjectPooler::PoolRandom(Kind kind, const PoolTemplate& templ, engine::Transform* transform, int count) {
    std::string key = RandomPoolingKey();
    // An empty key means that no free one was found; nothing is pooled and the caller gets "".
    if (Supporter::IsStrNull(key)) {
        Contemplator::W(kNoKeyForFill);
        return "";
    }
    PoolNamed(kind, templ, key, transform, count);
    return key;
}

namespace {
// Pairs the lists by index up to the shorter one: three templates with two names fill two pools
// and leave the third template out. A null list does nothing.
template <typename F>
void ForPairs(const std::vector<PoolTemplate>* templates, const std::vector<std::string>* names, F&& f) {
    if (!templates || !names) return;
    size_t n = std::min(templates->size(), names->size());
    for (size_t i = 0; i < n; ++i) f((*templates)[i], (*names)[i]);
}
// The key at index i belongs to template i, and is "" where no free key was found. A null list
// gives nullopt, while an empty list gives an empty vector.
template <typename F>
std::optional<std::vector<std::string>> ForEachRandom(const std::vector<PoolTemplate>* templates, F&& f) {
    if (!templates) return std::nullopt;
    std::vector<std::string> keys(templates->size());
    for (size_t i = 0; i < templates->size(); ++i) keys[i] = f((*templates)[i]);
    return keys;
}
}  // namespace

void ObjectPooler::PoolAlwaysAlive(const PoolTemplate& templ, const std::string& name, int count) {
    PoolNamed(Kind::AlwaysAlive, templ, name, nullptr, count);
}
void ObjectPooler::PoolAlwaysAlive(const std::vector<PoolTemplate>* templates, const std::vector<std::string>* names,
                                   int countEach) {
    // Goes through the single-template overload, so a bad pair is warned about and skipped while
    // the others are still pooled.
    ForPairs(templates, names, [&](const PoolTemplate& t, const std::string& n) { PoolAlwaysAlive(t, n, countEach); });
}
std::string ObjectPooler::PoolAlwaysAlive(const PoolTemplate& templ, int count) {
    return PoolRandom(Kind::AlwaysAlive, templ, nullptr, count);
}
std::optional<std::vector<std::string>> ObjectPooler::PoolAlwaysAlive(const std::vector<PoolTemplate>* templates,
                                                                      int countEach) {
    // Passing a count and no name selects the overload that draws a random key.
    return ForEachRandom(templates, [&](const PoolTemplate& t) { return PoolAlwaysAlive(t, countEach); });
}

void ObjectPooler::PoolWithinScene(const PoolTemplate& templ, const std::string& name, int count) {
    PoolNamed(Kind::WithinScene, templ, name, nullptr, count);
}
void ObjectPooler::PoolWithinScene(const std::vector<PoolTemplate>* templates, const std::vector<std::string>* names,
                                   int countEach) {
    ForPairs(templates, names, [&](const PoolTemplate& t, const std::string& n) { PoolWithinScene(t, n, countEach); });
}
std::string ObjectPooler::PoolWithinScene(const PoolTemplate& templ, int count) {
    return PoolRandom(Kind::WithinScene, templ, nullptr, count);
}
std::optional<std::vector<std::string>> ObjectPooler::PoolWithinScene(const std::vector<PoolTemplate>* templates,
                                                                      int countEach) {
    return ForEachRandom(templates, [&](const PoolTemplate& t) { return PoolWithinScene(t, countEach); });
}

void ObjectPooler::PoolUnderCustomTransform(const PoolTemplate& templ, const std::string& name,
                                            engine::Transform* transform, int count) {
    PoolNamed(Kind::Custom, templ, name, transform, count);
}
void ObjectPooler::PoolUnderCustomTransform(const std::vector<PoolTemplate>* templates,
                                            const std::vector<std::string>* names, engine::Transform* transform,
                                            int countEach) {
    // The pools of one call share the same parent transform.
    ForPairs(templates, names, [&](const PoolTemplate& t, const std::string& n) {
        PoolUnderCustomTransform(t, n, transform, countEach);
    });
}
std::string ObjectPooler::PoolUnderCustomTransform(const PoolTemplate& templ, engine::Transform* transform, int count) {
    return PoolRandom(Kind::Custom, templ, transform, count);
}
std::optional<std::vector<std::string>> ObjectPooler::PoolUnderCustomTransform(const std::vector<PoolTemplate>* templates,
                                                                               engine::Transform* transform,
                                                                               int countEach) {
    return ForEachRandom(templates,
                         [&](const PoolTemplate& t) { return PoolUnderCustomTransform(t, transform, countEach); });
}

// With copies A, B, C the call returns A and leaves B, C, A.
engine::GameObject* ObjectPooler::GetNextGameObject(const std::string& name) {
    if (Supporter::IsStrNull(name)) {
        Contemplator::W(kNullKey);
        return nullptr;
    }
    auto it = Pools().find(name);
    if (it == Pools().end()) {
        Contemplator::W(kMissingKey);
        return nullptr;
    }
    auto& queue = it->second;
    // A copy that ended with its scene or parent is dropped rather than handed out.
    while (!queue.empty()) {
        engine::Ref<engine::GameObject> front = queue.front();
        // Popped before the check, so a dead copy leaves the queue for good and the loop must end.
        queue.pop_front();
        // An object marked for destruction can still be reachable through its Ref, hence the
        // second test.
        if (!front || front->IsDestroyPending()) continue;
        queue.push_back(front);
        return front.get();
    }
    // The key is known but no live copy is left; unlike an unknown key, this gives no warning.
    return nullptr;
}

void ObjectPooler::DisableAll(const std::string& name) {
    if (Supporter::IsStrNull(name)) {
        Contemplator::W(kNullKey);
        return;
    }
    auto it = Pools().find(name);
    if (it == Pools().end()) {
        Contemplator::W(kMissingKey);
        return;
    }
    auto& queue = it->second;
    // The length is fixed up front because the loop pushes back what it pops. One full round
    // leaves the rotation order unchanged.
    size_t length = queue.size();
    for (size_t i = 0; i < length; ++i) {
        engine::Ref<engine::GameObject> front = queue.front();
        queue.pop_front();
        if (front) front->SetActive(false);
        queue.push_back(front);
    }
}

std::string ObjectPooler::RandomPoolingKey() {
    for (int i = 0; i < kKeyDraws; ++i) {
        std::string key = Supporter::RandomString(kKeyLength, true, true, true, false, true);
        // The key is compared with existing pools but not reserved; it becomes taken when
        // PoolNamed stores it.
        if (!Pools().count(key)) return key;
    }
    Contemplator::W(kNoKey);
    return "";
}

bool ObjectPooler::HasPool(const std::string& name) { return Pools().count(name) > 0; }

// Counts destroyed copies that GetNextGameObject has not dropped yet. An unknown key and an empty
// pool both give 0; HasPool tells them apart.
size_t ObjectPooler::PoolSize(const std::string& name) {
    auto it = Pools().find(name);
    return it == Pools().end() ? 0 : it->second.size();
}

// Forgets the pools and holders without calling Destroy on the copies. The next pooling call
// creates a new holder.
void ObjectPooler::Clear() {
    Pools().clear();
    poolerAlwaysAliveTransform.reset();
    poolerWithinSceneTransform.reset();
}

}  // namespace Orvex
