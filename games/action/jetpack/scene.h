#pragma once
// The jetpack scene, registered under its catalogue name "Jetpack", and its coin, obstacle,
// rocket, star and warning-sign templates.
namespace MultiplayerGames::Jetpack {

// Registers the scene and its templates (safe to call more than once). Play starts when the
// hub's count-down ends, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterJetpack();

}  // namespace MultiplayerGames::Jetpack
