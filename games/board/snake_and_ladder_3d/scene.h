#pragma once
#include <vector>

namespace SnakeAndLadders {

// Registers the 3D snakes and ladders scene.
void RegisterSnakeAndLadderWorld();
// The five boards' milestone tables, each indexed by square 0..100.
const std::vector<int>& MilestoneTable(int board);

}  // namespace SnakeAndLadders
