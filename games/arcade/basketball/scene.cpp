/*
 * Builds the basketball court in code and registers the function that does so. The order follows
 * who needs whom: the basket comes first because each ball adds its twin to the basket's list,
 * then the balls because the computer's players are given pointers to them, then the manager,
 * whose arrays the seat loop fills. Each seat gets a person's and a computer's player at the same
 * spot, both inactive, and the manager holds them by seat number. Behaviour lives in the attached
 * components; here they only receive their settings and their links to one another.
 */
#include "games/arcade/basketball/scene.h"

#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/basketball/BasketBallPieces.h"
#include "games/arcade/basketball/SceneValues.h"
#include "games/arcade/common/AudioManager.h"
#include "games/arcade/common/ScenePieces.h"
#include "games/arcade/common/SeatJoystick.h"
#include "games/arcade/common/Seats.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"

namespace BriskoGames::BasketBall {

namespace {

namespace Kit = MultiplayerGames::SceneKit;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;

// Matches kPlayerPos, where seats 1 and 3 start at y = 3 and seats 0 and 2 at y = -3.
bool IsTop(int seat) { return seat == 1 || seat == 3; }

// Shapes are sized by diameter, hence the doubling: the basket's radius of 0.45 becomes a size of
// 0.9.
engine::GameObject* Disc(const std::string& name, float radius, Color color, int order, ShapeKind kind = ShapeKind::Circle) {
    engine::GameObject* go = engine::GameObject::Create(name);
    Kit::AddShape(go, kind, color, 2 * radius, order, "BasketBall/" + name);
    return go;
}

// The floor, the two score areas with their lines, and the basket.
BasketBasketBall* Court() {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    // A shape of size 1 scaled to 40 is twice the view's height of 20, so the floor fills views up
    // to twice as wide as they are high.
    floor->transform()->SetLocalScale({40, 40, 1});
    Kit::AddShape(floor, ShapeKind::Rectangle, Color::white(), 1, SceneValues::kFloorOrder, "BasketBall/Floor")->color =
        SceneValues::kFloor;
    // Both areas are full discs round the same centre, so the inner one lies on top of the ring's.
    // A test circle 1 unit from the centre overlaps two areas, at 3 units one and at 5 units none,
    // which ShotValue turns into 1, 2 and 3 points.
    for (auto [name, radius, color] : {std::tuple{"Ring", SceneValues::kRingRadius, SceneValues::kRing},
                                       std::tuple{"Inner", SceneValues::kInnerRadius, SceneValues::kInner}}) {
        // the area's edge is the court's line
        engine::GameObject* area = engine::GameObject::Create(name);
        Kit::AddSprite(area, Kit::WorldShape(ShapeKind::Circle, color, 2 * radius, std::string("BasketBall/") + name,
                                             SceneValues::kLine),
                       SceneValues::kAreaOrder);
        // This is the layer's number; the twin's scoreAreaLayer is a mask and needs the matching
        // bit, 1 << 9 = 512. Change both through the same constant.
        area->SetLayer(SceneValues::kScoreAreaLayer);
        auto* c = area->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        // As triggers the areas are only detected; solid ones would stop balls and players at the
        // court's lines.
        c->SetIsTrigger(true);
    }
    engine::GameObject* hoop = Disc("Basket", SceneValues::kBasketRadius, SceneValues::kHoop, SceneValues::kHoopOrder,
                                    ShapeKind::Ring);
    // The hoop is not put on the score layer. There it would be a third overlap for a shot
    // released close to the basket, and ShotValue would give 3 points instead of 1.
    auto* trigger = hoop->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(SceneValues::kBasketRadius);
    trigger->SetIsTrigger(true);
    auto* basket = hoop->AddComponent<BasketBasketBall>();
    basket->basketHolePos = hoop->transform();
    return basket;
}

// Shared by the real ball and its twin, so that both look alike, have the same size and bounce and
// carry the ball tag. Drag is the one physical difference between them.
engine::Rigidbody2D* BallBody(engine::GameObject* go, float drag) {
    go->SetTag(kBallTag);
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, SceneValues::kBall, 2 * SceneValues::kBallRadius,
                                       "BasketBall/Ball", SceneValues::kBallEdge),
                   SceneValues::kBallOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // The court is seen from above, so gravity would drag the balls towards the bottom of the
    // screen.
    body->SetGravityScale(0);
    body->SetDrag(drag);
    // Continuous detection stops a fast ball from passing through another collider between two
    // physics steps.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SceneValues::kBallRadius);
    c->SetSharedMaterial({0, SceneValues::kBallBounce});
    return body;
}

// Makes a real ball and its twin as a linked pair: each holds a reference to the other, and the
// basket's list receives the twin alone. `i` must be a valid index into kBallPos.
BallBasketBall* BuildBall(int i, BasketBasketBall* basket) {
    const std::string n = std::to_string(i);
    engine::GameObject* go = engine::GameObject::Create("Ball" + n);
    go->transform()->SetPosition({SceneValues::kBallPos[static_cast<size_t>(i)].x, SceneValues::kBallPos[static_cast<size_t>(i)].y, 0});
    BallBody(go, SceneValues::kBallDrag);
    auto* ball = go->AddComponent<BallBasketBall>();
    ball->throwForce = SceneValues::kThrowForce;

    engine::GameObject* twin = engine::GameObject::Create("FakeBall" + n);
    auto* fake = twin->AddComponent<FakeBallBasketBall>();
    // Without drag the twin keeps its launch speed, which the reach of 4.5 units in half a second
    // depends on. The real ball has drag 1.2 and slows down when loose.
    fake->rb2 = BallBody(twin, 0);
    fake->realBall = ball;
    fake->throughtForce = SceneValues::kThroughtForce;
    fake->radiusCheckScorePosition = SceneValues::kTestRadius;
    fake->scoreAreaLayer = 1 << SceneValues::kScoreAreaLayer;
    // The twin stays out of the court until a throw needs it; active from the start, it would be a
    // second ball lying at its creation point.
    twin->SetActive(false);
    ball->fakeBall = fake;
    basket->fakeBallsScript.push_back(fake);
    return ball;
}

// A player of either kind: a person's faces its +x, a computer's its -x; a light spot shows the
// facing side, where the hand is.
template <class Player>
Player* BuildPlayer(const std::string& name, int seat, bool person) {
    const Vector2 at = SceneValues::kPlayerPos[static_cast<size_t>(seat)];
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    // The way from the start position to the basket at the origin. Seat 0 at (-2.8, -3) looks
    // along (2.8, 3), about 47 degrees; its computer player is turned to about 227, so that its -x
    // points the same way.
    const float face = AimRotation(Vector2{-at.x, -at.y}).eulerAngles().z;
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, person ? face : face + 180));
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, SeatColor(seat), 2 * SceneValues::kPlayerRadius,
                                       "BasketBall/Player" + std::to_string(seat), SceneValues::kDark),
                   SceneValues::kPlayerOrder);
    // Mirrors the light spot and the hand to the side that faces forward, -x for the computer.
    const float ahead = person ? 1.f : -1.f;
    engine::GameObject* eye = engine::GameObject::Create("Facing", go->transform());
    eye->transform()->SetLocalPosition({ahead * SceneValues::kPlayerRadius * 0.55f, 0, 0});
    Kit::AddShape(eye, ShapeKind::Circle, Color::white(), SceneValues::kPlayerRadius * 0.6f, SceneValues::kPlayerOrder,
                  "BasketBall/Facing");
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    // Collisions may push a player but not spin it, so its facing changes only when code turns it.
    body->SetFreezeRotation(true);
    body->SetDrag(6);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SceneValues::kPlayerRadius);
    engine::GameObject* hand = engine::GameObject::Create("Hand", go->transform());
    // At 0.7 ahead, a ball of radius 0.3 centred on the hand begins 0.4 from the player's centre,
    // just inside the body's edge at 0.45.
    hand->transform()->SetLocalPosition({ahead * SceneValues::kHandAhead, 0, 0});
    auto* player = go->AddComponent<Player>();
    player->holderBallPosition = hand->transform();
    // Two players are built on every starting spot, so at most one of them may be switched on;
    // otherwise their colliders would overlap.
    go->SetActive(false);
    return player;
}

void BuildBasketBallScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SceneValues::kFloor, .orthographicSize = SceneValues::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas({.pauseY = SceneValues::kPauseY, .nextGameY = SceneValues::kNextGameY});

    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<Ridozir::AudioManager>();
    sounds->Source = engine::CreateAudioSource("Source", sounds->transform(), SceneValues::kGetBallSound);
    // Reuses the clip the source was created with instead of loading the same sound again.
    sounds->getBall = sounds->Source->clip();
    sounds->throwBall = engine::AudioClip::Load(SceneValues::kThrowSound);
    sounds->hitBasket = engine::AudioClip::Load(SceneValues::kBasketSound);
    sounds->hitWall = engine::AudioClip::Load(SceneValues::kWallSound);

    BasketBasketBall* basket = Court();
    engine::GameObject::Create("Bounds")->AddComponent<BoundsController>();
    std::vector<BallBasketBall*> balls;
    for (int i = 0; i < static_cast<int>(SceneValues::kBallPos.size()); ++i) balls.push_back(BuildBall(i, basket));

    auto* manager = engine::GameObject::Create("BasketBallManager")->AddComponent<BasketBallManager>();
    manager->timeInARound = SceneValues::kTimeInARound;
    engine::RectTransform* time = Kit::Rect("Time", canvas->transform(), SceneValues::kTimeSize, SceneValues::kTimePos);
    manager->remainTimeLabel = Kit::AddText(time, std::to_string(SceneValues::kTimeInARound), SceneValues::kTimeFontSize,
                                            Color::white());

    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    // Used here only to hand joysticks to the pad; the loop builds both kinds of player whatever
    // the layout says.
    const SeatLayout layout = PeopleAndComputers(HumanSeats(MultiplayerGames::GameManager::levelMode, 1));
    int person = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string n = std::to_string(seat);
        auto* mine = BuildPlayer<PlayerBasketBall>("Player" + n, seat, true);
        mine->playerIndex = seat;
        mine->speed = SceneValues::kPersonSpeed;
        mine->rotationTime = SceneValues::kPersonTurn;
        mine->getBallCountDown = SceneValues::kPersonPickUpDelay;
        mine->joystick = AddSeatJoystick(canvas->transform(), "Joystick" + n, SceneValues::kJoystickPos[static_cast<size_t>(seat)], {0.5f, 0.5f},
                                            {.size = SceneValues::kJoystickSize, .tint = SeatColor(seat), .ringAlpha = 0.6f,
                                             .picture = "BasketBall/Stick"});
        mine->joystick->gameObject()->SetActive(false);
        manager->players[seat] = mine->gameObject();
        manager->joysticks[seat] = mine->joystick;
        // The pad is numbered by person and not by seat, so its slots have no gaps: people in
        // seats 0 and 2 would get slots 0 and 1.
        if (layout.person[seat]) pad->SetJoystick(person++, dynamic_cast<engine::RectTransform*>(mine->joystick->transform()));

        // An even seat's list is Ball0, Ball1 and an odd seat's Ball1, Ball0.
        auto* theirs = BuildPlayer<AIBasketBall>("Bot" + n, seat, false);
        theirs->myIndex = seat;
        theirs->speed = SceneValues::kComputerSpeed;
        theirs->rotationSpeed = SceneValues::kComputerTurn;
        theirs->basketTransform = basket->transform();
        // neighbours chase the balls in opposite orders, so both balls are sought
        for (size_t b = 0; b < balls.size(); ++b)
            theirs->totalRealBall.push_back(balls[seat % 2 == 0 ? b : balls.size() - 1 - b]);
        manager->bots[seat] = theirs->gameObject();

        manager->scoreText[seat] = AddSeatScore("Score" + n, canvas->transform(), SceneValues::kScoreSize,
                                                SceneValues::kScorePos[static_cast<size_t>(seat)], seat, IsTop(seat),
                                                SceneValues::kScoreFontSize, SceneValues::kText);
    }
}

}  // namespace

// Passes the builder on under the scene's name; no object is created in this call itself.
void RegisterBasketBall() { engine::SceneRegistry::Register(SceneValues::kSceneName, BuildBasketBallScene); }

}  // namespace BriskoGames::BasketBall
