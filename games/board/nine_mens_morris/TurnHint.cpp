/*
 * Shows one line of advice to the side to move. Each LateUpdate builds the line with Text, from
 * the manager's game, its move state and the stone being dragged, and puts it on one of two labels
 * while the other is hidden. Nudge sets a deadline on engine time that Text reads, then runs
 * LateUpdate itself, so the answer to an idle tap takes the same route as the ordinary hint.
 */
#include "games/board/nine_mens_morris/TurnHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "games/board/nine_mens_morris/GameManagerNineMen.h"
#include "games/board/nine_mens_morris/Stone.h"
#include "hub/widgets/PlayersTurn.h"

namespace MultiplayerGames::NineMensMorris {

void TurnHint::Awake() { instance = this; }

namespace {
// The hub's turn banner of seat 1 (bottom) or 2 (top) is flashing in the hint's place.
bool BannerFlashing(bool top) {
    UIPlayersTurn* turn = UIPlayersTurn::instance.get();
    const engine::Image* banner = turn ? (top ? turn->player2Turn : turn->player1Turn).get() : nullptr;
    return banner && banner->gameObject()->activeInHierarchy() && banner->color.a > 0.01f;
}
}  // namespace

std::string TurnHint::Text() const {
    const GameManagerNineMen* gm = GameManagerNineMen::Instances.get();
    if (!gm || gm->Game.IsGameOver()) return "";
    const int side = gm->Game.CurrentPlayer;
    const std::string who = side == 1 ? "BLUE'S TURN" : "RED'S TURN";
    // On the computer's turn the line names the side only, since the person has nothing to tap
    // then.
    if (gm->playWithBot && side != 1) return who;
    const bool placing = gm->Game.AvailableStones[static_cast<size_t>(side - 1)] > 0;
    if (gm->MoveState == MoveState::RemoveStone) return who + "\nTAP A STONE OF THE OTHER SIDE TO TAKE IT";
    const bool picked = Stone::draggingStone() != nullptr;
    // A picked stone ends the answer before its deadline, because the advice to pick one has then
    // been followed.
    if (!picked && engine::Time::time < nudgedUntil_)
        return placing ? who + "\nFIRST TAP A STONE BY THE BOARD" : who + "\nFIRST TAP ONE OF YOUR STONES";
    if (placing) return who + (picked ? "\nNOW TAP A POINT TO PUT IT ON" : "\nTAP A STONE BY THE BOARD, THEN A POINT");
    return who + (picked ? "\nNOW TAP A POINT TO MOVE IT TO" : "\nTAP ONE OF YOUR STONES, THEN A POINT");
}

void TurnHint::LateUpdate() {
    const GameManagerNineMen* gm = GameManagerNineMen::Instances.get();
    // with two people the line faces the side to move; against the computer it stays at the bottom
    const bool topSide = gm && !gm->playWithBot && gm->Game.CurrentPlayer == 2 && top;
    const std::string text = Text();
    for (engine::Text* label : {bottom.get(), top.get()}) {
        if (!label) continue;
        const bool atTop = label == top.get();
        // An empty text hides both labels, and a label gives way only to the banner on its own
        // side.
        const bool shown = !text.empty() && atTop == topSide && !BannerFlashing(atTop);
        if (label->gameObject()->activeSelf() != shown) label->gameObject()->SetActive(shown);
        if (shown && label->text != text) label->text = text;
    }
}

void TurnHint::Nudge() {
    nudgedUntil_ = engine::Time::time + kNudgeSeconds;
    // the answer takes the place of a turn banner still flashing there
    if (UIPlayersTurn* turn = UIPlayersTurn::instance.get(); turn && (BannerFlashing(false) || BannerFlashing(true))) turn->HideAll();
    // Run at once so that the text and the active label are current before the loop below looks
    // for the label to punch.
    LateUpdate();
    for (engine::Text* label : {bottom.get(), top.get()}) {
        if (!label || !label->gameObject()->activeSelf()) continue;
        engine::Transform* t = label->transform();
        // Completing a running punch puts the scale back at rest, so quick taps do not start a new
        // punch from a swollen label.
        engine::DOKill(t, true);
        engine::DOPunchScale(t, engine::Vector3::one() * kNudgePunch, kNudgePunchTime);
    }
}

}  // namespace MultiplayerGames::NineMensMorris
