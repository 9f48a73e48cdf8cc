#pragma once
// The tank battle scene, registered under its catalogue name "TankBattle", and its two bullet
// templates.
namespace MultiplayerGames::TankBattle {

// Registers the scene and its templates (safe to call more than once). Play starts when the
// hub's count-down ends, so the widget templates must be registered too.
void RegisterTankBattle();

}  // namespace MultiplayerGames::TankBattle
