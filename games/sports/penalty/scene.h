#pragma once
// The penalty scene, registered under its catalogue name "Penalty".
namespace MultiplayerGames::Penalty {

// Registers the scene (safe to call more than once). It starts with the hub's count-down and
// frames every kick with the view fader, so the widget templates must be registered too
// (RegisterWidgetTemplates).
void RegisterPenalty();

}  // namespace MultiplayerGames::Penalty
