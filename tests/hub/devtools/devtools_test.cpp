// The developer scripts exist only in development builds.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "hub/devtools/DevScripts.h"

namespace {

TEST(DevScriptsTest, OnlyADevelopmentBuildHoldsThem) {
    // The registry is shared static state, so it is emptied first. Otherwise an entry left by an
    // earlier test could pass for one that RegisterDevScripts added.
    engine::SceneRegistry::Clear();
    Orvex::DevScripts::RegisterDevScripts();
#ifdef GH_DEVELOPMENT_BUILD
    EXPECT_TRUE(Orvex::DevScripts::kBuiltIn);
    EXPECT_TRUE(engine::SceneRegistry::Has(Orvex::DevScripts::kEmptySceneName));
#else
    EXPECT_FALSE(Orvex::DevScripts::kBuiltIn);
    EXPECT_FALSE(engine::SceneRegistry::Has(Orvex::DevScripts::kEmptySceneName));
#endif
}

#ifdef GH_DEVELOPMENT_BUILD
TEST(DevScriptsTest, TheDictionarySampleListsItsEntries) {
    Orvex::SerializedDictionarySample sample;
    // The keys go in as 2, 1, yet entry 0 must be {1, "one"}, so the entries follow the key rather
    // than the input order.
    sample.keys = {2, 1};
    sample.values = {"two", "one"};
    sample.OnAfterDeserialize();
    ASSERT_EQ(sample.entries().size(), 2u);
    EXPECT_EQ(sample.entries()[0], (std::pair<int, std::string>{1, "one"}));
}
#endif

}  // namespace
