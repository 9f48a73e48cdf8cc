#pragma once
// Which layers collide with which, as both physics worlds keep it: symmetric, all by default.
#include "engine/core/Log.h"

namespace engine::physics {

class LayerMatrix {
public:
    LayerMatrix() { Reset(); }
    void Reset() {
        for (auto& r : rows_) r = ~0u;
        ignored_ = 0;
    }
    // No layer ignores another: a filter may skip looking layers up.
    bool CollidesAll() const { return ignored_ == 0; }
    // Layers already in 0..31.
    bool Collide(int a, int b) const { return (rows_[a] >> b) & 1u; }
    // False, with a warning, for a layer outside 0..31 (nothing changes then).
    bool SetIgnore(int a, int b, bool ignore) {
        if (!Valid(a) || !Valid(b)) {
            Log::Warning("IgnoreLayerCollision: layers are 0..31");
            return false;
        }
        if (ignore) {
            rows_[a] &= ~(1u << b);
            rows_[b] &= ~(1u << a);
        } else {
            rows_[a] |= 1u << b;
            rows_[b] |= 1u << a;
        }
        ignored_ = 0;
        for (unsigned r : rows_) ignored_ += r != ~0u;
        return true;
    }
    bool Ignored(int a, int b) const { return Valid(a) && Valid(b) && !Collide(a, b); }
    // The layers `l` collides with; none for a layer outside 0..31.
    int Mask(int l) const { return Valid(l) ? static_cast<int>(rows_[l]) : 0; }

private:
    static bool Valid(int l) { return l >= 0 && l <= 31; }
    unsigned rows_[32];
    int ignored_ = 0;  // rows with some layer left out
};

}  // namespace engine::physics
