/*
 * Checks the bytes that ByteEncoder::Serialize writes for a struct with a static Fields() tuple,
 * and how Deserialize reads them back. An entry is a four-byte name hash, a one-byte type tag and
 * the value, so the reader finds a field by its hash and needs the tag to know how far to step.
 * The tests go from the hash to exact bytes, a full round trip, foreign entries and damaged input.
 * Foreign entries still leave a usable object, while damaged ones leave no object at all.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Log.h"
#include "framework/encoder/ByteEncoder.h"
#include "tests/framework/encoder/EncoderTestUtil.h"

namespace {

using Orvex::ByteEncoder;
using Orvex::Bytes;
using Orvex::SerialField;
using Orvex::StaticSerialField;
using Orvex::encoder_test::Hex;
using Orvex::encoder_test::Stream;

struct Cell {
    int32_t x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};
struct Box {
    int32_t x = 0, y = 0, z = 0;
    bool operator==(const Box&) const = default;
};
struct Quad {
    int32_t x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Quad&) const = default;
};
struct FloatPoint {
    float x = 0, y = 0;
};

struct Everything {
    int32_t score = 7;
    float speed = 0;
    std::string name;
    bool active = false;
    uint8_t level = 0;
    Bytes blob;
    Cell cell;
    Box box;
    Quad quad;
    double ratio = 0.5;       // not a supported type: written nowhere, read never
    FloatPoint point;         // float components are not an integer vector
    // Belongs to the type and not to an object, so reading data that holds this entry changes the
    // value for the whole program.
    static inline int32_t shared = 0;

    static constexpr auto Fields() {
        return std::tuple{SerialField{"score", &Everything::score}, SerialField{"speed", &Everything::speed},
                          SerialField{"name", &Everything::name},   SerialField{"active", &Everything::active},
                          SerialField{"level", &Everything::level}, SerialField{"blob", &Everything::blob},
                          SerialField{"cell", &Everything::cell},   SerialField{"box", &Everything::box},
                          SerialField{"quad", &Everything::quad},   SerialField{"ratio", &Everything::ratio},
                          SerialField{"point", &Everything::point}, StaticSerialField{"shared", &Everything::shared}};
    }
};

struct Score {
    // The default 7 stays when the data has no usable score entry, which lets a test tell it from
    // a value that was read.
    int32_t score = 7;
    std::string name;
    static constexpr auto Fields() { return std::tuple{SerialField{"score", &Score::score}, SerialField{"name", &Score::name}}; }
};

struct Unsupported {
    double a = 1;
    static constexpr auto Fields() { return std::tuple{SerialField{"a", &Unsupported::a}}; }
};

TEST(FieldSerializer, NameHashes) {
    // The hash is stored in place of the name, so if a result changed, data written earlier would
    // be stepped over as unknown. Results are signed 32-bit and can be negative.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"abc", 1099313834}, {"", 371857150}, {"a", 372029373}, {"score", -2047946048}, {"tên", -2147164982},
    };
    for (const auto& [name, hash] : cases) EXPECT_EQ(ByteEncoder::FieldNameHash(name), hash) << name;
}

TEST(FieldSerializer, EntriesAreByteExact) {
    // Integers are little-endian: 258 is 0x0102 and is written 02 01 00 00.
    Score s;
    s.score = 258;
    s.name = "tên";
    // hash(score), Int, 258; hash(name), String, 4 bytes of UTF-8
    EXPECT_EQ(ByteEncoder::Serialize(s), Hex("c0d2ee85 00 02010000  4bcdc58a 02 04000000 74c3aa6e"));
}

TEST(FieldSerializer, RoundTripsEverySupportedType) {
    Everything e;
    e.score = -123456;
    e.speed = 2.5f;
    // Not plain ASCII, so name.size() in the size sum below counts UTF-8 bytes and not characters.
    e.name = "Người chơi 🎲";
    e.active = true;
    e.level = 200;
    e.blob = {0, 1, 255};
    e.cell = {3, -4};
    e.box = {1, 2, 3};
    e.quad = {-1, -2, -3, -4};
    e.ratio = 9.75;
    Everything::shared = 42;
    const Bytes data = ByteEncoder::Serialize(e);
    // 10 entries: the double and the float pair write nothing.
    EXPECT_EQ(data.size(), 10u * 5 + 4 + 4 + (4 + e.name.size()) + 1 + 1 + (4 + 3) + 8 + 12 + 16 + 4);

    // Reset after writing, so the 42 expected at the end can only have come from the data.
    Everything::shared = 0;
    const auto back = ByteEncoder::Deserialize<Everything>(data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->score, e.score);
    EXPECT_EQ(back->speed, e.speed);
    EXPECT_EQ(back->name, e.name);
    EXPECT_EQ(back->active, e.active);
    EXPECT_EQ(back->level, e.level);
    EXPECT_EQ(back->blob, e.blob);
    EXPECT_EQ(back->cell, e.cell);
    EXPECT_EQ(back->box, e.box);
    EXPECT_EQ(back->quad, e.quad);
    // The 9.75 set above was not written, so the object read back keeps its own default.
    EXPECT_EQ(back->ratio, 0.5);
    EXPECT_EQ(Everything::shared, 42);
}

TEST(FieldSerializer, EmptyDataGivesAFreshObjectAndNoFieldsGiveNoBytes) {
    const auto fresh = ByteEncoder::Deserialize<Score>(Bytes{});
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->score, 7);
    EXPECT_EQ(fresh->name, "");
    // A field of an unsupported type leaves no hash or tag behind either.
    EXPECT_TRUE(ByteEncoder::Serialize(Unsupported{}).empty());
}

TEST(FieldSerializer, UnknownEntriesAreSteppedOver) {
    const int32_t score = ByteEncoder::FieldNameHash("score");
    Stream s;
    s.I32(ByteEncoder::FieldNameHash("other")).U8(2).I32(3).Raw({'a', 'b', 'c'});  // unknown name: whole entry
    s.I32(1234).U8(9);                                         // unknown tag: only its five bytes
    s.I32(score).U8(2).I32(1).Raw({'x'});                      // right name, other type: skipped
    // Reached only if the three entries before it were stepped over by exactly their own length;
    // one byte off and this hash would not be recognised.
    s.I32(score).U8(0).I32(99);
    engine::LogCapture log;
    const auto back = ByteEncoder::Deserialize<Score>(s.bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->score, 99);
    EXPECT_EQ(back->name, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "field 'score' has another type"));
}

TEST(FieldSerializer, DamagedDataIsAbsent) {
    Score full;
    full.name = "abc";
    const Bytes good = ByteEncoder::Serialize(full);
    const int32_t name = ByteEncoder::FieldNameHash("name");
    struct Case {
        const char* what;
        Bytes data;
        const char* logged;
    };
    // The good data is 21 bytes: 5 + 4 for score, then 5 + 4 + 3 for name. Cutting at 3 ends
    // inside the first hash, cutting at 7 leaves two of the four value bytes, and dropping the
    // last byte leaves "abc" one short. Tag 5 is not the String tag 2, yet that entry fails the
    // read instead of being skipped as another type. In the last case 0xC3 opens a two-byte
    // sequence that 0x28 cannot continue.
    const std::vector<Case> cases = {
        {"header cut", Bytes(good.begin(), good.begin() + 3), "runs past the end"},
        {"value cut", Bytes(good.begin(), good.begin() + 7), "runs past the end"},
        {"text cut", Bytes(good.begin(), good.end() - 1), "runs past the end"},
        {"negative count", Stream().I32(name).U8(2).I32(-1).bytes, "runs past the end"},
        {"huge count", Stream().I32(name).U8(5).I32(0x7fffffff).bytes, "runs past the end"},
        {"not UTF-8", Stream().I32(name).U8(2).I32(2).Raw({0xC3, 0x28}).bytes, "not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_FALSE(ByteEncoder::Deserialize<Score>(c.data).has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    }
}

}  // namespace
