#pragma once
// The coin shop as the home screen shows it, over the shipped catalogue: a profile placed as the
// boot scene places it, the home screen, and a picture of the screen when GH_SHOP_PICTURES names
// a folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/window/Window.h"
#include "hub/shop/ItemShopResource.h"
#include "hub/shop/ShopManager.h"
#include "tests/hub/modescreen/HubScreenTestSupport.h"

namespace shoptest {

class ShopTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        MultiplayerGames::ResetAuthoredItemShop();
        MultiplayerGames::ShopManager::Instance.reset();
    }
    void TearDown() override {
        HubTest::TearDown();
        MultiplayerGames::ShopManager::Instance.reset();
        MultiplayerGames::GameHManager::shopCoinLabel = nullptr;
    }
    // The profile with its catalogue, as the boot scene leaves it.
    MultiplayerGames::GameHManager* BootProfile() {
        MultiplayerGames::PlaceBootHolders();
        driver.Step();
        return MultiplayerGames::GameHManager::Instances.get();
    }
    MultiplayerGames::ShopManager* OpenShop() {
        EXPECT_TRUE(driver.LoadScene("HomeScreen"));
        driver.Step(3);
        EXPECT_TRUE(driver.ClickUI("ShopIcon"));
        driver.StepSeconds(0.6);
        return MultiplayerGames::ShopManager::Instance.get();
    }
    void Picture(const std::string& name) {
        const char* dir = std::getenv("GH_SHOP_PICTURES");
        if (!dir || !*dir) return;
        engine::Window::RenderToPng((std::filesystem::path(dir) / (name + ".png")).string(), 1080, 1920, 1);
    }
};

}  // namespace shoptest
