#pragma once
// The arrows of a round: which slots show which arrow pictures, and the names of the arrows not
// shown (the directions that score). DirAnimDontLook bobs a shown slot.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class DirectionDontLook : public engine::Component {
public:
    std::vector<engine::SpritePtr> listDir;            // named "Left", "Right", "Up", "Down"
    std::vector<engine::Ref<engine::Image>> posDir;    // the display slots
    int turnCount = 1;                                 // reveals so far, plus one
    std::vector<std::string> unusedNames;

    static constexpr float kHideFade = 0.1f;

    // The reveal: hides every slot, then shows this reveal's arrows in distinct slots.
    void HandleTurns();
    void HandleTurnCount() { ++turnCount; }
    // Every slot fades out and is hidden.
    void HideDirection();
    static std::vector<int> GetUniqueRandomNumbers(int amount, int min, int max);
};

namespace MultiplayerGames {

class DirAnimDontLook : public engine::Component {
public:
    float distance = 12;       // pixels the slot travels from where it stands
    float halfPeriod = 0.25f;  // one way

    void OnEnable() override;
    void OnDisable() override;

private:
    bool placed_ = false;
    engine::Vector3 home_;
    engine::TweenPtr bob_;
};

}  // namespace MultiplayerGames
