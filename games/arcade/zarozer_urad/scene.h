#pragma once

namespace BriskoGames::ZarozerUrad {

// Registers the "ZarozerUrad" scene.
void RegisterZarozerUrad();

}  // namespace BriskoGames::ZarozerUrad
