/*
 * Turns stored preferences into values within their allowed ranges, reading the store afresh at
 * each call.
 */
#include "games/board/checkers/rules/CheckersSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace MultiplayerGames::Checkers::CheckersSettings {

// Integer division rounds down: 8 gives 3 and leaves two empty rows, 7 gives 3 and leaves one.
int PawnRowsLimit(int boardSize) { return (boardSize - 1) / 2; }

int Read(const StoredSetting& setting) { return Read(setting, setting.min, setting.max); }

int Read(const StoredSetting& setting, int min, int max) {
    // The default is clamped too, without a warning: 3 pawn rows become 2 on a board of 6.
    if (!engine::Prefs::HasKey(setting.key)) return std::clamp(setting.defaultValue, min, max);
    const int stored = engine::Prefs::GetInt(setting.key, setting.defaultValue);
    const int value = std::clamp(stored, min, max);
    if (value != stored)
        engine::Log::Warning(std::string("Checkers: stored \"") + setting.key + "\" " + std::to_string(stored) +
                             " is outside " + std::to_string(min) + ".." + std::to_string(max) + "; using " +
                             std::to_string(value));
    return value;
}

int BoardSize() { return Read(kBoardSize); }
// The outer max keeps the upper bound from falling below the lower one, which std::clamp does not
// allow.
int PawnRows(int boardSize) { return Read(kPawnRows, kPawnRows.min, std::max(kPawnRows.min, PawnRowsLimit(boardSize))); }
int Difficulty() { return Read(kDifficulty); }
int Volume() { return Read(kVolume); }

int RoundSliderValue(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace MultiplayerGames::Checkers::CheckersSettings
