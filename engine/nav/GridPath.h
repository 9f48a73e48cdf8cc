#pragma once
// Grid path-finding: A* over a grid of walkable cells (changeable at run time), and the agent
// components that follow a path toward a target object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// Cells on the XY plane; cell (0, 0) is centred at `origin`, cell (x, y) at origin + (x, y) * nodeSize.
class GridGraph {
public:
    GridGraph() = default;
    GridGraph(int width, int height, float nodeSize, Vector2 origin, bool eightNeighbours = false);

    int width() const { return width_; }
    int height() const { return height_; }
    float nodeSize() const { return nodeSize_; }
    Vector2 origin() const { return origin_; }
    bool eightNeighbours = false;

    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool IsWalkable(int x, int y) const;
    void SetWalkable(int x, int y, bool walkable);
    // Counts changes, so agents can re-plan.
    unsigned version() const { return version_; }

    // Nearest cell (clamped into the grid).
    void WorldToCell(Vector2 p, int& x, int& y) const;
    Vector3 CellToWorld(int x, int y) const;

    // World points from the start's cell centre to the goal's; empty when the goal cannot be
    // reached or a cell is not walkable. Diagonal steps never cut a blocked corner.
    std::vector<Vector3> FindPath(Vector2 from, Vector2 to) const;
    // The cells of such a path.
    std::vector<std::pair<int, int>> FindCellPath(int sx, int sy, int gx, int gy) const;

private:
    int width_ = 0, height_ = 0;
    float nodeSize_ = 1;
    Vector2 origin_;
    std::vector<unsigned char> walkable_;
    unsigned version_ = 0;
};

// The scene's graph, set by the scene builder.
struct AstarPath {
    static inline GridGraph* active = nullptr;
};

// Plans paths on the active graph for the agent on the same object.
class Seeker : public Component {
public:
    std::vector<Vector3> StartPath(Vector3 from, Vector3 to) const;
};

// Follows a path to `destination`, moving its transform at up to `maxSpeed` while `canMove`.
class AIPath : public Component {
public:
    float maxSpeed = 1;
    bool canMove = true;
    bool canSearch = true;
    float repathRate = 0.5f;          // seconds between re-plans
    float endReachedDistance = 0.2f;  // how near the end counts as reached
    Vector3 destination{Mathf::Infinity, Mathf::Infinity, 0};

    // Where the agent wants to go this frame (length maxSpeed, zero at the end or without a path).
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    Vector3 velocity() const { return canMove ? desiredVelocity_ : Vector3{}; }
    bool reachedEndOfPath() const { return reachedEnd_; }
    bool hasPath() const { return !path_.empty(); }
    float remainingDistance() const;
    const std::vector<Vector3>& path() const { return path_; }
    void SearchPath();

    void Update() override;

private:
    std::vector<Vector3> path_;
    size_t next_ = 0;
    float sinceRepath_ = 1e9f;
    unsigned graphVersion_ = ~0u;
    Vector3 plannedFor_{Mathf::Infinity, 0, 0};
    Vector3 desiredVelocity_;
    bool reachedEnd_ = false;
};

// Keeps the agent's destination on `target`.
class AIDestinationSetter : public Component {
public:
    Ref<Transform> target;
    void Update() override;
};

}  // namespace engine
