#pragma once
// The arena's furniture: the nests the snakes start from, the hexagon background and the
// decorations strewn over it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::Snake {

class NestManager : public Orvex::UBehavior<NestManager> {
public:
    std::vector<engine::Ref<engine::Transform>> transforms;
    std::vector<engine::Vector3> orgPositions;

    void Start() override;
    // back to where they were recorded / out to 1.3 times that, over 0.4 s
    void ShowNests();
    void HideNests();
    bool recorded() const { return recorded_; }

private:
    void Record();
    bool recorded_ = false;
};

class WorldGenerator : public engine::Component {
public:
    std::vector<engine::SpritePtr> tiles;
    int width = 0, height = 0;
    void Start() override;
};

class EnvGenerator : public engine::Component {
public:
    std::vector<engine::SpritePtr> sprites;
    void Start() override;
};

}  // namespace MultiplayerGames::Snake
