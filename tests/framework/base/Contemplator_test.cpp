/*
 * Pins down the exact text and severity of what Contemplator logs, and how return codes fall into
 * error and warning ranges. Most tests open a LogCapture, call the logger and compare the captured
 * entries through Lines; some call Join directly to see the text without logging. The last test
 * needs a running scene, because it prints engine objects before and after their destruction.
 */
#include "framework/base/Contemplator.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "engine/core/Log.h"

using Orvex::Contemplator;
using Orvex::LogTypes;
using Orvex::DataTypes::ReturnCode;
using engine::LogLevel;

namespace {

// Holds its own copy of an entry, reduced to the two parts the tests compare.
struct Line {
    LogLevel level;
    std::string text;
};

std::vector<Line> Lines(const engine::LogCapture& cap) {
    std::vector<Line> out;
    for (auto& e : cap.Entries()) out.push_back({e.level, e.text});
    return out;
}

// The hundreds themselves belong to neither range: warnings run from 301 to 399 and errors from
// 401 to 499, so 300, 400 and 500 are the edges to watch.
TEST(ReturnCodeTest, RangesDecideErrorAndWarning) {
    struct Case {
        int code;
        bool error, warning;
    } cases[] = {{300, false, false}, {301, false, true}, {399, false, true}, {400, false, false},
                 {401, true, false},  {499, true, false}, {500, false, false}, {0, false, false}};
    for (auto c : cases) {
        EXPECT_EQ(Orvex::DataTypes::IsErrorCode(c.code), c.error) << c.code;
        EXPECT_EQ(Orvex::DataTypes::IsWarningCode(c.code), c.warning) << c.code;
    }
}

// A code without a name is printed as its number but keeps the severity of its range: 405 gives an
// error line reading "ReturnCode 405: caller". Codes outside both ranges, such as 400 and 500, are
// logged as Info.
TEST(ReturnCodeTest, ReportWritesOneLineAtTheRangeSeverityAndReturnsTheCode) {
    struct Case {
        int code;
        const char* caller;
        LogLevel level;
        const char* line;
    } cases[] = {
        {300, "x", LogLevel::Info, "ReturnCode OK: x"},
        {399, "x", LogLevel::Warning, "ReturnCode WARNING_UNKNOWN: x"},
        {400, "x", LogLevel::Info, "ReturnCode 400: x"},
        {500, "x", LogLevel::Info, "ReturnCode 500: x"},
        {401, "x", LogLevel::Error, "ReturnCode ERROR_RESOURCE_UNAVAILABLE: x"},
        {499, "x", LogLevel::Error, "ReturnCode ERROR_UNKNOWN: x"},
        {412, "Set", LogLevel::Error, "ReturnCode ERROR_WRONG_PARAMETER: Set"},
        {405, "caller", LogLevel::Error, "ReturnCode 405: caller"},
        {408, "", LogLevel::Error, "ReturnCode 408: "},
        {303, "Declare", LogLevel::Warning, "ReturnCode WARNING_MULTIPLE_KEYS: Declare"},
    };
    for (auto c : cases) {
        // The verbose flag must change neither the line nor the number of lines.
        for (bool verbose : {false, true}) {
            // A fresh capture for each call keeps the count below at exactly one.
            engine::LogCapture cap;
            EXPECT_EQ(Contemplator::ReportReturnCode(c.code, c.caller, verbose), c.code);
            auto lines = Lines(cap);
            ASSERT_EQ(lines.size(), 1u) << c.code;
            EXPECT_EQ(lines[0].level, c.level) << c.code;
            EXPECT_EQ(lines[0].text, c.line);
        }
    }
}

TEST(ReturnCodeTest, EnumFormReturnsTheSameCode) {
    engine::LogCapture cap;
    EXPECT_EQ(Contemplator::ReportReturnCode(ReturnCode::ERROR_KEY_NOT_FOUND, "k"), ReturnCode::ERROR_KEY_NOT_FOUND);
    // 405 has no enumerator, yet the cast value must come back unchanged and print as a number.
    EXPECT_EQ(Contemplator::ReportReturnCode(static_cast<ReturnCode>(405), "k"), static_cast<ReturnCode>(405));
    auto lines = Lines(cap);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "ReturnCode ERROR_KEY_NOT_FOUND: k");
    EXPECT_EQ(lines[1].text, "ReturnCode 405: k");
}

// Each value is followed by one blank, the last one included, so "a", "b" gives "a b ". A call
// with no values still writes a line, and that line is empty.
TEST(ContemplatorTest, ListFormsJoinEachValueWithATrailingBlank) {
    engine::LogCapture cap;
    Contemplator::Log("a", "b");
    Contemplator::Log(std::string("Score"), 3, std::vector<int>{1, 2});
    Contemplator::I(true, false);
    Contemplator::W();
    Contemplator::E("only");
    // The second argument is a plain int, not a LogTypes, so it is joined as a value instead of
    // choosing the severity.
    Contemplator::Log(std::vector<int>{}, 1);
    auto lines = Lines(cap);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "a b ");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].text, "Score 3 [1, 2] ");
    EXPECT_EQ(lines[2].text, "True False ");
    EXPECT_EQ(lines[3].text, "");
    EXPECT_EQ(lines[3].level, LogLevel::Warning);
    EXPECT_EQ(lines[4].text, "only ");
    EXPECT_EQ(lines[4].level, LogLevel::Error);
    EXPECT_EQ(lines[5].text, "[] 1 ");
}

// One value, alone or with a LogTypes, is logged without the trailing blank of the list forms.
TEST(ContemplatorTest, SingleValueFormUsesTheGivenSeverity) {
    engine::LogCapture cap;
    Contemplator::Log("plain");
    Contemplator::Log(42, LogTypes::WARNING);
    Contemplator::Log("bad", LogTypes::ERROR);
    Contemplator::Verbose("trace");
    // A severity outside the enum writes nothing, which is why five calls leave four lines.
    Contemplator::Log("never", static_cast<LogTypes>(7));
    auto lines = Lines(cap);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "plain");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].text, "42");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[3].text, "trace");
}

// A string counts as one value even though it can be iterated. A collection is opened one level
// deep; a collection inside it shows only its size, so {{1, 2}, {}} becomes "[Collection(2),
// Collection(0)] ".
TEST(ContemplatorTest, TextIsNeverSplitAndNestedCollectionsAreNotJoinedAgain) {
    EXPECT_EQ(Contemplator::Join(std::string("abc")), "abc ");
    EXPECT_EQ(Contemplator::Join(std::list<std::string>{"x", "y"}), "[x, y] ");
    std::vector<std::vector<int>> nested{{1, 2}, {}};
    EXPECT_EQ(Contemplator::Join(nested), "[Collection(2), Collection(0)] ");
    EXPECT_EQ(Contemplator::Join(ReturnCode::OK, 2.5, 1.0f), "OK 2.5 1 ");
    EXPECT_EQ(Contemplator::Join(), "");
}

}  // namespace

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/Driver.h"

namespace {

struct Widget : engine::Component {};

TEST(ContemplatorObjectsTest, SceneObjectsPrintByNameAndDestroyedOnesAsNull) {
    testsupport::Driver driver;
    engine::SceneRegistry::Register("LogScene", [](engine::Scene&) {});
    ASSERT_TRUE(driver.LoadScene("LogScene"));
    auto* go = engine::GameObject::Create("Board");
    auto* w = go->AddComponent<Widget>();
    engine::Ref<Widget> ref = w;
    // A game object prints its name alone, a component its object's name followed by its type in
    // brackets.
    EXPECT_EQ(Contemplator::Join(go, ref), "Board Board ((anonymous namespace)::Widget) ");
    engine::Destroy(go);
    // Destruction takes effect with the step; after it the Ref must print as null instead of
    // reaching into the dead component.
    driver.Step(1);
    EXPECT_EQ(Contemplator::Join(ref), "null ");
}

}  // namespace
