#pragma once
// Shared by the online sea battle tests: the scenes registered and the online mode set, as the
// mode screen leaves them before an online match.
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "games/online/sea_battle/SceneValues.h"
#include "games/online/sea_battle/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/games/online/room/RoomTestSupport.h"

namespace seabattletest {

using namespace MultiplayerGames;

class SeaBattleOnlineTest : public roomtest::OnlineRoomTest {
protected:
    void SetUp() override {
        OnlineRoomTest::SetUp();
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        SeaBattle::RegisterBattleShip();
        GameManager::levelMode = LevelMode::ONLINE_PLAYER;
        GameManager::levelName = SeaBattle::SceneValues::kSceneName;
    }
};

}  // namespace seabattletest
