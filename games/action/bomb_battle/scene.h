#pragma once
// The bomb battle scene, registered under its catalogue name "BombBattle", and its templates
// (bomb, explosion piece, shield pickup, brick debris).
namespace MultiplayerGames::BombBattle {

// Registers the scene and its templates (safe to call more than once). Play starts when the
// hub's count-down ends, so the widget templates must be registered too.
void RegisterBombBattle();

}  // namespace MultiplayerGames::BombBattle
