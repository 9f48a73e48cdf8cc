#pragma once
// Dresses one character from one slot of the skin catalogue when it starts: the single item of
// the slot that is owned and worn, placed and scaled as the catalogue says. No worn item clears
// the picture; more than one leaves the character as it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace MultiplayerGames {

class SkinCharacter : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> iconSkin;
    std::string gameName = "Characters";
    int peopleId = 0;

    void Start() override;
};

}  // namespace MultiplayerGames
