/*
 * Reads delimited text one character at a time and builds one record per call to Next. The reading
 * position lives in the stream, so copies of a Records share it, and head and tail parsing simply
 * hands on the same stream after one read.
 */
#include "framework/products/CsvParser.h"

#include <sstream>

namespace Orvex {
namespace {
bool IsSkippableSpace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

// A null stream reads as the end of input.
int CsvParser::Records::Get() { return in_ ? in_->get() : std::char_traits<char>::eof(); }
int CsvParser::Records::Peek() { return in_ ? in_->peek() : std::char_traits<char>::eof(); }

bool CsvParser::Records::Next(Record& out) {
    constexpr int kEof = std::char_traits<char>::eof();
    while (true) {
        out.clear();
        std::string field;
        bool started = false;  // the field has content, or a quoted section was opened
        bool inQuotes = false;
        bool endOfInput = false;
        while (true) {
            int c = Get();
            if (c == kEof) {
                endOfInput = true;
                break;
            }
            if (inQuotes) {
                if (c == qualifier_) {
                    // One character of lookahead separates an escaped qualifier from a closing
                    // one: with '"' as qualifier, "a""b" gives a"b.
                    if (Peek() == qualifier_) {
                        Get();
                        field += qualifier_;
                    } else {
                        // `started` stays true, so text after the closing qualifier is appended as
                        // it stands: "ab"cd gives abcd.
                        inQuotes = false;  // the closing qualifier is dropped
                    }
                } else {
                    field += static_cast<char>(c);
                }
                continue;
            }
            if (c == '\n') break;
            if (c == '\r' && Peek() == '\n') {
                Get();
                break;
            }
            // Tested before white space is skipped, so a tab can serve as the delimiter.
            if (c == delimiter_) {
                out.push_back(std::move(field));
                field.clear();
                started = false;
                continue;
            }
            if (!started) {
                if (IsSkippableSpace(c)) continue;
                started = true;
                if (c == qualifier_) {
                    inQuotes = true;
                    continue;
                }
            }
            field += static_cast<char>(c);
        }
        // The last field has no delimiter behind it and is added here. With ',' as delimiter, "a,"
        // gives "a" and an empty field, while a blank line gives no field and the loop moves on.
        if (!out.empty() || !field.empty()) out.push_back(std::move(field));
        // A last record without a line end is still returned; the following call then meets the
        // end of input and returns false.
        if (!out.empty()) return true;
        if (endOfInput) return false;
    }
}

CsvParser::Records CsvParser::Parse(std::istream& reader, char delimiter, char qualifier) {
    return Records(nullptr, &reader, delimiter, qualifier);
}

CsvParser::Records CsvParser::Parse(const std::string& content, char delimiter, char qualifier) {
    auto in = std::make_shared<std::istringstream>(content);
    // Taken before `in` is moved from. The stream stays at the same heap address, so the pointer
    // remains valid as long as a Records shares ownership.
    std::istream* raw = in.get();
    return Records(std::move(in), raw, delimiter, qualifier);
}

std::pair<std::optional<CsvParser::Record>, CsvParser::Records> CsvParser::ParseHeadAndTail(std::istream& reader, char delimiter,
                                                                                            char qualifier) {
    Records rest = Parse(reader, delimiter, qualifier);
    Record head;
    std::optional<Record> first;
    // This read moves the stream past the first record, so `rest` continues with the second.
    if (rest.Next(head)) first = std::move(head);
    return {std::move(first), std::move(rest)};
}

std::pair<std::optional<CsvParser::Record>, CsvParser::Records> CsvParser::ParseHeadAndTail(const std::string& content, char delimiter,
                                                                                            char qualifier) {
    // `rest` owns the stream made from `content`, so the tail can outlive the string.
    Records rest = Parse(content, delimiter, qualifier);
    Record head;
    std::optional<Record> first;
    if (rest.Next(head)) first = std::move(head);
    return {std::move(first), std::move(rest)};
}

}  // namespace Orvex
