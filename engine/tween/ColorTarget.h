#pragma once
// Anything with a colour that tweens can fade or tint: sprites, UI images and texts, materials,
// camera backgrounds. Implement it on the component (an Object), so a tween of it ends with it.
#include "engine/core/Math.h"

namespace engine {

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color c) = 0;
};

}  // namespace engine
