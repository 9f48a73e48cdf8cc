#pragma once
// The arcade's scene singleton: a component whose class keeps one `instance` registers itself
// when none is there (never set, or its object went with an earlier scene) and otherwise
// destroys its own object. The instance is a weak handle, so a replayed scene registers anew.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace BriskoGames {

// True when `self` became the instance.
template <class T>
bool RegisterSceneSingleton(engine::Ref<T>& instance, T* self) {
    if (!instance) {
        instance = self;
        return true;
    }
    if (instance.get() != self) engine::Destroy(self->gameObject());
    return instance.get() == self;
}

}  // namespace BriskoGames
