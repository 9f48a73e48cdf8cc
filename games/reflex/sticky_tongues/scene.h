#pragma once
// The sticky tongues scene, registered under its catalogue name "StickyTongues", and its
// dragonfly and lick-marker templates.
namespace MultiplayerGames::StickyTongues {

// Registers the scene and its templates (safe to call more than once). The count-downs need the
// widget templates.
void RegisterStickyTongues();

}  // namespace MultiplayerGames::StickyTongues
