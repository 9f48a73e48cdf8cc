#pragma once
// Fits the orthographic camera to the grid of the "GameController"'s BoardController after every
// frame's updates: half-height (rows + 2) / 2, widened when the screen is too narrow for the
// columns (a portrait phone), so the whole grid always shows.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace MultiplayerGames::ConnectFour {

class BoardController;

class CameraSize : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;

    // The half-height that shows `rows` rows plus one spare row above and below, and `columns`
    // columns with a side margin, at the camera's aspect (width / height).
    static float FitSize(int rows, int columns, float aspect);

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<BoardController> board_;
};

}  // namespace MultiplayerGames::ConnectFour
