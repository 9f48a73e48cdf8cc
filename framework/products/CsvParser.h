#pragma once
// The framework's reader of delimited text with quoted fields. Records are produced lazily, one
// per call, from a single pass over the reader:
//   for (auto& record : CsvParser::Parse(text, ',', '"')) ...
// Dialect: a record ends at LF or CRLF outside quotes (a lone CR is an ordinary character); an
// empty field skips white space until content; the qualifier opens a quoted section only at the
// start of a field; inside it a doubled qualifier is one qualifier and a single one closes it;
// records with no fields are skipped; fields are not trimmed otherwise.
#include <istream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvex {

class CsvParser {
public:
    using Record = std::vector<std::string>;

    class Records {
    public:
        Records(std::shared_ptr<std::istream> owned, std::istream* in, char delimiter, char qualifier)
            : owned_(std::move(owned)), in_(in), delimiter_(delimiter), qualifier_(qualifier) {}
        // The next record; false at the end of the input.
        bool Next(Record& out);

        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = Record;
            using difference_type = std::ptrdiff_t;
            using pointer = const Record*;
            using reference = const Record&;
            iterator() = default;
            explicit iterator(Records* r) : r_(r) { ++*this; }
            const Record& operator*() const { return current_; }
            const Record* operator->() const { return &current_; }
            iterator& operator++() {
                if (r_ && !r_->Next(current_)) r_ = nullptr;
                return *this;
            }
            bool operator==(const iterator& o) const { return r_ == o.r_; }
            bool operator!=(const iterator& o) const { return r_ != o.r_; }

        private:
            Records* r_ = nullptr;
            Record current_;
        };
        iterator begin() { return iterator(this); }
        iterator end() { return iterator(); }

    private:
        int Get();
        int Peek();
        std::shared_ptr<std::istream> owned_;
        std::istream* in_;
        char delimiter_, qualifier_;
    };

    // The reader must outlive the records.
    static Records Parse(std::istream& reader, char delimiter, char qualifier);
    static Records Parse(const std::string& content, char delimiter, char qualifier);
    // The first record (none for an input without records) and the rest, read on from the same reader.
    static std::pair<std::optional<Record>, Records> ParseHeadAndTail(std::istream& reader, char delimiter, char qualifier);
    static std::pair<std::optional<Record>, Records> ParseHeadAndTail(const std::string& content, char delimiter, char qualifier);
};

}  // namespace Orvex
