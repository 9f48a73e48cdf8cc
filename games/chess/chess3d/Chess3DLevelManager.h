#pragma once
// The 3D chess scene for two people on one device: pooled piece views on the board, taps turned
// into selections and moves, hints for the selected piece, slides and captures, the backdrop and
// turn banner for the side to move, and the result through the hub.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/mesh/Mesh.h"
#include "engine/tween/Tween.h"
#include "framework/base/UBehavior.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/chess/chess3d/rules/ChessGame.h"

namespace engine {
class AudioSource;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace MultiplayerGames {

// The pulsing ring under a king in check.
class CheckAnimator : public engine::Component {
public:
    static constexpr float kPulseTime = 0.3f;
    static constexpr float kStopTime = 0.2f;
    engine::Color transparentWhite{1, 1, 1, 0};
    engine::Color color1{1, 0.8509804f, 0, 1};
    engine::Color color2{1, 0.3f, 0.1f, 1};
    engine::TweenPtr t;
    engine::Ref<engine::MeshRenderer> sr;

    void Start() override;
    void Animate();
    void ChangeColor();
    void Stop();
    bool isPulsing() const { return pulsing_; }

private:
    void Find();
    bool pulsing_ = false;
};

namespace Chess3D {

class PositionInformation : public engine::Component {
public:
    int x = 0, y = 0;
};

class Chess3DLevelManager : public Orvex::UBehavior<Chess3DLevelManager> {
public:
    static constexpr int kMoveCap = 100;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kTakeTime = 0.5f;
    static constexpr float kEffectDelay = 0.05f;
    static constexpr float kBackdropTime = 0.5f;
    // Enough marks for every target a piece can have (a queen in the open has 27).
    static constexpr int kHintCopies = 27;
    static constexpr int kBlueLayer = 8, kRedLayer = 7, kHintLayer = 9;
    static constexpr int kBlueMask = 768, kRedMask = 640, kWaitingRedMask = 128, kWaitingBlueMask = 256;
    static constexpr float kRayLength = 30;

    float cellSize = 2;
    std::vector<Orvex::PoolTemplate> pieces;
    std::vector<std::string> pieceNames;  // the templates' names ("Blue King" ...), in `pieces` order
    std::array<std::array<engine::Ref<engine::GameObject>, 8>, 8> board;
    Orvex::PoolTemplate redHint, blueHint, takeHint;
    std::unique_ptr<ChessGame> game;
    engine::Ref<engine::MeshRenderer> background;
    engine::Ref<CheckAnimator> blueCheckAnimator, redCheckAnimator;
    engine::Ref<engine::AudioSource> audioSource;
    engine::MeshPtr queenBlue, queenRed;
    engine::Color redBackground{0.9019608f, 0.4392157f, 0.3647059f, 1};
    engine::Color blueBackground{0.3647059f, 0.6666667f, 0.9019608f, 1};
    engine::Ref<PositionInformation> p, previousP;

    Chess3DLevelManager();
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitBoard();
    void ForceShowBoard();
    engine::GameObject* ForcePlacePiece(PSide side, PType type, int x, int y);
    void DeactivateAll();
    engine::Vector3 GetCellLocalPosition(int x, int y) const;
    void ShowHint(PSide side);
    void TurnOffHint();
    void PieceGotTaken(Point square);
    void UpdateUI();
    void Click(float screenX, float screenY);

    void PieceMoves(Point from, Point to);
    void EndGame(PSide side, ChessGame::EndGames kind);
    void ShowCheckAnimation(PSide side, ChessGame::EndGames kind);
    // The rules made a queen on this square: its view shows the queen.
    void ShowPromotion(Point square);

    engine::GameObject* ViewAt(Point square) const;
    // Where the camera's ray through a screen point meets the board plane.
    engine::Vector3 BoardPoint(float screenX, float screenY) const;

private:
    engine::TweenPtr backdrop_;
};

}  // namespace Chess3D
}  // namespace MultiplayerGames
