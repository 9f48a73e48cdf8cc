/*
 * Drives three in-game widgets: a countdown cloned from a cached template, a four-label scoreboard
 * and a rounded time readout. StartCountdown makes the copy and hands its CountDown routine to the
 * scheduler; the caller's callback runs after the last step, just before the copy is destroyed.
 * The scoreboard looks its labels up by child name one frame after Start and then zeroes them, so
 * a score set earlier does not survive.
 */
#include "hub/widgets/Widgets.h"

#include <cmath>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/TransformUtility.h"

namespace MultiplayerGames {
namespace {

// One template is shared by every countdown until ResetCache empties the optional, after which the
// next start looks it up again.
std::optional<engine::Prefab>& CachedCountDown() {
    static std::optional<engine::Prefab> p;
    return p;
}

engine::Ref<WidgetLabel> FindLabel(engine::Component* from, const std::string& name) {
    engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(from->transform(), name);
    // A missing child gives an empty Ref, which the scoreboard's writers skip.
    if (!t) return {};
    return engine::Ref<WidgetLabel>(t->gameObject()->GetComponentInChildren<WidgetLabel>());
}

}  // namespace

// --- UICountDown ---

void UICountDown::Awake() { Orvex::OrvexWatcher::GameTimer = engine::Time::realtimeF(); }

void UICountDown::ResetCache() { CachedCountDown().reset(); }

void UICountDown::StartCountdown(std::function<void()> after) {
    auto& cached = CachedCountDown();
    // a missing template is no error here: the game simply does not start
    if (!cached && engine::Templates::Has(kTemplatePath)) cached = engine::Templates::Get(kTemplatePath);
    // The first test covers a template that was not found, the second a stored prefab that is
    // itself empty. Either way `after` is dropped without being called.
    if (!cached || !*cached) return;
    engine::GameObject* copy = engine::Instantiate(*cached);
    if (!copy) return;
    UICountDown* cd = copy->GetComponent<UICountDown>();
    if (!cd) return;
    Orvex::LWatcher::StartLocalCoroutine(cd->CountDown(std::move(after)));
}

engine::Routine UICountDown::CountDown(std::function<void()> after) {
    // the routine runs on the scene scheduler, so it checks that this object still lives
    engine::Ref<UICountDown> self(this);
    if (!counter_) counter_ = engine::Ref<engine::Transform>(Orvex::TransformUtility::FindFirstChildWithName(transform(), "counter"));
    // The steps are copied because the object that owns the list may be destroyed during a wait.
    const auto steps = counterDefinitions;
    for (const auto& step : steps) {
        // Tested on each pass, before any member is touched, since the wait of the previous step
        // may have outlived the object.
        if (!self) co_return;
        if (counter_ && engine::SceneManager::GetActiveScene().name() == "DontLook") {
            counter_->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
        }
        co_await engine::WaitForSeconds{step.time};
    }
    if (!self) co_return;
    if (after) after();
    // Tested again because the callback may itself have destroyed this object.
    if (self) engine::Destroy(self->gameObject());
}

// --- UIScoreboard ---

void UIScoreboard::Start() {
    engine::Ref<UIScoreboard> self(this);
    Orvex::LWatcher::ScheduleFrames(
        [self] {
            if (!self) return;
            UIScoreboard* s = self.get();
            s->player1Score = FindLabel(s, "player1Score");
            s->player2Score = FindLabel(s, "player2Score");
            s->player3Score = FindLabel(s, "player3Score");
            s->player4Score = FindLabel(s, "player4Score");
            s->ResetScore();
        },
        1);
}

// The null result for any other player value turns UpdateScore into a no-op.
engine::Ref<WidgetLabel>* UIScoreboard::LabelOf(Player p) {
    switch (p) {
        case Player::PLAYER_1: return &player1Score;
        case Player::PLAYER_2: return &player2Score;
        case Player::PLAYER_3: return &player3Score;
        case Player::PLAYER_4: return &player4Score;
        default: return nullptr;
    }
}

void UIScoreboard::UpdateScore(Player p, int score) {
    auto* label = LabelOf(p);
    if (label && *label) (*label)->text = std::to_string(score);
}

void UIScoreboard::ResetScore() {
    for (auto* label : {&player1Score, &player2Score, &player3Score, &player4Score}) {
        if (*label) (*label)->text = "0";
    }
}

// --- UITime ---

void UITime::UpdateTime(float timeRemaining) {
    if (!time) return;
    // "F0" rounds halves away from zero
    double whole = std::round(static_cast<double>(timeRemaining));
    // For example, -0.3 rounds to -0.0, which compares equal to 0, so the assignment drops the
    // sign.
    if (whole == 0) whole = 0;  // no "-0" for a value just below zero
    time->text = engine::fmt::Number(whole, "F0");
}

}  // namespace MultiplayerGames
