#pragma once
// Escape: up to four runners race through four stages of doors to the finish. A door teleports
// whoever walks in to the door it is linked to; the links are drawn when the scene starts. People
// steer with their joysticks, the computer tries doors at random.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "games/action/escape/rules/EscapeRules.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class Joystick;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class PortalEscape : public engine::Component {
public:
    static constexpr float kTrueDistanceMove = -0.5f;

    engine::Ref<engine::Transform> destination;
    float distances = 0.2f;
    engine::Ref<engine::Transform> targetPortal;
    float distanceMove = 0;
    bool isTruePort = false;
    // every runner's teleport cooldown, shared by all doors
    static inline EscapeRules::Cooldown readyTime;
    // teleports made, for the scene's record
    static inline int teleports = 0;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class PlayerEscape : public engine::Component {
public:
    static constexpr float kLedMove = 1;

    int playerIndex = 0;
    float speed = 1;
    float rotationTime = 0.5f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Rigidbody2D> rb2;
    bool isStun = false;

    void Awake() override;
    void FixedUpdate() override { MoveByJoystick(); }
    void MoveByJoystick();
    void MoveToTarget(PortalEscape* portal);
};

class AIEscape : public engine::Component {
public:
    static constexpr float kSpeed = 1.5f;
    static constexpr float kLedMove = 1.5f;
    static constexpr float kReached = 0.01f;
    static constexpr float kShortOfPoint = -0.7f;

    engine::Ref<engine::Animator> anim;
    bool isStun = false;
    float index = 0;
    std::vector<engine::Ref<engine::Transform>> movedTargets;
    engine::Ref<engine::Transform> targett;
    float numberDoor = 0;
    engine::TweenPtr seflMoveTween;

    void Start() override { GetRandomTargetPortal(); }
    void Update() override;
    void GetRandomTargetPortal();
    void MoveToTarget(PortalEscape* portal, PortalEscape* basePortal);
};

class FinishLineEscape : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class EscapeManager : public engine::Component {
public:
    static inline engine::Ref<EscapeManager> Instances;

    float startIn = 3;
    int playerNumber = 0;
    std::array<engine::Ref<engine::Transform>, EscapeRules::kSeats> players;
    std::array<engine::Ref<engine::Transform>, EscapeRules::kSeats> bots;
    std::array<engine::Ref<engine::Joystick>, EscapeRules::kSeats> joysticks;
    engine::Ref<engine::AudioSource> openDoor;
    std::vector<engine::Ref<PortalEscape>> ListPortal1, ListPortal2, ListPortal3, ListPortal4;
    engine::Ref<engine::Transform> finishLine;

    void Awake() override;
    void SetPortal();
    engine::Routine InstantiatePlayers();
    // the doors of stage `s` (0 to 3)
    std::vector<engine::Ref<PortalEscape>>& Stage(int s);
};

}  // namespace MultiplayerGames
