#pragma once
// The four stored checkers settings (plain keys of the key-value store), their defaults and the
// ranges of the options sliders. Readers clamp a stored value to its slider's range, so a value
// written by another version or by hand cannot break the board or the search.
#include <string>

namespace MultiplayerGames::Checkers {

struct StoredSetting {
    const char* key;
    int defaultValue;
    int min;
    int max;
};

namespace CheckersSettings {

inline constexpr StoredSetting kVolume{"Volume", 100, 0, 100};
inline constexpr StoredSetting kBoardSize{"BoardSize", 8, 6, 10};
// The top of this range is lowered to PawnRowsLimit of the board size when read.
inline constexpr StoredSetting kPawnRows{"PawnRows", 3, 1, 4};
// Plies of the computer's search; the top depth answers well inside one frame on 10 x 10.
inline constexpr StoredSetting kDifficulty{"Difficulty", 3, 1, 5};
// Stored by the title screen; nothing reads it.
inline constexpr const char* kVsCpuKey = "VsCPU";

// Rows of pawns that leave at least one empty row between the sides: (n - 1) / 2.
int PawnRowsLimit(int boardSize);

// The stored value, or the default when absent; a value outside [min, max] is clamped with a
// logged warning (the stored value itself is left as it is).
int Read(const StoredSetting& setting);
int Read(const StoredSetting& setting, int min, int max);

int BoardSize();
// Clamped to [1, PawnRowsLimit(boardSize)].
int PawnRows(int boardSize);
int Difficulty();
int Volume();

// A slider value as an integer: the nearest, halves to the even neighbour.
int RoundSliderValue(float value);

}  // namespace CheckersSettings
}  // namespace MultiplayerGames::Checkers
