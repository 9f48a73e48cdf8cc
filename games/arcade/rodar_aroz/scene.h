#pragma once

namespace BriskoGames::RodarAroz {

// Registers the "RodarAroz" scene.
void RegisterRodarAroz();

}  // namespace BriskoGames::RodarAroz
