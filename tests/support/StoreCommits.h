#pragma once
// Counts the transactions the settings store commits, from its write-ahead log: a change that
// must reach the file whole (a purchase, a reward) is one commit.
//   StoreCommits commits;
//   shop->BuyItem(...);
//   EXPECT_EQ(commits.Count(), 1);
// Valid while the log is not checkpointed in between (far below SQLite's 1000 pages).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Prefs.h"

namespace testsupport {

class StoreCommits {
public:
    StoreCommits() : start_(Read().size()) {}
    int Count() const {
        const std::string wal = Read();
        if (wal.size() < 32) return 0;
        const uint32_t page = Be32(wal, 8);
        const size_t frame = 24 + static_cast<size_t>(page);
        int commits = 0;
        // frames start after the 32-byte header; a commit frame records the database's size
        for (size_t at = start_ < 32 ? 32 : start_; at + frame <= wal.size(); at += frame)
            if (Be32(wal, at + 4) != 0) ++commits;
        return commits;
    }

private:
    static std::string Read() {
        std::ifstream in(engine::Prefs::FilePath() + "-wal", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static uint32_t Be32(const std::string& s, size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(s[at])) << 24 |
               static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3]));
    }
    size_t start_;
};

}  // namespace testsupport
