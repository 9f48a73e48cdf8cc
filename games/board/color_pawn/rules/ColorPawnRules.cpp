/*
 * Pulls the colour word out of a picture name and shares the colour pictures out between the pawn
 * images.
 */
#include "games/board/color_pawn/rules/ColorPawnRules.h"

#include <sstream>

#include "engine/core/Log.h"

namespace MultiplayerGames::ColorPawn {

std::string SubString(const std::string& name) {
    std::istringstream words(name);
    std::string first, second;
    if (!(words >> first >> second)) return "";
    return second;
}

std::vector<int> DealPictures(int images, int colors) {
    if (images != 2 * colors) {
        engine::Log::Error(kPictureCountError);
        return {};
    }
    std::vector<int> deal(static_cast<size_t>(images));
    // Integer division makes the pairs: 8 images and 4 colours give 0, 0, 1, 1, 2, 2, 3, 3.
    for (int i = 0; i < images; ++i) deal[static_cast<size_t>(i)] = i / 2;
    return deal;
}

}  // namespace MultiplayerGames::ColorPawn
