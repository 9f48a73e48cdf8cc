#pragma once
// The spawn lines of the jetpack race: coin groups and obstacles placed at a line's x within its
// height band, into a container that scrolls them past the characters.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/action/common/Scrolling.h"

namespace engine {
class Transform;
}

namespace MultiplayerGames::Jetpack {

using Slider = Scrolling::Slider;
using StarSlider = Scrolling::StarSlider;

// The band between a line's two marker children (removed once read): x of the second, the two
// heights lower first. False when the line has no two markers.
bool ReadMarkers(engine::Transform* line, float& x, float& miny, float& maxy);

class CoinSlider : public engine::Component {
public:
    static constexpr int kCopies = 100;
    engine::Prefab coin;
    engine::Ref<engine::Transform> slider;
    std::string poolingKey;
    float x = 0, miny = 0, maxy = 0;
    bool allowCheating = false;
    float multiplier = 1;
    int groups = 0;  // coin groups placed so far

    void Start() override;
    void OnDestroy() override;
    void PlaceCoin();

private:
    void ScheduleNext(float minWait, float maxWait);
    engine::Coroutine next_;
};

class ObstacleSlider : public engine::Component {
public:
    static constexpr int kCopies = 20;
    std::vector<engine::Prefab> obstacles;
    std::vector<std::string> poolingKeys;
    float x = 0, miny = 0, maxy = 0;
    engine::Ref<engine::Transform> slider;
    bool alert = false;
    int placed = 0;

    void Start() override;
    void OnDestroy() override;
    // The obstacle placed, or null when its pool gave none.
    engine::GameObject* PlaceAnObstacle();

private:
    void ScheduleNext(float minWait, float maxWait);
    engine::Coroutine next_;
};

}  // namespace MultiplayerGames::Jetpack
