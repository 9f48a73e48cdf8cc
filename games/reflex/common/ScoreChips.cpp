/*
 * Swaps the placement of two score chips by exchanging anchors, position and rotation. Calling it
 * twice restores the first layout.
 */
#include "games/reflex/common/ScoreChips.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace MultiplayerGames::ScoreChips {

void PutBlueOnTop(engine::Transform* scoreboard) {
    if (!scoreboard) return;
    auto* blue = dynamic_cast<engine::RectTransform*>(scoreboard->Find("player1Score"));
    auto* red = dynamic_cast<engine::RectTransform*>(scoreboard->Find("player2Score"));
    if (!blue || !red) return;
    // Blue's values are copied before blue is moved; read afterwards they would already be red's,
    // and both chips would end up in one place.
    const engine::Vector2 bMin = blue->anchorMin(), bMax = blue->anchorMax(), bPos = blue->anchoredPosition();
    const engine::Quaternion bRot = blue->localRotation();
    blue->SetAnchors(red->anchorMin(), red->anchorMax());
    blue->SetAnchoredPosition(red->anchoredPosition());
    blue->SetLocalRotation(red->localRotation());
    red->SetAnchors(bMin, bMax);
    red->SetAnchoredPosition(bPos);
    red->SetLocalRotation(bRot);
}

}  // namespace MultiplayerGames::ScoreChips
