#pragma once
// Base of everything that lives in a scene, and the weak handle used to hold it.
// A destroyed object counts as absent: every Ref to it tests false from the moment the
// destruction takes effect (end of frame, or at once for DestroyImmediate).
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Shared between an object and every handle to it; outlives the object.
struct ObjectLife {
    Object* object = nullptr;
    bool alive = true;
};

// Thrown by a call through a handle whose object is gone. Callers that run other people's code
// (schedulers, routines) catch it, log it and drop only that piece of work.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    Object(const Object&);             // a copy is a new object with its own identity
    Object& operator=(const Object&);  // keeps this object's identity
    virtual ~Object();

    int GetInstanceID() const { return id_; }
    // Ids are handed out again from the first one. Only for the runtime's reset, on an empty
    // world: what a scene builds then gets the ids (and particle seeds) of a program's start.
    static void RestartInstanceIds();
    // False once destroyed (also while the memory is still around at the end of the frame).
    bool IsAlive() const { return life_->alive; }
    // True when Destroy was called and has not taken effect yet.
    bool IsDestroyPending() const { return destroyPending_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

protected:
    // For the runtime's own probe objects: they draw no instance id, so the ids a scene's objects
    // get (particle seeds start from them) do not depend on when a probe was first needed.
    struct ProbeTag {};
    explicit Object(ProbeTag);

private:
    friend class World;
    std::shared_ptr<ObjectLife> life_;
    int id_;
    bool destroyPending_ = false;
};

// True when `o` is a live object (null and destroyed objects both read as absent).
inline bool IsAlive(const Object* o) { return o && o->IsAlive(); }

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->Life();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : life_(o.LifeHandle()), ptr_(o.Raw()) {}

    explicit operator bool() const { return ptr_ && life_ && life_->alive; }
    bool alive() const { return static_cast<bool>(*this); }
    // Null for an absent object.
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    operator T*() const { return get(); }

    // Equality is identity; every absent handle equals null.
    template <typename U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* p) const { return get() == p; }

    void reset() { life_.reset(); ptr_ = nullptr; }
    // Raw pointer even when dead (for identity only, never dereference).
    T* Raw() const { return ptr_; }
    const std::shared_ptr<ObjectLife>& LifeHandle() const { return life_; }

private:
    T* Checked() const {
        if (!ptr_) throw MissingReferenceError("The object reference is not set");
        if (!life_ || !life_->alive) throw MissingReferenceError("The object has been destroyed but it is still being accessed");
        return ptr_;
    }
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

template <typename T>
Ref<T> MakeRef(T* p) { return Ref<T>(p); }

}  // namespace engine
