#pragma once

namespace BriskoGames::VarurErar {

// Registers the "VarurErar" scene and its ball template.
void RegisterVarurErar();

}  // namespace BriskoGames::VarurErar
