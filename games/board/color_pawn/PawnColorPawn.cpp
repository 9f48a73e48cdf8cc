/*
 * Forwards a click on the Button beside this component to ColorPawnManager; without a button
 * nothing is hooked up, and a click after the pawn is gone is ignored.
 */
#include "games/board/color_pawn/PawnColorPawn.h"

#include "engine/ui/Widgets.h"
#include "games/board/color_pawn/ColorPawnManager.h"

namespace MultiplayerGames {

void PawnColorPawn::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<PawnColorPawn> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClickPawn();
    });
}

void PawnColorPawn::OnClickPawn() {
    if (ColorPawnManager::Instances) ColorPawnManager::Instances->OnPersonPick(this);
}

}  // namespace MultiplayerGames
