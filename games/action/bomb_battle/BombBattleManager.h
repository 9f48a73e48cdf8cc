#pragma once
// Bomb battle: four figures on a 12 x 12 grid, bombs dropped in growing waves on free cells,
// blasts along four rays that stop at walls and break the first bricks, shields picked up in the
// arena. The last figure alive wins; people steer by joystick, the computer wanders on grid paths.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/nav/GridPath.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIEvent.h"
#include "games/action/bomb_battle/rules/BombRules.h"

namespace engine {
class Animator;
class AudioSource;
class CircleCollider2D;
class Collider2D;
class GameObject;
class Joystick;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MultiplayerGames::BombBattle {

class AnimatedSpriteRenderer : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::SpritePtr idleSprite;
    std::vector<engine::SpritePtr> animationSprites;
    float animationTime = 0.25f;
    int animationFrame = 0;
    bool loop = true;
    bool idle = true;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void NextFrame();
};

class Explosion : public engine::Component {
public:
    engine::Ref<AnimatedSpriteRenderer> start, middle, end;

    void OnCloned(const engine::CloneMap& map) override;
    void SetActiveRenderer(AnimatedSpriteRenderer* renderer);
    void SetDirection(engine::Vector2 direction);
    void DestroyAfter(float seconds);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class Destructible : public engine::Component {
public:
    float destructionTime = 1;
    void Start() override;
};

class BombController : public engine::Component {
public:
    float bombFuseTime = 3;
    engine::Prefab explosionPrefab;
    engine::Prefab destructiblePrefab;  // shown where a brick breaks
    int explosionLayerMask = 0;
    float explosionDuration = 1;
    int explosionRadius = 1;
    float maxDistance = 0.4f;

    engine::Routine PlaceBomb(engine::Ref<engine::GameObject> bomb, int sizeBomb);
    void Explode(engine::Vector2 position, engine::Vector2 direction, int length);
    void ClearDestructible(engine::Vector2 position);
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

class ShieldBombBattle : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class PlayerBombBattle : public engine::Component {
public:
    float speed = 2;
    float rotationTime = 0.6f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::GameObject> shield;
    engine::Ref<engine::Rigidbody2D> rb2;
    bool isStop = false;
    engine::Vector3 m_Input;

    void Awake() override;
    void FixedUpdate() override;
    void MoveByJoystick();
    void HandleSpawnShield();
    void StopEndGame();
};

class AIBombBattle : public engine::Component {
public:
    // a figure this near its target picks the next
    static constexpr float kNear = 2;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> shield;
    engine::Ref<engine::AIPath> aiPath;
    engine::Vector2 dir;
    engine::Ref<engine::Rigidbody2D> rb2;
    engine::Ref<engine::GameObject> target;

    void Start() override;
    void Update() override;
    void FindTarget();
    void HandleSpawnShield();
    void StopEndGame();
    engine::CircleCollider2D* BodyCollider() const;

private:
    int framesWithoutPath_ = 0;
};

class BombBattleManager : public engine::Component {
public:
    static inline engine::Ref<BombBattleManager> Instances;

    float startIn = 3;
    int playerNumber = 0;
    std::array<engine::Ref<engine::GameObject>, 4> players;
    std::array<engine::Ref<engine::GameObject>, 4> bots;
    std::array<engine::Ref<engine::Joystick>, 4> joysticks;
    engine::Ref<engine::AudioSource> explosion;
    engine::Prefab bomb, shield;
    engine::Ref<engine::Transform> brickContainer;
    engine::Ref<engine::Transform> wallContainer;  // pillars the paths go round
    engine::Ref<engine::GameObject> skipButton;
    std::array<bool, 4> deathPlayer{};
    int numberBomb = 0;
    int sizeBomb = 1;
    int turnCount = 0;
    engine::UIEvent<> endGameEvent;
    // the computer figures' paths over the arena, walls and bricks closed
    engine::GridGraph graph;

    void Awake() override;
    void OnDestroy() override;
    engine::Routine InstantiatePlayers();
    void HandleSpawnBomb();
    void Wave();
    engine::Routine SpawnBombsWithDelay(int count, float delay);
    void SpawnShield();
    // A random free cell centre; none when every cell is taken.
    std::optional<engine::Vector2> FindValidSpawnPosition(float minX, float maxX, float minY, float maxY, float gridSize,
                                                          int gridCountX, int gridCountY) const;
    std::optional<engine::Vector2> FindValidSpawnPosition() const;
    void PlayerStruck(engine::Collider2D* collider);
    void CheckDeathPlayer();
    void CheckWin();
    void OnClickRandomAIWin();
    // a broken brick's cell opens for the paths
    void OpenCell(engine::Vector2 at);
    void PlayExplosion();

private:
    void BuildGraph();
    void Declare(Player winner, const std::array<int, 4>& scores);
};

}  // namespace MultiplayerGames::BombBattle
