#pragma once
// The piece pictures by path: "Images/basic/king", "Images/basic/kingRed", "Images/<folder>/king".
// A picture file of that path under resources/ is used when present; otherwise the chess glyph
// is drawn (basic: blue, or red for "...Red"; a theme's: white, tinted by the theme's colours),
// with a dark outline.
#include <string>

#include "engine/render/Sprite.h"

namespace MultiplayerGames::FlatChess {

engine::SpritePtr LoadPiecePicture(const std::string& path);

}  // namespace MultiplayerGames::FlatChess
