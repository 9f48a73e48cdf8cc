#include "games/board/color_pawn/scene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/color_pawn/ColorPawnManager.h"
#include "games/board/color_pawn/DiceColorPawn.h"
#include "games/board/color_pawn/PawnColorPawn.h"
#include "games/board/color_pawn/SceneValues.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::ColorPawnScene {

namespace {

using engine::Color;
using engine::Vector2;

engine::RectTransform* UiChild(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 pos,
                               Vector2 anchor = {0.5f, 0.5f}) {
    return UiBuild::Child(name, parent, anchor, size, pos);
}

// A child spanning the given share of its parent.
engine::RectTransform* Span(const std::string& name, engine::Transform* parent, Vector2 mn, Vector2 mx) {
    engine::RectTransform* rt = UiChild(name, parent, {0, 0}, {0, 0});
    rt->SetAnchors(mn, mx);
    return rt;
}

engine::Image* AddImage(engine::RectTransform* rt, engine::SpritePtr sprite, Color color = Color::white(), bool raycast = false) {
    engine::Image* image = UiBuild::AddImage(rt, std::move(sprite), color);
    image->raycastTarget = raycast;
    return image;
}

engine::SpritePtr Shape(engine::ShapeKind kind, Color color, Color outline, Vector2 size, const std::string& name,
                        const std::string& label = "") {
    engine::ShapeSpec s;
    s.kind = kind;
    s.color = color;
    s.outline = outline;
    s.aspect = size.x / size.y;
    s.pixels = static_cast<int>(size.y);
    s.label = label;
    return engine::Sprites::Shape(s, name);
}

// One side's die, as the first child of its holder at the seat's edge.
engine::GameObject* BuildDie(engine::Transform* root, bool top, const std::vector<engine::SpritePtr>& faces, const engine::SpritePtr& blank) {
    engine::RectTransform* holder = UiChild(top ? "diceRed" : "diceBlue", root, {kDieSize, kDieSize}, {0, top ? -kDieInset : kBottomDieInset},
                                            {0.5f, top ? 1.f : 0.f});
    if (top) holder->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
    engine::RectTransform* dieRt = Span("Die", holder, {0, 0}, {1, 1});
    auto* image = AddImage(dieRt, blank, Color::white(), true);
    auto* button = dieRt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    auto* die = dieRt->gameObject()->AddComponent<DiceColorPawn>();
    die->spritesDice = faces;
    die->defaultSpr = blank;
    die->image = image;
    holder->gameObject()->SetActive(false);
    return holder->gameObject();
}

engine::AudioSource* Sound(engine::Transform* parent, const std::string& name, const std::string& clip) {
    return engine::CreateAudioSource(name, parent, clip);
}

void BuildScene(engine::Scene&) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->fitWidthAspect = WidgetScene::kReferenceAspect;
    cam->orthographic = true;
    cam->backgroundColor = ColorPawnManager::HexToColor(ColorPawnManager::kBlueColorHex);

    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();

    WidgetScene::KeepReferenceWidth(canvas);
    engine::Transform* root = canvas->transform();
    engine::GameObject* managerGo = engine::GameObject::Create("ColorPawnManager", root);
    auto* manager = managerGo->AddComponent<ColorPawnManager>();
    manager->camera = cam;

    std::vector<engine::SpritePtr> faces;
    for (const ColourEntry& c : kColours) {
        manager->listSprChess.push_back(
            Shape(engine::ShapeKind::Rectangle, c.color, kPawnEdge, kSlotSize, std::string(kPawnWord) + " " + c.word));
        faces.push_back(Shape(engine::ShapeKind::RoundedRectangle, c.color, kDieEdge, {kDieSize, kDieSize}, std::string(kDieWord) + " " + c.word));
    }

    engine::RectTransform* table = UiChild("Table", root, kTableSize, {0, 0});
    AddImage(table, Shape(engine::ShapeKind::RoundedRectangle, kTableColor, kTableEdge, kTableSize, "ColorPawn/Table"));
    // square-cornered, so no colour shows beside the body at rest
    const Vector2 bodySize{kSlotSize.x, kSlotSize.y * (1 - kBaseShare)};
    const engine::SpritePtr body = Shape(engine::ShapeKind::Rectangle, kBodyColor, kPawnEdge, bodySize, "ColorPawn/Body");
    const engine::SpritePtr head = Shape(engine::ShapeKind::Circle, kHeadColor, kPawnEdge, {100, 100}, "ColorPawn/Head");
    const engine::SpritePtr cup = Shape(engine::ShapeKind::RoundedRectangle, kCupColor, Color::clear(),
                                        {kSlotSize.x * (1 + 2 * kCupOverhang), kSlotSize.y * kCupShare}, "ColorPawn/Cup");
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int index = row * 4 + column;
            engine::RectTransform* slot = UiChild("Slot " + std::to_string(index), table, kSlotSize, {kSlotX[column], kSlotY[row]});
            engine::RectTransform* pawnRt = Span("Pawn " + std::to_string(index), slot, {0, 0}, {1, 1});
            // a colour picture until the deal; the game replaces it
            auto* image = AddImage(pawnRt, manager->listSprChess[static_cast<size_t>(index / 2)], Color::white(), true);
            pawnRt->gameObject()->AddComponent<engine::CanvasGroup>();
            auto* button = pawnRt->gameObject()->AddComponent<engine::Button>();
            button->targetGraphic = image;
            button->transition = engine::Selectable::Transition::None;
            pawnRt->gameObject()->AddComponent<PawnColorPawn>();
            engine::RectTransform* bodyRt = Span("Body", pawnRt, {0, kBaseShare}, {1, 1});
            AddImage(bodyRt, body);
            engine::RectTransform* headRt = UiChild("Head", bodyRt, {kHeadSize, kHeadSize}, {0, kHeadY});
            AddImage(headRt, head);
            AddImage(Span("Cup", slot, {-kCupOverhang, 0}, {1 + kCupOverhang, kCupShare}), cup);
            manager->listImgChess.emplace_back(image);
        }
    }

    const engine::SpritePtr blank = Shape(engine::ShapeKind::RoundedRectangle, kBlankFace, kDieEdge, {kDieSize, kDieSize}, kDieWord, "ROLL");
    manager->diceBlue = BuildDie(root, false, faces, blank);
    manager->diceRed = BuildDie(root, true, faces, blank);

    // over the table and dice, under the hub's widgets
    engine::RectTransform* maskRt = Span("mask", root, {0, 0}, {1, 1});
    AddImage(maskRt, nullptr, kMaskColor, true);
    maskRt->gameObject()->SetActive(false);
    manager->mask = maskRt->gameObject();

    WidgetScene::AddScoreboard(root, 2);
    WidgetScene::AddPlayersTurn(root);
    manager->roll = Sound(managerGo->transform(), "roll", kRollSoundPath);
    manager->pop = Sound(managerGo->transform(), "pop", kPopSoundPath);
}

}  // namespace

void RegisterColorPawn() { engine::SceneRegistry::Register(kSceneName, BuildScene); }

}  // namespace MultiplayerGames::ColorPawnScene
