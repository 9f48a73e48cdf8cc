// Test main: quiet info lines on stderr (tests capture what they check). A peer process of a
// two-process test logs from the info level up, since its output is all its parent can show.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tasks.h"
#include "tests/support/Peer.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const bool peer = testsupport::PeerRole::Active();
    engine::Log::SetStderrLevel(peer ? engine::LogLevel::Info : engine::LogLevel::Warning);
    if (peer) {
        // a killed peer still shows what it printed; each log line tells when, to set beside the parent's
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        const auto start = std::chrono::steady_clock::now();
        const std::string role = testsupport::PeerRole::Name();
        engine::Log::SetSink([start, role](engine::LogLevel level, const std::string& text) {
            const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            static const char* names[] = {"info", "warning", "error"};
            std::fprintf(stderr, "[%s %8.3f s %s] %s\n", role.c_str(), t, names[static_cast<int>(level)], text.c_str());
        });
    }
    int rc = RUN_ALL_TESTS();
    engine::Runtime::Shutdown();
    engine::Tasks::Shutdown();
    if (peer && rc == 0) {
        // a filter that matched nothing, or a skipped peer, is no success for the parent
        const auto* unit = ::testing::UnitTest::GetInstance();
        if (unit->successful_test_count() == 0 || unit->skipped_test_count() > 0) {
            std::fprintf(stderr, "peer: no test ran\n");
            rc = 3;
        }
    }
    return rc;
}
