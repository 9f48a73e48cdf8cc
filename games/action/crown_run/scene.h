#pragma once
// The crown run scene, registered under its catalogue name "CrownRun".
namespace MultiplayerGames::CrownRun {

// Registers the scene (safe to call more than once). Play starts when the hub's count-down
// ends, so the widget templates must be registered too.
void RegisterCrownRun();

}  // namespace MultiplayerGames::CrownRun
