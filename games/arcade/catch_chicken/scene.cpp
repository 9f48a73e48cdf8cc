#include "games/arcade/catch_chicken/scene.h"

#include <algorithm>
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
#include "games/arcade/catch_chicken/ChickenPieces.h"
#include "games/arcade/catch_chicken/SceneValues.h"
#include "games/arcade/common/SeatJoystick.h"
#include "games/arcade/common/Seats.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace BriskoGames::CatchChicken {

namespace {

namespace Kit = MultiplayerGames::SceneKit;
namespace SV = SceneValues;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kCagedTemplate = "CatchChicken/CagedChicken";

Color SeatColor(int seat) { return MultiplayerGames::Theme::GetColor(static_cast<MultiplayerGames::Player>(seat)); }
bool IsTop(int seat) { return seat >= 2; }

engine::GameObject* Rect(const std::string& name, Vector3 at, Vector2 size, Color color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({size.x, size.y, 1});
    Kit::AddShape(go, ShapeKind::Rectangle, Color::white(), 1, order, "CatchChicken/Rect")->color = color;
    return go;
}

void Yard() {
    const Vector2 h = SV::kYardHalf;
    Rect("Yard", {0, 0, 0}, {2 * h.x, 2 * h.y}, SV::kGrass, SV::kGrassOrder);
    const float t = SV::kFenceThickness, s = SV::kFenceStop;
    const struct { const char* name; Vector3 at; Vector2 size; Vector3 stopAt; Vector2 stopSize; } fences[] = {
        {"FenceBottom", {0, -h.y - t / 2, 0}, {2 * h.x + 2 * t, t}, {0, -h.y - s / 2, 0}, {2 * h.x + 2 * s, s}},
        {"FenceTop", {0, h.y + t / 2, 0}, {2 * h.x + 2 * t, t}, {0, h.y + s / 2, 0}, {2 * h.x + 2 * s, s}},
        {"FenceLeft", {-h.x - t / 2, 0, 0}, {t, 2 * h.y}, {-h.x - s / 2, 0, 0}, {s, 2 * h.y}},
        {"FenceRight", {h.x + t / 2, 0, 0}, {t, 2 * h.y}, {h.x + s / 2, 0, 0}, {s, 2 * h.y}}};
    for (const auto& f : fences) {
        Rect(f.name, f.at, f.size, SV::kFence, SV::kFenceOrder);
        engine::GameObject* stop = engine::GameObject::Create(std::string(f.name) + "Stop");
        stop->transform()->SetPosition(f.stopAt);
        stop->AddComponent<engine::BoxCollider2D>()->SetSize(f.stopSize);
    }
}

Vector2 StableCentre(int seat) {
    const Vector2 c = SV::kCorner[static_cast<size_t>(seat)];
    return {c.x * (SV::kYardHalf.x - SV::kStableSize.x / 2), c.y * (SV::kYardHalf.y - SV::kStableSize.y / 2)};
}

// A chicken: a round white body with a red comb, facing along its right.
engine::GameObject* ChickenLook(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, Color(0.98f, 0.97f, 0.92f, 1), 2 * SV::kChickenRadius, "CatchChicken/Chicken",
                                       Color(0.3f, 0.25f, 0.2f, 1)),
                   SV::kChickenOrder);
    engine::GameObject* beak = engine::GameObject::Create("Beak", go->transform());
    beak->transform()->SetLocalPosition({SV::kChickenRadius, 0, 0});
    beak->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, -90));
    Kit::AddSprite(beak, Kit::WorldShape(ShapeKind::Triangle, Color(0.95f, 0.65f, 0.1f, 1), 0.22f, "CatchChicken/Beak"), SV::kChickenOrder + 1);
    engine::GameObject* comb = engine::GameObject::Create("Comb", go->transform());
    comb->transform()->SetLocalPosition({SV::kChickenRadius * 0.3f, 0, 0});
    Kit::AddSprite(comb, Kit::WorldShape(ShapeKind::Circle, Color(0.85f, 0.15f, 0.12f, 1), 0.2f, "CatchChicken/Comb"), SV::kChickenOrder + 1);
    return go;
}

ChickenChickenCatch* Chicken(int i) {
    const float a = 6.2831853f * static_cast<float>(i) / SV::kChickens;
    engine::GameObject* go = ChickenLook("Chicken" + std::to_string(i), nullptr);
    go->SetTag("ball");
    go->transform()->SetPosition({SV::kChickenRing * std::cos(a), SV::kChickenRing * std::sin(a), 0});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kChickenRadius);
    auto* c = go->AddComponent<ChickenChickenCatch>();
    c->nomalSpeed = SV::kChickenSpeed;
    c->slowSpeed = SV::kChickenSlowSpeed;
    c->rotationTime = SV::kChickenTurn;
    c->addVector = SV::kAddVector;
    return c;
}

engine::GameObject* FarmerBody(const std::string& name, int seat, bool person) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag("Player");
    const Vector2 at = StableCentre(seat) * SV::kFarmerStart;
    go->transform()->SetPosition({at.x, at.y, 0});
    go->transform()->SetRotation(AimRotation(at * -1.f));
    Kit::AddSprite(go, Kit::WorldShape(person ? ShapeKind::Arrow : ShapeKind::Polygon, SeatColor(seat), 2.2f * SV::kFarmerRadius,
                                       std::string("CatchChicken/Farmer") + (person ? "P" : "C") + std::to_string(seat),
                                       Color(0.05f, 0.05f, 0.08f, 1)),
                   SV::kFarmerOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    body->SetDrag(6);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kFarmerRadius);
    go->SetActive(false);
    return go;
}

engine::Transform* Holder(engine::GameObject* farmer) {
    engine::GameObject* h = engine::GameObject::Create("ChickenHolder", farmer->transform());
    h->transform()->SetLocalPosition({SV::kFarmerRadius + SV::kChickenRadius, 0, 0});
    return h->transform();
}

void BuildCatchChickenScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SV::kBackground, .orthographicSize = SV::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY});
    Yard();

    auto* sounds = engine::GameObject::Create("ChickenAudioManager")->AddComponent<ChickenAudioManager>();
    sounds->Source = engine::CreateAudioSource("Source", sounds->transform(), SV::kCluckSound);
    sounds->chickenTalk.push_back(sounds->Source->clip());

    engine::GameObject* wander = engine::GameObject::Create("ChoiceRandomDirection");
    auto* choice = wander->AddComponent<ChoiceRandomDirection>();
    engine::GameObject* point = engine::GameObject::Create("RandomPos", wander->transform());
    point->transform()->SetLocalPosition({SV::kWanderRadius, 0, 0});
    choice->randomPos = point->transform();
    wander->AddComponent<WanderPointTurner>()->interval = SV::kWanderInterval;

    // created hidden, so its creation sees every farmer, chicken and label set
    engine::GameObject* managerGo = engine::GameObject::Create("CatchChickenManager");
    managerGo->SetActive(false);
    auto* m = managerGo->AddComponent<CatchChickenManager>();
    m->chickenInCage = engine::Templates::Get(kCagedTemplate);
    for (int i = 0; i < SV::kChickens; ++i) m->remainChickenInYard.emplace_back(Chicken(i));

    const int people = HumanSeats(MultiplayerGames::GameManager::levelMode, 1);
    const std::vector<int> personSeats = PersonSeats(people);
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string n = std::to_string(seat);
        const Vector2 centre = StableCentre(seat);
        engine::GameObject* stableGo = Rect("Stable" + n, {centre.x, centre.y, 0}, SV::kStableSize,
                                            Color::Lerp(SV::kGrass, SeatColor(seat), SV::kStableTint), SV::kStableOrder);
        auto* trigger = stableGo->AddComponent<engine::BoxCollider2D>();
        trigger->SetSize({1, 1});
        trigger->SetIsTrigger(true);
        auto* stable = stableGo->AddComponent<ChickenStable>();
        stable->myIndex = seat;
        engine::GameObject* entrance = engine::GameObject::Create("Entrance" + n);
        entrance->transform()->SetPosition({centre.x, centre.y, 0});
        stable->entrancePosition = entrance->transform();

        engine::GameObject* personGo = FarmerBody("Farmer" + n, seat, true);
        auto* person = personGo->AddComponent<ChickenCatchPlayerMove>();
        person->seat = seat;
        person->speed = SV::kPersonSpeed;
        person->rotationTime = SV::kPersonTurn;
        person->chickenHolderPos = Holder(personGo);
        m->players[static_cast<size_t>(seat)] = person;
        stable->playersMove.emplace_back(person);
        if (seat > 0) {
            engine::GameObject* computerGo = FarmerBody("Computer" + n, seat, false);
            auto* computer = computerGo->AddComponent<AiChickenCatch>();
            computer->seat = seat;
            computer->speed = SV::kComputerSpeed;
            computer->rotationSpeed = SV::kComputerTurn;
            computer->chickenHolderPos = Holder(computerGo);
            computer->dropChikenTo = entrance->transform();
            m->aiChickenCatch[static_cast<size_t>(seat - 1)] = computer;
            stable->aisChickenCatch.emplace_back(computer);
        }

        // the seat's joystick and score in its band, turned to face a top seat
        const float y = (IsTop(seat) ? 1.f : -1.f) * SV::kBandY;
        const float side = SV::kCorner[static_cast<size_t>(seat)].x;
        engine::Joystick* joystick = AddSeatJoystick(canvas->transform(), "Joystick" + n, {side * SV::kJoystickX, y}, {0.5f, 0.5f},
                                                     {.size = SV::kJoystickSize, .tint = SeatColor(seat), .picture = "CatchChicken/Stick"});
        auto* stick = static_cast<engine::RectTransform*>(joystick->transform());
        stick->gameObject()->SetActive(false);
        person->joystick = joystick;
        m->playersJoystick[static_cast<size_t>(seat)] = stick->gameObject();
        const auto index = std::find(personSeats.begin(), personSeats.end(), seat);
        if (index != personSeats.end()) pad->SetJoystick(static_cast<int>(index - personSeats.begin()), stick);

        engine::RectTransform* label = Kit::Rect("Score" + n, canvas->transform(), SV::kScoreSize, {side * SV::kScoreX, y});
        if (IsTop(seat)) Kit::FaceTop(label);
        m->scoreText[static_cast<size_t>(seat)] = Kit::AddText(label, "0", SV::kScoreFontSize, SeatColor(seat));
    }
    managerGo->SetActive(true);
}

}  // namespace

void RegisterCatchChicken() {
    engine::Templates::Register(kCagedTemplate, [] { return ChickenLook("CagedChicken", nullptr); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildCatchChickenScene);
}

}  // namespace BriskoGames::CatchChicken
