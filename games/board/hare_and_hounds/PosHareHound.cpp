/*
 * Passes taps on a board point to the game: Start subscribes to the button on the same object, and
 * each click sends this point's index to the controller.
 */
#include "games/board/hare_and_hounds/PosHareHound.h"

#include "engine/ui/Widgets.h"
#include "games/board/hare_and_hounds/HareHoundsController.h"

namespace MultiplayerGames::HareAndHounds {

void PosHareHound::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<PosHareHound> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void PosHareHound::OnClick() {
    if (!controller) return;
    controller->OnClickTo(controller->IndexOf(this));
}

}  // namespace MultiplayerGames::HareAndHounds
