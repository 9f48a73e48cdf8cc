#pragma once
// A picture region with a pivot and a pixels-per-unit scale, and the library of procedural
// placeholder pictures used when a picture file is absent.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

class Sprite {
public:
    // `pivot` is normalised (0..1 over the rect); `border` is left, bottom, right, top in pixels.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100, Vector4 border = {});
    // A sprite of a `rect`-sized picture that `draw` makes the first time anyone asks for its
    // texture (copies of the sprite share it): a picture never shown is never drawn.
    static std::shared_ptr<Sprite> CreateDeferred(std::function<TexturePtr()> draw, Rect rect, Vector2 pivot,
                                                  float pixelsPerUnit, Vector4 border = {});
    std::string name;
    const TexturePtr& texture() const {
        if (!texture_ && deferred_) texture_ = deferred_->Get();
        return texture_;
    }
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    // Pivot in pixels from the rect's bottom-left; normalizedPivot() is the same as a fraction.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return ppu_; }
    Vector4 border() const { return border_; }
    // Local-space bounds in world units (centre offset by the pivot).
    Bounds bounds() const;
    // The back face shown when the sprite is turned past 90 degrees about X or Y; null: none.
    std::shared_ptr<Sprite> back;

private:
    struct Deferred {
        std::function<TexturePtr()> draw;
        TexturePtr texture;
        const TexturePtr& Get() {
            if (draw) {
                texture = draw();
                draw = nullptr;
            }
            return texture;
        }
    };
    mutable TexturePtr texture_;
    std::shared_ptr<Deferred> deferred_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float ppu_ = 100;
    Vector4 border_;
};

using SpritePtr = std::shared_ptr<Sprite>;

enum class ShapeKind { Circle, Ring, Rectangle, RoundedRectangle, Triangle, Polygon, Star, Arrow, Heart, Capsule };

struct ShapeSpec {
    ShapeKind kind = ShapeKind::RoundedRectangle;
    Color color = Color(0.55f, 0.6f, 0.7f, 1);
    std::string label;          // drawn centred in a contrasting colour
    int sides = 6;              // polygon sides, star points
    float aspect = 1;           // width / height of the picture
    int pixels = 128;           // picture height in pixels
    float unitsHigh = 1;        // world height at the sprite's pixels-per-unit
    Color outline = Color(0, 0, 0, 0);  // drawn when alpha > 0
};

class Sprites {
public:
    // `resources/<path>.png` when present, else the procedural picture `fallback` (the default
    // fallback is a tile coloured from the name, labelled with the last part of the path).
    // Cached by path: the same path gives the same sprite.
    static SpritePtr Load(const std::string& path);
    static SpritePtr Load(const std::string& path, const ShapeSpec& fallback);
    // The picture file `resources/<path>` (any picture form) read now, without the cache and
    // without a stand-in: null when there is none.
    static SpritePtr LoadFile(const std::string& path);
    // A procedural picture, named `name` (cached by name and spec).
    static SpritePtr Shape(const ShapeSpec& spec, const std::string& name = "");
    // Convenience: a shape of one colour, optionally labelled.
    static SpritePtr Shape(ShapeKind kind, Color color, const std::string& label = "");
    // A 1x1-pixel white sprite ("UISprite"-like plain fill).
    static SpritePtr White();
    // Rasterises a shape into a new texture (exposed for tests).
    static TexturePtr Rasterize(const ShapeSpec& spec);
    static void ClearCache();
};

}  // namespace engine
