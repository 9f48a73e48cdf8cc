/*
 * Builds the rock-dodging scene in code and registers it together with the templates it uses. The
 * rock and collapse templates are registered under fixed names, and the scene builder fetches them
 * by those names, so registration has to come before a build. The builder lays out the field, the
 * limit, the sounds and the rock launcher, then makes runners, a joystick and a heart counter for
 * each seat. Most of the per-seat objects are handed to one ScoreBoulder, which is switched on
 * last because it relies on them being there.
 */
#include "games/arcade/zarozer_urad/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/common/AudioManager.h"
#include "games/arcade/common/SeatJoystick.h"
#include "games/arcade/zarozer_urad/BoulderPieces.h"
#include "games/arcade/zarozer_urad/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"

namespace BriskoGames::ZarozerUrad {

namespace {

namespace Kit = MultiplayerGames::SceneKit;
namespace SV = SceneValues;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kCollapseTemplate = "ZarozerUrad/Collapse";

// Seat numbers are cast straight to Player, so seats 0 to 3 have to match that enum's values.
Color SeatColor(int seat) { return MultiplayerGames::Theme::GetColor(static_cast<MultiplayerGames::Player>(seat)); }

// The shape is a white square of size 1; the object's scale stretches it and the renderer's colour
// tints it. No collider is added here: what blocks movement comes from Stop.
engine::GameObject* Block(const std::string& name, Vector3 at, Vector2 size, Color color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({size.x, size.y, 1});
    Kit::AddShape(go, ShapeKind::Rectangle, Color::white(), 1, order, "ZarozerUrad/Block")->color = color;
    return go;
}
void Stop(const std::string& name, Vector3 at, Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

// The visible walls are 0.25 thick, while the colliders behind them are 1 unit thick, which leaves
// more depth to hold a fast body. There is no wall on the right, since rocks enter from that side.
void Field() {
    const float h = SV::kFieldHalfHeight, l = SV::kFieldLeft, r = SV::kFieldRight, t = SV::kWallThickness, s = SV::kWallStop;
    const float w = r - l;
    Block("Field", {(l + r) / 2, 0, 0}, {w, 2 * h}, SV::kSand, SV::kFieldOrder);
    Block("WallBottom", {(l + r) / 2, -h - t / 2, 0}, {w + t, t}, SV::kWall, SV::kWallOrder);
    Block("WallTop", {(l + r) / 2, h + t / 2, 0}, {w + t, t}, SV::kWall, SV::kWallOrder);
    Block("WallLeft", {l - t / 2, 0, 0}, {t, 2 * h + 2 * t}, SV::kWall, SV::kWallOrder);
    // Each stop's centre lies half its thickness outside the field, so its inner face meets the
    // field's edge: the bottom one is centred at y = -4.2 - 0.5 = -4.7 and reaches up to -4.2. The
    // extra 2 * s of length makes the stops overlap at the left corners, leaving no gap there.
    Stop("StopBottom", {(l + r) / 2, -h - s / 2, 0}, {w + 2 * s, s});
    Stop("StopTop", {(l + r) / 2, h + s / 2, 0}, {w + 2 * s, s});
    Stop("StopLeft", {l - s / 2, 0, 0}, {s, 2 * h + 2 * s});
}

// Template factory for one kind of rock. It copies the launch ranges, spin and lifetime from the
// table into the component, so a new kind needs only another kRocks entry.
engine::GameObject* Rock(const SV::RockKind& k) {
    engine::GameObject* go = engine::GameObject::Create(k.big ? "BigRock" : "Rock");
    go->SetTag("block");
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Polygon, SV::kRockColor, 2 * k.radius, k.name, SV::kRockEdge), SV::kRockOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // The field is seen from above, so gravity must not pull rocks toward the bottom wall.
    body->SetGravityScale(0);
    // Continuous detection keeps a fast rock from passing through a runner or wall between two
    // physics steps.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(k.radius);
    auto* rock = go->AddComponent<ARockZarozerUrad>();
    rock->rb2 = body;
    rock->randomStartSpeedX = k.speedX;
    rock->randomStartSpeedY = k.speedY;
    rock->randomTorque = k.torque;
    rock->timeLife = k.life;
    rock->bigRock = k.big;
    rock->normalRock = k.normal;
    return go;
}

engine::GameObject* Collapse() {
    engine::GameObject* go = engine::GameObject::Create("Collapse");
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Star, Color(0.9f, 0.85f, 0.7f, 0.8f), 1.3f, "ZarozerUrad/Collapse"), SV::kEffectOrder);
    return go;
}

// Both kinds of runner share this setup because the fields set here belong to RunnerZarozerUrad;
// the caller fills in those of its own kind. The `person` flag affects nothing but the picture's
// rotation.
template <class Runner>
Runner* MakeRunner(const std::string& name, int seat, bool person, engine::Transform* limit) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag("Player");
    const Vector2 at = SV::kRunnerStart[static_cast<size_t>(seat)];
    go->transform()->SetPosition({at.x, at.y, 0});
    // The picture is a child object, so it can be turned without turning the body that moves.
    engine::GameObject* look = engine::GameObject::Create("Look", go->transform());
    // people face along their right, the computer walks along its up
    if (!person) look->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    Kit::AddSprite(look, Kit::WorldShape(ShapeKind::Arrow, SeatColor(seat), 2.2f * SV::kRunnerRadius,
                                         std::string("ZarozerUrad/Runner") + std::to_string(seat), Color(0.05f, 0.05f, 0.08f, 1)),
                   SV::kRunnerOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    // Without this, an off-centre hit would set the body spinning and change the runner's heading.
    body->SetFreezeRotation(true);
    body->SetDrag(SV::kRunnerDrag);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kRunnerRadius);
    engine::GameObject* hit = engine::GameObject::Create("HitEffect", go->transform());
    Kit::AddSprite(hit, Kit::WorldShape(ShapeKind::Star, Color(1, 0.9f, 0.3f, 0.9f), 1.4f, "ZarozerUrad/Hit"), SV::kEffectOrder);
    // The effect stays a hidden child of the runner, ready to be shown on a hit.
    hit->SetActive(false);
    auto* runner = go->AddComponent<Runner>();
    runner->myIndex = seat;
    runner->collisionForce = SV::kCollisionForce;
    runner->stunTime = SV::kStunTime;
    runner->hitEffect = hit;
    runner->deadEffect = engine::Templates::Get(kCollapseTemplate);
    runner->limitPosY = limit;
    // Runners of seats 1 to 3 start inactive, as both a person and a computer are made for each of
    // those seats at the same starting point.
    if (seat > 0) go->SetActive(false);
    return runner;
}

// The order matters: the limit must exist before the runners, which keep its transform, and the
// score object must exist before the seat loop, which fills its arrays.
void BuildZarozerUradScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SV::kBackground, .orthographicSize = SV::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY, .nextGameScale = SV::kNextGameScale});
    Field();

    engine::GameObject* limit = engine::GameObject::Create("Limit");
    limit->AddComponent<LimitXController>();
    engine::GameObject* line = Block("LimitLine", {0, 0, 0}, {0.06f, 2 * SV::kFieldHalfHeight}, SV::kLimit, SV::kWallOrder);
    // Parented so that the line follows when LimitXController moves the limit. Both are still at
    // the origin here, so the line stays centred on it.
    line->transform()->SetParent(limit->transform());

    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<Ridozir::AudioManager>();
    sounds->Source = engine::CreateAudioSource("Source", sounds->transform(), SV::kHitSound);
    // The source was created with the hit sound, so its clip is reused instead of being loaded
    // again.
    sounds->hitRock = sounds->Source->clip();
    sounds->collisionRock = engine::AudioClip::Load(SV::kRockSound);

    engine::GameObject* spawnerGo = engine::GameObject::Create("SpawnMachine");
    spawnerGo->AddComponent<RockGeneratorPosition>();
    auto* spawner = spawnerGo->AddComponent<SpawnMachineZarozerUrad>();
    for (const auto& k : SV::kRocks) spawner->totalRock.push_back(engine::Templates::Get(k.name));
    spawner->rockStore = engine::GameObject::Create("Rocks")->transform();
    spawner->effectStore = engine::GameObject::Create("Effects")->transform();
    // The two spawn marks are children of the launcher, so they move with it when
    // RockGeneratorPosition places it, and keep their 3.2 units above and below its middle.
    engine::GameObject* minY = engine::GameObject::Create("MinYSpawn", spawnerGo->transform());
    minY->transform()->SetLocalPosition({0, -SV::kSpawnSpread, 0});
    engine::GameObject* maxY = engine::GameObject::Create("MaxYSpawn", spawnerGo->transform());
    maxY->transform()->SetLocalPosition({0, SV::kSpawnSpread, 0});
    spawner->minYSpawn = minY->transform();
    spawner->maxYSpawn = maxY->transform();
    spawner->spawnCountdown = SV::kSpawnCountdown;
    spawner->spawnDecreaseSpeed = SV::kSpawnDecreaseSpeed;
    spawner->collapseEffect = engine::Templates::Get(kCollapseTemplate);

    // created hidden, so its creation sees every runner, joystick and label
    engine::GameObject* scoreGo = engine::GameObject::Create("ScoreBoulder");
    scoreGo->SetActive(false);
    auto* score = scoreGo->AddComponent<ScoreBoulder>();
    // Hearts start at 0 by default, which CheckWin counts as out, so they have to be filled before
    // the score object is switched on.
    score->hearts.playerHeart.fill(SV::kHearts);

    // The mode is read once, while the scene is being built, so it has to be chosen before that.
    const auto mode = MultiplayerGames::GameManager::levelMode;
    const bool two = mode == MultiplayerGames::LevelMode::TWO_PLAYER;
    const SeatsShown shown = SeatsFor(mode);
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    // Counts people rather than seats, so key sets are handed out without gaps: with three people,
    // seats 0, 1 and 3 get sets 0, 1 and 2.
    int keySet = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string n = std::to_string(seat);
        const size_t i = static_cast<size_t>(seat);
        auto* person = MakeRunner<PlayerMoveZarozerUrad>((seat == 0 ? "Runner" : "Person") + n, seat, true, limit->transform());
        person->speed = SV::kPersonSpeed;
        person->rotationTime = SV::kPersonTurn;
        if (seat > 0) {
            // These arrays start at seat 1, hence the index one lower than the seat.
            score->players[i - 1] = person->gameObject();
            auto* computer = MakeRunner<AIZarozerUrad>("Computer" + n, seat, false, limit->transform());
            computer->moveSpeed = SV::kComputerSpeed;
            computer->rotationSpeed = SV::kComputerTurn;
            score->bots[i - 1] = computer->gameObject();
        }

        engine::Joystick* joystick = AddSeatJoystick(canvas->transform(), "Joystick" + n, SV::kJoystickPos[i], SV::kJoystickAnchor[i],
                                                     {.size = SV::kJoystickSize, .tint = SeatColor(seat), .picture = "ZarozerUrad/Stick"});
        auto* stick = static_cast<engine::RectTransform*>(joystick->transform());
        person->joystick = joystick;
        score->joystick[i] = stick->gameObject();
        if (seat > 0) stick->gameObject()->SetActive(false);
        if (shown.person[i]) pad->SetJoystick(keySet++, stick);

        // the hearts beside the seat's corner; with two people seats 1 and 3 swap corners
        const size_t corner = two && seat == 1 ? 3 : two && seat == 3 ? 1 : i;
        const Vector2 anchor = SV::kJoystickAnchor[corner];
        // The inset points toward the middle of the screen: seat 0 gets x = 200 + 190 = 390 from
        // the left edge, and a right-hand corner gets -200 - 190 = -390 from the right edge.
        const Vector2 pos = SV::kJoystickPos[corner] + Vector2{anchor.x > 0.5f ? -SV::kHeartsInset : SV::kHeartsInset, 0};
        engine::RectTransform* label = Kit::Rect("Hearts" + n, canvas->transform(), SV::kHeartsSize, pos, anchor);
        if (anchor.y > 0.5f) Kit::FaceTop(label);
        engine::RectTransform* heart = Kit::Rect("Heart", label, {SV::kHeartsSize.y, SV::kHeartsSize.y}, {-SV::kHeartsSize.x / 4, 0});
        Kit::AddImage(heart, Kit::Shape(ShapeKind::Heart, SeatColor(seat), Color(0, 0, 0, 0.5f), {SV::kHeartsSize.y, SV::kHeartsSize.y},
                                        "ZarozerUrad/Heart" + n));
        engine::RectTransform* count = Kit::Rect("Count", label, {SV::kHeartsSize.x / 2, SV::kHeartsSize.y}, {SV::kHeartsSize.x / 4, 0});
        score->heartText[i] = Kit::AddText(count, std::to_string(SV::kHearts), SV::kHeartsFontSize, Color::white());
    }
    scoreGo->SetActive(true);
}

}  // namespace

void RegisterZarozerUrad() {
    // The lambda keeps its own copy of the table entry, as it runs later, when a rock template is
    // needed.
    for (const auto& k : SceneValues::kRocks) engine::Templates::Register(k.name, [k] { return Rock(k); });
    engine::Templates::Register(kCollapseTemplate, Collapse);
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildZarozerUradScene);
}

}  // namespace BriskoGames::ZarozerUrad
