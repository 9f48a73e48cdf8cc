/*
 * Runs a round of hare and hounds, from the countdown through the choice of side to the win
 * animation. Taps and computer moves both end in PlayMove, which changes boardData, redraws,
 * passes the turn and asks the free rule functions whether the round is decided. The turn holds
 * one of two opposite side values, and SeatOf maps a side to a player according to the choice made
 * on the panel. SetupGame must run before any move, because the rules read the movableList it
 * builds.
 */
#include "games/board/hare_and_hounds/HareHoundsController.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/CameraTweens.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::HareAndHounds {

namespace {

engine::Color HexToColor(const std::string& hex) { return SceneKit::HexColor(hex, engine::Color::white(), "HareAndHounds"); }

// Returns a reference, so the fallback has to be a static string; a temporary would dangle once
// the function returned.
const std::string& SpriteName(const engine::Image* image) {
    static const std::string none;
    return image && image->sprite ? image->sprite->name : none;
}

}  // namespace

void HareHoundsController::Awake() {
    engine::Ref<HareHoundsController> self(this);
    UICountDown::StartCountdown([self] {
        if (self) self->OnCountdownEnded();
    });
}

void HareHoundsController::OnCountdownEnded() {
    // The game is started before the panel appears because OnClickTab ignores taps unless
    // GameManager reports that play is running.
    GameManager::StartGame(true);
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    SetupGame();
    if (tabSelect) tabSelect->gameObject()->SetActive(true);
}

void HareHoundsController::Update() {
#ifdef GH_DEVELOPMENT_BUILD
    if (!sideChosen || isGameOver) return;
    // BotMove plays for whichever side is to move, so this key also makes a human player's move.
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) BotMove(kDebugBotDepth);
    if (engine::Input::GetKeyDown(engine::KeyCode::B) && !posVisualizer.empty() && posVisualizer[0] &&
        posVisualizer[0]->img) {
        if (auto* rt = posVisualizer[0]->img->rectTransform()) engine::DOAnchorPos(rt, {kHareRunDistance, 0}, kHareRunTime);
    }
#endif
}

void HareHoundsController::SetupGame() {
    boardData = StartBoard();
    turn = kHounds;
    turnCount = 0;
    // Equal and negative values mark that no move has been made, so the SyncView below draws the
    // board without a sound or a slide.
    fromData = toData = -1;
    selectingIndex = -1;
    SyncView();
    // each point's joined points by their place among the points, in the scene's order
    movableList.assign(posVisualizer.size(), {});
    // If the point at place 0 lists the points at places 1 and 3, movableList[0] becomes {1, 3}.
    // Joined points that aren't in posVisualizer give -1 and are dropped. The order of
    // posVisualizer therefore has to match the indexing of boardData.
    for (size_t i = 0; i < posVisualizer.size(); ++i) {
        if (!posVisualizer[i]) continue;
        for (const auto& joined : posVisualizer[i]->listPos) {
            const int index = IndexOf(joined.get());
            if (index >= 0) movableList[i].push_back(index);
        }
    }
    WriteTurnCount();
}

// Compares by identity, not by position or name, and gives -1 when the point isn't listed.
int HareHoundsController::IndexOf(const PosHareHound* point) const {
    for (size_t i = 0; i < posVisualizer.size(); ++i)
        if (posVisualizer[i].get() == point) return static_cast<int>(i);
    return -1;
}

// With isClickWolf true, the hounds belong to PLAYER_1 and the hare to PLAYER_2; with it false,
// the two swap. Meaningful only once a side has been chosen.
Player HareHoundsController::SeatOf(int side) const {
    const bool firstPlayer = side == kHounds ? isClickWolf : !isClickWolf;
    return firstPlayer ? Player::PLAYER_1 : Player::PLAYER_2;
}

// The computer always sits in the PLAYER_2 seat, so which animal it plays follows from the first
// player's choice.
bool HareHoundsController::IsComputerSide(int side) const { return playWithBot && SeatOf(side) == Player::PLAYER_2; }

void HareHoundsController::TintCamera(const char* hex) {
    if (!camera) return;
    engine::DOColor(camera.get(), HexToColor(hex), kTintTime);
}

void HareHoundsController::OnClickTab(int id) {
    // The panel takes time to fade, so sideChosen makes a second tap in that time do nothing.
    if (sideChosen || !GameManager::IsPlaying()) return;
    sideChosen = true;
    if (id == 0) {
        boardType = 0;
        TintCamera(kPlayerOneColorHex);
        isClickWolf = true;
    } else {
        boardType = 1;
        TintCamera(kPlayerTwoColorHex);
        isClickWolf = false;
        // The hounds move first. Here they belong to PLAYER_2, so against the computer nobody
        // would open the round without this call. In the other branch the human holds the hounds
        // and opens by tapping.
        if (playWithBot) ScheduleBotMove();
    }
    // boardType selects the sprite set, so the pieces are redrawn once it is known.
    SyncView();
    if (tabSelect) {
        engine::Ref<engine::Image> panel = tabSelect;
        engine::DOFade(panel.get(), 0, kPanelFadeTime)->OnComplete([panel] {
            if (panel) panel->gameObject()->SetActive(false);
        });
        // the buttons on the panel go with it, and the board answers at once
        if (auto* group = panel->GetComponent<engine::CanvasGroup>()) {
            group->interactable = false;
            group->blocksRaycasts = false;
            engine::DOFade(group, 0, kPanelFadeTime);
        }
    }
}

void HareHoundsController::OnClickTo(int point) {
    if (isGameOver || !sideChosen || !GameManager::IsPlaying() || IsComputerSide(turn)) return;
    if (point < 0 || point >= kPoints) {
        engine::Log::Error("HareAndHounds: no point " + std::to_string(point));
        return;
    }
    const size_t p = static_cast<size_t>(point);
    // With a point selected, tapping an empty one is an attempt to move. A refused move returns
    // with the selection kept, so another target can be tapped straight away.
    if (selectingIndex >= 0 && boardData[p] == 0) {
        if (!ValidateMove(selectingIndex, point, turn, boardData)) return;
        const int from = selectingIndex;
        selectingIndex = -1;
        PlayMove(from, point);
        return;
    }
    // Puts the previously selected point back to its plain sprite before another is highlighted.
    // Tapping the selected point again leaves it selected.
    if (selectingIndex >= 0 && selectingIndex != point) {
        const auto& old = posVisualizer[static_cast<size_t>(selectingIndex)];
        if (old && old->img) old->img->sprite = SpriteOf(boardData[static_cast<size_t>(selectingIndex)], 0);
    }
    selectingIndex = point;
    if (posVisualizer[p] && posVisualizer[p]->img) posVisualizer[p]->img->sprite = SpriteOf(boardData[p], 1);
}

bool HareHoundsController::ValidateMove(int from, int to, int side, const Board& board) const {
    return HareAndHounds::ValidateMove(from, to, side, board, movableList);
}

// With a board given, only that board changes. With null, the live board changes and the move is
// remembered in fromData and toData for SyncView to animate. The namespace prefix is needed, since
// the bare name would find this member instead of the free function.
void HareHoundsController::PerformMove(int from, int to, Board* board) {
    if (board) {
        HareAndHounds::PerformMove(from, to, *board);
        return;
    }
    HareAndHounds::PerformMove(from, to, boardData);
    fromData = from;
    toData = to;
}

int HareHoundsController::CheckWinCondition(const Board& board) const { return HareAndHounds::CheckWinCondition(board); }

std::vector<Int3> HareHoundsController::PerformBestMove(int depth, int side, const Board& board) const {
    return HareAndHounds::PerformBestMove(depth, side, board, movableList);
}

// The order matters: SyncView needs the move PerformMove has just recorded, and Outcome is given
// the side now to move and the count including this move. A result of 0 means play goes on.
void HareHoundsController::PlayMove(int from, int to) {
    PerformMove(from, to);
    SyncView();
    turn = -turn;
    HandleChangeColor(turn);
    ++turnCount;
    WriteTurnCount();
    const int result = Outcome(boardData, turn, turnCount, movableList);
    if (result != 0) {
        EndGame(result);
        return;
    }
    if (IsComputerSide(turn)) ScheduleBotMove();
}

void HareHoundsController::ScheduleBotMove() {
    engine::Ref<HareHoundsController> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            // The round may end or the controller may go away during the delay, so both are
            // checked again when it runs out.
            if (!self || self->isGameOver) return;
            // a move that falls due during a pause is made when play resumes
            Orvex::Commons::WaitUntil(
                self.get(),
                [self] {
                    if (self) self->BotMove(kBotDepth);
                },
                [self] { return !self || self->isGameOver || GameManager::IsPlaying(); });
        },
        engine::Random::Range(kBotWaitMin, kBotWaitMax));
}

void HareHoundsController::BotMove(int depth) {
    if (isGameOver) return;
    const std::vector<Int3> scored = PerformBestMove(depth, turn, boardData);
    // Yields an index into scored, negative when there is nothing to pick. In the chosen entry, x
    // is the point moved from and y the point moved to.
    const int pick = ChooseMove(scored, turn);
    if (pick < 0) {
        // never reached in play: a side without a move has already lost
        engine::Log::Error("HareAndHounds: the side to move has no move");
        return;
    }
    const Int3& m = scored[static_cast<size_t>(pick)];
    PlayMove(m.x, m.y);
}

void HareHoundsController::EndGame(int result) {
    // Set first, since taps and pending computer moves check it before touching the board.
    isGameOver = true;
    const Player winner = SeatOf(result == kHounds ? kHounds : kHare);
    const bool blueWins = winner == Player::PLAYER_1;
    // If the hare wins while PLAYER_1 holds the hounds, the winner is PLAYER_2 and the two scores
    // passed are 0 and 1.
    GameManager::DeclareGamesWinner(winner, blueWins ? 1 : 0, blueWins ? 0 : 1, 0, 0, kResultDelay, false);
    engine::Ref<HareHoundsController> self(this);
    if (result == kHare) {
        Orvex::AudioAgent::PlaySoundIfAllowed(hareWin);
        Orvex::Commons::SetTimeout(this, [self] { if (self) self->HandleHareWin(); }, kEndAnimationDelay);
    } else {
        Orvex::AudioAgent::PlaySoundIfAllowed(houndsWin);
        Orvex::Commons::SetTimeout(this, [self] { if (self) self->HandleWolfWin(); }, kEndAnimationDelay);
    }
}

const engine::SpritePtr& HareHoundsController::SpriteOf(int value, int state) const {
    // Limits the value to the two sprite kinds: -1 and 0 give 0, while 1 and above give 1. An
    // empty point gets a sprite too, but SyncView hides its image.
    const int kind = value < 0 ? 0 : (value > 1 ? 1 : value);
    return characterStates[static_cast<size_t>(boardType & 1)][static_cast<size_t>(kind)][static_cast<size_t>(state & 1)];
}

void HareHoundsController::SyncView() {
    for (size_t i = 0; i < posVisualizer.size() && i < boardData.size(); ++i) {
        if (!posVisualizer[i] || !posVisualizer[i]->img) continue;
        engine::Image* image = posVisualizer[i]->img.get();
        image->sprite = SpriteOf(boardData[i], 0);
        image->SetEnabled(boardData[i] != 0);
    }
    // Past this line the last recorded move is shown with sound and slide. The pair isn't cleared
    // afterwards, so another call without a new move would play them again.
    if (fromData == toData || fromData < 0 || toData < 0) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(move);
    PosHareHound* source = posVisualizer[static_cast<size_t>(fromData)].get();
    PosHareHound* destination = posVisualizer[static_cast<size_t>(toData)].get();
    if (!source || !destination || !source->img || !destination->img) return;
    engine::Ref<engine::Image> landed = destination->img;
    // Hidden until the slide ends, otherwise the piece would show at its destination and on the
    // way there at once.
    landed->SetEnabled(false);
    // a stand-in of the moving piece, filling the source point, then slid onto the destination
    engine::GameObject* copy = engine::GameObject::CreateWith<engine::RectTransform>("Slide", source->transform());
    auto* rt = static_cast<engine::RectTransform*>(copy->transform());
    const engine::RectTransform* like = source->img->rectTransform();
    rt->SetAnchors(like->anchorMin(), like->anchorMax());
    rt->SetSizeDelta(like->sizeDelta());
    rt->SetAnchoredPosition({0, 0});
    auto* image = copy->AddComponent<engine::Image>();
    image->sprite = landed->sprite;
    image->color = source->img->color;
    image->raycastTarget = false;
    // Reparenting with the world position kept leaves the copy over the source, now measured from
    // the destination. Sliding to {0, 0} then brings it onto the target point.
    rt->SetParent(destination->transform(), true);
    engine::Ref<engine::GameObject> slid(copy);
    engine::DOAnchorPos(rt, {0, 0}, kSlideTime)->OnComplete([slid, landed] {
        if (slid) engine::Destroy(slid.get());
        if (landed) landed->SetEnabled(true);
    });
}

void HareHoundsController::HandleChangeColor(int side) {
    const Player seat = SeatOf(side);
    TintCamera(seat == Player::PLAYER_2 ? kPlayerTwoColorHex : kPlayerOneColorHex);
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(seat, true);
}

void HareHoundsController::HandleHareWin() {
    for (const auto& point : posVisualizer) {
        if (!point || !point->img) continue;
        const std::string& name = SpriteName(point->img.get());
        // The hare is found by sprite name, so renaming either sprite asset would leave it
        // standing still.
        if (name != "Rabbit Blue" && name != "Rabbit Red") continue;
        auto* rt = point->img->rectTransform();
        const engine::Vector3 up = rt->up();
        // The target lies opposite the image's own up direction: with up at (0, 1) it is (0,
        // -kHareRunDistance). It is an absolute anchored position, not an offset from the current
        // one.
        engine::DOAnchorPos(rt, {-kHareRunDistance * up.x, -kHareRunDistance * up.y}, kHareRunTime);
        // gone by the time it leaves the board, not left standing below it on the result screen
        engine::DOFade(point->img.get(), 0, kHareRunTime * kHareFadeShare);
    }
}

void HareHoundsController::HandleWolfWin() {
    std::vector<engine::Ref<engine::Transform>> hounds;
    for (const auto& point : posVisualizer) {
        if (!point || !point->img) continue;
        const std::string& name = SpriteName(point->img.get());
        int shown = 0;
        for (const auto& other : posVisualizer)
            if (other && other->img && SpriteName(other->img.get()) == name) ++shown;
        // The hounds are recognised as the sprite name found on exactly three points, which works
        // for either sprite set. Hidden images are counted as well.
        if (shown == 3) hounds.emplace_back(point->img->transform());
    }
    for (const auto& t : hounds) engine::DOScale(t.get(), kHoundsPulseScale, kHoundsPulseTime);
    // Starts the shrink back to normal size when the growth is due to finish; each image is
    // checked again, as it may be gone by then.
    engine::DOVirtual::DelayedCall(
        kHoundsPulseTime,
        [hounds] {
            for (const auto& t : hounds)
                if (t) engine::DOScale(t.get(), 1.0f, kHoundsPulseTime);
        },
        true);
}

void HareHoundsController::WriteTurnCount() {
    const std::string text = kTurnPrefix + std::to_string(turnCount);
    if (turnCountTxt) turnCountTxt->SetText(text);
    if (turnCountTxt1) turnCountTxt1->SetText(text);
}

}  // namespace MultiplayerGames::HareAndHounds
