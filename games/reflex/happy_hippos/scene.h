#pragma once
// The happy hippos scene, registered under its catalogue name "HappyHippos", and its ball and
// pop-up templates.
namespace MultiplayerGames::HappyHippos {

// Registers the scene and its templates (safe to call more than once). Play starts when the
// hub's count-down ends, so the widget templates must be registered too.
void RegisterHappyHippos();

}  // namespace MultiplayerGames::HappyHippos
