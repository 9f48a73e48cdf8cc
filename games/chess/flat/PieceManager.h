#pragma once
// The flat chess game flow: sets up and restarts the pieces, hands the turn over, runs the
// computer's turn, applies themes and reports the result to the hub 1.5 s after the end.
//
// Gating: the count-down opens the game; white's pieces are switched on when it ends, and a
// piece acts only while the hub's game is playing. Two people by default; the buttons choose two
// people or the computer (black) for the next restart. White is the first seat (blue), black the
// second (red).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "games/chess/flat/rules/ChessRules.h"

namespace engine {
class AudioSource;
class Image;
class Transform;
}  // namespace engine

namespace MultiplayerGames::FlatChess {

class BasePiece;
class BoardChess;
class Cell;
class ClockManager;
class GameManagerChess;
class IA;
class King;
class Pawn;
class Theme;

class PieceManager : public engine::Component {
public:
    static constexpr float kResultDelay = 1.5f;
    static constexpr float kComputerDelay = 2;
    static constexpr float kBackdropTime = 0.25f;
    static constexpr const char* kWhiteTurnHex = "6DB6F0";
    static constexpr const char* kBlackTurnHex = "F07F6D";
    static constexpr float kTwoPlayerTime = 360000;

    static inline engine::Ref<PieceManager> Instances;
    // The settings the next setup or restart reads; only the buttons change them.
    static inline float blackTime = kTwoPlayerTime, whiteTime = kTwoPlayerTime;
    static inline bool IAmode = false;
    static inline bool isIAWithe = false;

    bool isKingAlive = true;
    engine::Ref<BoardChess> chessBoard;
    GameState gameState = GameState::INGAME;
    engine::Ref<Theme> theme;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<ClockManager> clockManager;
    engine::Prefab piecePrefab;
    std::vector<engine::Ref<BasePiece>> whitePieces, blackPieces;
    engine::Ref<IA> stockfish;
    bool IATurn = false;
    engine::Ref<Cell> enPassantCell;
    engine::Ref<King> whiteKing, blackKing;
    std::vector<engine::Ref<engine::Transform>> listBluePiece, listRedPiece;
    engine::Ref<BasePiece> selectedPiece;
    // The board the pieces play on, and the scene piece of each of its ids.
    ChessRules rules;
    std::vector<engine::Ref<BasePiece>> pieceOfRule;
    // The count-down has ended.
    bool started = false;

    static const std::vector<std::string>& pieceOrder();
    static const std::map<std::string, int>& coordA();
    static const std::map<std::string, int>& coordB();
    static const std::map<int, std::string>& posA();
    static const std::map<int, std::string>& posB();

    bool checkVerificationInProcess() const { return rules.checkVerificationInProcess; }

    void Awake() override;
    void OnDestroy() override;

    void Setup(BoardChess* board);
    void ResetGame();
    std::vector<engine::Ref<BasePiece>> CreatePieces(bool isWhite, BoardChess* board);
    void PlacePieces(const std::string& pawnRow, const std::string& royaltyRow, const std::vector<engine::Ref<BasePiece>>& pieces,
                     BoardChess* board);
    void SetInteractive(const std::vector<engine::Ref<BasePiece>>& pieces, bool state);
    void SetTurn(bool isWhiteTurn);
    King* getKing(bool isWhite) const;
    void ShowResult();
    static engine::Color HexToColor(const std::string& hex);
    void ApplyTheme(Theme* t);
    // Replaces the pawn by the rules' new queen on its cell.
    void PawnPromotion(Pawn* pawn, Cell* cell, int queenRuleId);
    engine::Routine showIAMoveRoutine();
    // The count-down has ended: white may move.
    void OnCountdownEnded();
    // Plays a sound of the board ("move", "pick", "check", "end") when sound is on.
    void PlaySound(const std::string& name);
    // The scene piece of a rules id, null when none.
    BasePiece* PieceOfRule(int id) const;
    // The cells and pieces follow the rules' board (after a move).
    void SyncCells();

private:
    void CreateAndPlace();
    void DestroyPieces();
    void TintBackdrop(bool whiteTurn);
    void SetPassThrough(bool whiteTurn);
    engine::TweenPtr backdropTween_;
};

// The board's theme: cell colours and texture, piece colours and picture folder.
class Theme : public engine::Component {
public:
    engine::Color whiteCell, blackCell, whitePiece, blackPiece;
    engine::SpritePtr textureSprite;
    engine::Ref<GameManagerChess> gm;
    std::string spriteFolder;
    void ChangeTheme();
};

// Scene controls: restart, turn the board, back to the first scene.
class GameManagerChess : public engine::Component {
public:
    engine::Ref<BoardChess> board;
    engine::Ref<PieceManager> pieceManager;
    void Start() override;
    void Reload();
    void Reverse();
    void BackMenu();
};

// Opens the game with the hub's count-down; its buttons choose the next game's mode.
class MainMenuChess : public engine::Component {
public:
    void Start() override;
    static void PlayGame();
    static void PlayIA();
};

}  // namespace MultiplayerGames::FlatChess
