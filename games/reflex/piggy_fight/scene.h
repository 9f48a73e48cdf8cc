#pragma once
// The piggy fight scene, registered under its catalogue name "PiggyFight", and its arm and coin
// templates.
namespace MultiplayerGames::PiggyFight {

// Registers the scene and its templates (safe to call more than once). Play starts when the
// hub's count-down ends, so the widget templates must be registered too.
void RegisterPiggyFight();

}  // namespace MultiplayerGames::PiggyFight
