#pragma once
// Full sizes (twice the half-extents) of what renderers and sprites cover.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {
class MeshFilter;
}

namespace Orvex {

class BoundSizeExtension {
public:
    // The shared mesh's own bounding box in its local units; the zero vector when the holder is
    // absent or holds no mesh.
    static engine::Vector3 GetSharedMeshOriginalBoundSize(const engine::MeshFilter* meshFilter);
    // A mesh or sprite renderer's world-space bounding box; the zero vector when absent (null or
    // destroyed).
    static engine::Vector3 GetRenderedWorldBoundSize(const engine::Renderer* renderer);
    // The sprite's own bounding box in world units (its depth included), and that times its
    // pixels per unit. An absent sprite gives the zero vector and a warning.
    static engine::Vector3 GetSpriteSizeInWorldUnit(const engine::SpritePtr& sprite);
    static engine::Vector3 GetSpriteSizeInPixel(const engine::SpritePtr& sprite);
};

}  // namespace Orvex
