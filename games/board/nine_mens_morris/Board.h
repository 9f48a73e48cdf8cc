#pragma once
// The board: where the 24 points lie, which stone stands on each, the drop of the selected stone
// where the pointer goes down, and taking stones off.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/board/nine_mens_morris/rules/Game.h"

namespace engine {
class GameObject;
struct Ray;
}

namespace MultiplayerGames::NineMensMorris {

class Board : public engine::Component {
public:
    static constexpr float kRemoveTime = 0.25f;
    // A drop hit is raised this far, to the height of a standing stone's middle.
    static constexpr float kDropLift = 0.2f;
    // The ring markers, ring 0 first.
    static constexpr const char* kRingMarkerNames[3] = {"BoardPos0", "BoardPos1", "BoardPos2"};

    // The stone standing on each point; none where the point is empty.
    std::array<engine::Ref<engine::GameObject>, Game::kPoints> Stones;
    // Where each point lies.
    std::array<engine::Vector3, Game::kPoints> Positions{};

    struct Nearest {
        engine::Vector3 position;
        int index = -1;
        float distance = 0;
    };

    // Lays out the points from the three ring markers.
    void Start() override;
    // Drops the selected stone where the primary pointer went down this frame.
    void Update() override;

    // The first of the nearest points to `world`.
    Nearest GetNearestPosition(engine::Vector3 world) const;
    // Clears `from` (unless -1) and records `stone` at `to`.
    void MoveStone(int from, int to, engine::GameObject* stone);
    // Takes the stone on `boardPos` off: it shrinks away and is destroyed.
    void RemoveStone(int boardPos);
    // The points of ring r from its marker at (x, y, z): 8r + 0..7 around the square.
    static std::array<engine::Vector3, 8> RingPositions(engine::Vector3 marker);

private:
    void AnswerLoneTap(const engine::Ray& ray);
};

}  // namespace MultiplayerGames::NineMensMorris
