#pragma once
// One stone: tap to select an own stone (or, after a mill, an opposing one to take), and the drop
// of the selected stone on a point.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace MultiplayerGames::NineMensMorris {

class Board;
class Game;
class GameManagerNineMen;

class Stone : public engine::Component {
public:
    static constexpr float kMoveTime = 0.55f;
    // A drop counts only this close to a point.
    static constexpr float kDropReach = 5;

    // The player the stone belongs to (1 or 2).
    int owner = 1;
    // Shown while the stone is selected.
    engine::Ref<engine::GameObject> border;
    engine::Ref<NineMensMorris::Board> board;
    engine::Ref<GameManagerNineMen> gameManager;
    // The point the stone stands on, -1 in hand. Kept for the person's stones.
    int boardPos = -1;

    // The glide of the person's last move; the computer waits while it plays.
    static inline engine::TweenPtr moveTween;
    static bool MoveTweenPlaying();
    // The selected stone, none when nothing is selected.
    static Stone* draggingStone() { return draggingStone_.get(); }
    // Moves the highlight from the previous selection to `stone` (null: nothing selected).
    static void SetDraggingStone(Stone* stone);

    void Start() override;
    void OnMouseDown() override;
    // Moves this (selected) stone to the point nearest `world` when the rules allow it.
    void OnDrop(engine::Vector3 world);

    // The live game, null without a manager.
    NineMensMorris::Game* game() const;

private:
    static inline engine::Ref<Stone> draggingStone_;
};

}  // namespace MultiplayerGames::NineMensMorris
