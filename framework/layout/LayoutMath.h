#pragma once
// The arithmetic of the layout components, free of the scene so it can be checked on its own.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Orvex::layout {

// A child's place from the group's top-left corner (y downwards).
struct Cell {
    float x = 0, y = 0, w = 0, h = 0;
};
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

struct HorizontalInput {
    float width = 0, height = 0;
    Padding padding;
    int count = 0;
    float cellRatio = 1, spacing = 0, maxSpacing = 100, minSpacing = 0;
    bool isRelative = false, autoFitWidth = false, adaptiveSpacing = false, isCenter = false;
};
struct VerticalInput {
    float width = 0, height = 0;
    Padding padding;
    int count = 0;
    float cellRatio = 1, spacing = 0;
    bool isRelative = false, autoFitHeight = false;
};
struct GridInput {
    float width = 0, height = 0;
    Padding padding;
    int count = 0;
    float cellRatio = 1, hSpacing = 0, vSpacing = 0;
    int columns = 1, rows = 1;
    bool isRelative = false, autoFitHeight = true, dependHeight = false, autoCenter = false;
};

struct LayoutResult {
    bool applied = false;                  // false: the group does nothing
    std::vector<Cell> cells;
    float spacing = 0;                     // the spacing to store (adaptive spacing)
    float hS = 0, vS = 0;                  // the spacings used
    std::optional<float> width, height;    // the group's own size when it fits itself
};

LayoutResult Horizontal(const HorizontalInput& in);
LayoutResult Vertical(const VerticalInput& in);
LayoutResult Grid(const GridInput& in);

enum class PreserveAspectMode { FIT = 0, FILL = 1 };
struct StretchInput {
    engine::Vector2 halfExtents;  // of the sprite's world bounds
    engine::Vector2 view;         // visible width and height in world units
    engine::Vector2 screenPixels;
    bool percentage = false, preserveAspect = false;
    PreserveAspectMode mode = PreserveAspectMode::FIT;
    float widthPadding = 0, heightPadding = 0;
};
// The factors applied to the local scale's x and y; nullopt for a sprite without extent.
std::optional<engine::Vector2> StretchFactors(const StretchInput& in);

// Same direction, length at most maxVelocity.
engine::Vector2 LimitVelocity(engine::Vector2 v, float maxVelocity);

struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
};
// Insets in canvas units of the safe area (screen pixels, y from the bottom) for a screen of
// `canvas` units; a border whose flag is off gets 0.
Insets SafeAreaInsets(engine::Rect safeArea, engine::Vector2 screenPixels, engine::Vector2 canvas, bool top,
                      bool bottom, bool left, bool right);

// A sprite of pixel size `sprite` fitted inside `box` with its aspect kept.
engine::Vector2 FitInside(engine::Vector2 sprite, engine::Vector2 box);

}  // namespace Orvex::layout
