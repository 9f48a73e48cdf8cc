#pragma once
// One cell of the board: whether it holds a ball, the ball image, the selection outline, its
// destination at an orbit, and its button, which hands a person's tap to the controller.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace MultiplayerGames::Orbito {

class CellOrbito : public engine::Component {
public:
    int indexCell = -1;
    bool isTicked = false;
    bool isHighlighted = false;
    engine::Ref<engine::GameObject> highlight;
    engine::Ref<engine::Image> imgCell;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<CellOrbito> cellWillMove;

    // A person's tap (the cell's button).
    void OnClickCell();
    void Start() override;

    // The colour word of the ball shown ("BlueBall", "RedBall"), "" when empty.
    const std::string& SpriteName() const;
    void SetHighlighted(bool on);
};

}  // namespace MultiplayerGames::Orbito
