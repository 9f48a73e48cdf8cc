#pragma once
// Navigation on a 2D nav mesh: the mesh built from walkable rectangles minus obstacles on the
// XY plane (at z 0), the surface component that builds it, and the agent that walks on it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.25f;  // walls and obstacles are kept this far from an agent's centre
    float cellSize = 0.05f;     // the rasterising grid; finer is closer but slower
};

// The one mesh agents walk on; each build replaces it.
class NavMesh {
public:
    // Builds synchronously from world rectangles and simple polygons (any winding). On failure
    // (nothing walkable, bad settings, a grid over 4 million cells) logs, removes the old mesh
    // and returns false, so no agent walks through the walls of a map that is gone.
    static bool Build(const std::vector<Rect>& walkable, const std::vector<std::vector<Vector2>>& obstacles,
                      const NavMeshBuildSettings& settings = {});
    // The same build on a worker: the old mesh goes at once, the new one is installed on the
    // main thread when ready (a later build, either kind, supersedes it), then `done` runs.
    static void BuildAsync(std::vector<Rect> walkable, std::vector<std::vector<Vector2>> obstacles,
                           const NavMeshBuildSettings& settings = {}, std::function<void(bool ok)> done = {});
    // True while a background build is on its way.
    static bool buildPending();
    static void RemoveAllNavMeshData();
    static bool hasData();
    // Bumped on every build and removal, so agents re-place and re-plan.
    static unsigned version();

    // The mesh point nearest to `p` within `maxDistance` (measured in the plane); z is 0.
    static bool SamplePosition(Vector3 p, Vector3& hit, float maxDistance);
    // Corners of the shortest route, from `from` (which must lie on or next to the mesh) to the
    // mesh point nearest `to`; when `to` cannot be reached the route ends at the nearest
    // reachable point. False without a mesh or when `from` is off it.
    static bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);
};

// Holds one map's shapes and builds the mesh from them: the listed ones, and the active 2D
// colliders of the scene by layer (hidden maps' colliders are inactive, so they do not count).
// A collider on an obstacle layer is cut out by its outline; one on a walkable layer adds its
// bounding rectangle.
class NavMeshSurface : public Component {
public:
    std::vector<Rect> walkableAreas;                 // world rectangles on the XY plane
    std::vector<std::vector<Vector2>> obstacles;     // cut out of the walkable areas
    int walkableLayers = 0;                          // layer masks of the colliders collected
    int obstacleLayers = 0;
    NavMeshBuildSettings settings;

    void AddWalkable(Rect r) { walkableAreas.push_back(r); }
    void AddObstacle(Rect r);
    void AddObstacle(std::vector<Vector2> polygon) { obstacles.push_back(std::move(polygon)); }
    void ClearShapes() { walkableAreas.clear(); obstacles.clear(); }

    // Synchronous; see NavMesh::Build.
    bool BuildNavMesh();
    // In the background (NavMesh::BuildAsync); agents told a destination meanwhile wait for it.
    void BuildNavMeshAsync();
    // The shapes a build uses now: the lists plus the colliders collected.
    void CollectShapes(std::vector<Rect>& walkable, std::vector<std::vector<Vector2>>& obstacles) const;
    // Removes the mesh if this surface built the current one.
    void RemoveData();
    void OnDestroy() override;

private:
    unsigned builtVersion_ = 0;
};

// Walks its transform to a destination on the mesh, in Update (scaled time). The figure's up
// axis is its heading: with `updateRotation` it turns about z toward the velocity.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;          // top speed, units per second
    float acceleration = 8;      // units per second squared; also brakes toward the end
    float angularSpeed = 120;    // degrees per second
    float stoppingDistance = 0;  // stops this near the end of the path
    bool isStopped = false;      // brakes to a halt and keeps the path
    bool updateRotation = true;
    // Kept for callers; the mesh always lies in the XY plane, so the figure is never tilted.
    bool updateUpAxis = true;

    // Plans a route to the mesh point nearest `target` (an unreachable target gives a route to
    // the nearest reachable point, and true). False (with a warning) when the agent is switched
    // off, there is no mesh, or the agent stands off the mesh. While a mesh is being built in
    // the background it keeps the target, returns true and plans once the mesh is there.
    bool SetDestination(Vector3 target);
    // Moves the agent onto the mesh point nearest `p`, dropping the path; false when none is near.
    bool Warp(Vector3 p);
    void ResetPath();

    Vector3 velocity() const { return velocity_; }
    // Along the route's corners; 0 without a path.
    float remainingDistance() const;
    bool hasPath() const { return hasPath_; }
    // While its destination waits for a mesh being built in the background.
    bool pathPending() const { return waiting_; }
    bool isOnNavMesh() const { return polyRef_ != 0; }
    // The route's corners from the agent's position to the end, as last planned.
    const std::vector<Vector3>& corners() const { return corners_; }

    void Update() override;
    void OnDisable() override;

private:
    bool Place(Vector3 p);  // snaps to the mesh near p
    void Sync();            // re-places after a rebuild or an outside move of the transform
    bool Plan();            // corners from here to the goal
    void WritePosition(Vector3 p);

    std::uint64_t polyRef_ = 0;
    std::uint64_t goalRef_ = 0;
    Vector3 pos_;                 // on the mesh plane
    Vector3 goal_;                // the mesh point the route ends at
    Vector3 destination_;         // as asked
    Vector3 written_{Mathf::Infinity, Mathf::Infinity, 0};
    unsigned meshVersion_ = 0;
    bool hasPath_ = false;
    bool waiting_ = false;
    Vector3 velocity_;
    std::vector<Vector3> corners_;
};

}  // namespace engine
