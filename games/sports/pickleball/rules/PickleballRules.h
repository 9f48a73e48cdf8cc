#pragma once
// Pickleball's rules without a court: side-out scoring to exactly 7 with its 1.5 s debounce, the
// rally's landings and strokes, where a stroke is aimed, the kitchen faults and the score labels.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace MultiplayerGames::Pickleball {

inline constexpr int kWinScore = 7;
inline constexpr float kBallSpeed = 25;         // units a second, every stroke and bounce
inline constexpr float kScoreDebounce = 1.5f;   // game seconds after an accepted update
inline constexpr float kGrabReach = 2;          // a touch this near a racket takes it
inline constexpr int kLateStrokeTurn = 4;       // from this count a stroke goes anywhere
inline constexpr int kLongRallyTurn = 5;        // from this count a stroke may die where it lands
inline constexpr float kBounceMin = 6, kBounceMax = 12;
inline constexpr float kSameSpot = 1e-10f;      // squared distance that counts as arrived
inline constexpr float kRacketMinY = 1.5f;      // rackets keep this far from the net
inline constexpr const char* kKitchenBlue = "AreaNonVolleyBlue";
inline constexpr const char* kKitchenRed = "AreaNonVolleyRed";
inline constexpr const char* kRedCourtTag = "Scoring";
inline constexpr const char* kBlueCourtTag = "Trap";

// The two scores and the serve. Only the serving side scores; a rally the other side wins passes
// the serve (side out). The serve follows every accepted update, so a fault that gives the
// receiver a point also gives it the serve its board is reset for.
struct SideOutScore {
    int blueScore = 0, redScore = 0;
    bool isBlueKickOff = true;
    float scoreTime = 0;  // game time before which updates are ignored

    // Adds `score` (0 or 1) to a side and hands it the serve, unless within the debounce of the
    // last accepted update. Whether it was accepted.
    bool Update(bool blue, int score, float clock);
    // A rally won by a side: a point when it serves, else only the serve.
    bool AwardRally(bool blueWins, float clock);
    // The side whose score is exactly 7 (blue first), if any.
    std::optional<bool> BlueWon() const;
};

// The counters of a rally, kept by the ball.
struct Rally {
    int turnCount = 0;        // strokes and landings so far (each mark adds 1)
    int countDoubleJump = 0;  // landings since the last stroke
    int randomData = 1;       // 1: the stroke bounces after landing; 0: it dies where it lands
    bool isWaitingDoubleJump = false;

    // A stroke's draw, before its mark: a long rally's strokes may die where they land.
    void Stroke(engine::Rng& rng);
    void Mark() { ++turnCount; }
    // After the stroke's mark: early strokes go to the service box, later ones anywhere.
    bool ToServiceBox() const { return turnCount < kLateStrokeTurn; }
};

// What a landing decided: the bounce to start, or the side the rally goes to.
struct Landing {
    bool bounce = false;
    std::optional<bool> blueWins;
    bool out = false;  // decided by the out check, not by a dead ball
};
// The landing's steps in order: the out check of a first landing (`outCheck` gives the side an
// out ball hands the rally to, none when in), the bounce, the dead ball (the rally goes to blue
// when the ball lies in red's half). The first step that decides ends the landing.
Landing Land(Rally& rally, const std::function<std::optional<bool>()>& outCheck, bool inRedHalf);

// The out check on the tags of the colliders under the landing point: no collider decides nothing;
// in red's half a "Scoring" one keeps it in, else red wins; in blue's a "Trap" one, else blue wins.
std::optional<bool> OutCheck(bool inRedHalf, const std::vector<std::string>& tags);

// An area's box: centre and half-extents.
struct Box {
    engine::Vector2 center, extents;
};
// A service box stroke: the half with smaller x when `isLeft`, else the other; any y.
engine::Vector2 ServiceBoxTarget(const Box& box, bool isLeft, engine::Rng& rng);
// A later stroke: anywhere in the area.
engine::Vector2 AreaTarget(const Box& box, engine::Rng& rng);
// The striker's own score picks the box's half: even is the left one.
inline bool IsLeftHalf(int strikerScore) { return strikerScore % 2 == 0; }
// The bounce goes on along the stroke, from `posBall` through `ball`, `r` units further.
engine::Vector2 BounceTarget(engine::Vector2 posBall, engine::Vector2 ball, float r);

// Kitchen faults: a person's racket faults once for each collider named its own kitchen under it;
// the computer's only when three or more colliders lie under it and one is red's kitchen.
int KitchenFaults(const std::vector<std::string>& names, bool blueRacket);
bool ComputerKitchenFault(const std::vector<std::string>& names);

// A racket's y kept in its half: blue's in [-top, -1.5], red's in [1.5, top - 1.5].
float ClampRacketY(float y, bool blue, float top);
// Where the server stands across the court: left on an even score.
inline float ServeX(int score) { return score % 2 == 0 ? -2.5f : 2.5f; }

// A score label read back: a plain integer (optional sign, at most 9 digits), else none.
std::optional<int> ParseScore(const std::string& text);

}  // namespace MultiplayerGames::Pickleball
