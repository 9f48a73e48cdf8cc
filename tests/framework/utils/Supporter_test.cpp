#include "framework/utils/Supporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "tests/support/Driver.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Orvex::DeviceTypeChecker;
using Orvex::ENUM_Device_Type;
using Orvex::Supporter;

namespace {
constexpr float N = Supporter::NaN;

TEST(SupporterTest, SignCountsZeroAndNaNAsPositive) {
    EXPECT_EQ(Supporter::Sign(0.0f), 1.0f);
    EXPECT_EQ(Supporter::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Supporter::Sign(N), 1.0f);
    EXPECT_EQ(Supporter::Sign(-0.001f), -1.0f);
}

TEST(SupporterTest, AlterMemberKeepsEveryNaNComponent) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(Supporter::alterMember(v), v);
    Vector3 y = Supporter::alterMember(v, N, 9, N);
    EXPECT_EQ(y.x, 1);
    EXPECT_EQ(y.y, 9);
    EXPECT_EQ(y.z, 3);
    float negativeNaN = -std::nanf("7");
    EXPECT_EQ(Supporter::alterMember(v, negativeNaN, negativeNaN, 0).z, 0);
    EXPECT_EQ(Supporter::alterMember(v, negativeNaN).x, 1);
    Vector2 w = Supporter::alterMember(Vector2{4, 5}, N, 6);
    EXPECT_EQ(w.x, 4);
    EXPECT_EQ(w.y, 6);
    Color c = Supporter::alterMember(Color{0.1f, 0.2f, 0.3f, 1}, N, N, N, 0.5f);
    EXPECT_EQ(c, (Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

TEST(SupporterTest, UnitVectorAndRayDistance) {
    EXPECT_EQ(Supporter::GetUnitVector(Vector3{0.00001f, 0, 0}), Vector3{});
    EXPECT_EQ(Supporter::GetUnitVector(Vector3{0, 3, 4}), (Vector3{0, 0.6f, 0.8f}));
    EXPECT_FLOAT_EQ(Supporter::DistanceBetweenPointAndRay({0, 5, 0}, {0, 0, 0}, {1, 0, 0}), 5);
    // a point behind the origin is measured to the extended line
    EXPECT_FLOAT_EQ(Supporter::DistanceBetweenPointAndRay({-10, 2, 0}, {0, 0, 0}, {1, 0, 0}), 2);
}

TEST(SupporterTest, AngleConversions) {
    EXPECT_FLOAT_EQ(Supporter::DegtoRad(180), 3.1415927f);
    EXPECT_FLOAT_EQ(Supporter::RadtoDeg(3.1415927f), 180);
    EXPECT_FLOAT_EQ(Supporter::DegtoRad(90), 90.0f / 360.0f * 2.0f * 3.1415927f);
}

TEST(SupporterTest, RandomBoolEnds) {
    engine::Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        EXPECT_FALSE(Supporter::RandomBool(0));
        EXPECT_TRUE(Supporter::RandomBool(1.5f));
    }
}

TEST(SupporterTest, RandomStringAlphabets) {
    EXPECT_EQ(Supporter::RandomString(0), "");
    EXPECT_EQ(Supporter::RandomString(-2), "");
    EXPECT_EQ(Supporter::RandomString(5, false, false, false, false, false), "");
    EXPECT_EQ(Supporter::RandomString(3, false, false, false, true, false), "   ");
    std::string digits = Supporter::RandomString(200, false, false, true, false, false);
    EXPECT_EQ(digits.size(), 200u);
    for (char c : digits) EXPECT_TRUE(Supporter::IsDigit(c));
    std::set<char> seen;
    for (char c : Supporter::RandomString(5000)) seen.insert(c);
    EXPECT_EQ(seen.size(), 64u);
}

TEST(SupporterTest, CharacterClassesAreAsciiOnly) {
    EXPECT_FALSE(Supporter::ContainsSpace("a\tb"));
    EXPECT_TRUE(Supporter::ContainsSpace("a b"));
    EXPECT_TRUE(Supporter::IsStrNull(" \t "));
    EXPECT_TRUE(Supporter::IsStrNull(""));
    EXPECT_FALSE(Supporter::IsStrNull(" x"));
    EXPECT_FALSE(Supporter::ContainsUpperCase("\xc3\x89t\xc3\xa9"));  // accented capitals are no letters here
    EXPECT_FALSE(Supporter::IsAlpha('\xe9'));
    EXPECT_TRUE(Supporter::ContainsDigit("ab3"));
    EXPECT_FALSE(Supporter::ContainsLowerCase(""));
    EXPECT_TRUE(Supporter::ContainsUnderscore("a_b"));
}

TEST(SupporterTest, BitsWrapTheirIndexModulo32) {
    struct Case {
        int mask, index;
        bool get;
    } cases[] = {{5, 2, true}, {5, 1, false}, {1, 32, true}, {static_cast<int>(0x80000000u), -1, true}, {0, 5, false}};
    for (auto c : cases) EXPECT_EQ(Supporter::GetBit(c.mask, c.index), c.get) << c.mask << " " << c.index;
    EXPECT_EQ(Supporter::SetBit(0, 33), 2);
    EXPECT_EQ(Supporter::UnsetBit(7, 1), 5);
    EXPECT_EQ(Supporter::ToggleBit(5, 0), 4);
    EXPECT_EQ(Supporter::SetBit(0, 31), static_cast<int>(0x80000000u));
}

TEST(SupporterTest, UtcSecondsFollowTheClock) {
    auto now = static_cast<long long>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(Supporter::GetCurrentUTCTimeInSeconds()), static_cast<double>(static_cast<std::int32_t>(now)), 2);
}

TEST(SupporterScreenTest, CrossedSizesDiagonalNotchAndCanvasSize) {
    testsupport::Driver driver;
    driver.SetScreen(1080, 2400, 420);
    EXPECT_EQ(Supporter::psHeight(), 1080);
    EXPECT_EQ(Supporter::psWidth(), 2400);
    EXPECT_FLOAT_EQ(Supporter::pxDiagonal(), std::sqrt(1080.0f * 1080 + 2400.0f * 2400));
    EXPECT_FALSE(Supporter::HasANotch());
    driver.SetSafeArea({0, 0, 1000, 2300});
    EXPECT_TRUE(Supporter::HasANotch());
    driver.SetSafeArea({0, 0, 1000, 2400});
    EXPECT_FALSE(Supporter::HasANotch());  // widths are not compared

    driver.SetScreen(2160, 3840, 420);
    auto w = Supporter::GetCanvasReferencedSize(1080, 1920, 0);
    EXPECT_FLOAT_EQ(w.first, 1080);
    EXPECT_FLOAT_EQ(w.second, 1920);
    driver.SetScreen(1080, 3840, 420);
    auto h = Supporter::GetCanvasReferencedSize(1080, 1920, 7);  // clamped to 1: height only
    EXPECT_NEAR(h.second, 1920, 0.01);
    EXPECT_NEAR(h.first, 540, 0.01);
    auto half = Supporter::GetCanvasReferencedSize(1080, 1920, 0.5f);
    EXPECT_NEAR(half.first, 1080 / std::sqrt(2.0f), 0.05);
}

TEST(DeviceTypeCheckerTest, PhonesAndTablets) {
    testsupport::Driver driver;
    struct Case {
        int w, h;
        float dpi;
        ENUM_Device_Type type;
    } cases[] = {
        {1080, 2400, 100, ENUM_Device_Type::Phone},  {1080, 2160, 50, ENUM_Device_Type::Phone},
        {1536, 2048, 264, ENUM_Device_Type::Tablet}, {1080, 1920, 480, ENUM_Device_Type::Phone},
        {1200, 1920, 240, ENUM_Device_Type::Tablet}, {1200, 1920, 0, ENUM_Device_Type::Tablet},
        {2048, 1536, 264, ENUM_Device_Type::Tablet},
    };
    for (auto c : cases) {
        driver.SetScreen(c.w, c.h, c.dpi);
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), c.type) << c.w << "x" << c.h << "@" << c.dpi;
    }
    driver.SetScreen(1536, 2048, 264);
    EXPECT_NEAR(DeviceTypeChecker::DeviceDiagonalSizeInInches(), 9.7, 0.01);
}

struct Base : engine::Component {};
struct Derived : Base {};
struct Other : engine::Component {};

TEST(SupporterComponentTest, LookupFollowsTheClassChainInComponentOrder) {
    testsupport::Driver driver;
    engine::SceneRegistry::Register("SupporterScene", [](engine::Scene&) {});
    ASSERT_TRUE(driver.LoadScene("SupporterScene"));
    auto* g = engine::GameObject::Create("g");
    g->AddComponent<Other>();
    auto* d = g->AddComponent<Derived>();
    g->AddComponent<Base>();
    EXPECT_EQ(Supporter::GetComponentDerivingFrom<Base>(g), d);
    EXPECT_EQ(Supporter::GetComponentDerivingFrom<Base>(g->transform()), d);
    EXPECT_EQ(Supporter::GetComponentDerivingFrom<Derived>(engine::GameObject::Create("empty")), nullptr);
    EXPECT_EQ(Supporter::ConvertComponentTo<Base>(d), d);
    EXPECT_EQ(Supporter::ConvertComponentTo<Derived>(g->GetComponent<Other>()), nullptr);
    engine::Ref<engine::GameObject> held = g;
    engine::Destroy(g);
    driver.Step(1);
    engine::LogCapture cap;
    EXPECT_EQ(Supporter::GetComponentDerivingFrom<Base>(held), nullptr);
    ASSERT_EQ(cap.Entries().size(), 1u);
    EXPECT_EQ(cap.Entries()[0].level, engine::LogLevel::Info);
    EXPECT_NE(cap.Entries()[0].text.find("Supporter: Get Component Deriving from "), std::string::npos);
}

TEST(SupporterTest, RandomSetPicksAmongItsArguments) {
    EXPECT_EQ(Supporter::RandomSet(), 0.0f);
    EXPECT_EQ(Supporter::RandomSet(7), 7);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Supporter::RandomSet(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(seen, (std::set<float>{1, 2, 3}));
}

}  // namespace
