#pragma once
// The orbito scene component: the turn (an optional move of an opponent ball, one placement,
// the orbit), the computer's random turn, the line check, the winning line and the result.
//
// Gating: a person's taps and orbit presses count only while the hub's game is playing, the
// game is not over and no orbit is running; against the computer, red's turn refuses them (the
// computer's calls take their own path). A scheduled step that falls due during a pause waits
// for play to resume. The result is checked before the turn passes, so nothing plays on after it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "games/board/orbito/CellOrbito.h"
#include "games/board/orbito/rules/OrbitoRules.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace MultiplayerGames::Orbito {

class OrbitoController : public engine::Component {
public:
    static constexpr float kTintTime = 0.25f;
    static constexpr float kBallSlideTime = 0.75f;
    static constexpr float kOrbitTime = 0.85f;
    static constexpr float kFirstComputerTurnDelay = 1.0f;
    static constexpr float kComputerTurnDelay = 0.5f;
    static constexpr float kComputerMoveEnemyAt = 0.75f;
    static constexpr float kComputerPlaceAt = 1.25f;
    static constexpr float kComputerOrbitAfterPlace = 1.0f;
    static constexpr float kWinDialogDelay = 2.0f;
    static constexpr float kDrawDelay = 1.0f;
    static constexpr const char* kPlayerOneColorHex = "6DB6F0";
    static constexpr const char* kPlayerTwoColorHex = "F07F6D";
    static constexpr const char* kBlueBallName = "BlueBall";
    static constexpr const char* kRedBallName = "RedBall";

    static inline engine::Ref<OrbitoController> Instances;

    std::vector<engine::Ref<CellOrbito>> cells;
    bool playWithBot = false;
    bool isBlueTurn = true;
    int turnCount = 0;
    bool isTickDone = false;
    bool isMoveDone = true;
    bool isMoveHightlight = true;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Image> line;
    engine::Ref<engine::Image> board;
    engine::SpritePtr boardDefault, boardRoll;
    // The glow on each seat's orbit button (blue's, red's); the side to move's shows.
    std::array<engine::Ref<engine::GameObject>, 2> effectBtn;
    engine::Prefab blueBall, redBall;
    std::vector<engine::SpritePtr> blueSprite, redSprite;
    engine::Ref<engine::AudioSource> pop, tapMoveEnemy, tap, win;
    // Set at the first result: nothing moves after it.
    bool isGameOver = false;
    // An orbit is running (from the press to the end of the turn).
    bool isOrbiting = false;
    // The line drawn, -1 before any.
    int drawnLine = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A person's tap on a cell and press of a seat's orbit button (true: blue's button).
    void OnPersonTapCell(CellOrbito* cell);
    void OnPersonPressOrbit(bool blueButton);

    // The turn's steps, also used by the computer.
    void OnClickCell(CellOrbito* cell);
    void OnClickMove();
    bool IsHaveCellHighlight(const CellOrbito* cell) const;
    void OnClickMoveHightlight(CellOrbito* destination);
    CellOrbito* CellHightLight() const;
    void RemoveAllOutLine();
    void HandleAfterMoveBall();
    // The first complete line, or none; draws it and declares the winner.
    bool CheckConditions();
    bool CheckIfAllCellsMatch(int lineIndex, const std::string& spriteName) const;
    void DrawLine(int lineIndex);
    void AIMove();
    static engine::Color HexToColor(const std::string& hex);

    // The board as the cells show it.
    Board ReadBoard() const;
    bool IsComputerTurn() const { return playWithBot && !isBlueTurn; }

private:
    void OnCountdownEnded();
    void SetBall(CellOrbito* cell, const engine::SpritePtr& sprite);
    void ClearBall(CellOrbito* cell);
    void ShowOrbitGlow(bool on);
    void PassTurnTo(bool blue);
    void TintCamera(const char* hex);
    // Runs `step` `delay` real seconds from now, later if the game is paused then; never after
    // the result.
    void After(float delay, std::function<void()> step, bool evenAfterResult = false);
    void Mute();
    CellOrbito* RandomCell(const std::function<bool(const CellOrbito&)>& which) const;

    engine::Vector2 lineSize_{40, 640};
};

}  // namespace MultiplayerGames::Orbito
