#pragma once
// The nine men's morris scene, registered under its catalogue name "NineMensMorris".
namespace MultiplayerGames::NineMensMorris {

// Registers the scene and names its physics layers (safe to call more than once). Play starts
// when the hub's count-down ends, so the widget templates must be registered too
// (RegisterWidgetTemplates), and taps on stones need the pointer raycasters.
void RegisterNineMensMorris();

}  // namespace MultiplayerGames::NineMensMorris
