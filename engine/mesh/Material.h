#pragma once
// How a mesh is coloured: a colour (its alpha blends), lit by the scene's directional light or
// unlit. Shared between renderers through a pointer; a renderer's `material()` is its own copy.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Material {
public:
    Material() = default;
    // Shader names starting with "Unlit" ("Unlit/Color") give an unlit material; others are lit.
    explicit Material(const std::string& shader);
    std::string name;
    std::string shaderName = "Standard";
    Color color = Color::white();
    bool lit = true;

    static std::shared_ptr<Material> Create(Color color, bool lit = true, const std::string& name = "");
    // Grey-white and lit, for renderers without a material.
    static const std::shared_ptr<Material>& Default();
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
