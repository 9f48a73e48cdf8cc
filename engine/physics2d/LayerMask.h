#pragma once
// Physics layers by number (0..31) and by name; masks are bit sets of layers.
#include <initializer_list>
#include <string>

namespace engine {

struct LayerMask {
    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Unknown names are skipped.
    static int GetMask(std::initializer_list<std::string> names);
    // Names a layer (the project's layer table); an empty name clears it. False when out of range.
    static bool SetLayerName(int layer, const std::string& name);
    // Back to the built-in names only.
    static void ResetNames();
};

// Every layer except "Ignore Raycast" (layer 2), the default for queries.
inline constexpr int kDefaultRaycastLayers = ~(1 << 2);
inline constexpr int kAllLayers = ~0;

}  // namespace engine
