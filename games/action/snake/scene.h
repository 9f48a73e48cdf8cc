#pragma once
// The snake scene, registered under its catalogue name "Snake", and its body-node templates.
namespace MultiplayerGames::Snake {

// Registers the scene and the node templates (safe to call more than once). Rounds start with the
// hub's count-down, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterSnake();

}  // namespace MultiplayerGames::Snake
