/*
 * Builds the disc duel's scene in code and registers the builder under the scene's name. The
 * builder lays out the camera, canvas, board and sounds, then creates the manager and hands it the
 * gate, the ten discs, their bodies and their joysticks. Discs and walls are world objects, while
 * joysticks, clock and border sit on the canvas. The order matters: the discs need the joystick
 * layer, and the clock's first text reads the round time from the manager.
 */
#include "games/arcade/disc_war/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/common/SeatJoystick.h"
#include "games/arcade/disc_war/DiscWarPieces.h"
#include "games/arcade/disc_war/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace BriskoGames::DiscWar {

namespace {

namespace Kit = MultiplayerGames::SceneKit;
namespace SV = SceneValues;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

Color SeatColor(int seat) { return MultiplayerGames::Theme::GetColor(static_cast<MultiplayerGames::Player>(seat)); }

// The shape and the collider are both one unit in size and the transform's scale stretches them
// together, so a solid block's collider matches its picture.
engine::GameObject* Block(const std::string& name, Vector3 at, Vector2 size, Color color, int order, bool solid) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({size.x, size.y, 1});
    Kit::AddShape(go, ShapeKind::Rectangle, Color::white(), 1, order, "DiscWar/Block")->color = color;
    if (solid) go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    return go;
}

// The two halves, the walls round them and the middle wall with its gate.
engine::Transform* Board() {
    const Vector2 h = SV::kBoardHalf;
    Block("BlueHalf", {0, -h.y / 2, 0}, {2 * h.x, h.y}, SV::kBoardBlue, SV::kBoardOrder, false);
    Block("RedHalf", {0, h.y / 2, 0}, {2 * h.x, h.y}, SV::kBoardRed, SV::kBoardOrder, false);
    const float t = SV::kWallThickness, stop = SV::kWallStop;
    Block("WallBottom", {0, -h.y - t / 2, 0}, {2 * h.x + 2 * t, t}, SV::kWall, SV::kWallOrder, false);
    Block("WallTop", {0, h.y + t / 2, 0}, {2 * h.x + 2 * t, t}, SV::kWall, SV::kWallOrder, false);
    Block("WallLeft", {-h.x - t / 2, 0, 0}, {t, 2 * h.y}, SV::kWall, SV::kWallOrder, false);
    Block("WallRight", {h.x + t / 2, 0, 0}, {t, 2 * h.y}, SV::kWall, SV::kWallOrder, false);
    // The stops share their inner faces with the drawn walls but are 1.5 deep: the left one is
    // centred at -4.8 - 0.75 = -5.55, so its face is at x = -4.8. The top and bottom ones are 12.6
    // wide, which closes the corners.
    const struct { const char* name; Vector3 at; Vector2 size; } stops[] = {
        {"StopBottom", {0, -h.y - stop / 2, 0}, {2 * h.x + 2 * stop, stop}},
        {"StopTop", {0, h.y + stop / 2, 0}, {2 * h.x + 2 * stop, stop}},
        {"StopLeft", {-h.x - stop / 2, 0, 0}, {stop, 2 * h.y}},
        {"StopRight", {h.x + stop / 2, 0, 0}, {stop, 2 * h.y}}};
    for (const auto& s : stops) {
        engine::GameObject* go = engine::GameObject::Create(s.name);
        go->transform()->SetPosition(s.at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(s.size);
    }
    // Each piece fills the space from the gate's edge to the side wall: 4.8 - 0.85 = 3.95 wide,
    // centred 2.825 from the middle, so it spans 0.85 to 4.8. The 1.7 gap lets through a disc 1.0
    // across.
    const float side = h.x - SV::kGateHalfWidth;
    Block("MidWallLeft", {-SV::kGateHalfWidth - side / 2, 0, 0}, {side, SV::kMidWallThickness}, SV::kWall, SV::kWallOrder, true);
    Block("MidWallRight", {SV::kGateHalfWidth + side / 2, 0, 0}, {side, SV::kMidWallThickness}, SV::kWall, SV::kWallOrder, true);
    // The gate stays at the origin, in the gap of the middle wall and on the y = 0 line that
    // CrossingOf tests. As a trigger it detects discs without stopping them.
    engine::GameObject* gate = engine::GameObject::Create("Gate");
    auto* trigger = gate->AddComponent<engine::BoxCollider2D>();
    trigger->SetSize({2 * SV::kGateHalfWidth, SV::kMidWallThickness});
    trigger->SetIsTrigger(true);
    return gate->transform();
}

DiscDiscWar* Disc(int i, Vector2 at, bool blue, engine::Transform* sticks) {
    const std::string n = std::to_string(i);
    engine::GameObject* go = engine::GameObject::Create("Disc" + n);
    go->SetTag("ball");
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // The board is seen from above, so gravity must be off or the discs would drift towards one
    // edge.
    body->SetGravityScale(0);
    body->SetDrag(SV::kDiscDrag);
    // The looks and the arrow are children of the body; a spinning disc would turn them with it.
    body->SetFreezeRotation(true);
    // Continuous detection keeps a fast disc from skipping through the middle wall, which is only
    // 0.3 thick.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(SV::kDiscRadius);
    collider->SetSharedMaterial({SV::kDiscFriction, SV::kDiscBounciness});

    auto* disc = go->AddComponent<DiscDiscWar>();
    for (int seat : {kBlueSeat, kRedSeat}) {
        engine::GameObject* look = engine::GameObject::Create(seat == kBlueSeat ? "BlueLook" : "RedLook", go->transform());
        Kit::AddSprite(look, Kit::WorldShape(ShapeKind::Circle, SeatColor(seat), 2 * SV::kDiscRadius,
                                             std::string("DiscWar/Disc") + (seat == kBlueSeat ? "Blue" : "Red"), Color(1, 1, 1, 0.85f)),
                       SV::kDiscOrder);
        (seat == kBlueSeat ? disc->blueHolder : disc->redHolder) = look;
    }
    engine::GameObject* ring = engine::GameObject::Create("KeyRing", go->transform());
    Kit::AddSprite(ring, Kit::WorldShape(ShapeKind::Ring, Color(1, 0.95f, 0.4f, 1), SV::kHighlightSize, "DiscWar/KeyRing"),
                   SV::kDiscOrder + 1);
    ring->SetActive(false);
    disc->keyHighlight = ring;

    engine::GameObject* arrowHolder = engine::GameObject::Create("Arrow", go->transform());
    engine::GameObject* arrow = engine::GameObject::Create("Picture", arrowHolder->transform());
    // The picture is offset inside a holder at the disc's centre, so turning the holder swings the
    // arrow round the disc. Its centre lies at 0.5 + 1.1 = 1.6, which puts the tail on the rim.
    // The offset runs along +x, the zero of ArrowAngle.
    arrow->transform()->SetLocalPosition({SV::kDiscRadius + SV::kArrowLength / 2, 0, 0});
    Kit::AddSprite(arrow, Kit::WorldShape(ShapeKind::Arrow, Color(1, 1, 1, 0.8f), SV::kArrowLength * 0.45f, "DiscWar/Arrow",
                                          Color::clear(), 1 / 0.45f),
                   SV::kArrowOrder);
    arrowHolder->SetActive(false);
    disc->blueArrowHolder = arrowHolder->transform();

    // The spark has no parent, unlike the ring and the arrow, so it does not move with the disc
    // and has to be placed when shown.
    engine::GameObject* spark = engine::GameObject::Create("Spark" + n);
    Kit::AddSprite(spark, Kit::WorldShape(ShapeKind::Star, Color(1, 0.95f, 0.5f, 1), SV::kSparkSize, "DiscWar/Spark"), SV::kSparkOrder);
    spark->SetActive(false);
    disc->contactEffect = spark->transform();

    engine::Joystick* joystick = AddSeatJoystick(sticks, "Joystick" + n, {}, {0.5f, 0.5f},
                                                 {.size = SV::kJoystickSize, .ringAlpha = 0.35f, .knobAlpha = 0.5f, .knobShare = 0.35f,
                                                  .picture = "DiscWar/Stick"});
    joystick->deadZone = SV::kJoystickDeadZone;
    disc->joystick = joystick;
    disc->SetSide(blue);
    return disc;
}

// Creates the clock text, the time bar and the red border, and leaves references to them in the
// manager. m->timeInARound must be set already: 60 gives the first text "1:0".
void Clock(ManagerDiscWar* m, engine::Transform* canvas) {
    engine::RectTransform* time = Kit::Rect("TimeText", canvas, SV::kTimeSize, SV::kTimePos);
    m->timeText = Kit::AddText(time, ClockText(m->timeInARound), SV::kTimeFontSize, SV::kTextColor);
    engine::RectTransform* back = Kit::Rect("TimeBarBack", canvas, SV::kBarSize, SV::kBarPos);
    Kit::AddImage(back, Kit::Shape(ShapeKind::RoundedRectangle, Color(1, 1, 1, 0.15f), Color::clear(), SV::kBarSize, "DiscWar/BarBack"));
    engine::RectTransform* bar = Kit::Rect("TimeBar", canvas, SV::kBarSize, SV::kBarPos);
    engine::Image* fill = Kit::AddImage(bar, Kit::Shape(ShapeKind::RoundedRectangle, SV::kBarColor, Color::clear(), SV::kBarSize, "DiscWar/Bar"));
    // The bar empties by fill amount rather than by width, so its rounded shape is not squeezed
    // and the pale back shows through.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    m->fillTime = fill;
    m->redImage = Kit::Shape(ShapeKind::RoundedRectangle, SV::kBarRed, Color::clear(), SV::kBarSize, "DiscWar/BarRed");
    engine::RectTransform* border = Kit::Stretch("RedBorder", canvas);
    engine::Image* frame = Kit::AddImage(border, Kit::Shape(ShapeKind::Rectangle, Color::clear(), SV::kBarRed, {1080, 1920}, "DiscWar/Border"));
    // The border starts both transparent and inactive, so showing it takes activating the object
    // and raising the alpha.
    frame->color.a = 0;
    border->gameObject()->SetActive(false);
    m->redBorder = frame;
}

void BuildDiscWarScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SV::kBackground, .orthographicSize = SV::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY});
    engine::RectTransform* sticks = Kit::Stretch("Joysticks", canvas->transform());
    MultiplayerGames::WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::Transform* gate = Board();

    auto* sounds = engine::GameObject::Create("DiscWarAudio")->AddComponent<DiscWarAudio>();
    sounds->audioSource1 = engine::CreateAudioSource("Shot", sounds->transform(), SV::kShotSound);
    sounds->audioSource2 = engine::CreateAudioSource("Contact", sounds->transform(), SV::kContactSound);
    sounds->audioSource3 = engine::CreateAudioSource("Gate", sounds->transform(), SV::kGateSound);

    engine::GameObject* managerGo = engine::GameObject::Create("ManagerDiscWar");
    auto* m = managerGo->AddComponent<ManagerDiscWar>();
    m->timeInARound = SV::kTimeInARound;
    m->botAttackRandomTime = SV::kBotAttackRandomTime;
    m->botAttackWhenBallVelocityLessThan = SV::kBotAttackWhenBallVelocityLessThan;
    m->holePosition = gate;
    // Blue's discs take indices 0 to 4 and red's 5 to 9. discsScript and discsRb2 are filled in
    // step, so one index means the same disc in both; the joystick lists are split by starting
    // side instead.
    int i = 0;
    for (bool blue : {true, false}) {
        for (Vector2 at : SV::kBlueStarts) {
            // Red's starts are blue's turned through the centre: (-1.6, -3.8) becomes (1.6, 3.8).
            DiscDiscWar* d = Disc(i++, blue ? at : Vector2{-at.x, -at.y}, blue, sticks);
            m->discsScript.emplace_back(d);
            m->discsRb2.emplace_back(d->GetComponent<engine::Rigidbody2D>());
            (blue ? m->blueJoystick : m->redJoystick).emplace_back(d->joystick->gameObject());
        }
    }
    Clock(m, canvas->transform());

    // The mode is read while the scene is being built, so it must be set before that.
    const bool two = MultiplayerGames::GameManager::levelMode == MultiplayerGames::LevelMode::TWO_PLAYER;
    auto* picker = managerGo->AddComponent<DiscKeyPicker>();
    picker->seats = two ? 2 : 1;
    picker->pad = Kit::AddSeatPad(canvas);
}

}  // namespace

void RegisterDiscWar() { engine::SceneRegistry::Register(SceneValues::kSceneName, BuildDiscWarScene); }

}  // namespace BriskoGames::DiscWar
