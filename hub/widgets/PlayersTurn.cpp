/*
 * Flashes a seat's turn banner and tints the main camera's background to match. Start finds the
 * banners, saves the turn texts of the first two seats and hides everything; Animate then shows
 * one banner at a time, while Notify borrows a banner for another text. Each fade is bound to its
 * graphic, so a new flash first kills the old one there and two fades never fight over one alpha.
 */
#include "hub/widgets/PlayersTurn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTweens.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Graphic.h"
#include "framework/utils/TransformUtility.h"
#include "hub/theme/Theme.h"

namespace MultiplayerGames {
namespace {

engine::Ref<engine::Image> FindBanner(engine::Component* from, const char* name) {
    engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(from->transform(), name);
    if (!t) return {};
    return engine::Ref<engine::Image>(t->gameObject()->GetComponentInChildren<engine::Image>());
}

// The label on the banner's first child, if any.
engine::Text* LabelOf(engine::Image* banner) {
    engine::Transform* t = banner->transform();
    if (t->childCount() == 0) return nullptr;
    return t->GetChild(0)->gameObject()->GetComponent<engine::Text>();
}

// In from transparent, a hold, then out again; the graphic stays active.
void Flash(engine::Graphic* g) {
    // Alpha is cleared first so that the fade in starts from transparent. The whole flash lasts
    // 0.5 + 1 + 0.3 = 1.8 seconds.
    g->color.a = 0;
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOFade(g, 1, UIPlayersTurn::flashingTime))
        ->AppendInterval(UIPlayersTurn::showTime)
        ->Append(engine::DOFade(g, 0, UIPlayersTurn::yieldTime));
    // The sequence takes the graphic as its target so that DOKill on that graphic stops all three
    // steps.
    seq->SetTarget(g);
}

}  // namespace

void UIPlayersTurn::Start() {
    player1Turn = FindBanner(this, "player1Turn");
    player2Turn = FindBanner(this, "player2Turn");
    player3Turn = FindBanner(this, "player3Turn");
    player4Turn = FindBanner(this, "player4Turn");
    // The texts must be saved before Notify can overwrite a label. The seat number serves both as
    // Player value and as index here, as in Animate, so PLAYER_1 and PLAYER_2 must be 0 and 1.
    for (int seat = 0; seat < 2; ++seat) {
        engine::Image* image = BannerOf(static_cast<Player>(seat))->get();
        if (engine::Text* label = image ? LabelOf(image) : nullptr) turnTexts_[seat] = label->text;
    }
    HideAll();
}

engine::Ref<engine::Image>* UIPlayersTurn::BannerOf(Player p) {
    switch (p) {
        case Player::PLAYER_1: return &player1Turn;
        case Player::PLAYER_2: return &player2Turn;
        case Player::PLAYER_3: return &player3Turn;
        case Player::PLAYER_4: return &player4Turn;
        default: return nullptr;
    }
}

void UIPlayersTurn::HideAll() {
    for (auto* banner : {&player1Turn, &player2Turn, &player3Turn, &player4Turn}) {
        engine::Image* image = banner->get();
        if (!image) continue;
        // Deactivating the banner is not relied on to end its fades, so banner and label are each
        // killed first.
        engine::DOKill(image);
        if (engine::Text* label = LabelOf(image)) engine::DOKill(label);
        image->gameObject()->SetActive(false);
    }
}

void UIPlayersTurn::Animate(Player player, bool animateCameraBackgroundColor) {
    HideAll();
    auto* banner = BannerOf(player);
    engine::Image* image = banner ? banner->get() : nullptr;
    if (!image) return;  // a seat without a banner shows nothing, nor tints
    image->gameObject()->SetActive(true);
    Flash(image);
    // Only these two seats have a slot in `turnTexts_`, so this test also keeps the index below in
    // range. The banners of other seats flash without their label.
    if (player == Player::PLAYER_1 || player == Player::PLAYER_2) {
        if (engine::Text* label = LabelOf(image)) {
            const std::string& turnText = turnTexts_[static_cast<int>(player)];
            // Undoes a text left by Notify. An empty entry means no text was found at Start, and
            // the label then keeps what it has.
            if (!turnText.empty()) label->text = turnText;
            Flash(label);
        }
    }
    if (!animateCameraBackgroundColor) return;
    if (engine::Camera* camera = engine::Camera::main()) {
        // the newest turn's tint wins over one still running
        engine::DOTween::Kill(kCameraTintId);
        engine::DOColor(camera, Theme::GetColor(player), kCameraTintTime)->SetId(kCameraTintId);
    }
}

void UIPlayersTurn::Notify(Player player, const std::string& text) {
    // Besides limiting the seats, this ensures that BannerOf does not return nullptr on the next
    // line.
    if (player != Player::PLAYER_1 && player != Player::PLAYER_2) return;
    engine::Image* image = BannerOf(player)->get();
    engine::Text* label = image ? LabelOf(image) : nullptr;
    if (!label) return;
    // A turn flash may still be running on this banner, and it would go on changing the alpha
    // under the new one.
    engine::DOKill(image);
    engine::DOKill(label);
    image->gameObject()->SetActive(true);
    label->text = text;
    Flash(image);
    Flash(label);
}

}  // namespace MultiplayerGames
