#pragma once
// Triangle meshes: vertices, triangles (three indices each, clockwise seen from the front, so
// RecalculateNormals points the normals out of that side and the light falls on it), optional
// per-vertex colours, normals and local bounds; and the primitive shapes at the sizes below.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Cube 1 x 1 x 1; sphere 1 across; cylinder and capsule 2 high and 1 across (about y); plane
// 10 x 10 in x and z facing up; quad 1 x 1 in x and y facing -z (towards a default camera).
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Color> colors;    // one per vertex, or empty (white)
    std::vector<Vector3> normals;
    Bounds bounds;                // local; see RecalculateBounds

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    void Clear();
    // Area-weighted smooth normals from the triangles.
    void RecalculateNormals();
    void RecalculateBounds();
    // False (with the reason) when a triangle index is out of range or the count is not a
    // multiple of three, or the colours do not match the vertices.
    bool IsValid(std::string* why = nullptr) const;

    // A new mesh of the shape (its own copy to edit). The round shapes (sphere, cylinder, capsule)
    // come in levels of detail: 0 is the finest, each level after it has fewer segments around;
    // the other shapes are the same at every level.
    static constexpr int kDetailLevels = 4;
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type, int level = 0);
    // The coarsest level at which the shape, its round side `radiusPixels` across on the screen
    // from its axis, still looks as the finest does (0 for shapes without levels).
    static int DetailLevelFor(PrimitiveType type, float radiusPixels);
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
