#pragma once
// The move records the online games send to each other inside "game:play" messages. They are
// plain data: the byte encoder turns lists of them into the binary object stream and back.
// Values read from a peer are not range-checked here; the games check them before use.
#include <cstdint>
#include <string>
#include <vector>

namespace MultiplayerGames {

// A grid cell (x, y) as a ship record carries it.
struct SerializedCell {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const SerializedCell&) const = default;
};

// Three floats (x, y, z): a ship's local position or its Euler angles in degrees.
struct SerializedVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const SerializedVector3&) const = default;
};

// One ship of the sea battle's fleet; the fleet travels as a list of these.
struct SerializedShipData {
    std::string name;                     // the ship object's name, such as "Ship1x5"
    std::vector<SerializedCell> listCell;  // the cells it covers, in the ship's order
    SerializedVector3 pos;                // local position
    SerializedVector3 rot;                // local rotation, each angle within 0 to 360
    bool operator==(const SerializedShipData&) const = default;
};

// One Ludo token move; it travels as a list holding one record.
struct SerializedPieceData {
    int32_t id = 0;    // the token's index among the sender's own four tokens, -1 when not one of them
    int32_t step = 0;  // cells to advance, or 10 for a bring-out
    bool operator==(const SerializedPieceData&) const = default;
};

// Declared for a Ludo roll but never sent: a roll travels as the decimal text of the face index.
struct SerializedDiceData {
    bool operator==(const SerializedDiceData&) const = default;
};

}  // namespace MultiplayerGames
