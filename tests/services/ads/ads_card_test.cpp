// The cards a person sees: they take the pointers, hold the clock and answer through their buttons.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "services/ads/AdCardLayer.h"
#include "services/ads/ServiceManager.h"
#include "services/consent/GDPRScript.h"
#include "services/profile/GameHManager.h"
#include "tests/services/ads/AdsTestUtil.h"

namespace {

using Orvex::AdCardLayer;

// Works the ad and consent cards through pointer input: a test brings a card up, clicks its
// buttons by their place on the screen and checks the answer, the clock and whether the game saw
// the press. SetUp installs AdCardLayer once the base fixture is ready, since the cards are drawn
// and answered there. The rewarded card is reached through ServiceManager and the consent card
// through GDPRScript. A frame is stepped after each press before its result is read.
class CardTest : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        AdCardLayer::Install();
    }
    // ButtonRect is empty while the button is not on the screen. The ASSERT leaves only this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Press(AdCardLayer::Button b) {
        auto r = AdCardLayer::ButtonRect(b);
        ASSERT_TRUE(r);
        driver->Click({r->x + r->width / 2, r->y + r->height / 2});
    }
};

TEST_F(CardTest, RewardedCardIsWatchedThroughAndClosedWithItsButtons) {
    engine::GameObject::Create("Profile")->AddComponent<MultiplayerGames::GameHManager>();
    auto* facade = engine::GameObject::Create("ServiceManager")->AddComponent<MultiplayerGames::ServiceManager>();
    driver->Step(4);
    // A scale other than 1 tells a restored value from a plain reset to 1.
    engine::Time::timeScale = 0.5f;
    std::vector<bool> answers;
    ASSERT_TRUE(facade->ShowReward([&](bool ok) { answers.push_back(ok); }));
    driver->Step(1);
    EXPECT_TRUE(AdCardLayer::CardUp());
    EXPECT_EQ(engine::Time::timeScale, 0);
    // a press off the buttons does nothing and reaches nobody else
    driver->MouseMove({5, 5});
    driver->MouseButton(0, true);
    driver->Step(1);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    driver->MouseButton(0, false);
    driver->Step(1);
    EXPECT_TRUE(AdCardLayer::CardUp());
    ASSERT_NO_FATAL_FAILURE(Press(AdCardLayer::Button::WatchToTheEnd));
    driver->Step(1);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // Once the video is watched its button has no rectangle, so it cannot be pressed a second
    // time.
    EXPECT_FALSE(AdCardLayer::ButtonRect(AdCardLayer::Button::WatchToTheEnd));
    ASSERT_NO_FATAL_FAILURE(Press(AdCardLayer::Button::Close));
    driver->Step(1);
    EXPECT_FALSE(AdCardLayer::CardUp());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);  // the game's own scale comes back
    // Closing after the reward must not add a second answer.
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(CardTest, ConsentCardAnswersThroughItsButtons) {
    auto& consent = dynamic_cast<engine::sdk::ConsentStandIn&>(engine::sdk::Sdk::Consent());
    engine::GameObject::Create("Consent")->AddComponent<GDPRScript>();
    ASSERT_TRUE(driver->WaitUntil([&] { return consent.FormShowing(); }, 10));
    driver->Step(1);
    EXPECT_TRUE(AdCardLayer::CardUp());
    EXPECT_EQ(engine::Time::timeScale, 1);  // a form is no ad: the clock runs
    ASSERT_NO_FATAL_FAILURE(Press(AdCardLayer::Button::DoNotConsent));
    driver->Step(5);
    EXPECT_FALSE(consent.FormShowing());
    // An empty optional would mean that nobody has answered; false is a recorded refusal.
    EXPECT_EQ(consent.ConsentGiven(), std::optional<bool>(false));
}

}  // namespace
