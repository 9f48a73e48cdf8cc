#pragma once
// The Chinese chess scene, registered under its catalogue name "ChineseChess", and its fourteen
// piece templates ("ChineseChess/chariotRed" ... "ChineseChess/soldierBlue").
namespace MultiplayerGames::ChineseChess {

// Registers the scene and its templates (safe to call more than once).
void RegisterChineseChess();

}  // namespace MultiplayerGames::ChineseChess
