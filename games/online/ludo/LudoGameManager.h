#pragma once
// Ludo on one device: two to four people, or Blue against the computer playing Green. The turn
// manager seats the mode's colours, turns taps into rolls, moves and bring-outs, passes the turn
// and reports the winner; AIManager is the computer on a die; LudoScene keeps the pause inert.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/online/ludo/LudoPieces.h"

namespace engine {
class Button;
class Collider2D;
}

namespace MultiplayerGames::Ludo {

class LudoGameManager : public LudoManagerBase {
public:
    static constexpr float kClickPause = 0.5f;
    static constexpr float kHandSwing = 0.15f;
    static constexpr float kHandSwingTime = 0.25f;
    static constexpr float kResultDelay = 1;

    static inline engine::Ref<LudoGameManager> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ResetClick();
    void OnChangeTurn() override;
    void SetHand();
    void SetLudoMode();
    void ColorWon(DiceColor c) override;
    bool RefusesTapsOf(DiceColor c) const override;

    // A touch or click at a screen point, as a player's tap.
    void TapAt(engine::Vector2 screen);

private:
    void BeginPlay();
};

// Logged when no token of the rolled colour can move.
inline constexpr const char* kNoMoveLog = "Không có dice nào có thể di chuyển với điều kiện pos + step > notes.Count - 1";

// The die of seat `child` in the dice list, if there.
PlayerDice* DieAt(engine::GameObject* list, int child);
// The collider under a screen point, if any.
engine::Collider2D* ColliderAtScreen(engine::Vector2 screen);
// The pointer bobbing beside the die of `color`, the overlay on every other die.
void PlaceTurnPointer(LudoManagerBase& m);
// The tap rules both managers share; false when nothing answered.
bool HandleTap(LudoManagerBase& m, engine::GameObject* hit);
// The seats' dice shown for the mode.
void ShowSeatDice(LudoManagerBase& m, bool red, bool green, bool yellow);

// The computer on a die.
class AIManager : public engine::Component {
public:
    static constexpr float kMoveDelay = 2.5f;
    static constexpr float kRollAgainAfterBringOut = 0.5f;
    static constexpr float kRollAgainAfterSix = 3.5f;
    static constexpr float kChangedTurnClear = 0.45f;

    engine::Ref<LudoGameManager> ludoManager;
    bool changedTurn = false;

    void IE_OnRoll(DiceColor c);

private:
    void MoveRoutine(DiceColor c);
};

class LudoScene : public engine::Component {
public:
    engine::Ref<engine::Button> btnPause;
    void Start() override;
};

}  // namespace MultiplayerGames::Ludo
