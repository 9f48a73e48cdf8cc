#pragma once
// The banner that announces whose turn it is, and the camera tint in the seat's colour:
//   if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(Player::PLAYER_2);
// Children "player1Turn".."player4Turn" hold the banners (an image on or under each); a label
// on a banner's first child fades with it for seats 1 and 2.
#include <string>

#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class Image;
}

namespace MultiplayerGames {

class UIPlayersTurn : public Orvex::UBehavior<UIPlayersTurn> {
public:
    static constexpr float flashingTime = 0.5f;  // fade in
    static constexpr float showTime = 1;         // hold
    static constexpr float yieldTime = 0.3f;     // fade out
    static constexpr float kCameraTintTime = 0.5f;
    // The id of the camera tint tween (one runs at a time).
    static constexpr const char* kCameraTintId = "UIPlayersTurn.cameraTint";

    engine::Ref<engine::Image> player1Turn, player2Turn, player3Turn, player4Turn;

    // Hides every banner, then fades in and out the banner of `player` (a seat; any other value
    // only hides) and, when asked, tints the main camera's background with the seat's colour.
    void Animate(Player player, bool animateCameraBackgroundColor = true);
    // Flashes the banner of `player` (seats 1 and 2) with `text` in place of its turn text, leaving
    // the other banners and the camera as they are; the turn text is back at its next Animate.
    void Notify(Player player, const std::string& text);
    // Stops the banners' fades and hides all four.
    void HideAll();
    void Start() override;

private:
    engine::Ref<engine::Image>* BannerOf(Player p);
    std::string turnTexts_[2];
};

}  // namespace MultiplayerGames
