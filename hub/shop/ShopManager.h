#pragma once
// The coin shop panel of the home screen: a selector of games, a row of up to four seat tabs and
// one card per item of the chosen slot. Tapping a card buys the item with coins and wears it, or
// wears an item already owned; a purchase unlocks every item of the same name everywhere.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "hub/shop/ItemShop.h"

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Text;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class ListPInShop;

class ItemShopController : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/Shop/ItemCard";
    static constexpr const char* kUsed = "USED";
    static constexpr const char* kOwned = "OWNED";  // bought, not worn
    enum class Look { Template, ForSale, Owned, Worn };

    engine::Ref<engine::Image> iconItem;
    engine::Ref<engine::Text> txtUsedOrSold;  // its parent carries the badge
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::GameObject> IconPrice;
    engine::Ref<engine::GameObject> tick;
    std::string nameGame;
    int peopleId = 0, subItemId = 0;
    engine::SpritePtr defautSprite, disableSprite;
    engine::Ref<engine::Component> clickAudio;  // an audio source

    void Awake() override;

    void SetupShowItem(const ItemShop::SlotEntry& entry);
    void OnClickBuyItem();
    void OnClickEquipItem() {}

    void ShowForSale();
    void ShowOwned();
    void ShowWorn();
    Look look() const { return look_; }

private:
    void ShowStatus(const char* status, const engine::SpritePtr& badge, bool worn);
    Look look_ = Look::Template;
};

class ShopManager : public engine::Component {
public:
    static inline engine::Ref<ShopManager> Instance;
    static constexpr const char* kNotEnough = "NOT ENOUGH COINS";
    static constexpr float kNoticeTime = 2;  // real time

    engine::Ref<ListPInShop> listPInShop;
    engine::Ref<ItemShop> itemShop;
    std::string nameTabChoosing;
    engine::Ref<engine::Transform> container;
    engine::Prefab itemShopController;  // the card template
    std::vector<engine::Ref<ItemShopController>> listItemShopController;
    engine::Ref<engine::Text> txtCoin;
    // shown over the balance for kNoticeTime when a tap asks more coins than it holds
    engine::Ref<engine::Text> notEnoughCoins;

    void OnEnable() override;
    void OnDestroy() override;

    void LoadAllItems();
    void HandleCallHandleActiceListP(const std::string& gameName);
    void HandleShowItem(int idPeople);
    void BuyItem(const std::string& gameName, int peopleId, int subItemId, ItemShopController* card);
    void EquipItem(const std::string& gameName, int peopleId, int subItemId, ItemShopController* card);
    void UnequipAllItemsExcept(const std::string& gameName, int peopleId, int exceptSubItemId);
    void HandleShowDataFirebase(const std::string& gameName, const std::string& subItemName);

private:
    void ShowNotEnoughCoins();
    engine::Coroutine notice_;
};

class ListPInShop : public engine::Component {
public:
    float moveDuration = 0.25f;
    float selectedHeight = 150;
    float defaultHeight = 105;
    std::vector<engine::SpritePtr> listBorder;
    engine::Ref<engine::Image> border;

    void OnEnable() override;
    void OnDisable() override;

    void HandleActiceListP(int count);
    void HandleListP(int id);
};

// The game selector that snaps to the nearest tile: its own children are the tile buttons,
// `imageContent`'s children the pictures tinted and scaled with them.
class swipe : public engine::Component {
public:
    std::vector<engine::Color> colors{engine::Color(0.72f, 0.72f, 0.76f, 1), engine::Color::white()};
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::GameObject> imageContent;
    float scroll_pos = 0;
    std::vector<float> pos;
    bool runIt = false;
    float time = 0;
    engine::Ref<engine::Button> takeTheBtn;
    int btnNumber = 0;
    engine::Ref<engine::Text> txtGameName;
    int previousIndexScroll = -1;
    int currentIndex = 0;

    void Update() override;
    void WhichBtnClicked(engine::Button* button);
    void NextItem();
    void PreviousItem();

private:
    void Glide();
    engine::Coroutine glide_;
};

// The endless game selector: copies of the tiles on both ends, and a jump by one cycle when the
// content runs past either end, keeping the scroll speed.
class InfiniteScrollView : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<engine::RectTransform>> itemList;
    engine::Ref<engine::RectTransform> viewPortTransform, contentPanelTransform;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    engine::Vector2 OldVelocity;
    bool isUpdated = false;
    engine::Ref<engine::Text> txtGameName;
    std::string currentCenteredItemName;

    void Start() override;
    void Update() override;

    // Tile width plus spacing; 0 until the copies are made.
    float step() const { return step_; }

private:
    void MakeCopies();
    float step_ = 0;
    bool ready_ = false;
};

}  // namespace MultiplayerGames
