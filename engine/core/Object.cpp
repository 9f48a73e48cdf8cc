/*
 * Ties each object to a shared life record that its destructor marks dead, so handles that outlive
 * the object test false.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::atomic<int> g_nextId{1};
}

void Object::RestartInstanceIds() { g_nextId = 1; }

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(g_nextId++) { life_->object = this; }
Object::Object(ProbeTag) : life_(std::make_shared<ObjectLife>()), id_(0) { life_->object = this; }
Object::Object(const Object&) : Object() {}
Object& Object::operator=(const Object&) { return *this; }
Object::~Object() {
    // Skipped when the life record was already marked dead before the destructor ran.
    if (life_->alive) ++GameObject::hierarchyEpoch;
    life_->alive = false;
    life_->object = nullptr;
}

}  // namespace engine
