#pragma once
// The binary object stream (MS-NRBF) for the online games' record lists.
//
// Only two graphs are written and read: a generic list of ship records (the sea battle's fleet)
// and a generic list of piece records (a Ludo move). The reader is strict because the bytes come
// from another device: it knows these class shapes by heart, accepts nothing else, never creates
// anything by a type name found in the stream, and bounds every length and count.
//
// The names below are fixed once; every device must write and accept exactly these:
//   library   "MultiplayerGames, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
//   records   "MultiplayerGames.SerializedShipData"  name (string), listCell, pos, rot
//             "MultiplayerGames.SerializedPieceData" id, step (int32)
//   values    "MultiplayerGames.SerializedCell"      x, y (int32), written in place
//             "MultiplayerGames.SerializedVector3"   x, y, z (single), written in place
//   lists     "System.Collections.Generic.List`1[[<record>, <library>]]"
//             members "_items" (<record>[]), "_size" (int32), "_version" (int32)
// A list is written as one grown by adding its items one by one: its array has 4, 8, 16, ...
// slots (none when empty), the slots past the count are empty, and the version equals the count.
// Object ids follow the order in which the platform's formatter hands them out: the root list is
// 1, the library 2, then ids in breadth-first order; values written in place get negative ids.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/encoder/OnlineRecords.h"

namespace Orvex::binaryformat {

using Bytes = std::vector<uint8_t>;

inline constexpr size_t kMaxStreamBytes = 64 * 1024;  // a fleet of five ships is about 2 KB
inline constexpr size_t kMaxListItems = 256;          // array slots of any one list
inline constexpr size_t kMaxTextBytes = 1024;         // a string value (a ship's name)
inline constexpr size_t kMaxNameBytes = 512;          // a type, member or library name

// Each returns absent and sets `error` when the value cannot be written or the bytes cannot be read.
std::optional<Bytes> Write(const std::vector<MultiplayerGames::SerializedShipData>& ships, std::string& error);
std::optional<Bytes> Write(const std::vector<MultiplayerGames::SerializedPieceData>& pieces, std::string& error);
std::optional<std::vector<MultiplayerGames::SerializedShipData>> ReadShipList(std::span<const uint8_t> data,
                                                                              std::string& error);
std::optional<std::vector<MultiplayerGames::SerializedPieceData>> ReadPieceList(std::span<const uint8_t> data,
                                                                                std::string& error);

}  // namespace Orvex::binaryformat
