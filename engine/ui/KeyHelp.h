#pragma once
// The players' key help (SeatKeys::HelpLines), drawn above everything while F1 has it shown,
// and the seats' cursor markers, drawn above everything while a layout has them.
#include <string>
#include <vector>

namespace engine {
class KeyHelp {
public:
    static void Install();  // adds the screen pass (idempotent)
    // The lines as drawn on a screen of this size: each seat's line broken between words where
    // it would pass the screen's edge, at the text size (set in `pixelSize`) that lets the panel
    // fit on it.
    static std::vector<std::string> Lines(int width, int height, int* pixelSize = nullptr);
};
}  // namespace engine
