/*
 * Turns meshes placed in the scene into flat-shaded screen triangles. Triangles does the work: it
 * picks the mesh for the camera, moves the vertices into camera space, culls, shades and clips,
 * and hands each result to a callback. Draw passes these on to DepthBatch, while the
 * BuildTriangles overloads collect them in vectors. Lights enter and leave a process-wide list in
 * their constructors and destructor, and shading asks that list for the active one. The scratch
 * buffers are one static set, so a callback must not start another Triangles run.
 */
#include "engine/mesh/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthBatch.h"
#include "engine/render/Projector.h"

namespace engine {

// ---- MeshFilter ----
Mesh* MeshFilter::mesh() {
    if (!ownsMesh_) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        ownsMesh_ = true;
    }
    return sharedMesh.get();
}

void MeshFilter::SetMesh(MeshPtr m) {
    sharedMesh = std::move(m);
    // A null mesh leaves the flag false, so a later mesh() call makes an empty mesh instead of
    // returning null.
    ownsMesh_ = sharedMesh != nullptr;
}

// ---- Light ----
namespace {
// Never destroyed: a light still alive while static objects go (the world is one of them) can
// still take itself out.
std::vector<Light*>& Lights() {
    static auto* l = new std::vector<Light*>;
    return *l;
}
}  // namespace

Light::Light() { Lights().push_back(this); }
// A copy has its own address, so it must register too, or Active would never find it.
Light::Light(const Light& o) : Component(o), type(o.type), color(o.color), intensity(o.intensity) { Lights().push_back(this); }
Light::~Light() {
    auto& l = Lights();
    // remove keeps the order of the remaining lights, which Active relies on.
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Light* Light::Active() {
    // The list is in order of construction, so among several usable lights the oldest wins.
    for (Light* l : Lights())
        if (l->IsAlive() && l->gameObject() && l->isActiveAndEnabled()) return l;
    return nullptr;
}

Vector3 RenderSettings::DefaultLightDirection() { return Quaternion::Euler(50, -30, 0) * Vector3::forward(); }

// ---- MeshRenderer ----
Material* MeshRenderer::material() {
    if (!ownsMaterial_) {
        // Copies the default material's contents as well, so edits through the returned pointer
        // never reach the object that other renderers fall back on.
        sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : *Material::Default());
        ownsMaterial_ = true;
    }
    return sharedMaterial.get();
}

void MeshRenderer::SetMaterial(MaterialPtr m) {
    sharedMaterial = std::move(m);
    ownsMaterial_ = sharedMaterial != nullptr;
}

const Material& MeshRenderer::UsedMaterial() const { return sharedMaterial ? *sharedMaterial : *Material::Default(); }

Color MeshRenderer::GetColor() const { return UsedMaterial().color; }
// Goes through material(), so the first colour set splits off a private copy; GetColor reads
// without making one.
void MeshRenderer::SetColor(Color c) { material()->color = c; }

Bounds MeshRenderer::bounds() const {
    auto* mf = GetComponent<MeshFilter>();
    // With nothing to measure, the result is a box of zero size at the object's position.
    if (!mf || !mf->sharedMesh || mf->sharedMesh->vertices.empty()) return Bounds(transform()->position(), Vector3::zero());
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 mn = mf->sharedMesh->bounds.min(), mx = mf->sharedMesh->bounds.max();
    Bounds b(m.MultiplyPoint3x4(mn), Vector3::zero());
    // The bits of i choose the corner: i = 5 (binary 101) takes mx.x, mn.y and mx.z. Corner 0 has
    // already started the box. All eight are needed, because under rotation any of them may become
    // the outermost.
    for (int i = 1; i < 8; ++i) b.Encapsulate(m.MultiplyPoint3x4({i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z}));
    return b;
}

namespace {
struct CamVertex {
    Vector3 p;  // camera space
    Color c;
};

// Keeps the part of a triangle at or beyond the near plane (0, 1 or 2 triangles' worth).
int ClipNear(const CamVertex in[3], float nearZ, CamVertex out[4]) {
    // Walks the three edges, keeping each start point that is inside and adding a point where an
    // edge changes side. One vertex inside gives 3 points and two give 4, hence the size of out.
    // The points stay in winding order.
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const CamVertex& a = in[i];
        const CamVertex& b = in[(i + 1) % 3];
        bool ain = a.p.z >= nearZ, bin = b.p.z >= nearZ;
        if (ain) out[n++] = a;
        if (ain != bin) {
            // The ends lie on different sides, so the divisor cannot be zero. With nearZ 1, a at
            // 0.5 and b at 2.5, t is 0.25.
            float t = (nearZ - a.p.z) / (b.p.z - a.p.z);
            out[n++] = {Vector3::LerpUnclamped(a.p, b.p, t), Color::LerpUnclamped(a.c, b.c, t)};
        }
    }
    return n;
}

// Scratch kept between meshes and frames, so drawing allocates nothing once it has grown.
struct Scratch {
    std::vector<Vector3> cam;
    std::vector<Vector2> screen;
    std::vector<DrawVertex> verts;
    std::vector<float> depth;
};
Scratch& S() {
    static Scratch s;
    return s;
}

// Whether any of the points (camera space) can reach the picture: false when all lie behind the
// near plane, or all lie in front of it beyond one side of the view.
bool InView(const Projector& pj, const std::vector<Vector3>& pts) {
    const Rect pr = pj.pixelRect();
    // Each side flag starts true and is cleared by the first point that is not beyond that side; a
    // flag still true at the end means the whole mesh lies past it.
    bool left = true, right = true, below = true, above = true, front = false, behind = false;
    for (const Vector3& c : pts) {
        if (!pj.orthographic() && c.z < pj.nearClipPlane()) {
            behind = true;
            continue;
        }
        front = true;
        const Vector2 p = pj.ToScreen(c);
        left = left && p.x < pr.xMin();
        right = right && p.x > pr.xMax();
        below = below && p.y < pr.yMin();
        above = above && p.y > pr.yMax();
    }
    if (!front) return false;
    // a corner behind the near plane can still bring a triangle across the view
    return behind || !(left || right || below || above);
}

}  // namespace

const Mesh* MeshRenderer::DrawnMesh(const Camera& cam) const {
    auto* mf = GetComponent<MeshFilter>();
    if (!mf || !mf->sharedMesh) return nullptr;
    const Mesh* shared = mf->sharedMesh.get();
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
        // Compares pointers, so only the cached level 0 mesh is swapped for another level. A
        // filter's own copy of a sphere is drawn as it is.
        if (shared != PrimitiveMesh(type).get()) continue;
        // the round side's radius (half the widest scale, as the shapes are 1 across) at the
        // nearest the shape comes to the camera
        const Projector pj(cam);
        const Vector3 s = transform()->lossyScale();
        const float across = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        const Bounds b = bounds();
        // The centre's depth less half the box's diagonal can't exceed the depth of any point of
        // the box: a centre at 10 with extents (1, 2, 2) gives 10 - 3 = 7.
        const float depth = pj.ToCamera(b.center).z - b.extents.magnitude();
        if (!pj.orthographic() && depth < pj.nearClipPlane()) return shared;
        // A scale of (2, 1, 1) gives across 2 and a radius of 1 unit, so 50 pixels per unit make
        // it 50 pixels.
        const float radius = 0.5f * across * pj.PixelsPerUnit(depth);
        return PrimitiveMesh(type, Mesh::DetailLevelFor(type, radius)).get();
    }
    return shared;
}

template <class Emit>
void MeshRenderer::Triangles(const Camera& cam, Emit&& emit) const {
    const Mesh* drawn = DrawnMesh(cam);
    if (!drawn) return;
    const Mesh& mesh = *drawn;
    std::string why;
    // Must come before any index is used. warned_ limits the error to one per renderer, as this
    // runs for each draw.
    if (!mesh.IsValid(&why)) {
        if (!warned_) Log::Error("MeshRenderer on " + name() + ": the mesh is not drawn, " + why);
        warned_ = true;
        return;
    }
    if (mesh.vertices.empty()) return;
    Projector pj(cam);
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 s = transform()->lossyScale();
    // A scale of (-1, 1, 1) has a negative product and mirrors; (-1, -1, 1) has a positive one and
    // is only a half turn.
    bool mirrored = s.x * s.y * s.z < 0;  // a mirror turns the winding round
    const Material& mat = UsedMaterial();
    Vector3 lightDir = RenderSettings::DefaultLightDirection();
    Color lightColor = Color::white();
    if (Light* l = Light::Active()) {
        lightDir = l->transform()->forward();
        lightColor = l->color * l->intensity;
    }
    Color amb = RenderSettings::ambientLight;

    Scratch& sc = S();
    std::vector<Vector3>& camPts = sc.cam;
    camPts.resize(mesh.vertices.size());
    // one matrix from the mesh to the camera; the camera only turns and moves, so normals and
    // the light can be taken in its space as well
    const Matrix4x4 toCam = pj.WorldToCameraMatrix() * m;
    for (size_t i = 0; i < camPts.size(); ++i) camPts[i] = toCam.MultiplyPoint3x4(mesh.vertices[i]);
    if (!InView(pj, camPts)) return;
    std::vector<Vector2>& screen = sc.screen;
    screen.resize(camPts.size());
    // Entries of points that are not visible keep whatever an earlier mesh left there. They are
    // never read, because the short way below makes the same Visible test first.
    for (size_t i = 0; i < camPts.size(); ++i)
        if (pj.Visible(camPts[i])) screen[i] = pj.ToScreen(camPts[i]);
    const Vector3 towardsLight = -pj.DirectionToCamera(lightDir);
    // Written as t + 2 because size() - 2 would wrap round on an empty index list.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int idx[3] = {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
        Vector3 nc = Vector3::Cross(camPts[idx[1]] - camPts[idx[0]], camPts[idx[2]] - camPts[idx[0]]);
        if (mirrored) nc = -nc;
        // The cross product's length is twice the triangle's area, so this drops slivers that have
        // no usable normal.
        if (nc.sqrMagnitude() < 1e-20f) continue;
        // In an orthographic view all sight lines run along z, so the sign of z decides. In
        // perspective the line from the eye to a vertex is used; any vertex gives the same
        // product, since the normal is perpendicular to the whole plane.
        float facing = pj.orthographic() ? nc.z : Vector3::Dot(nc, camPts[idx[0]]);
        if (facing >= 0) continue;  // seen from behind
        Color shade = Color::white();
        if (mat.lit) {
            float ndl = std::max(0.f, Vector3::Dot(nc.normalized(), towardsLight));
            // Light fills the gap between ambient and white: with ambient 0.35 and a white light,
            // ndl 0.5 gives 0.35 + 0.65 * 0.5 = 0.675, and ndl 0 leaves the ambient alone.
            shade = amb + (Color::white() - amb) * lightColor * ndl;
            // Keeps the alpha of the light and ambient colours out of the result, so transparency
            // comes from the material and vertex colours.
            shade.a = 1;
        }
        CamVertex cv[3];
        for (int k = 0; k < 3; ++k) {
            Color c = mat.color * shade;
            if (!mesh.colors.empty()) c = c * mesh.colors[static_cast<size_t>(idx[k])];
            cv[k] = {camPts[idx[k]], c};
        }
        if (pj.Visible(cv[0].p) && pj.Visible(cv[1].p) && pj.Visible(cv[2].p)) {
            DrawVertex v[3];
            float depth[3];
            for (int j = 0; j < 3; ++j) {
                v[j] = {screen[static_cast<size_t>(idx[j])], cv[j].c, {0, 0}};
                depth[j] = cv[j].p.z;
            }
            emit(v, depth);
            continue;
        }
        CamVertex poly[4];
        const int np = ClipNear(cv, pj.nearClipPlane(), poly);
        // Splits the polygon as a fan from point 0: four points give (0, 1, 2) and (0, 2, 3),
        // three give one triangle, none gives nothing.
        for (int k = 1; k + 1 < np; ++k) {
            const CamVertex* f[3] = {&poly[0], &poly[k], &poly[k + 1]};
            DrawVertex v[3];
            float depth[3];
            for (int j = 0; j < 3; ++j) {
                // Points made by the cut have no entry in the screen buffer, so they are projected
                // here.
                v[j] = {pj.ToScreen(f[j]->p), f[j]->c, {0, 0}};
                depth[j] = f[j]->p.z;
            }
            emit(v, depth);
        }
    }
}

void MeshRenderer::BuildTriangles(const Camera& cam, std::vector<DrawVertex>& out) const {
    std::vector<DrawVertex> v;
    std::vector<float> depth;
    BuildTriangles(cam, v, depth);
    std::vector<size_t> order(depth.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices so that a triangle's three vertices move together. Being stable, it leaves
    // triangles of equal depth in mesh order.
    std::stable_sort(order.begin(), order.end(), [&depth](size_t a, size_t b) { return depth[a] > depth[b]; });
    out.clear();
    out.reserve(v.size());
    for (size_t i : order) out.insert(out.end(), v.begin() + static_cast<std::ptrdiff_t>(3 * i), v.begin() + static_cast<std::ptrdiff_t>(3 * i + 3));
}

void MeshRenderer::BuildTriangles(const Camera& cam, std::vector<DrawVertex>& out, std::vector<float>& depthOut) const {
    out.clear();
    depthOut.clear();
    Triangles(cam, [&](const DrawVertex* v, const float* depth) {
        // The pointers refer to arrays local to Triangles, so the vertices must be copied before
        // the callback returns.
        out.insert(out.end(), v, v + 3);
        depthOut.push_back((depth[0] + depth[1] + depth[2]) / 3);
    });
}

void MeshRenderer::Draw(const Camera& cam) {
    const bool perspective = !cam.orthographic;
    Triangles(cam, [perspective](const DrawVertex* v, const float* depth) { DepthBatch::Add(v, depth, perspective); });
}

// ---- primitives ----
const MeshPtr& PrimitiveMesh(PrimitiveType type, int level) {
    static MeshPtr cache[6][Mesh::kDetailLevels];
    // The type is used directly as an index, so its values must stay below 6. Slots are filled on
    // first request and not emptied, which keeps the returned reference and the pointer test in
    // DrawnMesh valid.
    auto& m = cache[static_cast<int>(type)][std::clamp(level, 0, Mesh::kDetailLevels - 1)];
    if (!m) m = Mesh::CreatePrimitive(type, level);
    return m;
}

GameObject* CreatePrimitive(PrimitiveType type, Transform* parent) {
    const MeshPtr& mesh = PrimitiveMesh(type);
    GameObject* go = GameObject::Create(mesh->name, parent);
    // Set directly and not through SetMesh, so the filter doesn't count the mesh as its own: a
    // later mesh() call copies it and leaves the cached primitive unchanged.
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    go->AddComponent<MeshRenderer>();
    return go;
}

}  // namespace engine
