#pragma once
// The dice sea battle's presentation: counters and end screens (UIManager), the camera's shakes
// and flight (CameraManager), the sound holder (AudioManager) and the tutorial hand.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace battleship {

class UIManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> bombsUI;
    std::vector<engine::Ref<engine::Image>> playerBombCount, enemyBombCount;
    engine::Ref<engine::GameObject> bombingButton;
    engine::Ref<engine::GameObject> diceArrow, yourTurnText;
    engine::Ref<engine::Image> playerHealBar, enemyHealBar;
    int playerHeal = 0, enemyHeal = 0;
    engine::Ref<engine::RectTransform> plane1, start1, finish1;
    engine::Ref<engine::RectTransform> plane2, start2, finish2;
    engine::Ref<engine::GameObject> playerWinUI, enemyWinUI;
    engine::Ref<engine::RectTransform> winButton, loseButton;

    void Awake() override;

    void ShowBombUI(bool on);
    void ShowBombingButton(bool on);
    void ShowDiceArrow(bool on);
    void FillPlayerBomb(int n);
    void FillEnemyBomb(int n);
    void PlayerDropABomb();
    void EnemyDropABomb();
    void StartPlayerPlane2D();
    void StartEnemyPlane2D();
    void EnemyShipHitBomb();
    void PlayerShipHitBomb();
    void ShowPlayerWin();
    void ShowEnemyWin();
    // The end buttons: the app's first scene.
    static void LoadScene();

    // How many icons of a row are lit.
    static int LitCount(const std::vector<engine::Ref<engine::Image>>& row);
    static bool IsLit(const engine::Image* icon);

private:
    static void SetLit(engine::Image* icon, bool lit);
    static void PutOutLast(std::vector<engine::Ref<engine::Image>>& row);
    static void Fly(engine::RectTransform* plane, engine::RectTransform* start, engine::RectTransform* finish);
    static void Pop(engine::RectTransform* button);
};

class CameraManager : public engine::Component {
public:
    engine::Ref<engine::Transform> cam;         // the rig that flies
    engine::Ref<engine::Transform> shakeTarget;  // the camera under it, which shakes
    engine::Vector3 pos1, pos3;
    engine::TweenPtr shakeAnim, hardShakeAnim;

    void Start() override;
    void ShakeByExplode();
    void HardShakeByExplode();
    void CameraTransformToScene1();
};

class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> instance;

    engine::Ref<engine::AudioSource> Source, Source2;
    engine::AudioClipPtr explode, water, win, DestroyShip, DropBomb, DiceContact;

    void Awake() override;
    void OnDestroy() override;
    // One-shots on the first or second source, only when the player's sound setting is on.
    void Play(const engine::AudioClipPtr& clip);
    void Play2(const engine::AudioClipPtr& clip);
};

class HandTutorial : public engine::Component {
public:
    engine::Ref<engine::Transform> handTransform, bait, axis1, axis2;
    engine::Vector3 velocity;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FirstCircle();
    void SecondCircle();
};

}  // namespace battleship
