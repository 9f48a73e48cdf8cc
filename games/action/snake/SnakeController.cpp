/*
 * Steers one snake's head, moves it each frame and has the body follow through Snake::UpdateSnake.
 * Reset prepares a fresh snake for a round and restarts the timers that grow it and, for the
 * computer, change its course. Update moves the head only while the level manager's roundPlaying
 * is set. Touching the other snake's tag dissolves this snake and reports its own tag to the
 * manager, which settles the round later.
 */
#include "games/action/snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "framework/scheduling/Commons.h"
#include "framework/utils/Supporter.h"
#include "games/action/snake/SceneValues.h"
#include "games/action/snake/SnakeLevelManager.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Snake {

void SnakeController::Start() { SetUp(); }

void SnakeController::SetUp() {
    // Start and Reset both call this, and whichever comes first does the work. A second run would
    // take orgRot from a head that has already turned.
    if (setUp_) return;
    setUp_ = true;
    machineControlled = IsMachineControlled();
    orgRot = transform()->eulerAngles().z;
    // orthographicSize is half the view's height, so a size of 5 gives sH 10. Without a camera sH
    // keeps its value.
    if (engine::Camera* cam = engine::Camera::main()) sH = 2 * cam->orthographicSize;
    sW = sH * Orvex::Supporter::screenAspect();
}

bool SnakeController::IsMachineControlled() const {
    return GameManager::levelMode == LevelMode::VS_COMPUTER && gameObject()->CompareTag(kPlayer2Tag);
}

void SnakeController::Reset() {
    SetUp();
    if (snake) snake->DestroySnake(true);
    transform()->SetEulerAngles({0, 0, orgRot});
    if (auto* r = GetComponent<engine::SpriteRenderer>()) {
        // A fade still running on the renderer would overwrite the alpha set next.
        engine::DOTween::Kill(r);
        r->color = r->color.WithAlpha(1);
    }
    engine::Log::Info("Reset");
    snake = std::make_shared<Snake>(gameObject(), tailPrefab);
    StopCoroutine(addTailNodeCoroutine);
    // The timer holds the snake weakly, so it neither keeps a replaced snake alive nor grows the
    // new one by a late tick.
    std::weak_ptr<Snake> grown = snake;
    addTailNodeCoroutine = Orvex::Commons::SetInterval(this, [grown] {
        if (auto s = grown.lock()) s->AddTailNode(1);
    }, kGrowEvery);
    if (machineControlled) {
        if (joystick) joystick->gameObject()->SetActive(false);
        // ChangeCourse schedules itself again each time, so without this stop every Reset would
        // add another chain of turns.
        StopCoroutine(courseCoroutine_);
        engine::Ref<SnakeController> self(this);
        courseCoroutine_ = Orvex::Commons::SetTimeout(this, [self] {
            if (self) self->ChangeCourse();
        }, engine::Random::Range(kCourseFirstMin, kCourseFirstMax));
    }
    // Read after the rotation is restored: a head turned by 180 starts downward, and equal
    // directions keep it straight until something steers it.
    currentDirection = destDirection = transform()->up().normalized();
}

void SnakeController::ChangeCourse() {
    const engine::Vector3 d{engine::Random::Range(-10.f, 10.f), engine::Random::Range(-10.f, 10.f), 0};
    destDirection = d.magnitude() < 0.00001f ? engine::Vector3{} : d.normalized();
    engine::Ref<SnakeController> self(this);
    courseCoroutine_ = Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->ChangeCourse();
    }, engine::Random::Range(kCourseMin, kCourseMax));
}

void SnakeController::Update() {
    SnakeLevelManager* manager = SnakeLevelManager::instance.get();
    if (!GameManager::IsPlaying() || !manager || !manager->roundPlaying) return;
    if (!machineControlled && joystick) {
        const engine::Vector2 j = joystick->Direction();
        engine::Vector3 d{j.x, j.y, 0};
        // A stick at rest leaves destDirection alone, so the head holds its last course.
        if (d.magnitude() > 0.00001f) {
            d = d.normalized();
            if (d.magnitude() > 0.01f) destDirection = d;
        }
    }
    const float dt = engine::Time::deltaTime;
    currentDirection = engine::Vector3::Slerp(currentDirection, destDirection, kTurnRate * dt);
    const engine::Vector3 step = currentDirection * (kSpeed * dt);
    transform()->SetPosition(NextHeadPosition(transform()->position(), step, sW, sH));
    // The angle comes from the step, not from the change of position, so a jump through the centre
    // does not spin the head.
    transform()->SetEulerAngles({0, 0, GameSupporter::ZRotate(step, orgRot)});
    if (snake) snake->UpdateSnake();
}

void SnakeController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    const std::string& tag = other->gameObject()->tag();
    if ((tag != kPlayer1Tag && tag != kPlayer2Tag) || tag == gameObject()->tag()) return;
    SnakeLevelManager* manager = SnakeLevelManager::instance.get();
    // roundPlaying stays set until the manager's LateUpdate, so both heads can still report in one
    // frame and make a draw.
    if (!manager || !manager->roundPlaying) return;
    if (snake) snake->DestroySnake(false);
    engine::Log::Info("Crashed");
    manager->ReportCrash(gameObject()->tag());
}

}  // namespace MultiplayerGames::Snake
