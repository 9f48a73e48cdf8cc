#pragma once
// The pieces of Ludo that do not depend on who plays: the board cells (Note), the tokens (Dice,
// a token, not a die), each colour's die (PlayerDice) and the board container (LudoBoard). They
// talk to one turn manager: the online one when it is live, else the one-device one.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "games/online/ludo/rules/LudoRules.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace MultiplayerGames::Ludo {

class Dice;
class Note;
class PlayerDice;

// What both turn managers hold and what the pieces ask of them.
class LudoManagerBase : public engine::Component {
public:
    DiceColor color = DiceColor::None;
    bool canMoveOnTurn = false;
    int diceCount = 1;
    std::vector<engine::Ref<PlayerDice>> listPlayerdice;
    // Each colour's tokens in base now.
    std::vector<engine::Ref<Dice>> listDiceRed, listDiceGreen, listDiceYellow, listDiceBlue;
    engine::Ref<PlayerDice> Player2, Player3, Player4;
    engine::Ref<engine::GameObject> listPlayer;
    bool canRoll = false;
    // Each colour's four tokens, in base slot order.
    std::vector<engine::Ref<Dice>> listDiceRedAi, listDiceGreenAi, listDiceYellowAi, listDiceBlueAi;
    engine::Ref<engine::AudioSource> diceRoll, diceJump, ting;
    bool canClick = true;
    bool canSpawnStartPos = false;
    bool isMoving = false;
    // The current roll has been used by a move or bring-out; a second request for it is ignored.
    bool rollUsed = true;

    // The online manager while it lives, else the one-device manager; null outside Ludo.
    static LudoManagerBase* Current();

    std::vector<engine::Ref<Dice>>& BaseList(DiceColor c);
    std::vector<engine::Ref<Dice>>& AllTokens(DiceColor c);
    std::vector<TokenState> States(DiceColor c);
    PlayerDice* DieOf(DiceColor c) const;

    virtual bool IsOnline() const { return false; }
    // How long a roll without a move waits before the turn passes.
    virtual float PassDelay() const { return 0.35f; }
    virtual void OnChangeTurn() = 0;
    // Four tokens of the colour have reached home.
    virtual void ColorWon(DiceColor c) = 0;
    // Stops the running animations of every token (pulses, jumps).
    void ResetAllDice();

    // Online only: the move and roll messages, tap areas and the turn timer.
    virtual void SendMove(Dice&, int /*step*/) {}
    virtual void SendRoll(PlayerDice&, int /*face*/) {}
    virtual void OnRollStarted(PlayerDice&) {}
    // A roll of this device's die that lets its colour move, in the order the die takes them.
    virtual void OnRollAllowsMove(PlayerDice&) {}
    virtual void OnSixMayBringOut(PlayerDice&) {}
    virtual void OnSingleTokenMoveScheduled(Dice&) {}
    virtual void OnTokensMayMove(const std::vector<Dice*>&) {}
    virtual void OnRollResolved(PlayerDice&) {}
    // A roll started here or received from the peer: a turn change is taken once per roll.
    int rollsSeen = 0;
    // A move of the computer's side that a person could otherwise tap.
    virtual bool RefusesTapsOf(DiceColor) const { return false; }

protected:
    static inline engine::Ref<LudoManagerBase> onlineInstance_;
    static inline engine::Ref<LudoManagerBase> offlineInstance_;
};

class PosNote : public engine::Component {};
class FinishNote : public engine::Component {};

// A board cell.
class Note : public engine::Component {
public:
    std::vector<engine::Ref<Dice>> listDice;
    std::vector<engine::Ref<PosNote>> listPos;
    bool isNoteEnd = false;
    std::vector<engine::Ref<Dice>> listDiceEndGame;

    static constexpr float kSlotDelay = 0.08f;

    void Awake() override;
    // The landing rule: every token of another colour goes home unless fresh on its start cell.
    void CheckList();
    void UpdatePos();
    void CheckEndGame(DiceColor c);
};

// A token.
class Dice : public engine::Component {
public:
    static constexpr float kHopTime = 0.4f;
    static constexpr float kPulseHigh = 0.95f;
    static constexpr float kPulseTime = 0.3f;

    DiceColor color = DiceColor::None;
    std::vector<engine::Ref<Note>> notes;
    float jumPower = 0.5f;
    int pos = 0;
    bool canJump = true;
    engine::Vector3 startPos;
    bool canMove = false;
    bool canSpawn = true;
    bool isDiceStart = true;

    void Awake() override;
    TokenState State() const { return {color, pos, canMove, canSpawn, isDiceStart}; }
    bool IsHopping() const { return hopping_; }

    void StartMove(int step);
    void HandleMovePieces(int step);
    void JumpStartPos();
    void GoToSpawnPos();
    void FinishTurn();
    static bool CheckConditionDice(const std::vector<engine::Ref<Dice>>& tokens, int step);
    void AnimCanSpawn(bool isStart);
    // Online: the move message, before the move is carried out here.
    void HandleDataPieceToSocket(int step);

private:
    engine::Routine Hop(int step);
    void Pulse();
    bool hopping_ = false;
};

// The die of one colour.
class PlayerDice : public engine::Component {
public:
    static constexpr const char* kRollState = "Roll";

    engine::Ref<engine::Animator> animator;
    float clipLength = 2.2f;
    DiceColor color = DiceColor::None;
    engine::Ref<engine::GameObject> imgDice;
    engine::Ref<engine::SpriteRenderer> diceSpr;
    std::vector<engine::SpritePtr> listDice;
    engine::Ref<engine::GameObject> hand;
    float posX = 0;
    engine::Ref<LudoManagerBase> ludoManager;
    std::vector<engine::Ref<Dice>> listBall;
    int step = 0;

    // Faces the next rolls show, oldest first, instead of random ones (tests and set-ups).
    static inline std::deque<int> nextFaces;

    void Awake() override;
    void RollDice();
    bool CheckCanMoveDice(int face);
    void HandleCallHandleDiceOnline(int face);
    void HandleDataFireToSocket();
    // The face of the tumble at a moment of the roll (shown, never used).
    void ShowTumbleFace(int k);
    bool IsRolling() const { return rolling_; }

private:
    engine::Routine RollRoutine();
    engine::Routine ReplayRoutine(int face);
    void ShowFace(int face);
    bool rolling_ = false;
};

// The board container: base slots and base tokens per colour, and every cell.
class LudoBoard : public engine::Component {
public:
    std::vector<engine::Vector3> listPosSpawnRed, listPosSpawnGreen, listPosSpawnYellow, listPosSpawnBlue;
    std::vector<engine::Ref<Dice>> listDiceRedSpawn, listDiceGreenSpawn, listDiceYellowSpawn, listDiceBlueSpawn;
    std::vector<engine::Ref<Note>> listNote;
    void UpdatePosDice();
};

// Turns a tap area on or off (a missing one is ignored).
void SetTapArea(engine::Component* owner, bool on);

}  // namespace MultiplayerGames::Ludo
