#pragma once
// The duel's rules without a scene: the caller's words, the net count of false shots and what it
// gives, the lights that show it, and whose half a tap is on.
#include <array>
#include <optional>
#include <string_view>

namespace MultiplayerGames::Duel {

inline constexpr std::array<std::string_view, 21> kWords = {"Stance", "Stay", "Shoot", "Shake", "Shoot", "Sit",   "Stalk",
                                                           "Sway",   "Shoot", "Set",  "Shoot", "School", "Shape", "Shoot",
                                                           "Same",   "Seat",  "Shoot", "Sour", "Soup",  "Shoot", "Sway"};
inline constexpr std::string_view kShoot = "Shoot";
inline constexpr std::string_view kReady = "Ready";
inline constexpr std::string_view kNone = "None";
inline constexpr int kWinScore = 3;

enum class Side { Blue, Red };

class DuelRules {
public:
    // A word of the list is on the board, so a shot counts.
    static bool IsLiveWord(std::string_view word);

    // The net false-shot count after a false shot by `side`: +1 for red's, -1 for blue's.
    static int AddFalseShot(int penalty, Side side) { return penalty + (side == Side::Red ? 1 : -1); }
    // At 2 red has shot falsely twice more than blue and blue wins the point; at -2 red does.
    static std::optional<Side> PointFor(int penalty);

    // Which of the four lights "0".."3" are on for a count; nothing for any other count.
    static std::optional<std::array<bool, 4>> Lights(int penalty);

    // Whose half a tap at screen y (pixels, up from the bottom) is on: the lower half is blue's,
    // the rest, from half the height in whole pixels, red's in two-player mode and nobody's
    // otherwise.
    static std::optional<Side> SideOf(float y, int screenHeight, bool twoPlayer);
};

}  // namespace MultiplayerGames::Duel
