/*
 * Builds every mesh from three generators that append vertices and triangles: a revolved profile,
 * a box and a flat annulus. Make puts a shared foot under each piece type's own profile, then adds
 * boxes for the knight and the king. Of, Disc and Ring keep the results in function-local statics,
 * built on first call, so all callers get the same mesh objects and a change to one shows wherever
 * it is used.
 */
#include "games/chess/chess3d/PieceMeshes.h"

#include <cmath>
#include <utility>
#include <vector>

namespace MultiplayerGames::Chess3D::PieceMeshes {

namespace {

using engine::Vector3;
using Profile = std::vector<std::pair<float, float>>;  // (radius, height) from the base up

constexpr int kSegments = 20;
constexpr float kTau = 6.2831853f;

// Turns a profile about the y axis; the top is closed by a cap.
void Lathe(engine::Mesh& m, const Profile& profile, Vector3 offset = {}) {
    // Indices are offset by the vertices already present, so several shapes can share one mesh.
    // The profile must not be empty, because its last entry gives the cap height.
    const int base = m.vertexCount();
    for (const auto& [r, h] : profile)
        for (int s = 0; s < kSegments; ++s) {
            const float a = kTau * static_cast<float>(s) / kSegments;
            m.vertices.push_back(offset + Vector3{r * std::cos(a), h, r * std::sin(a)});
        }
    const int rings = static_cast<int>(profile.size());
    for (int i = 0; i + 1 < rings; ++i)
        for (int s = 0; s < kSegments; ++s) {
            // a and b are neighbours on ring i, with c and d directly above them. The modulo joins
            // segment 19 back to segment 0, so no seam vertices are duplicated. The order a, c, b
            // makes (c - a) x (b - a) point outwards.
            const int a = base + i * kSegments + s, b = base + i * kSegments + (s + 1) % kSegments;
            const int c = a + kSegments, d = b + kSegments;
            m.triangles.insert(m.triangles.end(), {a, c, b, b, c, d});
        }
    // The cap is a fan around one extra vertex on the axis at the last profile height. The
    // underside stays open.
    const int top = m.vertexCount();
    m.vertices.push_back(offset + Vector3{0, profile.back().second, 0});
    const int last = base + (rings - 1) * kSegments;
    for (int s = 0; s < kSegments; ++s) m.triangles.insert(m.triangles.end(), {last + s, top, last + (s + 1) % kSegments});
}

// An axis-aligned box from mn to mx.
void Box(engine::Mesh& m, Vector3 mn, Vector3 mx) {
    // Bits 0, 1 and 2 of the corner number choose max over min for x, y and z: corner 5 is max x,
    // min y, max z. The face table relies on this numbering, and its winding faces outwards only
    // while mn is below mx on each axis.
    const int b = m.vertexCount();
    for (int i = 0; i < 8; ++i)
        m.vertices.push_back({i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z});
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces)
        m.triangles.insert(m.triangles.end(), {b + f[0], b + f[1], b + f[2], b + f[0], b + f[2], b + f[3]});
}

engine::MeshPtr Make(PType type) {
    auto m = std::make_shared<engine::Mesh>();
    m->name = TypeName(type);
    // The foot's 0.5 radius is the widest part of every piece, which keeps each one a unit across.
    const Profile foot = {{0.5f, 0}, {0.5f, 0.12f}, {0.4f, 0.2f}};
    auto with = [&](Profile rest) {
        Profile p = foot;
        p.insert(p.end(), rest.begin(), rest.end());
        return p;
    };
    switch (type) {
        case PType::Pawn:
            Lathe(*m, with({{0.24f, 0.45f}, {0.3f, 0.55f}, {0.18f, 0.62f}, {0.28f, 0.75f}, {0.26f, 0.88f}, {0.12f, 0.98f}}));
            break;
        case PType::Rook:
            Lathe(*m, with({{0.32f, 0.3f}, {0.3f, 0.9f}, {0.42f, 0.98f}, {0.42f, 1.15f}}));
            break;
        case PType::Bishop:
            Lathe(*m, with({{0.25f, 0.55f}, {0.33f, 0.65f}, {0.2f, 0.75f}, {0.3f, 0.95f}, {0.26f, 1.15f}, {0.08f, 1.32f}}));
            break;
        case PType::Knight:
            // The body ends at 0.75 while the head box starts at 0.6, so the two overlap without a
            // gap.
            Lathe(*m, with({{0.3f, 0.45f}, {0.28f, 0.7f}, {0.22f, 0.75f}}));
            // the head leans forward, towards +z
            Box(*m, {-0.16f, 0.6f, -0.22f}, {0.16f, 1.05f, 0.18f});
            Box(*m, {-0.14f, 0.82f, 0.18f}, {0.14f, 1.02f, 0.46f});
            break;
        case PType::Queen:
            Lathe(*m, with({{0.27f, 0.6f}, {0.3f, 0.95f}, {0.4f, 1.15f}, {0.3f, 1.25f}, {0.12f, 1.38f}, {0.1f, 1.45f}}));
            break;
        case PType::King:
            Lathe(*m, with({{0.28f, 0.6f}, {0.32f, 1.05f}, {0.42f, 1.22f}, {0.3f, 1.32f}}));
            // The upright starts at 1.3, just below the body's top at 1.32, so the cross does not
            // float.
            Box(*m, {-0.06f, 1.3f, -0.06f}, {0.06f, 1.7f, 0.06f});
            Box(*m, {-0.2f, 1.46f, -0.06f}, {0.2f, 1.58f, 0.06f});
            break;
    }
    // Normals and bounds come from the finished geometry, so this has to follow the last append.
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

// The outer radius is fixed at 0.5. Even vertices lie on the outer edge and odd ones on the inner
// edge, and the winding faces +y. With inner at 0 the inner vertices all meet at the centre and
// half the triangles have no area, which leaves a full disc.
engine::MeshPtr Annulus(float inner) {
    auto m = std::make_shared<engine::Mesh>();
    for (int s = 0; s < kSegments * 2; ++s) {
        const float a = kTau * static_cast<float>(s) / (kSegments * 2);
        m->vertices.push_back({0.5f * std::cos(a), 0, 0.5f * std::sin(a)});
        m->vertices.push_back({inner * std::cos(a), 0, inner * std::sin(a)});
    }
    const int n = kSegments * 2;
    for (int s = 0; s < n; ++s) {
        const int o = 2 * s, i = 2 * s + 1, o2 = 2 * ((s + 1) % n), i2 = 2 * ((s + 1) % n) + 1;
        m->triangles.insert(m->triangles.end(), {o, i, o2, o2, i, i2});
    }
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

}  // namespace

// The array is indexed by the enum's numeric value, so its order must match PType.
const engine::MeshPtr& Of(PType type) {
    static const engine::MeshPtr meshes[6] = {Make(PType::King), Make(PType::Queen), Make(PType::Rook),
                                              Make(PType::Bishop), Make(PType::Knight), Make(PType::Pawn)};
    return meshes[static_cast<int>(type)];
}

const engine::MeshPtr& Disc() {
    static const engine::MeshPtr m = Annulus(0.0f);
    return m;
}

const engine::MeshPtr& Ring() {
    static const engine::MeshPtr m = Annulus(0.36f);
    return m;
}

}  // namespace MultiplayerGames::Chess3D::PieceMeshes
