/*
 * Feeds CSV text to the parser and compares the records that come out, covering quoting, blanks,
 * line ends, empty fields and other dialects. Whole texts go through one helper that collects
 * every record, while the last two tests hand over a string stream. Those two show that head and
 * tail share one reader and that a record is read from the stream only when it is asked for.
 */
#include "framework/products/CsvParser.h"

#include <gtest/gtest.h>

#include <sstream>

using Orvex::CsvParser;
using Records = std::vector<std::vector<std::string>>;

namespace {

// The apostrophe default lets the table write quoted fields without escaping; tests of the double
// quote pass their own qualifier.
Records All(const std::string& text, char delimiter = ',', char qualifier = '\'') {
    Records out;
    for (const auto& r : CsvParser::Parse(text, delimiter, qualifier)) out.push_back(r);
    return out;
}

TEST(CsvParserTest, DialectTable) {
    struct Case {
        const char* name;
        std::string input;
        Records expected;
    } cases[] = {
        {"quoted delimiter", "'a,b',c", {{"a,b", "c"}}},
        {"doubled qualifier", "'say ''hi'''", {{"say 'hi'"}}},
        {"quoted line break", "'x\ny',z\nnext", {{"x\ny", "z"}, {"next"}}},
        {"quoted CRLF", "'x\r\ny'", {{"x\r\ny"}}},
        {"trailing empty field", "a,,b,", {{"a", "", "b", ""}}},
        {"leading blanks dropped, trailing kept", "  x  ,y", {{"x  ", "y"}}},
        {"blank and empty lines skipped", "a\n\n   \n\t\nb", {{"a"}, {"b"}}},
        {"no final line feed", "a,b\nc", {{"a", "b"}, {"c"}}},
        {"CRLF ends records", "a\r\nb\r\n", {{"a"}, {"b"}}},
        {"lone CR is a character", "a\rb", {{"a\rb"}}},
        {"stray CR before content dropped", "\ra", {{"a"}}},
        {"qualifier inside a field is ordinary", "ab'c'd", {{"ab'c'd"}}},
        {"text after the closing qualifier joins", "'ab'cd", {{"abcd"}}},
        {"only an empty quoted field", "''\nx", {{"x"}}},
        {"empty quoted field after a field", "a,''", {{"a", ""}}},
        {"open quote ends at the end of input", "'abc", {{"abc"}}},
        {"lone delimiter", ",", {{"", ""}}},
        {"empty input", "", {}},
    };
    // The case name is streamed into the expectation, so a failure tells which row broke.
    for (const auto& c : cases) EXPECT_EQ(All(c.input), c.expected) << c.name;
}

TEST(CsvParserTest, DoubleQuoteQualifierAndOtherDelimiter) {
    EXPECT_EQ(All("\"a;b\";c", ';', '"'), (Records{{"a;b", "c"}}));
    EXPECT_EQ(All("x;\"y\"\"z\"", ';', '"'), (Records{{"x", "y\"z"}}));
}

TEST(CsvParserTest, HeadAndTailReadOnFromTheSameReader) {
    // An empty line and a leading blank come before h1, so the head has to be the first record
    // with content, not the first line.
    std::istringstream in("\n h1,h2\nr1,r2\nr3\n");
    auto [head, tail] = CsvParser::ParseHeadAndTail(in, ',', '"');
    ASSERT_TRUE(head);
    EXPECT_EQ(*head, (std::vector<std::string>{"h1", "h2"}));
    Records rest;
    for (const auto& r : tail) rest.push_back(r);
    EXPECT_EQ(rest, (Records{{"r1", "r2"}, {"r3"}}));
    // Blank lines hold no record, so the head is unset rather than an empty list of fields.
    auto [none, empty] = CsvParser::ParseHeadAndTail(std::string("  \n\n"), ',', '"');
    EXPECT_FALSE(none);
}

TEST(CsvParserTest, RecordsAreProducedLazily) {
    std::istringstream in("a\nb\nc\n");
    auto records = CsvParser::Parse(in, ',', '"');
    std::vector<std::string> first;
    ASSERT_TRUE(records.Next(first));
    EXPECT_EQ(first, std::vector<std::string>{"a"});
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "b");  // nothing past the first record was consumed
}

}  // namespace
