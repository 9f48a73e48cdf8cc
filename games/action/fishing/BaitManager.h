#pragma once
// An angler's bait buttons: its child 1 holds the buttons, its child 0 their highlights. A press
// puts that bait on the hook, in any state of the game; every hook starts with bait 0.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Fishing {

class BaitManager : public engine::Component {
public:
    std::function<void(int)> callback;
    std::vector<engine::Ref<engine::Image>> baitImages;
    std::vector<engine::Ref<engine::Transform>> effTransforms;

    void Start() override;
    void InvokeCallback(int j);
    int GetBaitCount() const;

private:
    std::vector<engine::SequencePtr> highlights_;
};

}  // namespace MultiplayerGames::Fishing
