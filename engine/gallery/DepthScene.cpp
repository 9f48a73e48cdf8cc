/*
 * Builds a small scene in which objects overlap in depth: a ball within a hoop, and pins standing
 * one behind another. The hoop's mesh is generated here, while the other objects are primitives
 * placed, scaled and coloured by one helper. Camera and light are created first, with fixed
 * positions and angles.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gallery/Gallery.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// The ring lies in the x-z plane around the y axis. Angle a goes round the ring and b round the
// tube; vertex (i, j) is stored at i * sides + j, an order the triangles below rely on.
MeshPtr Ring(float radius, float tube, int rings, int sides) {
    auto m = std::make_shared<Mesh>();
    m->name = "Ring";
    for (int i = 0; i < rings; ++i) {
        float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j < sides; ++j) {
            float b = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(sides);
            float r = radius + tube * std::cos(b);
            m->vertices.push_back({r * std::cos(a), tube * std::sin(b), r * std::sin(a)});
        }
    }
    // wound clockwise seen from outside the tube
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            // The remainders close both circles without duplicate vertices. With 48 rings of 10
            // sides, the last cell (47, 9) has p = 479, q = 9, r = 0 and s = 470.
            int p = i * sides + j, q = ((i + 1) % rings) * sides + j;
            int r = ((i + 1) % rings) * sides + (j + 1) % sides, s = i * sides + (j + 1) % sides;
            m->triangles.insert(m->triangles.end(), {p, r, q, p, s, r});
        }
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

GameObject* Shape(PrimitiveType t, Vector3 at, Vector3 scale, Color c) {
    GameObject* g = CreatePrimitive(t);
    g->transform()->SetPosition(at);
    g->transform()->SetLocalScale(scale);
    g->GetComponent<MeshRenderer>()->sharedMaterial = Material::Create(c, true);
    return g;
}
}  // namespace

MeshPtr RingMesh(float radius, float tube, int rings, int sides) { return Ring(radius, tube, rings, sides); }

void BuildDepthScene() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 1.2f, -7});
    camGo->transform()->SetEulerAngles({8, 0, 0});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = 50;
    cam->backgroundColor = Color(0.12f, 0.14f, 0.2f, 1);
    GameObject* sun = GameObject::Create("Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    // a ball inside a hoop: the hoop's front passes before it, its back behind
    GameObject* hoop = GameObject::Create("Hoop");
    hoop->transform()->SetPosition({-1.6f, 1.2f, 0});
    hoop->transform()->SetEulerAngles({-12, 0, 0});
    hoop->AddComponent<MeshFilter>()->sharedMesh = Ring(0.9f, 0.08f, 48, 10);
    hoop->AddComponent<MeshRenderer>()->sharedMaterial = Material::Create(Color(1, 0.45f, 0.1f, 1), true);
    // Shares the hoop's centre, so neither object is wholly in front of the other and no order of
    // drawing whole objects would show both correctly.
    Shape(PrimitiveType::Sphere, {-1.6f, 1.2f, 0}, {1.3f, 1.3f, 1.3f}, Color(0.9f, 0.5f, 0.2f, 1));

    // pins on a lane, near ones before far ones
    Shape(PrimitiveType::Plane, {1.6f, -0.6f, 1}, {0.25f, 1, 1}, Color(0.85f, 0.7f, 0.45f, 1));
    // The camera is at z = -7 looking towards +z, so a larger z is farther away: rows of one, two
    // and three pins.
    const Vector3 pins[] = {{1.6f, -0.3f, 2}, {1.3f, -0.3f, 2.7f}, {1.9f, -0.3f, 2.7f}, {1.0f, -0.3f, 3.4f}, {1.6f, -0.3f, 3.4f}, {2.2f, -0.3f, 3.4f}};
    int i = 0;
    for (Vector3 p : pins) {
        // The index is tested before it is raised, so pins 0, 2 and 4 are red and the others
        // white.
        Color c = i++ % 2 ? Color(0.95f, 0.95f, 0.95f, 1) : Color(0.9f, 0.2f, 0.25f, 1);
        Shape(PrimitiveType::Cylinder, p, {0.36f, 0.3f, 0.36f}, c);
    }
}

}  // namespace engine
