/*
 * Builds two dialog object trees in code and registers their builder functions by path. Both
 * builders get the canvas and backdrop from DialogRoot and place their children with UIChild; the
 * loading dialog also connects its bar and label to the LoadingIndicator component. Registration
 * has to come before UIManager::ShowDialog first asks for one of these paths, since that method
 * remembers a failed lookup.
 */
#include "framework/sceneflow/SceneFlowTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/sceneflow/LoadingIndicator.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/settings/RatingRequestTracker.h"

namespace Orvex {

namespace {

engine::GameObject* UIChild(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, engine::Vector2 size, engine::Vector2 pos = {}) {
    engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    // The cast relies on CreateWith having made a RectTransform as the object's transform.
    auto* rt = static_cast<engine::RectTransform*>(g->transform());
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return g;
}

// A full-screen overlay canvas with a dimmed backdrop.
engine::GameObject* DialogRoot(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(name);
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Width and height weigh equally in the scale; a 1080 x 1920 screen gives one canvas unit per
    // pixel.
    scaler->matchWidthOrHeight = 0.5f;
    engine::GameObject* back = UIChild("Background", root->transform(), {0, 0}, {1, 1}, {0, 0});
    back->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.85f);
    return root;
}

engine::GameObject* BuildLoadingIndicator() {
    engine::GameObject* root = DialogRoot("LoadingIndicator");
    engine::GameObject* frame = UIChild("ProgressFrame", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {700, 40}, {0, -200});
    frame->AddComponent<engine::Image>()->color = engine::Color(0.25f, 0.25f, 0.25f, 1);
    // Anchors at opposite corners with a zero size make the bar cover its 700 x 40 frame exactly.
    engine::GameObject* bar = UIChild("ProgressBar", frame->transform(), {0, 0}, {1, 1}, {0, 0});
    auto* image = bar->AddComponent<engine::Image>();
    image->color = engine::Color(0.2f, 0.75f, 0.3f, 1);
    // The fill amount only has an effect on a Filled image; another type would draw the whole bar
    // at any progress.
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    image->SetFillAmount(0);
    engine::GameObject* label = UIChild("Text", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 80}, {0, -120});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 48;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::white();
    text->text = "0%";
    // This belongs on the root, because UIManager::ShowLoadingIndicator looks for the component on
    // the instantiated object itself.
    auto* li = root->AddComponent<LoadingIndicator>();
    li->progress = image;
    li->text = text;
    return root;
}

engine::GameObject* BuildMsgbox() {
    engine::GameObject* root = DialogRoot("Msgbox");
    engine::GameObject* panel = UIChild("Panel", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 500});
    panel->AddComponent<engine::Image>()->color = engine::Color(0.95f, 0.95f, 0.95f, 1);
    // With stretched anchors the size is relative to the parent: -60 in an 800 x 500 panel gives a
    // 740 x 440 label, a margin of 30 on each side.
    engine::GameObject* label = UIChild("Message", panel->transform(), {0, 0}, {1, 1}, {-60, -60});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleCenter;
    return root;
}

}  // namespace

void RegisterSceneFlowTemplates() {
    // These two paths equal the defaults in SceneConfiguration, so change both places together or
    // the default lookup finds no template.
    engine::Templates::Register("UI/LoadingIndicatorPrefab", BuildLoadingIndicator);
    engine::Templates::Register("UI/MsgboxPrefab", BuildMsgbox);
    // a rating request shows the rating dialog at the next load of its scene
    RatingRequestTracker::showRateUsDialog() = [] { UIManager::ShowRateUsDialog(); };
}

}  // namespace Orvex
