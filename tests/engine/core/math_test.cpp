/*
 * Checks spherical blending of vectors and the reading of hexadecimal colour texts, mostly through
 * tables of inputs and wanted results. Each loop prints the row's t or text on failure, which
 * tells the rows apart.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {
struct SlerpCase {
    Vector3 a, b;
    float t;
    Vector3 want;
};
}  // namespace

TEST(Vector3Slerp, TurnsByTheAngleAndBlendsTheLength) {
    // The sine and cosine of 45 degrees, about 0.7071. Halfway from x to y on the arc is (h, h,
    // 0), where a straight blend would give (0.5, 0.5, 0). With lengths 2 and 4 the halfway length
    // is 3, hence 3 * h.
    const float h = std::sqrt(0.5f);
    const SlerpCase cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 0, {1, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}, 1, {0, 1, 0}},
        {{1, 0, 0}, {0, 1, 0}, 0.5f, {h, h, 0}},           // on the arc, not the chord
        {{2, 0, 0}, {0, 0, 4}, 0.5f, {3 * h, 0, 3 * h}},   // length 2 -> 4 blended
        {{1, 0, 0}, {0, 1, 0}, 2, {0, 1, 0}},               // t clamped above
        {{1, 0, 0}, {0, 1, 0}, -1, {1, 0, 0}},              // and below
        {{0, 0, 0}, {0, 2, 0}, 0.25f, {0, 0.5f, 0}},        // from zero: straight blend
        {{0, 3, 0}, {0, 3, 0}, 0.5f, {0, 3, 0}},            // same vector
        {{0, 1, 0}, {0, 5, 0}, 0.5f, {0, 3, 0}},            // same direction
    };
    for (const SlerpCase& c : cases) {
        Vector3 got = Vector3::Slerp(c.a, c.b, c.t);
        EXPECT_NEAR(got.x, c.want.x, 1e-4f) << c.t;
        EXPECT_NEAR(got.y, c.want.y, 1e-4f) << c.t;
        EXPECT_NEAR(got.z, c.want.z, 1e-4f) << c.t;
    }
}

TEST(Vector3Slerp, OppositeVectorsTurnThroughAPerpendicular) {
    // Opposite vectors share no single plane to turn in, so the test asks only for length 1 and x
    // 0 and leaves open which perpendicular is taken.
    Vector3 m = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(m.magnitude(), 1, 1e-4f);
    EXPECT_NEAR(m.x, 0, 1e-4f);
    Vector3 end = Vector3::Slerp({0, 2, 0}, {0, -2, 0}, 1);
    EXPECT_NEAR(end.y, -2, 1e-4f);
    EXPECT_NEAR(Vector3::SlerpUnclamped({1, 0, 0}, {0, 1, 0}, 2).x, -1, 1e-4f);  // unclamped goes on round
}

// The games' colour texts: six hexadecimal digits, optionally after '#', each pair a byte over
// 255, alpha 1; anything else is the fallback.
TEST(ColorFromHex, ReadsSixDigitsAndFallsBackOnAnythingElse) {
    // Its alpha is 0.5 while a colour that was read has alpha 1, so the alpha alone tells the two
    // results apart.
    const Color fallback{0.25f, 0.5f, 0.75f, 0.5f};
    struct Case {
        const char* hex;
        Color want;
    };
    // Each pair is one byte: 6D is 6 * 16 + 13 = 109. Letters count in either case, and a space
    // before or after the digits already makes the text invalid.
    const Case cases[] = {
        {"000000", {0, 0, 0, 1}},
        {"FFFFFF", {1, 1, 1, 1}},
        {"6DB6F0", {109 / 255.f, 182 / 255.f, 240 / 255.f, 1}},
        {"f07f6d", {240 / 255.f, 127 / 255.f, 109 / 255.f, 1}},
        {"#FF2B37", {1, 43 / 255.f, 55 / 255.f, 1}},
        {"", fallback},
        {"#", fallback},
        {"12345", fallback},
        {"1234567", fallback},
        {"FF2B3780", fallback},  // eight digits are no six-digit colour
        {"#FF2B3780", fallback},
        {"##FF2B37", fallback},
        {"GG0000", fallback},
        {" 6DB6F0", fallback},
        {"6DB6F0 ", fallback},
    };
    EXPECT_EQ(Color::FromHex("nope"), Color::magenta()) << "the default fallback shows a colour nobody chose";
    for (const Case& c : cases) {
        const Color got = Color::FromHex(c.hex, fallback);
        EXPECT_FLOAT_EQ(got.r, c.want.r) << c.hex;
        EXPECT_FLOAT_EQ(got.g, c.want.g) << c.hex;
        EXPECT_FLOAT_EQ(got.b, c.want.b) << c.hex;
        EXPECT_FLOAT_EQ(got.a, c.want.a) << c.hex;
    }
}
