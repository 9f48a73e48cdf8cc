#pragma once
// The 3D set's shapes built in code: turned profiles for each piece type (the knight with a head
// towards its front), flat discs and rings for hints and the check mark. Meshes stand along +y.
#include "engine/mesh/Mesh.h"
#include "games/chess/chess3d/rules/ChessGame.h"

namespace MultiplayerGames::Chess3D::PieceMeshes {

// The shape of a piece type, one unit across at its widest (shared, made once).
const engine::MeshPtr& Of(PType type);
// A flat disc (hint) or ring (take hint, check mark) of radius 0.5 in the x-z plane.
const engine::MeshPtr& Disc();
const engine::MeshPtr& Ring();

}  // namespace MultiplayerGames::Chess3D::PieceMeshes
