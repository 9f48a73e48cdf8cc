#pragma once
// Ghost attack's level manager and its figures. Four human figures flee one ghost; a human that
// touches a ghost becomes one, steered by whoever steered it, and the last human left wins.
// While only computer-steered humans remain the skip button ends the game with one of them.
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/base/UBehavior.h"
#include "games/action/common/Character.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class RectTransform;
class SpriteRenderer;
class Collision2D;
}  // namespace engine

namespace MultiplayerGames::GhostAttack {

class GhostCharacter : public Character {
public:
    static constexpr float kSpeed = 0.8f;
    // a stalkee this close is reached: the ghost plans anew
    static constexpr float kReached = 0.05f;

    engine::Ref<Character> stalkee;
    bool following = true;
    engine::Coroutine x;

    float GetVelocity() const override { return kSpeed; }
    void StopAnim() override {}
    void RunAnim() override {}
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D&) override;
    // the computer's chase plan
    void Moves();
};

class HumanCharacter : public Character {
public:
    static constexpr float kSpeed = 1.5f;
    // ghosts nearer than this push a computer-steered human their way
    static constexpr float kFleeRadius = 1;

    engine::SpritePtr ghostSprite;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::Animator> animator;
    engine::Coroutine machineControllingCoroutine;
    bool converting = false;

    float GetVelocity() const override { return kSpeed; }
    void StopAnim() override;
    void RunAnim() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // the computer's flight plan
    void Moves();
    // turns the figure into a ghost
    void Convert();

private:
    bool planned_ = false;
};

class GhostAttackLM : public Orvex::UBehavior<GhostAttackLM> {
public:
    static constexpr int kGhostLayer = 6;

    std::vector<engine::Ref<Character>> players;
    int humanCount = 0;
    engine::Prefab corpse;
    engine::Ref<engine::AudioSource> convertAudio;
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::RectTransform> redJoystick;

    void Awake() override;
    void DetectPlayers(bool playSound);
    void SpawnCorpse(engine::Vector3 position, engine::Quaternion rotation);
    void CheckWinner();
    void Skip();
    // what the scene's human figures are now, per slot
    std::vector<bool> Humans() const;

private:
    void AssignSeats();
};

}  // namespace MultiplayerGames::GhostAttack
