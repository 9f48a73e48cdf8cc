/*
 * Builds the game's objects in code and registers that builder under the scene name. The manager
 * is created first, because the later steps fill its lists and references: colour pictures, pawn
 * images, the two dice, the mask and the sounds. Creation order is also drawing order among
 * siblings, so moving a block can put one thing in front of another. Pawns and dice take their
 * colours from the one table kColours, which keeps their pictures in step.
 */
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
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::ColorPawnScene {

namespace {

using engine::Color;
using engine::Vector2;

// One side's die, as the first child of its holder at the seat's edge.
engine::GameObject* BuildDie(engine::Transform* root, bool top, const std::vector<engine::SpritePtr>& faces, const engine::SpritePtr& blank) {
    // The holder hangs from the middle of the seat's screen edge: the top one 170 pixels down from
    // the top, the bottom one 245 up from the bottom.
    engine::RectTransform* holder = SceneKit::Rect(top ? "diceRed" : "diceBlue", root, {kDieSize, kDieSize}, {0, top ? -kDieInset : kBottomDieInset},
                                            {0.5f, top ? 1.f : 0.f});
    if (top) SceneKit::FaceTop(holder);
    engine::RectTransform* dieRt = SceneKit::Span("Die", holder, {0, 0}, {1, 1});
    auto* image = SceneKit::AddImage(dieRt, blank, Color::white(), true);
    auto* button = dieRt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    auto* die = dieRt->gameObject()->AddComponent<DiceColorPawn>();
    die->spritesDice = faces;
    die->defaultSpr = blank;
    die->image = image;
    // Both dice start hidden. The holder is returned rather than the die, so switching it on or
    // off takes the die with it.
    holder->gameObject()->SetActive(false);
    return holder->gameObject();
}

void BuildScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera2D({.background = ColorPawnManager::HexToColor(ColorPawnManager::kBlueColorHex)});

    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -460, .nextGameScale = 0.75f});
    engine::Transform* root = canvas->transform();
    engine::GameObject* managerGo = engine::GameObject::Create("ColorPawnManager", root);
    auto* manager = managerGo->AddComponent<ColorPawnManager>();
    manager->camera = cam;

    std::vector<engine::SpritePtr> faces;
    // One pass fills both lists, so entry k is the same colour in each. The names share their
    // second word too: SubString gives "red" for both "Pawn red" and "Die red".
    for (const ColourEntry& c : kColours) {
        manager->listSprChess.push_back(
            SceneKit::Shape(engine::ShapeKind::Rectangle, c.color, kPawnEdge, kSlotSize, std::string(kPawnWord) + " " + c.word));
        faces.push_back(SceneKit::Shape(engine::ShapeKind::RoundedRectangle, c.color, kDieEdge, {kDieSize, kDieSize}, std::string(kDieWord) + " " + c.word));
    }

    engine::RectTransform* table = SceneKit::Rect("Table", root, kTableSize, {0, 0});
    SceneKit::AddImage(table, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, kTableColor, kTableEdge, kTableSize, "ColorPawn/Table"));
    // square-cornered, so no colour shows beside the body at rest
    const Vector2 bodySize{kSlotSize.x, kSlotSize.y * (1 - kBaseShare)};
    const engine::SpritePtr body = SceneKit::Shape(engine::ShapeKind::Rectangle, kBodyColor, kPawnEdge, bodySize, "ColorPawn/Body");
    const engine::SpritePtr head = SceneKit::Shape(engine::ShapeKind::Circle, kHeadColor, kPawnEdge, {100, 100}, "ColorPawn/Head");
    // The size matches the span the cup gets below: 170 * 1.24 = 210.8 wide and 240 * 0.22 = 52.8
    // high, a little more than the 48 pixels of coloured base it has to hide.
    const engine::SpritePtr cup = SceneKit::Shape(engine::ShapeKind::RoundedRectangle, kCupColor, Color::clear(),
                                        {kSlotSize.x * (1 + 2 * kCupOverhang), kSlotSize.y * kCupShare}, "ColorPawn/Cup");
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Slots count along the rows, the upper row first: row 1, column 2 is index 6. Indices
            // 2k and 2k + 1 therefore stand side by side in one row.
            const int index = row * 4 + column;
            engine::RectTransform* slot = SceneKit::Rect("Slot " + std::to_string(index), table, kSlotSize, {kSlotX[column], kSlotY[row]});
            // The pawn is a child that fills its slot, so it can be lifted while the slot, and the
            // cup in it, stay where they are.
            engine::RectTransform* pawnRt = SceneKit::Span("Pawn " + std::to_string(index), slot, {0, 0}, {1, 1});
            // a colour picture until the deal; the game replaces it
            auto* image = SceneKit::AddImage(pawnRt, manager->listSprChess[static_cast<size_t>(index / 2)], Color::white(), true);
            pawnRt->gameObject()->AddComponent<engine::CanvasGroup>();
            auto* button = pawnRt->gameObject()->AddComponent<engine::Button>();
            button->targetGraphic = image;
            // Without a transition the button does not tint the image on hover or press, so the
            // pawn's colour looks the same throughout.
            button->transition = engine::Selectable::Transition::None;
            pawnRt->gameObject()->AddComponent<PawnColorPawn>();
            // The body leaves the lowest fifth of the pawn's picture uncovered, and that strip is
            // the coloured base. Body and head hang under the pawn and move with it.
            engine::RectTransform* bodyRt = SceneKit::Span("Body", pawnRt, {0, kBaseShare}, {1, 1});
            SceneKit::AddImage(bodyRt, body);
            engine::RectTransform* headRt = SceneKit::Rect("Head", bodyRt, {kHeadSize, kHeadSize}, {0, kHeadY});
            SceneKit::AddImage(headRt, head);
            // Added to the slot after the pawn, so it is drawn in front; as a child of the pawn it
            // would rise with it and keep the base covered.
            SceneKit::AddImage(SceneKit::Span("Cup", slot, {-kCupOverhang, 0}, {1 + kCupOverhang, kCupShare}), cup);
            // Appended in index order, so a position in this list is also the slot number.
            manager->listImgChess.emplace_back(image);
        }
    }

    // The blank face is named with the word "Die" alone, as it stands for no colour.
    const engine::SpritePtr blank = SceneKit::Shape(engine::ShapeKind::RoundedRectangle, kBlankFace, kDieEdge, {kDieSize, kDieSize}, kDieWord, "ROLL");
    manager->diceBlue = BuildDie(root, false, faces, blank);
    manager->diceRed = BuildDie(root, true, faces, blank);

    // over the table and dice, under the hub's widgets
    engine::RectTransform* maskRt = SceneKit::Span("mask", root, {0, 0}, {1, 1});
    SceneKit::AddImage(maskRt, nullptr, kMaskColor, true);
    // Hidden from the start; the manager is given the object itself so that it can switch it.
    maskRt->gameObject()->SetActive(false);
    manager->mask = maskRt->gameObject();

    WidgetScene::AddScoreboard(root, 2);
    WidgetScene::AddPlayersTurn(root);
    manager->roll = engine::CreateAudioSource("roll", managerGo->transform(), kRollSoundPath);
    manager->pop = engine::CreateAudioSource("pop", managerGo->transform(), kPopSoundPath);
}

}  // namespace

// Hands over the builder without running it, so no object is made here.
void RegisterColorPawn() { engine::SceneRegistry::Register(kSceneName, BuildScene); }

}  // namespace MultiplayerGames::ColorPawnScene
