#pragma once
// The card harmony scene, registered under its catalogue name "CardHarmony".
namespace MultiplayerGames::CardHarmony {

// Registers the scene and its card templates (safe to call more than once). The game starts
// when the hub's count-down ends, so the widget templates must be registered too.
void RegisterCardHarmony();

}  // namespace MultiplayerGames::CardHarmony
