/*
 * Asks the shop of the current GameHManager for the worn items once, in Start, and copies the
 * single match onto the sprite renderer and the transform; equipment changed later is not picked
 * up here.
 */
#include "hub/shop/SkinCharacter.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "hub/shop/ItemShop.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

void SkinCharacter::Start() {
    GameHManager* holder = GameHManager::Instances.get();
    ItemShop* shop = holder ? holder->itemShop.get() : nullptr;
    if (!shop) return;
    const auto worn = shop->GetPurchasedAndEquippedItems(gameName, peopleId);
    engine::SpriteRenderer* icon = iconSkin.get();
    if (worn.size() > 1) return;
    // The empty test must come first, since worn[0] is read right after it; clearing leaves
    // position and scale alone.
    if (worn.empty() || !worn[0].sprite || worn[0].sprite->name == "default") {
        if (icon) icon->sprite = nullptr;
        return;
    }
    if (icon) icon->sprite = worn[0].sprite;
    transform()->SetLocalPosition(worn[0].position);
    transform()->SetLocalScale(worn[0].scale);
}

}  // namespace MultiplayerGames
