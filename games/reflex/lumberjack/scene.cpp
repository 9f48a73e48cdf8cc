/*
 * Builds the lumberjack scene from two copies of one seat, blue below and red above, and registers
 * the branch and effect templates the seats use. BuildSeat lays out a half and puts the woodcutter
 * and the tree on the same object, where they find each other by component lookup. The controls
 * and the computer both act through TreeLumberJack::Cut. The scene builder then hands both
 * woodcutters to the manager and ties the keys to the controls.
 */
#include "games/reflex/lumberjack/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/lumberjack/LeafLumberJackController.h"
#include "games/reflex/lumberjack/LumberJackManager.h"
#include "games/reflex/lumberjack/PlayerLumberJackController.h"
#include "games/reflex/lumberjack/SceneValues.h"
#include "games/reflex/lumberjack/TreeLumberJack.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::LumberJack {

namespace {

namespace SV = SceneValues;

engine::Image* Picture(engine::RectTransform* rt, engine::ShapeKind kind, engine::Color fill, engine::Color outline,
                       const std::string& name, const std::string& label = "") {
    // The shape is made at the rect's sizeDelta, so this suits rects of fixed size. On a stretched
    // rect sizeDelta is only the difference from its anchors, which is why the trunk passes its
    // own size.
    return SceneKit::AddImage(rt, SceneKit::Shape(kind, fill, outline, rt->sizeDelta(), name, label));
}

engine::GameObject* BuildLeaf() {
    engine::RectTransform* rt = SceneKit::Rect("Leaf", nullptr, SV::kLeafSize, {}, {0.5f, 0});
    // it grows leftwards from the trunk's side; a right branch is its mirror image
    rt->SetPivot({1, 0.5f});
    Picture(rt, engine::ShapeKind::Capsule, SV::kLeafColor, SV::kLeafOutline, "LumberJack/Leaf");
    rt->gameObject()->AddComponent<LeafLumberJackController>();
    return rt->gameObject();
}

engine::GameObject* BuildEffect(const char* name, engine::ShapeKind kind, engine::Color color) {
    engine::RectTransform* rt = SceneKit::Rect(name, nullptr, {SV::kEffectSize, SV::kEffectSize});
    Picture(rt, kind, color, SV::kOutline, std::string("LumberJack/") + name);
    // The component makes each copy fade and destroy itself, so MoveDown can spawn effects without
    // keeping track of them.
    rt->gameObject()->AddComponent<EffectLumberJack>();
    return rt->gameObject();
}

// One pose of the woodcutter, facing right (the trunk, from the left side).
engine::GameObject* Pose(const char* name, engine::Transform* seat, engine::Color shirt, int kind) {
    // Each pose starts at the idle distance on the left; ChangePosPlayer gives the poses their own
    // distances at the first chop.
    engine::RectTransform* pose = SceneKit::Rect(name, seat, SV::kPoseSize, {-SV::kPosIdle, SV::kPoseY}, {0.5f, 0});
    engine::RectTransform* body = SceneKit::Rect("Body", pose, {90, 140}, {0, -40});
    Picture(body, engine::ShapeKind::RoundedRectangle, shirt, SV::kOutline, std::string("LumberJack/Body") + name);
    engine::RectTransform* head = SceneKit::Rect("Head", pose, {70, 70}, {0, 70});
    Picture(head, engine::ShapeKind::Circle, SV::kSkin, SV::kOutline, "LumberJack/Head");
    // the axe: raised at rest, swung level into the trunk when chopping, dropped when stunned
    const float angles[3] = {-30, -90, 160};
    engine::RectTransform* axe = SceneKit::Rect("Axe", pose, {18, 150}, {50, 10});
    // Pivot at the lower end, so the axe turns about its grip and the blade swings round it.
    axe->SetPivot({0.5f, 0});
    // kind must be 0, 1 or 2, the same order as listAction; it picks the angle here and the pose
    // in HandleCallAction.
    axe->SetLocalEulerAngles({0, 0, angles[kind]});
    Picture(axe, engine::ShapeKind::Rectangle, SV::kAxeHandle, SV::kOutline, "LumberJack/Handle");
    engine::RectTransform* blade = SceneKit::Rect("Blade", axe, {56, 44}, {14, 60}, {0.5f, 1});
    Picture(blade, engine::ShapeKind::RoundedRectangle, SV::kAxeHead, SV::kOutline, "LumberJack/Blade");
    if (kind == 2) {
        engine::RectTransform* stars = SceneKit::Rect("Stars", pose, {60, 60}, {0, 130});
        Picture(stars, engine::ShapeKind::Star, SV::kStunStar, SV::kOutline, "LumberJack/Stars");
    }
    // Only the idle pose starts visible, matching the state HandleCallAction(0) leaves.
    if (kind != 0) pose->gameObject()->SetActive(false);
    return pose->gameObject();
}

// What the scene builder needs from a finished seat. The pointers are borrowed, and left and right
// are meant as the seat's own player sees them.
struct Seat {
    PlayerLumberJackController* player;
    TreeLumberJack* tree;
    engine::RectTransform* left;
    engine::RectTransform* right;
};

Seat BuildSeat(engine::Transform* canvas, bool red) {
    engine::RectTransform* half = SceneKit::Span(red ? "RedSeat" : "BlueSeat", canvas, {0, red ? 0.5f : 0}, {1, red ? 1.f : 0.5f});
    // red plays from the top: its whole half is turned round, so its left control is on its left
    if (red) SceneKit::FaceTop(half);
    // The trunk and branches reach past the middle line, so without the mask they would show on
    // the other seat's half.
    half->gameObject()->AddComponent<engine::RectMask2D>();
    SceneKit::AddImage(SceneKit::Stretch("Ground", half), engine::Sprites::White(), red ? SV::kRedGround : SV::kBlueGround);

    // from the seat's edge to a level past the middle line, however tall the half is
    engine::RectTransform* trunk = SceneKit::Span("Trunk", half, {0.5f, 0}, {0.5f, 1});
    trunk->SetSizeDelta({SV::kTrunkSize.x, SV::kStepHeight});
    // Raised by half of the extra height: on a half 960 high the trunk is 1160, and the shift of
    // 100 keeps its foot on the seat's edge.
    trunk->SetAnchoredPosition({0, SV::kStepHeight / 2});
    SceneKit::AddImage(trunk, SceneKit::Shape(engine::ShapeKind::Rectangle, SV::kTrunkColor, SV::kBarkColor, SV::kTrunkSize, "LumberJack/Trunk"));
    // the branches hang on a rect of their own that slides with the trunk, so that it holds
    // nothing but branches
    engine::RectTransform* target = SceneKit::Rect("Branches", half, {SV::kTrunkSize.x, 0}, {}, {0.5f, 0});
    // Pivot and anchor on the bottom edge make height 0 the rest position, which MoveDown returns
    // to before each rebuild.
    target->SetPivot({0.5f, 0});
    target->SetAnchoredPosition({0, 0});

    engine::RectTransform* effects = SceneKit::Rect("Effects", half, {0, 0}, {0, SV::kEffectY}, {0.5f, 0});

    auto* player = half->gameObject()->AddComponent<PlayerLumberJackController>();
    player->player = red ? Player::PLAYER_2 : Player::PLAYER_1;
    player->posIdle = SV::kPosIdle;
    player->posCut = SV::kPosCut;
    player->posStun = SV::kPosStun;
    const engine::Color shirt = red ? SV::kRedShirt : SV::kBlueShirt;
    // The order matters: callers of HandleCallAction use 0 for idle, 1 for chopping and 2 for
    // stunned.
    player->listAction = {Pose("Idle", half, shirt, 0), Pose("Chop", half, shirt, 1), Pose("Stunned", half, shirt, 2)};
    // One of these is drawn at random for each chop that moves the trunk.
    player->listObjEffect = {engine::Templates::Get(SV::kChipPath), engine::Templates::Get(SV::kSparkPath)};
    player->listEffect = effects;

    auto* tree = half->gameObject()->AddComponent<TreeLumberJack>();
    // Both fields name the same rect: ResetLeafPos adds branches under target, and HandleLeaf
    // walks the children of tree.
    tree->target = target;
    tree->tree = target;
    tree->stepHeight = SV::kStepHeight;
    tree->thanCayWidth = SV::kBranchOffset;
    tree->leafTemplate = engine::Templates::Get(SV::kLeafPath);
    // Both sounds belong to the tree; the woodcutter and the branch fetch them from there when
    // they play them.
    tree->cut = engine::CreateAudioSource("CutSound", half, SV::kCutSoundPath);
    tree->stun = engine::CreateAudioSource("StunSound", half, SV::kStunSoundPath);

    // side is both the place and the chop direction: -1 puts the control at x -400 and calls
    // Cut(-1), 1 puts it at 400 and calls Cut(1).
    auto control = [&](const char* name, int side) {
        // from the middle line (a half's own top edge; red's half is turned)
        engine::RectTransform* rt =
            SceneKit::Rect(name, half, SV::kControlSize, {side * (540 - SV::kControlX), -SV::kControlFromMiddle}, {0.5f, 1});
        Picture(rt, engine::ShapeKind::Circle, shirt, SV::kOutline, std::string("LumberJack/") + name + (red ? "Red" : "Blue"),
                side < 0 ? "<" : ">");
        // The button keeps a checked reference, so a press does nothing once the tree is gone.
        engine::Ref<TreeLumberJack> t(tree);
        UiBuild::AddButton(rt, [t, side] { if (t) t->Cut(side); });
        return rt;
    };
    return {player, tree, control("LeftControl", -1), control("RightControl", 1)};
}

void BuildLumberJackScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kSkyColor});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = SV::kNextGameY});
    engine::RectTransform* board = SceneKit::Stretch("Board", canvas->transform());
    // The board fills the canvas, so it goes ahead of whatever GameCanvas has already placed
    // there.
    board->SetAsFirstSibling();
    Seat blue = BuildSeat(board, false);
    Seat red = BuildSeat(board, true);
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    auto* lm = engine::GameObject::Create("LumberJackManager")->AddComponent<LumberJackManager>();
    // Red must come first: the manager starts the computer on entry 0, and a tie goes to that
    // entry.
    lm->lumberJackControllers = {red.player, blue.player};

    // the seats' keys press their controls in screen directions; against the computer red's
    // controls are not there to press
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    pad->AddButton(0, blue.left, engine::SeatKey::Left, "chop left").AddButton(0, blue.right, engine::SeatKey::Right, "chop right");
    if (GameManager::levelMode == LevelMode::VS_COMPUTER) {
        // The computer loses nothing by this, since HandleAi calls Cut on the tree without going
        // through a button.
        red.left->gameObject()->SetActive(false);
        red.right->gameObject()->SetActive(false);
    } else {
        // Red's half is turned round, so its right control, at x 400 in the half, appears on the
        // left of the screen. The left key therefore presses red.right.
        pad->AddButton(1, red.right, engine::SeatKey::Left, "chop left").AddButton(1, red.left, engine::SeatKey::Right, "chop right");
    }
}

}  // namespace

// The templates are registered along with the scene because BuildSeat fetches them by path while
// the scene is being built.
void RegisterLumberJack() {
    engine::Templates::Register(SV::kLeafPath, BuildLeaf);
    engine::Templates::Register(SV::kChipPath, [] { return BuildEffect("Chip", engine::ShapeKind::Star, {0.85f, 0.65f, 0.35f, 1}); });
    engine::Templates::Register(SV::kSparkPath, [] { return BuildEffect("Spark", engine::ShapeKind::Circle, {1, 0.95f, 0.6f, 1}); });
    engine::SceneRegistry::Register(SV::kSceneName, BuildLumberJackScene);
}

}  // namespace MultiplayerGames::LumberJack
