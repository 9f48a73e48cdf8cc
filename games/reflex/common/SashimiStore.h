#pragma once
// The sushi store of the two sushi games: one frame after the scene starts, each piece lying in
// the store gets a picture drawn at random from `sprites`. A refill keeps the pictures.
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames {

class SashimiStore : public Orvex::UBehavior<SashimiStore> {
public:
    std::vector<engine::SpritePtr> sprites;

    void Start() override;
    // Each child's picture (its own renderer, else its first child's) drawn anew.
    void DrawPictures();
};

}  // namespace MultiplayerGames
