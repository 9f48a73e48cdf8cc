#pragma once
// Colour change: one to four people with bots in the free seats paint the floor for 60 s; point
// boxes turn a seat's tiles into points and the highest score wins, the lowest seat on a tie.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "games/reflex/color_change/rules/ColorChangeRules.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Joystick;
class Text;
}  // namespace engine

namespace MultiplayerGames::ColorChange {

class ColorChangeManager : public engine::Component {
public:
    static inline engine::Ref<ColorChangeManager> Instances;

    float startIn = 3;
    std::array<int, kSeats> score{};
    std::array<engine::Ref<engine::Text>, kSeats> scoreText;
    int playerNumber = 0;
    std::array<engine::Ref<engine::GameObject>, kSeats> players;
    std::array<engine::Ref<engine::GameObject>, kSeats> bots;
    std::array<engine::Ref<engine::Joystick>, kSeats> joysticks;
    engine::Ref<engine::Text> remainTimeLabel;
    int timeInARound = 60;
    engine::Ref<engine::Image> fillCountClock;
    engine::SpritePtr redClockSprite;
    engine::Ref<engine::AudioSource> point, shot, stun;
    std::vector<std::function<void()>> endGameEvent;
    bool hasEnded = false;

    bool inRound() const { return inRound_; }

    void Awake() override;
    void Start() override;
    void AddScore(int seat, int points);
    void EndGame();
    engine::Routine InstantiatePlayers();
    engine::Routine TimeCount();

private:
    template <typename Runner>
    void Activate(const std::array<engine::Ref<engine::GameObject>, kSeats>& runners, const std::vector<int>& seats);
    bool inRound_ = false;
    std::vector<int> shownJoysticks_;
};

}  // namespace MultiplayerGames::ColorChange
