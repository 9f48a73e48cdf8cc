#pragma once
// A headless hub for tournament tests: a catalogue of n stub games that each declare the next
// result of a script through the game contract, the real home screen, the tournament screens and
// the dialog templates.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "framework/resets/FrameworkResets.h"
#include "framework/scheduling/Watchers.h"
#include "hub/theme/Theme.h"
#include "hub/tournament/TournamentManager.h"
#include "hub/tournament/screens/TournamentScreens.h"
#include "hub/widgets/GameOverDialog.h"
#include "hub/widgets/WidgetTemplates.h"
#include "services/ads/AdCardLayer.h"
#include "services/ads/AdsValtor.h"
#include "tests/hub/modescreen/HubScreenTestSupport.h"

namespace tournamenttest {

using namespace MultiplayerGames;

// Declares the next scripted result as soon as it plays: 'B' blue wins, 'R' red, 'D' a draw,
// 'Y' a yellow win. Records the games it was loaded as.
class StubGame : public engine::Component {
public:
    static inline std::deque<char> script;
    static inline std::vector<std::string> played;
    void Start() override {
        played.push_back(GameManager::levelName);
        GameManager::StartGame(true);
    }
    void Update() override {
        if (!GameManager::IsPlaying() || script.empty()) return;
        const char c = script.front();
        script.pop_front();
        if (c == 'D') GameManager::DeclareGamesDraw(1, 1, 0, 0);
        else GameManager::DeclareGamesWinner(c == 'B' ? Player::PLAYER_1 : c == 'R' ? Player::PLAYER_2 : Player::PLAYER_3, 1, 0, 0, 0);
    }
};

inline std::string GameName(int i) { return "Stub" + std::string(i < 10 ? "0" : "") + std::to_string(i); }

// n tournament games (mask 34) and one two-player-only game that no tournament may draw.
inline std::string Catalogue(int n) {
    std::string s = R"({"gameList": [)";
    for (int i = 0; i < n; ++i) s += R"({"name": ")" + GameName(i) + R"(", "guide": "", "modes": 34},)";
    return s + R"({"name": "TwoOnly", "guide": "", "modes": 32}]})";
}

class TournamentTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        // every later reset of the runtime puts the framework back too (its loading lock)
        Orvex::RegisterFrameworkResets();
        HubTest::SetUp();
        TournamentManager::Reset();
        StubGame::script.clear();
        StubGame::played.clear();
        RegisterWidgetTemplates();
        RegisterTournament();
        UseGames(40);
    }
    void TearDown() override {
        HubTest::TearDown();
        TournamentManager::Reset();
    }
    void UseGames(int n) {
        GameInfo::LoadFromText(Catalogue(n));
        for (int i = 0; i < n; ++i)
            engine::SceneRegistry::Register(GameName(i), [](engine::Scene&) {
                auto* cam = engine::GameObject::Create("Main Camera");
                cam->SetTag("MainCamera");
                cam->AddComponent<engine::Camera>();
                engine::GameObject::Create("Stub")->AddComponent<StubGame>();
            });
    }
    static std::string Active() { return Orvex::SceneManager::GetActiveSceneName(); }
    bool WaitFor(const std::string& scene, int frames = 600) {
        return driver.WaitUntil([&] { return Active() == scene; }, frames);
    }
    // Introduction, mode, difficulty at its middle, play: the progress screen of the first game.
    void StartThroughScreens(const std::string& modeButton) {
        ASSERT_TRUE(driver.LoadScene("TournamentIntroduction"));
        driver.Step(2);
        ASSERT_TRUE(driver.ClickUI(modeButton));
        ASSERT_TRUE(WaitFor("TournamentDifficulty"));
        driver.Step(2);
        ASSERT_TRUE(driver.ClickUI("PlayButton"));
        ASSERT_TRUE(WaitFor("TournamentProgress"));
        driver.Step(2);
    }
    // Turns ad fill on; every interstitial offered after that shows a card.
    void AdsOn() {
        driver.SetAdsFill(true);
        Orvex::AdCardLayer::Install();
        Orvex::AdsValtor::WakeUp();
        driver.Step(5);
    }
    // From the progress screen: the next game is played to its scripted result and its banner
    // runs out. Cards on the way are closed and counted.
    void PlayNext(char result) {
        StubGame::script.push_back(result);
        Orvex::AdsValtor::lastFullScreenAdTime = -1000000;  // no cool-down between games here
        ASSERT_TRUE(driver.ClickUI("NextGame"));
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::levelState() == LevelState::OVER; }, 600));
        for (int frame = 0; frame < 600; ++frame) {
            if (Orvex::AdCardLayer::CardUp()) {
                using Button = Orvex::AdCardLayer::Button;
                // the first run's consent form is answered, ad cards closed
                auto consent = Orvex::AdCardLayer::ButtonRect(Button::Consent);
                auto close = Orvex::AdCardLayer::ButtonRect(Button::Close);
                auto r = consent ? consent : close;
                if (r) {  // drawn from the card's first frame on
                    if (!consent) ++cardsClosed;
                    driver.Click({r->x + r->width / 2, r->y + r->height / 2});
                    continue;
                }
            }
            if (Active() == "TournamentProgress" || Active() == "TournamentEnd") break;
            driver.Step();
        }
        ASSERT_TRUE(Active() == "TournamentProgress" || Active() == "TournamentEnd") << Active();
        driver.Step(2);
    }
    // Interstitial requests so far, shown or declined.
    size_t Offers() const {
        return log.Count("Showing Interstital Ad") + log.Count("Interstitial ad is not ready");
    }
    static engine::Text* Label(const std::string& name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        return g ? g->GetComponent<engine::Text>() : nullptr;
    }
    static engine::Image* Picture(const std::string& name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        return g ? g->GetComponent<engine::Image>() : nullptr;
    }
    static std::string UnderText(const std::string& parent) {
        engine::GameObject* g = engine::GameObject::Find(parent);
        engine::Transform* t = g ? g->transform()->Find("Text") : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }

    int cardsClosed = 0;
};

}  // namespace tournamenttest
