/*
 * Builds the whole game scene in code and wires its parts together. RegisterVoiceRunner hands over
 * the builders under their paths; the scene builder then creates the camera and what rides on it,
 * the ground, the runner, the manager, the sounds, the canvas and the microphone, passing each the
 * references it needs. Tags set here are the link to VoiceJump: "Ground" and "GroundDefault" let
 * it push off, while "Enemy", "Water" and "Score" select what a trigger does. The templates have
 * to be registered before the scene is built, because the builder fetches them by path.
 */
#include "games/reflex/voice_runner/scene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/common/ChickenObstacles.h"
#include "games/reflex/voice_runner/ChickenScreamGameManager.h"
#include "games/reflex/voice_runner/MicInput.h"
#include "games/reflex/voice_runner/SceneValues.h"
#include "games/reflex/voice_runner/StageParts.h"
#include "games/reflex/voice_runner/VoiceJump.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace VoiceRunner {

namespace {

namespace SV = SceneValues;
namespace SceneKit = MultiplayerGames::SceneKit;
namespace WidgetScene = MultiplayerGames::WidgetScene;

constexpr const char* kNoMicrophoneText = "No microphone is recording: run with the keys Q (jump), Z (big jump) and A (walk)";
constexpr const char* kOwnKeys = "Q jump, Z big jump, A walk";

// A plain tinted box `size` big centred at `at`.
engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size, engine::Color color,
                        int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* sr = SceneKit::AddSprite(go, engine::Sprites::White(), order);
    sr->color = color;
    // The scale is the wanted size over the sprite's own: a sprite 0.5 wide asked to be 2 wide
    // gets 4. Children inherit this scale, so their local numbers are fractions of the box.
    const engine::Vector3 s = sr->sprite->bounds().size();
    go->transform()->SetLocalScale({size.x / s.x, size.y / s.y, 1});
    return go;
}

// Ground from `from` to `to` (its top at the ground line), with grass along it.
engine::GameObject* Ground(const std::string& name, engine::Transform* parent, float from, float to, const char* tag) {
    // From and to are x positions in the parent's space, or the world's when the parent is null.
    // From 0 to 4 gives a box 4 wide centred at 2, sunk by half its depth so that its top edge
    // sits at kGroundTop.
    engine::GameObject* go = Box(name, parent, {(from + to) / 2, SV::kGroundTop - SV::kGroundDepth / 2}, {to - from, SV::kGroundDepth}, SV::kDirt,
                                 SV::kGroundOrder);
    // VoiceJump finds ground by this tag; with another one the runner would stand here but never
    // count as grounded.
    go->SetTag(tag);
    go->AddComponent<engine::BoxCollider2D>()->SetSharedMaterial({SV::kFriction, 0});
    engine::GameObject* grass = engine::GameObject::Create("Grass", go->transform());
    auto* sr = SceneKit::AddSprite(grass, engine::Sprites::White(), SV::kGroundOrder + 1);
    sr->color = SV::kGrass;
    // Measured in the scaled box: a strip a tenth of its height, centred 0.45 up, covers 0.40 to
    // 0.50, which is the top tenth. The grass therefore grows thicker with kGroundDepth and needs
    // no change for a longer piece.
    grass->transform()->SetLocalPosition({0, 0.45f * sr->sprite->bounds().size().y, 0});
    grass->transform()->SetLocalScale({1, 0.1f, 1});
    return go;
}

// A tall "Score" gate with its star: passing it counts one.
void ScoreGate(engine::Transform* piece, float at) {
    engine::GameObject* gate = engine::GameObject::Create("Score", piece);
    gate->SetTag("Score");
    gate->transform()->SetLocalPosition({at, SV::kGroundTop + SV::kScoreGateHeight / 2, 0});
    auto* box = gate->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.1f, SV::kScoreGateHeight});
    // A trigger reports the runner without stopping it; a solid gate would be a wall.
    box->SetIsTrigger(true);
    engine::GameObject* star = engine::GameObject::Create("Star", gate->transform());
    // The gate's origin is at half its height, so that half is taken off to measure the star from
    // the ground. For example, a gate 6 high and a star height of 2 give a local -1, which is 3 -
    // 1 = 2 above the ground line.
    star->transform()->SetLocalPosition({0, SV::kStarHeight - SV::kScoreGateHeight / 2, 0});
    SceneKit::AddShape(star, engine::ShapeKind::Star, SV::kStar, SV::kStarSize, SV::kPieceOrder, "VoiceRunner/Star");
    star->AddComponent<Rotate>()->rotSpeed = 90;
}

engine::GameObject* Piece(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    return go;
}

// Like the other pieces it runs from local x 0 to kPieceLength, so its origin is its left end, and
// a new piece should keep to the same span.
engine::GameObject* BuildMeadow() {
    engine::GameObject* p = Piece("Meadow");
    Ground("Ground", p->transform(), 0, SV::kPieceLength, "Ground");
    ScoreGate(p->transform(), SV::kPieceLength / 2);
    return p;
}

// Nothing solid lies between kPondGapFrom and kPondGapTo, so a runner that falls short drops to
// the "Water" trigger carried by the camera. The gate stands over the middle of the gap, so the
// point is counted during the leap, before the landing.
engine::GameObject* BuildPond() {
    engine::GameObject* p = Piece("Pond");
    Ground("GroundLeft", p->transform(), 0, SV::kPondGapFrom, "Ground");
    Ground("GroundRight", p->transform(), SV::kPondGapTo, SV::kPieceLength, "Ground");
    ScoreGate(p->transform(), (SV::kPondGapFrom + SV::kPondGapTo) / 2);
    return p;
}

engine::GameObject* BuildEnemy() {
    engine::GameObject* p = Piece("EnemyPiece");
    Ground("Ground", p->transform(), 0, SV::kPieceLength, "Ground");
    engine::GameObject* enemy = engine::GameObject::Create("Enemy", p->transform());
    enemy->SetTag("Enemy");
    enemy->transform()->SetLocalPosition({SV::kEnemyAt, SV::kGroundTop + SV::kEnemyHeight / 2, 0});
    SceneKit::AddSprite(enemy, SceneKit::WorldShape(engine::ShapeKind::Triangle, SV::kEnemy, SV::kEnemyHeight, "VoiceRunner/Enemy", SV::kInk,
                                                    SV::kEnemyWidth / SV::kEnemyHeight),
                        SV::kPieceOrder);
    auto* box = enemy->AddComponent<engine::BoxCollider2D>();
    // The hit box is smaller than the picture, so brushing a corner of the triangle does not kill.
    // For an enemy 1 by 1 it is 0.7 by 0.8, leaving 0.15 free on each side and 0.1 above and
    // below.
    box->SetSize({SV::kEnemyWidth * 0.7f, SV::kEnemyHeight * 0.8f});
    box->SetIsTrigger(true);
    // Set near the right end, 0.4 before it, instead of at the middle as in the meadow.
    ScoreGate(p->transform(), SV::kPieceLength - 0.4f);
    return p;
}

engine::GameObject* BuildBridge() {
    engine::GameObject* p = Piece("Bridge");
    Ground("GroundLeft", p->transform(), 0, SV::kBridgeFrom, "Ground");
    Ground("GroundRight", p->transform(), SV::kBridgeTo, SV::kPieceLength, "Ground");
    // the plank's collider stays while its picture shakes; then it falls
    engine::GameObject* plank = engine::GameObject::Create("Plank", p->transform());
    // The plank carries the ground tag itself, so the runner can push off it as from the solid
    // ground on either side.
    plank->SetTag("Ground");
    const float length = SV::kBridgeTo - SV::kBridgeFrom;
    plank->transform()->SetLocalPosition({(SV::kBridgeFrom + SV::kBridgeTo) / 2, SV::kGroundTop - SV::kPlankThickness / 2, 0});
    // The board is a child with its own scale, while the plank stays at scale 1. That lets the
    // collider below take its size in plain units, and lets the picture move without the collider.
    Box("PlankBoard", plank->transform(), {0, 0}, {length, SV::kPlankThickness}, SV::kPlank, SV::kPieceOrder);
    plank->AddComponent<engine::BoxCollider2D>()->SetSize({length, SV::kPlankThickness});
    auto* wood = plank->AddComponent<MultiplayerGames::WoodChickenGame>();
    wood->isGameScreamChicken = true;
    // Copied from the transform, so it has to come after SetLocalPosition above; earlier it would
    // record the wrong resting place.
    wood->posWood = {plank->transform()->localPosition().x, plank->transform()->localPosition().y};
    ScoreGate(p->transform(), (SV::kBridgeFrom + SV::kBridgeTo) / 2);
    return p;
}

engine::GameObject* BuildSplash() {
    engine::GameObject* go = engine::GameObject::Create("Splash");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.6f;
    ps->main.startSpeed = 3;
    ps->main.startSize = 0.15f;
    ps->main.startColor = SV::kSea;
    ps->main.gravityModifier = 1;
    // No steady stream: the burst below is the only source of drops. They live 0.6 s and the
    // system runs 0.5 s, so both are over before VoiceJump destroys the splash after 1.5 s. Keep
    // that margin when lengthening either value.
    ps->emission.rateOverTime = 0;
    ps->emission.SetBursts({{0, 24, 1, 0.01f}});
    ps->shape.angle = 30;
    ps->shape.radius = 0.1f;
    go->transform()->SetEulerAngles({-90, 0, 0});
    ps->sprite = SceneKit::WorldShape(engine::ShapeKind::Circle, {1, 1, 1, 1}, 1, "VoiceRunner/Drop");
    return go;
}

// Two objects make the runner: the parent marks the start and supplies the up and forward axes,
// and the child carries the body that moves. VoiceJump reads the parent for its start position and
// its push directions, so the child must not be built without it.
VoiceJump* BuildRunner() {
    engine::GameObject* parent = engine::GameObject::Create("RunnerParent");
    // The extra 0.01 starts the circle just clear of the ground instead of overlapping it.
    parent->transform()->SetPosition({0, SV::kGroundTop + SV::kRunnerRadius + 0.01f, 0});
    engine::GameObject* go = engine::GameObject::Create("Runner", parent->transform());
    go->SetTag("Player");
    SceneKit::AddShape(go, engine::ShapeKind::Circle, SV::kRunner, SV::kRunnerRadius * 2, SV::kRunnerOrder, "VoiceRunner/Runner");
    engine::GameObject* eye = engine::GameObject::Create("Eye", go->transform());
    eye->transform()->SetLocalPosition({0.08f, 0.06f, 0});
    auto* eyeSr = SceneKit::AddShape(eye, engine::ShapeKind::Circle, SV::kInk, 0.1f, SV::kRunnerOrder + 1, "VoiceRunner/Eye");
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(SV::kRunnerMass);
    rb->SetGravityScale(SV::kGravityScale);
    // A circle pushed along the ground would roll and carry the eye and the notes round with it.
    rb->SetFreezeRotation(true);
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(SV::kRunnerRadius);
    circle->SetSharedMaterial({SV::kFriction, 0});
    // notes rise behind the runner while it walks
    engine::GameObject* notes = engine::GameObject::Create("Notes", go->transform());
    auto* ps = notes->AddComponent<engine::ParticleSystem>();
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = 1;
    ps->main.startSize = 0.14f;
    ps->main.startColor = SV::kNote;
    // In world space the notes stay where they were emitted and form a trail; in local space they
    // would move along with the runner.
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // This rate matters only while emission is enabled: VoiceJump switches it off in Start and on
    // again for a walk.
    ps->emission.rateOverTime = 8;
    ps->sprite = SceneKit::WorldShape(engine::ShapeKind::Heart, {1, 1, 1, 1}, 1, "VoiceRunner/Note");
    notes->transform()->SetEulerAngles({-90, 0, 0});
    auto* j = go->AddComponent<VoiceJump>();
    j->multiply = SV::kMultiply;
    j->startWalk = SV::kStartWalk;
    j->rgb2D = rb;
    // Both fields hold the same circle: one is asked for ground contacts, the other is turned into
    // a trigger on death. Start fills in only references that are still null, so what is set here
    // stands. The open eye's sprite is not set because Start copies it from the eye.
    j->collider = circle;
    j->col2d = circle;
    j->eye = eyeSr;
    j->deadEyeSpr = SceneKit::WorldShape(engine::ShapeKind::Star, SV::kInk, 0.14f, "VoiceRunner/DeadEye");
    j->particleMelodie = ps;
    j->splashTemplate = engine::Templates::Get(SV::kSplashPath);
    return j;
}

// Returns the text and not its rectangle, since callers keep it to write new values. Without a
// plate no image is made and the text stands directly on the scene.
engine::Text* Label(engine::Transform* canvas, const std::string& name, engine::Vector2 size, engine::Vector2 at, const std::string& text, int font,
                    engine::Color color, bool plate = true) {
    engine::RectTransform* r = SceneKit::Rect(name, canvas, size, at);
    if (plate) SceneKit::AddImage(r, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, {1, 1, 1, 0.8f}, color, size, "VoiceRunner/" + name), engine::Color::white());
    return SceneKit::AddText(SceneKit::Stretch("Text", r), text, font, color);
}

engine::Dropdown* DeviceList(engine::Transform* canvas) {
    engine::RectTransform* r = SceneKit::Rect("MicrophoneList", canvas, SV::kDropdownSize, {0, SV::kDropdownY});
    SceneKit::AddImage(r, engine::Sprites::White(), {1, 1, 1, 0.9f}, true);
    engine::Text* caption = SceneKit::AddText(SceneKit::Stretch("Caption", r), "", SV::kSmallFont, SV::kInk);
    auto* dd = r->gameObject()->AddComponent<engine::Dropdown>();
    dd->captionText = caption;
    // only a desktop with several inputs has anything to choose
    r->gameObject()->SetActive(false);
    return dd;
}

// What is parented to the camera, such as the sky, the sea and the water trigger, travels with the
// view; the ground, the stages and the clouds stay out of it. The order matters where a later part
// takes a pointer to an earlier one: the runner comes before the follower, and the manager before
// the labels it shows.
void BuildVoiceRunnerScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera2D({.background = SV::kSkies[0],
                                                  .orthographicSize = SV::kCameraOrthographicSize,
                                                  .position = {SV::kCameraLead, 0, SV::kCameraZ}});
    engine::Transform* camT = cam->transform();
    // the sky behind everything, a new one each run
    engine::GameObject* sky = Box("Sky", camT, {0, 0}, {SV::kSeaWidth, SV::kSkyHeight}, engine::Color::white(), SV::kSkyOrder);
    // Box puts its object at z 0, which under the camera is the camera's own plane, so the depth
    // is set again to 10 in front of it. The other camera children use the same 10.
    sky->transform()->SetLocalPosition({0, 0, 10});
    auto* skySr = sky->GetComponent<engine::SpriteRenderer>();
    // The sea fills the view from the bottom of the sky, at -kSkyHeight / 2, up to kSeaTop. With a
    // sky 12 high and a top of -4 the centre is (-4 - 6) / 2 = -5 and the height 6 - 4 = 2,
    // covering -6 to -4.
    engine::GameObject* sea = Box("Sea", camT, {0, (SV::kSeaTop - SV::kSkyHeight / 2) / 2}, {SV::kSeaWidth, SV::kSkyHeight / 2 + SV::kSeaTop},
                                  SV::kSea, SV::kSeaOrder);
    sea->transform()->SetLocalPosition({0, (SV::kSeaTop - SV::kSkyHeight / 2) / 2, 10});
    engine::GameObject* water = engine::GameObject::Create("Water", camT);
    water->SetTag("Water");
    water->transform()->SetLocalPosition({0, SV::kWaterY, 10});
    auto* waterBox = water->AddComponent<engine::BoxCollider2D>();
    waterBox->SetSize({SV::kSeaWidth, 1});
    waterBox->SetIsTrigger(true);
    // The trigger moves with the camera, so it gets a kinematic body: it takes part in physics but
    // gravity does not pull it away. The remover below needs the same.
    engine::Physics2D::AddKinematicBody(water);
    engine::GameObject* remover = engine::GameObject::Create("PlatformRemover", camT);
    remover->transform()->SetLocalPosition({SV::kRemoverBehind, 0, 10});
    auto* removerBox = remover->AddComponent<engine::BoxCollider2D>();
    // An orthographic size is half the height of the view, so twice that value makes the strip as
    // tall as the screen.
    removerBox->SetSize({0.3f, SV::kCameraOrthographicSize * 2});
    removerBox->SetIsTrigger(true);
    engine::Physics2D::AddKinematicBody(remover);
    remover->AddComponent<DisablePlatForm>();
    engine::GameObject* marker = engine::GameObject::Create("StageMarker", camT);
    marker->transform()->SetLocalPosition({SV::kMarkerAhead, 0, 10});
    auto* shake = cam->gameObject()->AddComponent<SimpleCameraShake>();
    shake->shakeDuration = SV::kShakeDuration;
    shake->shakeMagnitude = SV::kShakeMagnitude;

    // Built in world space and outside the "Stages" group, with its own tag that still counts as
    // ground for the runner.
    Ground("StartGround", nullptr, SV::kStartGroundFrom, SV::kStartGroundTo, "GroundDefault");
    engine::GameObject* stages = engine::GameObject::Create("Stages");
    VoiceJump* runner = BuildRunner();
    auto* follow = cam->gameObject()->AddComponent<ObjectFollow>();
    // The target is the child with the rigidbody; the parent stays at the start during a run, and
    // a camera following it would not move.
    follow->target = runner->transform();

    auto* m = engine::GameObject::Create("ChickenScreamGameManager")->AddComponent<ChickenScreamGameManager>();
    // The templates keep the order of kStagePaths, the same indexes under which
    // RegisterVoiceRunner registers the builders.
    for (const char* path : SV::kStagePaths) m->m_stageTemplates.push_back(engine::Templates::Get(path));
    m->m_stageParentGroup = stages->transform();
    m->m_SpanwerTrigger = marker->transform();
    m->bgRenderer = skySr;
    for (int i = 0; i < 3; ++i)
        m->bgSprites.push_back(SceneKit::WorldShape(engine::ShapeKind::Rectangle, SV::kSkies[i], 1, "VoiceRunner/Sky" + std::to_string(i)));
    skySr->sprite = m->bgSprites[0];
    // The sky's sprite has just been replaced, so the scale Box worked out for the old one no
    // longer applies and is computed anew from the new bounds.
    const engine::Vector3 skySize = skySr->sprite->bounds().size();
    sky->transform()->SetLocalScale({SV::kSeaWidth / skySize.x, SV::kSkyHeight / skySize.y, 1});
    engine::GameObject* clouds = engine::GameObject::Create("Clouds");
    for (int i = 0; i < SV::kClouds; ++i) {
        engine::GameObject* cloud = engine::GameObject::Create("Cloud", clouds->transform());
        // Clouds start at x -4 and are evenly spaced; the second of each three, such as numbers 1
        // and 4, hangs 0.7 higher so that the row looks less regular.
        cloud->transform()->SetPosition({-4 + SV::kCloudSpacing * static_cast<float>(i), SV::kCloudY + (i % 3 == 1 ? 0.7f : 0), 0});
        SceneKit::AddSprite(cloud, SceneKit::WorldShape(engine::ShapeKind::Capsule, SV::kCloud, 0.5f, "VoiceRunner/Cloud", engine::Color::clear(), 2.6f),
                            SV::kCloudOrder);
        auto* scroll = cloud->AddComponent<ScrollingObject>();
        scroll->body = engine::Physics2D::AddKinematicBody(cloud);
        scroll->body->useFullKinematicContacts = false;
        scroll->scrollSpeed = SV::kCloudSpeed;
        m->scrollers.emplace_back(scroll);
    }

    auto* sounds = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // Assigned here, so AudioManager::Start finds a source and does not look for one.
    sounds->source = sounds->gameObject()->AddComponent<engine::AudioSource>();
    sounds->audioJump = engine::AudioClip::Load(SV::kJumpSoundPath);
    sounds->audioWaterSplash = engine::AudioClip::Load(SV::kSplashSoundPath);
    sounds->audioRecordBroke = engine::AudioClip::Load(SV::kRecordSoundPath);
    sounds->audioGameOver = engine::AudioClip::Load(SV::kGameOverSoundPath);

    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY, .nextGameScale = SV::kNextGameScale});
    engine::Transform* c = canvas->transform();
    WidgetScene::AddPlayersTurn(c);
    Label(c, "BlueBestCaption", {SV::kBestSize.x, 50}, {-SV::kBestX, SV::kBestY + 80}, "BLUE BEST", SV::kSmallFont, SV::kBlue, false);
    Label(c, "RedBestCaption", {SV::kBestSize.x, 50}, {SV::kBestX, SV::kBestY + 80}, "RED BEST", SV::kSmallFont, SV::kRed, false);
    // The field topScoreUi shows blue's best and scoreUiRed red's; scoreUi below is the separate
    // score label in the middle.
    m->topScoreUi = Label(c, "BlueBest", SV::kBestSize, {-SV::kBestX, SV::kBestY}, "0", SV::kFont, SV::kBlue);
    m->scoreUiRed = Label(c, "RedBest", SV::kBestSize, {SV::kBestX, SV::kBestY}, "0", SV::kFont, SV::kRed);
    m->scoreUi = Label(c, "Score", SV::kScoreSize, {0, SV::kScoreY}, "0", SV::kBigFont, SV::kInk, false);
    runner->txtCountdown = Label(c, "RunClock", SV::kClockSize, {0, SV::kClockY}, "60", SV::kFont, SV::kInk);
    for (int i = 0; i < 3; ++i) {
        // Using i - 1 centres the row: with a gap of 60 the hearts sit at -60, 0 and 60. They
        // enter listHeart from left to right.
        engine::RectTransform* h = SceneKit::Rect("Heart" + std::to_string(i + 1), c, SV::kHeartSize, {SV::kHeartGap * static_cast<float>(i - 1), SV::kHeartsY});
        SceneKit::AddImage(h, SceneKit::Shape(engine::ShapeKind::Heart, SV::kRed, SV::kInk, SV::kHeartSize, "VoiceRunner/Heart"));
        m->listHeart.emplace_back(h->gameObject());
    }
    runner->txtDb = Label(c, "Level", SV::kLevelSize, {0, SV::kLevelY}, "", SV::kSmallFont, SV::kInk, false);

    // the microphone: recorded into the source the analyser reads, heard by nobody
    engine::GameObject* mic = engine::GameObject::Create("Microphone");
    // The source goes on first, so it is already there for the two components added to the same
    // object.
    mic->AddComponent<engine::AudioSource>();
    auto* input = mic->AddComponent<MicInput>();
    auto* level = mic->AddComponent<AudioVisualizer>();
    engine::RectTransform* meter = SceneKit::Rect("LevelMeter", c, SV::kMeterSize, {SV::kMeterX, SV::kMeterY});
    SceneKit::AddImage(meter, engine::Sprites::White(), {1, 1, 1, 0.5f});
    engine::Image* fill = SceneKit::AddImage(SceneKit::Stretch("Fill", meter), engine::Sprites::White(), SV::kBlue);
    fill->type = engine::ImageType::Filled;
    level->micGraphicUI = fill;
    input->micDropdown = DeviceList(c);
    engine::RectTransform* message = SceneKit::Rect("NoMicrophone", c, SV::kMessageSize, {0, SV::kMessageY});
    SceneKit::AddImage(message, engine::Sprites::White(), {0, 0, 0, 0.75f});
    engine::Text* text = SceneKit::AddText(SceneKit::Stretch("Text", message), kNoMicrophoneText, SV::kSmallFont, {1, 1, 1, 1});
    text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    // Starts hidden; the input component receives the whole object below, so that it can show the
    // panel and its text together.
    message->gameObject()->SetActive(false);
    input->noMicrophoneMessage = message->gameObject();

    // the runner reads its own keys; F1 names them
    engine::SeatKeys::SetOwnKeys(0, kOwnKeys);
}

}  // namespace

// Each path is paired with its builder by index, so a change in the order of kStagePaths must be
// matched here. Call this before the scene is loaded: BuildVoiceRunnerScene and BuildRunner look
// these paths up while they build.
void RegisterVoiceRunner() {
    engine::Templates::Register(SV::kStagePaths[0], BuildMeadow);
    engine::Templates::Register(SV::kStagePaths[1], BuildPond);
    engine::Templates::Register(SV::kStagePaths[2], BuildEnemy);
    engine::Templates::Register(SV::kStagePaths[3], BuildBridge);
    engine::Templates::Register(SV::kSplashPath, BuildSplash);
    engine::SceneRegistry::Register(SV::kSceneName, BuildVoiceRunnerScene);
}

}  // namespace VoiceRunner
