#pragma once
// The shooting race's level manager and its pieces: the two courts, their sliding baskets and the
// balls. The manager keeps the clock and the scores; each court picks and throws its balls.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Ray.h"
#include "engine/tween/Tween.h"
#include "framework/base/UBehavior.h"
#include "framework/touch/TouchSupporter.h"
#include "games/sports/basketball_3d/rules/BasketballRules.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Text;
}  // namespace engine

namespace MultiplayerGames::_3dBasketball {

class BasketBall3DLM : public Orvex::UBehavior<BasketBall3DLM> {
public:
    engine::Ref<engine::AudioSource> cheer;
    engine::Ref<engine::Text> toptime, bottomtime, topscore, bottomscore;
    int p1Score = 0, p2Score = 0;
    int timeLeft = kGameSeconds;

    void Start() override;
    void OnDestroy() override;
    void TimeTick();
    void UpdateUI();
    void Score(bool isPlayer2);

private:
    engine::Coroutine clock_;
};

class BallController;

class CourtController : public engine::Component {
public:
    bool isPlayer2 = false;
    std::vector<engine::Ref<engine::GameObject>> balls;
    engine::Ref<engine::AudioSource> popSound;
    engine::Ref<engine::Camera> camera;
    std::optional<std::string> key;
    float vw = 0, vh = 0;
    // pixels a second the seat's held key finger travels: a swipe within the recogniser's time
    float keyDragSpeed = 2400;

    void Initialize();
    void Swipe(const Orvex::TouchSupporter::TouchResultInfo& info);
    void Shoot(const Orvex::TouchSupporter::TouchResultInfo& info, bool isMachine);
    void MachineMoves();
    void ReportGoal();
    // The waiting ball nearest to the camera (where the seat's keys start a swipe), or null.
    engine::GameObject* NearestWaitingBall() const;
    bool IsWaiting(const engine::GameObject* ball) const;
    bool Computer() const;

    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Ray ImageRay(engine::Vector2 image) const;
    bool initialized_ = false;
    std::optional<engine::Vector2> keyPoint_;
    engine::Coroutine machine_;
};

class BasketController : public engine::Component {
public:
    engine::TweenPtr tween;
    std::vector<engine::Ref<engine::GameObject>> balls;
    float travel = 76.1f;
    float period = 4;

    void Start() override;
};

class BallController : public engine::Component {
public:
    std::function<void()> goal;
    float last = -1000;
    engine::Ref<engine::AudioSource> kickSound;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace MultiplayerGames::_3dBasketball
