#pragma once
// The column-drop scene, registered under its catalogue name "ConnectFour", and its templates.
#include <string>

namespace MultiplayerGames::ConnectFour {

inline constexpr const char* kSceneName = "ConnectFour";
inline constexpr const char* kPieceBluePath = "ConnectFour/PieceBlue";
inline constexpr const char* kPieceRedPath = "ConnectFour/PieceRed";
inline constexpr const char* kPieceFieldPath = "ConnectFour/PieceField";
inline constexpr const char* kCollidePath = "ConnectFour/Collide";

// Registers the scene and its templates (safe to call more than once). Play starts when the
// hub's count-down ends, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterConnectFour();

}  // namespace MultiplayerGames::ConnectFour
