#pragma once
// A seat's trunk: five levels of branches (left, none or right), cut in half-steps. Every other
// chop is tested against the lowest branch: on its side the branch hits the woodcutter instead
// and the trunk stays; otherwise the trunk slides down half a level, and a completed level is
// rebuilt one lower with a new level on top.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class RectTransform;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class PlayerLumberJackController;

class TreeLumberJack : public engine::Component {
public:
    static constexpr int kLevels = 5;
    static constexpr float kSlideSeconds = 0.15f;
    static constexpr float kIdleAfter = 0.2f;

    engine::Ref<engine::RectTransform> target;
    float stepHeight = 200;
    float thanCayWidth = 52;
    std::vector<int> leafData;  // per level, lowest first: -1 left, 0 none, 1 right
    std::vector<engine::Ref<engine::RectTransform>> initedLeaf;
    engine::Prefab leafTemplate;
    engine::Ref<PlayerLumberJackController> playerLumberJackController;
    engine::Ref<engine::AudioSource> cut, stun;
    engine::Ref<engine::Transform> tree;
    int count = 1;  // 0: the next chop is tested; 1: it completes the level

    void Start() override;
    // One chop from the left (-1) or the right (1).
    void Cut(int direction);
    void ResetLeafPos();
    void MoveDown();
    void HandleLeaf();
    engine::Prefab GetRandomObject() const;
    void OnTreeCollisionEnter(int id);

private:
    void KnockOff(engine::RectTransform* leaf);
};

}  // namespace MultiplayerGames
