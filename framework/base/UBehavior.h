#pragma once
// Base of scene components that expose the most recently created instance of their class:
//   class PoolLM : public Orvex::UBehavior<PoolLM> { ... };   PoolLM::instance->...
// `instance` does not own the component and reads as absent once it is destroyed. A derived
// class with an Awake of its own calls UBehavior<T>::Awake() from it.
#include "engine/core/Component.h"

namespace Orvex {

template <typename T>
class UBehavior : public engine::Component {
public:
    static inline engine::Ref<T> instance;

    void Awake() override { instance = dynamic_cast<T*>(this); }
};

}  // namespace Orvex
