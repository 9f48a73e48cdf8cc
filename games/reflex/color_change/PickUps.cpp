/*
 * Handles what happens when a runner touches a box or a bullet. A box reacts once: it plays its
 * sound, makes the other bots re-aim, applies its effect, asks the grid for the next pick-up and
 * destroys itself. A point box's effect is a score and a floating text; a bomb's is one shot from
 * each gun among its children. Bullets carry the seat that set them off and stun the first runner
 * of another seat they meet. The manager, the grid and the newest floating text are reached
 * through their static Instances.
 */
#include "games/reflex/color_change/PickUps.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/color_change/ColorChangeManager.h"
#include "games/reflex/color_change/GridColorChange.h"
#include "games/reflex/color_change/Runners.h"

namespace MultiplayerGames::ColorChange {

namespace {
bool IsRunner(engine::Collider2D* other) { return other && other->gameObject()->CompareTag("Player"); }

// Takes a pointer to a manager member, so the sound is looked up on the current manager at the
// moment of playing; with no manager nothing plays.
template <typename Sound>
void Play(Sound ColorChangeManager::*sound) {
    if (ColorChangeManager* m = ColorChangeManager::Instances.get()) Orvex::AudioAgent::PlaySoundIfAllowed(m->*sound);
}

// A runner's seat; 0 for anything that is no runner.
int SeatOf(engine::GameObject* go) {
    if (auto* p = go->GetComponent<PlayerColorChange>()) return p->playerIndex;
    if (auto* b = go->GetComponent<AIColorChange>()) return b->indexPlayer;
    return 0;
}
}  // namespace

void ReaimOtherBots(engine::GameObject* picker) {
    ColorChangeManager* m = ColorChangeManager::Instances.get();
    if (!m) return;
    for (auto& go : m->bots) {
        if (!go || go.get() == picker) continue;
        if (auto* bot = go->GetComponent<AIColorChange>()) {
            // The target is a stored position, not a link to the box, so without this reset a bot
            // would keep walking to where the taken box lay.
            bot->target.reset();
            bot->SetRandomDirection();
        }
    }
}

void txtScoreCollerChange::Awake() {
    // The point box reads Instances straight after instantiating the text, so this must be set
    // here and not in a later step.
    Instances = this;
    if (!scoreTxt) scoreTxt = GetComponentInChildren<engine::Text>();
    engine::Destroy(gameObject(), kLifetime);
}

void PointBoxCollorChange::Awake() { scoreUI = engine::FindObjectOfType<ScoreUICollorChange>(); }

void PointBoxCollorChange::OnTriggerEnter2D(engine::Collider2D* other) {
    // a box already taken this step goes at the frame's end: a second runner takes nothing
    if (!IsRunner(other) || isCheckPointReached) return;
    Play(&ColorChangeManager::point);
    isCheckPointReached = true;
    engine::GameObject* picker = other->gameObject();
    ReaimOtherBots(picker);
    GridColorChange* grid = GridColorChange::Instances.get();
    // Must run before the text is filled in below, since it sets the scoreShowUi shown there.
    if (grid) grid->HandleIncreaseScore(picker->name(), true);
    if (scoreUI && txtScore) {
        engine::Instantiate(txtScore, scoreUI->transform());
        txtScoreCollerChange* txt = txtScoreCollerChange::Instances.get();
        if (txt && txt->scoreTxt) txt->scoreTxt->SetText("+" + std::to_string(grid ? grid->scoreShowUi : 0));
        engine::Camera* cam = engine::Camera::main();
        auto* rt = txt ? dynamic_cast<engine::RectTransform*>(txt->transform()) : nullptr;
        if (cam && rt) {
            const engine::Vector3 s = cam->WorldToScreenPoint(transform()->position());
            auto* canvas = scoreUI->GetComponentInParent<engine::Canvas>();
            // Falls back to 1 without a canvas or with a scale of 0, which keeps the division
            // below defined.
            const float k = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1;
            // Turns screen pixels into canvas units measured from the screen's centre. On a 1080 x
            // 1920 screen with a scale of 0.5, pixel (810, 1200) becomes (540, 480).
            rt->SetAnchoredPosition({(s.x - static_cast<float>(engine::Screen::width / 2)) / k,
                                     (s.y - static_cast<float>(engine::Screen::height / 2)) / k});
        }
    }
    // The timer is started on the grid, not on this box, so destroying the box next does not take
    // the timer's owner away.
    if (grid) grid->GenerateAndSpawnObjects();
    engine::Destroy(gameObject());
}

void BombCollorChange::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsRunner(other) || isCheckPointReached) return;
    Play(&ColorChangeManager::shot);
    isCheckPointReached = true;
    engine::GameObject* picker = other->gameObject();
    ReaimOtherBots(picker);
    const int seat = SeatOf(picker);
    // Looks at direct children only; a gun nested deeper would not fire.
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* gun = transform()->GetChild(i)->GetComponent<GunCollorChange>()) gun->Spawn(seat);
    if (GridColorChange* grid = GridColorChange::Instances.get()) grid->GenerateAndSpawnObjects();
    engine::Destroy(gameObject());
}

void GunCollorChange::Awake() {
    bulletHolderCollerChange = engine::FindObjectOfType<BulletHolderCollerChange>();
    // The local x axis turned by the gun's rotation: 90 degrees about z gives (0, 1). It is worked
    // out once, so turning the gun after Awake does not change where it shoots.
    const engine::Vector3 d = transform()->localRotation() * engine::Vector3{1, 0, 0};
    dir = d.magnitude() > 0.00001f ? engine::Vector2{d.x, d.y} * (1 / d.magnitude()) : engine::Vector2{};
}

void GunCollorChange::Spawn(int seatIndex) {
    if (!bullet || !bulletHolderCollerChange) return;
    engine::GameObject* go = engine::Instantiate(bullet, bulletHolderCollerChange->transform());
    if (!go) return;
    go->transform()->SetLocalPosition(transform()->position());
    go->transform()->SetLocalRotation(transform()->localRotation());
    if (auto* b = go->GetComponent<BulletColorChange>()) {
        b->dir = dir;
        b->idIgnorePlayer = seatIndex;
    }
}

// Bounds the flight of a bullet that hits nobody: at the default speed of 2 it covers about 10
// units.
void BulletColorChange::Start() { engine::Destroy(gameObject(), kLifetime); }

void BulletColorChange::Update() { velocity = dir * speed; }

void BulletColorChange::FixedUpdate() {
    const engine::Vector3 p = transform()->position();
    const engine::Vector2 next = engine::Vector2{p.x, p.y} + velocity * engine::Time::fixedDeltaTime;
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        rb->MovePosition(next);
    else
        transform()->SetPosition({next.x, next.y, 0});
}

void BulletColorChange::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsRunner(other)) return;
    Play(&ColorChangeManager::stun);
    engine::GameObject* go = other->gameObject();
    auto* person = go->GetComponent<PlayerColorChange>();
    auto* bot = go->GetComponent<AIColorChange>();
    if (!person && !bot) return;
    // The bullet flies on through the seat that took the bomb, so that runner is not stunned by
    // its own shots.
    if ((person && person->playerIndex == idIgnorePlayer) || (bot && bot->indexPlayer == idIgnorePlayer)) return;
    if (person) person->SetStun();
    if (bot) bot->SetStun();
    engine::Destroy(gameObject());
}

}  // namespace MultiplayerGames::ColorChange
