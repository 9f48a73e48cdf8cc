#pragma once
// Shared by the online Ludo tests: the online scene loaded in a room of two ids, its pieces, and
// the set-up of positions and faces applied alike on both devices.
#include <string>

#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "games/online/ludo/LudoGameManagerOnline.h"
#include "games/online/ludo/SceneValues.h"
#include "games/online/ludo/scene.h"
#include "games/online/room/GameOverOnline.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/games/online/ludo/LudoTestSupport.h"
#include "tests/hub/modescreen/HubScreenTestSupport.h"

namespace ludotest {

using namespace MultiplayerGames;
using namespace MultiplayerGames::Ludo;

class LudoOnlineTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        hubtest::HubTest::SetUp();
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        RegisterLudo();
        PlayerDice::nextFaces.clear();
    }
    void TearDown() override {
        PlayerDice::nextFaces.clear();
        hubtest::HubTest::TearDown();
    }
    // The online scene in room "own___other" (ids ordered), against the substitute or a person.
    void LoadRoom(int own, int other, bool substitute) {
        auto* client = ApiConnector::Instance();
        client->userId = std::to_string(own);
        client->roomId = std::to_string(std::min(own, other)) + "___" + std::to_string(std::max(own, other));
        SocketManagerVexa::Instances()->isFakeOnline = substitute;
        GameManager::levelMode = LevelMode::ONLINE_PLAYER;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kOnlineSceneName));
        m = LudoGameManagerOnline::Instance.get();
        ASSERT_NE(m, nullptr);
    }
    void WaitPlaying() {
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 300));
        driver.Step(1);
    }
    Dice* Token(DiceColor c, int i) { return m->AllTokens(c)[static_cast<size_t>(i)].get(); }
    PlayerDice* Die(DiceColor c) { return m->DieOf(c); }
    // Puts a token on path index `pos` as if it had walked there (the last index: finished).
    void Place(DiceColor c, int i, int pos) { PlaceToken(*m, c, i, pos); }
    // The board cell each token stands on (-1 in base), Blue's then Green's, in token order.
    std::vector<int> Cells(DiceColor first, DiceColor second) {
        std::vector<int> out;
        for (DiceColor c : {first, second})
            for (int i = 0; i < 4; ++i) {
                Dice* d = Token(c, i);
                out.push_back(d->canSpawn ? -1 : PathOf(c)[static_cast<size_t>(d->pos)]);
            }
        return out;
    }
    std::string ResultTitle() {
        GameOverOnline* p = m->gameOverOnline.get();
        return p && p->winnerTitle ? p->winnerTitle->text : std::string();
    }

    LudoGameManagerOnline* m = nullptr;
};

}  // namespace ludotest
