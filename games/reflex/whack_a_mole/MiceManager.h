#pragma once
// Whack-a-mole: blue and red moles pop up at random holes of one shared field; the first whack
// of each mole scores for the mole's colour, whoever whacked it. The first to 30 wins. Against
// the computer red whacks a mole every 0.4 to 1.2 s, nearly always a red one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/base/UBehavior.h"
#include "framework/pooling/ObjectPooler.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace MultiplayerGames::WhackAMole {

class HoleController;

class MiceManager : public Orvex::UBehavior<MiceManager> {
public:
    static constexpr const char* kBlueKey = "BlueMole";
    static constexpr const char* kRedKey = "RedMole";
    static constexpr const char* kLayerName = "Characters";
    static constexpr int kPoolCount = 20;
    static constexpr float kQueryLength = 20;  // the point query's ray length (it has no direction)
    static constexpr float kComputerMin = 0.4f, kComputerMax = 1.2f;
    static constexpr float kComputerRed = 0.95f;

    Orvex::PoolTemplate blueMole, redMole;
    std::vector<engine::Ref<HoleController>> holeControllers;
    float probability = 0.05f;
    int p1Score = 0, p2Score = 0;
    int characterMask = 0;
    engine::Ref<engine::Camera> camera;

    void Start() override;
    void Update() override;

    void Reward(bool isPlayer2);
    void PointerDown(float x, float y);
    void MachineMoves();
};

class HoleController : public engine::Component {
public:
    static constexpr float kGrowTime = 0.2f, kShrinkTime = 0.2f;
    static constexpr float kUpMin = 0.8f, kUpMax = 2;
    static constexpr float kRetryMax = 0.2f;

    bool isPlayer2 = false;
    engine::Ref<engine::GameObject> mole;
    bool gainScore = false;
    engine::Ref<engine::AudioSource> slapSound, popSound;

    void GenerateAMole();
    void GetHit();
};

class MoleController : public engine::Component {
public:
    engine::SpritePtr stunnedSprite, normalSprite;
    bool beingHit = false;
    engine::Ref<engine::SpriteRenderer> display;
    engine::Ref<engine::ParticleSystem> particles;

    void GetHit();
    void ReturnToNormal();
};

// Plays its particles each time its object is shown.
class SmokeEffectee : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;
    void OnEnable() override;
};

}  // namespace MultiplayerGames::WhackAMole
