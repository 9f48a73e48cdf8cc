/*
 * Lights the column under the hovering piece by reading the live BoardController. It works in
 * LateUpdate, after the board has moved the piece, so the bar does not lag a frame behind.
 */
#include "games/board/connect_four/ColumnHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "games/board/connect_four/BoardController.h"
#include "hub/theme/Theme.h"

namespace MultiplayerGames::ConnectFour {

void ColumnHighlight::LateUpdate() {
    auto* sr = GetComponent<engine::SpriteRenderer>();
    if (!sr) return;
    BoardController* b = BoardController::Instances.get();
    const bool computerAims = b && b->field && !b->field->isPlayersTurn && BoardController::IsMachineControlled();
    const bool aiming = b && b->field && b->gameObjectTurn && !b->isLoading && !b->isDropping && !b->gameOver &&
                        !computerAims;
    if (!aiming) {
        column_ = -1;
        sr->SetEnabled(false);
        return;
    }
    const float x = b->gameObjectTurn->transform()->position().x;
    // Rounds as dropPiece does, so the lit column is the one the piece would fall into: x = 1.5
    // lights column 2.
    column_ = engine::Mathf::Clamp(engine::Mathf::RoundToInt(x), 0, b->numColumns - 1);
    // Centred on the rows and stretched over them: with 4 rows, y is -1.5 and the height scale 4.
    transform()->SetPosition({static_cast<float>(column_), -(b->numRows - 1) * 0.5f, -9});
    transform()->SetLocalScale({1, static_cast<float>(b->numRows), 1});
    engine::Color c = Theme::GetColor(b->field->isPlayersTurn ? Player::PLAYER_1 : Player::PLAYER_2);
    c.a = alpha;
    sr->color = c;
    sr->SetEnabled(true);
}

}  // namespace MultiplayerGames::ConnectFour
