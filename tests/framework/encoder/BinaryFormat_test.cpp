/*
 * Checks the binary stream that ByteEncoder writes and reads for lists of moves and ship fleets.
 * Small helpers assemble expected streams record by record. The fixture tests compare them byte
 * for byte with the writer's output, the round trips feed that output back to the reader, and the
 * rejection tests hand the reader damaged or foreign streams. A refused read must return no value
 * and log a warning with the reason; a refused write logs an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/encoder/ByteEncoder.h"
#include "tests/framework/encoder/EncoderTestUtil.h"

namespace {

using MultiplayerGames::SerializedPieceData;
using MultiplayerGames::SerializedShipData;
using Orvex::ByteEncoder;
using Orvex::Bytes;
using Orvex::encoder_test::Stream;
using Fleet = std::vector<SerializedShipData>;
using Moves = std::vector<SerializedPieceData>;

// Part of the bytes on the wire, both in the library record and inside the generic list names, so
// any change to it alters the stream.
const std::string kLib = "MultiplayerGames, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kPiece = "MultiplayerGames.SerializedPieceData";
const std::string kPieceList = "System.Collections.Generic.List`1[[" + kPiece + ", " + kLib + "]]";

// The pinned fixture was made from exactly these values. Changing a name, cell or number here
// makes FullFleetMatchesThePinnedStream fail although the writer is unchanged.
Fleet SampleFleet() {
    return {
        {"Ship1x5", {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, {0.5f, -1.25f, 0}, {0, 0, 90}},
        {"Ship1x4", {{0, 3}, {0, 4}, {0, 5}, {0, 6}}, {-3, 2.5f, 0}, {0, 0, 0}},
        {"Ship1x3", {{7, 3}, {7, 4}, {7, 5}}, {2.75f, 0, 0}, {0, 0, 270}},
        {"Ship1x3_1", {{3, 6}, {4, 6}, {5, 6}}, {0, 3.5f, 0}, {0, 0, 90}},
        {"Ship1x2", {{8, 0}, {8, 1}}, {4, -3, 0}, {0, 0, 359.5f}},
    };
}

std::string FixturePath(const std::string& name) { return std::string(ENCODER_FIXTURES_DIR) + "/" + name; }

// Line ends are trimmed because the Base64 text is compared as a whole. A file that cannot be
// opened gives an empty string, which the caller has to check for.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// ---------------------------------------------------------------- hand-made streams, record by record

Stream& Header(Stream& s, int32_t root = 1, int32_t headerId = -1, int32_t major = 1) {
    // The defaults make an accepted header; the rejection tests change one argument at a time.
    return s.U8(0).I32(root).I32(headerId).I32(major).I32(0);
}
// Registers the library under id 2, the number the other helpers repeat wherever a type belongs to
// it.
Stream& Library(Stream& s, const std::string& name = kLib) { return s.U8(12).I32(2).Text(name); }
// Writes the list object with its three members, but of the items only a reference to arrayId. The
// caller must follow with an ArrayRecord of the same id, and size counts the used items, not the
// slots.
Stream& ListRecord(Stream& s, int32_t id, const std::string& listName, const std::string& item, int32_t arrayId,
                   int32_t size, int32_t version) {
    s.U8(4).I32(id).Text(listName).I32(3).Text("_items").Text("_size").Text("_version");
    return s.U8(4).U8(0).U8(0).Text(item + "[]").I32(2).U8(8).U8(8).U8(9).I32(arrayId).I32(size).I32(version);
}
// Writes only the head of the array. The caller has to fill exactly as many slots as announced, by
// references, records or runs of empty slots.
Stream& ArrayRecord(Stream& s, int32_t id, const std::string& item, int32_t slots) {
    return s.U8(7).I32(id).U8(0).I32(1).I32(slots).U8(4).Text(item).I32(2);
}
// Describes the two members first, names and then types, and ends with their values. The 8s stand
// for the types of id and step: a test below changes the second one and the reader complains about
// 'step'.
Stream& PieceRecord(Stream& s, int32_t id, int32_t pieceId, int32_t step) {
    return s.U8(5).I32(id).Text(kPiece).I32(2).Text("id").Text("step").U8(0).U8(0).U8(8).U8(8).I32(2).I32(pieceId).I32(step);
}

// The Ludo move stream: a list holding one record, in an array of four slots.
Bytes LudoMove(int32_t pieceId, int32_t step) {
    Stream s;
    Header(s);
    Library(s);
    // Ids tie the records together: list 1 points to array 3, whose first slot points to record 4.
    // One used item and three empty slots make up the four announced.
    ListRecord(s, 1, kPieceList, kPiece, 3, 1, 1);
    ArrayRecord(s, 3, kPiece, 4);
    s.U8(9).I32(4).U8(13).U8(3);  // the record, then three empty slots
    PieceRecord(s, 4, pieceId, step);
    s.U8(11);
    return s.bytes;
}

// One ship with two cells, every record spelled out.
Bytes OneShipFleet() {
    const std::string ship = "MultiplayerGames.SerializedShipData";
    const std::string cell = "MultiplayerGames.SerializedCell";
    const std::string vec = "MultiplayerGames.SerializedVector3";
    const std::string list = "System.Collections.Generic.List`1[[";
    Stream s;
    Header(s);
    Library(s);
    // The same layout as a move list, with a ship in place of the piece: list 1, array 3, ship 4.
    ListRecord(s, 1, list + ship + ", " + kLib + "]]", ship, 3, 1, 1);
    ArrayRecord(s, 3, ship, 4);
    s.U8(9).I32(4).U8(13).U8(3);
    // The order of these names fixes the order in which the member values follow further down.
    s.U8(5).I32(4).Text(ship).I32(4).Text("name").Text("listCell").Text("pos").Text("rot");
    s.U8(1).U8(3).U8(4).U8(4).Text(list + cell + ", " + kLib + "]]").Text(vec).I32(2).Text(vec).I32(2).I32(2);
    s.U8(6).I32(5).Text("Tàu 1x2");                    // name
    s.U8(9).I32(6);                                    // listCell, written later
    // Vectors sit inside the ship rather than behind a reference, and such in-place values get
    // negative ids. This first one spells out its shape under id -7.
    s.U8(5).I32(-7).Text(vec).I32(3).Text("x").Text("y").Text("z").U8(0).U8(0).U8(0).U8(11).U8(11).U8(11).I32(2);
    s.F32(1.5f).F32(-2).F32(0);                        // pos, in place
    // A record of kind 1 carries no description of its own. It gives its id, -8, and the id whose
    // shape it borrows, -7, followed by the values.
    s.U8(1).I32(-8).I32(-7).F32(0).F32(0).F32(90);     // rot, same shape as pos
    // Resolves the reference to 6 left in listCell. It holds two cells in an array of four slots,
    // so the two unused slots must be written as well.
    ListRecord(s, 6, list + cell + ", " + kLib + "]]", cell, 9, 2, 2);
    ArrayRecord(s, 9, cell, 4);
    // Only the first cell describes its members; the three after it refer back to -10.
    s.U8(5).I32(-10).Text(cell).I32(2).Text("x").Text("y").U8(0).U8(0).U8(8).U8(8).I32(2).I32(3).I32(4);
    s.U8(1).I32(-11).I32(-10).I32(4).I32(4);
    s.U8(1).I32(-12).I32(-10).I32(0).I32(0);           // unused slots hold empty cells
    s.U8(1).I32(-13).I32(-10).I32(0).I32(0);
    s.U8(11);
    return s.bytes;
}

// ---------------------------------------------------------------- byte-exact fixtures

TEST(BinaryFormatFixture, LudoMoveIsByteExact) {
    const Moves moves = {{2, 10}};
    EXPECT_EQ(ByteEncoder::ToBytes(moves), LudoMove(2, 10));
    // Reading is checked against the hand-made bytes, not the writer's output, so a mistake shared
    // by writer and reader cannot hide.
    EXPECT_EQ(ByteEncoder::FromBytes<Moves>(LudoMove(2, 10)), moves);
    // A negative id is a legal value and must come through unchanged.
    EXPECT_EQ(ByteEncoder::FromBytes<Moves>(LudoMove(-1, 6)), (Moves{{-1, 6}}));
}

TEST(BinaryFormatFixture, OneShipFleetIsByteExact) {
    const Fleet fleet = {{"Tàu 1x2", {{3, 4}, {4, 4}}, {1.5f, -2, 0}, {0, 0, 90}}};
    EXPECT_EQ(ByteEncoder::ToBytes(fleet), OneShipFleet());
    EXPECT_EQ(ByteEncoder::FromBytes<Fleet>(OneShipFleet()), fleet);
}

TEST(BinaryFormatFixture, FullFleetMatchesThePinnedStream) {
    // Pinned once from this writer; a change here breaks the exchange with devices already out.
    const std::string pinned = ReadFixture("fleet.b64");
    // Stops here if the fixture is missing, before an empty text is compared or decoded.
    ASSERT_FALSE(pinned.empty());
    const auto bytes = ByteEncoder::ToBytes(SampleFleet());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(ByteEncoder::ToUnSafeBase64(*bytes), pinned);
    const auto back = ByteEncoder::FromBytes<Fleet>(*ByteEncoder::FromUnSafeBase64(pinned));
    EXPECT_EQ(back, SampleFleet());
}

// ---------------------------------------------------------------- round trips

TEST(BinaryFormatRoundTrip, FleetsWithNonAsciiNames) {
    Fleet named = SampleFleet();
    named[0].name = "Tàu sân bay";
    named[1].name = "船";
    named[2].name = "🚢 x3";
    // An empty name is valid and must come back as empty.
    named[3].name = "";
    // Besides the names, this covers a fleet without ships, a ship without cells, negative cells
    // and floats near both ends of the range.
    const std::vector<Fleet> fleets = {
        {},
        named,
        {{"Ship1x2", {}, {0, 0, 0}, {0, 0, 0}}},
        {{"Ship1x2", {{-1, -2}}, {-0.0f, 1e-30f, 3e38f}, {360, 0, 0}}},
    };
    for (const auto& fleet : fleets) {
        const auto bytes = ByteEncoder::ToBytes(fleet);
        ASSERT_TRUE(bytes);
        // The way the fleet travels: standard Base64 of the stream.
        const auto back = ByteEncoder::FromBytes<Fleet>(*ByteEncoder::FromUnSafeBase64(ByteEncoder::ToUnSafeBase64(*bytes)));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, fleet);
    }
}

// Counts sit around the edges: 4 fills the smallest array seen in the fixtures, 5 needs a larger
// one, and 256 is the most allowed.
TEST(BinaryFormatRoundTrip, MoveListsOfAnyCountUpToTheLimit) {
    for (size_t count : {0u, 1u, 4u, 5u, 255u, 256u}) {
        Moves moves;
        // Ids cycle through -1, 0, 1 and 2 while step equals the position, so swapped or lost
        // items would show.
        for (size_t i = 0; i < count; ++i) moves.push_back({static_cast<int32_t>(i % 4) - 1, static_cast<int32_t>(i)});
        const auto bytes = ByteEncoder::ToBytes(moves);
        ASSERT_TRUE(bytes) << count;
        EXPECT_EQ(ByteEncoder::FromBytes<Moves>(*bytes), moves) << count;
    }
}

// The writer keeps the same limits as the reader, so it never hands out a stream that the other
// side would turn down. Each refusal gives no value and an error line.
TEST(BinaryFormatWriter, RefusesWhatTheReaderWouldReject) {
    struct Case {
        const char* what;
        Fleet fleet;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One ship more than the 256 accepted.
    Fleet tooMany(257, SampleFleet()[0]);
    // Stays under both count limits, with 200 ships of 200 cells, yet the 40,000 cells need at
    // least 8 bytes each, far above the 65,536 bytes allowed in total.
    Fleet tooBig(200, SampleFleet()[0]);
    for (auto& s : tooBig) s.listCell.assign(200, {1, 1});
    const std::vector<Case> cases = {
        {"not UTF-8", {{"Ship\xC3\x28", {}, {}, {}}}},
        {"long name", {{std::string(1025, 'a'), {}, {}, {}}}},
        {"NaN", {{"Ship1x2", {}, {nan, 0, 0}, {}}}},
        {"infinite", {{"Ship1x2", {}, {}, {0, -inf, 0}}}},
        {"too many ships", tooMany},
        {"too many cells", {{"Ship1x2", std::vector<MultiplayerGames::SerializedCell>(257), {}, {}}}},
        {"too large", tooBig},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_FALSE(ByteEncoder::ToBytes(c.fleet).has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ByteEncoder.ToBytes"));
    }
    engine::LogCapture log;
    EXPECT_FALSE(ByteEncoder::ToBytes(Moves(257)).has_value());
}

// ---------------------------------------------------------------- rejection

struct Rejected {
    const char* what;
    Bytes bytes;
    const char* reason;
};

// Reads each stream as a fleet or as moves. The capture is opened anew for each case, so a warning
// from an earlier one cannot satisfy a later check.
void ExpectRejected(const std::vector<Rejected>& cases, bool asFleet) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        const bool read = asFleet ? ByteEncoder::FromBytes<Fleet>(c.bytes).has_value()
                                  : ByteEncoder::FromBytes<Moves>(c.bytes).has_value();
        EXPECT_FALSE(read);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ByteEncoder.FromBytes"));
        // On a mismatch the first logged text is shown, which tells what the reader objected to
        // instead.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.reason)) << (log.Entries().empty() ? "" : log.Entries()[0].text);
    }
}

// Cuts the stream at each length from zero to one byte short of complete. None of these may be
// read, and each must log exactly one line, so the total equals the two stream sizes added up.
TEST(BinaryFormatReader, EveryTruncationIsRejected) {
    const Bytes fleet = *ByteEncoder::ToBytes(SampleFleet());
    engine::LogCapture log;
    for (size_t len = 0; len < fleet.size(); ++len) {
        EXPECT_FALSE(ByteEncoder::FromBytes<Fleet>(std::span(fleet).first(len)).has_value()) << len;
    }
    const Bytes move = LudoMove(1, 3);
    for (size_t len = 0; len < move.size(); ++len) {
        EXPECT_FALSE(ByteEncoder::FromBytes<Moves>(std::span(move).first(len)).has_value()) << len;
    }
    EXPECT_EQ(log.Count("ByteEncoder.FromBytes"), fleet.size() + move.size());
}

TEST(BinaryFormatReader, ForeignAndOversizedStreamsAreRejected) {
    // A complete move stream with one extra byte: the reader must insist that nothing follows the
    // end.
    Bytes trailing = LudoMove(1, 2);
    trailing.push_back(0);
    Bytes oversized = LudoMove(1, 2);
    // One byte above the limit. The padding also counts as trailing bytes, but the expected reason
    // is the size, so the size has to be checked first.
    oversized.resize(64 * 1024 + 1, 0);

    // Correct in everything except the library name; the stream can end early because the reader
    // must give up before it needs the array.
    Stream otherLibrary;
    Header(otherLibrary);
    Library(otherLibrary, "Other.Library, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    ListRecord(otherLibrary, 1, kPieceList, kPiece, 3, 0, 0);

    Stream otherRoot;  // a system class we never write, with a plausible shape
    Header(otherRoot);
    Library(otherRoot);
    ListRecord(otherRoot, 1, "System.Collections.Generic.SortedSet`1[[" + kPiece + ", " + kLib + "]]", kPiece, 3, 0, 0);

    Stream methodCall;  // a remote call record
    // The header is valid, so the refusal has to come from the record type that follows it.
    Header(methodCall).U8(21).I32(0x14);

    Stream objectArray;  // an array of any objects where the list's array belongs
    Header(objectArray);
    Library(objectArray);
    // The list expects array 3 and gets a record with that id, but of type 16, which does not
    // state the item type.
    ListRecord(objectArray, 1, kPieceList, kPiece, 3, 0, 0).U8(16).I32(3).I32(0).U8(11);

    Stream secondLibrary;
    Header(secondLibrary);
    Library(secondLibrary);
    // Even the accepted library name is refused when it is registered a second time under another
    // id.
    secondLibrary.U8(12).I32(5).Text(kLib);

    const std::vector<Rejected> cases = {
        {"empty", {}, "empty"},
        {"a ship fleet read as moves", *ByteEncoder::ToBytes(SampleFleet()), "is not accepted"},
        {"bytes after the end", trailing, "bytes follow the end"},
        {"oversized", oversized, "more than the 65536 accepted"},
        {"other library", otherLibrary.bytes, "library 'Other.Library"},
        {"other root type", otherRoot.bytes, "SortedSet`1"},
        {"method call", methodCall.bytes, "record type 21 is not accepted"},
        {"object array", objectArray.bytes, "record type 16 is not accepted"},
        {"second library", secondLibrary.bytes, "a second library"},
        {"not a stream", Orvex::encoder_test::ToBytes("{\"id\":1,\"step\":2}"), "does not start with a header"},
    };
    ExpectRejected(cases, false);
    ExpectRejected({{"moves read as a fleet", LudoMove(0, 10), "is not accepted"}}, true);
}

TEST(BinaryFormatReader, MalformedMoveStreamsAreRejected) {
    // Turns an editing function into finished bytes, so each case below states only the records it
    // needs.
    const auto move = [](auto edit) {
        Stream s;
        edit(s);
        return s.bytes;
    };
    // The valid opening shared by most cases; the damage comes after it.
    const auto head = [](Stream& s) {
        Header(s);
        Library(s);
    };
    const std::vector<Rejected> cases = {
        {"header object", move([](Stream& s) { Header(s, 1, 0); }), "unsupported stream header"},
        {"version 2", move([](Stream& s) { Header(s, 1, -1, 2); }), "unsupported stream header"},
        {"root 0", move([](Stream& s) { Header(s, 0); }), "unsupported stream header"},
        {"count above slots",
         move([&](Stream& s) {
             head(s);
             // Claims five items, while the array that follows has only four slots.
             ListRecord(s, 1, kPieceList, kPiece, 3, 5, 1);
             ArrayRecord(s, 3, kPiece, 4);
             s.U8(9).I32(4).U8(13).U8(3);
             PieceRecord(s, 4, 0, 1).U8(11);
         }),
         "does not fit"},
        {"negative count",
         move([&](Stream& s) {
             head(s);
             // A negative count must be refused too, even though no slot is in use.
             ListRecord(s, 1, kPieceList, kPiece, 3, -1, 1);
             ArrayRecord(s, 3, kPiece, 4);
             s.U8(13).U8(4).U8(11);
         }),
         "does not fit"},
        {"item past the count",
         move([&](Stream& s) {
             head(s);
             // The count is 0 but the first slot refers to a record, which would otherwise be
             // dropped without a word.
             ListRecord(s, 1, kPieceList, kPiece, 3, 0, 1);
             ArrayRecord(s, 3, kPiece, 4);
             s.U8(9).I32(4).U8(13).U8(3);
             PieceRecord(s, 4, 0, 1).U8(11);
         }),
         "past the list count is not empty"},
        {"empty item inside the count",
         move([&](Stream& s) {
             head(s);
             // The reverse: the count promises one item and all four slots are empty.
             ListRecord(s, 1, kPieceList, kPiece, 3, 1, 1);
             ArrayRecord(s, 3, kPiece, 4);
             s.U8(13).U8(4).U8(11);
         }),
         "a list item is empty"},
        {"record outside the list",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 0, 0);
             ArrayRecord(s, 3, kPiece, 4);
             s.U8(13).U8(4);
             // Record 4 is well formed, but no slot refers to it, so it must not be skipped
             // silently.
             PieceRecord(s, 4, 0, 1).U8(11);
         }),
         "is not part of the list"},
        {"one record twice",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 2, 2);
             ArrayRecord(s, 3, kPiece, 4);
             // Two slots name the same record. The count of 2 is right, so only the shared
             // reference is at fault.
             s.U8(9).I32(4).U8(9).I32(4).U8(13).U8(2);
             PieceRecord(s, 4, 0, 1).U8(11);
         }),
         "referenced twice"},
        {"the list inside itself",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 1, 1);
             ArrayRecord(s, 3, kPiece, 4);
             // The slot points back at the list, id 1. Following it without a type check would
             // lead round in a circle.
             s.U8(9).I32(1).U8(13).U8(3).U8(11);
         }),
         "not of the expected type"},
        {"missing record",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 1, 1);
             ArrayRecord(s, 3, kPiece, 4);
             // Nothing with id 99 is ever written, which the reader can tell only once the stream
             // has ended.
             s.U8(9).I32(99).U8(13).U8(3).U8(11);
         }),
         "missing object 99"},
        {"id used twice",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 1, 1);
             ArrayRecord(s, 3, kPiece, 4);
             s.U8(9).I32(3).U8(13).U8(3);
             // The record takes id 3, already held by the array.
             PieceRecord(s, 3, 0, 1).U8(11);
         }),
         "used twice"},
        {"too many slots",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 0, 0);
             // One slot above the limit; refused on the announced number alone, as no slots
             // follow.
             ArrayRecord(s, 3, kPiece, 257);
         }),
         "257 slots is not accepted"},
        {"too many empty slots",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 0, 0);
             ArrayRecord(s, 3, kPiece, 4);
             // This form of the empty run has a four-byte count and claims five slots where the
             // array has four.
             s.U8(14).I32(5);
         }),
         "does not fit"},
        {"two-dimensional array",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 0, 0);
             // Announces two dimensions of two slots each where the list needs one row.
             s.U8(7).I32(3).U8(2).I32(2).I32(2).I32(2);
         }),
         "one-dimensional"},
        {"member of another type",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 1, 1);
             ArrayRecord(s, 3, kPiece, 4);
             s.U8(9).I32(4).U8(13).U8(3);
             // The second type is 11 instead of 8, so step no longer has the expected type. The
             // values are left out, as the description alone must be enough to refuse it.
             s.U8(5).I32(4).Text(kPiece).I32(2).Text("id").Text("step").U8(0).U8(0).U8(8).U8(11).I32(2);
         }),
         "member 'step' has another type"},
        {"member of another name",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 1, 1);
             ArrayRecord(s, 3, kPiece, 4);
             s.U8(9).I32(4).U8(13).U8(3);
             // Has the right number of members, but the second is called "command" instead of
             // "step".
             s.U8(5).I32(4).Text(kPiece).I32(2).Text("id").Text("command");
         }),
         "another member 'command'"},
        {"extra member",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 1, 1);
             ArrayRecord(s, 3, kPiece, 4);
             s.U8(9).I32(4).U8(13).U8(3);
             // Announces three members where a move has two; the refusal comes before the names
             // are read.
             s.U8(5).I32(4).Text(kPiece).I32(3);
         }),
         "has another shape"},
        {"record described by nothing",
         move([&](Stream& s) {
             head(s);
             ListRecord(s, 1, kPieceList, kPiece, 3, 1, 1);
             ArrayRecord(s, 3, kPiece, 4);
             s.U8(9).I32(4).U8(13).U8(3);
             // The short record form borrows its shape from id 77, which no earlier record has
             // described.
             s.U8(1).I32(4).I32(77);
         }),
         "unknown description"},
        {"malformed string length",
         move([&](Stream& s) {
             Header(s);
             // The length is stored in groups of seven bits. Five full groups make 35 bits, more
             // than a 32-bit length can hold.
             s.U8(12).I32(2).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F);
         }),
         "string length is malformed"},
        {"very long name",
         move([&](Stream& s) {
             Header(s);
             // The length is well formed here but far longer than a library name may be.
             s.U8(12).I32(2).Text(std::string(600, 'L'));
         }),
         "600 bytes is too long"},
    };
    ExpectRejected(cases, false);
}

TEST(BinaryFormatReader, MalformedFleetValuesAreRejected) {
    const Bytes good = OneShipFleet();
    // Overwrites the first match in a copy of the good stream. Replacements are no longer than the
    // text they cover, so the stream keeps its size and the reader objects to the new value rather
    // than to shifted bytes.
    const auto patch = [&](std::string_view from, const Bytes& to) {
        Bytes b = good;
        const Bytes f(from.begin(), from.end());
        auto it = std::search(b.begin(), b.end(), f.begin(), f.end());
        EXPECT_NE(it, b.end());
        std::copy(to.begin(), to.end(), it);
        return b;
    };
    // pos.x is the float 1.5 (00 00 c0 3f); a quiet NaN and an infinity take its place.
    const std::string onePointFive("\x00\x00\xc0\x3f", 4);
    // Replaces the second byte of "à". The lead byte C3 must be followed by a continuation byte,
    // and 28 is none.
    Bytes notUtf8 = patch("Tàu", {'T', 0xC3, 0x28});
    const std::vector<Rejected> cases = {
        {"NaN", patch(onePointFive, {0x00, 0x00, 0xc0, 0x7f}), "not finite"},
        {"infinity", patch(onePointFive, {0x00, 0x00, 0x80, 0xff}), "not finite"},
        {"name not UTF-8", notUtf8, "not valid UTF-8"},
        {"cell shape under the vector's name", patch("SerializedVector3", Orvex::encoder_test::ToBytes("SerializedVectorX")),
         "member 'pos' has another type"},
        {"moves read as a fleet", LudoMove(0, 1), "is not accepted"},
    };
    // All but the last case keep the fleet's structure, so the reader has to look at the values
    // and type names themselves to refuse them.
    ExpectRejected(cases, true);
}

}  // namespace
