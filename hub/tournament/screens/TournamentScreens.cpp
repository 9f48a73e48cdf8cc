/*
 * Fills in and wires up the tournament's scenes when they start, and plays the banner that shows a
 * game's result. State passes between scenes through TournamentManager: the introduction stores
 * the mode, the difficulty scene hands over the level, and the progress, timeline and end scenes
 * read the games, winners and scores back. The slider redraws its face from its current value,
 * snapping first on release. The banner takes its text, colour and continuation from its caller
 * and runs as a chain of delayed steps, which test their Refs because objects can be destroyed in
 * between.
 */
#include "hub/tournament/screens/TournamentScreens.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/utils/TransformUtility.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/tournament/TournamentManager.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/UiBuild.h"
#include "services/ads/AnalyticsLogger.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {
namespace {

using engine::Color;
using engine::Vector3;
using Orvex::TransformUtility;

// A missing child and a child without a T both give null, so callers need a single test.
template <class T>
T* Part(engine::Component* self, const std::string& name) {
    engine::Transform* t = TransformUtility::FindFirstChildWithName(self->transform(), name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Searches by name through the whole scene, so the object need not lie under the calling
// component.
template <class T>
T* SceneObject(const std::string& name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    return g ? g->GetComponent<T>() : nullptr;
}

// Binds `onClick` to the button of the descendant `name`; false when there is none.
bool Bind(engine::Component* self, const std::string& name, std::function<void()> onClick) {
    auto* button = Part<engine::Button>(self, name);
    if (!button) return false;
    button->onClick.AddListener([onClick = std::move(onClick)] {
        PlayTapSound();
        onClick();
    });
    return true;
}

// With t clamped, a value beyond either end gives that end's colour instead of channels outside
// the two colours.
Color Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

void SetScale(engine::RectTransform* rt, Vector3 s) {
    if (rt) rt->SetLocalScale(s);
}

}  // namespace

// --- LiteGameOver ---

void LiteGameOver::Initialize(const std::string& str, Color c, std::function<void()> after, float delay) {
    // The banner may be destroyed before the next frame or during the delay, so both callbacks
    // test this Ref before calling Run.
    engine::Ref<LiteGameOver> self = this;
    Orvex::LWatcher::ScheduleNextFrame([self, str, c, after, delay] {
        if (!self) return;
        if (delay <= 0) {
            self->Run(str, c, after);
            return;
        }
        // The delay is counted from the next frame, not from the call to Initialize.
        Orvex::LWatcher::Schedule([self, str, c, after] {
            if (self) self->Run(str, c, after);
        }, delay);
    });
}

// Plays fade, growth and hold one after another: 0.5 + 1 + 0.5, so `after` runs about 2 s after
// this call. Without a label nothing is started, so the banner stays up and `after` is not called.
void LiteGameOver::Run(const std::string& str, Color c, std::function<void()> after) {
    engine::Transform* t = TransformUtility::FindFirstChildWithName(transform(), "text");
    engine::Text* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label) {
        Orvex::Contemplator::E("LiteGameOver: the banner has no \"text\" label; the result is not handed on");
        return;
    }
    label->text = str;
    // Starts from the target colour at zero alpha, so the tween to `c` changes only the opacity
    // when `c` is opaque.
    label->color = WithAlpha(c, 0);
    // The root is looked up now because the later steps capture no `this`, only these two Refs and
    // `after`.
    engine::Ref<engine::Transform> root = TransformUtility::GetLowestAncestor(transform());
    engine::Ref<engine::Transform> labelTransform = label->transform();
    engine::DOColor(label, c, kFadeTime)->OnComplete([labelTransform, root, after] {
        if (!labelTransform) return;
        engine::DOScale(labelTransform.get(), kGrownScale, kGrowTime)->OnComplete([root, after] {
            Orvex::LWatcher::Schedule([root, after] {
                // The closure owns its copy of `after`, so destroying the banner first does not
                // harm the call. If the root is already gone, `after` still runs.
                if (root) engine::Destroy(root->gameObject());
                if (after) after();
            }, kHoldTime);
        });
    });
}

namespace UI {

// --- TournamentButton ---

void TournamentButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<TournamentButton> self = this;
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void TournamentButton::OnClick() {
    PlayTapSound();
    if (!TournamentManager::CanStart()) {
        ShowNotice();
        return;
    }
    // Logged before the load, since the event is named after the scene being left.
    Orvex::AnalyticsLogger::FireBaseLogEvent(Orvex::SceneManager::GetActiveSceneName());
    Orvex::SceneManager::LoadScene("TournamentIntroduction", true, true, 0, 0, 0.5f, 0.5f);
}

// The notice hangs from the root of the button's hierarchy, and its object name is what the next
// click searches for. Renaming it in one place only would let notices pile up.
void TournamentButton::ShowNotice() {
    engine::Transform* canvas = TransformUtility::GetLowestAncestor(transform());
    if (TransformUtility::FindFirstChildWithName(canvas, "TournamentNotice")) return;  // one at a time
    engine::RectTransform* notice = UiBuild::Child("TournamentNotice", canvas, {0.5f, 0.5f}, {960, 160});
    UiBuild::AddImage(notice, UiBuild::Plate(Color(0.08f, 0.09f, 0.13f, 0.92f), {960, 160}, "", Color::clear()));
    UiBuild::AddText(UiBuild::Stretch("Text", notice), kNoticeText, 44, Color::white());
    // The canvas can go, with the notice in it, before the 2.5 s are over; the Ref then tests
    // false and nothing is destroyed twice.
    engine::Ref<engine::GameObject> ref = notice->gameObject();
    Orvex::LWatcher::Schedule([ref] {
        if (ref) engine::Destroy(ref.get());
    }, kNoticeTime);
}

// --- TournamentIntroduction ---

void TournamentIntroduction::Start() {
    if (GameHManager* holder = GameHManager::Instances.get()) holder->isSceneGame = false;
    for (auto [name, mode] : {std::pair{"1p", LevelMode::VS_COMPUTER}, std::pair{"2p", LevelMode::TWO_PLAYER}}) {
        // Before C++20 a lambda cannot capture a structured binding, so the mode is copied to a
        // plain variable.
        const LevelMode m = mode;
        Bind(this, name, [m] {
            TournamentManager::tournamentMode = m;
            Orvex::SceneManager::LoadScene("TournamentDifficulty", false, true, 0, 0, 0, 0.5f);
        });
    }
}

// --- DifficultySlider ---

void DifficultySlider::FindParts() {
    // Fills only fields that are still empty, so parts assigned beforehand are kept. RoundValue
    // and UpdateColor both call this first, which lets them work without a Start having run; a
    // part that was not found is searched for again on the next call.
    if (!face) face = SceneObject<engine::Image>("Face");
    if (!handle) handle = Part<engine::Image>(this, "difficultyhandle");
    if (!leftHorn) leftHorn = SceneObject<engine::RectTransform>("leftHorn");
    if (!rightHorn) rightHorn = SceneObject<engine::RectTransform>("rightHorn");
    if (!mouth) mouth = SceneObject<engine::RectTransform>("Mouth");
    if (!lefteye) lefteye = SceneObject<engine::RectTransform>("lefteye");
    if (!righteye) righteye = SceneObject<engine::RectTransform>("righteye");
    if (!lefteyemask) lefteyemask = SceneObject<engine::Image>("lefteyemask");
    if (!righteyemask) righteyemask = SceneObject<engine::Image>("righteyemask");
    // Finds the level's node first and then "Text" beneath it, because the three labels share that
    // name and a direct search could return the wrong one.
    auto label = [this](const std::string& level) -> engine::RectTransform* {
        engine::Transform* t = TransformUtility::FindFirstChildWithName(transform(), level);
        engine::Transform* text = t ? TransformUtility::FindFirstChildWithName(t, "Text") : nullptr;
        return text ? dynamic_cast<engine::RectTransform*>(text) : nullptr;
    };
    if (!easyText) easyText = label("Easy");
    if (!mediumText) mediumText = label("Medium");
    if (!hardText) hardText = label("Hard");
}

// The base class handles the release first, then the value snaps, then the face is redrawn.
// Recolouring before the snap would leave the face showing the unsnapped value.
void DifficultySlider::OnPointerUp(engine::PointerEventData& d) {
    Slider::OnPointerUp(d);
    RoundValue();
    UpdateColor();
}

// Only the face follows a drag; snapping here would pull the handle away from the pointer, so it
// waits for the release.
void DifficultySlider::OnDrag(engine::PointerEventData& d) {
    Slider::OnDrag(d);
    UpdateColor();
}

void DifficultySlider::RoundValue() {
    FindParts();
    const float v = value();
    // The cuts lie halfway between the stops: 0.24 goes to 0, 0.25 and 0.74 go to 0.5, and 0.75
    // goes to 1. LevelOf uses the same cuts, and they must change together or the label would
    // disagree with the level played.
    const float snapped = v < 0.25f ? 0 : v < 0.75f ? 0.5f : 1;
    engine::RectTransform* shown = v < 0.25f ? easyText.get() : v < 0.75f ? mediumText.get() : hardText.get();
    SetValue(snapped);
    for (engine::RectTransform* label : {easyText.get(), mediumText.get(), hardText.get()})
        if (label) engine::DOScale(label, label == shown ? 1.f : 0.f, kLabelTime);
}

// Two halves meet at 0.5, where the mouth has shrunk to 0, the horns are at 0.9 and the colour is
// blue by either formula, so the face does not jump there. For v = 0.25 the mouth is at 0.5, the
// horns at 0.45, the eyes at 1.1, and the colour halfway from green to blue.
void DifficultySlider::UpdateColor() {
    FindParts();
    const float v = value();
    Color faceColor;
    if (v < 0.5f) {
        if (mouth) {
            const float s = (0.5f - v) * 2;
            mouth->SetLocalScale({s, s, mouth->localScale().z});
        }
        for (engine::RectTransform* horn : {leftHorn.get(), rightHorn.get()}) SetScale(horn, {1.8f * v, 1.8f * v, 1});
        for (engine::RectTransform* eye : {lefteye.get(), righteye.get()}) SetScale(eye, {1.2f - 0.4f * v, 1.2f - 0.4f * v, 1});
        faceColor = Lerp(green, blue, 2 * v);
        for (engine::Image* mask : {lefteyemask.get(), righteyemask.get()})
            if (mask) mask->color = WithAlpha(green, 0);
    } else {
        // u runs from 0 to 0.5. At v = 1 the mouth scale is (1, -1), the negative y turning it
        // upside down, and the horns are 1.0 wide and 1.1 high.
        const float u = v - 0.5f;
        if (mouth) mouth->SetLocalScale({2 * u, -2 * u, mouth->localScale().z});
        for (engine::RectTransform* horn : {leftHorn.get(), rightHorn.get()}) SetScale(horn, {0.9f + 0.2f * u, 0.9f + 0.4f * u, 1});
        faceColor = Lerp(blue, red, 2 * u);
        // The masks fade in with the upper half: alpha is 0 at v = 0.5, 0.5 at 0.75 and 1 at full
        // hard.
        for (engine::Image* mask : {lefteyemask.get(), righteyemask.get()})
            if (mask) mask->color = WithAlpha(faceColor, 2 * u);
    }
    if (face) face->color = faceColor;
    if (handle) handle->color = faceColor;
}

// --- TournamentDifficulty ---

AIDifficulty TournamentDifficulty::LevelOf(float value) {
    return value < 0.25f ? AIDifficulty::EASY : value < 0.75f ? AIDifficulty::MEDIUM : AIDifficulty::HARD;
}

// Opens on medium. The label and face are otherwise updated only by pointer events, so both are
// brought in line with the value here.
void TournamentDifficulty::Start() {
    auto* slider = Part<DifficultySlider>(this, "Graph");
    if (!slider) return;
    slider->SetValue(0.5f);
    slider->RoundValue();
    slider->UpdateColor();
    engine::Ref<DifficultySlider> ref = slider;
    Bind(this, "PlayButton", [ref] {
        // Reads the slider at the click, so the level is the one chosen last and not the one set
        // at start.
        if (ref) TournamentManager::SetDifficulty(LevelOf(ref->value()));
    });
}

// --- TournamentProgress ---

void TournamentProgress::Start() {
    // An index equal to gameCount shows the last game instead of reading past `games`. The clamp
    // itself needs gameCount to be at least 1.
    const int i = std::clamp(TournamentManager::tournamentGameIndex, 0, TournamentManager::gameCount - 1);
    // This name is the key for both the display name and the icon; it is not the text shown.
    const std::string name = GameInfo::GetGameNameTournament(TournamentManager::games[static_cast<size_t>(i)]);
    if (auto* text = Part<engine::Text>(this, "gameName")) text->text = GameInfo::GetGameDisplayName(name);
    if (auto* image = Part<engine::Image>(this, "Illustration")) {
        // the home tile registers the icon; a tournament started before any home visit has none
        engine::SpritePtr icon = GameInfo::GetIcon(name);
        image->sprite = icon ? icon : UiBuild::Plate(Color(0.35f, 0.45f, 0.7f, 1), {460, 460}, GameInfo::GetGameDisplayName(name));
    }
    // Goes through the side's node because both sides have a child called "Text".
    auto score = [this](const std::string& side, int value) {
        engine::Transform* t = TransformUtility::FindFirstChildWithName(transform(), side);
        engine::Transform* text = t ? TransformUtility::FindFirstChildWithName(t, "Text") : nullptr;
        if (auto* label = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr) label->text = std::to_string(value);
    };
    score("Blues", TournamentManager::GetPlayer1sScore());
    score("Reds", TournamentManager::GetPlayer2sScore());
    Bind(this, "NextGame", [] {
        Orvex::Contemplator::Log("NextGame");
        TournamentManager::NextGameInTournament();
    });
}

// --- TournamentTimeline ---

void TournamentTimeline::Start() {
    // The index of the current game doubles as the number of games decided. With 2, dots 0 and 1
    // are coloured, dots 2 to 4 are white, and dot 1 pulses.
    const int decided = TournamentManager::tournamentGameIndex;
    for (int k = 0; k < TournamentManager::gameCount; ++k) {
        engine::Transform* t = TransformUtility::FindFirstChildWithName(transform(), std::to_string(k));
        auto* image = t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        // `winners` is read only below `decided`; later entries have no result yet.
        if (k < decided) image->sprite = TournamentManager::winners[static_cast<size_t>(k)] == Player::PLAYER_1 ? blue : red;
        else image->sprite = white;
        // The tween loops without end, swinging between the dot's own scale and 1.1, one second
        // each way.
        if (decided > 0 && k == decided - 1)
            engine::DOScale(t, kPulseScale, kPulseTime)->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// --- TournamentEnd ---

void TournamentEnd::Start() {
    const int b = TournamentManager::GetPlayer1sScore(), r = TournamentManager::GetPlayer2sScore();
    if (auto* avatar = Part<engine::Image>(this, "Avatar")) avatar->sprite = b > r ? blueGlow : redGlow;
    // Shows the higher score over the number of games: 3 to 2 in five games reads "3/5".
    if (auto* text = Part<engine::Text>(this, "scoreText"))
        text->text = std::to_string(b > r ? b : r) + "/" + std::to_string(TournamentManager::gameCount);
}

}  // namespace UI
}  // namespace MultiplayerGames
