#pragma once
// The pull the rope scene, registered under its catalogue name "PullTheRope".
namespace MultiplayerGames::PullTheRopeScene {

// Registers the scene (safe to call more than once). Each pull starts when the hub's
// count-down ends, so the widget templates must be registered too.
void RegisterPullTheRope();

}  // namespace MultiplayerGames::PullTheRopeScene
