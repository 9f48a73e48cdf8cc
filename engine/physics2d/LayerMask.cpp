/*
 * Keeps one table of 32 layer names for the whole process, with the layer number as index and an
 * empty string for a layer without a name. Lookup, mask building and renaming all work on that
 * table, and nothing here locks it.
 */
#include "engine/physics2d/LayerMask.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Slots without a name hold an empty string, so without this check an empty name would match
    // slot 3, the first free one among the built-in names.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    // With the built-in names, {"Water", "UI"} gives 1 << 4 | 1 << 5 = 48, and an empty list gives
    // 0.
    int m = 0;
    for (const auto& n : names)
        if (int l = NameToLayer(n); l >= 0) m |= 1 << l;
    return m;
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) return false;
    Names()[layer] = name;
    return true;
}

void LayerMask::ResetNames() {
    for (auto& n : Names()) n.clear();
    Names()[0] = "Default";
    Names()[1] = "TransparentFX";
    Names()[2] = "Ignore Raycast";
    Names()[4] = "Water";
    Names()[5] = "UI";
}

}  // namespace engine
