#pragma once
// One seat's choice panel: three sign buttons "R", "P", "S" that slide in for a round and
// withdraw at the reveal. Against the computer red's panel cycles its signs by itself, and the
// computer takes the one showing when the round's count-down ends.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace MultiplayerGames::RockPaperScissors {

class UISection : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kCycleMin = 0.08f;
    static constexpr float kCycleMax = 0.12f;

    engine::Ref<engine::Image> R, P, S;
    engine::SpritePtr onR, onP, onS;
    engine::SpritePtr offR, offP, offS;
    int selection = -1;
    float hiddenY = 0;
    bool isPlayer2 = false;

    void Start() override;

    void StartRound();
    void WithDraw();
    void UpdateUI();
    void DisableAll();
    // A tap on a sign: 0 rock, 1 paper, 2 scissors.
    void Select(int sign);
    bool IsCycling() const { return cycling_ != nullptr; }
    engine::RectTransform* rect() const { return rect_.get(); }

private:
    void StopCycling();
    engine::Ref<engine::RectTransform> rect_;
    engine::Coroutine cycling_;
    bool started_ = false;
};

}  // namespace MultiplayerGames::RockPaperScissors
