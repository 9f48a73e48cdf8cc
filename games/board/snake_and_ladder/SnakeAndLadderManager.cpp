/*
 * Runs a match from the countdown to the result: it builds the board rules and one token per
 * colour, then cycles through tap, roll, move and next turn. TapAt stores a roll for the colour on
 * turn and closes input; MovePiece feeds that roll to the board, hands the returned path to the
 * token and passes the turn. A timer then reopens input and announces the next colour through
 * `message`, which moves the hand. `players` holds just the colours still racing, so
 * `currentPlayer` is an index into that shrinking list and not a colour value.
 */
#include "games/board/snake_and_ladder/SnakeAndLadderManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "framework/scheduling/Commons.h"
#include "games/board/snake_and_ladder/Pieces.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"

namespace SnakeAndLadder {

using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

void SnakeAndLadderManager::Awake() { instance = this; }

void SnakeAndLadderManager::Start() {
    // The callback tests this handle, so a manager destroyed during the countdown is not started.
    // Until BeginPlay sets `canClick`, Update ignores presses.
    engine::Ref<SnakeAndLadderManager> self(this);
    MultiplayerGames::UICountDown::StartCountdown([self] {
        if (self) self->BeginPlay();
    });
}

// The clamp keeps the index inside the list whatever `currentPlayer` holds; an empty list yields
// RED, so callers still get a usable colour.
PlayerSnakeAndLadder SnakeAndLadderManager::CurrentColour() const {
    if (players.empty()) return PlayerSnakeAndLadder::RED;
    return players[static_cast<size_t>(std::clamp(currentPlayer, 0, static_cast<int>(players.size()) - 1))];
}

engine::Transform* SnakeAndLadderManager::Zone(PlayerSnakeAndLadder colour) const {
    if (transform()->childCount() == 0) return nullptr;
    engine::Transform* zones = transform()->GetChild(0);
    // The enum value doubles as the child index, so the zones must be created in RED, BLUE, GREEN,
    // YELLOW order.
    const int i = static_cast<int>(colour);
    return i < zones->childCount() ? zones->GetChild(i) : nullptr;
}

void SnakeAndLadderManager::SetUpPositions() {
    // The path zigzags up from startPos, whose z every square keeps. Index 9 ends the first row 9
    // * 0.48 = 4.32 to the right, index 10 lies right above it, and 11 to 19 walk back to the left
    // edge.
    positions.assign(kSquares, startPos);
    // each square from its predecessor: along the row, or one step up at a row's end
    for (int i = 1; i < kSquares; ++i) {
        engine::Vector3 p = positions[static_cast<size_t>(i - 1)];
        if (i % 10 == 0)
            p.y += kSquareSize;
        else
            p.x += (i / 10) % 2 == 0 ? kSquareSize : -kSquareSize;
        positions[static_cast<size_t>(i)] = p;
    }
}

void SnakeAndLadderManager::SetUpLadders() { joints = DefaultJoints(); }

void SnakeAndLadderManager::BeginPlay() {
    GameManager::StartGame(true);
    currentPlayer = 0;
    hasGameFinished = false;
    canClick = true;
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Positions and joints come first: the board reads the joints in its constructor, and
    // HandlePiece places the tokens from `positions`.
    SetUpPositions();
    SetUpLadders();
    myboard = std::make_unique<BoardSnakeAndLadder>(joints);
    players.clear();
    pieces.clear();
    std::vector<PlayerSnakeAndLadder> colours = {PlayerSnakeAndLadder::RED, PlayerSnakeAndLadder::BLUE};
    switch (GameManager::levelMode) {
        case LevelMode::THREE_PLAYER: colours.push_back(PlayerSnakeAndLadder::GREEN); break;
        case LevelMode::FOUR_PLAYER:
            colours.push_back(PlayerSnakeAndLadder::GREEN);
            colours.push_back(PlayerSnakeAndLadder::YELLOW);
            break;
        default: break;
    }
    if (greenZone) greenZone->SetActive(colours.size() >= 3);
    if (yellowZone) yellowZone->SetActive(colours.size() >= 4);
    for (PlayerSnakeAndLadder c : colours) {
        players.push_back(c);
        engine::GameObject* go = engine::Instantiate(gamePiece, startPos, engine::Quaternion::identity());
        Piece* piece = go ? go->GetComponent<Piece>() : nullptr;
        if (!piece) {
            engine::Log::Error("SnakeAndLadder: the token template has no Piece");
            // The colour stays in `players` without a token; its turns still run, since MovePiece
            // checks the piece before moving it.
            continue;
        }
        pieces[c] = piece;
        piece->SetColors(c);
        listPlayer.push_back(piece);
    }
    // Waits until the loop is done, because it needs the full list to see which tokens share a
    // square.
    HandlePiece();
    message.AddListener([this](PlayerSnakeAndLadder c) { PointHand(c); });
    PointHand(CurrentColour());
}

void SnakeAndLadderManager::Update() {
    if (hasGameFinished || !canClick) return;
    if (const auto press = MultiplayerGames::SceneKit::PressedThisFrame()) TapAt(*press);
}

void SnakeAndLadderManager::TapAt(engine::Vector2 screen) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || hasGameFinished || !canClick) return;
    const engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
    if (!hit || !hit->gameObject()->CompareTag(kDieTag)) return;
    engine::GameObject* hitObject = hit->gameObject();
    Die* die = hitObject->GetComponent<Die>();
    // The collider may sit on a zone instead of on the die, which is then the zone's first child.
    if (!die && hitObject->transform()->childCount() > 0)
        die = hitObject->transform()->GetChild(0)->gameObject()->GetComponent<Die>();
    if (!die) return;
    // the computer's die is its own: a tap before it rolls would roll for it, and it would roll again
    if (playWithBot) {
        engine::Transform* blue = Zone(PlayerSnakeAndLadder::BLUE);
        if (blue && die->transform()->IsChildOf(blue)) return;
    }
    roll = engine::Random::RangeInclusive(1, 6);
    hasRolled[static_cast<size_t>(CurrentColour())] = true;
    if (hand) hand->SetActive(false);
    die->Roll(roll);
    // Stays closed until MovePiece's timer reopens it, so a second tap cannot replace `roll`
    // before it is applied.
    canClick = false;
}

void SnakeAndLadderManager::PassTurn() {
    if (!players.empty()) currentPlayer = (currentPlayer + 1) % static_cast<int>(players.size());
}

void SnakeAndLadderManager::MovePiece() {
    if (!myboard || players.empty()) return;
    const PlayerSnakeAndLadder colour = CurrentColour();
    // An empty path means the roll would overshoot the last square: the token stays and the turn
    // is lost. A six earns no extra turn.
    const std::vector<int> path = myboard->UpdateBoard(colour, roll);
    if (path.empty()) {
        PassTurn();
    } else {
        if (Piece* piece = pieces[colour].get()) piece->SetMovement(path);
        if (path.back() == kLastIndex) {
            // Removing the finisher shifts the later colours down, so the turn restarts at the
            // first one left: when BLUE leaves RED, BLUE, GREEN, RED is next. With one colour left
            // the match is over.
            players.erase(std::find(players.begin(), players.end(), colour));
            currentPlayer = 0;
            if (players.size() == 1) hasGameFinished = true;
        } else {
            PassTurn();
        }
    }
    engine::Ref<SnakeAndLadderManager> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            // Input opens before the listeners run. The colour is read here, not when the timer
            // was set; after the last finish `hasGameFinished` still blocks taps.
            self->canClick = true;
            self->message.Invoke(self->CurrentColour());
        },
        kNextTurnDelay);
}

void SnakeAndLadderManager::HandleAddFinisher(PlayerSnakeAndLadder colour) {
    listOfFinishers.push_back(colour);
    engine::Ref<SnakeAndLadderManager> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self || self->listOfFinishers.empty()) return;
            // The front is the first finisher, even if another colour is added during the delay.
            // The single 1 among the four numbers stands in the winner's slot, the third for
            // PLAYER_3.
            switch (self->listOfFinishers.front()) {
                case PlayerSnakeAndLadder::RED: GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, -1, false); break;
                case PlayerSnakeAndLadder::BLUE: GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, -1, false); break;
                case PlayerSnakeAndLadder::GREEN: GameManager::DeclareGamesWinner(Player::PLAYER_4, 0, 0, 0, 1, -1, false); break;
                case PlayerSnakeAndLadder::YELLOW: GameManager::DeclareGamesWinner(Player::PLAYER_3, 0, 0, 1, 0, -1, false); break;
            }
        },
        kResultDelay);
}

void SnakeAndLadderManager::HandlePiece() {
    static const engine::Vector3 kOffsets[4] = {{kSharedOffset, kSharedOffset, kSharedOffset},
                                                {-kSharedOffset, -kSharedOffset, -kSharedOffset},
                                                {kSharedOffset, -kSharedOffset, 0},
                                                {-kSharedOffset, kSharedOffset, 0}};
    // A tween still running would pull a token away from the place set below.
    for (auto& p : listPlayer)
        if (p) engine::DOKill(p->transform());
    std::map<int, std::vector<Piece*>> groups;
    for (auto& p : listPlayer)
        if (p) groups[p->moveCount].push_back(p.get());
    for (auto& [index, group] : groups) {
        const engine::Vector3 at = positions.empty() ? startPos : positions[static_cast<size_t>(std::clamp(index, 0, kLastIndex))];
        if (group.size() == 1) {
            group[0]->transform()->SetLocalScale(engine::Vector3::one());
            group[0]->transform()->SetPosition(at);
            continue;
        }
        for (size_t i = 0; i < group.size(); ++i) {
            group[i]->transform()->SetLocalScale(engine::Vector3::one() * kSharedScale);
            // The first two offsets are opposite corners, so a pair sits diagonally around the
            // centre.
            group[i]->transform()->SetPosition(at + kOffsets[i % 4]);
        }
    }
}

void SnakeAndLadderManager::PointHand(PlayerSnakeAndLadder colour) {
    engine::GameObject* h = hand.get();
    if (!h) return;
    engine::Transform* zone = Zone(colour);
    const bool show = !hasGameFinished && !IsComputer(colour) && !hasRolled[static_cast<size_t>(colour)] && zone &&
                      zone->childCount() > 0;
    // Hidden before the test, so a computer's turn or a finished match leaves no hand at the
    // previous seat.
    h->SetActive(false);
    if (!show) return;
    engine::Transform* die = zone->GetChild(0);
    // the hand sits beside the die, turned with its zone, so it points from the seat's side
    h->transform()->SetParent(zone, false);
    h->transform()->SetLocalPosition(die->localPosition());
    h->SetActive(true);
}

}  // namespace SnakeAndLadder
