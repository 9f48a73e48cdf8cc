#pragma once
// The chess screen against the engine: owns the shown position and the engine's copy of it,
// creates the two players, applies their moves, tests for the end after every move and reports
// the result to the hub 1.5 s after the deciding move. Which colour a person plays is a value of
// the scene, not the hub's mode. Players move at once, during the count-down too; a result found
// before the count-down has ended is declared when it ends.
//
// The key E exports the game as PGN: to the clipboard, and to the paste page when its address
// (a build setting, https only) is set.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "games/chess/engine/AISettings.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/Move.h"
#include "games/chess/screen/Players.h"

namespace Chess::Game {

class BoardUI;

// One side's clock: counts down while its side is to move; decides nothing.
class Clock : public engine::Component {
public:
    engine::Ref<engine::Text> timerUI;
    bool isTurnToMove = false;
    int startSeconds = 600;
    float secondsRemaining = 0;
    int lowTimeThreshold = 10;
    float inactiveAlpha = 0.75f;
    float decimalFontSizeMultiplier = 0.75f;
    engine::Color lowTimeCol;

    void Start() override;
    void Update() override;
    // The label's text and colour for the time left.
    static std::string TimeText(float secondsRemaining, int lowTimeThreshold, int decimalFontSize);
    static engine::Color TimeColour(float secondsRemaining, int lowTimeThreshold, engine::Color lowTimeCol,
                                    bool isTurnToMove, float inactiveAlpha);
};

class GameManager : public engine::Component {
public:
    enum class Result { Playing, WhiteIsMated, BlackIsMated, Stalemate, Repetition, FiftyMoveRule, InsufficientMaterial };
    enum class PlayerType { Human, AI };

    static constexpr float kResultDelay = 1.5f;
    static constexpr float kCameraTintTime = 0.25f;
    static constexpr const char* kWhiteToMoveColour = "6DB6F0";
    static constexpr const char* kBlackToMoveColour = "F07F6D";

    std::function<void()> onPositionLoaded;
    std::function<void(Move)> onMoveMade;

    bool loadCustomPosition = false;
    std::string customPosition = "1rbq1r1k/2pp2pp/p1n3p1/2b1p3/R3P3/1BP2N2/1P3PPP/1NBQ1RK1 w - - 0 1";
    PlayerType whitePlayerType = PlayerType::Human;
    PlayerType blackPlayerType = PlayerType::AI;
    AISettings aiSettings;
    // [0] depth line, [1] evaluation line, [2] move line, [3] version line
    std::array<engine::Color, 4> colors{};
    bool useClocks = true;
    engine::Ref<Clock> whiteClock, blackClock;
    engine::Ref<engine::Text> aiDiagnosticsUI, resultUI;
    // The paste page's base address: https only; empty exports to the clipboard only.
    std::string pgnPasteAddress;

    Result gameResult = Result::Playing;
    std::unique_ptr<Player> whitePlayer, blackPlayer;
    Player* playerToMove = nullptr;
    std::vector<Move> gameMoves;
    engine::Ref<BoardUI> boardUI;
    Board searchBoard;

    // Tests replace the engine players' timers (AIPlayer::TimerStarter) before the first game.
    AIPlayer::TimerStarter aiTimers;

    GameManager();
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    const Board& board() const { return board_; }
    Board& board() { return board_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void NewGame(PlayerType whitePlayerType, PlayerType blackPlayerType);
    void NewGame(bool humanPlaysWhite);
    void NewComputerVersusComputerGame();
    void QuitGame();
    void OnMoveChosen(Move move);
    void ExportGame();

    static Result GetGameState(Board& board);
    // The diagnostics label's text for the record (`negateEval`: an engine plays Black and is to move).
    static std::string DiagnosticsText(const SearchDiagnostics& d, const std::array<engine::Color, 4>& colors,
                                       bool negateEval);
    // The paste page's address for the PGN, or "" when the base is not an https address.
    static std::string PasteAddress(const std::string& base, const std::string& pgn);
    static std::string EscapeQueryValue(const std::string& text);
    static engine::Color HexToColor(const std::string& hex);

private:
    void CreatePlayer(std::unique_ptr<Player>& player, PlayerType type, Board& board);
    void NotifyPlayerToMove();
    void PrintGameResult(Result result);
    void Declare(Result result);
    void LogAIDiagnostics();
    void OnCountdownEnded();

    Board board_;
    // the FEN of the position the current game began from
    std::string startFen_;
    bool countdownEnded_ = false;
    std::optional<Result> pendingResult_;
    engine::TweenPtr cameraTint_;
};

}  // namespace Chess::Game
