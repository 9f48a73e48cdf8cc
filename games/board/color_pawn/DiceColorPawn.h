#pragma once
// A side's colour die: a blank face until rolled, then two seconds of random faces ending on one,
// whose colour word the game then matches against the pawn picked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace MultiplayerGames {

class DiceColorPawn : public engine::Component {
public:
    static constexpr float kRollTime = 2.0f;
    static constexpr float kFaceTime = 0.1f;
    static constexpr float kResetFadeTime = 0.1f;

    // The die that was enabled last: the die of the side to move.
    static inline engine::Ref<DiceColorPawn> Instances;

    std::vector<engine::SpritePtr> spritesDice;
    engine::SpritePtr defaultSpr;
    bool isRolled = false;
    engine::Ref<engine::Image> image;

    void OnEnable() override;
    void OnDestroy() override;
    void Start() override;
    // Rolls unless already rolled for this pick (the button and the computer).
    void OnRandomDice();
    void ResetSprite();

private:
    engine::Routine RandomizeDice();
};

}  // namespace MultiplayerGames
