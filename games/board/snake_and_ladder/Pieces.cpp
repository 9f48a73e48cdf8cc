/*
 * Drives the visible side of a turn, with SnakeAndLadderManager as the hub between the components.
 * A die's SetImage asks the manager to move a piece, a Piece walks the path given to SetMovement
 * and then reports back through HandlePiece, and the manager's message event makes Turn update the
 * text, the tags and the highlight. When blue is played by the computer, Turn also starts the next
 * roll. The pointing hand runs on its own, tied to being enabled or disabled.
 */
#include "games/board/snake_and_ladder/Pieces.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/TextMesh.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/snake_and_ladder/SnakeAndLadderManager.h"

namespace SnakeAndLadder {

namespace {

SnakeAndLadderManager* Manager() { return SnakeAndLadderManager::instance.get(); }

}  // namespace

// The enum value doubles as the index into `colors`; a colour without an entry leaves the sprite
// as it was. The zone's child 1 must be the counter text, so the order of the zone's children
// matters.
void Piece::SetColors(PlayerSnakeAndLadder colour) {
    const auto i = static_cast<size_t>(colour);
    if (auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>(); sr && i < colors.size()) sr->color = colors[i];
    playerColor = colour;
    if (SnakeAndLadderManager* m = Manager())
        if (engine::Transform* zone = m->Zone(colour); zone && zone->childCount() > 1)
            txtCountTurnPlayer = zone->GetChild(1)->gameObject()->GetComponent<engine::TextMesh>();
}

// The path lists square indexes in walking order, and each must be valid in the manager's
// positions, which MoveWithPause indexes unchecked. An empty path does nothing.
void Piece::SetMovement(const std::vector<int>& path) {
    if (path.empty()) return;
    movePos = path;
    moveIndex = 0;
    moveCount = path.back();
    // The finisher is recorded as soon as the path is known, before the token has walked there.
    if (moveCount == kLastIndex)
        if (SnakeAndLadderManager* m = Manager()) m->HandleAddFinisher(playerColor);
    // Indexes start at 0 but players see squares from 1, so index 24 is shown as 25.
    if (engine::TextMesh* counter = txtCountTurnPlayer.get()) counter->text = std::to_string(moveCount + 1);
    StartCoroutine(MoveWithPause());
}

engine::Routine Piece::MoveWithPause() {
    walking_ = true;
    // A local copy, because the coroutine sleeps between frames and movePos can be replaced
    // meanwhile.
    const std::vector<int> path = movePos;
    for (size_t hop = 0; hop < path.size(); ++hop) {
        moveIndex = static_cast<int>(hop);
        // Looked up again on each hop, since the manager may have gone during the pause.
        SnakeAndLadderManager* m = Manager();
        if (!m || m->positions.empty()) break;
        const engine::Vector3 target = m->positions[static_cast<size_t>(path[hop])];
        const float step = speed * engine::Time::deltaTime;
        const double began = engine::Time::time;
        engine::Transform* t = transform();
        // A hop ends on arrival or after kHopTimeLimit, so a slow token cannot hold up the game.
        while ((t->position() - target).magnitude() > 0.001f && engine::Time::time - began < kHopTimeLimit) {
            t->SetPosition(engine::Vector3::MoveTowards(t->position(), target, step));
            engine::DOKill(t);
            auto pulse = engine::DOTween::Sequence();
            pulse->Append(engine::DOScale(t, kPulseScale, kPulseTime));
            pulse->Append(engine::DOScale(t, 1, kPulseTime));
            pulse->OnComplete([t] { t->SetLocalScale(engine::Vector3::one()); });
            co_await engine::NextFrame{};
        }
        // Stops the pulse and puts the token exactly on its square at normal size, even when the
        // time limit cut the hop short.
        engine::DOKill(t);
        t->SetLocalScale(engine::Vector3::one());
        t->SetPosition(target);
        const bool last = hop + 1 == path.size();
        engine::Ref<engine::AudioSource> sound = m->diceMove;
        if (last && path.size() > 1) {
            // a jump ends the walk: down a snake or up a ladder
            const int before = path[hop - 1], now = path[hop];
            // Neighbouring squares differ by 1, so any other last hop is a jump: 4 to 20 plays the
            // ladder sound, 20 to 5 the snake sound, and 4 to 5 keeps the ordinary one.
            if (now - before != 1) sound = now < before ? m->snake : m->ladder;
        }
        Orvex::AudioAgent::PlaySoundIfAllowed(sound);
        if (last) {
            engine::Ref<SnakeAndLadderManager> manager(m);
            // Scheduled before the final pause, so isWalking() can still be true when HandlePiece
            // runs. The reference is tested again because the call comes later.
            Orvex::Commons::WaitEndFrame(m, [manager] { if (manager) manager->HandlePiece(); });
        }
        co_await engine::WaitForSeconds{kHopPause};
    }
    walking_ = false;
}

// With an Animator this only starts the roll state, and the face and the move wait for a later
// SetImage call. Without one, SetImage runs at once.
void Die::Roll(int face) {
    if (SnakeAndLadderManager* m = Manager()) Orvex::AudioAgent::PlaySoundIfAllowed(m->rollDice);
    roll = face;
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) {
        animator->Play(kRollState, -1, 0);
    } else {
        SetImage();
    }
}

void Die::RandomImage() {
    auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!sr || die.empty()) return;
    // Changes the picture only; `roll` keeps the real result. The upper bound has to be exclusive,
    // as die.size() is not a valid index.
    sr->sprite = die[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(die.size())))];
}

// Shows face 1 to die.size() from index roll - 1, so a 6 uses die[5]. The manager is asked to move
// even if no picture could be set, so call this once per roll.
void Die::SetImage() {
    auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (sr && roll >= 1 && roll <= static_cast<int>(die.size())) sr->sprite = die[static_cast<size_t>(roll - 1)];
    if (SnakeAndLadderManager* m = Manager()) m->MovePiece();
}

engine::GameObject* Turn::DieOf(PlayerSnakeAndLadder colour) const {
    switch (colour) {
        case PlayerSnakeAndLadder::RED: return redPlayer.get();
        case PlayerSnakeAndLadder::BLUE: return bluePlayer.get();
        case PlayerSnakeAndLadder::GREEN: return greenPlayer.get();
        case PlayerSnakeAndLadder::YELLOW: return yellowPlayer.get();
    }
    return nullptr;
}

// Gives kDieTag to the die and zone of the colour on turn and kTileTag to the others. Child 2 of a
// zone is its highlight, shown only for that colour.
void Turn::Mark(PlayerSnakeAndLadder onTurn) {
    for (int i = 0; i < kColourCount; ++i) {
        const auto c = static_cast<PlayerSnakeAndLadder>(i);
        engine::GameObject* die = DieOf(c);
        if (!die) continue;
        const char* tag = c == onTurn ? SnakeAndLadderManager::kDieTag : SnakeAndLadderManager::kTileTag;
        die->SetTag(tag);
        engine::Transform* zone = die->transform()->parent();
        if (!zone) continue;
        zone->gameObject()->SetTag(tag);
        if (zone->childCount() > 2) zone->GetChild(2)->gameObject()->SetActive(c == onTurn);
    }
}

// Red is shown first without waiting for a message. The listener captures `this`, so its id is
// kept for OnDestroy to remove it; -1 means none was added.
void Turn::Start() {
    Mark(PlayerSnakeAndLadder::RED);
    if (engine::Text* t = mytext.get()) t->text = "RED'S TURN";
    if (SnakeAndLadderManager* m = Manager())
        listener_ = m->message.AddListener([this](PlayerSnakeAndLadder c) { UpdateMessage(c); });
}

void Turn::OnDestroy() {
    if (SnakeAndLadderManager* m = Manager(); m && listener_ >= 0) m->message.RemoveListener(listener_);
}

void Turn::UpdateMessage(PlayerSnakeAndLadder colour) {
    SnakeAndLadderManager* m = Manager();
    if (!m) return;
    if (engine::Text* t = mytext.get())
        t->text = m->hasGameFinished ? "GAME OVER" : std::string(ColourName(colour)) + "'S TURN";
    Mark(colour);
    // Blue is the computer's colour. Its roll is delayed, so the callback checks again that the
    // manager and die exist and that the game is still on.
    if (colour == PlayerSnakeAndLadder::BLUE && m->playWithBot && !m->hasGameFinished) {
        engine::Ref<SnakeAndLadderManager> manager(m);
        engine::Ref<engine::GameObject> blue = bluePlayer;
        Orvex::Commons::SetTimeout(
            this,
            [manager, blue] {
                if (!manager || !blue || manager->hasGameFinished) return;
                // Set before Die::Roll, which reaches the manager's MovePiece within the same call
                // when the die has no Animator.
                manager->roll = engine::Random::RangeInclusive(1, 6);
                if (Die* die = blue->GetComponent<Die>()) die->Roll(manager->roll);
                manager->canClick = false;
            },
            kComputerDelay);
    }
}

}  // namespace SnakeAndLadder

namespace MultiplayerGames {

// Clears any earlier tween, then starts at endPosX and swings to startPosX and back, a quarter of
// a second each way.
void HandSnakeAndLadder::OnEnable() {
    engine::Transform* t = transform();
    engine::DOKill(t);
    t->SetLocalPosition({endPosX, 0, 0});
    swing_ = engine::DOLocalMoveX(t, startPosX, kSwingTime)->SetLoops(-1, engine::LoopType::Yoyo);
}

void HandSnakeAndLadder::OnDisable() {
    // The swing loops without end, so it has to be killed here; OnEnable starts a new one.
    engine::DOKill(transform());
    swing_.reset();
}

}  // namespace MultiplayerGames
