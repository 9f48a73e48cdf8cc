#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace Orvex {

class FrameCounter {
public:
    static inline std::int32_t frameIndex = 0;
    // Counts frames on the persistent scheduler; each call starts another counting routine.
    static void StartFrameCounter();
};

// Sets the platform's frame-rate target when its scene starts (values of 1 or less change nothing).
class FramerateTargeter : public engine::Component {
public:
    int targetFramerate = 90;
    void Start() override;
};

}  // namespace Orvex
