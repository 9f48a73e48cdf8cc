#pragma once
// The pickleball level manager: seats the rackets by the mode, starts after the hub's count-down,
// keeps the side-out score in its two labels and declares the side that reaches exactly 7.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/sports/pickleball/rules/PickleballRules.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class Collider2D;
}  // namespace engine

namespace MultiplayerGames::Pickleball {

class PickleballManager : public engine::Component {
public:
    static inline engine::Ref<PickleballManager> Instance;

    engine::Vector3 posEvenBlue, posOddBLue, posEvenRed, posOddRed;
    engine::Ref<engine::Collider2D> areaScoreRed, areaScoreBlue, areaRed, areaBlue;
    engine::Ref<engine::Text> txtBlueScore, txtRedScore;
    SideOutScore score;  // blueScore, redScore, the serve and scoreTime
    // [0] blue's racket, [1] red's for a person, [2] the computer's
    std::vector<engine::Ref<engine::GameObject>> listPlayerPickleball;
    engine::Ref<engine::AudioSource> hitBall, whistle;
    bool isShowResult = false;
    bool isEndGame = false;
    bool playWithBot = false;

    void Awake() override;
    void Start() override;

    // Adds `points` to a side and resets the board for its serve; ignored within 1.5 s of the
    // last accepted update. Whether it was accepted.
    bool UpdateScore(bool isUpdateScoreBlue, int points);
    // A rally won by a side, by side-out scoring.
    bool AwardRally(bool blueWins);
    void CheckEndGame();
    // The score in a label, read back defensively: a label that holds no integer logs an error
    // and gives the score kept here.
    int LabelScore(bool blue) const;
    static float GameClock();
};

}  // namespace MultiplayerGames::Pickleball
