#pragma once
// Things drawn by cameras: the renderer base (sorting layer, order, bounds) and SpriteRenderer.
// Draw order within a camera: sorting layer, then sorting order, then farther first.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/ColorTarget.h"

namespace engine {

class Camera;

class SortingLayer {
public:
    // Layers draw in the order added; "Default" is always there (value 0).
    static int Add(const std::string& name);
    static int GetLayerValueFromName(const std::string& name);  // 0 for an unknown name
    static std::vector<std::string> Names();
};

class Renderer : public Component {
public:
    Renderer();
    Renderer(const Renderer& o);
    ~Renderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName); }
    // World-space bounds.
    virtual Bounds bounds() const;
    bool isVisible() const { return isActiveAndEnabled(); }
    // Emits triangles for this camera.
    virtual void Draw(const Camera& cam) = 0;
    // Its triangles join the camera's depth-sorted set (DepthBatch) instead of drawing alone.
    bool drawsInDepth() const { return drawsInDepth_; }

    static const std::vector<Renderer*>& All();

protected:
    bool drawsInDepth_ = false;
};

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer, public IColorTarget {
public:
    SpritePtr sprite;  // null draws nothing
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Drawn size in local units in Sliced/Tiled mode (and the sprite's own size otherwise).
    Vector2 size() const;
    void SetSize(Vector2 s) { size_ = s; hasSize_ = true; }

    Bounds bounds() const override;
    // Bounds in the object's own space (no transform).
    Bounds localBounds() const;
    void Draw(const Camera& cam) override;
    // The colour tweens fade and tint.
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

private:
    Vector2 size_{1, 1};
    bool hasSize_ = false;
};

// World bounds of a flat (z = 0) local box under localToWorld, from its four corners. Shared by
// sprite-like renderers.
Bounds FlatWorldBounds(const Matrix4x4& localToWorld, const Bounds& local);

// Projects local-space points of a transform to the screen and draws one textured quad (or a
// 9-sliced grid). Shared by sprite-like renderers.
void DrawWorldSprite(const Camera& cam, const Matrix4x4& localToWorld, const Sprite& sprite, Vector2 size, Color color,
                     bool flipX, bool flipY, bool sliced);

}  // namespace engine
