#include "hub/shop/ShopManager.h"

#include "engine/platform/Prefs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "hub/catalogue/GameInfo.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

namespace {

bool IsDefaultName(const std::string& name) { return name == "Default" || name == "Defaut"; }

std::string Fmt(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out = pattern;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + args[i].size()))
            out.replace(at, mark.size(), args[i]);
    }
    return out;
}

std::string Str(int v) { return std::to_string(v); }

bool PointerHeld() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }

// z stays 1: a flat scale would leave the tile with no inverse, so no tap could find it
void SetScaleXY(engine::Transform* t, float target) {
    const engine::Vector3 s = t->localScale();
    t->SetLocalScale({s.x + (target - s.x) * 0.1f, s.y + (target - s.y) * 0.1f, 1});
}

}  // namespace

// ---- a card -------------------------------------------------------------------------------------

void ItemShopController::Awake() {
    engine::Ref<ItemShopController> self = this;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.SetListener([self] {
            if (self) self->OnClickBuyItem();
        });
}

void ItemShopController::SetupShowItem(const ItemShop::SlotEntry& entry) {
    nameGame = entry.gameName;
    peopleId = entry.slot;
    subItemId = entry.item;
    if (!entry.subItem) return;
    const ItemShop::SubItem& item = *entry.subItem;
    if (iconItem) iconItem->sprite = item.subSprite;
    if (txtPrice) txtPrice->text = std::to_string(item.price);
    if (item.isEquipped && item.isPurchased) ShowWorn();
    else if (item.isEquipped) return;  // worn but not owned: the template's look stays
    else if (item.isPurchased) ShowOwned();
    else ShowForSale();
}

void ItemShopController::ShowStatus(const char* status, const engine::SpritePtr& badge, bool worn) {
    if (txtUsedOrSold) {
        txtUsedOrSold->gameObject()->SetActive(status != nullptr);
        if (status) txtUsedOrSold->text = status;
        if (engine::Transform* parent = txtUsedOrSold->transform()->parent())
            if (auto* image = parent->gameObject()->GetComponent<engine::Image>()) image->sprite = badge;
    }
    if (txtPrice) txtPrice->gameObject()->SetActive(status == nullptr);
    if (IconPrice) IconPrice->SetActive(status == nullptr);
    if (tick) tick->SetActive(worn);
}

void ItemShopController::ShowForSale() {
    ShowStatus(nullptr, defautSprite, false);
    look_ = Look::ForSale;
}
void ItemShopController::ShowOwned() {
    ShowStatus(kOwned, defautSprite, false);
    look_ = Look::Owned;
}
void ItemShopController::ShowWorn() {
    ShowStatus(kUsed, disableSprite, true);
    look_ = Look::Worn;
}

void ItemShopController::OnClickBuyItem() {
    Orvex::AudioAgent::PlaySoundIfAllowed(clickAudio.get());
    if (ShopManager* shop = ShopManager::Instance.get()) shop->BuyItem(nameGame, peopleId, subItemId, this);
}

// ---- the controller ----------------------------------------------------------------------------

void ShopManager::OnEnable() {
    Instance = this;
    engine::Ref<engine::Text> label = txtCoin;
    // the profile refreshes the balance on every change while this shop exists
    GameHManager::shopCoinLabel = [label](const std::string& coins) {
        if (label) label->text = coins;
    };
    LoadAllItems();
    if (txtCoin) txtCoin->text = std::to_string(GameHManager::GetCoin());
}

void ShopManager::OnDestroy() {
    if (Instance.get() == this) GameHManager::shopCoinLabel = nullptr;
}

void ShopManager::LoadAllItems() {
    if (ItemShop* shop = itemShop.get()) shop->LoadAllItemStates();
}

void ShopManager::HandleCallHandleActiceListP(const std::string& gameName) {
    nameTabChoosing = gameName;
    if (listPInShop && itemShop) listPInShop->HandleActiceListP(itemShop->GetNumberOfPeopleItemsByGameName(gameName));
}

void ShopManager::HandleShowItem(int idPeople) {
    listItemShopController.clear();
    if (!itemShop) return;
    auto entries = itemShop->GetSubItemsByGameAndId(nameTabChoosing, idPeople);
    if (!entries) return;
    if (engine::Transform* parent = container.get())
        for (int i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->gameObject());
    std::stable_sort(entries->begin(), entries->end(), [](const ItemShop::SlotEntry& a, const ItemShop::SlotEntry& b) {
        const int ka = a.subItem && IsDefaultName(a.subItem->subItemName) ? -1 : 1;
        const int kb = b.subItem && IsDefaultName(b.subItem->subItemName) ? -1 : 1;
        return ka < kb;
    });
    if (!itemShopController) return;
    for (const auto& entry : *entries) {
        engine::GameObject* copy = engine::Instantiate(itemShopController, container.get());
        if (!copy) continue;
        auto* card = copy->GetComponent<ItemShopController>();
        if (!card) continue;
        listItemShopController.push_back(card);
        card->SetupShowItem(entry);
    }
}

void ShopManager::BuyItem(const std::string& gameName, int peopleId, int subItemId, ItemShopController* card) {
    if (!itemShop) return;
    ItemShop& shop = *itemShop;
    const auto [owned, worn] = shop.LoadItemState(gameName, peopleId, subItemId);
    if (owned) {
        engine::Log::Info(Fmt("Item đã được mua trước đó: {0}, People[{1}], SubItem[{2}]", {gameName, Str(peopleId), Str(subItemId)}));
        EquipItem(gameName, peopleId, subItemId, card);
        return;
    }
    auto entries = shop.GetSubItemsByGameAndId(gameName, peopleId);
    if (!entries || entries->empty()) {
        engine::Log::Error("Không tìm thấy subItem.");
        return;
    }
    auto it = std::find_if(entries->begin(), entries->end(), [subItemId](const ItemShop::SlotEntry& e) { return e.item == subItemId; });
    if (it == entries->end() || !it->subItem) {
        engine::Log::Error(Fmt("Không tìm thấy subItemId: {0} trong game: {1}", {Str(subItemId), gameName}));
        return;
    }
    const int price = it->subItem->price;
    const std::string itemName = it->subItem->subItemName;
    GameHManager* holder = GameHManager::Instances.get();
    // without a profile nothing could be charged, so nothing is sold
    if (!holder || GameHManager::GetCoin() < price) {
        engine::Log::Info(Fmt("Không đủ coin để mua: {0}, People[{1}], SubItem[{2}], Giá: {3}",
                              {gameName, Str(peopleId), Str(subItemId), Str(price)}));
        ShowNotEnoughCoins();
        return;
    }
    engine::Ref<ItemShopController> tapped = card;
    {
        // the charge and the ownership reach the store in one commit: a kill between them
        // cannot leave the skin owned and unpaid, nor paid and not owned
        engine::Prefs::Group purchase;
        if (!holder->SubtractCoin(price)) return;
        shop.SaveItemState(gameName, peopleId, subItemId, true, worn);
        // the same skin elsewhere is owned now too, worn or not as before
        for (auto& game : shop.gamePeopleItems)
            for (size_t s = 0; s < game.peopleItems.size(); ++s)
                for (size_t i = 0; i < game.peopleItems[s].subItems.size(); ++i) {
                    ItemShop::SubItem& other = game.peopleItems[s].subItems[i];
                    if (other.subItemName != itemName || other.isPurchased) continue;
                    other.isPurchased = true;
                    shop.SaveItemState(game.gameName, static_cast<int>(s), static_cast<int>(i), true, other.isEquipped);
                }
        if (tapped) tapped->ShowOwned();
        EquipItem(gameName, peopleId, subItemId, tapped.get());
    }
    HandleShowDataFirebase(gameName, itemName);
    engine::Log::Info(Fmt("Mua thành công: {0}, People[{1}], SubItem[{2}], Giá: {3}", {gameName, Str(peopleId), Str(subItemId), Str(price)}));
}

void ShopManager::ShowNotEnoughCoins() {
    engine::Text* notice = notEnoughCoins.get();
    if (!notice) return;
    if (notice_) StopCoroutine(notice_);
    notice->gameObject()->SetActive(true);
    if (engine::Text* coins = txtCoin.get()) coins->gameObject()->SetActive(false);
    engine::Ref<ShopManager> self(this);
    notice_ = Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            if (engine::Text* n = self->notEnoughCoins.get()) n->gameObject()->SetActive(false);
            if (engine::Text* c = self->txtCoin.get()) c->gameObject()->SetActive(true);
        },
        kNoticeTime);
}

void ShopManager::EquipItem(const std::string& gameName, int peopleId, int subItemId, ItemShopController* card) {
    if (!itemShop) return;
    engine::Ref<ItemShopController> tapped = card;
    if (itemShop->LoadItemState(gameName, peopleId, subItemId).first) {
        engine::Prefs::Group wearing;  // the one worn and the ones taken off together
        UnequipAllItemsExcept(gameName, peopleId, subItemId);
        itemShop->SaveItemState(gameName, peopleId, subItemId, true, true);
        engine::Log::Info(Fmt("Trang bị thành công: {0}, People[{1}], SubItem[{2}]", {gameName, Str(peopleId), Str(subItemId)}));
        if (tapped) tapped->ShowWorn();
    } else {
        engine::Log::Info(Fmt("Không thể trang bị item chưa được mua: {0}, People[{1}], SubItem[{2}]", {gameName, Str(peopleId), Str(subItemId)}));
    }
}

void ShopManager::UnequipAllItemsExcept(const std::string& gameName, int peopleId, int exceptSubItemId) {
    if (!itemShop) return;
    auto entries = itemShop->GetSubItemsByGameAndId(gameName, peopleId);
    if (!entries) {
        engine::Log::Warning("Không tìm thấy các subItem để hủy trang bị.");
        return;
    }
    for (const auto& e : *entries) {
        if (e.item == exceptSubItemId) continue;
        const auto [owned, worn] = itemShop->LoadItemState(gameName, e.slot, e.item);
        if (!owned || !worn) continue;
        itemShop->SaveItemState(gameName, e.slot, e.item, true, false);
        for (auto& card : listItemShopController)
            if (card && card->subItemId == e.item) {
                card->ShowOwned();
                engine::Log::Info("Cập nhật UI cho item: " + Str(e.item));
                break;
            }
        engine::Log::Info(Fmt("Hủy trang bị: {0}, People[{1}], SubItem[{2}]", {gameName, Str(e.slot), Str(e.item)}));
    }
}

void ShopManager::HandleShowDataFirebase(const std::string& gameName, const std::string& subItemName) {
    engine::sdk::Sdk::Analytics().LogEvent("BuyItem", {{"game", gameName}, {"item", subItemName}});
}

// ---- the slot tabs ------------------------------------------------------------------------------

namespace {
engine::RectTransform* TabRect(engine::Transform* row, int i) {
    if (i < 0 || i >= row->childCount()) return nullptr;
    return dynamic_cast<engine::RectTransform*>(row->GetChild(i));
}
void AnimateHeight(engine::RectTransform* rt, float height, float duration, bool quadOut) {
    auto tween = engine::DOSizeDelta(rt, {rt->sizeDelta().x, height}, duration);
    if (quadOut && tween) tween->SetEase(engine::Ease::OutQuad);
}
}  // namespace

void ListPInShop::OnEnable() {
    if (Orvex::DeviceTypeChecker::GetDeviceType() == Orvex::ENUM_Device_Type::Phone) {
        selectedHeight = 140;
    } else {
        selectedHeight = 110;
        defaultHeight = 80;
    }
    if (engine::RectTransform* first = TabRect(transform(), 0)) AnimateHeight(first, selectedHeight, moveDuration, false);
    if (border && !listBorder.empty()) border->sprite = listBorder[0];
    Orvex::Commons::WaitUntil(
        this, [] { if (ShopManager* shop = ShopManager::Instance.get()) shop->HandleShowItem(0); },
        [] { return static_cast<bool>(ShopManager::Instance); });
}

void ListPInShop::OnDisable() {
    engine::RectTransform* first = TabRect(transform(), 0);
    if (!first) return;
    const float width = first->sizeDelta().x;
    for (int i = 0; i < 4; ++i)
        if (engine::RectTransform* tab = TabRect(transform(), i)) {
            engine::DOTween::KillObject(tab->gameObject());
            tab->SetSizeDelta({width, 105});
        }
}

void ListPInShop::HandleActiceListP(int count) {
    if (count != 4 && count != 2) return;
    for (int i = 2; i < 4; ++i)
        if (engine::RectTransform* tab = TabRect(transform(), i)) tab->gameObject()->SetActive(count == 4);
}

void ListPInShop::HandleListP(int id) {
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::RectTransform* tab = TabRect(transform(), i);
        if (!tab) continue;
        if (i == id) {
            AnimateHeight(tab, selectedHeight, moveDuration, true);
            if (border && id >= 0 && id < static_cast<int>(listBorder.size())) border->sprite = listBorder[static_cast<size_t>(id)];
            if (ShopManager* shop = ShopManager::Instance.get()) shop->HandleShowItem(id);
        } else {
            AnimateHeight(tab, defaultHeight, moveDuration, true);
        }
    }
}

// ---- the snapping selector ----------------------------------------------------------------------

namespace {
// The shop calls of a newly chosen game: its tabs, the first tab and that slot's cards.
void ChooseGame(const std::string& name) {
    ShopManager* shop = ShopManager::Instance.get();
    if (!shop) return;
    shop->HandleCallHandleActiceListP(name);
    if (shop->listPInShop) shop->listPInShop->HandleListP(0);
    engine::Log::Info(" ShopManager.Instance.HandleShowItem(i);");
    shop->HandleShowItem(0);
}
}  // namespace

void swipe::Update() {
    const int n = transform()->childCount();
    engine::Scrollbar* bar = scrollbar.get();
    if (n == 0 || !bar) return;
    const float spacing = n > 1 ? 1.f / static_cast<float>(n - 1) : 1.f;
    pos.assign(static_cast<size_t>(n), 0.f);
    for (int i = 0; i < n; ++i) pos[static_cast<size_t>(i)] = spacing * static_cast<float>(i);
    auto inBand = [&](int i) {
        const float p = pos[static_cast<size_t>(i)];
        return scroll_pos < p + spacing / 2 && scroll_pos > p - spacing / 2;
    };
    const float dt = engine::Time::deltaTime;
    if (runIt) {
        const float target = pos[static_cast<size_t>(std::clamp(btnNumber, 0, n - 1))];
        for (int i = 0; i < n; ++i)
            if (inBand(i)) {
                bar->SetValue(engine::Mathf::Lerp(bar->value(), target, std::clamp(dt * 10, 0.f, 1.f)));
                scroll_pos = target;
            }
        time += dt;
        if (time > 1) {
            time = 0;
            runIt = false;
        }
    }
    if (PointerHeld()) {
        scroll_pos = bar->value();
    } else {
        for (int i = 0; i < n; ++i)
            if (inBand(i)) {
                bar->SetValue(engine::Mathf::Lerp(bar->value(), pos[static_cast<size_t>(i)], 0.1f));
                scroll_pos = pos[static_cast<size_t>(i)];
            }
    }
    engine::Transform* pictures = imageContent ? imageContent->transform() : nullptr;
    for (int i = 0; i < n; ++i) {
        if (!inBand(i)) continue;
        if (i != previousIndexScroll) {
            previousIndexScroll = i;
            const std::string name = transform()->GetChild(i)->gameObject()->name();
            if (txtGameName) txtGameName->text = GameInfo::GetGameDisplayName(name);
            ChooseGame(name);
        }
        SetScaleXY(transform()->GetChild(i), 1);
        if (!pictures || i >= pictures->childCount()) continue;
        engine::Transform* chosen = pictures->GetChild(i);
        SetScaleXY(chosen, 1.2f);
        if (auto* image = chosen->gameObject()->GetComponent<engine::Image>(); image && colors.size() > 1) image->color = colors[1];
        currentIndex = chosen->GetSiblingIndex();
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            if (j < pictures->childCount()) {
                engine::Transform* other = pictures->GetChild(j);
                if (auto* image = other->gameObject()->GetComponent<engine::Image>(); image && !colors.empty()) image->color = colors[0];
                SetScaleXY(other, 0.8f);
            }
            SetScaleXY(transform()->GetChild(j), 0.6f);
        }
    }
}

void swipe::WhichBtnClicked(engine::Button* button) {
    if (!button) return;
    engine::Transform* parent = button->transform()->parent();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i) == button->transform()) {
            takeTheBtn = button;
            btnNumber = i;
            if (i < static_cast<int>(pos.size())) scroll_pos = pos[static_cast<size_t>(i)];
            runIt = true;
            return;
        }
}

void swipe::NextItem() {
    if (currentIndex >= static_cast<int>(pos.size()) - 1) return;
    ++currentIndex;
    scroll_pos = pos[static_cast<size_t>(currentIndex)];
    Glide();
}

void swipe::PreviousItem() {
    if (currentIndex <= 0 || currentIndex >= static_cast<int>(pos.size()) + 1) return;
    --currentIndex;
    scroll_pos = pos[static_cast<size_t>(currentIndex)];
    Glide();
}

void swipe::Glide() {
    if (!scrollbar) return;
    if (glide_) StopCoroutine(glide_);
    glide_ = StartCoroutine([this]() -> engine::Routine {
        const float start = scrollbar ? scrollbar->value() : 0;
        float elapsed = 0;
        for (;;) {
            co_await engine::NextFrame{};
            if (!scrollbar) co_return;
            elapsed += engine::Time::deltaTime;
            if (elapsed >= 0.5f) {
                scrollbar->SetValue(scroll_pos);
                co_return;
            }
            scrollbar->SetValue(start + std::min(1.f, elapsed / 0.5f) * (scroll_pos - start));
        }
    });
}

// ---- the endless selector -----------------------------------------------------------------------

void InfiniteScrollView::Start() {
    if (horizontalLayoutGroup)
        horizontalLayoutGroup->spacing = Orvex::DeviceTypeChecker::GetDeviceType() == Orvex::ENUM_Device_Type::Phone ? -50.f : -90.f;
    engine::Ref<engine::RectTransform> viewport = viewPortTransform;
    Orvex::Commons::WaitUntil(
        this, [this] { MakeCopies(); }, [viewport] { return viewport && viewport->rect().width > 0; });
}

namespace {
// A tile's copy: its rect and its picture (a tile is a picture only).
engine::RectTransform* CopyTile(const engine::RectTransform* tile, engine::Transform* parent) {
    engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>(tile->gameObject()->name(), parent);
    auto* rt = static_cast<engine::RectTransform*>(g->transform());
    rt->SetAnchors(tile->anchorMin(), tile->anchorMax());
    rt->SetPivot(tile->pivot());
    rt->SetSizeDelta(tile->sizeDelta());
    rt->SetLocalScale(tile->localScale());
    if (const auto* image = tile->gameObject()->GetComponent<engine::Image>()) {
        auto* copy = g->AddComponent<engine::Image>();
        copy->sprite = image->sprite;
        copy->color = image->color;
        copy->preserveAspect = image->preserveAspect;
        copy->raycastTarget = image->raycastTarget;
    }
    return rt;
}
}  // namespace

void InfiniteScrollView::MakeCopies() {
    isUpdated = false;
    OldVelocity = {};
    if (itemList.empty() || !itemList[0] || !contentPanelTransform || !viewPortTransform) return;
    const float width = viewPortTransform->rect().width;
    engine::Log::Info(std::to_string(width));
    const float spacing = horizontalLayoutGroup ? horizontalLayoutGroup->spacing : 0;
    step_ = itemList[0]->rect().width + spacing;
    if (step_ <= 0) return;  // overlapping tiles would never fill the view
    const int count = static_cast<int>(std::ceil(width / step_));
    const int n = static_cast<int>(itemList.size());
    engine::Transform* content = contentPanelTransform.get();
    for (int i = 0; i < count; ++i) {
        if (!itemList[static_cast<size_t>(i % n)]) continue;
        CopyTile(itemList[static_cast<size_t>(i % n)].get(), content)->SetAsLastSibling();
    }
    for (int i = 0; i < count; ++i) {
        const int k = ((n - 1 - i) % n + n) % n;
        if (!itemList[static_cast<size_t>(k)]) continue;
        CopyTile(itemList[static_cast<size_t>(k)].get(), content)->SetAsFirstSibling();
    }
    const engine::Vector3 p = contentPanelTransform->localPosition();
    contentPanelTransform->SetLocalPosition({-step_ * static_cast<float>(count), p.y, p.z});
    ready_ = true;
}

void InfiniteScrollView::Update() {
    if (!ready_ || !contentPanelTransform || !viewPortTransform) return;
    engine::ScrollRect* scroll = scrollRect.get();
    engine::RectTransform* content = contentPanelTransform.get();
    if (isUpdated) {
        isUpdated = false;
        if (scroll) scroll->SetVelocity(OldVelocity);
    }
    const float cycle = step_ * static_cast<float>(itemList.size());
    auto jump = [&](float by) {
        engine::Canvas::ForceUpdateCanvases();
        if (scroll) OldVelocity = scroll->velocity();
        const engine::Vector3 p = content->localPosition();
        content->SetLocalPosition({p.x + by, p.y, p.z});
        isUpdated = true;
    };
    if (content->localPosition().x > 0) jump(-cycle);
    if (content->localPosition().x < -cycle) jump(cycle);

    engine::Transform* centred = nullptr;
    float best = -1;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Transform* child = content->GetChild(i);
        if (child->localScale().x > best) {
            best = child->localScale().x;
            centred = child;
        }
    }
    const float w = viewPortTransform->rect().width;
    for (int i = 0; i < content->childCount() && w > 0; ++i) {
        engine::Transform* child = content->GetChild(i);
        const float p = viewPortTransform->InverseTransformPoint(child->position()).x;
        // the viewport's local space has its pivot at the left edge when measured from its rect
        const float x = p - viewPortTransform->rect().x;
        const float d = std::abs(x - w / 2) / (w / 2);
        const float scale = 1 - 0.5f * std::min(d, 1.f);
        child->SetLocalScale({scale, scale, 1});
    }
    if (!centred) return;
    auto* image = centred->gameObject()->GetComponent<engine::Image>();
    if (!image || !image->sprite || image->sprite->name == currentCenteredItemName) return;
    currentCenteredItemName = image->sprite->name;
    if (txtGameName) txtGameName->text = currentCenteredItemName;
    ChooseGame(currentCenteredItemName);
}

}  // namespace MultiplayerGames
