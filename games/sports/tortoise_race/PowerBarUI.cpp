/*
 * Swings a marker along a bar and plays the flash for a tap. Start finds the child widgets and the
 * swing's reach, UpdateSpecs sets speed and phase from outside, and Update places the marker each
 * frame by MarkerX, which ShowEffect also asks to tell a centre hit.
 */
#include "games/sports/tortoise_race/PowerBarUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "framework/utils/TransformUtility.h"
#include "games/sports/tortoise_race/rules/TortoiseRules.h"

namespace MultiplayerGames::TortoiseRace {

namespace {
constexpr float kFlashIn = 0.05f, kFlashOut = 0.3f;
constexpr float kFlashFrom = 0.5f;
constexpr float kCentreGrow = 1.5f;

engine::RectTransform* Child(engine::Transform* t, const char* name) {
    return dynamic_cast<engine::RectTransform*>(Orvex::TransformUtility::FindFirstChildWithName(t, name, true));
}
}  // namespace

void PowerBarUI::Start() {
    // Half the bar's width is the swing's reach, so the marker turns at the bar's ends.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) a = rt->sizeDelta().x / 2;
    indicator = Child(transform(), "Arrow");
    eff = Child(transform(), "eff");
    rect = Child(transform(), "Rect");
    if (eff) ieff = eff->gameObject()->GetComponent<engine::Image>();
}

void PowerBarUI::UpdateSpecs(float w_, float phi_) {
    w = w_;
    phi = phi_;
}

// Push takes the cosine of this same angle, so speed and phase must match the controller's for the
// marker to show a tap's real strength.
float PowerBarUI::MarkerX() const { return a * std::sin(w * engine::Time::timeF() + phi); }

void PowerBarUI::Update() {
    const float x = MarkerX();
    for (engine::RectTransform* r : {indicator.get(), eff.get()})
        if (r) r->SetAnchoredPosition({x, r->anchoredPosition().y});
}

void PowerBarUI::ShowEffect() {
    if (engine::RectTransform* e = eff.get()) {
        e->SetLocalScale({kFlashFrom, kFlashFrom, 1});
        engine::DOScale(e, 1.f, kFlashIn);
    }
    if (engine::Image* img = ieff.get()) {
        // The image goes to white, then only its alpha fades, and at the end the scale drops to
        // zero until the next tap sets it again. The later steps run after this call has returned,
        // so each completion looks its object up through a Ref and does nothing if it is gone.
        engine::Ref<engine::Image> ref(img);
        engine::Ref<engine::RectTransform> flash = eff;
        engine::DOTween::To([img] { return img->color; }, [img](engine::Color c) { img->color = c; }, engine::Color::white(), kFlashIn)
            ->SetTarget(img)
            ->OnComplete([ref, flash] {
                engine::Image* i = ref.get();
                if (!i) return;
                engine::DOTween::To([i] { return i->color.a; }, [i](float al) { i->color.a = al; }, 0.f, kFlashOut)
                    ->SetTarget(i)
                    ->OnComplete([flash] {
                        if (engine::RectTransform* f = flash.get()) f->SetLocalScale({0, 0, 0});
                    });
            });
    }
    // With a reach of 280, a marker within 35 is within about 7 degrees of the middle of its
    // swing.
    if (std::fabs(MarkerX()) < kEffectInCentre)
        if (engine::RectTransform* r = rect.get()) {
            engine::Ref<engine::RectTransform> ref(r);
            engine::DOScale(r, engine::Vector3{1, kCentreGrow, 1}, kFlashIn)->OnComplete([ref] {
                if (engine::RectTransform* rr = ref.get()) engine::DOScale(rr, engine::Vector3{1, 1, 1}, kFlashOut);
            });
        }
}

}  // namespace MultiplayerGames::TortoiseRace
