#pragma once
// The orbito scene, registered under its catalogue name "Orbito", and its two ball templates.
namespace MultiplayerGames::Orbito {

// Registers the scene and its templates (safe to call more than once). Play starts when the
// hub's count-down ends, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterOrbito();

}  // namespace MultiplayerGames::Orbito
