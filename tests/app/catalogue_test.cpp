// The whole program's registry: every game the catalogue lists has a scene, and each one
// loads and runs a few seconds headless without an error.
#include <gtest/gtest.h>

#include "app/Modules.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "hub/catalogue/CatalogueCheck.h"
#include "hub/catalogue/GameInfo.h"
#include "tests/support/Driver.h"

namespace {
void RegisterOnce() {
    static bool done = false;
    if (!done) gamehub::RegisterAllModules();
    done = true;
}
}  // namespace

TEST(Program, EveryCatalogueEntryHasAScene) {
    RegisterOnce();
    testsupport::Driver driver;
    ASSERT_GT(MultiplayerGames::GameInfo::GetGameCount(), 0);
    EXPECT_EQ(hub::CheckCatalogueScenes(), std::vector<std::string>{});
}

TEST(Program, EveryCatalogueSceneLoadsAndRunsCleanly) {
    RegisterOnce();
    testsupport::Driver driver;
    for (int i = 0; i < MultiplayerGames::GameInfo::GetGameCount(); ++i) {
        for (const std::string& name : hub::ScenesOfEntry(MultiplayerGames::GameInfo::GetGameName(i))) {
            engine::LogCapture log;
            ASSERT_TRUE(driver.LoadScene(name)) << name;
            driver.StepSeconds(5);
            for (auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << name << ": " << e.text;
        }
    }
}
