/*
 * Keeps one seat's choice in selection and mirrors it in the three sign images. StartRound sets
 * the choice, or starts the computer's cycling, and slides the panel in; WithDraw stops the
 * cycling and slides it out, leaving selection as it was. UpdateUI redraws from selection, so code
 * that changes the choice calls it afterwards.
 */
#include "games/reflex/rock_paper_scissors/UISection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/TransformUtility.h"
#include "games/reflex/rock_paper_scissors/rules/RoundRules.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::RockPaperScissors {

namespace {
engine::Image* FindImage(engine::Transform* root, const char* name) {
    engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(root, name, true);
    return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void UISection::Start() {
    // A second run would add each click listener twice and store the already dimmed sprites as the
    // lit ones.
    if (started_) return;
    started_ = true;
    rect_ = dynamic_cast<engine::RectTransform*>(transform());
    R = FindImage(transform(), "R");
    P = FindImage(transform(), "P");
    S = FindImage(transform(), "S");
    engine::Ref<UISection> self(this);
    const engine::Ref<engine::Image> images[kSigns] = {R, P, S};
    // The order R, P, S matches kRock, kPaper, kScissors, so the loop index is also the sign
    // passed to Select.
    engine::SpritePtr* on[kSigns] = {&onR, &onP, &onS};
    for (int i = 0; i < kSigns; ++i) {
        engine::Image* image = images[i].get();
        if (!image) continue;
        *on[i] = image->sprite;
        if (auto* b = image->gameObject()->GetComponent<engine::Button>()) {
            b->onClick.AddListener([self, i] {
                if (self) self->Select(i);
            });
        }
    }
    // Only after the loop has saved the lit sprites, because this replaces them on the images.
    DisableAll();
}

void UISection::Select(int sign) {
    selection = sign;
    UpdateUI();
}

void UISection::StopCycling() {
    if (cycling_) Orvex::LWatcher::StopLocalCoroutine(cycling_);
    cycling_ = nullptr;
}

void UISection::StartRound() {
    // the manager may start a round before this panel's own start step has run
    Start();
    StopCycling();
    if (isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER) {
        selection = engine::Random::Range(0, kSigns);
        // Drawn once per round, so the pace stays even within it: at 0.1 s all three signs pass in
        // 0.3 s.
        const float d = engine::Random::Range(kCycleMin, kCycleMax);
        engine::Ref<UISection> self(this);
        cycling_ = Orvex::LWatcher::RunMeEveryNSeconds(
            [self] {
                if (!self) return;
                self->selection = RoundRules::Next(self->selection);
                self->UpdateUI();
            },
            d, true);
    } else {
        selection = kNoChoice;
    }
    UpdateUI();
    if (engine::RectTransform* r = rect_.get()) {
        // Ends a slide still under way, so two tweens do not fight over the panel's position.
        engine::DOKill(r);
        engine::DOAnchorPosY(r, 0, kSlideSeconds);
    }
}

void UISection::WithDraw() {
    // Freezes the computer's sign, so the withdrawing panel keeps showing the one being judged.
    StopCycling();
    if (engine::RectTransform* r = rect_.get()) {
        engine::DOKill(r);
        engine::DOAnchorPosY(r, hiddenY, kSlideSeconds);
    }
}

void UISection::DisableAll() {
    if (R) R->sprite = offR;
    if (P) P->sprite = offP;
    if (S) S->sprite = offS;
}

void UISection::UpdateUI() {
    // Dimming all three first leaves at most one sign lit, and none for kNoChoice.
    DisableAll();
    switch (selection) {
        case kRock: if (R) R->sprite = onR; break;
        case kPaper: if (P) P->sprite = onP; break;
        case kScissors: if (S) S->sprite = onS; break;
        default: break;
    }
}

}  // namespace MultiplayerGames::RockPaperScissors
