#pragma once
// The rock paper scissors scene, registered under its catalogue name "RockPaperScissors".
namespace MultiplayerGames::RockPaperScissors {

// Registers the scene and the round's count-down template (safe to call more than once). The
// game starts when the hub's count-down ends, so the widget templates must be registered too.
void RegisterRockPaperScissors();

}  // namespace MultiplayerGames::RockPaperScissors
