#pragma once
// The split-screen chicken race: the bottom chicken is blue's, the top one red's (or the
// computer's). Reaching the finish wins at once, a trap loses at once, and when the 60 s clock
// runs out the chicken further along its own course wins. The touch race and the voice race each
// have their manager; both run the race the same way.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace MultiplayerGames::ChickenRace {

class Chicken;

class ChickenRaceManager : public engine::Component {
public:
    bool playWithBot = false;
    int countdownTime = 60;
    engine::Ref<engine::Text> txtCountdownTimer;
    bool isShowedResult = false;
    engine::Ref<engine::AudioSource> death, jumpTop, fallWater, jump;
    engine::Ref<Chicken> chickenManager, chickenManagerTop;

    // The count-down has ended: the chickens listen from then on, so that no finish or trap
    // can come while the hub still refuses a result.
    bool isRaceOn() const { return raceOn_; }

    void Start() override;
    void ShowResultEndGame(bool isPlayer1);
    engine::Routine CountdownTimer();

    // How far a chicken's camera has come along its own course, 0 at the start of its range
    // and 1 at its end (a left-running course counts its x the other way).
    static float Progress(const Chicken& chicken);

private:
    bool raceOn_ = false;
};

class ChickenGameManager : public ChickenRaceManager {
public:
    static inline engine::Ref<ChickenGameManager> Instance;
    void Awake() override { Instance = this; }
};

}  // namespace MultiplayerGames::ChickenRace
