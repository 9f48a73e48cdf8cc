/*
 * Shows a ChessGame with pooled 3D pieces, turns presses into moves and pulses a mark on a king in
 * check. A press is projected onto the board plane and tested against colliders: a piece gets
 * selected and its hints shown, a hint asks the game for the move. The game reports back through
 * its events, whose handlers slide, remove or change the views. The board array must mirror the
 * game's board square by square, and each view's PositionInformation must hold its current square,
 * because the next press reads it from there. Start fills the pools before the pieces are taken
 * from them a frame later.
 */
#include "games/chess/chess3d/Chess3DLevelManager.h"

#include <cmath>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

// --- check mark ------------------------------------------------------------------------------

void CheckAnimator::Find() {
    // Looked up on demand as well as in Start, so a pulse or a stop works even when it is asked
    // for before Start has run.
    if (!sr) sr = gameObject()->GetComponent<engine::MeshRenderer>();
}

void CheckAnimator::Start() {
    Find();
    // The mark stays in the scene all the time and is hidden by its colour alone.
    if (engine::MeshRenderer* r = sr.get()) r->SetColor(transparentWhite);
}

void CheckAnimator::Animate() {
    Orvex::Contemplator::Log("Animating check animation");
    pulsing_ = true;
    ChangeColor();
}

// Fades to color1, then to color2, then calls itself again, so a full pulse takes twice
// kPulseTime. The loop has no end of its own; it runs until Stop kills the tween in progress.
void CheckAnimator::ChangeColor() {
    Find();
    engine::MeshRenderer* r = sr.get();
    if (!r) return;
    // A tween can finish after the component is gone, so each callback checks this reference
    // first.
    engine::Ref<CheckAnimator> self(this);
    t = engine::DOColor(r, color1, kPulseTime)->OnComplete([self] {
        if (!self || !self->sr) return;
        // The second half replaces t, so that Stop finds the tween that is running and not the one
        // already finished.
        self->t = engine::DOColor(self->sr.get(), self->color2, kPulseTime)->OnComplete([self] {
            if (self) self->ChangeColor();
        });
    });
}

void CheckAnimator::Stop() {
    Orvex::Contemplator::Log("Stopping check animation");
    pulsing_ = false;
    // Killed without completing: completing would run OnComplete, which starts the next half of
    // the pulse. It must also come before the fade below, or two tweens would drive the same
    // colour.
    if (t) t->Kill(false);
    Find();
    if (engine::MeshRenderer* r = sr.get()) t = engine::DOColor(r, transparentWhite, kStopTime);
}

namespace Chess3D {

namespace {

// "Blue Pawn" gives "Pawn"; a text with a single word gives an empty string.
std::string SecondWord(const std::string& s) {
    std::istringstream in(s);
    std::string a, b;
    in >> a >> b;
    return b;
}

// The result must be spelled exactly like the entry in pieceNames, since that is the key Start
// files the pool under.
std::string PoolName(PSide side, PType type) { return std::string(SideName(side)) + " " + TypeName(type); }

}  // namespace

Chess3DLevelManager::Chess3DLevelManager() : game(std::make_unique<ChessGame>(kMoveCap, true)) {}

void Chess3DLevelManager::Start() {
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    // Stops at the shorter of the two lists. Eight pawns and two of each other piece are enough
    // because a promoted pawn keeps its own object and only changes its mesh.
    for (size_t i = 0; i < pieces.size() && i < pieceNames.size(); ++i)
        Orvex::ObjectPooler::PoolUnderCustomTransform(pieces[i], pieceNames[i], transform(),
                                                      SecondWord(pieceNames[i]) == "Pawn" ? 8 : 2);
    Orvex::ObjectPooler::PoolUnderCustomTransform(redHint, "redHint", transform(), kHintCopies);
    Orvex::ObjectPooler::PoolUnderCustomTransform(blueHint, "blueHint", transform(), kHintCopies);
    Orvex::ObjectPooler::PoolUnderCustomTransform(takeHint, "takeHint", transform(), kHintCopies);
    // These handlers capture a plain this, which is why OnDestroy has to clear them.
    game->OnPieceMove.Add([this](Point a, Point b) { PieceMoves(a, b); });
    game->OnEndGame.Add([this](PSide s, ChessGame::EndGames k) { EndGame(s, k); });
    game->OnCheck.Add([this](PSide s, ChessGame::EndGames k) { ShowCheckAnimation(s, k); });
    game->OnPromotion.Add([this](Point sq) { ShowPromotion(sq); });
    // InitBoard only schedules its work, so UpdateUI below runs before any piece has been placed.
    InitBoard();
    UpdateUI();
}

// The game's events would otherwise keep calling into a destroyed object, and the backdrop fade
// would go on without its owner.
void Chess3DLevelManager::OnDestroy() {
    if (backdrop_) backdrop_->Kill();
    if (game) {
        game->OnPieceMove.Clear();
        game->OnEndGame.Clear();
        game->OnCheck.Clear();
        game->OnPromotion.Clear();
    }
}

void Chess3DLevelManager::InitBoard() {
    engine::Ref<Chess3DLevelManager> self(this);
    Orvex::LWatcher::ScheduleNextFrame([self] {
        if (!self) return;
        // The game starts with its board, a frame into the scene: in the scene's first frame
        // the play banner StartGame shows has no view yet when the scene is the program's first.
        GameManager::StartGame(true);
        if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(Player::PLAYER_1, true);
        engine::Transform* tl = Orvex::TransformUtility::FindFirstChildWithName(self->transform(), "TopLeft");
        engine::Transform* br = Orvex::TransformUtility::FindFirstChildWithName(self->transform(), "BottomRight");
        // The cell size comes from the two corners, so without them no piece is placed.
        if (!tl || !br) {
            engine::Log::Error("Chess3D: the board corners TopLeft and BottomRight are missing");
            return;
        }
        Orvex::Contemplator::Log(tl->position(), br->position());
        // The corners lie eight cells apart in x, so the factor is one eighth: corners at -4 and 4
        // give a cell size of 1.
        self->cellSize = std::fabs(tl->position().x - br->position().x) * 0.125f;
        for (auto& column : self->board)
            for (auto& v : column) v = nullptr;
        self->ForceShowBoard();
    });
}

void Chess3DLevelManager::DeactivateAll() {
    // Counts on the six piece types having the values 0 to 5.
    for (PSide side : {PSide::Blue, PSide::Red})
        for (int t = 0; t < 6; ++t) Orvex::ObjectPooler::DisableAll(PoolName(side, static_cast<PType>(t)));
}

// All pooled pieces are hidden first, so none is left over from an earlier layout. Empty squares
// are skipped and not cleared, so the board array must already be empty, as InitBoard leaves it.
void Chess3DLevelManager::ForceShowBoard() {
    DeactivateAll();
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (Piece* piece = game->Gameboard[static_cast<size_t>(x)][static_cast<size_t>(y)])
                ForcePlacePiece(piece->mySide, piece->myType, x, y);
}

// Takes a view from the pool and records its square in both places that must agree: the view's
// PositionInformation and the board array. When the pool gives nothing, the board entry is left as
// it was.
engine::GameObject* Chess3DLevelManager::ForcePlacePiece(PSide side, PType type, int x, int y) {
    engine::GameObject* view = Orvex::ObjectPooler::GetNextGameObject(PoolName(side, type));
    if (!view) return nullptr;
    view->SetActive(true);
    view->transform()->SetPosition(GetCellLocalPosition(x, y));
    if (auto* info = view->GetComponent<PositionInformation>()) {
        info->x = x;
        info->y = y;
    }
    board[static_cast<size_t>(x)][static_cast<size_t>(y)] = view;
    // The king's mark is looked up once here, inactive children included, and kept for the check
    // events.
    if (type == PType::King) {
        CheckAnimator* a = view->GetComponentInChildren<CheckAnimator>(true);
        (side == PSide::Blue ? blueCheckAnimator : redCheckAnimator) = a;
    }
    return view;
}

// The board is centred on the origin, so a cell size of 1 puts square (0, 7) at (-3.5, 3.5). It
// needs the cell size that InitBoard works out.
engine::Vector3 Chess3DLevelManager::GetCellLocalPosition(int x, int y) const {
    // the a-file (x = 0) on Blue's left, as a real board stands before the player
    return {(static_cast<float>(x) - 3.5f) * cellSize, (static_cast<float>(y) - 3.5f) * cellSize, 0};
}

// Null stands for an empty square as well as for one off the board, so callers need no bounds
// check of their own.
engine::GameObject* Chess3DLevelManager::ViewAt(Point s) const {
    if (!ChessGame::inBounds(s)) return nullptr;
    return board[static_cast<size_t>(s.x)][static_cast<size_t>(s.y)].get();
}

void Chess3DLevelManager::TurnOffHint() {
    for (const char* key : {"redHint", "blueHint", "takeHint"}) Orvex::ObjectPooler::DisableAll(key);
}

// Old hints are cleared before anything can return early, so a missing selection or move list
// leaves the board without marks.
void Chess3DLevelManager::ShowHint(PSide side) {
    TurnOffHint();
    Piece* selected = game->SelectedPiece();
    if (!selected) return;
    Orvex::Contemplator::Log(std::string("Showing hints for ") + SideName(selected->mySide) + " " + TypeName(selected->myType));
    const auto targets = game->GetSelectedMoves();
    if (!targets) return;
    for (Point s : *targets) {
        // The choice goes by what stands on the target square. An en passant target is empty, so
        // it gets the side's ordinary hint although a pawn is taken.
        const char* key = ViewAt(s) ? "takeHint" : side == PSide::Red ? "redHint" : "blueHint";
        engine::GameObject* hint = Orvex::ObjectPooler::GetNextGameObject(key);
        if (!hint) continue;
        hint->SetActive(true);
        hint->transform()->SetPosition(GetCellLocalPosition(s.x, s.y));
        // The hint carries its target square, which Click later passes to MakeMove.
        if (auto* info = hint->GetComponent<PositionInformation>()) {
            info->x = s.x;
            info->y = s.y;
        }
    }
}

void Chess3DLevelManager::Update() {
    if (!GameManager::IsPlaying()) return;
    // A touch takes precedence over the mouse, and only the first finger counts. A held press
    // calls Click again every frame.
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 at = engine::Input::GetTouch(0).position;
        Click(at.x, at.y);
    } else if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0)) {
        // a quick click can go down and up within one frame: its press still counts
        const engine::Vector3 m = engine::Input::mousePosition();
        Click(m.x, m.y);
    }
}

engine::Vector3 Chess3DLevelManager::BoardPoint(float sx, float sy) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    const engine::Ray ray = cam->ScreenPointToRay({sx, sy, 0});
    // A ray almost parallel to the board would mean dividing by nearly zero.
    if (std::fabs(ray.direction.z) < 1e-6f) return ray.origin;
    // Finds where the ray meets the plane z = 0: from z = -10 with direction z = 1, t is 10.
    const float t = -ray.origin.z / ray.direction.z;
    return ray.origin + ray.direction * t;
}

void Chess3DLevelManager::Click(float sx, float sy) {
    // Kept from before any move, so both tests below use the same division into the side on turn
    // and the waiting side.
    const PSide t = game->Turn();
    const engine::Vector3 w = BoardPoint(sx, sy);
    const engine::Vector2 at{w.x, w.y};
    const int mask = t == PSide::Blue ? kBlueMask : kRedMask;
    // The ray has no direction, so it tests the board point itself. The mask limits the hit to the
    // layers meant for the side on turn.
    if (engine::RaycastHit2D hit = engine::Physics2D::Raycast(at, engine::Vector2{}, kRayLength, mask)) {
        engine::GameObject* go = hit.collider->gameObject();
        if (auto* info = go->GetComponent<PositionInformation>()) {
            p = info;
            const Point square{info->x, info->y};
            if (go->CompareTag("ChessPiece")) {
                Piece* selected = game->SelectedPiece();
                // A held press lands here every frame; without this test the same piece would be
                // selected and its hints rebuilt each time.
                const bool same = selected && selected->GetLocation(game->Gameboard) == square;
                if (!same && game->SelectPiece(square)) {
                    Orvex::Contemplator::Log("Selected piece at (" + std::to_string(info->x) + ", " + std::to_string(info->y) + ")");
                    ShowHint(game->Turn());
                    // One step short of the far rank: y 6 for Blue and 1 for Red. The test depends
                    // on the pawn's object name with its "(Clone)" ending, as does ShowPromotion,
                    // so renaming the prefabs affects both.
                    if ((go->name() == "Blue Pawn(Clone)" && info->y == 6) || (go->name() == "Red Pawn(Clone)" && info->y == 1)) {
                        engine::Log::Info("Save");
                        previousP = info;
                    }
                }
            } else if (go->CompareTag("ChessHint")) {
                // A refused move leaves the turn display and backdrop alone, while the hints go
                // away in either case.
                if (game->MakeMove(square))
                    UpdateUI();
                else
                    Orvex::Contemplator::Log("Invalid move");
                TurnOffHint();
            }
        }
    }
    // a press on a waiting piece: remind whose turn it is
    const int waiting = t == PSide::Blue ? kWaitingRedMask : kWaitingBlueMask;
    if (engine::RaycastHit2D hit = engine::Physics2D::Raycast(at, engine::Vector2{}, kRayLength, waiting)) {
        // The turn is read again instead of using t, because a move made above may have passed it
        // on.
        if (hit.collider->gameObject()->GetComponent<PositionInformation>() && UIPlayersTurn::instance)
            UIPlayersTurn::instance->Animate(game->Turn() == PSide::Blue ? Player::PLAYER_1 : Player::PLAYER_2, true);
    }
}

// Brings the views in line with a move of the game. The moving view is lifted off its old square
// first, and a piece on the target is dealt with before its entry is overwritten.
void Chess3DLevelManager::PieceMoves(Point from, Point to) {
    engine::GameObject* view = ViewAt(from);
    board[static_cast<size_t>(from.x)][static_cast<size_t>(from.y)] = nullptr;
    // The square is updated at once while the model is still sliding, so a press during the slide
    // already reads the new square.
    auto slide = [this](engine::GameObject* v, Point target) {
        if (!v) return;
        engine::DOMove(v->transform(), GetCellLocalPosition(target.x, target.y), kSlideTime);
        if (auto* info = v->GetComponent<PositionInformation>()) {
            info->x = target.x;
            info->y = target.y;
        }
    };
    slide(view, to);
    // Must come before the next line, which replaces the only entry through which the taken piece
    // can be found.
    if (ViewAt(to)) PieceGotTaken(to);
    board[static_cast<size_t>(to.x)][static_cast<size_t>(to.y)] = view;
    if (const std::optional<Move> m = game->GetMove(to)) {
        // Castling moves a second piece: the rook leaves rookPoint for newrookPoint, for example
        // from x 7 to x 5, and its view and both board entries follow.
        if (m->moveType == MoveTypes::castle) {
            engine::GameObject* rook = ViewAt(m->rookPoint);
            board[static_cast<size_t>(m->rookPoint.x)][static_cast<size_t>(m->rookPoint.y)] = nullptr;
            slide(rook, m->newrookPoint);
            board[static_cast<size_t>(m->newrookPoint.x)][static_cast<size_t>(m->newrookPoint.y)] = rook;
        } else if (m->moveType == MoveTypes::enpass) {
            // The pawn taken en passant does not stand on the target square, so the test above
            // missed it. No piece moves onto its square, so the entry has to be emptied by hand.
            PieceGotTaken(m->ensidePoint);
            board[static_cast<size_t>(m->ensidePoint.x)][static_cast<size_t>(m->ensidePoint.y)] = nullptr;
        }
    }
    // Any move ends both pulses. A check given by this same move therefore has to be reported
    // after this handler, or its pulse would be stopped here.
    if (blueCheckAnimator) blueCheckAnimator->Stop();
    if (redCheckAnimator) redCheckAnimator->Stop();
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
}

// Plays the effect and shrinks the view away, but leaves the board entry alone; the caller has to
// replace or clear it.
void Chess3DLevelManager::PieceGotTaken(Point square) {
    engine::GameObject* view = ViewAt(square);
    const engine::Vector3 at = GetCellLocalPosition(square.x, square.y);
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(at, kEffectDelay);
    if (!view) return;
    // out of play: it never goes back to its pool
    if (auto* info = view->GetComponent<PositionInformation>()) info->SetEnabled(false);
    // The piece stays visible for kTakeTime while it shrinks, and without its collider a press no
    // longer hits it.
    if (auto* col = view->GetComponent<engine::Collider2D>()) col->SetEnabled(false);
    engine::Ref<engine::GameObject> ref(view);
    engine::DOScale(view->transform(), 0, kTakeTime)->OnComplete([ref] {
        if (ref) engine::Destroy(ref.get());
    });
}

// Only the mesh changes: the view keeps its object, its name and its place on the board.
// PieceMoves must already have put the pawn on this square, or there is no view to change.
void Chess3DLevelManager::ShowPromotion(Point square) {
    engine::GameObject* view = ViewAt(square);
    if (!view) return;
    const bool blue = view->name() == "Blue Pawn(Clone)";
    if (engine::Transform* model = Orvex::TransformUtility::FindFirstChildWithName(view->transform(), "Model"))
        if (auto* filter = model->gameObject()->GetComponent<engine::MeshFilter>()) filter->sharedMesh = blue ? queenBlue : queenRed;
}

void Chess3DLevelManager::ShowCheckAnimation(PSide side, ChessGame::EndGames) {
    // The side is the one whose king is in check. Its mark is null until that king has been
    // placed.
    CheckAnimator* a = (side == PSide::Red ? redCheckAnimator : blueCheckAnimator).get();
    if (a) a->Animate();
}

void Chess3DLevelManager::EndGame(PSide side, ChessGame::EndGames kind) {
    // The side passed in is the one that lost, so Red here means a win for the first player, who
    // plays Blue. Every other kind of ending counts as a draw.
    if (kind == ChessGame::EndGames::Check || kind == ChessGame::EndGames::Checkmate)
        GameManager::DeclareGamesWinner(side == PSide::Red ? Player::PLAYER_1 : Player::PLAYER_2, 0, 0, 0, 0, -1, false);
    else
        GameManager::DeclareGamesDraw(0, 0, 0, 0, -1, false);
    Orvex::AudioAgent::VibrateIfAllowed();
}

void Chess3DLevelManager::UpdateUI() {
    const bool red = game->Turn() == PSide::Red;
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(red ? Player::PLAYER_2 : Player::PLAYER_1, true);
    if (engine::MeshRenderer* b = background.get()) {
        // A new turn can come before the last fade has ended; killing it first keeps two tweens
        // from driving the same colour.
        if (backdrop_) backdrop_->Kill();
        backdrop_ = engine::DOColor(b, red ? redBackground : blueBackground, kBackdropTime);
    }
}

}  // namespace Chess3D
}  // namespace MultiplayerGames
