/*
 * Builds the pool table, the racked balls, the white ball with its guides, the shared screen
 * widgets and the seats' controls. RegisterPool hands two builders to the engine, one for the
 * shadow template and one for the scene. The scene builder works in a fixed order: table and
 * pockets first, then the level manager, which becomes the parent of the balls, then the rack,
 * then the white ball, which needs the black's transform, and last the seat pad, which looks the
 * white ball up by name. Small helpers give cushions, pockets and balls their picture and collider
 * together.
 */
#include "games/sports/pool/scene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "framework/layout/Followers.h"
#include "games/sports/pool/Balls.h"
#include "games/sports/pool/PoolLM.h"
#include "games/sports/pool/SceneValues.h"
#include "games/sports/common/SportsScene.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Pool {

namespace {

namespace SV = SceneValues;

engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::Color color, int order) {
    return Sports::Block(name, parent, at, size, color, order, "Pool/" + name);
}

// A solid edge the balls bounce off and the aim line stops at.
void Cushion(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject* go = Block(name, parent, at, size, SV::kCushionColor, SV::kCushionOrder);
    // Cushions and balls share this layer, and the rails and pockets are not put on it, so a query
    // limited to the layer passes over those two.
    go->SetLayer(SV::kHintLayer);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    // The collider takes the same size as the picture, so a ball turns back exactly at the edge
    // the player sees.
    box->SetSize(size);
    box->SetSharedMaterial({0, SV::kBallBounce});
}

void Pocket(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetTag("Goal");
    go->transform()->SetPosition(at);
    SceneKit::AddShape(go, engine::ShapeKind::Circle, SV::kPocketColor, SV::kPocketRadius * 2, SV::kPocketOrder, "Pool/Pocket");
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kPocketRadius);
    // As a trigger the pocket reports a ball's overlap without pushing it back; a solid circle
    // here would bounce balls out of the mouth.
    c->SetIsTrigger(true);
}

// The ball's body and picture; the ball's own component is added by the caller.
engine::GameObject* Ball(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Color color,
                         const std::string& label) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    go->SetLayer(SV::kHintLayer);
    engine::ShapeSpec spec = SceneKit::WorldSpec(engine::ShapeKind::Circle, color, SV::kBallRadius * 2, SV::kBallOutline);
    spec.label = label;
    SceneKit::AddSprite(go, engine::Sprites::Shape(spec, "Pool/Ball/" + name), SV::kBallOrder);
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    // The table is seen from above, so gravity must not pull the balls down the screen; drag is
    // what brings them to rest.
    rb->SetGravityScale(0);
    rb->SetDrag(SV::kBallDrag);
    rb->SetAngularDrag(SV::kBallAngularDrag);
    // A body free to spin would turn the 8 on the black ball, and with the white ball it would
    // also swing the guide nodes hung from it.
    rb->SetFreezeRotation(true);
    // a full-power shot covers several ball widths a step: swept, it never passes through
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    // Half the size given to the picture, so two balls collide just where their drawn discs meet.
    c->SetRadius(SV::kBallRadius);
    c->SetSharedMaterial({0, SV::kBallBounce});
    return go;
}

// Adds the ball's own component and gives it its two sounds. It returns the concrete type, so the
// caller can go on to set fields that one kind of ball has, such as isRed or projectorLength.
template <class T>
T* WithSounds(engine::GameObject* go) {
    auto* ball = go->AddComponent<T>();
    ball->collisionSound = engine::CreateAudioSource("CollisionSound", go->transform(), SV::kCollisionSoundPath);
    ball->goalSound = engine::CreateAudioSource("GoalSound", go->transform(), SV::kGoalSoundPath);
    return ball;
}

engine::GameObject* BuildShadow() {
    engine::GameObject* go = engine::GameObject::Create("Shadow");
    go->transform()->SetLocalPosition(SV::kShadowOffset);
    SceneKit::AddShape(go, engine::ShapeKind::Circle, SV::kShadowColor, SV::kBallRadius * 2, SV::kShadowOrder, "Pool/Shadow");
    return go;
}

// The white ball with its aiming pictures: each hangs from a node the aim turns and stretches,
// drawn from the ball outwards (the aim line ahead, the stretch bar behind).
void WhiteBallWithGuides(engine::Transform* parent, engine::Transform* black) {
    engine::GameObject* go = Ball("WhiteBall", parent, SV::kWhiteStart, SV::kWhiteBallColor, "");
    auto* white = WithSounds<WhiteBall>(go);
    // The same constant sizes the line's picture below, so the length the component works with and
    // the length drawn agree.
    white->projectorLength = SV::kProjectorLength;

    engine::GameObject* projector = engine::GameObject::Create("Projector", go->transform());
    engine::GameObject* line = engine::GameObject::Create("Line", projector->transform());
    // The picture is centred on its node, so moving it out by half its length puts its near end on
    // the ball's centre. Turning the Projector node then swings the line about the ball, and
    // stretching the node lengthens it from that end.
    line->transform()->SetLocalPosition({0, SV::kProjectorLength / 2, 0});
    SceneKit::AddSprite(line, SceneKit::WorldShape(engine::ShapeKind::Rectangle, engine::Color::white(), SV::kProjectorLength,
                                                   "Pool/Projector", engine::Color::clear(),
                                                   SV::kProjectorWidth / SV::kProjectorLength),
                        SV::kGuideOrder);

    engine::GameObject* slider = engine::GameObject::Create("DragSlider", go->transform());
    engine::GameObject* bar = engine::GameObject::Create("Bar", slider->transform());
    // The bar hangs on the opposite side: half its height plus the ball's radius puts its near end
    // on the ball's rim, and it reaches from there to one full bar height further out.
    bar->transform()->SetLocalPosition({0, -SV::kDragSliderHeight / 2 - SV::kBallRadius, 0});
    SceneKit::AddSprite(bar, SceneKit::WorldShape(engine::ShapeKind::Rectangle, SV::kDragSliderColor, SV::kDragSliderHeight,
                                                  "Pool/DragSlider", engine::Color::clear(),
                                                  SV::kDragSliderWidth / SV::kDragSliderHeight),
                        SV::kGuideOrder);

    engine::GameObject* halo = engine::GameObject::Create("Halo", go->transform());
    SceneKit::AddShape(halo, engine::ShapeKind::Ring, SV::kHaloColor, SV::kHaloSize, SV::kHaloOrder, "Pool/Halo");
    // At zero scale the halo exists but can't be seen until something scales it up.
    halo->transform()->SetLocalScale({0, 0, 0});

    // the computer's mark for the black, kept on it wherever it rolls
    engine::GameObject* mark = engine::GameObject::Create("EightthBall", go->transform());
    // The mark is a child of the white ball and would move with it; the hook overrides that by
    // placing it on the black. The black must therefore exist before this function is called.
    auto* follow = mark->AddComponent<Orvex::PositionHook>();
    follow->target = black;
    follow->updateAtAwake = follow->updateEveryFrame = true;
}

void BuildPoolScene(engine::Scene&) {
    engine::LayerMask::SetLayerName(SV::kHintLayer, SV::kHintLayerName);
    SceneKit::MainCamera2D({.background = SV::kBackgroundColor, .orthographicSize = SV::kCameraOrthographicSize,
                            .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -680});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    WidgetScene::AddPlayersTurn(canvas->transform());
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();

    // Half sizes of the felt, then the thickness of the two borders round it. Going outwards from
    // the centre, the play area ends at w and h, the cushions at c beyond that, and the rail at r
    // beyond the cushions.
    const float w = SV::kFeltHalfWidth, h = SV::kFeltHalfHeight, c = SV::kCushionThickness, r = SV::kRailThickness;
    engine::GameObject* table = engine::GameObject::Create("Table");
    Block("Rail", table->transform(), {0, 0, 0}, {2 * (w + c + r), 2 * (h + c + r)}, SV::kRailColor, SV::kRailOrder);
    Block("Felt", table->transform(), {0, 0, 0}, {2 * (w + c), 2 * (h + c)}, SV::kFeltColor, SV::kFeltOrder);
    // long cushions in two halves, broken by the middle pockets; short ones whole
    const float cm = SV::kCornerMouth, sm = SV::kSideMouth;
    // Each half runs from sm to h - cm, measured from the table's middle. Were h 8 and both mouths
    // 1, it would be 6 long with its centre at 4, and so cover 1 to 7.
    const float longHalf = h - cm - sm;  // from a corner pocket's mouth to the middle one's
    const float longMid = (sm + h - cm) / 2;
    // One pass builds the borders of two sides: -1 gives the left and the bottom ones, 1 the right
    // and the top ones.
    for (int side : {-1, 1}) {
        const float x = static_cast<float>(side) * (w + c / 2);
        const std::string edge = side < 0 ? "Left" : "Right";
        Cushion("Cushion" + edge + "Top", table->transform(), {x, longMid, 0}, {c, longHalf});
        Cushion("Cushion" + edge + "Bottom", table->transform(), {x, -longMid, 0}, {c, longHalf});
        // The short cushion stops cm before the play area's corner at both ends, which leaves the
        // corner pockets their mouths.
        Cushion(side < 0 ? "CushionBottom" : "CushionTop", table->transform(), {0, static_cast<float>(side) * (h + c / 2), 0},
                {2 * (w - cm), c});
        // the rail behind the pockets' mouths, so nothing leaves the table
        engine::GameObject* railX = engine::GameObject::Create("RailX", table->transform());
        railX->transform()->SetPosition({static_cast<float>(side) * (w + c + r / 2), 0, 0});
        // Both kinds of rail box run the full outer length, so they overlap at the corners and
        // leave no gap there. They are bare colliders; the rail that is seen is the single block
        // drawn above.
        railX->AddComponent<engine::BoxCollider2D>()->SetSize({r, 2 * (h + c + r)});
        engine::GameObject* railY = engine::GameObject::Create("RailY", table->transform());
        railY->transform()->SetPosition({0, static_cast<float>(side) * (h + c + r / 2), 0});
        railY->AddComponent<engine::BoxCollider2D>()->SetSize({2 * (w + c + r), r});
    }
    int pocket = 0;
    // Numbers run by side: the left gets 0 at the bottom, 1 at the top and 2 in the middle, the
    // right 3, 4 and 5 in the same order. Corner pockets sit at the middle of the cushions'
    // thickness, while the side ones are pushed out further by kSidePocketOut.
    for (int sx : {-1, 1}) {
        for (int sy : {-1, 1})
            Pocket("Pocket" + std::to_string(pocket++), table->transform(),
                   {static_cast<float>(sx) * (w + c / 2), static_cast<float>(sy) * (h + c / 2), 0});
        Pocket("Pocket" + std::to_string(pocket++), table->transform(), {static_cast<float>(sx) * (w + SV::kSidePocketOut + c / 2), 0, 0});
    }

    engine::GameObject* lmGo = engine::GameObject::Create("PoolLM");
    auto* lm = lmGo->AddComponent<PoolLM>();
    // The template has to be registered by now, which RegisterPool does before it registers this
    // scene.
    lm->shadow = engine::Templates::Get(SV::kShadowPath);

    // the rack: five rows from the front ball, the black in the middle of the third row, the
    // colours alternating so that neither seat's balls sit together
    const float d = SV::kBallRadius * 2 + SV::kRackGap;
    // The height of an equilateral triangle with side d. A ball lies d / 2 sideways and this far
    // up from its neighbours in the row before, which makes the distance between their centres d
    // again, so the gap is the same in each direction.
    const float rowStep = d * std::sqrt(3.f) / 2;
    int blue = 0, red = 0;
    engine::Transform* black = nullptr;
    for (int row = 0; row < 5; ++row) {
        for (int i = 0; i <= row; ++i) {
            // Centres the row on x = 0: row 2 has its balls at -d, 0 and d, which puts the black
            // on the table's long axis.
            const engine::Vector3 at{(static_cast<float>(i) - static_cast<float>(row) / 2) * d,
                                     SV::kRackApexY + static_cast<float>(row) * rowStep, 0};
            if (row == 2 && i == 1) {
                engine::GameObject* go = Ball("BlackBall", lmGo->transform(), at, SV::kBlackBallColor, "8");
                WithSounds<BlackBall>(go);
                black = go->transform();
                continue;
            }
            // An odd row + i gives red and an even one blue, until blue has its seven. The seventh
            // blue is the first ball of the last row, so at row 4, i 2 the sum of 6 would give
            // blue but the cap makes it red. The rack ends with seven of each.
            const bool isRed = ((row + i) % 2 == 1 && red < 7) || blue >= 7;
            const int number = isRed ? ++red : ++blue;
            engine::GameObject* go = Ball((isRed ? "RedBall" : "BlueBall") + std::to_string(number), lmGo->transform(), at,
                                          isRed ? SV::kRedBallColor : SV::kBlueBallColor, "");
            WithSounds<BallController>(go)->isRed = isRed;
        }
    }
    // Comes after the rack because the loop is what sets `black`.
    WhiteBallWithGuides(lmGo->transform(), black);

    // both seats' keys take the cue on the white ball, where it lies; the computer's seat has none
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    engine::Transform* whiteT = engine::GameObject::Find("WhiteBall")->transform();
    pad->AddZone(0, whiteT).SetDragSpeed(0, SV::kKeyDragSpeed);
    // The mode is read while the scene is being built, so it must be chosen before the scene
    // loads; a later change would not add or remove the second zone.
    if (GameManager::levelMode != LevelMode::VS_COMPUTER) pad->AddZone(1, whiteT).SetDragSpeed(1, SV::kKeyDragSpeed);
}

}  // namespace

void RegisterPool() {
    engine::Templates::Register(SV::kShadowPath, BuildShadow);
    engine::SceneRegistry::Register(SV::kSceneName, BuildPoolScene);
}

}  // namespace MultiplayerGames::Pool
