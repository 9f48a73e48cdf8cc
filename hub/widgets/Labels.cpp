/*
 * Writes scores, remaining seconds and shoot-out kicks into text labels, and skips a label that is
 * not there. The scoreboard looks its labels up by child name one frame after Start and then
 * zeroes them, so scores are meant to be written after that. The timer and the shoot-out use label
 * references set from outside this code.
 */
#include "hub/widgets/Labels.h"

#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/TransformUtility.h"

namespace MultiplayerGames {
namespace {

// Gives an empty reference when no child has that name, which the score writers test before use.
engine::Ref<engine::Text> FindLabel(engine::Component* from, const std::string& name) {
    engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(from->transform(), name);
    if (!t) return {};
    return engine::Ref<engine::Text>(t->gameObject()->GetComponentInChildren<engine::Text>());
}

// One kick fewer; after the last one the count starts again at 4.
int NextKick(int left) { return left <= 0 ? UIShootout::kKicks - 1 : left - 1; }

}  // namespace

// --- UIScoreboard ---

void UIScoreboard::Start() {
    engine::Ref<UIScoreboard> self(this);
    // The board may be destroyed during the one-frame wait, hence the `self` test. A score written
    // to an already assigned label before this runs is replaced by "0".
    Orvex::LWatcher::ScheduleFrames(
        [self] {
            if (!self) return;
            UIScoreboard* s = self.get();
            s->player1Score = FindLabel(s, "player1Score");
            s->player2Score = FindLabel(s, "player2Score");
            s->player3Score = FindLabel(s, "player3Score");
            s->player4Score = FindLabel(s, "player4Score");
            s->ResetScore();
        },
        1);
}

// Returns the address of the field, not its label, so nullptr means "no such seat" while an empty
// reference means "seat without a label".
engine::Ref<engine::Text>* UIScoreboard::LabelOf(Player p) {
    switch (p) {
        case Player::PLAYER_1: return &player1Score;
        case Player::PLAYER_2: return &player2Score;
        case Player::PLAYER_3: return &player3Score;
        case Player::PLAYER_4: return &player4Score;
        default: return nullptr;
    }
}

void UIScoreboard::UpdateScore(Player p, int score) {
    auto* label = LabelOf(p);
    if (label && *label) (*label)->text = std::to_string(score);
}

void UIScoreboard::ResetScore() {
    for (auto* label : {&player1Score, &player2Score, &player3Score, &player4Score}) {
        if (*label) (*label)->text = "0";
    }
}

// --- UITime ---

void UITime::UpdateTime(float timeRemaining) {
    if (!time) return;
    // "F0" rounds halves away from zero
    double whole = std::round(static_cast<double>(timeRemaining));
    // For example -0.3 rounds to -0.0, which compares equal to 0 and is replaced by plain 0.
    if (whole == 0) whole = 0;  // no "-0" for a value just below zero
    time->text = engine::fmt::Number(whole, "F0");
}

// --- UIShootout ---

void UIShootout::OnEnable() {
    shootoutBlue = kKicks;
    shootoutRed = kKicks;
}

void UIShootout::UpdateShootoutBlue() {
    // From a fresh 5, successive calls show 4, 3, 2, 1, 0 and then 4 again.
    shootoutBlue = NextKick(shootoutBlue);
    if (shootoutTxtBlue) shootoutTxtBlue->text = kPrefix + std::to_string(shootoutBlue);
}

void UIShootout::UpdateShootoutRed() {
    shootoutRed = NextKick(shootoutRed);
    if (shootoutTxtRed) shootoutTxtRed->text = kPrefix + std::to_string(shootoutRed);
}

}  // namespace MultiplayerGames
