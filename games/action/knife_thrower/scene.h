#pragma once
// The knife thrower scene, registered under its catalogue name "KnifeThrower", and its fruit
// templates.
namespace MultiplayerGames::KnifeThrower {

// Registers the scene and the fruits (safe to call more than once). Play starts when the hub's
// count-down ends, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterKnifeThrower();

}  // namespace MultiplayerGames::KnifeThrower
