#pragma once

namespace SnakeAndLadder {

// Registers the "SnakeAndLadder" scene and its token template.
void RegisterSnakeAndLadder();

}  // namespace SnakeAndLadder
