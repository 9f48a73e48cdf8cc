#pragma once
// Colour change's rules without a scene: which seat and colour a runner's object name stands for,
// who takes which seat in each mode, and who wins at the clock's end.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace MultiplayerGames::ColorChange {

inline constexpr int kSeats = 4;

// Seat 0 to 3: colour key, the person's runner and the bot's runner.
struct SeatNames {
    const char* colorKey;
    const char* playerName;
    const char* botName;
};
inline constexpr std::array<SeatNames, kSeats> kSeatNames{{{"blue", "BluePlayer", "BlueAI"},
                                                           {"red", "RedPlayer", "RedAI"},
                                                           {"yellow", "YellowPlayer", "YellowAI"},
                                                           {"green", "GreenPlayer", "GreenAI"}}};

class ColorChangeRules {
public:
    // The colour a runner paints: seat 0 has no bot, so "BlueAI" paints nothing.
    static std::optional<int> PaintingSeat(const std::string& runnerName);
    // The seat a runner scores for (any of the eight names).
    static std::optional<int> ScoringSeat(const std::string& runnerName);

    // Who plays which seat with `people` people (1 to 4); anything else seats nobody.
    struct Seating {
        std::vector<int> humans;
        std::vector<int> bots;
    };
    static Seating SeatsFor(int people);

    // The lowest seat with the highest score; seat 0 when every score is 0.
    static int Winner(const std::array<int, kSeats>& scores);
};

}  // namespace MultiplayerGames::ColorChange
