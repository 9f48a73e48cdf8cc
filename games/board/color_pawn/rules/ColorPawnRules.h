#pragma once
// Colour pawn's rules as plain functions: the colour word of a picture name, the shuffle and the
// dealing of colour pictures to the pawn images in neighbouring pairs. Testable without the scene.
#include <string>
#include <vector>

#include "framework/scheduling/Commons.h"

namespace MultiplayerGames::ColorPawn {

inline constexpr const char* kPictureCountError = "The number of colors must be half the number of images.";

// The second word of a space-separated name: "Pawn red" -> "red"; "" with fewer than two words.
std::string SubString(const std::string& name);

// Fisher-Yates from the end on the shared random source; returns the list.
template <typename T>
std::vector<T>& ShuffleList(std::vector<T>& list) {
    Orvex::Commons::Shuffle(list);
    return list;
}

// For `images` pawn images and `colors` pictures, the picture of each image: images 2k and
// 2k + 1 get picture k. Nothing (the error logged) when the images are not twice the pictures.
std::vector<int> DealPictures(int images, int colors);

}  // namespace MultiplayerGames::ColorPawn
