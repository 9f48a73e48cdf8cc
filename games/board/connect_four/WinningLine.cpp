/*
 * Turns a stored list of points into one stretched, rotated sprite bar. Awake and SetPositions
 * both end in Place, which uses just the first and last point, so the points between them matter
 * for read-back alone.
 */
#include "games/board/connect_four/WinningLine.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace MultiplayerGames::ConnectFour {

void WinningLine::Awake() { Place(); }

void WinningLine::SetPositions(const std::vector<engine::Vector3>& points) {
    points_ = points;
    Place();
}

engine::Vector3 WinningLine::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<size_t>(index)];
}

void WinningLine::Place() {
    auto* sr = GetComponent<engine::SpriteRenderer>();
    if (points_.size() < 2) {
        if (sr) sr->SetEnabled(false);
        return;
    }
    const engine::Vector3 a = points_.front();
    const engine::Vector3 b = points_.back();
    const engine::Vector3 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Points (0, 0, 0) and (3, -3, 0) give a length of about 4.24 and an angle of -45 degrees;
    // with width 0.16 the bar is about 4.56 long, centred on (1.5, -1.5).
    const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    // the bar runs a little past the outer centres, so both end pieces are crossed
    transform()->SetPosition((a + b) * 0.5f);
    transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
    transform()->SetLocalScale({length + width * 2, width, 1});
    if (sr) sr->SetEnabled(true);
}

}  // namespace MultiplayerGames::ConnectFour
