/*
 * Builds the yacht dice scene in code: camera, canvas, a turning board with two score columns,
 * five dice and two roll buttons. The controller sits on the root above the board, and its
 * references and lists are filled while the objects are made. List order matters: columns are
 * added in the order of Condition for both sides, and dice from left to right. Taps reach the
 * components through checked references held by the button callbacks. RegisterYachtDice hands the
 * builder to the scene registry.
 */
#include "games/board/yacht_dice/scene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/yacht_dice/ColumnYachtDice.h"
#include "games/board/yacht_dice/DiceYachtDiceController.h"
#include "games/board/yacht_dice/SceneValues.h"
#include "games/board/yacht_dice/YachtDiceController.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::YachtDice {

namespace {

namespace SV = SceneValues;
using engine::Color;
using engine::Vector2;

// A die face: a white rounded square with its pips, named as the face table names it.
engine::SpritePtr FacePicture(int face) {
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::RoundedRectangle;
    s.color = SV::kDieColor;
    s.pixels = SV::kDiePixels;
    s.outline = SV::kPipColor;
    // The picture carries the name from the face table, which lets FaceOfSprite read the face back
    // from the sprite a die shows.
    return SceneKit::DieFace(s, face, SV::kPipColor, SpriteOfFace(face));
}

const std::vector<engine::SpritePtr>& FacePictures() {
    static std::vector<engine::SpritePtr> faces;
    // The six pictures are made on the first call and then shared, so building the scene again
    // reuses them. Index 0 holds face 1.
    if (faces.empty())
        for (int f = 1; f <= 6; ++f) faces.push_back(FacePicture(f));
    return faces;
}

engine::SpritePtr BlankDie() {
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::RoundedRectangle;
    s.color = SV::kBlankDieColor;
    s.pixels = SV::kDiePixels;
    s.outline = SV::kPipColor;
    s.label = "?";
    // This name is not in the face table, so FaceOfSprite gives 0 for a die that has not been
    // rolled.
    engine::SpritePtr sprite = engine::Sprites::Shape(s, "Dice_blank");
    return sprite;
}

// Makes one tappable score cell and returns its component, which the caller must add to the list
// of the matching side. The cell's place in that list has to equal the value of the category.
ColumnYachtDice* AddColumn(engine::Transform* board, Condition c, bool blue, float y) {
    const float x = blue ? SV::kBlueX : SV::kRedX;
    const std::string name = std::string(blue ? "Blue" : "Red") + CategoryName(c);
    engine::RectTransform* rt =
        UiBuild::Child(name, board, {0.5f, 0.5f}, {SV::kCellWidth, SV::kRowHeight}, {x, y});
    const Vector2 size{SV::kCellWidth, SV::kRowHeight};
    UiBuild::AddImage(rt, UiBuild::Plate(SV::kOpenCellColor, size, "", SV::kInkColor));
    auto* column = rt->gameObject()->AddComponent<ColumnYachtDice>();
    column->isBlueColumn = blue;
    const Color seat = blue ? Theme::GetPlayer1Color() : Theme::GetPlayer2Color();
    // The plate in the seat's colour is only stored on the column here; the cell itself starts
    // with the open plate set above.
    column->sprite = UiBuild::Plate(seat, size, "", SV::kInkColor);
    // The pointers follow the order of Condition, so the enum value picks the one flag to set:
    // fullHouse is 8 and reaches column->fullHouse. A category added or moved in the enum needs
    // the same change here, or the cell gets the wrong flag.
    bool* flags[kConditionCount] = {&column->isOne,        &column->isTwo,        &column->isThree,
                                    &column->isFour,       &column->isFive,       &column->isSix,
                                    &column->threeOfKind,  &column->fourOfKind,   &column->fullHouse,
                                    &column->smallStraight, &column->largeStraigt, &column->Yacht,
                                    &column->Choice};
    *flags[static_cast<int>(c)] = true;
    // The callback holds a checked reference instead of the raw pointer, so a tap that comes after
    // the column is gone does nothing.
    engine::Ref<ColumnYachtDice> ref(column);
    UiBuild::AddButton(rt, [ref] { if (ref) ref->OnPersonTap(); });
    engine::RectTransform* label = UiBuild::Stretch("txtScore", rt);
    column->txtScore = UiBuild::AddText(label, "0", SV::kCellFont, SV::kInkColor);
    return column;
}

// The order of the steps counts: the board is made before anything else under the root, and the
// controller exists before the cells, dice and buttons that are stored in it.
void BuildYachtDiceScene(engine::Scene&) {
    // The camera opens in blue's colour, in line with the controller's isBlueTurn starting as
    // true.
    engine::Camera* cam = SceneKit::MainCamera2D({.background = YachtDiceController::HexToColor(YachtDiceController::kBlueTurnHex)});

    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -300, .nextGameScale = 0.75f});
    engine::RectTransform* root = UiBuild::Stretch("YachtDice", canvas->transform());
    // the board is the controller's first child: the part that turns to face the side on turn
    engine::RectTransform* board = UiBuild::Child("Board", root, {0.5f, 0.5f}, SV::kBoardSize);
    UiBuild::AddImage(board, UiBuild::Plate(SV::kBoardColor, SV::kBoardSize, "", Color(0, 0, 0, 0)));
    auto* game = root->gameObject()->AddComponent<YachtDiceController>();
    game->camera = cam;

    // header and category names
    auto header = [&](const std::string& text, float x, float width, Color color) {
        engine::RectTransform* rt = UiBuild::Child("Header" + text, board, {0.5f, 0.5f}, {width, SV::kRowHeight},
                                                   {x, SV::kHeaderY});
        UiBuild::AddText(rt, text, SV::kHeaderFont, color);
    };
    header("BLUE", SV::kBlueX, SV::kCellWidth, SV::kInkColor);
    header("RED", SV::kRedX, SV::kCellWidth, SV::kInkColor);
    // One pass makes the name and both cells of a row at the same height, which keeps index i of
    // either list equal to category i.
    for (int i = 0; i < kConditionCount; ++i) {
        const auto c = static_cast<Condition>(i);
        const float y = SV::kFirstRowY - SV::kRowStep * static_cast<float>(i);
        engine::RectTransform* name =
            UiBuild::Child(std::string("Name") + CategoryName(c), board, {0.5f, 0.5f}, {SV::kNameWidth, SV::kRowHeight},
                           {SV::kNameX, y});
        engine::Text* t = UiBuild::AddText(name, CategoryLabel(c), SV::kNameFont, SV::kInkColor);
        t->alignment = engine::TextAnchor::MiddleLeft;
        game->ListBlueColumn.push_back(AddColumn(board, c, true, y));
        game->ListRedColumn.push_back(AddColumn(board, c, false, y));
    }
    // totals under the sheet
    const float totalY = SV::kFirstRowY - SV::kRowStep * kConditionCount;
    {
        // The total row takes the place that index 13 would have, one step below the last category
        // at index 12.
        engine::RectTransform* name =
            UiBuild::Child("NameTotal", board, {0.5f, 0.5f}, {SV::kNameWidth, SV::kRowHeight}, {SV::kNameX, totalY});
        engine::Text* t = UiBuild::AddText(name, "Total", SV::kNameFont, SV::kInkColor);
        t->alignment = engine::TextAnchor::MiddleLeft;
        engine::RectTransform* blue = UiBuild::Child("txtTotalBlueScore", board, {0.5f, 0.5f},
                                                     {SV::kCellWidth, SV::kRowHeight}, {SV::kBlueX, totalY});
        game->txtTotalBlueScore = UiBuild::AddText(blue, "0", SV::kCellFont, SV::kInkColor);
        engine::RectTransform* red = UiBuild::Child("txtTotalRedScore", board, {0.5f, 0.5f},
                                                    {SV::kCellWidth, SV::kRowHeight}, {SV::kRedX, totalY});
        game->txtTotalRedScore = UiBuild::AddText(red, "0", SV::kCellFont, SV::kInkColor);
    }
    // each side's overlay over its cells, shown while the other side plays
    const float sheetTop = SV::kFirstRowY + SV::kRowHeight / 2;
    // The last row has index 12, hence the count minus one. Half a row is added at either end, so
    // the mask is 12 row steps plus one row height tall and runs from the top edge of the first
    // cell to the lower edge of the last.
    const float sheetBottom = SV::kFirstRowY - SV::kRowStep * (kConditionCount - 1) - SV::kRowHeight / 2;
    auto mask = [&](const std::string& name, float x) {
        engine::RectTransform* rt = UiBuild::Child(name, board, {0.5f, 0.5f}, {SV::kCellWidth, sheetTop - sheetBottom},
                                                   {x, (sheetTop + sheetBottom) / 2});
        UiBuild::AddImage(rt, nullptr, SV::kMaskColor);
        // Both masks start hidden; showing one is left to the controller, which gets them through
        // layerMaskBlue and layerMaskRed.
        rt->gameObject()->SetActive(false);
        return rt->gameObject();
    };
    game->layerMaskBlue = mask("layerMaskBlue", SV::kBlueX);
    game->layerMaskRed = mask("layerMaskRed", SV::kRedX);

    // the dice, in a row under their own parent (holds are counted over it)
    game->listDiceAfterRoll = FacePictures();
    // A single blank picture serves all five dice, so entry 0 must exist before the loop below
    // reads it.
    game->listDiceBeforeRoll = {BlankDie()};
    engine::RectTransform* dice = UiBuild::Child("Dice", board, {0.5f, 0.5f},
                                                 {5 * SV::kDieSize + 4 * SV::kDieGap, SV::kDieSize}, {0, SV::kDiceY});
    // One source is shared by the five dice. It is made under the root after the board, so the
    // board stays the first child.
    engine::AudioSource* rollSound = engine::CreateAudioSource("RollSound", root, SV::kRollSoundPath);
    for (int i = 0; i < 5; ++i) {
        // Subtracting 2 centres the row: die 0 lies two steps to the left, die 2 at 0 and die 4
        // two steps to the right.
        const float x = (static_cast<float>(i) - 2) * (SV::kDieSize + SV::kDieGap);
        engine::RectTransform* rt =
            UiBuild::Child("Dice" + std::to_string(i), dice, {0.5f, 0.5f}, {SV::kDieSize, SV::kDieSize}, {x, 0});
        // The rim is larger than the die by kHoldRim in total, so half of that shows on each side
        // around the face. It starts inactive because no die is held yet.
        engine::RectTransform* rim = UiBuild::Child("outLine", rt, {0.5f, 0.5f},
                                                    {SV::kDieSize + SV::kHoldRim, SV::kDieSize + SV::kHoldRim});
        UiBuild::AddImage(rim, UiBuild::Plate(SV::kHoldColor, {SV::kDieSize, SV::kDieSize}, "", Color(0, 0, 0, 0)));
        rim->gameObject()->SetActive(false);
        engine::RectTransform* face = UiBuild::Stretch("imgDice", rt);
        auto* image = UiBuild::AddImage(face, game->listDiceBeforeRoll[0]);
        auto* die = rt->gameObject()->AddComponent<DiceYachtDiceController>();
        die->imgDice = image;
        die->outLine = rim->gameObject();
        die->rollDice = rollSound;
        engine::Ref<DiceYachtDiceController> ref(die);
        // the hit area is the die's own rect, under the face picture
        UiBuild::AddImage(rt, nullptr, Color(0, 0, 0, 0));
        UiBuild::AddButton(rt, [ref] { if (ref) ref->OnClickDice(); });
        game->listDice.push_back(die);
    }

    // roll buttons with their rolls-left badges
    auto roll = [&](const std::string& name, float x, Color seat, engine::Ref<engine::Text>& badgeText) {
        engine::RectTransform* rt = UiBuild::Child(name, board, {0.5f, 0.5f}, SV::kRollSize, {x, SV::kRollY});
        UiBuild::AddImage(rt, UiBuild::Plate(seat, SV::kRollSize, "", SV::kInkColor));
        // Both buttons call the same handler and pass no side; which side rolls is for the
        // controller to decide from the turn.
        engine::Ref<YachtDiceController> ref(game);
        engine::Button* button = UiBuild::AddButton(rt, [ref] { if (ref) ref->OnClickRollDice(); });
        engine::RectTransform* label = UiBuild::Stretch("Label", rt);
        UiBuild::AddText(label, "ROLL", SV::kRollFont, SV::kInkColor);
        engine::RectTransform* badge = UiBuild::Child("Rolls", rt, {1, 1}, {SV::kBadgeSize, SV::kBadgeSize}, {-10, -10});
        UiBuild::AddImage(badge,
                          SceneKit::Shape(engine::ShapeKind::Circle, Color::white(), SV::kInkColor, {128, 128},
                                          "YachtDice/Badge"));
        engine::RectTransform* count = UiBuild::Stretch("Count", badge);
        // The first text repeats kRollsPerTurn as a literal, so a change of that constant has to
        // be made here too.
        badgeText = UiBuild::AddText(count, "3", SV::kCellFont, SV::kInkColor);
        return button;
    };
    // Blue takes the first player's colour and red the second's, the same pairing as in AddColumn.
    game->btnRollBlue = roll("btnRollBlue", SV::kRollBlueX, Theme::GetPlayer1Color(), game->txtRollBlue);
    game->btnRollRed = roll("btnRollRed", SV::kRollRedX, Theme::GetPlayer2Color(), game->txtRollRed);

    game->choose = engine::CreateAudioSource("ChooseSound", root, SV::kChooseSoundPath);
    game->tap = engine::CreateAudioSource("TapSound", root, SV::kTapSoundPath);
}

}  // namespace

// The builder is private to this file, so this registration is the way to reach it from outside.
void RegisterYachtDice() { engine::SceneRegistry::Register(SceneValues::kSceneName, BuildYachtDiceScene); }

}  // namespace MultiplayerGames::YachtDice
