/*
 * Drives a reversi match frame by frame from the turn, the board and the legal-move list inherited
 * from BoardRules. While the game runs, Update sends a computer's turn to ComputerMove and a
 * person's to the markers and HandleTap. Both routes meet in PlacePiece, which creates the disc
 * object, lets the base class change the board and hand the turn over, then starts the flips,
 * score, sound and banner. The parity of turnNumber picks the side throughout: even is player one
 * with black, odd is player two with white.
 */
#include "games/board/reversi/BoardScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/reversi/Disc.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Reversi {

namespace {

// The primary pointer's release this frame: the first touch, else the mouse's left button.
bool PrimaryReleased(engine::Vector2& screen) {
    // While a touch exists the mouse is not read, so one tap cannot be taken from both sources.
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        if (t.phase != engine::TouchPhase::Ended) return false;
        screen = t.position;
        return true;
    }
    if (!engine::Input::GetMouseButtonUp(0)) return false;
    const engine::Vector3 m = engine::Input::mousePosition();
    screen = {m.x, m.y};
    return true;
}

}  // namespace

engine::Vector3 BoardScript::SquarePosition(int row, int column) {
    // Centres eight unit squares on the board's origin: column 0 lies at x = -3.5 and column 7 at
    // 3.5, with row 0 at the lowest y.
    return {static_cast<float>(column) - 3.5f, static_cast<float>(row) - 3.5f, 0};
}

engine::Color BoardScript::HexToColor(const std::string& hex) { return SceneKit::HexColor(hex, engine::Color::white(), "Reversi"); }

bool BoardScript::IsComputerTurn() const { return turnNumber % 2 == 0 ? isPlayerOneAI : isPlayerTwoAI; }

engine::SpritePtr BoardScript::Picture(size_t index) const {
    // An index past the end of the list gives a null picture instead of reading outside it.
    return index < listColor.size() ? listColor[index] : nullptr;
}

void BoardScript::Awake() {
    // The level mode overwrites whatever the scene set for player two, while isPlayerOneAI keeps
    // the scene's value.
    playWithBot = isPlayerTwoAI = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // The callback runs later, so it holds a Ref and tests it instead of relying on this still
    // being alive.
    engine::Ref<BoardScript> self(this);
    UICountDown::StartCountdown([self] {
        if (self) self->OnCountdownEnded();
    });
    InitBoard();
}

void BoardScript::OnCountdownEnded() {
    GameManager::StartGame(true);
    UpdateScoreboard();
    if (isPlayerOneAI) {
        playerOneScript = CreateAIScript(playerOneScriptClassName);
        // CreateAIScript returns null for an unknown class name, hence the test before the colour
        // is set.
        if (playerOneScript) playerOneScript->color = 1;
    }
    if (isPlayerTwoAI) {
        playerTwoScript = CreateAIScript(playerTwoScriptClassName);
        if (playerTwoScript) playerTwoScript->color = 2;
    }
}

void BoardScript::Update() {
    if (gameEnded) return;
    // The computer's turn is handled before the empty-list test, because its player reports the
    // lack of a move itself by returning kNoMove.
    if (IsComputerTurn()) {
        ComputerMove();
        return;
    }
    if (currentValidMoves.empty()) {
        GameOver();
        return;
    }
    // The flag keeps this from creating a new set of markers on each frame of the same turn.
    if (!posMovesShown) ShowPossibleMoves();
    if (GameManager::IsPlaying()) HandleTap();
}

void BoardScript::ShowPossibleMoves() {
    for (const Move& m : currentValidMoves) {
        engine::Log::Info("spawn");
        engine::GameObject* marker = engine::Instantiate(piecePrefab, transform());
        if (!marker) continue;
        marker->transform()->SetLocalPosition(SquarePosition(m.row, m.column));
        marker->transform()->SetLocalScale(kMarkerScale);
        if (auto* sr = marker->GetComponent<engine::SpriteRenderer>()) {
            // Markers come from the disc template, so the picture, tint and small scale are what
            // set them apart from real discs.
            sr->sprite = Picture(2);
            sr->color = kMarkerTint;
        }
        possibleMovesArray.emplace_back(marker);
    }
    posMovesShown = true;
}

void BoardScript::ClearPossibleMoves() {
    for (auto& marker : possibleMovesArray) engine::Destroy(marker);
    possibleMovesArray.clear();
    // Lets Update draw a fresh set at the next person's turn.
    posMovesShown = false;
}

void BoardScript::HandleTap() {
    engine::Vector2 screen;
    if (!PrimaryReleased(screen)) return;
    // A camera assigned by the scene takes precedence over the main camera.
    engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    const engine::Vector3 board0 = transform()->position();
    const float dx = world.x - board0.x;
    const float dy = world.y - board0.y;
    // The strict bounds keep floor within -4 to 3, and so both indices within 0 to 7. Written as a
    // negation, the test also rejects NaN.
    if (!(dx > -4 && dx < 4 && dy > -4 && dy < 4)) return;
    // Inverse of SquarePosition, with the row first. A tap at dx = 1.2, dy = -0.3 floors to 1 and
    // -1, giving column 5 and row 3, whose centre is (1.5, -0.5).
    const Move square{static_cast<int>(std::floor(dy)) + 4, static_cast<int>(std::floor(dx)) + 4};
    // A tap on a square that is not a legal move changes nothing, and the markers stay.
    if (std::find(currentValidMoves.begin(), currentValidMoves.end(), square) == currentValidMoves.end()) return;
    PlacePiece(square.column, square.row);
    ClearPossibleMoves();
}

void BoardScript::ComputerMove() {
    if (!GameManager::IsPlaying() || engine::Time::time < nextTimeToPlace) return;
    AIScript* player = turnNumber % 2 == 0 ? playerOneScript.get() : playerTwoScript.get();
    if (!player) return;  // made when the count-down ends
    // The turn number is passed along because after a pass the disc count no longer tells whose
    // move it is.
    const Move m = player->makeMove(currentValidMoves, board, turnNumber);
    if (m == kNoMove) {
        GameOver();
        return;
    }
    PlacePiece(m.column, m.row);
}

std::vector<Move> BoardScript::PlacePiece(int x, int y) {
    // Must come before the array accesses below, which have no range check of their own.
    if (x < 0 || x > 7 || y < 0 || y > 7) return BoardRules::PlacePiece(x, y);  // refused and logged there
    nextTimeToPlace = engine::Time::time + kComputerWait;
    // Taken before the base call hands the turn over. It is also the picture index: 0 for black, 1
    // for white.
    const int mover = turnNumber % 2;
    // a square is only ever placed on empty; an object left there would be lost
    if (boardGameObjects[y][x]) engine::Destroy(boardGameObjects[y][x]);
    engine::GameObject* disc = engine::Instantiate(piecePrefab, transform());
    if (disc) {
        disc->transform()->SetLocalPosition(SquarePosition(y, x));
        if (auto* d = disc->GetComponent<Disc>())
            d->SetPicture(Picture(static_cast<size_t>(mover)));
        else if (auto* sr = disc->GetComponent<engine::SpriteRenderer>())
            sr->sprite = Picture(static_cast<size_t>(mover));
    }
    boardGameObjects[y][x] = disc;

    const bool setUp = !gameStarted;
    // From here on turnNumber and currentValidMoves describe the next move, not this one.
    std::vector<Move> flips = BoardRules::PlacePiece(x, y);
    if (!setUp && !flips.empty()) FlipDiscs(flips, Picture(static_cast<size_t>(mover)));
    UpdateScoreboard();
    // Placements that leave turnNumber below 5 get no tap sound or banner; the first to reach 5 is
    // announced, and as 5 is odd, for player two.
    if (turnNumber < 5) return flips;
    Orvex::AudioAgent::PlaySoundIfAllowed(tap);
    // Read after the hand-over, so a pass is already counted. If black moves and white cannot
    // reply, next is player one again and the passer is player two.
    const Player next = turnNumber % 2 == 0 ? Player::PLAYER_1 : Player::PLAYER_2;
    AnnounceTurn(next);
    if (lastTurnPassed && UIPlayersTurn::instance) {
        const Player passer = next == Player::PLAYER_1 ? Player::PLAYER_2 : Player::PLAYER_1;
        UIPlayersTurn::instance->Notify(passer, kPassTexts[static_cast<int>(passer)]);
    }
    return flips;
}

void BoardScript::FlipDiscs(const std::vector<Move>& flips, engine::SpritePtr picture) {
    // The discs are looked up now and held as Refs, so one destroyed during the delay is skipped
    // when the flip begins.
    std::vector<engine::Ref<Disc>> discs;
    for (const Move& m : flips) {
        engine::GameObject* go = boardGameObjects[m.row][m.column].get();
        discs.emplace_back(go ? go->GetComponent<Disc>() : nullptr);
    }
    engine::Ref<BoardScript> self(this);
    // With a delay of 0.25 s and two half-turns of 0.1 s, the flip ends 0.45 s after the
    // placement, within the computer's wait of 1 s.
    Orvex::Commons::SetTimeout(
        this,
        [self, discs, picture] {
            if (!self) return;
            for (const auto& d : discs) {
                if (d) d->Flip(picture, kFlipHalfTime);
                Orvex::AudioAgent::PlaySoundIfAllowed(self->eat);
            }
        },
        kFlipDelay);
}

void BoardScript::UpdateScoreboard() {
    if (!UIScoreboard::instance) return;
    UIScoreboard::instance->UpdateScore(Player::PLAYER_1, CountDiscs(board, BoardSpace::BLACK));
    UIScoreboard::instance->UpdateScore(Player::PLAYER_2, CountDiscs(board, BoardSpace::WHITE));
}

void BoardScript::AnnounceTurn(Player seat) {
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(seat, true);
    if (!camera) return;
    engine::Camera* cam = camera.get();
    const engine::Color to = HexToColor(seat == Player::PLAYER_1 ? kPlayerOneColorHex : kPlayerTwoColorHex);
    // Stops the previous tint so that two tweens do not write the background colour at once; the
    // new one starts from the colour reached so far.
    if (cameraTint_) cameraTint_->Kill();
    cameraTint_ = engine::tween::Property(
        cam, [cam] { return cam->backgroundColor; }, [cam](engine::Color c) { cam->backgroundColor = c; }, to,
        kCameraTintTime);
}

void BoardScript::GameOver() {
    // Blue is the seat colour of the black discs and red that of the white ones.
    blueScore = CountDiscs(board, BoardSpace::BLACK);
    redScore = CountDiscs(board, BoardSpace::WHITE);
    if (blueScore > redScore)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, blueScore, redScore, 0, 0, kResultDelay, false);
    else if (redScore > blueScore)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, blueScore, redScore, 0, 0, kResultDelay, false);
    else
        GameManager::DeclareGamesDraw(blueScore, redScore, 0, 0, kResultDelay, false);
    // Stops Update from declaring the result again on the next frame.
    gameEnded = true;
}

void BoardScript::restartGame() { engine::SceneManager::LoadScene(0); }

}  // namespace MultiplayerGames::Reversi
