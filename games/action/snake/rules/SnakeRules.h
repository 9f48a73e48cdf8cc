#pragma once
// The snake duel's rules without a scene: the head's wrap through the arena centre, the body
// walk over the head's trail, the crash flags a round is decided by, the order a dissolving
// body fades in and the hexagon background's tiles.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "framework/containers/PeekableQueue.h"

namespace MultiplayerGames::Snake {

using Trail = Orvex::PeekableQueue<engine::Vector3>;

// Where a head at `position` goes by `step` in an arena `sW` x `sH` centred on the origin: past an
// edge it comes back through the centre, at -position + step.
engine::Vector3 NextHeadPosition(engine::Vector3 position, engine::Vector3 step, float sW, float sH);

// Places the body nodes (the head excluded, toward the tail) along `trail`, newest sample last.
// From one anchor (the head, then each placed node) the distances of the samples taken are summed
// until they reach `distance`; one index back from the newest sample is shared by all nodes. A
// node past the trail's end stacks on the one before it.
void WalkBody(const Trail& trail, engine::Vector3 head, float distance, std::span<engine::Vector3> nodes);

enum class RoundOutcome { Undecided, Snake1Won, Snake2Won, Draw };

// The crashes since the manager last looked. Crashes clear the flags in the physics steps; the
// manager reads them once a frame and only then sets them again, so a crash in the first of a
// frame's two steps still counts, and two crashes in one frame are a draw.
class CrashFlags {
public:
    bool snake1Alive = true;
    bool snake2Alive = true;
    // "Player1" or "Player2"; any other tag does nothing
    void ReportCrash(const std::string& tag);
    RoundOutcome Read();
};

// The waits, in seconds, of a dissolving body's nodes from the tail toward the head (the head
// excluded) for a snake of `count` nodes with the head: the tail at once, the k-th after it k / count.
std::vector<float> DissolveWaits(int count);

// The background tile of column `c`, row `r`: neighbouring hexagons never share one of the three.
int TileIndex(int c, int r);

}  // namespace MultiplayerGames::Snake
