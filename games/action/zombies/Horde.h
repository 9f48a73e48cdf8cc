#pragma once
// The zombies, which walk across from their own side toward the other side's wall from the
// scene's start, whatever the game's state, and the generator that sends a pair every few
// seconds.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace MultiplayerGames::Zombies {

class ZombieController : public engine::Component {
public:
    std::vector<engine::SpritePtr> walkingSprites;
    bool isPlayer2 = false;
    int spriteIndex = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float walkingSpeed = 0.6f;
    bool hit = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void ChangeSprite();
};

class ZombieGenerator : public engine::Component {
public:
    std::vector<engine::Prefab> redZombies, blueZombies;
    std::vector<std::string> redKeys, blueKeys;
    float cw = 0, ch = 0;
    int waves = 0;

    void Start() override;
    void OnDestroy() override;
    void Generate();

private:
    engine::Coroutine repeat_;
};

}  // namespace MultiplayerGames::Zombies
