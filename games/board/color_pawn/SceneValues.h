#pragma once
// The colour pawn scene's own values: what the rules leave to the scene (the colours and their
// picture names, how the pawns stand and how much of a colour shows, sizes, the dice, sounds).
// Rule timings live in ColorPawnManager.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::ColorPawnScene {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "ColorPawn";

// Four colours, two pawns each. Pictures are named "<word> <colour>": "Pawn red", "Die red".
struct ColourEntry {
    const char* word;
    engine::Color color;
};
inline constexpr std::array<ColourEntry, 4> kColours = {{
    {"red", {0.9f, 0.22f, 0.2f, 1}},
    {"blue", {0.2f, 0.45f, 0.92f, 1}},
    {"green", {0.2f, 0.7f, 0.3f, 1}},
    {"yellow", {0.98f, 0.8f, 0.15f, 1}},
}};
inline constexpr const char* kPawnWord = "Pawn";
inline constexpr const char* kDieWord = "Die";

// Two rows of four slots on the table (interface pixels of the 1080 x 1920 layout), in the
// middle band clear of both seats' turn banners.
inline constexpr engine::Vector2 kTableSize{980, 680};
inline constexpr engine::Vector2 kSlotSize{170, 240};
inline constexpr float kSlotX[4] = {-345, -115, 115, 345};
inline constexpr float kSlotY[2] = {150, -170};
// The pawn's colour is its base, the bottom fifth of the pawn; at rest a cup in front of the
// slot's bottom hides it, and the lift by a fifth of the slot shows most of it above the cup.
inline constexpr float kBaseShare = 0.2f;
inline constexpr float kCupShare = 0.22f;
inline constexpr float kCupOverhang = 0.12f;

// Wooden table, neutral pawn bodies and dark cups, readable on both seat tints.
inline constexpr engine::Color kTableColor{0.55f, 0.38f, 0.24f, 1};
inline constexpr engine::Color kTableEdge{0.3f, 0.2f, 0.12f, 1};
inline constexpr engine::Color kBodyColor{0.93f, 0.92f, 0.88f, 1};
// The pawn's head, drawn on its body.
inline constexpr engine::Color kHeadColor{0.8f, 0.78f, 0.72f, 1};
inline constexpr float kHeadSize = 110;
inline constexpr float kHeadY = 20;
inline constexpr engine::Color kPawnEdge{0.15f, 0.12f, 0.1f, 1};
inline constexpr engine::Color kCupColor{0.22f, 0.15f, 0.1f, 1};
// A faint shade over the table while the computer plays.
inline constexpr engine::Color kMaskColor{0, 0, 0, 0.12f};

// Each side's die at its own edge below its turn banner, the top one turned to face its seat.
inline constexpr float kDieSize = 210;
inline constexpr float kDieInset = 170;
// The bottom edge carries the banner ad strip (131 of these pixels on the reference screen): the
// bottom die stands above it, as the bottom seat's turn banner does.
inline constexpr float kBottomDieInset = 245;
inline constexpr engine::Color kBlankFace{0.96f, 0.96f, 0.96f, 1};
inline constexpr engine::Color kDieEdge{0.09f, 0.1f, 0.14f, 1};

// Sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kRollSoundPath = "Sounds/ColorPawn/roll";
inline constexpr const char* kPopSoundPath = "Sounds/ColorPawn/pop";

}  // namespace MultiplayerGames::ColorPawnScene
