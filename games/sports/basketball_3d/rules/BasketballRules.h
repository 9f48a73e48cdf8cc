#pragma once
// The shooting race's rules without a scene: the clock's label and result, which waiting ball a
// swipe picks, which swipes throw, the throws' velocities, the basket's debounce and the mapping
// from a screen point into a court camera's 2880 x 1440 picture.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace MultiplayerGames::_3dBasketball {

inline constexpr int kGameSeconds = 90;
inline constexpr float kThrowSpeed = 1200;
inline constexpr float kPickDistance = 35;     // a person's swipe starts this close to a ball's centre
inline constexpr float kRackZ = -100;          // a ball below this local z waits on the rack
inline constexpr float kBasketDebounce = 3;    // seconds between two baskets of one ball
inline constexpr float kImageWidth = 2880, kImageHeight = 1440;

// "{0:D02}:{1:D02}" of minutes and seconds (a negative count keeps its sign per part).
std::string TimeLabel(int secondsLeft);

// The clock's end: the seat with more baskets (0 blue, 1 red), nothing on equal scores.
std::optional<int> Winner(int p1Score, int p2Score);

// A person's swipe throws only forward: up the screen for blue, down for red; a zero direction
// never does.
bool SwipeThrows(engine::Vector2 direction, bool isPlayer2);

// The waiting ball nearest to the ray (index into `centres`; only those with local z below the
// rack line take part; a later one wins only when strictly nearer). A person's pick must be
// within kPickDistance, the computer's may be anywhere.
struct BallPick {
    engine::Vector3 centre;  // world
    float localZ = 0;
};
std::optional<int> ChooseBall(const std::vector<BallPick>& balls, engine::Vector3 rayOrigin, engine::Vector3 rayDirection,
                              bool computer);

// A person's throw toward the end ray's hit: forward as far as it is across, rising 1.5 times
// its forward distance, at the throw speed.
engine::Vector3 HumanThrowVelocity(engine::Vector3 hit, engine::Vector3 ball);
// The computer's throw from its swipe (in world axes; red's court is turned).
engine::Vector3 ComputerThrowVelocity(engine::Vector2 direction, float swipeSpeed);

// Whether a basket at `now` counts after the ball's last one at `last`.
bool BasketCounts(float last, float now);

// A screen point (pixels, y up, on a `w` x `h` screen) in the court camera's picture; `vw`, `vh`
// are the screen in canvas reference units. Red's half is turned half round.
engine::Vector2 ScreenToCourtImage(engine::Vector2 screen, float w, float h, float vw, float vh, bool isPlayer2);
// And back: the screen point of a picture point (the same canvas shape as the screen).
engine::Vector2 CourtImageToScreen(engine::Vector2 image, float w, float h, bool isPlayer2);

// The computer's swipe on a screen `h` high: from (0, h - 100) to (`sideways`, h - 300), where
// `sideways` is drawn from [-100, 100].
struct MachineSwipe {
    engine::Vector2 start, end;
    float duration = 0.1f;
};
MachineSwipe MakeMachineSwipe(float sideways, float h);

}  // namespace MultiplayerGames::_3dBasketball
