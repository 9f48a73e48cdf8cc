// Test main: quiet info lines on stderr (tests capture what they check).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tasks.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    int rc = RUN_ALL_TESTS();
    engine::Runtime::Shutdown();
    engine::Tasks::Shutdown();
    return rc;
}
