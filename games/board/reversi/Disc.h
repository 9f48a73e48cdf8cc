#pragma once
// A reversi disc (and, from the same template, a move marker): one sprite. A flip turns the disc
// edge-on about its vertical axis, puts the new picture on and turns it back.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace MultiplayerGames::Reversi {

class Disc : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

    void SetPicture(const engine::SpritePtr& picture);
    engine::SpritePtr picture() const;
    // To 90 degrees about y over `halfTime`, takes `picture`, back to 0 over `halfTime`. A flip
    // that starts while another runs takes over from where the disc stands.
    void Flip(engine::SpritePtr picture, float halfTime);
};

}  // namespace MultiplayerGames::Reversi
