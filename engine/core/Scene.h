#pragma once
// Scenes are code: a registered builder creates a scene's objects. SceneManager switches scenes
// at the end of the frame; objects marked DontDestroyOnLoad survive.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    // Root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return handle_ == o.handle_; }

private:
    friend class World;
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneRegistry {
public:
    // Registration order is the build index.
    static void Register(const std::string& name, SceneBuilder builder);
    static bool Has(const std::string& name);
    static int BuildIndexOf(const std::string& name);  // -1 when unknown
    static std::string NameOf(int buildIndex);        // "" when out of range
    static std::vector<std::string> Names();
    static const SceneBuilder* Find(const std::string& name);
    static void Clear();
};

// A background operation a routine can await (co_await op).
class AsyncOperation {
public:
    bool IsDone() const { return isDone; }
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::vector<std::function<void(AsyncOperation&)>> completed;
    std::string sceneName;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // Loads at the end of the current frame. An unknown name logs an error and changes nothing.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Progress climbs to 0.9 over a few frames, then the switch happens at the end of a frame
    // once allowSceneActivation is set; completion callbacks run after the new scene is built.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
    static int sceneCount();

    // Events. Each returns an id for RemoveListener.
    static int AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> f);
    static int AddSceneUnloaded(std::function<void(Scene&)> f);
    static int AddActiveSceneChanged(std::function<void(Scene&, Scene&)> f);
    static void RemoveListener(int id);

    // Runtime: performs a pending switch; true when one happened.
    // Drops the loads asked for and not yet done (a runtime reset: a new run starts where it
    // is put, not in a scene the last one asked for).
    static void CancelPending();
    static bool ProcessPending();
    static void AdvanceAsync();
    // Immediately switches (tests and boot).
    static bool LoadNow(const std::string& name);
    static bool HasPending();
};

// Objects built inside a scope have Awake/OnEnable deferred until the outermost scope ends,
// so scene builders and template factories can set fields first.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// The registry of every live object. Internal to the runtime; tests reset it between cases.
class World {
public:
    static World& Get();
    void RegisterObject(std::unique_ptr<GameObject> go);
    void ComponentAdded(Component* c);
    void ActiveChanged(GameObject* go, bool nowActive);
    void EnabledChanged(Component* c);
    void QueueStart(Component* c);
    void ProcessStarts();
    void FixedUpdateAll();
    void UpdateAll();
    void LateUpdateAll();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void RequestDestroy(Object* o, float delay);
    void DestroyNow(Object* o);
    void ProcessDestroys();
    void MarkPersistent(GameObject* go);
    void DestroySceneObjects(int sceneHandle);
    void DestroyAll();
    // Hierarchy-order walk of live objects (roots in creation order, then depth-first).
    void ForEachInHierarchy(const std::function<bool(GameObject*)>& f, bool includeInactive) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t ObjectCount() const { return objects_.size(); }

    Scene* active = nullptr;
    Scene persistent;
    std::vector<std::unique_ptr<Scene>> scenes;
    int buildDepth = 0;
    // The hooks of every component added since the world was last emptied (kHook* bits).
    HookBits hooksSeen = 0;
    void FlushDeferred();
    Scene* SceneByHandle(int h);
    int nextHandle = 1;

private:
    World();
    void StartUntitledScene();
    void DestroyTree(GameObject* go, bool notify);
    void DestroyComponent(Component* c);
    void CallActivate(Component* c);
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> deferred_;
    struct Delayed {
        std::shared_ptr<ObjectLife> life;
        Object* obj;
        double due;
    };
    std::vector<Delayed> delayed_;
    std::vector<Delayed> endOfFrame_;
};

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::Get().ForEachInHierarchy(
        [&](GameObject* g) {
            if (T* c = g->GetComponent<T>()) {
                found = c;
                return false;
            }
            return true;
        },
        includeInactive);
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::Get().ForEachInHierarchy(
        [&](GameObject* g) {
            for (T* c : g->GetComponents<T>()) out.push_back(c);
            return true;
        },
        includeInactive);
    return out;
}

}  // namespace engine
