#pragma once
// The line drawn through the winning pieces: a bar from the first point to the last, on the
// object's SpriteRenderer. The points are kept for whoever reads them back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace MultiplayerGames::ConnectFour {

class WinningLine : public engine::Component {
public:
    // Bar thickness in world units.
    float width = 0.16f;

    // World points in order; fewer than two hide the bar.
    void SetPositions(const std::vector<engine::Vector3>& points);
    int positionCount() const { return static_cast<int>(points_.size()); }
    engine::Vector3 GetPosition(int index) const;
    const std::vector<engine::Vector3>& positions() const { return points_; }

    void Awake() override;

private:
    void Place();
    std::vector<engine::Vector3> points_;
};

}  // namespace MultiplayerGames::ConnectFour
