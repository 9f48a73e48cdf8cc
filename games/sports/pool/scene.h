#pragma once
// The pool scene, registered under its catalogue name "Pool", and its shadow template.
namespace MultiplayerGames::Pool {

// Registers the scene and its template (safe to call more than once). Play starts when the hub's
// count-down ends, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterPool();

}  // namespace MultiplayerGames::Pool
