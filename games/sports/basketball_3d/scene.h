#pragma once
// The shooting race's scene, registered under its catalogue name "BasketBall3D".
namespace MultiplayerGames::_3dBasketball {

// Registers the scene (safe to call more than once). Play starts when the hub's count-down ends,
// so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterBasketBall3D();

}  // namespace MultiplayerGames::_3dBasketball
