#pragma once
// The line that says, for the whole game, whose turn it is and what to tap: a stone beside the
// board and then a point while stones wait, a stone and then a point later, the stone to take
// after a mill. It gives way while the hub's turn banner flashes in its place. A tap that does
// nothing (a point with no stone picked) is answered here.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace MultiplayerGames::NineMensMorris {

class TurnHint : public engine::Component {
public:
    // How long the answer to a tap that did nothing stays before the hint is back.
    static constexpr float kNudgeSeconds = 2;
    static constexpr float kNudgePunch = 0.15f;
    static constexpr float kNudgePunchTime = 0.3f;

    static inline engine::Ref<TurnHint> instance;
    // The person at the bottom's line, and (two people) the one facing the top seat.
    engine::Ref<engine::Text> bottom, top;

    void Awake() override;
    void LateUpdate() override;
    // A point was tapped with no stone picked: say which stone to tap first.
    void Nudge();
    // What the line of the side to move says now ("" once the game is over).
    std::string Text() const;

private:
    double nudgedUntil_ = -1;
};

}  // namespace MultiplayerGames::NineMensMorris
