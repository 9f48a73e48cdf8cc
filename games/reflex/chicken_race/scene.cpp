/*
 * Builds the touch race and the voice race from code: courses, chickens, cameras, interface and
 * manager. BuildRace lays out what both share and returns it in a Race; each scene builder then
 * adds its own kind of chicken, ties it to its camera with Follow and fills in a manager through
 * SetUpManager. Positions are local to a course object, and the top course is laid out by the same
 * code with a direction of -1. That direction, the chicken's isMoveLeft and the camera range set
 * in Follow have to agree, since the manager's Progress rests on them.
 */
#include "games/reflex/chicken_race/scene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/chicken_race/ChickenInChickenScream.h"
#include "games/reflex/chicken_race/ChickenManager.h"
#include "games/reflex/chicken_race/ChickenRaceManager.h"
#include "games/reflex/chicken_race/SceneValues.h"
#include "games/reflex/common/ChickenObstacles.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::ChickenRace {

namespace {

namespace SV = SceneValues;

// A picture `size` units big at `at` under `parent`, scaled from the shape to the exact size.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::ShapeKind kind, engine::Color color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    // a rectangle is a plain tinted square, edge to edge, so that pieces of ground meet
    engine::SpriteRenderer* sr = nullptr;
    if (kind == engine::ShapeKind::Rectangle) {
        sr = SceneKit::AddSprite(go, engine::Sprites::White(), order);
        sr->color = color;
    } else {
        sr = SceneKit::AddShape(go, kind, color, 1, order, "ChickenRace/" + name);
    }
    // Dividing by the sprite's own bounds gives the asked size whatever size the sprite was drawn
    // at. The scale stays on the object, so a child placed under it must allow for it, as the
    // finish line does.
    const engine::Vector3 s = sr->sprite->bounds().size();
    go->transform()->SetLocalScale({size.x / s.x, size.y / s.y, 1});
    return go;
}

// Plain ground from `from` to `to` along the course (`dir` is +1 or -1 in x), its top at y 0.
void Ground(const std::string& name, engine::Transform* course, float dir, float from, float to) {
    // Lengths run along the course and only the centre is mirrored. The bottom course's first
    // piece, -1.5 to 4, is 5.5 long and centred at x 1.25; the top one, -1.5 to 3 with `dir` -1,
    // is 4.5 long and centred at -0.75, so it covers -3 to 1.5.
    const float length = to - from;
    engine::GameObject* go = Block(name, course, {dir * (from + to) / 2, -SV::kGroundDepth / 2, 0}, {length, SV::kGroundDepth},
                                   engine::ShapeKind::Rectangle, SV::kDirtColor, SV::kGroundOrder);
    go->SetTag("Enviroment");
    go->AddComponent<engine::BoxCollider2D>()->SetSharedMaterial({SV::kFriction, 0});
    // grass along its top, a tenth of its depth
    engine::GameObject* grass = engine::GameObject::Create("Grass", go->transform());
    auto* sr = SceneKit::AddSprite(grass, engine::Sprites::White(), SV::kGroundOrder + 1);
    sr->color = SV::kGrassColor;
    // Both numbers are in the ground's scaled space: a strip a tenth high, centred 0.45 up, covers
    // 0.40 to 0.50 of the height and so ends flush with the ground's top. At a depth of 1.2 it is
    // 0.12 units thick.
    grass->transform()->SetLocalPosition({0, 0.45f * sr->sprite->bounds().size().y, 0});
    grass->transform()->SetLocalScale({1, 0.1f, 1});
}

void Course(engine::Transform* course, float dir, const SV::Course& c) {
    // The pieces follow one another along the course, each starting where the last one ends, so
    // plankAt, afterGap and finishAt must rise in that order or a piece gets no width or a
    // negative one.
    Ground("StartGround", course, dir, SV::kCourseStart, c.plankAt);
    // the water under the plank: falling in loses
    const float gap = c.afterGap - c.plankAt;
    engine::GameObject* water = Block("Water", course, {dir * (c.plankAt + gap / 2), -SV::kWaterTop - SV::kWaterDepth / 2, 0},
                                      {gap, SV::kWaterDepth}, engine::ShapeKind::Rectangle, SV::kWaterColor, SV::kWaterOrder);
    water->SetTag("Trap");
    water->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    // The water covers y -0.05 to -0.30. That leaves 0.9 units of earth centred at -0.75, whose
    // bottom meets the ground's at -1.2.
    const float below = SV::kWaterTop + SV::kWaterDepth;
    Block("PitEarth", course, {dir * (c.plankAt + gap / 2), -below - (SV::kGroundDepth - below) / 2, 0}, {gap, SV::kGroundDepth - below},
          engine::ShapeKind::Rectangle, SV::kDirtColor, SV::kGroundOrder);
    // the plank over it, drawn by its child so that the shake leaves its collider in place
    engine::GameObject* plank = engine::GameObject::Create("Plank", course);
    plank->SetTag("Enviroment");
    plank->transform()->SetLocalPosition({dir * (c.plankAt + gap / 2), -SV::kPlankThickness / 2, 0});
    plank->transform()->SetLocalScale({SV::kPlankScale, SV::kPlankScale, 1});
    // The plank is scaled by 0.25, so its size is divided by that first: a gap of 0.35 and a
    // thickness of 0.06 become 1.4 by 0.24 in its own units. The board and the collider share this
    // size and so cover the same place at rest.
    const engine::Vector2 plankSize{gap / SV::kPlankScale, SV::kPlankThickness / SV::kPlankScale};
    Block("PlankBoard", plank->transform(), {}, plankSize, engine::ShapeKind::Rectangle, SV::kPlankColor, SV::kPlankOrder);
    plank->AddComponent<engine::BoxCollider2D>()->SetSize(plankSize);
    auto* wood = plank->AddComponent<WoodChickenGame>();
    // Read back after the position is set, so that the stored place is the resting one.
    wood->posWood = {plank->transform()->localPosition().x, plank->transform()->localPosition().y};

    Ground("Ground", course, dir, c.afterGap, c.finishAt);
    for (float along : c.saws) {
        engine::GameObject* saw = engine::GameObject::Create("Saw", course);
        saw->SetTag("Trap");
        saw->transform()->SetLocalPosition({dir * along, SV::kSawHeight, 0});
        SceneKit::AddSprite(saw, SceneKit::WorldShape(engine::ShapeKind::Star, SV::kSawColor, SV::kSawRadius * 2, "ChickenRace/Saw", SV::kEdge),
                            SV::kSawOrder);
        // The circle's radius is 0.102 against a drawn 0.12, so the tips of the star do not count
        // as a touch. Its lowest point is about 0.45 above the ground and a standing chicken's
        // collider reaches about 0.25, which leaves some 0.2 to jump in.
        saw->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kSawRadius * 0.85f);
        engine::Physics2D::AddKinematicBody(saw);
        saw->AddComponent<TrapChickenGame>();
    }
    // the finish piece slides a little to and fro beyond the ground's end
    engine::GameObject* finish = Block("FinishGround", course, {dir * (c.finishAt + SV::kFinishLength / 2), -SV::kGroundDepth / 2, 0},
                                       {SV::kFinishLength, SV::kGroundDepth}, engine::ShapeKind::Rectangle, SV::kDirtColor, SV::kGroundOrder);
    finish->SetTag("Enviroment");
    finish->AddComponent<engine::BoxCollider2D>()->SetSharedMaterial({SV::kFriction, 0});
    engine::Physics2D::AddKinematicBody(finish);
    auto* slide = finish->AddComponent<GroundFinishChickenGame>();
    // On the bottom course the piece is centred at 14 and slides to 14.15; on the top one it goes
    // from -10.95 to -11.1. It moves away from the ground, and the gap of up to 0.15 that opens is
    // narrower than a chicken's collider, about 0.25 wide.
    slide->startPosX = finish->transform()->localPosition().x;
    slide->endPosX = slide->startPosX + dir * SV::kFinishSlide;
    engine::GameObject* post = engine::GameObject::Create("FinishLine", course);
    post->SetTag("Finish");
    post->transform()->SetParent(finish->transform(), false);
    const engine::Vector3 fs = finish->transform()->localScale();
    // The line is a child of the finish piece so that it slides along, and each measure is divided
    // by the piece's scale to come out in units. On the bottom course it stands at 13 + 0.4 = 13.4
    // before any slide. Its centre is 0.5 above the ground, so a height of 1 reaches down to y 0.
    post->transform()->SetLocalPosition({dir * (SV::kFinishPostAt - SV::kFinishLength / 2) / fs.x, (0.5f + SV::kGroundDepth / 2) / fs.y, 0});
    post->transform()->SetLocalScale({0.05f / fs.x, 1 / fs.y, 1});
    SceneKit::AddShape(post, engine::ShapeKind::Rectangle, SV::kFinishColor, 1, SV::kPieceOrder, "ChickenRace/Finish");
    post->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
}

engine::Transform* Part(const std::string& name, engine::Transform* body, engine::Vector3 at, engine::Vector3 pictureAt, engine::Vector2 size,
                        engine::ShapeKind kind, engine::Color color, int order) {
    // The pivot is the joint and the picture hangs off it, so turning the returned transform
    // swings the part about that joint. A leg's pivot at -0.25, with a picture 0.26 high centred
    // 0.12 lower, puts the foot at -0.5, the bottom of the 1 unit chicken.
    engine::GameObject* pivot = engine::GameObject::Create(name, body);
    pivot->transform()->SetLocalPosition(at);
    Block(name + "Picture", pivot->transform(), pictureAt, size, kind, color, order);
    return pivot->transform();
}

// A chicken drawn 1 unit high under its first child (which bobs), facing along its course.
template <typename C>
C* BuildChicken(const std::string& name, engine::Transform* course, bool top) {
    engine::GameObject* go = engine::GameObject::Create(name, course);
    go->SetTag("Player");
    // The centre starts at 0.17 and the collider's underside is about 0.125 below it, so the
    // chicken begins just clear of the ground and drops onto it.
    go->transform()->SetLocalPosition({0, SV::kChickenScale / 2 + 0.02f, 0});
    go->transform()->SetLocalScale({SV::kChickenScale, SV::kChickenScale, 1});
    engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
    // the top course runs to -x: its chicken faces that way
    body->transform()->SetLocalScale({top ? -1.f : 1.f, 1, 1});
    const engine::Color feathers = top ? SV::kRedChicken : SV::kBlueChicken;
    const engine::Color mark = top ? SV::kRedMark : SV::kBlueMark;
    // Whatever type C is, it has to offer the part, resting angle, collider and movement fields
    // filled in below. The mirrored scale is on the body alone, so the collider and rigid body
    // added to the root are not flipped.
    auto* c = go->AddComponent<C>();
    c->legLeft = Part("LegLeft", body->transform(), {-0.12f, -0.25f, 0}, {0, -0.12f, 0}, {0.07f, 0.26f}, engine::ShapeKind::Rectangle, SV::kLegColor, SV::kChickenOrder);
    c->legRight = Part("LegRight", body->transform(), {0.12f, -0.25f, 0}, {0, -0.12f, 0}, {0.07f, 0.26f}, engine::ShapeKind::Rectangle, SV::kLegColor, SV::kChickenOrder);
    // The draw orders stack the bird: legs and comb behind the feathers, the wing over them, the
    // eye and beak in front.
    Block("Feathers", body->transform(), {0, 0.05f, 0}, {0.8f, 0.72f}, engine::ShapeKind::Circle, feathers, SV::kChickenOrder + 1);
    Block("Comb", body->transform(), {0.18f, 0.42f, 0}, {0.22f, 0.16f}, engine::ShapeKind::Circle, mark, SV::kChickenOrder);
    Block("Eye", body->transform(), {0.22f, 0.2f, 0}, {0.09f, 0.09f}, engine::ShapeKind::Circle, SV::kEdge, SV::kChickenOrder + 3);
    c->wing = Part("Wing", body->transform(), {-0.08f, 0.02f, 0}, {-0.05f, 0, 0}, {0.38f, 0.26f}, engine::ShapeKind::Circle, SV::kWingColor, SV::kChickenOrder + 2);
    c->chickenBeakTop = Part("BeakTop", body->transform(), {0.36f, 0.14f, 0}, {0.08f, 0.025f, 0}, {0.16f, 0.06f}, engine::ShapeKind::Triangle, SV::kBeakColor, SV::kChickenOrder + 3);
    c->chickenBeakDown = Part("BeakDown", body->transform(), {0.36f, 0.1f, 0}, {0.08f, -0.025f, 0}, {0.16f, 0.06f}, engine::ShapeKind::Triangle, SV::kBeakColor, SV::kChickenOrder + 3);
    c->legLeftDefault = SV::kLegLeftRest;
    c->legRightDefault = SV::kLegRightRest;
    c->wingDefault = SV::kWingRest;
    c->chickenBeakTopDefault = SV::kBeakRest;
    c->chickenBeakDownDefault = SV::kBeakRest;

    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(SV::kGravityScale);
    rb->SetFreezeRotation(true);
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    std::vector<engine::Vector2> points;
    // The half step turns the octagon so that a flat edge, not a corner, meets the ground: the
    // first point lies at 22.5 degrees, the lowest two at 247.5 and 292.5. With a radius of 0.45
    // that edge is about 0.416 below the centre, or 0.125 after the chicken's scale of 0.3.
    for (int i = 0; i < 8; ++i) {
        const float a = (static_cast<float>(i) + 0.5f) * 3.14159265f / 4;
        points.push_back({SV::kChickenRadius * std::cos(a), SV::kChickenRadius * std::sin(a)});
    }
    poly->SetPoints(points);
    poly->SetSharedMaterial({SV::kFriction, 0});
    c->collider = poly;
    c->isMoveLeft = top;
    c->jumpTime = SV::kJumpTime;
    return c;
}

engine::Camera* TopCamera(engine::Transform* course) {
    engine::GameObject* go = engine::GameObject::Create("TopCamera", course);
    // As a child of the course the camera has a local x in the same units as xMin and xMax, which
    // is what Progress compares. Once turned round it shows -x towards the right of the screen, so
    // both chickens run the same way across it.
    go->transform()->SetLocalPosition({0, SV::kCameraY, SV::kCameraZ});
    // the top seat sits across the screen: its half is drawn turned round
    go->transform()->SetLocalEulerAngles({0, 0, 180});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = SV::kCameraOrthographicSize;
    cam->backgroundColor = SV::kTopSky;
    cam->rect = {0, 0.5f, 1, 0.5f};
    cam->depth = 1;
    return cam;
}

void Follow(Chicken* c, engine::Camera* cam, const SV::Course& course, bool top) {
    c->camera = cam;
    c->target = c->transform();
    c->chickenManager = c;
    // The far end of the camera's travel is 13 + 2 - 0.6 = 14.4 on the bottom course and 9.95 + 2
    // - 0.6 = 11.35 on the top. The top range becomes -11.35 to 0, which keeps xMin below xMax as
    // Progress requires. Equal y limits leave a single height.
    const float end = course.finishAt + SV::kFinishLength - SV::kCameraEndMargin;
    c->xMin = top ? -end : 0;
    c->xMax = top ? 0 : end;
    c->yMin = c->yMax = SV::kCameraY;
}

// What BuildRace hands to the scene builders. It is filled by position, and the two courses, like
// the two cameras, have the same type, so changing the order of the fields would swap them without
// an error.
struct Race {
    engine::GameObject* canvas;
    engine::Transform* bottomCourse;
    engine::Transform* topCourse;
    engine::Camera* bottomCamera;
    engine::Camera* topCamera;
};

Race BuildRace() {
    engine::GameObject* bottom = engine::GameObject::Create("BottomCourse");
    engine::GameObject* top = engine::GameObject::Create("TopCourse");
    top->transform()->SetPosition(SV::kTopCourseAt);
    engine::Camera* cam = SceneKit::MainCamera2D({.background = SV::kBottomSky,
                                                  .orthographicSize = SV::kCameraOrthographicSize,
                                                  .position = {0, SV::kCameraY, SV::kCameraZ},
                                                  .fitReferenceWidth = false,
                                                  .parent = bottom->transform()});
    cam->rect = {0, 0, 1, 0.5f};
    Course(bottom->transform(), 1, SV::kBottomCourse);
    Course(top->transform(), -1, SV::kTopCourse);
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY, .nextGameScale = SV::kNextGameScale});
    engine::RectTransform* wave = SceneKit::Rect("Wave", canvas->transform(), SV::kWaveSize);
    SceneKit::AddImage(wave, engine::Sprites::White(), SV::kWaveColor);
    auto* bob = wave->gameObject()->AddComponent<WaveChickenGame>();
    bob->maxY = SV::kWaveRise;
    bob->duration = SV::kWaveTime;
    return {canvas, bottom->transform(), top->transform(), cam, TopCamera(top->transform())};
}

void SetUpManager(ChickenRaceManager* m, const Race& race) {
    engine::Transform* t = m->transform();
    m->death = engine::CreateAudioSource("DeathSound", t, SV::kDeathSoundPath);
    m->jumpTop = engine::CreateAudioSource("JumpTopSound", t, SV::kJumpTopSoundPath);
    m->fallWater = engine::CreateAudioSource("FallWaterSound", t, SV::kFallWaterSoundPath);
    m->jump = engine::CreateAudioSource("JumpSound", t, SV::kJumpSoundPath);
    engine::RectTransform* clock = SceneKit::Rect("RaceClock", race.canvas->transform(), SV::kClockSize, SV::kClockPosition, {0, 0.5f});
    SceneKit::AddImage(clock, engine::Sprites::White(), {0, 0, 0, 0.55f});
    // The text is just a first value: ChickenRaceManager::Start writes countdownTime over it.
    m->txtCountdownTimer = SceneKit::AddText(SceneKit::Stretch("Seconds", clock), "60", SV::kClockFontSize, {1, 1, 1, 1});
}

// Each seat's action key is a finger in the middle of its own half; held, it is a still finger.
void SeatKeys(const Race& race) {
    engine::Transform* canvas = race.canvas->transform();
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas, {0, 0})->gameObject());
    // The spans are fractions of the canvas, with their centres at 0.25 and 0.75 of its height.
    // Button 0 belongs to the blue seat and 1 to the red one.
    pad->AddButton(0, SceneKit::Span("BlueHalf", canvas, {0.45f, 0.2f}, {0.55f, 0.3f}))
        .AddButton(1, SceneKit::Span("RedHalf", canvas, {0.45f, 0.7f}, {0.55f, 0.8f}));
}

void BuildTouchRace(engine::Scene&) {
    const Race race = BuildRace();
    auto* blue = BuildChicken<ChickenManager>("BlueChicken", race.bottomCourse, false);
    auto* red = BuildChicken<ChickenManagerTop>("RedChicken", race.topCourse, true);
    Follow(blue, race.bottomCamera, SV::kBottomCourse, false);
    Follow(red, race.topCamera, SV::kTopCourse, true);
    // The manager is added after the chickens, so nothing that runs while they are being built can
    // count on Instance being this race's manager. Its own fields are filled after Awake has its
    // chance to run, which is why the clock's label is first used in Start.
    auto* m = engine::GameObject::Create("ChickenGameManager")->AddComponent<ChickenGameManager>();
    SetUpManager(m, race);
    // chickenManager must be the bottom chicken: the manager credits its lead to PLAYER_1 and the
    // other's to PLAYER_2.
    m->chickenManager = blue;
    m->chickenManagerTop = red;
    SeatKeys(race);
}

void BuildVoiceRace(engine::Scene&) {
    const Race race = BuildRace();
    auto* blue = BuildChicken<ChickenInChickenScream>("BlueChicken", race.bottomCourse, false);
    auto* red = BuildChicken<ChickenInChickenScreamTop>("RedChicken", race.topCourse, true);
    Follow(blue, race.bottomCamera, SV::kBottomCourse, false);
    Follow(red, race.topCamera, SV::kTopCourse, true);
    // The casts give both chickens one common type, which a braced list in a range-for needs.
    for (ChickenInChickenScream* c : {static_cast<ChickenInChickenScream*>(blue), static_cast<ChickenInChickenScream*>(red)}) {
        c->audioSource = c->gameObject()->AddComponent<engine::AudioSource>();
        c->thresholdVolume = SV::kVoiceThreshold;
        c->holdTime = SV::kVoiceHoldTime;
    }
    auto* m = engine::GameObject::Create("ChickenScreamManager")->AddComponent<ChickenScreamManager>();
    SetUpManager(m, race);
    m->chickenManager = blue;
    m->chickenManagerTop = red;
    engine::Transform* canvas = race.canvas->transform();
    m->testText = SceneKit::AddText(SceneKit::Rect("Level", canvas, SV::kLevelSize, SV::kLevelPosition, {1, 0.5f}), "0",
                                    SV::kSmallFontSize, SV::kSmallTextColor);
    m->deviceText = SceneKit::AddText(SceneKit::Rect("Device", canvas, SV::kDeviceSize, SV::kDevicePosition, {0.5f, 0.5f}), "",
                                      SV::kSmallFontSize, SV::kSmallTextColor);
    // the message in each half, each the right way up for its seat
    engine::RectTransform* message = SceneKit::Stretch("NoMicrophone", canvas);
    // `side` is both the sign of the panel's y and the choice of seat: -1 puts blue's panel at
    // -260, 1 puts red's at 260 and turns it round.
    for (float side : {-1.f, 1.f}) {
        engine::RectTransform* panel = SceneKit::Rect(side < 0 ? "BlueMessage" : "RedMessage", message, SV::kMessageSize, {0, side * SV::kMessageY});
        SceneKit::AddImage(panel, engine::Sprites::White(), {0, 0, 0, 0.8f});
        SceneKit::AddText(SceneKit::Stretch("Text", panel), ChickenScreamManager::kNoMicrophoneText, SV::kMessageFontSize, {1, 1, 1, 1});
        if (side > 0) SceneKit::FaceTop(panel);
    }
    // Both panels hang under this one object, so a single SetActive shows or hides the message for
    // both seats.
    message->gameObject()->SetActive(false);
    m->noMicrophoneMessage = message->gameObject();
}

}  // namespace

void RegisterChickenRace() {
    // The builders are handed over uncalled, so registering creates no objects.
    engine::SceneRegistry::Register(SV::kSceneName, BuildTouchRace);
    engine::SceneRegistry::Register(SV::kVoiceSceneName, BuildVoiceRace);
}

}  // namespace MultiplayerGames::ChickenRace
