#pragma once
// The disc-flicking duel: ten discs on a board split by a wall with one gate, each with its own
// joystick that follows it; pulling and letting go flings the disc the other way. A disc through
// the gate changes side. The side with fewer discs wins, at once with none left, else when the
// clock runs out. Red is the computer unless two people play.
#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/disc_war/rules/DiscRules.h"

namespace engine {
class Camera;
class Rigidbody2D;
class Collider2D;
}  // namespace engine

namespace MultiplayerGames::SceneKit {
class SeatPad;
}

namespace BriskoGames::DiscWar {

// The shot, the touch and the gate sounds; quiet while the sound setting is off.
class DiscWarAudio : public engine::Component {
public:
    static inline engine::Ref<DiscWarAudio> instance;
    engine::Ref<engine::AudioSource> audioSource1, audioSource2, audioSource3;

    void Awake() override;
    void PlayShootDisc();
    void PlayContactDisc();
    void PlayHitScore();
};

class DiscDiscWar : public engine::Component {
public:
    static inline float force = 70;
    static inline float contactEffectDuration = 0.07f;
    bool isBlue = true;
    engine::Ref<engine::Transform> blueArrowHolder;
    engine::Ref<engine::GameObject> blueHolder, redHolder;
    engine::Ref<engine::Joystick> joystick;
    engine::Camera* cam = nullptr;
    engine::Ref<engine::Rigidbody2D> rb2;
    engine::Vector2 lastDirectionJoystick;
    engine::Ref<engine::Transform> contactEffect;
    bool isContactEffect = false;
    // shown while a seat's keys have this disc
    engine::Ref<engine::GameObject> keyHighlight;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Puts the disc on a side and shows that side's look.
    void SetSide(bool blue);
    // Moves the joystick onto the disc where the camera shows it.
    void PlaceJoystick();

private:
    engine::Routine UpdateJoystickPosition();
    engine::Routine ContactEffect(engine::Vector2 at);
};

class ManagerDiscWar : public engine::Component {
public:
    static inline engine::Ref<ManagerDiscWar> instance;
    bool playerWithPlayer = false;
    float botAttackWhenBallVelocityLessThan = 0.5f;
    bool isWin = false;
    // blueScore, redScore and the last crossing
    DiscCount count;
    int timeInARound = 60;
    engine::Ref<engine::Image> fillTime;
    engine::SpritePtr redImage;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> redBorder;
    std::vector<engine::Ref<engine::GameObject>> blueJoystick, redJoystick;
    engine::Vector2 botAttackRandomTime{1.5f, 3.5f};
    std::vector<engine::Ref<DiscDiscWar>> discsScript;
    std::vector<engine::Ref<engine::Rigidbody2D>> discsRb2;
    engine::Ref<engine::Transform> holePosition;

    void Awake() override;
    void Start() override;
    void AddRedScore();
    void AddBlueScore();
    void UpdateScore();
    void Win();

private:
    void Arrive(bool onBlue);
    engine::Routine ScoreAfterTheBoardsReset();
    engine::Routine TimeCount();
    engine::Routine BotAction();
};

// Each person's keys: the action key picks the side's next disc (highlighted) and hands its
// joystick to the direction keys, which pull it; letting go shoots.
class DiscKeyPicker : public engine::Component {
public:
    engine::Ref<MultiplayerGames::SceneKit::SeatPad> pad;
    // the seats people hold: 1 against the computer, 2 for two people
    int seats = 1;
    std::array<int, 2> selected{-1, -1};

    void Update() override;
    // The seat's next disc on its side after the selected one; -1 when it has none.
    int Next(int seat) const;

private:
    void Select(int seat, int disc);
};

}  // namespace BriskoGames::DiscWar
