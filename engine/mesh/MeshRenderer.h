#pragma once
// Meshes in the scene: MeshFilter holds the mesh, MeshRenderer draws it with a material, flat
// shaded by one directional light (the first active Light, else RenderSettings' default).
// Triangles are projected by the camera (orthographic or perspective), back faces are dropped,
// perspective triangles are cut at the near plane, meshes wholly out of view are skipped. The
// triangles of meshes next to each other in the pipeline's order (sorting layer, order, then
// depth) are drawn together through one depth buffer, so meshes hide each other rightly per
// pixel; a 2D renderer between them in that order ends such a run.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/tween/ColorTarget.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    // A copy shares the mesh, as a cloned object does.
    MeshFilter(const MeshFilter& o) : Component(o), sharedMesh(o.sharedMesh) {}
    MeshPtr sharedMesh;
    // This filter's own mesh: on first use a copy of the shared one (or a new empty mesh), so
    // edits reach no other object.
    Mesh* mesh();
    // Assigns the mesh as this filter's own.
    void SetMesh(MeshPtr m);

private:
    bool ownsMesh_ = false;
};

enum class LightType { Directional };

class Light : public Component {
public:
    Light();
    Light(const Light& o);
    ~Light() override;
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    // The light shines along its transform's forward.
    static Light* Active();
};

struct RenderSettings {
    // Added to the light on every lit face.
    static inline Color ambientLight{0.35f, 0.35f, 0.38f, 1};
    // The light's direction when the scene has none: down and away, from above the camera's right.
    static Vector3 DefaultLightDirection();
};

class MeshRenderer : public Renderer, public IColorTarget {
public:
    MeshRenderer() { drawsInDepth_ = true; }
    MeshRenderer(const MeshRenderer& o) : Renderer(o), sharedMaterial(o.sharedMaterial) { drawsInDepth_ = true; }
    MaterialPtr sharedMaterial;  // null: Material::Default()
    // This renderer's own material: on first use a copy of the shared one.
    Material* material();
    void SetMaterial(MaterialPtr m);

    Bounds bounds() const override;
    // The mesh drawn for this camera: the filter's, or for a shared round primitive (PrimitiveMesh)
    // the coarsest level of it that looks the same at its size on the screen. Null without one.
    const Mesh* DrawnMesh(const Camera& cam) const;
    void Draw(const Camera& cam) override;
    // The screen triangles (three vertices each) drawn for this camera, far first.
    void BuildTriangles(const Camera& cam, std::vector<DrawVertex>& out) const;
    // The same, unsorted, with each triangle's camera depth.
    void BuildTriangles(const Camera& cam, std::vector<DrawVertex>& out, std::vector<float>& depth) const;

    // The material's colour (setting it makes the material this renderer's own).
    Color GetColor() const override;
    void SetColor(Color c) override;

private:
    // Each triangle seen (three screen vertices and their camera depths) to `emit`.
    template <class Emit>
    void Triangles(const Camera& cam, Emit&& emit) const;
    const Material& UsedMaterial() const;
    bool ownsMaterial_ = false;
    mutable bool warned_ = false;
};

// A new object named after the shape ("Cube", "Sphere", ...) with a MeshFilter holding a shared
// primitive mesh and a MeshRenderer with the default material.
GameObject* CreatePrimitive(PrimitiveType type, Transform* parent = nullptr);
// The shared mesh of a primitive at a level of detail (made once each); meshes that share it are
// drawn at the level their size on the screen needs.
const MeshPtr& PrimitiveMesh(PrimitiveType type, int level = 0);

}  // namespace engine
