#pragma once
// Small scene components that set up a scene's surroundings from the values the scene gives them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace MultiplayerGames {

// Sets the 3D physics gravity when it starts; puts the old one back when destroyed, if asked.
class GravitySetter : public engine::Component {
public:
    bool restoreOnDestroyed = true;
    engine::Vector3 gravityToSet{0, -9.81f, 0};
    engine::Vector3 backupGravity{};
    void Start() override;
    void OnDestroy() override;

private:
    bool applied_ = false;  // nothing to restore when it never started
};

// Sets the game-time scale while enabled; puts the old one back when disabled, if asked.
class TimeScaleSetter : public engine::Component {
public:
    float timeScale = 1;
    bool restoreTimeScaleOnDisable = false;
    float backup = 1;
    void OnEnable() override;
    void OnDisable() override;
};

// Fits the main camera so that the visible half-width of the world is a fixed base.
class CameraScreenResolution : public engine::Component {
public:
    bool isNineMenGame = false;
    bool isRenegade = false;
    float Base() const { return isNineMenGame ? 16.0f : (isRenegade ? 5.0f : 4.1f); }
    void Start() override;
};

// Keeps its object across scene loads.
class PersistanceScript : public engine::Component {
public:
    int gameMode = 0;  // carried for scenes that set it; nothing reads it
    void Awake() override;
};

}  // namespace MultiplayerGames
