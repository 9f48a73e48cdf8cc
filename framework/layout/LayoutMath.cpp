/*
 * Computes cell rectangles, scale factors, insets and sizes from plain numbers, without touching
 * an engine object or keeping state. Horizontal, Vertical and Grid fill a LayoutResult with one
 * cell per child, in child order; applied tells whether there was anything to place, and a fitted
 * width or height is set only when asked for.
 */
#include "framework/layout/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace Orvex::layout {

LayoutResult Horizontal(const HorizontalInput& in) {
    LayoutResult r;
    r.spacing = in.spacing;
    if (in.count <= 0 || in.cellRatio <= 0) return r;
    r.applied = true;
    const float ih = in.height - in.padding.top - in.padding.bottom;
    // cellRatio is height over width here: an inner height of 100 with a ratio of 2 gives cells 50
    // wide.
    const float ch = ih, cw = ih / in.cellRatio;
    const float n = static_cast<float>(in.count);
    // Shares the leftover width among the gaps: 500 without padding and four cells of 100 leave
    // 100 for three gaps, about 33.3 each. The upper bound is never below minSpacing, since
    // std::clamp needs ordered bounds.
    if (in.adaptiveSpacing) {
        // One child has no gap to share out.
        r.spacing = in.count == 1 ? 0
                                  : std::clamp((in.width - (cw * n + in.padding.left + in.padding.right)) / (n - 1),
                                               in.minSpacing, std::max(in.minSpacing, in.maxSpacing));
    }
    r.hS = in.isRelative ? cw * r.spacing : r.spacing;
    // n cells have n-1 gaps, so one hS is added back: a width of 500 with three cells of 100 and
    // gaps of 10 starts at 90.
    const float x0 = in.isCenter ? (r.hS + in.width - (cw + r.hS) * n) / 2 : 0;
    for (int i = 0; i < in.count; ++i)
        r.cells.push_back({x0 + (cw + r.hS) * static_cast<float>(i) + in.padding.left, in.padding.top, cw, ch});
    if (in.autoFitWidth) r.width = cw + r.cells.back().x + in.padding.right;
    return r;
}

LayoutResult Vertical(const VerticalInput& in) {
    LayoutResult r;
    r.spacing = in.spacing;
    if (in.count <= 0 || in.cellRatio <= 0) {
        // An empty list still asks for a height of 1, although applied stays false.
        if (in.autoFitHeight) r.height = 1;
        return r;
    }
    r.applied = true;
    const float iw = in.width - in.padding.left - in.padding.right;
    // Here cellRatio is width over height, the inverse of its meaning in Horizontal and Grid.
    const float cw = iw, ch = iw / in.cellRatio;
    r.hS = in.isRelative ? in.spacing * ch : in.spacing;
    for (int i = 0; i < in.count; ++i)
        r.cells.push_back({in.padding.left, (ch + r.hS) * static_cast<float>(i) + in.padding.top, cw, ch});
    if (in.autoFitHeight) r.height = ch + r.cells.back().y + in.padding.bottom;
    return r;
}

LayoutResult Grid(const GridInput& in) {
    LayoutResult r;
    if (in.columns <= 0 || in.count <= 0 || in.cellRatio <= 0) return r;
    // A divisor under dependHeight, hence at least 1. It does not limit the cells: extra children
    // go on into further rows.
    const int rows = std::max(1, in.rows);
    r.applied = true;
    const float iw = in.width - in.padding.left - in.padding.right;
    const float ih = in.height - in.padding.top - in.padding.bottom;
    const float cols = static_cast<float>(in.columns);
    if (in.isRelative) {
        // A single column has no gaps: spacing 0 rather than a division by zero.
        r.hS = in.columns == 1 ? 0 : in.hSpacing * iw / (cols - 1);
        // The vertical gap also comes from the inner width and the column count, not from rows.
        r.vS = in.columns == 1 ? 0 : iw * in.vSpacing / (cols - 1);
    } else {
        r.hS = in.hSpacing;
        r.vS = in.vSpacing;
    }
    float cw, ch, x0 = 0;
    if (in.dependHeight) {
        ch = (ih - r.vS * static_cast<float>(rows - 1)) / static_cast<float>(rows);
        cw = ch / in.cellRatio;
        if (in.autoCenter) x0 = (r.hS + iw - (cw + r.hS) * cols) / 2;
    } else {
        cw = (iw - r.hS * (cols - 1)) / cols;
        ch = in.cellRatio * cw;
    }
    for (int i = 0; i < in.count; ++i) {
        const int row = i / in.columns, k = i % in.columns;
        r.cells.push_back({x0 + (cw + r.hS) * static_cast<float>(k) + in.padding.left,
                           (ch + r.vS) * static_cast<float>(row) + in.padding.top, cw, ch});
    }
    if (in.autoFitHeight) {
        // The side that fixed the cell size stays as it is and the other one is fitted; the
        // trailing gap is taken off the width.
        if (in.dependHeight) r.width = (cw + r.hS) * cols - r.hS + in.padding.left + in.padding.right;
        else r.height = ch + r.cells.back().y + in.padding.bottom;
    }
    return r;
}

std::optional<engine::Vector2> StretchFactors(const StretchInput& in) {
    if (in.halfExtents.x <= 0 || in.halfExtents.y <= 0) return std::nullopt;
    float tw, th;
    if (in.percentage) {
        // Padding counts on both sides: 5 percent of a view 10 wide leaves 9.
        tw = in.view.x * (1 - 2 * in.widthPadding / 100);
        th = in.view.y * (1 - 2 * in.heightPadding / 100);
    } else {
        // Turns pixels into view units: 50 of 1000 pixels in a view 10 wide is 0.5 on each side.
        const float pw = in.screenPixels.x > 0 ? in.view.x * in.widthPadding / in.screenPixels.x : 0;
        const float ph = in.screenPixels.y > 0 ? in.view.y * in.heightPadding / in.screenPixels.y : 0;
        tw = in.view.x - 2 * pw;
        th = in.view.y - 2 * ph;
    }
    float sx = tw / (2 * in.halfExtents.x), sy = th / (2 * in.halfExtents.y);
    if (in.preserveAspect) {
        // The smaller factor keeps the whole sprite inside the target; the larger one covers it
        // and may overhang.
        const float s = in.mode == PreserveAspectMode::FIT ? std::min(sx, sy) : std::max(sx, sy);
        sx = sy = s;
    }
    return engine::Vector2{sx, sy};
}

engine::Vector2 LimitVelocity(engine::Vector2 v, float maxVelocity) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    // The zero test prevents a division by zero when maxVelocity is negative. Beyond the limit the
    // direction is kept: (6, 8) with a limit of 5 becomes (3, 4).
    if (m <= maxVelocity || m == 0) return v;
    const float k = maxVelocity / m;
    return {v.x * k, v.y * k};
}

Insets SafeAreaInsets(engine::Rect sa, engine::Vector2 screen, engine::Vector2 canvas, bool top, bool bottom,
                      bool left, bool right) {
    Insets r;
    if (screen.x <= 0 || screen.y <= 0 || canvas.x <= 0 || canvas.y <= 0) return r;
    // Pixels per canvas unit: at 2, a border of 60 pixels becomes an inset of 30.
    const float kx = screen.x / canvas.x, ky = screen.y / canvas.y;
    if (left) r.left = sa.x / kx;
    if (right) r.right = (screen.x - sa.x - sa.width) / kx;
    if (top) r.top = (screen.y - sa.y - sa.height) / ky;
    if (bottom) r.bottom = sa.y / ky;
    return r;
}

engine::Vector2 FitInside(engine::Vector2 sprite, engine::Vector2 box) {
    if (sprite.x <= 0 || sprite.y <= 0) return {std::nanf(""), std::nanf("")};
    const float h = sprite.y * box.x / sprite.x;
    // Full width is tried first: in a 100 by 100 box, a 200 by 100 sprite becomes 100 by 50, while
    // a 100 by 200 one is too tall and becomes 50 by 100.
    if (box.y >= h) return {box.x, h};
    return {sprite.x * box.y / sprite.y, box.y};
}

}  // namespace Orvex::layout
