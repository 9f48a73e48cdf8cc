/*
 * Runs a pooled coin from activation to its bank. OnEnable makes it whole again, Update moves it
 * each frame and hands over to Tear or Bank, and both of these set dead so that Update does no
 * more for it. While manager is set, a fragment's own Update returns at once and the coin moves
 * for it; Tear clears the link, and the fragment then goes through the same Update and Bank by
 * itself.
 */
#include "games/reflex/piggy_fight/CoinController.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "games/reflex/piggy_fight/ArmController.h"
#include "games/reflex/piggy_fight/CoinGenerator.h"
#include "games/reflex/piggy_fight/PiggyFightLM.h"

namespace MultiplayerGames::PiggyFight {

// Takes effect once per object, from Start or from the coin's OnEnable, whichever comes first. The
// scale is stored because Bank shrinks the object and needs the resting size back when it lands.
void CoinController::Register() {
    if (started_) return;
    started_ = true;
    localScale = transform()->localScale();
    engine::Transform* parent = transform()->parent();
    if (CoinController* coin = parent ? parent->gameObject()->GetComponent<CoinController>() : nullptr) coin->AdoptMe(this);
}

void CoinController::Start() { Register(); }

void CoinController::AdoptMe(CoinController* fragment) {
    for (const auto& c : children)
        if (c.get() == fragment) return;
    children.emplace_back(fragment);
    // The place at adoption becomes the fragment's home, under the same index as in children;
    // OnEnable puts it back there.
    localPositions.push_back(fragment->transform()->localPosition());
    fragment->manager = this;
}

void CoinController::OnEnable() {
    if (transform()->parent() && transform()->parent()->gameObject()->GetComponent<CoinController>()) return;
    // a coin back from its pool comes whole: its fragments are found before their own start
    for (engine::Transform* t : transform()->children())
        if (auto* f = t->gameObject()->GetComponent<CoinController>()) f->Register();
    Register();
    dead = false;
    tearTime = 0;
    pullers.clear();
    for (size_t i = 0; i < children.size(); ++i) {
        CoinController* f = children[i].get();
        if (!f) continue;
        // Running tweens are stopped first, or they could go on moving and fading the fragment
        // after its place and colour are restored.
        engine::DOKill(f->transform());
        if (auto* sr = f->GetComponent<engine::SpriteRenderer>()) {
            engine::DOTween::Kill(sr);
            sr->color = engine::Color::white();
        }
        f->dead = false;
        f->tearTime = 0;
        f->pullers.clear();
        f->manager = this;
        f->transform()->SetLocalPosition(localPositions[i]);
        f->transform()->SetLocalScale(f->localScale);
        f->gameObject()->SetActive(true);
    }
}

bool CoinController::ContainsMachinesPuller() const {
    return std::any_of(pullers.begin(), pullers.end(), [](const ArmController* a) { return a && a->IsMachine(); });
}

void CoinController::Update() {
    if (manager || dead) return;
    const engine::Vector3 at = transform()->position();
    engine::Vector3 sum;
    count = 0;
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    // Each arm votes for the coin position that puts its grip right. For a fragment the offset
    // turns the fragment's place into the coin's: an arm at x 2 with delta 0.5, on a fragment at
    // 1.03 of a coin at 1, votes for 2 - 0.5 - 0.03 = 1.47.
    auto add = [&](const ArmController* a, engine::Vector3 offset) {
        const engine::Vector3 armAt = a->transform()->position();
        sum = sum + armAt - a->delta + offset;
        count += 1;
        low = std::min(low, armAt.y);
        high = std::max(high, armAt.y);
    };
    for (const ArmController* a : pullers)
        if (a) add(a, {});
    for (const auto& ref : children)
        if (const CoinController* f = ref.get(); f && f->manager.get() == this)
            for (const ArmController* a : f->pullers)
                if (a) add(a, at - f->transform()->position());

    if (count > 0) {
        const engine::Vector3 to = sum / count - at;
        const float step = speed * engine::Time::deltaTime;
        // Within one step of the goal the coin stays where it is, so it can't overshoot and
        // tremble around it.
        if (to.magnitude() > step) transform()->SetPosition(at + to.normalized() * step);
    }
    // Only the arms' vertical spread counts, and a single frame closer together starts the time at
    // zero again.
    if (count > 0 && high - low > Orvex::Supporter::orthoHeight() * 0.5f)
        tearTime += engine::Time::deltaTime;
    else
        tearTime = 0;
    if (tearTime >= kTearSeconds && !children.empty()) {
        Tear();
        return;
    }
    const float y = transform()->position().y;
    if (y > kBankLine) Bank(true);
    else if (y < -kBankLine) Bank(false);
}

void CoinController::Tear() {
    Orvex::AudioAgent::PlaySoundIfAllowed(tearSound);
    dead = true;
    engine::Ref<CoinController> self(this);
    for (const auto& ref : children) {
        CoinController* f = ref.get();
        if (!f) continue;
        // From here the fragment's own Update runs, so it can still be pulled into a bank for its
        // own reward during the fade.
        f->manager = nullptr;
        auto* sr = f->GetComponent<engine::SpriteRenderer>();
        if (!sr) continue;
        engine::Ref<CoinController> frag(f);
        engine::DOColor(sr, kFadedColor, kFadeSeconds)->OnComplete([self, frag] {
            if (frag) frag->dead = true;
            Orvex::LWatcher::ScheduleFrames(
                [self] {
                    if (!self) return;
                    self->gameObject()->SetActive(false);
                    if (CoinGenerator* gen = CoinGenerator::instance.get()) gen->UncountCoin(self.get());
                },
                3);
        });
    }
}

void CoinController::Bank(bool top) {
    PiggyFightLM* lm = PiggyFightLM::instance.get();
    engine::Transform* slot = lm ? (top ? lm->topBank : lm->bottomBank).get() : nullptr;
    const bool isCoin = !transform()->parent() || !transform()->parent()->gameObject()->GetComponent<CoinController>();
    if (isCoin)
        if (CoinGenerator* gen = CoinGenerator::instance.get()) gen->UncountCoin(this);
    // Stops Update for the coin and its fragments; otherwise it would bank again on the next
    // frame, still being past the line.
    dead = true;
    for (const auto& ref : children)
        if (CoinController* f = ref.get()) f->dead = true;
    engine::Ref<CoinController> self(this);
    auto land = [self, top] {
        if (!self) return;
        self->transform()->SetLocalScale(self->localScale);
        self->gameObject()->SetActive(false);
        if (PiggyFightLM* m = PiggyFightLM::instance.get()) m->Reward(top, self->reward);
    };
    if (!slot) {
        land();
        return;
    }
    // The slot's up axis points to the middle on both sides. With the slots at y 2.75 and -2.75,
    // mouth is (0.5, 1.75) at the top and (-0.4, -1.75) at the bottom.
    const engine::Vector3 mouth = slot->position() + slot->up() - slot->right() * (top ? 0.5f : 0.4f);
    const engine::Vector3 end = slot->position();
    engine::DOKill(transform());
    // The 0.55 s equal the two moves below, 0.35 + 0.2, so the shrinking ends as the coin lands.
    engine::DOScale(transform(), 0.5f, 0.55f);
    engine::DOMove(transform(), mouth, 0.35f)->OnComplete([self, end, land] {
        if (!self) return;
        engine::DOMove(self->transform(), end, 0.2f)->OnComplete(land);
    });
}

}  // namespace MultiplayerGames::PiggyFight
