/*
 * Runs the race on time bought by the holes. Move adds seconds to a side's account, and while the
 * game is playing Update spends them frame by frame, moving that side's camel and stick. It then
 * refreshes the scoreboard and looks for a camel past the line. Awake must find the camels, sticks
 * and finish line among the children first, as the course is measured from them.
 */
#include "games/sports/camel_race/CamelRaceLM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/base/Contemplator.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/sports/camel_race/rules/CamelRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::CamelRace {

namespace {
engine::Transform* Named(engine::Transform* root, const char* name) {
    engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(root, name);
    if (!t) Orvex::Contemplator::E("CamelRace: no node named", name);
    return t;
}
}  // namespace

void CamelRaceLM::Awake() {
    Orvex::UBehavior<CamelRaceLM>::Awake();
    blueCamel = Named(transform(), "BlueCamel");
    redCamel = Named(transform(), "RedCamel");
    redStick = Named(transform(), "RedStick");
    blueStick = Named(transform(), "BlueStick");
    // The resting heights are kept because the bob is added to them afresh each frame; adding it
    // to the current y would make the camel climb.
    if (blueCamel) baseY1 = blueCamel->position().y;
    if (redCamel) baseY2 = redCamel->position().y;
    for (engine::Transform* c : transform()->children())
        if (c->gameObject()->name() == "FinishLine") finishX = c->position().x;
    // Blue's start serves for both camels, so red has to start at the same x.
    if (blueCamel) startX = blueCamel->position().x;
}

void CamelRaceLM::Start() { UICountDown::StartCountdown([] { GameManager::StartGame(true); }); }

void CamelRaceLM::Update() {
    if (!GameManager::IsPlaying()) return;
    const float dt = engine::Time::deltaTime;
    // The two accounts are separate, so both camels can run in the same frame.
    if (SpendFrame(p1Time, dt)) P1MovesForward();
    if (SpendFrame(p2Time, dt)) P2MovesForward();
    if (UIScoreboard* board = UIScoreboard::instance.get()) {
        board->UpdateScore(Player::PLAYER_1, GetP1Score());
        board->UpdateScore(Player::PLAYER_2, GetP2Score());
    }
    if (!blueCamel || !redCamel) return;
    // Tested after the moves, so a camel that crosses in this frame wins in it, with the scores
    // just shown on the board.
    if (const auto red = PastTheLine(blueCamel->position().x, redCamel->position().x, finishX)) {
        GameManager::DeclareGamesWinner(*red ? Player::PLAYER_2 : Player::PLAYER_1, GetP1Score(), GetP2Score(), 0, 0, kResultDelay, false);
        Orvex::AudioAgent::VibrateIfAllowed();
    }
}

void CamelRaceLM::MovesForward(engine::Transform* camel, engine::Transform* stick, float baseY) {
    if (!camel) return;
    const engine::Vector3 at = camel->position();
    // The fraction run, taken before this frame's move; a course of no length counts as 0 instead
    // of dividing by zero.
    const float p = finishX != startX ? (at.x - startX) / (finishX - startX) : 0;
    camel->SetPosition({at.x + engine::Time::deltaTime * velocity, BobY(baseY, p), at.z});
    if (stick) stick->SetPosition({camel->position().x, stick->position().y, stick->position().z});
}

void CamelRaceLM::P1MovesForward() { MovesForward(blueCamel.get(), blueStick.get(), baseY1); }
void CamelRaceLM::P2MovesForward() { MovesForward(redCamel.get(), redStick.get(), baseY2); }

int CamelRaceLM::GetP1Score() const { return blueCamel ? ProgressScore(blueCamel->position().x, startX, finishX) : 0; }
int CamelRaceLM::GetP2Score() const { return redCamel ? ProgressScore(redCamel->position().x, startX, finishX) : 0; }

// Time adds up rather than being replaced: holes of 0.15 and 0.1 taken together leave 0.25 s to
// run.
void CamelRaceLM::Move(float time, bool isPlayer2) { (isPlayer2 ? p2Time : p1Time) += time; }

}  // namespace MultiplayerGames::CamelRace
