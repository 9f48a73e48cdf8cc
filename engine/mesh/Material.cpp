/*
 * Builds materials whose lighting follows from the shader name's prefix; Create picks that name
 * from `isLit`, and Default hands everyone one shared instance, so editing it affects all holders.
 */
#include "engine/mesh/Material.h"

namespace engine {

Material::Material(const std::string& shader) : shaderName(shader), lit(shader.rfind("Unlit", 0) != 0) {}

std::shared_ptr<Material> Material::Create(Color c, bool isLit, const std::string& n) {
    auto m = std::make_shared<Material>(isLit ? "Standard" : "Unlit/Color");
    m->color = c;
    m->name = n;
    return m;
}

const std::shared_ptr<Material>& Material::Default() {
    static const auto d = Create(Color(0.85f, 0.85f, 0.85f, 1), true, "Default-Material");
    return d;
}

}  // namespace engine
