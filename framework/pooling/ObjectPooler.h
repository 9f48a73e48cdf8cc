#pragma once
// Ready-made, switched-off copies of templates, handed out in rotation by a text key.
// Three kinds of pool differ only in where the copies live: under a holder kept across scene
// loads, under a holder of the current scene, or under a parent the caller gives.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace Orvex {

// What a pool copies: a live object or a registered template.
class PoolTemplate {
public:
    PoolTemplate() = default;
    PoolTemplate(std::nullptr_t) {}
    PoolTemplate(engine::GameObject* object) : object_(object), isObject_(object != nullptr) {}
    PoolTemplate(engine::Prefab prefab) : prefab_(std::move(prefab)) {}
    bool IsSet() const { return isObject_ ? static_cast<bool>(object_) : static_cast<bool>(prefab_); }
    // The object's name, or the last segment of the template path.
    std::string Name() const;
    // A copy under `parent` keeping the template's local placement; null when unset.
    engine::GameObject* Copy(engine::Transform* parent) const;

private:
    engine::Ref<engine::GameObject> object_;
    engine::Prefab prefab_;
    bool isObject_ = false;
};

class ObjectPooler {
public:
    static constexpr int DefaultCount = 20;

    static void PoolAlwaysAlive(const PoolTemplate& templ, const std::string& name, int count = DefaultCount);
    static void PoolAlwaysAlive(const std::vector<PoolTemplate>* templates, const std::vector<std::string>* names,
                                int countEach = DefaultCount);
    static std::string PoolAlwaysAlive(const PoolTemplate& templ, int count = DefaultCount);
    static std::optional<std::vector<std::string>> PoolAlwaysAlive(const std::vector<PoolTemplate>* templates,
                                                                   int countEach = DefaultCount);

    static void PoolWithinScene(const PoolTemplate& templ, const std::string& name, int count = DefaultCount);
    static void PoolWithinScene(const std::vector<PoolTemplate>* templates, const std::vector<std::string>* names,
                                int countEach = DefaultCount);
    static std::string PoolWithinScene(const PoolTemplate& templ, int count = DefaultCount);
    static std::optional<std::vector<std::string>> PoolWithinScene(const std::vector<PoolTemplate>* templates,
                                                                   int countEach = DefaultCount);

    static void PoolUnderCustomTransform(const PoolTemplate& templ, const std::string& name, engine::Transform* transform,
                                         int count = DefaultCount);
    static void PoolUnderCustomTransform(const std::vector<PoolTemplate>* templates, const std::vector<std::string>* names,
                                         engine::Transform* transform, int countEach = DefaultCount);
    static std::string PoolUnderCustomTransform(const PoolTemplate& templ, engine::Transform* transform,
                                                int count = DefaultCount);
    static std::optional<std::vector<std::string>> PoolUnderCustomTransform(const std::vector<PoolTemplate>* templates,
                                                                            engine::Transform* transform,
                                                                            int countEach = DefaultCount);

    // The front copy, moved to the back; null for a blank, unknown or empty pool. Copies that
    // were destroyed (with their scene or parent) are dropped, never handed out.
    static engine::GameObject* GetNextGameObject(const std::string& name);
    static void DisableAll(const std::string& name);
    static std::string RandomPoolingKey();

    // Inspection and test isolation.
    static bool HasPool(const std::string& name);
    static size_t PoolSize(const std::string& name);
    static void Clear();

    static inline engine::Ref<engine::Transform> poolerAlwaysAliveTransform;
    static inline engine::Ref<engine::Transform> poolerWithinSceneTransform;

private:
    enum class Kind { AlwaysAlive, WithinScene, Custom };
    static void PoolNamed(Kind kind, const PoolTemplate& templ, const std::string& name, engine::Transform* transform,
                          int count);
    static std::string PoolRandom(Kind kind, const PoolTemplate& templ, engine::Transform* transform, int count);
    static std::map<std::string, std::deque<engine::Ref<engine::GameObject>>>& Pools();
};

}  // namespace Orvex
