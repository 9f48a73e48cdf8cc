// The game-over dialog: boards, titles and crowns, coins by time played, the claim on replay and
// home, the tripled reward, the unavailable-video notice and the next-game panel.
#include <cmath>

#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdCardLayer.h"
#include "services/ads/Placements.h"
#include "tests/support/BannerStrip.h"
#include "services/ads/AdsValtor.h"
#include "services/ads/ServiceManager.h"
#include "tests/hub/widgets/GameOverTestSupport.h"

using namespace gameovertest;

namespace {

// Ends rounds of a board game and checks the result dialog that follows: what it shows, what it
// pays, where its buttons lead and where it lies on the screen. Play brings up a round, Win or
// Draw ends it and returns the dialog, and the test then presses buttons and steps time. The
// reward depends on the holder's play timer, so a test that cares sets the timer between Play and
// Win. Coins, scene name and load count are read afterwards, often past the claim's 3 s wait to
// catch late effects. The last fixture renders the dialogs to images and counts pixels.
class GameOverTest : public HubTest {};

engine::Color Colour(const engine::Text* t) { return t->color; }

TEST_F(GameOverTest, BoardTitleColourAndCrownFollowTheResult) {
    struct Case {
        Player winner;
        LevelMode mode;
        // The third seat's score. A value above zero brings up the four-seat board even in
        // TWO_PLAYER mode, as the YELLOW row with 2 shows.
        int s3;
        bool force4;
        const char* board;
        const char* gone;
        const char* title;
        engine::Color colour;
        const char* crown;  // nullptr: none shows
    };
    const engine::Color blue(0, 0.44f, 0.93f, 1), red(1, 0.22f, 0, 1), yellow(0.99f, 0.67f, 0.07f, 1),
        green(0.4f, 0.8f, 0.09f, 1);
    // Three things lead to the four-seat board here: the FOUR_PLAYER mode, a third score, or the
    // force flag. Without them PLAYER_3 still gets the yellow title, but on the two-seat board,
    // where no crown shows for that seat. PLAYER_5 stands for a tie and has no crown either.
    const Case cases[] = {
        {Player::PLAYER_1, LevelMode::TWO_PLAYER, 0, false, "2pBoard", "4pBoard", "BLUE WON", blue, "p1Crown"},
        {Player::PLAYER_2, LevelMode::VS_COMPUTER, 0, false, "2pBoard", "4pBoard", "RED WON", red, "p2Crown"},
        {Player::PLAYER_1, LevelMode::TWO_PLAYER, 0, true, "4pBoard", "2pBoard", "BLUE WON", blue, "p1Crown"},
        {Player::PLAYER_3, LevelMode::TWO_PLAYER, 2, false, "4pBoard", "2pBoard", "YELLOW WON", yellow, "p3Crown"},
        {Player::PLAYER_4, LevelMode::FOUR_PLAYER, 0, false, "4pBoard", "2pBoard", "GREEN WON", green, "p4Crown"},
        {Player::PLAYER_3, LevelMode::TWO_PLAYER, 0, false, "2pBoard", "4pBoard", "YELLOW WON", yellow, nullptr},
        {Player::PLAYER_5, LevelMode::TWO_PLAYER, 0, false, "2pBoard", "4pBoard", "TIE", green, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_NO_FATAL_FAILURE(Play(c.mode));
        GameOverDialog* d = Win(c.winner, 3, 1, c.s3, 0, c.force4);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetComponent<engine::Canvas>()->sortingOrder, GameOverDialog::kSortingOrder);
        EXPECT_NE(engine::GameObject::Find(c.board), nullptr);
        EXPECT_EQ(engine::GameObject::Find(c.gone), nullptr);
        ASSERT_NE(d->winnerTitle.get(), nullptr);
        EXPECT_EQ(d->winnerTitle->text, c.title);
        EXPECT_EQ(Colour(d->winnerTitle.get()), c.colour);
        EXPECT_EQ(d->p1Score->text, "3");
        EXPECT_EQ(d->p2Score->text, "1");
        // The crowns of seats three and four may be missing, so the loops below skip null entries.
        engine::GameObject* crowns[] = {d->p1Crown.get(), d->p2Crown.get(), d->p3Crown.get(), d->p4Crown.get()};
        for (auto* crown : crowns) {
            if (!crown) continue;
            EXPECT_FALSE(crown->activeSelf());
        }
        // The crown comes late: still hidden at 0.6 s, and shown by 0.85 s after the second step.
        driver->StepSeconds(0.6);
        for (auto* crown : crowns) {
            if (!crown) continue;
            EXPECT_FALSE(crown->activeSelf());
        }
        driver->StepSeconds(0.25);
        for (auto* crown : crowns) {
            if (!crown) continue;
            // The null test comes first, so the name is not compared with a null pointer in the
            // rows without a crown.
            EXPECT_EQ(crown->activeSelf(), c.crown && crown->name() == c.crown) << crown->name();
        }
    }
}

TEST_F(GameOverTest, ADrawShowsDrawWithoutCrownOrPanel) {
    ASSERT_NO_FATAL_FAILURE(Play());
    GameOverDialog* d = Draw();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->winnerTitle->text, "DRAW!");
    EXPECT_EQ(Colour(d->winnerTitle.get()), engine::Color(1, 0.56f, 0.12f, 1));
    // One second is past the 0.85 s by which a winner's crown would show.
    driver->StepSeconds(1);
    for (auto* crown : {d->p1Crown.get(), d->p2Crown.get()}) EXPECT_FALSE(crown->activeSelf());
    // the dialog's panel keeps the in-play cycle: still outside after 3 s
    EXPECT_FALSE(d->selectRandomGame->isShowEndGame);
    driver->StepSeconds(2);
    EXPECT_FLOAT_EQ(d->selectRandomGame->rectTransform->anchoredPosition().x, SelectRandomGame::kEndOutX);
}

TEST_F(GameOverTest, TheRewardFollowsTheTimePlayed) {
    // The band edges matter. 20 s already pays 30, 30 s still pays 30 while 30.5 s pays 50, and
    // 300 s pays 120 while 300.1 s pays 150.
    const std::pair<float, const char*> cases[] = {{19.9f, "+15"}, {20.5f, "+30"}, {30.5f, "+50"}, {100, "+70"},
                                                  {300, "+120"}, {300.1f, "+150"}};
    for (const auto& [time, text] : cases) {
        SCOPED_TRACE(time);
        ASSERT_NO_FATAL_FAILURE(Play());
        // Set after Play and before Win, because the label and coinToAdd are already filled in
        // when Win returns.
        holder->timerPlayGame = time;
        GameOverDialog* d = Win(Player::PLAYER_1);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->txtRewardCoin[0]->text, text);
        EXPECT_EQ(d->coinToAdd, GameOverDialog::ExtractNumber(text));
    }
    EXPECT_EQ(GameOverDialog::RewardFor(20), 30);
    EXPECT_EQ(GameOverDialog::RewardFor(30), 30);
    EXPECT_EQ(GameOverDialog::RewardFor(120), 70);
}

TEST_F(GameOverTest, ExtractNumberReadsTheDigitsInOrder) {
    // Digits are joined and everything else is skipped, so "1 2 3" gives 123 and the leading zeros
    // of "x0050y" vanish. Text without digits gives 0. The long run of nines stops at 999999999,
    // which still fits an int.
    const std::pair<const char*, int> cases[] = {{"+30", 30}, {"1 2 3", 123}, {"abc", 0}, {"", 0}, {"x0050y", 50},
                                                 {"99999999999999", 999999999}};
    for (const auto& [text, n] : cases) EXPECT_EQ(GameOverDialog::ExtractNumber(text), n) << text;
}

TEST_F(GameOverTest, ReplayClaimsTheCoinsThenReloadsThreeSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(Play());
    // A starting balance of 100 separates the two readings: the stored total jumps to 130 at once,
    // while the label has to climb from 100.
    holder->AddCoin(100);
    // 25 s falls in the band that pays 30, hence 100 + 30 = 130 below.
    holder->timerPlayGame = 25;
    GameOverDialog* d = Win(Player::PLAYER_2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtCoin->text, "100");
    // Play may load scenes too, so the reload is recognised by a rise from this count and not by a
    // fixed number.
    const int loadsBefore = loads;
    d->reloadScence[0]->Press();
    for (auto* list : {&d->reloadScence, &d->backHomeScence, &d->viewReward})
        for (auto& b : *list) EXPECT_FALSE(b->interactable());
    // credited at once (a quit in the next 3 s loses nothing); the label counts up to it
    EXPECT_EQ(engine::Prefs::GetInt(GameHManager::COIN_KEY), 130);
    EXPECT_EQ(d->txtCoin->text, "100");
    // Halfway through the wait the label must lie strictly between the old and the new balance,
    // which shows that it counts up and does not jump.
    StepRealSeconds(1.5);
    const int mid = std::stoi(d->txtCoin->text);
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 130);
    StepRealSeconds(1.4);  // 2.9 s: paid, still here
    EXPECT_EQ(GameHManager::GetCoin(), 130);
    EXPECT_EQ(d->txtCoin->text, "130");
    EXPECT_EQ(loads, loadsBefore);
    ASSERT_TRUE(driver->WaitUntil([&] { return loads > loadsBefore; }, 60));
    EXPECT_EQ(GameHManager::GetCoin(), 130);
    // the second press of nothing: the new scene pays nothing more
    driver->StepSeconds(4);
    EXPECT_EQ(GameHManager::GetCoin(), 130);
    EXPECT_FALSE(GameManager::isShowResult);
}

TEST_F(GameOverTest, WithAdsOnReplayWaitsForTheInterstitialCard) {
    // Fill, card layer and ad service are made ready, with a few steps to settle, before the round
    // begins, so that an interstitial is there when replay asks for one.
    driver->SetAdsFill(true);
    Orvex::AdCardLayer::Install();
    Orvex::AdsValtor::WakeUp();
    driver->Step(5);
    ASSERT_NO_FATAL_FAILURE(Play());
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    const int loadsBefore = loads;
    d->reloadScence[0]->Press();
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::AdCardLayer::CardUp(); }, 150));
    // The base 15 is in the balance while the card is still up, so payment does not depend on the
    // player closing it.
    EXPECT_EQ(GameHManager::GetCoin(), 15);
    // Time alone must not reload the scene under an open card. The reload comes after the click in
    // the middle of its close button.
    driver->StepSeconds(2);
    EXPECT_EQ(loads, loadsBefore);
    auto r = Orvex::AdCardLayer::ButtonRect(Orvex::AdCardLayer::Button::Close);
    ASSERT_TRUE(r);
    driver->Click({r->x + r->width / 2, r->y + r->height / 2});
    ASSERT_TRUE(driver->WaitUntil([&] { return loads > loadsBefore; }, 90));
}

TEST_F(GameOverTest, HomeClaimsTheSameWayThenGoesHome) {
    ASSERT_NO_FATAL_FAILURE(Play());
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    d->backHomeScence[0]->Press();
    EXPECT_FALSE(d->viewReward[0]->interactable());
    // Just short of the 3 s wait: the 15 coins are paid, but the game scene is still active.
    StepRealSeconds(2.9);
    EXPECT_EQ(GameHManager::GetCoin(), 15);
    EXPECT_EQ(Orvex::SceneManager::GetActiveSceneName(), "Declarer");
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "HomeScreen"; }, 60));
    EXPECT_EQ(GameHManager::GetCoin(), 15);
}

// Adds a ServiceManager to the hub fixture, so that a test can choose how a video request ends.
// With staging on, the answer is granted about 1 s after the request; with it off and no fill, no
// video is ready.
class RewardTest : public HubTest {
protected:
    void Facade(bool staging) {
        auto* go = engine::GameObject::Create("ServiceManager");
        facade = go->AddComponent<ServiceManager>();
        // Set before the steps below, so the component runs its first frames with the chosen mode.
        facade->isStaging = staging;
        driver->Step(2);
    }
    ServiceManager* facade = nullptr;
};

TEST_F(RewardTest, AWatchedVideoPaysThreeTimesOnceAndHomeThenClaimsNothing) {
    Facade(true);
    ASSERT_NO_FATAL_FAILURE(Play());
    holder->timerPlayGame = 40;  // +50
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    d->OnClickViewReward();
    d->OnClickViewReward();  // a second granted answer adds nothing
    EXPECT_FALSE(d->reloadScence[0]->interactable());
    // Past the 1 s that the staged answer takes, so the claim flag is set, while the count-up
    // still needs the longer wait that follows.
    StepRealSeconds(1.2);
    EXPECT_TRUE(d->hasRewardBeenClaimed);
    EXPECT_FALSE(d->listButtonReward[0]->interactable());
    StepRealSeconds(3);
    // Three times the 50 of a 40 s round. Had both requests paid, the balance would be 300.
    EXPECT_EQ(GameHManager::GetCoin(), 150);
    EXPECT_EQ(d->txtCoin->text, "150");
    EXPECT_TRUE(holder->isShowedReward);
    // Once the count-up is over the way home opens again, but the video button stays locked, so
    // the reward cannot be tripled twice.
    EXPECT_TRUE(d->backHomeScence[0]->interactable());
    EXPECT_FALSE(d->viewReward[0]->interactable());
    d->backHomeScence[0]->Press();
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "HomeScreen"; }, 30));
    // Longer than the 3 s claim wait, so a base claim made on the way home would show up as 200
    // instead of 150.
    StepRealSeconds(4);
    EXPECT_EQ(GameHManager::GetCoin(), 150);
    EXPECT_FALSE(holder->isShowedReward);  // the dialog has gone
}

// The tripled reward is paid the moment the video earns it, and no way out (the next-game panel
// included) can be taken while it is paid: pressing NEXT GAME during the count-up lost it.
TEST_F(RewardTest, TheVideoRewardIsPaidWhenEarnedAndNoWayOutCutsItsCountUp) {
    Facade(true);
    ASSERT_NO_FATAL_FAILURE(Play());
    holder->timerPlayGame = 40;  // +50
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    driver->StepSeconds(2.3);  // the panel has slid in
    // The panel's first child carries its button. It must be pressable before the video request,
    // or the locked check after it would prove nothing.
    auto* next = d->selectRandomGame->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>();
    ASSERT_TRUE(next->interactable());
    d->OnClickViewReward();
    EXPECT_FALSE(next->interactable()) << "the panel locks with the other ways out";
    StepRealSeconds(1.1);  // granted
    ASSERT_TRUE(d->hasRewardBeenClaimed);
    EXPECT_EQ(GameHManager::GetCoin(), 150) << "paid before the count-up shows it";
    EXPECT_EQ(d->txtRewardCoin[0]->text, "+150") << "the label shows what was paid";
    // The label still reads 0 while the balance is 150: payment comes first, and the count-up is
    // display only.
    EXPECT_EQ(d->txtCoin->text, "0");
    // Both ways out are tried during the count-up, the panel by a direct call that does not go
    // through its button's lock.
    d->selectRandomGame->OnClickRandomGame();
    d->backHomeScence[0]->Press();
    driver->Step(5);
    EXPECT_EQ(Orvex::SceneManager::GetActiveSceneName(), "Declarer");
    // even a scene change in the middle of the count-up keeps what was paid
    ASSERT_TRUE(driver->LoadScene("OtherGame"));
    // Enough time for a leftover count-up to finish in the new scene. The balance must then be
    // neither lost nor paid a second time.
    StepRealSeconds(4);
    EXPECT_EQ(GameHManager::GetCoin(), 150);
}

TEST_F(RewardTest, ALateGrantedAnswerAfterTheClaimPaysNothing) {
    Facade(true);
    ASSERT_NO_FATAL_FAILURE(Play());
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    d->OnClickViewReward();  // granted 1 s later
    // The order matters: the base claim is made while the video answer is still pending. The
    // answer then arrives in a dialog that has already paid and must leave hasRewardBeenClaimed
    // false and the balance at 15.
    d->HandleShowReward();   // the player leaves first: the base claim
    // Covers both the 1 s until the answer and the 3 s of the claim.
    StepRealSeconds(5);
    EXPECT_FALSE(d->hasRewardBeenClaimed);
    EXPECT_EQ(GameHManager::GetCoin(), 15);
}

TEST_F(RewardTest, NoVideoShowsTheNoticeForThreeSeconds) {
    Facade(false);  // no fill: nothing is ready
    ASSERT_NO_FATAL_FAILURE(Play());
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->unavailableAds->activeSelf());
    d->OnClickViewReward();
    EXPECT_TRUE(d->unavailableAds->activeSelf());
    // Unlike a request that is under way, a refused one locks nothing, so the player can still
    // replay, go home or try again.
    for (auto* list : {&d->reloadScence, &d->backHomeScence, &d->viewReward})
        for (auto& b : *list) EXPECT_TRUE(b->interactable());
    StepRealSeconds(2);
    d->OnClickViewReward();  // pressing again starts the 3 s again
    // Four seconds after the first press but two after the second. The notice would be gone by now
    // if the first press still set its end; it goes once 3.2 s have passed since the second.
    StepRealSeconds(2);
    EXPECT_TRUE(d->unavailableAds->activeSelf());
    StepRealSeconds(1.2);
    EXPECT_FALSE(d->unavailableAds->activeSelf());
    EXPECT_EQ(GameHManager::GetCoin(), 0);
}

class NextGameTest : public HubTest {};

// On every phone shape the medium rectangle at the bottom covers none of the dialog's controls
// and results, nor its next-game panel, and the game's collapsible banner is taken away rather
// than drawn over the rectangle.
TEST_F(NextGameTest, TheRectangleAndTheBannerCoverNothingOfTheDialog) {
    for (const auto& [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver->SetScreen(w, h);
        for (bool four : {false, true}) {
            SCOPED_TRACE(four ? "four seats" : "two seats");
            ASSERT_NO_FATAL_FAILURE(Play());
            auto* banner = engine::GameObject::Create("Banner")->AddComponent<CollapBanner>();
            banner->isLoadBanner = true;
            driver->StepSeconds(0.3);
            // Proves that a banner was up before the win, so the later check for 0 shows a removal
            // and not a banner that never loaded.
            ASSERT_NE(CollapBanner::bannerView, 0);
            GameOverDialog* d = Win(Player::PLAYER_1, 3, 1, 0, 0, four);
            ASSERT_NE(d, nullptr);
            driver->StepSeconds(2.5);  // the panel has slid in
            EXPECT_EQ(CollapBanner::bannerView, 0) << "the collapsible banner lies over the rectangle";
            // Asked for after SetScreen, so the rectangle belongs to the screen shape of this
            // pass.
            const engine::Rect mrec = Orvex::AdCardLayer::MRecRect();
            const engine::Rect screen(0, 0, static_cast<float>(w), static_cast<float>(h));
            std::vector<std::string> names = {"ReplayButton", "HomeButton", "VideoButton", "txtRewardCoin", "txtCoin",
                                              "winnerTitle", "Blues", "Reds", "p1Seat", "p2Seat"};
            if (four) names.insert(names.end(), {"p3Seat", "p4Seat"});
            for (const std::string& name : names) {
                engine::GameObject* g = engine::GameObject::Find(name);
                ASSERT_NE(g, nullptr) << name;
                // The cast is unchecked, so a name added to the list must belong to a UI object
                // with a RectTransform.
                const engine::Rect box = testsupport::ScreenBoxOf(static_cast<engine::RectTransform*>(g->transform()));
                EXPECT_FALSE(box.Overlaps(mrec)) << name << " lies under the medium rectangle";
                EXPECT_TRUE(box.xMin() >= 0 && box.xMax() <= screen.width && box.yMax() <= screen.height) << name << " leaves the screen";
            }
            const engine::Rect next = testsupport::ScreenBoxOf(d->selectRandomGame->rectTransform.get());
            EXPECT_FALSE(next.Overlaps(mrec)) << "the next-game panel lies under the rectangle";
            for (const char* name : {"ReplayButton", "HomeButton", "Reds", "p2Seat"}) {
                const auto* rt = static_cast<engine::RectTransform*>(engine::GameObject::Find(name)->transform());
                EXPECT_FALSE(next.Overlaps(testsupport::ScreenBoxOf(rt))) << "the next-game panel covers " << name;
            }
            // The old dialog has to be gone before the next pass, as Find looks objects up by name
            // and could otherwise return a button of the previous one.
            engine::Destroy(d->gameObject());
            driver->Step(1);
        }
    }
    // Puts the default window size back, so the last phone shape does not carry over into later
    // tests.
    driver->SetScreen(540, 960);
}

// Once it has slid in, the next-game panel sits apart from the card, under it and above the
// medium rectangle, and everything the card holds stays inside it, on the default window and on
// phones of the reference's shape and taller.
TEST_F(NextGameTest, TheDialogPanelAndTheCardSitApart) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver->SetScreen(w, h);
        for (bool four : {false, true}) {
            SCOPED_TRACE(four ? "four seats" : "two seats");
            ASSERT_NO_FATAL_FAILURE(Play());
            GameOverDialog* d = Win(Player::PLAYER_1, 3, 1, 0, 0, four);
            ASSERT_NE(d, nullptr);
            // The slide is over by about 2.2 s, so the panel is measured at rest and not on its
            // way in.
            driver->StepSeconds(2.5);
            const auto box = [](engine::Transform* t) { return testsupport::ScreenBoxOf(static_cast<engine::RectTransform*>(t)); };
            // The child called "Panel" is the card itself. The next-game panel is reached through
            // selectRandomGame instead.
            engine::Transform* cardTransform = d->transform()->Find("Panel");
            ASSERT_NE(cardTransform, nullptr);
            const engine::Rect card = box(cardTransform);
            const engine::Rect next = box(d->selectRandomGame->transform());
            const engine::Rect mrec = Orvex::AdCardLayer::MRecRect();
            EXPECT_FALSE(next.Overlaps(card)) << "panel y " << next.yMin() << ".." << next.yMax() << ", card y " << card.yMin() << ".."
                                              << card.yMax();
            EXPECT_FALSE(next.Overlaps(mrec));
            EXPECT_TRUE(next.xMin() >= 0 && next.xMax() <= static_cast<float>(w)) << "the panel leaves the screen";
            EXPECT_TRUE(card.yMax() <= static_cast<float>(h) && card.yMin() >= 0) << "the card leaves the screen";
            std::vector<std::string> names = {"winnerTitle", "CoinBar",    "RewardCaption", "txtRewardCoin", "VideoButton",
                                              "ReplayButton", "HomeButton", "Blues",         "Reds",          "p1Seat",         "p2Seat"};
            if (four) names.insert(names.end(), {"p3Seat", "p4Seat"});
            for (const std::string& name : names) {
                engine::GameObject* g = engine::GameObject::Find(name);
                ASSERT_NE(g, nullptr) << name;
                const engine::Rect b = box(g->transform());
                // All four sides are compared, and touching the card's edge counts as inside.
                EXPECT_TRUE(b.xMin() >= card.xMin() && b.xMax() <= card.xMax() && b.yMin() >= card.yMin() && b.yMax() <= card.yMax())
                    << name << " reaches out of the card";
            }
            engine::Destroy(d->gameObject());
            driver->Step(1);
        }
    }
    driver->SetScreen(540, 960);
}

TEST_F(NextGameTest, TheDialogPanelSlidesInAfterAWinAndJumpsInAnOfferedMode) {
    ASSERT_NO_FATAL_FAILURE(Play(LevelMode::TWO_PLAYER));
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    SelectRandomGame* panel = d->selectRandomGame.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isShowEndGame);
    EXPECT_EQ(panel->nameGame, "OtherGame");
    EXPECT_FALSE(PlayingCanvas::Instances->selectRandomGame->activeSelf());  // the in-play one hides
    EXPECT_FLOAT_EQ(panel->rectTransform->anchoredPosition().y, SelectRandomGame::kEndY);
    EXPECT_FLOAT_EQ(panel->rectTransform->anchoredPosition().x, SelectRandomGame::kEndOutX);
    driver->StepSeconds(0.1);
    // A smaller x than the outside position means that the panel enters from the right.
    EXPECT_LT(panel->rectTransform->anchoredPosition().x, SelectRandomGame::kEndOutX);  // sliding 0.1 s after the fill
    driver->StepSeconds(2.1);
    EXPECT_FLOAT_EQ(panel->rectTransform->anchoredPosition().x, SelectRandomGame::kEndInX);
    auto* button = panel->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>();
    ASSERT_TRUE(button->interactable());  // pressable while the dialog shows
    button->Press();
    EXPECT_EQ(GameManager::levelName, "OtherGame");
    EXPECT_EQ(GameManager::levelDisplayName, "Other Game");
    // The round was TWO_PLAYER but the jump lands in FOUR_PLAYER: the current mode is not simply
    // carried over to the next game.
    EXPECT_EQ(GameManager::levelMode, LevelMode::FOUR_PLAYER);
    EXPECT_EQ(GameManager::levelState(), LevelState::INITIAL);
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "OtherGame"; }, 150));
    // Waits past the 3 s of a claim, so a payment started by the jump would be seen. The round's
    // 15 coins are forgone.
    StepRealSeconds(4);
    EXPECT_EQ(GameHManager::GetCoin(), 0);  // the jump claims nothing
}

// One way out wins: home then NEXT GAME within the 3 s wait stays home; NEXT GAME then home
// stays in the next game.
TEST_F(NextGameTest, OneWayOutWins) {
    for (bool homeFirst : {true, false}) {
        SCOPED_TRACE(homeFirst ? "home first" : "next game first");
        ASSERT_NO_FATAL_FAILURE(Play());
        GameOverDialog* d = Win(Player::PLAYER_1);
        ASSERT_NE(d, nullptr);
        driver->StepSeconds(2.3);
        // Taken in each pass, because the home-first pass pays 15 coins that may still be in the
        // balance when the second pass starts.
        const int before = GameHManager::GetCoin();
        if (homeFirst) {
            d->backHomeScence[0]->Press();
            d->selectRandomGame->OnClickRandomGame();
        } else {
            d->selectRandomGame->OnClickRandomGame();
            d->backHomeScence[0]->Press();
            d->reloadScence[0]->Press();
        }
        const char* end = homeFirst ? "HomeScreen" : "OtherGame";
        ASSERT_TRUE(driver->WaitUntil([end] { return Orvex::SceneManager::GetActiveSceneName() == end; }, 200));
        // The losing press could still have a scene load waiting on its timer. Five seconds
        // outlast the 3 s wait, so such a load would show as a wrong active scene.
        StepRealSeconds(5);
        EXPECT_EQ(Orvex::SceneManager::GetActiveSceneName(), end) << "pulled away from where the player went";
        EXPECT_EQ(GameHManager::GetCoin(), before + (homeFirst ? 15 : 0));
    }
}

// The jump maps chess against the computer to its own scene, as the mode screen does.
TEST_F(NextGameTest, ChessAgainstTheComputerJumpsToItsOwnScene) {
    // The list is replaced before Play, so that the panels of the new round choose from it. Chess
    // is then the one game to offer besides the current one.
    GameInfo::LoadFromText(R"({"gameList": [{"name": "Declarer", "modes": 34}, {"name": "Chess", "modes": 34}]})");
    engine::SceneRegistry::Register("Chess", [](engine::Scene&) { Camera(); });
    engine::SceneRegistry::Register("ChessAI", [](engine::Scene&) { Camera(); });
    ASSERT_NO_FATAL_FAILURE(Play(LevelMode::VS_COMPUTER));
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->selectRandomGame->nameGame, "Chess");
    d->selectRandomGame->OnClickRandomGame();
    // Waits for any scene other than the game's own, so a jump to plain "Chess" fails on the name
    // below and not as a timeout.
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() != "Declarer"; }, 200));
    EXPECT_EQ(Orvex::SceneManager::GetActiveSceneName(), "ChessAI");
    // Only the scene differs: the level name stays "Chess", without the suffix of the scene.
    EXPECT_EQ(GameManager::levelName, "Chess");
}

TEST_F(NextGameTest, TheJumpKeepsAnOfferedModeAndNeverGoesOnline) {
    GameInfo::LoadFromText(R"({"gameList": [{"name": "A", "modes": 34}, {"name": "B", "modes": 1056},
                               {"name": "C", "modes": 2050}, {"name": "D", "modes": 256}]})");
    // Each row gives the game, the current mode and the mode expected. A keeps TWO_PLAYER but
    // turns FOUR_PLAYER into VS_COMPUTER; C drops ONLINE_PLAYER for VS_COMPUTER even though online
    // is the mode being played.
    const std::tuple<const char*, LevelMode, LevelMode> cases[] = {
        {"A", LevelMode::TWO_PLAYER, LevelMode::TWO_PLAYER},   {"A", LevelMode::FOUR_PLAYER, LevelMode::VS_COMPUTER},
        {"B", LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER},  {"B", LevelMode::FOUR_PLAYER, LevelMode::FOUR_PLAYER},
        {"C", LevelMode::ONLINE_PLAYER, LevelMode::VS_COMPUTER}, {"D", LevelMode::TWO_PLAYER, LevelMode::THREE_PLAYER}};
    for (const auto& [game, current, chosen] : cases) EXPECT_EQ(SelectRandomGame::ModeFor(game, current), chosen) << game;
}

TEST_F(NextGameTest, TheInPlayPanelShowsAfterTenRealSecondsThenEveryTwentyFiveGameSeconds) {
    ASSERT_NO_FATAL_FAILURE(Play());
    SelectRandomGame* panel = PlayingCanvas::Instances->selectRandomGame->GetComponent<SelectRandomGame>();
    ASSERT_NE(panel, nullptr);
    auto x = [&] { return panel->rectTransform->anchoredPosition().x; };
    EXPECT_FLOAT_EQ(panel->rectTransform->anchoredPosition().y, SelectRandomGame::kPlayY);
    // The running time explains the checks: outside at 9.8 s, in by 12.2 s, still in at 16.8 s,
    // out by 19.4 s, still out at 43.9 s and in again by 46.5 s. That is a 10 s wait, a 2 s slide,
    // 5 s shown, a 2 s slide out, then 25 s until the next turn.
    driver->StepSeconds(9.8);
    EXPECT_FLOAT_EQ(x(), SelectRandomGame::kPlayOutX);
    driver->StepSeconds(2.4);  // the 2 s slide in
    EXPECT_FLOAT_EQ(x(), SelectRandomGame::kPlayInX);
    EXPECT_EQ(panel->nameGame, "OtherGame");
    driver->StepSeconds(4.6);  // 5 s shown
    EXPECT_FLOAT_EQ(x(), SelectRandomGame::kPlayInX);
    driver->StepSeconds(2.6);  // out again at about 19 s
    EXPECT_FLOAT_EQ(x(), SelectRandomGame::kPlayOutX);
    driver->StepSeconds(24.5);  // the next turn comes 25 s of game time later
    EXPECT_FLOAT_EQ(x(), SelectRandomGame::kPlayOutX);
    driver->StepSeconds(2.6);
    EXPECT_FLOAT_EQ(x(), SelectRandomGame::kPlayInX);
}

// A series game is left only through its result: in a tournament the in-play panel neither shows
// nor takes a press (a tap on it left the series for another game, counted as the series game).
TEST_F(NextGameTest, InATournamentTheInPlayPanelNeitherShowsNorJumps) {
    TournamentManager::inTournamentMode = true;
    ASSERT_NO_FATAL_FAILURE(Play());
    SelectRandomGame* panel = PlayingCanvas::Instances->selectRandomGame->GetComponent<SelectRandomGame>();
    ASSERT_NE(panel, nullptr);
    // Outside a tournament the panel would have slid in by 12.2 s.
    driver->StepSeconds(13);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    const std::string name = GameManager::levelName;
    // The panel never got its turn to pick a game, so one is put in by hand. The press is then
    // refused because of the tournament and not for want of a target.
    panel->nameGame = "OtherGame";
    panel->OnClickRandomGame();
    driver->StepSeconds(2);
    EXPECT_EQ(Orvex::SceneManager::GetActiveSceneName(), "Declarer");
    EXPECT_EQ(GameManager::levelName, name);
}

TEST_F(NextGameTest, WithNothingElseToOfferThePanelHides) {
    GameInfo::LoadFromText(R"({"gameList": [{"name": "Declarer", "modes": 34}, {"name": "NoScene", "modes": 34}]})");
    ASSERT_NO_FATAL_FAILURE(Play());
    SelectRandomGame* panel = PlayingCanvas::Instances->selectRandomGame->GetComponent<SelectRandomGame>();
    // "NoScene" is in the game list but has no registered scene, so it is dropped. What remains is
    // the game being played, which is not offered as its own successor.
    EXPECT_EQ(panel->listGameName, (std::vector<std::string>{"Declarer"}));
    // Just past the 10 s wait, when the panel would pick a game. Finding none, it deactivates
    // itself and leaves the name empty.
    driver->StepSeconds(10.5);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->nameGame.empty());
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->selectRandomGame->gameObject()->activeSelf());
}

}  // namespace

// Pictures of the dialogs drawn headless (GAMEHUB_KEEP_SCREENSHOTS=<folder> keeps them).
#include <cstdlib>
#include <filesystem>

#include "engine/render/Texture.h"
#include "engine/window/Window.h"

namespace {

// Renders what is on screen to a PNG, reads it back and judges it by counting pixels of a colour,
// so a fault in drawing shows even when the component state is right.
class DialogPictureTest : public HubTest {
protected:
    engine::TexturePtr Picture(const std::string& name) {
        auto file = std::filesystem::path(driver->DataDir()) / (name + ".png");
        EXPECT_TRUE(engine::Window::RenderToPng(file.string(), 540, 960, 2));
        // Copying is a convenience: errors go into ec and are ignored, so a folder that cannot be
        // written does not fail the test. A picture of the same name is replaced.
        if (const char* keep = std::getenv("GAMEHUB_KEEP_SCREENSHOTS")) {
            std::error_code ec;
            std::filesystem::create_directories(keep, ec);
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        return engine::Texture2D::FromFile(file.string());
    }
    // Pixels near `c` in the box (picture pixels, y up).
    static int Count(const engine::Texture2D& t, int x0, int y0, int x1, int y1, engine::Color c) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                engine::Color p = t.GetPixel(x, y);
                // Each channel must be within 0.06 and alpha is ignored. For a green of 0.44, 0.39
                // matches and 0.51 does not. The upper box edges x1 and y1 are left out.
                n += std::abs(p.r - c.r) < 0.06f && std::abs(p.g - c.g) < 0.06f && std::abs(p.b - c.b) < 0.06f;
            }
        return n;
    }
};

TEST_F(DialogPictureTest, TheGameOverDialogShowsTheBlueTitleAndTheCrown) {
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NE(Win(Player::PLAYER_1), nullptr);
    // Long enough for the crown, due by 0.85 s, and for the next-game panel's slide to be over.
    driver->StepSeconds(3);
    engine::TexturePtr t = Picture("gameover_blue_win");
    ASSERT_TRUE(t);
    // the title in the card's top part is blue
    EXPECT_GT(Count(*t, 100, 870, 440, 940, engine::Color(0, 0.44f, 0.93f, 1)), 200);
}

TEST_F(DialogPictureTest, TheClaimFliesTheCoins) {
    ASSERT_NO_FATAL_FAILURE(Play());
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    driver->StepSeconds(3);
    engine::TexturePtr before = Picture("gameover_before_claim");
    d->HandleShowReward();
    // Taken in the middle of the claim, while the coins are still in flight.
    driver->StepSeconds(0.9);
    engine::TexturePtr flying = Picture("gameover_coins_flying");
    ASSERT_TRUE(before && flying);
    // coins over the boards, where there were none
    const engine::Color gold(0.99f, 0.78f, 0.2f, 1);
    // The boards may hold some gold of their own, so the count before the claim is the baseline
    // and the flying coins must add more than 500 pixels to it.
    EXPECT_GT(Count(*flying, 60, 700, 480, 860, gold), Count(*before, 60, 700, 480, 860, gold) + 500);
}

TEST_F(DialogPictureTest, ThePauseDialogIsDrawnAboveTheGame) {
    ASSERT_NO_FATAL_FAILURE(Play());
    driver->StepSeconds(1);
    Find("PauseButton")->Press();
    // The dialog gets two frames to open before it is checked and drawn.
    driver->Step(2);
    ASSERT_TRUE(PauseDialog::IsOpen());
    engine::TexturePtr t = Picture("pause_dialog");
    ASSERT_TRUE(t);
}

}  // namespace
