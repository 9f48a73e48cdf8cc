#pragma once
// An arrow set: the round's arrows, laid where the scene's own arrows stood, handed out in turn.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace MultiplayerGames::Archery {

class StationaryController : public engine::Component {
public:
    engine::Prefab arrow;
    int arrowCountInSet = 0;
    std::vector<engine::Ref<engine::GameObject>> arrows;
    int index = 0;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> rotations;

    void Start() override;
    // Makes the round's arrows, destroying the last round's wherever they are (on a bow too).
    void Generate();
    // The next arrow, taken off the set; null once the set is spent.
    engine::GameObject* GetAnArrow();
};

}  // namespace MultiplayerGames::Archery
