#pragma once
// Builds the coin shop into the home screen's shop panel: the balance, the game selector with its
// previous and next buttons, the seat tabs, the frame and the cards of the chosen slot.
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace MultiplayerGames {

class InfiniteScrollView;
class ShopManager;

// The games the selector offers: those of the catalogue, in its order.
std::vector<std::string> ShopGames();
ShopManager* BuildShopPanel(engine::RectTransform* panel);
// The endless selector over the same games, under `parent`; `label` shows the centred game.
InfiniteScrollView* BuildInfiniteSelector(engine::RectTransform* parent, const std::vector<std::string>& games, engine::Text* label);

}  // namespace MultiplayerGames
