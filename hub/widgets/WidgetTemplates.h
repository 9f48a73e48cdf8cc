#pragma once
// The widget templates, and builders that place the widgets in a game scene.
//
//   RegisterWidgetTemplates();  // once, from the program's module registry (tests too)
//
// In a scene builder:
//   engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
//   WidgetScene::AddScoreboard(canvas->transform(), 2);
//   WidgetScene::AddPlayersTurn(canvas->transform());
// Laid out for a 1080 x 1920 portrait reference screen scaled to the window. Seat 1 (and 3) play
// from the bottom, seat 2 (and 4) from the top: the top seats' widgets are turned 180 degrees.
#include "engine/core/GameObject.h"

namespace MultiplayerGames {

class UIPauseButton;
class UIPlayersTurn;
class UIScoreboard;
class UIShootout;
class UITime;

// "UI/PlayingScene/CountDown" (3, 2, 1, GO), "UI/PlayingScene/ViewFader" and the hub's dialogs
// (DialogTemplates.h); sets the game contract's hooks so that every result opens the game-over
// dialog.
void RegisterWidgetTemplates();

namespace WidgetScene {

// A screen canvas "PlayingCanvas" with its scaler and a PlayingCanvas component, the pause button
// (which opens the pause dialog) and the in-play next-game panel.
engine::GameObject* CreatePlayingCanvas();
// Turns a widget of the top seat to face the person sitting across the table. Against the
// computer nobody sits there: it stays the one person's way up.
void FaceTopSeat(engine::Transform* t);
// The reference screen's shape (width / height). A playing scene's camera takes it as its
// fitWidthAspect, so a taller, narrower phone shows more above and below instead of cutting the
// board's sides.
inline constexpr float kReferenceAspect = 1080.f / 1920.f;
// Makes a screen canvas keep the whole reference width on narrower screens, so buttons anchored
// to the sides stay inside.
void KeepReferenceWidth(engine::GameObject* canvas);
// "Scoreboard" with the labels "player1Score".. for seats 1 to `seats` (2 to 4): two seats sit in
// opposite corners, four in the four corners (seats 1 and 3 at the bottom).
UIScoreboard* AddScoreboard(engine::Transform* canvas, int seats = 2);
// "PlayersTurn" with the four banners "player1Turn".."player4Turn".
UIPlayersTurn* AddPlayersTurn(engine::Transform* canvas);
// "Time" at the left edge, its label "time".
UITime* AddTime(engine::Transform* canvas);
// "Shootout" with "ShootoutBlue" (bottom) and "ShootoutRed" (top) holding the labels
// "shootoutTxtBlue" and "shootoutTxtRed".
UIShootout* AddShootout(engine::Transform* canvas);
// "PauseButton" at the right edge. It only pauses the game state (the playing canvas's own one
// also opens the pause dialog).
UIPauseButton* AddPauseButton(engine::Transform* canvas);

}  // namespace WidgetScene
}  // namespace MultiplayerGames
