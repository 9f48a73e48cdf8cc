/*
 * Picks a column by running several independent random searches in parallel and adding up their
 * first-level results. SearchColumn creates the jobs, and ExpandTree repeats four steps in each:
 * select a node, expand it, play out at random, and count the result back to the root. Node and
 * working field move together, so each drop on the way down must match the child entered. Jobs
 * share just the starting field, which they read; trees, copies and random sources are their own.
 */
#include "games/board/connect_four/rules/MonteCarloSearchTree.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"

namespace MultiplayerGames::ConnectFour {

namespace {

bool HasChildFor(const Node& node, int column) {
    for (const Node::Child& child : node.children)
        if (child.column == column) return true;
    return false;
}

uint32_t SeedFromNewGuid() {
    const size_t h = std::hash<std::string>{}(engine::Random::NewGuid());
    // Folds the upper half of a 64-bit hash into the lower half. Where size_t has 32 bits the
    // shift yields 0 and the hash stays as it is.
    return static_cast<uint32_t>(h ^ (static_cast<uint64_t>(h) >> 32));
}

// Children's win ratios as whole per cent, cut toward zero.
std::string RatiosLine(const Node& root, bool logColumn) {
    std::string line;
    for (const Node::Child& child : root.children) {
        if (!line.empty()) line += ' ';
        if (logColumn) line += std::to_string(child.column) + ":";
        // Multiplying before dividing keeps the integer ratio useful: 2 wins in 3 plays give 66.
        const int percent = child.node->plays > 0 ? child.node->wins * 100 / child.node->plays : 0;
        line += std::to_string(percent) + "%";
    }
    return line;
}

}  // namespace

// A node counts as fully expanded when it has as many children as the position has open columns,
// which works because Expand adds at most one child per column. The copy ends up at the position
// of the returned node, ready for Expand.
Node* Node::SelectNodeToExpand(int rootPlays, Field& copy) {
    Node* node = this;
    while (!copy.IsFull() && !copy.CheckForVictory() &&
           node->children.size() == copy.GetPossibleDrops().size()) {
        Node* child = node->selectBestChild(rootPlays);
        int column = 0;
        for (const Child& c : node->children)
            if (c.node.get() == child) column = c.column;
        copy.DropInColumn(column);
        copy.isPlayersTurn = !copy.isPlayersTurn;
        node = child;
    }
    return node;
}

Node* Node::selectBestChild(int rootPlays) {
    Node* best = nullptr;
    double bestScore = -1.0;
    const double logN = std::log(static_cast<double>(rootPlays));
    for (const Child& c : children) {
        const double n = static_cast<double>(c.node->plays);
        // With 8 root plays, a child with 3 wins in 4 plays scores about 0.75 + 1.02 = 1.77, and
        // one with 1 win in 1 play about 1 + 2.04 = 3.04, so the rarely tried child is taken. A
        // child needs at least one play, which ExpandTree provides by playing out each new child
        // at once.
        const double score = c.node->wins / n + std::sqrt(2.0 * logN / n);
        if (score > bestScore) {
            bestScore = score;
            best = c.node.get();
        }
    }
    // Every child has been played out once, so a score is never below 0; keep a child regardless.
    if (!best && !children.empty()) best = children.front().node.get();
    return best;
}

Node* Node::Expand(Field& copy, engine::Rng& random) {
    if (copy.IsFull() || copy.CheckForVictory()) return this;
    std::vector<int> untried;
    for (int column : copy.GetPossibleDrops())
        if (!HasChildFor(*this, column)) untried.push_back(column);
    if (untried.empty()) return this;
    const int column = untried[static_cast<size_t>(random.Range(0, static_cast<int>(untried.size())))];
    // The child is made before the turn flips, so it carries the side that drops into it;
    // BackPropagate relies on that.
    Node* child = addChild(std::make_unique<Node>(copy.isPlayersTurn, this), column);
    copy.DropInColumn(column);
    copy.isPlayersTurn = !copy.isPlayersTurn;
    return child;
}

// Expects a copy whose turn was already flipped after the last drop, as Expand leaves it, and
// plays on from there until a win or a full grid.
int Node::Simulate(Field& copy, engine::Rng& random) {
    // The side that dropped last is the one the turn was flipped away from.
    if (copy.CheckForVictory()) return copy.isPlayersTurn ? 0 : 1;
    if (copy.IsFull()) return 1;
    for (;;) {
        copy.DropInColumn(copy.GetRandomMove(random));
        // Here the test comes before the flip, so isPlayersTurn still names the side that dropped
        // and the results are the reverse of the check at the top.
        if (copy.CheckForVictory()) return copy.isPlayersTurn ? 1 : 0;
        copy.isPlayersTurn = !copy.isPlayersTurn;
        // A draw counts for Blue, so the Red computer gets no credit for it.
        if (copy.IsFull()) return 1;
    }
}

void Node::BackPropagate(int result) {
    for (Node* node = this; node; node = node->parent) {
        ++node->plays;
        // With result 0, the nodes entered by a Red drop gain a win and those entered by a Blue
        // drop gain just a play.
        if (node->isPlayersTurn == (result == 1)) ++node->wins;
    }
}

// Ranks by win ratio, not by how often a child was visited: 1 win in 1 play beats 9 in 10.
int Node::MostSelectedMove() const {
    int column = -1;
    double best = 0.0;
    for (const Child& c : children) {
        const double ratio =
            c.node->plays > 0 ? static_cast<double>(c.node->wins) / c.node->plays : 0.0;
        if (column == -1 || ratio > best) {
            best = ratio;
            column = c.column;
        }
    }
    return column;
}

Node* Node::addChild(std::unique_ptr<Node> child, int column) {
    child->parent = this;
    children.push_back({std::move(child), column});
    // The pointer stays valid when the vector grows, because the nodes live on the heap and just
    // their owners move.
    return children.back().node.get();
}

MonteCarloSearchTree::MonteCarloSearchTree(const Field& field, DoneEvent& done, int iterationCount)
    : MonteCarloSearchTree(field, done, iterationCount, SeedFromNewGuid()) {}

MonteCarloSearchTree::MonteCarloSearchTree(const Field& field, DoneEvent& done, int iterationCount,
                                           uint32_t seedValue)
    : currentStateField(field),
      simulatedStateField(field.Clone()),
      nbIteration(iterationCount),
      doneEvent(done),
      seed(seedValue) {}

void ExpandTree(MonteCarloSearchTree& job) {
    // Signalled however the job ends, so a waiting caller is never left blocked.
    struct SignalOnExit {
        DoneEvent& event;
        ~SignalOnExit() { event.Set(); }
    } signal{job.doneEvent};
    job.simulatedStateField = job.currentStateField.Clone();
    job.rootNode = std::make_unique<Node>(job.simulatedStateField.isPlayersTurn, nullptr);
    engine::Rng random(job.seed);
    for (int i = 0; i < job.nbIteration; ++i) {
        // Each iteration must start again from the real position, since selection, expansion and
        // playout all drop pieces into the copy.
        job.simulatedStateField = job.currentStateField.Clone();
        const int rootPlays = job.rootNode->plays;
        Node* node = job.rootNode->SelectNodeToExpand(rootPlays, job.simulatedStateField);
        node = node->Expand(job.simulatedStateField, random);
        const int result = node->Simulate(job.simulatedStateField, random);
        node->BackPropagate(result);
    }
}

// Builds a tree one level deep with no link to the jobs' trees. If two roots give a column 30 wins
// in 50 plays and 20 in 40, the merged child holds 50 in 90.
std::unique_ptr<Node> MergeRoots(const std::vector<const Node*>& roots) {
    auto merged = std::make_unique<Node>(false, nullptr);
    for (const Node* root : roots) {
        if (!root) continue;
        std::vector<const Node::Child*> byColumn;
        for (const Node::Child& c : root->children) byColumn.push_back(&c);
        // Children were added in random order; sorting makes the order of the merged children,
        // which decides ties in MostSelectedMove, independent of it.
        std::stable_sort(byColumn.begin(), byColumn.end(),
                         [](const Node::Child* a, const Node::Child* b) { return a->column < b->column; });
        for (const Node::Child* c : byColumn) {
            Node* target = nullptr;
            for (Node::Child& m : merged->children)
                if (m.column == c->column) target = m.node.get();
            if (!target) target = merged->addChild(std::make_unique<Node>(c->node->isPlayersTurn, nullptr), c->column);
            target->wins += c->node->wins;
            target->plays += c->node->plays;
        }
    }
    return merged;
}

int SearchColumn(const Field& field, int parallelProcesses, int iterations, bool logColumn) {
    const int count = std::max(parallelProcesses, 0);
    // The events are held by pointer because each job keeps a reference to its event, which must
    // not move as the vector grows.
    std::vector<std::unique_ptr<DoneEvent>> events;
    std::vector<std::unique_ptr<MonteCarloSearchTree>> jobs;
    for (int i = 0; i < count; ++i) {
        events.push_back(std::make_unique<DoneEvent>());
        jobs.push_back(std::make_unique<MonteCarloSearchTree>(field, *events.back(), iterations));
    }
    std::vector<engine::Task<void>> running;
    // The lambda binds the job itself, not the loop variable, which is gone before the worker may
    // run.
    for (auto& job : jobs) running.push_back(engine::Tasks::Run([&j = *job] { ExpandTree(j); }));
    for (auto& event : events) event->Wait();
    for (auto& r : running) {
        // The event is set while the worker is still leaving ExpandTree, so the task is waited for
        // as well before its error is read.
        r.Wait();
        if (r.Failed()) std::rethrow_exception(r.Error());
    }

    std::vector<const Node*> roots;
    std::string perJob;
    for (size_t i = 0; i < jobs.size(); ++i) {
        roots.push_back(jobs[i]->rootNode.get());
        if (i > 0) perJob += '\n';
        perJob += "Job " + std::to_string(i + 1) + ": " + RatiosLine(*jobs[i]->rootNode, logColumn);
    }
    std::unique_ptr<Node> merged = MergeRoots(roots);
    engine::Log::Info(perJob);
    engine::Log::Info("Merged: " + RatiosLine(*merged, logColumn) + "\n" + std::string(45, '*'));
    return merged->MostSelectedMove();
}

}  // namespace MultiplayerGames::ConnectFour
