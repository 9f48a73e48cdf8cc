#include "framework/utils/BoundSizeExtension.h"

#include "engine/core/Log.h"
#include "engine/mesh/MeshRenderer.h"

namespace Orvex {

engine::Vector3 BoundSizeExtension::GetSharedMeshOriginalBoundSize(const engine::MeshFilter* meshFilter) {
    if (!engine::IsAlive(meshFilter) || !meshFilter->sharedMesh) return engine::Vector3::zero();
    return meshFilter->sharedMesh->bounds.size();
}

engine::Vector3 BoundSizeExtension::GetRenderedWorldBoundSize(const engine::Renderer* renderer) {
    return engine::IsAlive(renderer) ? renderer->bounds().size() : engine::Vector3::zero();
}

engine::Vector3 BoundSizeExtension::GetSpriteSizeInWorldUnit(const engine::SpritePtr& sprite) {
    if (!sprite) {
        engine::Log::Warning("BoundSizeExtension: GetSpriteSizeInWorldUnit was given no sprite");
        return engine::Vector3::zero();
    }
    return sprite->bounds().size();
}

engine::Vector3 BoundSizeExtension::GetSpriteSizeInPixel(const engine::SpritePtr& sprite) {
    if (!sprite) {
        engine::Log::Warning("BoundSizeExtension: GetSpriteSizeInPixel was given no sprite");
        return engine::Vector3::zero();
    }
    return sprite->bounds().size() * sprite->pixelsPerUnit();
}

}  // namespace Orvex
