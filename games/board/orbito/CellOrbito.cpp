/*
 * Links a cell's button to the controller and keeps the cell's outline, while the controller
 * changes its ball; taps count for nothing when no controller exists.
 */
#include "games/board/orbito/CellOrbito.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/board/orbito/OrbitoController.h"

namespace MultiplayerGames::Orbito {

void CellOrbito::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<CellOrbito> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClickCell();
    });
}

void CellOrbito::OnClickCell() {
    if (OrbitoController::Instances) OrbitoController::Instances->OnPersonTapCell(this);
}

const std::string& CellOrbito::SpriteName() const {
    static const std::string none;
    // isTicked is asked as well, so a picture left on an empty cell never reads as a ball.
    return imgCell && imgCell->sprite && isTicked ? imgCell->sprite->name : none;
}

void CellOrbito::SetHighlighted(bool on) {
    isHighlighted = on;
    if (highlight) highlight->SetActive(on);
}

}  // namespace MultiplayerGames::Orbito
