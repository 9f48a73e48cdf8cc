/*
 * Builds the crossing game's objects in code and wires them together. RegisterTraffic stores one
 * car template per look and the scene builder; the builder later makes the camera, roads, kerbs,
 * four figures with their sticks, ten lane markings and twenty spawn points, and hands them to one
 * TrafficManager. Much of the wiring goes by position: figures, sticks and seat tables share one
 * index, and markings and spawn points share the lane order of TrafficRules. The level mode is
 * read while building, so it has to be set before the scene loads.
 */
#include "games/action/traffic/scene.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/CameraResolutionCommon.h"
#include "games/action/traffic/SceneValues.h"
#include "games/action/traffic/TrafficManager.h"
#include "games/action/common/SeatStick.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"

namespace MultiplayerGames::TrafficScene {

namespace {

namespace Kit = SceneKit;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;
using TrafficRules::Edge;

// The cast needs Player's values to follow the figure order, blue first.
Color SeatColor(int f) { return Theme::GetColor(static_cast<Player>(f)); }

engine::GameObject* Box(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size, Color color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    // The shape is one unit wide and high, and the scale alone gives the box its size. Children or
    // colliders added later are stretched by the same scale.
    go->transform()->SetLocalScale({size.x, size.y, 1});
    Kit::AddShape(go, ShapeKind::Rectangle, Color::white(), 1, order, "Traffic/Box")->color = color;
    return go;
}

void Crossing() {
    const float road = 2 * SceneValues::kRoadHalf;
    Box("RoadAcross", nullptr, {}, {SceneValues::kRoadLength, road}, SceneValues::kRoad, SceneValues::kRoadOrder);
    Box("RoadUp", nullptr, {}, {road, SceneValues::kRoadLength}, SceneValues::kRoad, SceneValues::kRoadOrder);
    // the figures' field: kerbs they cannot cross
    const float h = SceneValues::kFieldHalf, t = SceneValues::kWallThickness;
    // Each wall's centre lies half a thickness outside the field, so its inner face is exactly at
    // h. The top and bottom walls are 2t longer than the field and close the corners the side
    // walls leave open.
    const struct {
        Vector2 at, size;
    } walls[] = {{{0, -h - t / 2}, {2 * h + 2 * t, t}}, {{0, h + t / 2}, {2 * h + 2 * t, t}},
                 {{-h - t / 2, 0}, {t, 2 * h}},         {{h + t / 2, 0}, {t, 2 * h}}};
    for (const auto& w : walls) {
        engine::GameObject* wall = Box("Kerb", nullptr, w.at, w.size, SceneValues::kKerb, SceneValues::kRoadOrder);
        // A unit collider is enough here, because Box has already scaled the object to the wall's
        // size; passing w.size would apply the size twice.
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    }
}

// a lane marking across the crossing, with its arrow (child 0) that leans the way the cars go
engine::GameObject* Lane(int lane, engine::Transform* parent) {
    // Lanes 0 to 4 run up and down, 5 to 9 left and right, the same numbering as LaneOf. Lane 7
    // therefore uses kLanes[2] as its height, and the remainder keeps the index inside the five
    // entries.
    const bool upDown = lane < TrafficRules::kPointsPerEdge;
    const float at = SceneValues::kLanes[static_cast<size_t>(lane % TrafficRules::kPointsPerEdge)];
    engine::GameObject* go = engine::GameObject::Create("Lane" + std::to_string(lane), parent);
    go->transform()->SetLocalPosition(upDown ? Vector3{at, 0, 0} : Vector3{0, at, 0});
    // The strip spans the distance between two opposite parking places, from -6 to 6, which makes
    // it 12 long.
    const float length = 2 * TrafficRules::kParkAt;
    auto* strip = Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Rectangle, SceneValues::kLane, length, "Traffic/Lane", Color::clear(),
                                                     SceneValues::kLaneWidth / length),
                                 SceneValues::kLaneOrder);
    // The strip is drawn upright, so the left and right lanes are turned a quarter. The arrow is a
    // child and turns along, which means its local axes are turned as well in lanes 5 to 9.
    if (!upDown) go->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    strip->color.a = 0;
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", go->transform());
    auto* a = Kit::AddSprite(arrow, Kit::WorldShape(ShapeKind::Arrow, Color::white(), SceneValues::kArrowSize, "Traffic/Arrow"),
                             SceneValues::kLaneOrder + 1);
    // Strip and arrow both start clear and inactive, so showing a lane takes two things:
    // activating the objects and raising their alpha.
    a->color.a = 0;
    arrow->SetActive(false);
    go->SetActive(false);
    return go;
}

// Builds one car for a template. The look indexes kCarColors unchecked, so that table needs an
// entry for each path in kCarTemplates.
engine::GameObject* Car(int look) {
    engine::GameObject* go = engine::GameObject::Create("Car");
    const Vector2 size = SceneValues::kCarSize;
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::RoundedRectangle, SceneValues::kCarColors[static_cast<size_t>(look)], size.y,
                                       "Traffic/Car" + std::to_string(look), SceneValues::kOutline, size.x / size.y),
                   SceneValues::kCarOrder);
    // a window at each end: the car drives either way
    for (float y : {-0.5f, 0.5f}) {
        engine::GameObject* w = engine::GameObject::Create("Window", go->transform());
        // With y at -0.5 and 0.5 the windows sit 0.275 of the car's length either side of its
        // centre.
        w->transform()->SetLocalPosition({0, y * size.y * 0.55f, 0});
        Kit::AddSprite(w, Kit::WorldShape(ShapeKind::RoundedRectangle, SceneValues::kWindow, size.y * 0.2f, "Traffic/Window",
                                          Color::clear(), 3.5f),
                       SceneValues::kCarOrder + 1);
    }
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    // As a trigger the car reports an overlap to CarTrafficManager::OnTriggerEnter2D and does not
    // shove the figure like a solid box. The kinematic body leaves its motion to code, not to
    // forces.
    box->SetIsTrigger(true);
    engine::Physics2D::AddKinematicBody(go);
    auto* car = go->AddComponent<CarTrafficManager>();
    car->audioCar = engine::CreateAudioSource("Engine", go->transform(), SceneValues::kEngineSound);
    car->audioHit = engine::CreateAudioSource("Crash", go->transform(), SceneValues::kCrashSound);
    return go;
}

HumanTrafficGame* Figure(int f, engine::Transform* parent, const std::shared_ptr<engine::AnimatorController>& controller) {
    // The object name matters beyond display: WinOf finds the winner's seat by comparing against
    // these same names.
    engine::GameObject* go = engine::GameObject::Create(TrafficRules::kFigureNames[static_cast<size_t>(f)], parent);
    const Vector2 at = SceneValues::kStart[static_cast<size_t>(f)];
    go->transform()->SetPosition({at.x, at.y, 0});
    go->SetTag("Player");
    const float d = 2 * SceneValues::kFigureRadius;
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, SeatColor(f), d, "Traffic/Figure" + std::to_string(f), SceneValues::kOutline),
                   SceneValues::kFigureOrder);
    engine::GameObject* nose = engine::GameObject::Create("Nose", go->transform());
    // The nose sits on the rim along local up and shows which way the round figure faces.
    nose->transform()->SetLocalPosition({0, SceneValues::kFigureRadius, 0});
    Kit::AddSprite(nose, Kit::WorldShape(ShapeKind::Triangle, SeatColor(f), d * 0.45f, "Traffic/Nose" + std::to_string(f), SceneValues::kOutline),
                   SceneValues::kFigureOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // The scene is seen from above, so gravity must not pull figures down the screen; the high
    // angular drag soon damps any spin from a bump.
    body->SetGravityScale(0);
    body->SetAngularDrag(50);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SceneValues::kFigureRadius);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* figure = go->AddComponent<HumanTrafficGame>();
    figure->animator = animator;
    // A starting value that ignores the mode: blue is a person's, the other three the computer's.
    // The table per mode is MachineFigures.
    figure->machineControlled = f != 0;
    return figure;
}

void BuildTrafficScene(engine::Scene&) {
    engine::Camera* cam = Kit::MainCamera2D({.background = SceneValues::kBackground, .fitReferenceWidth = false});
    auto* sizing = cam->gameObject()->AddComponent<CameraResolutionCommon>();
    sizing->ratio = SceneValues::kCameraRatio;
    sizing->isTrafficGame = true;
    engine::GameObject* canvas = Kit::GameCanvas({.nextGameY = -750, .nextGameScale = 0.45f, .nextGameX = 70});
    Crossing();

    engine::GameObject* managerGo = engine::GameObject::Create("TrafficManager");
    // One controller is shared by all four figures, while each gets an Animator of its own.
    auto controller = std::make_shared<engine::AnimatorController>("Traffic/Runner");
    controller->AddState("PlayerStand");
    controller->AddState("PlayerRun");
    std::vector<HumanTrafficGame*> figures;
    std::vector<engine::Joystick*> sticks;
    for (int f = 0; f < TrafficRules::kFigures; ++f) {
        figures.push_back(Figure(f, nullptr, controller));
        sticks.push_back(RunnerControls::SeatStick(f, canvas->transform(), "Traffic"));
        // Figure f and stick f are created in the same pass, so both vectors can be indexed by
        // figure number further down.
        figures.back()->joystick = sticks.back();
    }
    engine::RectTransform* skip = Kit::Rect("SkipButton", canvas->transform(), SceneValues::kSkipSize, SceneValues::kSkipPos);
    Kit::AddImage(skip, UiBuild::Plate(Theme::GetColor(Player::PLAYER_3), SceneValues::kSkipSize, "SKIP"), Color::white(), true);

    auto* m = managerGo->AddComponent<TrafficManager>();
    // Looks the cars up by path, which is why RegisterTraffic stores the templates before it
    // registers this scene.
    for (const char* path : SceneValues::kCarTemplates) m->listCar.push_back(engine::Templates::Get(path));
    for (HumanTrafficGame* f : figures) m->players.emplace_back(f);
    // Added in lane order, so a number from LaneOf is directly an index into listRedLane.
    for (int lane = 0; lane < 2 * TrafficRules::kPointsPerEdge; ++lane) m->listRedLane.emplace_back(Lane(lane, managerGo->transform()));
    for (int i = 0; i < TrafficRules::kPointsPerEdge; ++i) {
        const float at = SceneValues::kLanes[static_cast<size_t>(i)];
        const float out = TrafficRules::kSpawnAt;
        // Each pass adds one point to every edge at the same lane coordinate, so index i means the
        // same lane on opposite edges. For i = 1 the top point is at (kLanes[1], 15) and the left
        // one at (-15, kLanes[1]).
        const struct {
            std::vector<engine::Ref<engine::Transform>>* list;
            Vector2 pos;
        } points[] = {{&m->listSpawnPointTop, {at, out}}, {&m->listSpawnPointDown, {at, -out}},
                      {&m->listSpawnPointLeft, {-out, at}}, {&m->listSpawnPointRight, {out, at}}};
        for (const auto& p : points) {
            engine::GameObject* point = engine::GameObject::Create("SpawnPoint", managerGo->transform());
            point->transform()->SetLocalPosition({p.pos.x, p.pos.y, 0});
            p.list->emplace_back(point->transform());
        }
    }
    m->skipToEnd = skip->gameObject();
    // The button holds a Ref and tests it on each click, so a click after the manager is gone does
    // nothing.
    engine::Ref<TrafficManager> mRef(m);
    UiBuild::AddButton(skip, [mRef] {
        if (mRef) mRef->OnClickToEnd();
    });

    // the people's direction keys push their figures' sticks; two people: red's moves with its
    // figure to the top right
    const std::vector<int> people = TrafficRules::PersonFigures(GameManager::levelMode);
    if (TrafficRules::SwapsSecondAndFourth(GameManager::levelMode))
        sticks[1]->Reanchor(SceneValues::kRedTopJoystickAnchor, SceneValues::kRedTopJoystickPos);
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    for (size_t i = 0; i < people.size() && i < static_cast<size_t>(engine::SeatKeys::kSeats); ++i)
        pad->SetJoystick(static_cast<int>(i), dynamic_cast<engine::RectTransform*>(sticks[static_cast<size_t>(people[i])]->transform()),
                         RunnerControls::kJoystickSize / 2);
}

}  // namespace

void RegisterTraffic() {
    // The lambda copies look; a reference would dangle once the loop ends, since cars are built
    // later.
    for (int look = 0; look < static_cast<int>(SceneValues::kCarTemplates.size()); ++look)
        engine::Templates::Register(SceneValues::kCarTemplates[static_cast<size_t>(look)], [look] { return Car(look); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildTrafficScene);
}

}  // namespace MultiplayerGames::TrafficScene
