#pragma once

namespace BriskoGames::HandSlap {

// Registers the "HandSlap" scene.
void RegisterHandSlap();

}  // namespace BriskoGames::HandSlap
