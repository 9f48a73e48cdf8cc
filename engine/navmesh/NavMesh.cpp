/*
 * Builds a flat walkable mesh with Recast, answers path queries on it with Detour, and moves
 * agents over it. One mesh at a time is current, in g_mesh; g_version rises whenever it is
 * installed or removed, and agents and surfaces compare it with the number they stored, because
 * polygon references hold only for the mesh they came from. BuildData makes a mesh from rectangles
 * and polygons apart from that state, and Install then swaps it in. On each update an agent syncs
 * with its transform, plans, steers and moves along the surface.
 */
#include "engine/navmesh/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/core/Tasks.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

namespace {

// Recast works in XZ with Y up: our (x, y) is its (x, z), at height 0.
void ToRc(Vector3 p, float out[3]) {
    out[0] = p.x;
    out[1] = 0;
    out[2] = p.y;
}
Vector3 FromRc(const float* p) { return {p[0], p[2], 0}; }
Vector3 Flat(Vector3 p) { return {p.x, p.y, 0}; }

// These two size the stack arrays in Route.
constexpr int kMaxPolys = 1024;
constexpr int kMaxCorners = 256;
// Equal to a grid of 2000 by 2000 cells.
constexpr long long kMaxCells = 4'000'000;
// BuildData puts this flag on walkable polygons and the query filter asks for it; the two must
// agree.
constexpr unsigned short kWalkFlag = 1;

// Detour allocates these objects with its own allocator, so they must go back through its free
// functions and not through delete.
struct MeshFree { void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); } };
struct QueryFree { void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); } };

struct MeshData {
    std::unique_ptr<dtNavMesh, MeshFree> mesh;
    // Declared after the mesh so that it is destroyed first, as the query points to the mesh.
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    dtQueryFilter filter;
    float radius = 0, cellSize = 0;
    float reach[3] = {0, 1, 0};  // half extents that cover the whole mesh
};

std::unique_ptr<MeshData> g_mesh;
// Starts at 1 because a surface stores 0 for having no mesh of its own.
unsigned g_version = 1;

// Half extents for placing an agent: a little more than the band the walls were pushed back by.
void PlaceExtents(float out[3]) {
    // With radius 0.5 and cell size 0.1 the reach is 1.0 + 0.4 = 1.4. The caller must have checked
    // that g_mesh exists.
    float r = g_mesh->radius * 2 + g_mesh->cellSize * 4;
    out[0] = r;
    out[1] = 1;
    out[2] = r;
}

bool Nearest(Vector3 p, const float ext[3], dtPolyRef& ref, Vector3& hit) {
    if (!g_mesh || !std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    float c[3], n[3];
    ToRc(p, c);
    ref = 0;
    // The query also succeeds when the box holds no polygon and then leaves ref at 0, so both are
    // tested.
    if (dtStatusFailed(g_mesh->query->findNearestPoly(c, ext, &g_mesh->filter, &ref, n)) || !ref) return false;
    hit = FromRc(n);
    return true;
}

bool NearestForPlacing(Vector3 p, dtPolyRef& ref, Vector3& hit) {
    // Has to precede PlaceExtents, which reads g_mesh.
    if (!g_mesh) return false;
    float ext[3];
    PlaceExtents(ext);
    return Nearest(p, ext, ref, hit);
}

// Corners from (startRef, start) toward (endRef, end); (endRef, end) become the route's real end.
bool Route(dtPolyRef startRef, Vector3 start, dtPolyRef& endRef, Vector3& end, std::vector<Vector3>& corners) {
    corners.clear();
    if (!g_mesh) return false;
    float s[3], e[3];
    ToRc(start, s);
    ToRc(end, e);
    dtPolyRef path[kMaxPolys];
    int n = 0;
    if (dtStatusFailed(g_mesh->query->findPath(startRef, endRef, s, e, &g_mesh->filter, path, &n, kMaxPolys)) || n == 0)
        return false;
    if (path[n - 1] != endRef) {  // partial: end at the nearest point of the last reachable polygon
        float c[3];
        if (dtStatusSucceed(g_mesh->query->closestPointOnPoly(path[n - 1], e, c, nullptr))) dtVcopy(e, c);
        end = FromRc(e);
        endRef = path[n - 1];
    }
    float pts[kMaxCorners * 3];
    int np = 0;
    if (dtStatusFailed(g_mesh->query->findStraightPath(s, e, path, n, pts, nullptr, nullptr, &np, kMaxCorners)) || np == 0)
        return false;
    // The first corner is the start itself; Update passes over it when steering and later
    // overwrites it with the agent's position.
    for (int i = 0; i < np; ++i) corners.push_back(FromRc(pts + 3 * i));
    return true;
}

bool InPolygon(const std::vector<Vector2>& poly, float x, float y) {
    bool in = false;
    // Counts the edges to the right of the point, an odd number meaning inside. For a square from
    // 0 to 2 and the point (1, 1), only the edge at x = 2 counts. A horizontal edge fails the
    // first test, so the division never meets a zero height.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 &a = poly[i], &b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// With these deleters each early return in BuildData frees whatever Recast objects were made so
// far.
struct HfFree { void operator()(rcHeightfield* p) const { rcFreeHeightField(p); } };
struct ChfFree { void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); } };
struct CsetFree { void operator()(rcContourSet* p) const { rcFreeContourSet(p); } };
struct PmeshFree { void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); } };

// A build's result: the mesh, or why there is none. Touches no shared state, so it may run on
// a worker.
struct Built {
    std::unique_ptr<MeshData> mesh;
    std::string why;
};
Built Fail(const std::string& why) { return {nullptr, why}; }

Built BuildData(const std::vector<Rect>& walkableIn, const std::vector<std::vector<Vector2>>& obstaclesIn,
                const NavMeshBuildSettings& st) {
    const float cs = st.cellSize;
    // The comparisons are negated so that NaN is refused too.
    if (!(cs > 0) || !std::isfinite(cs) || !(st.agentRadius >= 0) || !std::isfinite(st.agentRadius))
        return Fail("bad settings");
    // Rectangles may come with negative sizes; empty ones add nothing.
    std::vector<Rect> walkable;
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = -Mathf::Infinity, y1 = -Mathf::Infinity;
    for (const Rect& r : walkableIn) {
        // Puts the edges in order: a rectangle running from 5 to 2 becomes 2 to 5.
        Rect n = Rect::MinMaxRect(std::min(r.xMin(), r.xMax()), std::min(r.yMin(), r.yMax()), std::max(r.xMin(), r.xMax()),
                                  std::max(r.yMin(), r.yMax()));
        if (!(n.width > 0 && n.height > 0) || !std::isfinite(n.width) || !std::isfinite(n.height)) continue;
        walkable.push_back(n);
        x0 = std::min(x0, n.xMin());
        y0 = std::min(y0, n.yMin());
        x1 = std::max(x1, n.xMax());
        y1 = std::max(y1, n.yMax());
    }
    if (walkable.empty()) return Fail("no walkable area");
    std::vector<const std::vector<Vector2>*> obstacles;
    std::vector<Rect> obstacleBounds;
    for (const auto& p : obstaclesIn) {
        if (p.size() < 3) continue;
        float a = Mathf::Infinity, b = Mathf::Infinity, c = -Mathf::Infinity, d = -Mathf::Infinity;
        // The bounding box serves as a cheap test before the full polygon test for each cell.
        for (Vector2 v : p) a = std::min(a, v.x), b = std::min(b, v.y), c = std::max(c, v.x), d = std::max(d, v.y);
        obstacles.push_back(&p);
        obstacleBounds.push_back(Rect::MinMaxRect(a, b, c, d));
    }

    // Rounds up so the last partial cell is kept: 10.2 units at cell size 0.25 make 41 cells. The
    // 64-bit type lets the product be checked before the sizes are narrowed to int.
    const long long w = static_cast<long long>(std::ceil((x1 - x0) / cs));
    const long long h = static_cast<long long>(std::ceil((y1 - y0) / cs));
    if (w <= 0 || h <= 0 || w * h > kMaxCells) return Fail("grid of " + std::to_string(w) + "x" + std::to_string(h) + " cells");

    rcContext ctx(false);
    const float bmin[3] = {x0, 0, y0};
    // The far edges are moved out to whole cells, 10.25 for those 41 cells, so that bounds and
    // cell count agree.
    const float bmax[3] = {x0 + w * cs, 2 * cs, y0 + h * cs};
    std::unique_ptr<rcHeightfield, HfFree> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, static_cast<int>(w), static_cast<int>(h), bmin, bmax, cs, cs))
        return Fail("out of memory");
    // A cell is open when its centre lies in a walkable rectangle and in no obstacle.
    for (int z = 0; z < h; ++z) {
        const float cy = y0 + (z + 0.5f) * cs;
        for (int x = 0; x < w; ++x) {
            const float cx = x0 + (x + 0.5f) * cs;
            bool open = std::any_of(walkable.begin(), walkable.end(), [&](const Rect& r) {
                return cx >= r.xMin() && cx < r.xMax() && cy >= r.yMin() && cy < r.yMax();
            });
            // Obstacles win over walkable rectangles, whatever order they were given in.
            for (size_t i = 0; open && i < obstacles.size(); ++i)
                if (obstacleBounds[i].Contains({cx, cy}) && InPolygon(*obstacles[i], cx, cy)) open = false;
            // An open cell gets a thin slab of floor; a blocked cell gets none and so becomes a
            // hole in the mesh.
            if (open && !rcAddSpan(&ctx, *hf, x, z, 0, 1, RC_WALKABLE_AREA, 1)) return Fail("out of memory");
        }
    }

    std::unique_ptr<rcCompactHeightfield, ChfFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, 2, 1, *hf, *chf)) return Fail("compact heightfield");
    // Rounds up so the margin along walls is not thinner than the radius: 0.5 at cell size 0.2 is
    // 2.5, so 3 cells are taken off.
    const int radiusCells = static_cast<int>(std::ceil(st.agentRadius / cs));
    if (radiusCells > 0 && !rcErodeWalkableArea(&ctx, radiusCells, *chf)) return Fail("erosion");
    // The regions are grown from the distance field, so it must be built first, and after the
    // erosion that changes the area. The minimum region size of 0 keeps small islands.
    if (!rcBuildDistanceField(&ctx, *chf) || !rcBuildRegions(&ctx, *chf, 0, 0, 20)) return Fail("regions");
    std::unique_ptr<rcContourSet, CsetFree> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, 1.3f, 0, *cset)) return Fail("contours");
    std::unique_ptr<rcPolyMesh, PmeshFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, DT_VERTS_PER_POLYGON, *pmesh)) return Fail("polygons");
    // Erosion can remove the whole area and the steps above still succeed, so this case gets its
    // own reason.
    if (pmesh->npolys == 0) return Fail("nothing walkable is wide enough for the agent radius");
    // Recast leaves the polygon flags at zero; without this step the filter would reject every
    // polygon.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    // Zeroed first, so the height detail and off-mesh link fields stay empty.
    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    // No height detail: the mesh is flat, and Detour derives the triangles from the polygons.
    p.walkableHeight = 2 * cs;
    p.walkableRadius = st.agentRadius;
    p.walkableClimb = cs;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cs;
    p.ch = cs;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return Fail("mesh data (too many vertices?)");

    auto m = std::make_unique<MeshData>();
    m->mesh.reset(dtAllocNavMesh());
    if (!m->mesh || dtStatusFailed(m->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);  // the mesh owns the data only once its tile is added
        return Fail("mesh init");
    }
    m->query.reset(dtAllocNavMeshQuery());
    // 2048 is the limit on search nodes for a query. On failure m frees the mesh, which by now
    // owns the data.
    if (!m->query || dtStatusFailed(m->query->init(m->mesh.get(), 2048))) return Fail("query init");
    m->filter.setIncludeFlags(kWalkFlag);
    m->radius = st.agentRadius;
    m->cellSize = cs;
    // The full width plus 1, though used as a half extent, so that a box around any point of the
    // area covers all of it. A goal far outside the area may still find nothing.
    m->reach[0] = (x1 - x0) + 1;
    m->reach[2] = (y1 - y0) + 1;
    return {std::move(m), {}};
}

// Installs a finished build as the current mesh (main thread).
bool Install(Built b) {
    // A failed build also removes the mesh that was there, so no query is answered from the former
    // layout.
    if (!b.mesh) {
        Log::Warning("NavMesh: build failed: " + b.why);
        NavMesh::RemoveAllNavMeshData();
        return false;
    }
    g_mesh = std::move(b.mesh);
    ++g_version;
    return true;
}

unsigned g_lastRequest = 0;  // the background build whose result counts
int g_pending = 0;           // background builds not yet handed back

}  // namespace

// ---- NavMesh ----

bool NavMesh::Build(const std::vector<Rect>& walkable, const std::vector<std::vector<Vector2>>& obstacles,
                    const NavMeshBuildSettings& st) {
    g_lastRequest = 0;  // an older background build no longer counts
    return Install(BuildData(walkable, obstacles, st));
}

void NavMesh::BuildAsync(std::vector<Rect> walkable, std::vector<std::vector<Vector2>> obstacles, const NavMeshBuildSettings& st,
                         std::function<void(bool)> done) {
    // the old map's mesh goes at once: nobody walks through walls that are no longer there
    RemoveAllNavMeshData();
    static unsigned requests = 0;
    // Numbers start at 1, which leaves 0 to mean that no background build is awaited.
    unsigned id = ++requests;
    g_lastRequest = id;
    ++g_pending;
    // Held by shared pointer so that copying the closure doesn't copy the geometry. The result is
    // shared as well, since Built can only be moved.
    auto in = std::make_shared<std::pair<std::vector<Rect>, std::vector<std::vector<Vector2>>>>(std::move(walkable), std::move(obstacles));
    Tasks::RunThenOnMain([in, st] { return std::make_shared<Built>(BuildData(in->first, in->second, st)); },
                         [id, done = std::move(done)](std::shared_ptr<Built> b) {
                             // Counted down for replaced builds too. With requests 1 and 2
                             // running, result 1 lowers the count from 2 to 1 and is dropped;
                             // result 2 is installed.
                             --g_pending;
                             if (id != g_lastRequest) return;  // a later build replaced it
                             // Cleared before done runs, so the callback already sees no pending
                             // build and may start a new one without its number being wiped
                             // afterwards.
                             g_lastRequest = 0;
                             bool ok = Install(std::move(*b));
                             if (done) done(ok);
                         });
}

// A call to Build zeroes g_lastRequest, so nothing counts as pending then, even while a worker is
// still busy.
bool NavMesh::buildPending() { return g_lastRequest != 0 && g_pending > 0; }

void NavMesh::RemoveAllNavMeshData() {
    // With no mesh to remove the version stays as it is, so nobody syncs again for nothing.
    if (!g_mesh) return;
    g_mesh.reset();
    ++g_version;
}

bool NavMesh::hasData() { return g_mesh != nullptr; }
unsigned NavMesh::version() { return g_version; }

bool NavMesh::SamplePosition(Vector3 p, Vector3& hit, float maxDistance) {
    if (!g_mesh || !(maxDistance >= 0)) return false;
    const float ext[3] = {maxDistance, 1, maxDistance};
    dtPolyRef ref;
    Vector3 h;
    // The search box is square, so its corners lie too far out: for maxDistance 1, a point offset
    // by (0.9, 0.9) is in the box but 1.27 away. hit is written only on success.
    if (!Nearest(p, ext, ref, h) || Vector3::Distance(Flat(p), h) > maxDistance) return false;
    hit = h;
    return true;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
    corners.clear();
    dtPolyRef a, b;
    Vector3 s, e;
    // The start must lie close to the mesh, while the goal is sought over its whole extent. g_mesh
    // is tested first because its reach is read here.
    if (!g_mesh || !NearestForPlacing(from, a, s) || !Nearest(to, g_mesh->reach, b, e)) return false;
    // A goal that can't be reached still gives true, with corners that lead to the nearest point
    // of the last polygon on the way.
    return Route(a, s, b, e, corners);
}

// ---- NavMeshSurface ----

void NavMeshSurface::AddObstacle(Rect r) {
    obstacles.push_back({{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}});
}

namespace {
// A collider's outline in the plane.
std::vector<Vector2> Outline(const Collider2D* c) {
    const Transform* t = c->transform();
    std::vector<Vector2> local;
    if (auto* b = dynamic_cast<const BoxCollider2D*>(c)) {
        Vector2 h = b->size() * 0.5f;
        local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    } else if (auto* cc = dynamic_cast<const CircleCollider2D*>(c)) {
        constexpr int kSides = 16;
        // The corners are 22.5 degrees apart on the circle itself, so the sides between them run
        // inside it by up to about 2 percent of the radius.
        for (int i = 0; i < kSides; ++i) {
            float a = 2 * Mathf::PI * static_cast<float>(i) / kSides;
            local.push_back(Vector2(std::cos(a), std::sin(a)) * cc->radius());
        }
        // a circle stays round under uneven scale, as its physics shape does
        Vector3 s = t->lossyScale();
        // A scale of (2, 3, 1) enlarges the circle by 3. The absolute values keep a mirrored
        // object from giving a negative radius.
        float k = std::max(std::fabs(s.x), std::fabs(s.y));
        Vector3 ctr = t->TransformPoint(Vector3(c->offset()));
        std::vector<Vector2> out;
        for (Vector2 v : local) out.push_back(Vector2(ctr) + v * k);
        return out;
    } else if (auto* pc = dynamic_cast<const PolygonCollider2D*>(c)) {
        local = pc->points();
    }
    std::vector<Vector2> out;
    // Other collider kinds, and polygons without points, fall back on their bounds. These are in
    // world space already and so skip the transform below.
    if (local.empty()) {
        Bounds b = c->bounds();
        Rect r = Rect::MinMaxRect(b.min().x, b.min().y, b.max().x, b.max().y);
        return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    }
    // The offset is in the collider's local space, so it is added before the transform.
    for (Vector2 v : local) out.push_back(Vector2(t->TransformPoint(Vector3(v + c->offset()))));
    return out;
}
}  // namespace

void NavMeshSurface::CollectShapes(std::vector<Rect>& walkable, std::vector<std::vector<Vector2>>& obs) const {
    walkable = walkableAreas;
    obs = obstacles;
    // With no layers chosen only the shapes set by hand count, and the search through the scene is
    // skipped.
    if (!walkableLayers && !obstacleLayers) return;
    for (Collider2D* c : FindObjectsOfType<Collider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        // Layer 3 gives bit 8; the mask keeps the shift within the 32 bits of an int.
        int bit = 1 << (c->gameObject()->layer() & 31);
        // Tested first, so a layer in both masks counts as an obstacle.
        if (obstacleLayers & bit) {
            obs.push_back(Outline(c));
        } else if (walkableLayers & bit) {
            std::vector<Vector2> o = Outline(c);
            // Walkable areas are upright rectangles, so a collider adds its bounding box: a unit
            // square turned by 45 degrees adds about 1.41 by 1.41.
            float a = Mathf::Infinity, b = Mathf::Infinity, cx = -Mathf::Infinity, d = -Mathf::Infinity;
            for (Vector2 v : o) a = std::min(a, v.x), b = std::min(b, v.y), cx = std::max(cx, v.x), d = std::max(d, v.y);
            walkable.push_back(Rect::MinMaxRect(a, b, cx, d));
        }
    }
}

bool NavMeshSurface::BuildNavMesh() {
    std::vector<Rect> walkable;
    std::vector<std::vector<Vector2>> obs;
    CollectShapes(walkable, obs);
    bool ok = NavMesh::Build(walkable, obs, settings);
    builtVersion_ = ok ? NavMesh::version() : 0;
    return ok;
}

void NavMeshSurface::BuildNavMeshAsync() {
    std::vector<Rect> walkable;
    std::vector<std::vector<Vector2>> obs;
    CollectShapes(walkable, obs);
    // Stays 0 until the build is done, so RemoveData in the meantime leaves any other mesh alone.
    builtVersion_ = 0;
    // The surface may be gone when the build ends, so the callback holds a Ref and tests it before
    // writing.
    Ref<NavMeshSurface> self(this);
    NavMesh::BuildAsync(std::move(walkable), std::move(obs), settings, [self](bool ok) {
        if (self) self->builtVersion_ = ok ? NavMesh::version() : 0;
    });
}

void NavMeshSurface::RemoveData() {
    // The versions match only while the current mesh is the one this surface built. If another
    // build has replaced it, that mesh stays.
    if (builtVersion_ && builtVersion_ == NavMesh::version()) NavMesh::RemoveAllNavMeshData();
    builtVersion_ = 0;
}

void NavMeshSurface::OnDestroy() { RemoveData(); }

// ---- NavMeshAgent ----

void NavMeshAgent::WritePosition(Vector3 p) {
    Transform* t = transform();
    Vector3 cur = t->position();
    t->SetPosition({p.x, p.y, cur.z});  // the figure keeps its depth
    // Read back from the transform and not taken from p, so the exact comparison in Sync isn't
    // upset by rounding on the way through it.
    written_ = t->position();
}

bool NavMeshAgent::Place(Vector3 p) {
    meshVersion_ = NavMesh::version();
    dtPolyRef ref = 0;
    Vector3 hit;
    if (!NearestForPlacing(p, ref, hit)) {
        // The version and position are remembered on failure too; without them Sync would repeat
        // the search every frame although nothing had changed.
        polyRef_ = 0;
        written_ = transform()->position();
        return false;
    }
    polyRef_ = ref;
    pos_ = hit;
    WritePosition(hit);
    return true;
}

void NavMeshAgent::Sync() {
    const bool rebuilt = meshVersion_ != NavMesh::version();
    const Vector3 now = transform()->position();
    // An exact comparison is right here, since any other x or y means something else moved the
    // object. A change in z alone is ignored.
    if (!rebuilt && now.x == written_.x && now.y == written_.y) return;  // also: still off the mesh
    if (!Place(now)) {
        hasPath_ = false;
        corners_.clear();
        return;
    }
    // After a mere move on the same mesh the route is kept, because the callers plan again from
    // the new place.
    if (rebuilt && hasPath_) {
        // The old route's polygons are gone: find the goal again on the new mesh.
        dtPolyRef ref = 0;
        // Starts from the point first asked for and not from goal_, which a partial route may have
        // pulled closer; the new mesh may reach further. Place has succeeded, so g_mesh exists.
        hasPath_ = Nearest(destination_, g_mesh->reach, ref, goal_);
        goalRef_ = ref;
        if (hasPath_) hasPath_ = Plan();
        if (!hasPath_) corners_.clear();
    }
}

bool NavMeshAgent::Plan() {
    // A partial route ends on the last reachable polygon; aim at that point from then on.
    dtPolyRef end = static_cast<dtPolyRef>(goalRef_);
    if (!g_mesh || !Route(static_cast<dtPolyRef>(polyRef_), pos_, end, goal_, corners_)) return false;
    // Route has already moved goal_ for a partial route, so its polygon must change with it, or
    // the next plan would mix a point and a polygon that don't belong together.
    goalRef_ = end;
    return true;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    // True here means only that the wish was noted, not that a route exists.
    if (isActiveAndEnabled() && NavMesh::buildPending()) {
        // planned once the mesh being built is there
        destination_ = target;
        waiting_ = true;
        hasPath_ = false;
        corners_.clear();
        return true;
    }
    waiting_ = false;
    if (!isActiveAndEnabled() || !NavMesh::hasData()) {
        Log::Warning("NavMeshAgent: SetDestination needs an active agent on a nav mesh");
        return false;
    }
    // Brings polyRef_ up to date with the current mesh and the transform before planning from it.
    Sync();
    dtPolyRef ref = 0;
    Vector3 goal;
    if (!polyRef_ || !Nearest(target, g_mesh->reach, ref, goal)) {
        Log::Warning("NavMeshAgent: SetDestination needs an active agent on a nav mesh");
        return false;
    }
    // Written only after the goal was found, so a target refused above does not replace the stored
    // destination.
    destination_ = target;
    goal_ = goal;
    goalRef_ = ref;
    hasPath_ = Plan();
    if (!hasPath_) corners_.clear();
    return hasPath_;
}

bool NavMeshAgent::Warp(Vector3 p) {
    ResetPath();
    velocity_ = {};
    return Place(p);
}

void NavMeshAgent::ResetPath() {
    waiting_ = false;
    hasPath_ = false;
    corners_.clear();
}

float NavMeshAgent::remainingDistance() const {
    // No route also gives 0, so 0 alone doesn't show that the agent has arrived.
    if (!hasPath_ || corners_.empty()) return 0;
    float d = Vector3::Distance(pos_, corners_.front());
    for (size_t i = 1; i < corners_.size(); ++i) d += Vector3::Distance(corners_[i - 1], corners_[i]);
    return d;
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    velocity_ = {};
    polyRef_ = 0;
    // No real position equals this one, so the first Sync after enabling places the agent on the
    // mesh again.
    written_ = {Mathf::Infinity, Mathf::Infinity, 0};
}

void NavMeshAgent::Update() {
    const float dt = Time::deltaTime;
    // The wait also ends when the build failed; SetDestination then logs a warning and no route is
    // made.
    if (waiting_ && !NavMesh::buildPending()) {
        waiting_ = false;
        Sync();
        SetDestination(destination_);
    }
    Sync();
    if (!polyRef_ || !g_mesh) {
        velocity_ = {};
        return;
    }
    // A paused clock leaves the velocity as it was and avoids the division by dt further down.
    if (dt <= 0) return;
    // Planned anew each frame from the agent's present polygon, so being pushed or sliding along a
    // wall needs no repair of the old corners.
    if (hasPath_ && !Plan()) ResetPath();

    // Steer at the first corner not yet reached, braking so the agent halts at the stopping distance.
    Vector3 desired;
    Vector3 aim = pos_;
    bool aimIsEnd = true;
    if (hasPath_) {
        aim = corners_.back();
        for (size_t i = 0; i < corners_.size(); ++i) {
            // Skips corners the agent already stands on, usually the first, which is its own
            // position.
            if (Vector3::Distance(corners_[i], pos_) > 1e-4f) {
                aim = corners_[i];
                aimIsEnd = i + 1 == corners_.size();
                break;
            }
        }
        const float left = remainingDistance() - std::max(0.f, stoppingDistance);
        const float accel = std::max(0.f, acceleration);
        // The square root is the highest speed that can still be braked to zero in the distance
        // left: with acceleration 8 and 1 unit left it is 4, and a speed of 10 starts to fall at
        // 6.25 units.
        float want = isStopped || left <= 0 ? 0 : std::min(std::max(0.f, speed), std::sqrt(2 * accel * left));
        Vector3 to = aim - pos_;
        if (to.magnitude() > 1e-6f) desired = to * (want / to.magnitude());
    }
    // Without a route desired is zero, so the agent slows down at its acceleration and doesn't
    // stop dead.
    velocity_ = Vector3::MoveTowards(velocity_, desired, std::max(0.f, acceleration) * dt);
    Vector3 step = velocity_ * dt;
    // Only the end of the route stops the step short. An inner corner may be overrun, since the
    // next frame plans from wherever the agent is.
    if (hasPath_ && aimIsEnd && step.magnitude() >= Vector3::Distance(aim, pos_)) step = aim - pos_;  // no overshoot

    if (step.sqrMagnitude() > 0) {
        float s[3], e[3], r[3];
        ToRc(pos_, s);
        ToRc(pos_ + step, e);
        dtPolyRef visited[16];
        int nv = 0;
        if (dtStatusSucceed(g_mesh->query->moveAlongSurface(static_cast<dtPolyRef>(polyRef_), s, e, &g_mesh->filter, r,
                                                             visited, &nv, 16)) && nv > 0) {
            Vector3 moved = FromRc(r);
            velocity_ = (moved - pos_) * (1 / dt);  // what it really did, sliding along walls
            pos_ = moved;
            // The last polygon visited holds the new position; pos_ and polyRef_ must change
            // together, as the next query starts from both.
            polyRef_ = visited[nv - 1];
            WritePosition(pos_);
        } else {
            velocity_ = {};
        }
    }
    // Keeps remainingDistance correct after the move, as the first corner would otherwise still be
    // where the agent stood before.
    if (hasPath_ && !corners_.empty()) corners_.front() = pos_;

    if (updateRotation && velocity_.sqrMagnitude() > 1e-8f) {
        // Taking off 90 makes the object's up axis point the way it moves: along +y atan2 gives 90
        // and the rotation is 0, along +x it is -90.
        const float heading = std::atan2(velocity_.y, velocity_.x) * Mathf::Rad2Deg - 90;
        const float cur = transform()->eulerAngles().z;
        // The turn per frame is limited: an angularSpeed of 120 at dt 0.05 allows 6 degrees.
        transform()->SetRotation(Quaternion::Euler(0, 0, Mathf::MoveTowardsAngle(cur, heading, std::max(0.f, angularSpeed) * dt)));
    }
}

}  // namespace engine
