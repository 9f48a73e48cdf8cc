/*
 * Runs a game of Orbito from the count-down's end to the declared result. A turn goes through
 * OnClickCell, which can relocate one opponent ball and places an own one, then OnClickMove, which
 * slides the balls a step, then HandleAfterMoveBall, which looks for a line, then a full board,
 * and otherwise passes the turn. The isMoveHightlight, isTickDone, isMoveDone and isOrbiting flags
 * decide which of these calls are accepted. The cells are the board state, a ball's colour being
 * its sprite's name. AIMove drives the same steps on timers.
 */
#include "games/board/orbito/OrbitoController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraTweens.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Orbito {

namespace {

struct LinePlacement {
    float rotation;
    engine::Vector2 position;
    bool diagonal;
};

// Where the winning bar lies over each line of the table.
constexpr LinePlacement kLinePlacements[kLines] = {
    {90, {0, 275}, false},  {90, {0, 125}, false}, {90, {0, -25}, false}, {90, {0, -175}, false},
    {0, {-230, 40}, false}, {0, {-75, 40}, false}, {0, {79, 40}, false},  {0, {234, 40}, false},
    {45, {0, 40}, true},    {135, {0, 40}, true},
};
// Opposite corner cells lie about 646 apart (464 across, 450 down) against 464 along a row, so a
// diagonal needs a longer bar.
constexpr engine::Vector2 kDiagonalLineSize{100, 950};

}  // namespace

engine::Color OrbitoController::HexToColor(const std::string& hex) { return SceneKit::HexColor(hex, engine::Color::white(), "Orbito"); }

void OrbitoController::Awake() {
    Instances = this;
    isMoveDone = true;
    isMoveHightlight = true;
}

void OrbitoController::OnDestroy() {
    // Another controller may already have taken over Instances, and its reference must survive
    // this one's end.
    if (Instances.get() == this) Instances = nullptr;
}

void OrbitoController::Start() {
    ShowOrbitGlow(false);
    if (line) {
        lineSize_ = line->rectTransform()->sizeDelta();
        line->gameObject()->SetActive(false);
    }
    if (board) board->sprite = boardDefault;
    std::array<int, kCells> map{};
    for (size_t i = 0; i < cells.size() && i < map.size(); ++i) {
        const CellOrbito* to = cells[i] ? cells[i]->cellWillMove.get() : nullptr;
        // A destination that is not among the cells stays -1, which IsPermutation rejects. The
        // error is only logged; play goes on.
        map[i] = -1;
        for (size_t j = 0; j < cells.size(); ++j)
            if (cells[j].get() == to) map[i] = static_cast<int>(j);
    }
    if (cells.size() != kCells || !IsPermutation(map)) engine::Log::Error("Orbito: the orbit map must send the sixteen cells to sixteen different cells");
    engine::Ref<OrbitoController> self(this);
    UICountDown::StartCountdown([self] {
        if (self) self->OnCountdownEnded();
    });
}

void OrbitoController::OnCountdownEnded() {
    GameManager::StartGame(true);
    isBlueTurn = true;
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Range leaves out its upper bound, as RandomCell relies on too, so this is 0 or 1. Only a 0
    // against the computer lets red open; two people always begin with blue.
    turnCount = engine::Random::Range(0, 2);
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->indexCell = static_cast<int>(i);
    TintCamera(kPlayerOneColorHex);
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(Player::PLAYER_1, true);
    if (playWithBot && turnCount == 0) {
        if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(Player::PLAYER_2, true);
        // Turning to red now, ahead of the delay, makes IsComputerTurn refuse a person's taps
        // during the second before AIMove.
        isBlueTurn = false;
        TintCamera(kPlayerTwoColorHex);
        engine::Ref<OrbitoController> self(this);
        After(kFirstComputerTurnDelay, [self] { self->AIMove(); });
    }
}

void OrbitoController::OnPersonTapCell(CellOrbito* cell) {
    if (!GameManager::IsPlaying() || isGameOver || isOrbiting || IsComputerTurn()) return;
    OnClickCell(cell);
}

void OrbitoController::OnPersonPressOrbit(bool blueButton) {
    if (!GameManager::IsPlaying() || isGameOver || isOrbiting || IsComputerTurn() || blueButton != isBlueTurn) return;
    OnClickMove();
}

void OrbitoController::OnClickCell(CellOrbito* cell) {
    if (!cell || isGameOver || isOrbiting) return;
    // With a ball selected, an empty cell is its destination. Tested before the placement below,
    // which would otherwise put down a new ball.
    if (!cell->isTicked && IsHaveCellHighlight(cell)) {
        Orvex::AudioAgent::PlaySoundIfAllowed(tapMoveEnemy);
        OnClickMoveHightlight(cell);
        isMoveHightlight = true;
        return;
    }
    const std::string own = isBlueTurn ? kBlueBallName : kRedBallName;
    if (cell->isTicked) {
        if (isMoveHightlight) return;
        // Keeps at most one cell outlined, as CellHightLight returns just the first it finds. So a
        // tap on an own ball drops the selection, and one on another opponent ball moves the
        // outline there.
        if (!cell->isHighlighted) RemoveAllOutLine();
        if (cell->SpriteName() == own) return;
        cell->SetHighlighted(!cell->isHighlighted);
        return;
    }
    if (isTickDone) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(pop);
    const auto& sprites = isBlueTurn ? blueSprite : redSprite;
    SetBall(cell, sprites.empty() ? nullptr : sprites.front());
    isTickDone = true;
    isMoveDone = false;
    ShowOrbitGlow(true);
}

bool OrbitoController::IsHaveCellHighlight(const CellOrbito* cell) const {
    if (!cell || cell->isTicked) return false;
    for (const auto& c : cells)
        if (c && c.get() != cell && c->isHighlighted) return true;
    return false;
}

CellOrbito* OrbitoController::CellHightLight() const {
    for (const auto& c : cells)
        if (c && c->isHighlighted) return c.get();
    return nullptr;
}

void OrbitoController::OnClickMoveHightlight(CellOrbito* destination) {
    CellOrbito* source = CellHightLight();
    if (source && destination && !destination->isTicked) {
        // Copied out first because ClearBall empties the image, and the sprite is what carries the
        // colour to the destination.
        const engine::SpritePtr sprite = source->imgCell ? source->imgCell->sprite : nullptr;
        ClearBall(source);
        SetBall(destination, sprite);
    }
    RemoveAllOutLine();
}

void OrbitoController::RemoveAllOutLine() {
    for (const auto& c : cells)
        if (c) c->SetHighlighted(false);
}

void OrbitoController::SetBall(CellOrbito* cell, const engine::SpritePtr& sprite) {
    cell->isTicked = true;
    if (cell->imgCell) {
        cell->imgCell->sprite = sprite;
        cell->imgCell->color = cell->imgCell->color.WithAlpha(1);
        cell->ball = cell->imgCell->gameObject();
    }
}

void OrbitoController::ClearBall(CellOrbito* cell) {
    cell->isTicked = false;
    cell->ball = nullptr;
    if (cell->imgCell) {
        cell->imgCell->color = cell->imgCell->color.WithAlpha(0);
        cell->imgCell->sprite = nullptr;
    }
}

void OrbitoController::ShowOrbitGlow(bool on) {
    // Index 0 is blue's glow, 1 is red's. On red's turn i = 1 gives false == false, so its glow
    // shows, while i = 0 gives true == false and stays dark.
    for (size_t i = 0; i < effectBtn.size(); ++i)
        if (effectBtn[i]) effectBtn[i]->SetActive(on && (i == 0) == isBlueTurn);
}

void OrbitoController::OnClickMove() {
    if (isMoveDone || isGameOver || isOrbiting) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(tap);
    if (board) board->sprite = boardRoll;
    RemoveAllOutLine();
    struct Noted {
        engine::SpritePtr sprite;
        engine::Ref<CellOrbito> from, to;
    };
    // Every cell is cleared before any ball lands. A ball's destination can be another ball's
    // source, so in a single pass a later ClearBall could wipe a ball that had just arrived.
    std::vector<Noted> noted;
    for (const auto& c : cells) {
        if (!c || !c->isTicked) continue;
        noted.push_back({c->imgCell ? c->imgCell->sprite : nullptr, c, c->cellWillMove});
        ClearBall(c.get());
    }
    isMoveDone = true;
    ShowOrbitGlow(false);
    isMoveHightlight = false;
    isOrbiting = true;
    engine::Ref<OrbitoController> self(this);
    for (const Noted& n : noted) {
        if (!n.from || !n.to) continue;
        const bool blue = n.sprite && n.sprite->name == kBlueBallName;
        engine::GameObject* copy = engine::Instantiate(blue ? blueBall : redBall, n.from->transform());
        if (!copy) {
            SetBall(n.to.get(), n.sprite);
            continue;
        }
        auto* rt = static_cast<engine::RectTransform*>(copy->transform());
        rt->SetAnchoredPosition({0, 0});
        // The copy starts at its source's centre and now belongs to the destination cell, where
        // anchored (0, 0) is that cell's centre; the tween to (0, 0) is thus the slide.
        rt->SetParent(n.to->transform(), true);
        engine::Ref<engine::GameObject> slid(copy);
        engine::Ref<CellOrbito> to = n.to;
        engine::SpritePtr sprite = n.sprite;
        engine::DOAnchorPos(rt, {0, 0}, kBallSlideTime)->OnComplete([self, slid, to, sprite] {
            if (self && to) self->SetBall(to.get(), sprite);
            if (self && self->board) self->board->sprite = self->boardDefault;
            if (slid) engine::Destroy(slid.get());
        });
    }
    // 0.85 seconds against the slide's 0.75 leaves the balls time to land, because the line check
    // reads the cells and would miss a ball still sliding.
    After(kOrbitTime, [self] { self->HandleAfterMoveBall(); });
}

void OrbitoController::HandleAfterMoveBall() {
    isOrbiting = false;
    // the result first: the turn does not pass once the game is decided
    if (CheckConditions()) return;
    if (IsFull(ReadBoard())) {
        isGameOver = true;
        Mute();
        // isGameOver is already set and After drops ordinary steps from then on, so the draw has
        // to pass evenAfterResult.
        After(kDrawDelay, [] { GameManager::DeclareGamesDraw(0, 0, 0, 0, -1, false); }, true);
        return;
    }
    PassTurnTo(!isBlueTurn);
    isTickDone = false;
}

void OrbitoController::PassTurnTo(bool blue) {
    isBlueTurn = blue;
    const Player seat = blue ? Player::PLAYER_1 : Player::PLAYER_2;
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(seat, true);
    TintCamera(blue ? kPlayerOneColorHex : kPlayerTwoColorHex);
    if (!blue && playWithBot) {
        engine::Ref<OrbitoController> self(this);
        After(kComputerTurnDelay, [self] { self->AIMove(); });
    }
}

bool OrbitoController::CheckIfAllCellsMatch(int lineIndex, const std::string& spriteName) const {
    if (lineIndex < 0 || lineIndex >= kLines) return false;
    for (int i : kAllConditions[static_cast<size_t>(lineIndex)]) {
        const auto& c = static_cast<size_t>(i) < cells.size() ? cells[static_cast<size_t>(i)] : engine::Ref<CellOrbito>();
        // An empty name is refused by itself, so a line of empty cells never matches, whatever
        // name is asked for.
        if (!c || c->SpriteName().empty() || c->SpriteName() != spriteName) return false;
    }
    return true;
}

bool OrbitoController::CheckConditions() {
    // One orbit can complete lines of both colours, and the lower line number then wins: with red
    // on row 0 and blue on row 3, l = 0 fails for blue and matches for red, so red wins.
    for (int l = 0; l < kLines; ++l) {
        for (const char* name : {kBlueBallName, kRedBallName}) {
            if (!CheckIfAllCellsMatch(l, name)) continue;
            engine::Log::Info("Condition met for array " + std::to_string(l) + ": " + name);
            isGameOver = true;
            Mute();
            Orvex::AudioAgent::PlaySoundIfAllowed(win);
            const bool blue = std::string(name) == kBlueBallName;
            GameManager::DeclareGamesWinner(blue ? Player::PLAYER_1 : Player::PLAYER_2, blue ? 1 : 0, blue ? 0 : 1, 0, 0,
                                            kWinDialogDelay, false);
            DrawLine(l);
            return true;
        }
    }
    return false;
}

void OrbitoController::DrawLine(int lineIndex) {
    if (!line || lineIndex < 0 || lineIndex >= kLines) return;
    const LinePlacement& p = kLinePlacements[lineIndex];
    engine::RectTransform* rt = line->rectTransform();
    rt->SetAnchoredPosition(p.position);
    rt->SetLocalRotation(engine::Quaternion::Euler(0, 0, p.rotation));
    rt->SetSizeDelta(p.diagonal ? kDiagonalLineSize : lineSize_);
    line->gameObject()->SetActive(true);
    drawnLine = lineIndex;
}

CellOrbito* OrbitoController::RandomCell(const std::function<bool(const CellOrbito&)>& which) const {
    std::vector<CellOrbito*> pool;
    for (const auto& c : cells)
        if (c && which(*c)) pool.push_back(c.get());
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

// Seconds from this call: a blue ball is outlined at 0 and moved at 0.75, a red one is placed at
// 1.25, and the orbit follows at 2.25. The placement step schedules the orbit, so a pause before
// it delays both.
void OrbitoController::AIMove() {
    if (isGameOver) return;
    auto empty = [](const CellOrbito& c) { return !c.isTicked; };
    if (!RandomCell(empty)) return;
    engine::Ref<OrbitoController> self(this);
    if (CellOrbito* enemy = RandomCell([](const CellOrbito& c) { return c.SpriteName() == kBlueBallName; })) {
        RemoveAllOutLine();
        enemy->SetHighlighted(true);
        engine::Ref<CellOrbito> destination = RandomCell(empty);
        After(kComputerMoveEnemyAt, [self, destination] {
            if (destination) self->OnClickMoveHightlight(destination.get());
        });
    }
    After(kComputerPlaceAt, [self, empty] {
        // Picked now, not earlier, because the relocation fills one cell and empties another. Its
        // outline must be gone too, or OnClickCell would take this cell as a relocation's
        // destination.
        CellOrbito* cell = self->RandomCell(empty);
        if (!cell) return;
        self->OnClickCell(cell);
        self->After(kComputerOrbitAfterPlace, [self] { self->OnClickMove(); });
    });
}

Board OrbitoController::ReadBoard() const {
    Board b{};
    for (size_t i = 0; i < cells.size() && i < b.size(); ++i) {
        if (!cells[i]) continue;
        const std::string& name = cells[i]->SpriteName();
        b[i] = name == kBlueBallName ? Ball::Blue : name == kRedBallName ? Ball::Red : Ball::None;
    }
    return b;
}

void OrbitoController::TintCamera(const char* hex) {
    if (camera) engine::DOColor(camera.get(), HexToColor(hex), kTintTime);
}

void OrbitoController::Mute() {
    for (auto* s : {pop.get(), tap.get(), tapMoveEnemy.get()})
        if (s) s->SetVolume(0);
}

// Steps may use self unchecked, because it is tested just before they run. So is the result, which
// drops a step that was still waiting when the game ended.
void OrbitoController::After(float delay, std::function<void()> step, bool evenAfterResult) {
    engine::Ref<OrbitoController> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self, step, evenAfterResult] {
            if (!self) return;
            auto run = [self, step, evenAfterResult] {
                if (self && (evenAfterResult || !self->isGameOver)) step();
            };
            // a step that falls due during a pause runs when play resumes
            if (GameManager::IsPlaying())
                run();
            else
                Orvex::Commons::WaitUntil(self.get(), run, [] { return GameManager::IsPlaying(); });
        },
        delay);
}

}  // namespace MultiplayerGames::Orbito
