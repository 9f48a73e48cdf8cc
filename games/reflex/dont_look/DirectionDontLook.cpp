/*
 * Shows a turn's arrows in random slots, fades them out, and bobs each visible arrow along its own
 * direction. HandleTurns also collects the names of the arrows not shown before passing on to
 * HandleTurnCount. The bobbing component restarts whenever its object is switched on, so it
 * follows the picture set just before.
 */
#include "games/reflex/dont_look/DirectionDontLook.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "framework/base/Contemplator.h"
#include "games/reflex/dont_look/rules/DontLookRules.h"

std::vector<int> DirectionDontLook::GetUniqueRandomNumbers(int amount, int min, int max) {
    return MultiplayerGames::DontLookRules::GetUniqueRandomNumbers(amount, min, max, engine::Random::Shared());
}

void DirectionDontLook::HandleTurns() {
    for (auto& slot : posDir)
        if (engine::Image* img = slot.get()) img->gameObject()->SetActive(false);
    const int n = turnCount;
    const int count = MultiplayerGames::DontLookRules::ArrowsFor(n);
    // Slots and pictures are drawn separately, each without repeats, so no slot is used twice and
    // no arrow appears twice in a turn.
    const std::vector<int> slots = GetUniqueRandomNumbers(count, 0, static_cast<int>(posDir.size()));
    const std::vector<int> arrows = GetUniqueRandomNumbers(count, 0, static_cast<int>(listDir.size()));
    // Pairs only as many as both draws supply, so neither list is read past its end.
    const size_t shown = std::min(slots.size(), arrows.size());
    for (size_t i = 0; i < shown; ++i) {
        engine::Image* img = posDir[static_cast<size_t>(slots[i])].get();
        if (!img) continue;
        // A fade left from HideDirection would go on lowering the alpha and then switch off the
        // arrow just shown.
        engine::DOKill(img);
        img->sprite = listDir[static_cast<size_t>(arrows[i])];
        engine::Color c = img->color;
        c.a = 1;
        img->color = c;
        // Activation comes after the sprite is set, because DirAnimDontLook reads the sprite's
        // name in OnEnable to choose its axis.
        img->gameObject()->SetActive(true);
    }
    std::string names;
    for (size_t a = 0; a < listDir.size(); ++a) {
        if (std::find(arrows.begin(), arrows.begin() + static_cast<std::ptrdiff_t>(shown), static_cast<int>(a)) !=
            arrows.begin() + static_cast<std::ptrdiff_t>(shown))
            continue;
        const std::string& name = listDir[a] ? listDir[a]->name : std::string();
        unusedNames.push_back(name);
        names += (names.empty() ? "" : ", ") + name;
    }
    Orvex::Contemplator::Log("Turn " + std::to_string(n) + " - Unused listDir: " + names);
    HandleTurnCount();
}

void DirectionDontLook::HideDirection() {
    for (auto& slot : posDir) {
        engine::Image* img = slot.get();
        if (!img || !img->gameObject()->activeSelf()) continue;
        engine::Ref<engine::Image> ref(img);
        engine::DOKill(img);
        engine::DOFade(img, 0, kHideFade)->OnComplete([ref] {
            if (ref) ref->gameObject()->SetActive(false);
        });
    }
}

namespace MultiplayerGames {

void DirAnimDontLook::OnEnable() {
    engine::Transform* t = transform();
    // Home is recorded on the first enable only; recording it again could take a bobbed position
    // and let the slot drift.
    if (!placed_) {
        placed_ = true;
        home_ = t->localPosition();
    }
    t->SetLocalPosition(home_);
    std::string name;
    if (auto* img = gameObject()->GetComponent<engine::Image>(); img && img->sprite) name = img->sprite->name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // the slots lie flat on the screen: up and down arrows bob along the slot's height
    const bool vertical = name.find("up") != std::string::npos || name.find("down") != std::string::npos;
    // With home at x 10 and a distance of 5, a sideways arrow swings between 10 and 15, never to
    // the other side of home.
    bob_ = (vertical ? engine::DOLocalMoveY(t, home_.y + distance, halfPeriod) : engine::DOLocalMoveX(t, home_.x + distance, halfPeriod))
               ->SetEase(engine::Ease::InOutSine)
               ->SetLoops(-1, engine::LoopType::Yoyo);
}

void DirAnimDontLook::OnDisable() {
    if (bob_) bob_->Kill();
    bob_.reset();
    if (placed_) transform()->SetLocalPosition(home_);
}

}  // namespace MultiplayerGames
