#pragma once
// The card harmony scene's own values: a table seen straight on, 12 units high, with its slots
// in a square grid between the turn banners. Rule timings live in CardHarmonyLM.
#include "engine/core/Math.h"

namespace MultiplayerGames::CardHarmony::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "CardHarmony";
inline constexpr const char* kCardTemplatePath = "CardHarmony/Card";
inline constexpr const char* kCharactersLayerName = "Characters";
// Where "Characters" goes when no scene has named it yet.
inline constexpr int kCharactersLayer = 8;

inline constexpr float kOrthographicSize = 6;
inline constexpr engine::Color kFelt{0.16f, 0.42f, 0.3f, 1};

// 16 slots, 8 pairs: at least 14, so one seat always reaches 4 pairs.
inline constexpr int kColumns = 4;
inline constexpr int kRows = 4;
// Square cards, shown at 0.65 of their picture at rest and 0.85 mid-flip. Slots lie farther
// apart than a resting card's diagonal, so the deal's quarter turns never overlap.
inline constexpr float kCardSize = 1.7f;
inline constexpr float kSpacing = 1.6f;
// Up a little, clear of the bottom turn banner.
inline constexpr float kGridY = 0.2f;
inline constexpr int kCardOrder = 5;

// The grid leaves the right edge free only above it (the next-game panel) and below it (the
// pause button).
inline constexpr float kPauseY = -600;
inline constexpr float kNextGameY = 630;

inline constexpr int kPictures = 8;
inline constexpr engine::Color kBack{0.12f, 0.18f, 0.45f, 1};
inline constexpr engine::Color kEdge{0.98f, 0.95f, 0.85f, 1};

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kPixieDustPath = "Sounds/CardHarmony/pixiedust";
inline constexpr const char* kTickPath = "Sounds/CardHarmony/tick";

}  // namespace MultiplayerGames::CardHarmony::SceneValues
