#pragma once
// The beach volleyball level manager: seats the figures by the mode, shows the joysticks 3 s in,
// keeps the rally score in its two labels and declares the side that reaches exactly 5.
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/sports/beach_volleyball/rules/VolleyballRules.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace MultiplayerGames::BeachVolleyball {

class VolleyballSandManager : public engine::Component {
public:
    static inline engine::Ref<VolleyballSandManager> Instances;

    float startIn = 3;
    RallyScore rally;  // score[0] blue, score[1] red
    std::array<engine::Ref<engine::Text>, 2> scoreText;
    int playerNumber = 0;
    std::array<engine::Ref<engine::GameObject>, 2> players, bots, joysticks;
    bool isEndGame = false;
    engine::Ref<engine::AudioSource> hitBall, whistle;

    void Awake() override;
    void Start() override;
    void UpdateScore();
    void CheckEndGame();
    engine::Routine InstantiatePlayers();
    // A rally won: the point, the labels and the board reset for the winner's serve.
    void GiveRally(bool blue);
};

}  // namespace MultiplayerGames::BeachVolleyball
