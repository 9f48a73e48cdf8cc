#include "engine/mesh/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    colors.clear();
    normals.clear();
    bounds = Bounds();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    int nv = vertexCount();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;
        // length is twice the area, so bigger faces weigh more
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) n.Normalize();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Vector3 mn = vertices[0], mx = vertices[0];
    for (const auto& v : vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds.SetMinMax(mn, mx);
}

bool Mesh::IsValid(std::string* why) const {
    auto fail = [&](const std::string& w) {
        if (why) *why = w;
        return false;
    };
    if (triangles.size() % 3 != 0) return fail("the triangle index count is not a multiple of three");
    // checked every frame a mesh is drawn: one branch-free pass (a negative index reads as a huge
    // unsigned one), the offending index looked for only when there is one
    unsigned largest = 0;
    for (int i : triangles) largest = std::max(largest, static_cast<unsigned>(i));
    if (!triangles.empty() && largest >= static_cast<unsigned>(vertexCount()))
        for (int i : triangles)
            if (i < 0 || i >= vertexCount()) return fail("a triangle index is out of range: " + std::to_string(i));
    if (!colors.empty() && colors.size() != vertices.size()) return fail("the colour count differs from the vertex count");
    return true;
}

namespace {
// Four corners, clockwise seen from outside: bottom-left, top-left, top-right, bottom-right.
void AddFace(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    int base = m.vertexCount();
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution about y from a profile (radius, height) running top to bottom.
void Revolve(Mesh& m, const std::vector<Vector2>& profile, int segments) {
    int rings = static_cast<int>(profile.size());
    int base = m.vertexCount();
    for (const auto& p : profile)
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            m.vertices.push_back({p.x * std::cos(phi), p.y, p.x * std::sin(phi)});
        }
    int row = segments + 1;
    for (int k = 0; k + 1 < rings; ++k)
        for (int j = 0; j < segments; ++j) {
            int a = base + k * row + j, b = a + 1, d = a + row, c = d + 1;
            // the rows at the poles have radius 0: skip the triangles that would be flat
            if (profile[k].x > 1e-6f) m.triangles.insert(m.triangles.end(), {a, b, c});
            if (profile[k + 1].x > 1e-6f) m.triangles.insert(m.triangles.end(), {a, c, d});
        }
}

std::vector<Vector2> Arc(Vector2 centre, float r, float fromDeg, float toDeg, int steps) {
    std::vector<Vector2> out;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
        out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    out.front().x = std::fabs(out.front().x) < 1e-6f ? 0 : out.front().x;
    out.back().x = std::fabs(out.back().x) < 1e-6f ? 0 : out.back().x;
    return out;
}
}  // namespace

namespace {
// Segments around the round shapes at each level of detail, finest first; the arcs along them
// keep their proportion to the segments.
constexpr int kDetailSegments[Mesh::kDetailLevels] = {24, 16, 12, 8};

std::shared_ptr<Mesh> BuildPrimitive(PrimitiveType type, int level) {
    auto m = std::make_shared<Mesh>();
    const int kSegments = kDetailSegments[level];
    // an even count keeps a ring on the sphere's equator, so every level is 1 across
    const int sphereSteps = 2 * ((kSegments + 1) / 3), capSteps = (kSegments + 2) / 3;
    switch (type) {
        case PrimitiveType::Cube: {
            m->name = "Cube";
            const Vector3 ns[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
            for (Vector3 n : ns) {
                Vector3 up = std::fabs(n.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
                Vector3 right = Vector3::Cross(n, up);
                Vector3 c = n * 0.5f, u = right * 0.5f, v = up * 0.5f;
                AddFace(*m, c - u - v, c - u + v, c + u + v, c + u - v);
            }
            break;
        }
        case PrimitiveType::Sphere:
            m->name = "Sphere";
            Revolve(*m, Arc({0, 0}, 0.5f, 90, -90, sphereSteps), kSegments);
            break;
        case PrimitiveType::Cylinder:
            m->name = "Cylinder";
            Revolve(*m, {{0, 1}, {0.5f, 1}, {0.5f, -1}, {0, -1}}, kSegments);
            break;
        case PrimitiveType::Capsule: {
            m->name = "Capsule";
            auto top = Arc({0, 0.5f}, 0.5f, 90, 0, capSteps);
            auto bottom = Arc({0, -0.5f}, 0.5f, 0, -90, capSteps);
            top.insert(top.end(), bottom.begin(), bottom.end());
            Revolve(*m, top, kSegments);
            break;
        }
        case PrimitiveType::Plane: {
            m->name = "Plane";
            constexpr int n = 10;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    float x0 = -5.f + static_cast<float>(i), z0 = -5.f + static_cast<float>(j);
                    AddFace(*m, {x0, 0, z0}, {x0, 0, z0 + 1}, {x0 + 1, 0, z0 + 1}, {x0 + 1, 0, z0});
                }
            break;
        }
        case PrimitiveType::Quad:
            m->name = "Quad";
            AddFace(*m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
            break;
    }
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}
}  // namespace

// Each shape is worked out once; a copy of its vectors is far cheaper than the trigonometry
// and normals again (a 3D board builds hundreds of them in its first frame).
std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type, int level) {
    static std::shared_ptr<const Mesh> made[6][kDetailLevels];
    level = std::clamp(level, 0, kDetailLevels - 1);
    auto& proto = made[static_cast<int>(type)][level];
    if (!proto) proto = BuildPrimitive(type, level);
    return std::make_shared<Mesh>(*proto);
}

int Mesh::DetailLevelFor(PrimitiveType type, float radiusPixels) {
    if (type != PrimitiveType::Sphere && type != PrimitiveType::Cylinder && type != PrimitiveType::Capsule) return 0;
    // the coarsest whose flat sides are at most two pixels wide: wider, their flat shading shows
    // as facets; that narrow, the outline stands off the true curve by under half a pixel
    for (int level = kDetailLevels - 1; level > 0; --level)
        if (2 * Mathf::PI * radiusPixels / static_cast<float>(kDetailSegments[level]) <= 2) return level;
    return 0;
}

}  // namespace engine
