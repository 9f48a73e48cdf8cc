/*
 * Finds cell paths on a grid with A* and walks agents along them. GridGraph keeps one walkable
 * flag per cell and raises its version when a flag changes; AIPath compares that version on each
 * update, plans again through Seeker or the active graph, and steps its transform toward the next
 * point. AIDestinationSetter only writes the destination, which AIPath picks up under its own
 * re-plan rules. AstarPath::active is a plain pointer, and while it is null no paths are found.
 */
#include "engine/nav/GridPath.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Negative sizes become 0 and a node size that isn't positive becomes 1, so WorldToCell never
// divides by zero. Every cell starts walkable; cells are stored row by row at y * width + x.
GridGraph::GridGraph(int width, int height, float nodeSize, Vector2 origin, bool eight)
    : eightNeighbours(eight), width_(std::max(0, width)), height_(std::max(0, height)), nodeSize_(nodeSize > 0 ? nodeSize : 1),
      origin_(origin), walkable_(static_cast<size_t>(width_) * height_, 1) {}

// Cells outside the grid count as blocked, so the search needs no edge tests of its own.
bool GridGraph::IsWalkable(int x, int y) const { return InBounds(x, y) && walkable_[y * width_ + x]; }

void GridGraph::SetWalkable(int x, int y, bool w) {
    // Setting the value a cell already has leaves the version alone, which spares agents a
    // needless re-plan.
    if (!InBounds(x, y) || static_cast<bool>(walkable_[y * width_ + x]) == w) return;
    walkable_[y * width_ + x] = w;
    ++version_;
}

void GridGraph::WorldToCell(Vector2 p, int& x, int& y) const {
    // With origin 0 and node size 2, x = 3.2 gives 1.6 and so cell 2. The inner max keeps the
    // clamp range in order for an empty grid, where the result is 0 and IsWalkable then refuses
    // it.
    x = std::clamp(static_cast<int>(std::lround((p.x - origin_.x) / nodeSize_)), 0, std::max(0, width_ - 1));
    y = std::clamp(static_cast<int>(std::lround((p.y - origin_.y) / nodeSize_)), 0, std::max(0, height_ - 1));
}

Vector3 GridGraph::CellToWorld(int x, int y) const { return {origin_.x + x * nodeSize_, origin_.y + y * nodeSize_, 0}; }

std::vector<std::pair<int, int>> GridGraph::FindCellPath(int sx, int sy, int gx, int gy) const {
    std::vector<std::pair<int, int>> out;
    if (!IsWalkable(sx, sy) || !IsWalkable(gx, gy)) return out;
    const int n = width_ * height_;
    std::vector<float> g(n, Mathf::Infinity);
    std::vector<int> from(n, -1);
    std::vector<unsigned char> closed(n, 0);
    auto h = [&](int x, int y) {
        int dx = std::abs(x - gx), dy = std::abs(y - gy);
        // The length of the way with no obstacles, so it never overestimates. For dx 5 and dy 2
        // with diagonals it is 5 + 0.414 * 2 = 5.83, the same as 3 straight and 2 diagonal steps.
        return eightNeighbours ? (std::max(dx, dy) + (std::sqrt(2.f) - 1) * std::min(dx, dy)) : static_cast<float>(dx + dy);
    };
    // (f, h, order, cell): ties go to the nearer-to-goal, then the earlier-pushed node, so runs repeat exactly
    using Item = std::tuple<float, float, int, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    int order = 0;
    int s = sy * width_ + sx, goal = gy * width_ + gx;
    g[s] = 0;
    open.emplace(h(sx, sy), h(sx, sy), order++, s);
    // The straight steps must come first: the loop stops at 4 without diagonals, and d >= 4 marks
    // a diagonal.
    static const int dirs[8][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    while (!open.empty()) {
        int c = std::get<3>(open.top());
        open.pop();
        // A cell is pushed again when a shorter way to it is found, so older entries stay in the
        // queue and are dropped here.
        if (closed[c]) continue;
        closed[c] = 1;
        if (c == goal) break;
        int cx = c % width_, cy = c / width_;
        for (int d = 0; d < (eightNeighbours ? 8 : 4); ++d) {
            int nx = cx + dirs[d][0], ny = cy + dirs[d][1];
            if (!IsWalkable(nx, ny)) continue;
            // A step from (2, 2) to (3, 3) needs both (3, 2) and (2, 3) open.
            if (d >= 4 && (!IsWalkable(cx + dirs[d][0], cy) || !IsWalkable(cx, cy + dirs[d][1]))) continue;
            int ni = ny * width_ + nx;
            float ng = g[c] + (d >= 4 ? std::sqrt(2.f) : 1.f);
            // The small margin keeps rounding differences between equally long ways from queueing
            // a cell again.
            if (ng + 1e-6f < g[ni]) {
                g[ni] = ng;
                from[ni] = c;
                open.emplace(ng + h(nx, ny), h(nx, ny), order++, ni);
            }
        }
    }
    if (!closed[goal]) return out;
    // The start's predecessor is -1, which ends the walk. When start and goal are the same cell,
    // the path is that one cell.
    for (int c = goal; c != -1; c = from[c]) out.emplace_back(c % width_, c / width_);
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<Vector3> GridGraph::FindPath(Vector2 a, Vector2 b) const {
    int sx, sy, gx, gy;
    WorldToCell(a, sx, sy);
    WorldToCell(b, gx, gy);
    std::vector<Vector3> out;
    for (auto [x, y] : FindCellPath(sx, sy, gx, gy)) out.push_back(CellToWorld(x, y));
    return out;
}

std::vector<Vector3> Seeker::StartPath(Vector3 from, Vector3 to) const {
    return AstarPath::active ? AstarPath::active->FindPath(Vector2(from), Vector2(to)) : std::vector<Vector3>{};
}

float AIPath::remainingDistance() const {
    if (path_.empty()) return Mathf::Infinity;
    Vector3 p = transform()->position();
    p.z = 0;
    float d = 0;
    for (size_t i = next_; i < path_.size(); ++i) {
        d += Vector3::Distance(p, path_[i]);
        p = path_[i];
    }
    return d;
}

void AIPath::SearchPath() {
    sinceRepath_ = 0;
    plannedFor_ = destination;
    graphVersion_ = AstarPath::active ? AstarPath::active->version() : 0;
    // The initial destination is infinite and stands for no goal.
    if (!std::isfinite(destination.x)) {
        path_.clear();
        return;
    }
    Seeker* s = GetComponent<Seeker>();
    path_ = s ? s->StartPath(transform()->position(), destination) : (AstarPath::active ? AstarPath::active->FindPath(Vector2(transform()->position()), Vector2(destination)) : std::vector<Vector3>{});
    // the exact destination ends the path when it lies in the goal cell
    if (!path_.empty()) path_.back() = Vector3(destination.x, destination.y, 0);
    // Point 0 is the centre of the cell the agent is already in; aiming at it could first send the
    // agent backwards.
    next_ = path_.size() > 1 ? 1 : 0;
}

void AIPath::Update() {
    sinceRepath_ += Time::deltaTime;
    bool graphChanged = AstarPath::active && AstarPath::active->version() != graphVersion_;
    // A changed graph is answered at once, while a moved destination or a missing path waits for
    // repathRate. sinceRepath_ starts huge, so the first update need not wait.
    if (canSearch && (graphChanged || (sinceRepath_ >= repathRate && (destination - plannedFor_).sqrMagnitude() > 1e-8f) ||
                      (path_.empty() && sinceRepath_ >= repathRate)))
        SearchPath();
    desiredVelocity_ = {};
    reachedEnd_ = false;
    if (path_.empty()) return;
    Vector3 p = transform()->position();
    // Path points lie at z 0, so distances are measured without the agent's own depth.
    Vector3 flat(p.x, p.y, 0);
    while (next_ + 1 < path_.size() && Vector3::Distance(flat, path_[next_]) < std::max(0.05f, maxSpeed * Time::deltaTime)) ++next_;
    Vector3 end = path_.back();
    if (Vector3::Distance(flat, end) <= endReachedDistance) {
        reachedEnd_ = true;
        return;
    }
    Vector3 to = path_[next_] - flat;
    desiredVelocity_ = to.normalized() * maxSpeed;
    if (!canMove) return;
    float step = std::min(maxSpeed * Time::deltaTime, to.magnitude());
    // Adds to p, not flat, so the agent keeps its z. The step is capped at the distance to the
    // point and can't overshoot it.
    transform()->SetPosition(p + to.normalized() * step);
}

void AIDestinationSetter::Update() {
    AIPath* ai = GetComponent<AIPath>();
    if (ai && target) ai->destination = target->position();
}

}  // namespace engine
