/*
 * Sets the orthographic half-height so that the board fits the screen, recomputed each frame so
 * that a new grid size or aspect takes effect at once.
 */
#include "games/board/connect_four/CameraSize.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "games/board/connect_four/BoardController.h"
#include "games/board/connect_four/SceneValues.h"

namespace MultiplayerGames::ConnectFour {

float CameraSize::FitSize(int rows, int columns, float aspect) {
    const float byRows = (rows + 2) * 0.5f;
    if (aspect <= 0) return byRows;
    // a piece reaches half a unit past its column centre on either side
    const float width = static_cast<float>(columns) + 2 * SceneValues::kCameraSideMargin;
    // Half the width divided by the aspect is the half-height the columns need. Four rows need 3;
    // at aspect 0.5 the columns need their full width, margins included, and the larger value
    // wins.
    return std::max(byRows, width * 0.5f / aspect);
}

void CameraSize::Awake() {
    if (!cam) cam = GetComponent<engine::Camera>();
    if (cam) cam->orthographic = true;
}

void CameraSize::LateUpdate() {
    if (!cam) return;
    // The search repeats each frame until the board is found, so the camera may exist first.
    if (!board_) {
        engine::GameObject* go = engine::GameObject::Find("GameController");
        if (go) board_ = go->GetComponent<BoardController>();
        if (!board_) return;
    }
    cam->orthographicSize = FitSize(board_->numRows, board_->numColumns, cam->aspect());
}

}  // namespace MultiplayerGames::ConnectFour
