/*
 * Runs a round of the pair-matching card game: it deals the cards, takes taps or computer moves,
 * and shows what the rules decide. Taps pass through PointerDown, which applies the cool-down,
 * while the computer calls Hit directly and waits by its own delays. Hit asks the table for the
 * outcome first, then plays the flips, sounds, scoring and delayed follow-ups. A card's index
 * links its entry in cards to its slot in the table, so both must keep the same order.
 */
#include "games/reflex/card_harmony/CardHarmonyLM.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/card_harmony/CardController.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/PlayersTurn.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::CardHarmony {

bool CardHarmonyLM::AgainstTheComputer() const { return GameManager::levelMode == LevelMode::VS_COMPUTER; }

void CardHarmonyLM::Start() {
    Deal();
    characterMask = engine::LayerMask::GetMask({"Characters"});
    engine::Ref<CardHarmonyLM> self(this);
    // Play opens only when the countdown ends; until then Update returns early and taps do
    // nothing.
    UICountDown::StartCountdown([self] {
        GameManager::StartGame(true);
        if (self) self->ShowTurn();
    });
}

void CardHarmonyLM::Deal() {
    engine::Transform* t = transform();
    // The count and the slot positions are taken before any card is made, because the cards become
    // children of the same transform.
    const int n = t->childCount();
    CardRules::ShuffleSlots(n, engine::Random::Shared(), [t](int from, int to) {
        if (engine::Transform* slot = t->GetChild(from)) slot->SetSiblingIndex(to);
    });
    std::vector<engine::Vector3> slots;
    for (int i = 0; i < n; ++i) slots.push_back(t->GetChild(i)->position());
    cards.assign(static_cast<size_t>(n), nullptr);
    std::vector<int> types(static_cast<size_t>(n), -1);
    if (cardTemplates.empty()) {
        table = CardRules::Table(types);
        return;
    }
    // Neighbouring slots get the same picture, and the shuffle above is what scatters them over
    // the table. With an odd count the last slot stays empty, with type -1 and a null card.
    // Several pairs may draw the same picture.
    for (int i = 0; i + 1 < n; i += 2) {
        const int type = engine::Random::Range(0, static_cast<int>(cardTemplates.size()));
        for (int s : {i, i + 1}) {
            // Cards start at the world origin, face down to match the controller's initial 180
            // degrees, and slide out to their slots.
            engine::GameObject* go = engine::Instantiate(cardTemplates[static_cast<size_t>(type)], engine::Vector3::zero(),
                                                         engine::Quaternion::Euler(0, 180, 0), t);
            CardController* card = go ? go->GetComponent<CardController>() : nullptr;
            if (!card) continue;
            card->type = type;
            card->index = s;
            types[static_cast<size_t>(s)] = type;
            engine::DOMove(go->transform(), slots[static_cast<size_t>(s)], kDealMoveSeconds);
            // Eight values from -360 to 270 degrees: each of the four resting directions comes up
            // twice, such as -270 and 90, so all are equally likely.
            card->TurnTo(static_cast<float>(engine::Random::RangeInclusive(-4, 3) * 90), kDealTurnSeconds);
            cards[static_cast<size_t>(s)] = card;
        }
    }
    table = CardRules::Table(types);
}

void CardHarmonyLM::ShowTurn() {
    if (UIPlayersTurn* banner = UIPlayersTurn::instance) banner->Animate(table.isPlayer2sTurn ? Player::PLAYER_2 : Player::PLAYER_1, true);
}

void CardHarmonyLM::Update() {
    if (!GameManager::IsPlaying()) return;
    // Red's turn accepts pointers only when a second person plays it; otherwise it belongs to the
    // computer.
    if (!table.isPlayer2sTurn || GameManager::levelMode == LevelMode::TWO_PLAYER) {
        const auto& touches = engine::Input::touches();
        // The mouse is read only without touches, so one press is not handled twice.
        if (!touches.empty()) {
            for (const engine::Touch& touch : touches) PointerDown(touch.position.x, touch.position.y);
        } else if (engine::Input::GetMouseButton(0)) {
            const engine::Vector3 p = engine::Input::mousePosition();
            PointerDown(p.x, p.y);
        }
    }
    coolDown -= engine::Time::deltaTime;
}

void CardHarmonyLM::PointerDown(float x, float y) {
    // Input is polled while held, so this wait keeps one press from acting every frame. An
    // accepted card raises it at once, which also drops the other touches of the same frame. It
    // starts at -1 so the first tap counts.
    if (coolDown >= 0) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 world = cam->ScreenToWorldPoint({x, y, 0});
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y}, characterMask);
    if (!hit) return;
    if (CardController* card = hit->gameObject()->GetComponent<CardController>()) Hit(card);
}

void CardHarmonyLM::Hit(CardController* card) {
    if (!card) return;
    const int slot = card->index;
    // The first card and the seat are read before table.Hit, which may change both.
    const int first = table.card1Index;
    const bool redsTurn = table.isPlayer2sTurn;
    const CardRules::HitResult result = table.Hit(slot);
    if (result == CardRules::HitResult::Ignored) return;
    card->FlipUp();
    Orvex::AudioAgent::PlaySoundIfAllowed(tickSound);
    if (result == CardRules::HitResult::First) {
        coolDown = kFirstCardCoolDown;
        return;
    }
    engine::Ref<CardHarmonyLM> self(this);
    engine::Ref<CardController> a(cards[static_cast<size_t>(first)]), b(card);
    if (result == CardRules::HitResult::Pair) {
        PointToCurrentPlayer();
        // The wait equals the 0.45 s flip, so the second card is seen face up before the pair
        // leaves.
        Orvex::LWatcher::Schedule(
            [self, a, b] {
                if (!self) return;
                Orvex::AudioAgent::PlaySoundIfAllowed(self->pixieDustSound);
                if (a) self->FlyOff(a.get(), true);
                if (b) self->FlyOff(b.get(), false);
            },
            kTurnBackDelay);
        // A pair keeps the turn, so the computer goes again, 2.5 to 3.5 s later: the cool-down of
        // 2.3 plus a spread of 0.2 to 1.2.
        if (redsTurn && AgainstTheComputer()) ScheduleAMachinesMove(kPairCoolDown);
        coolDown = kPairCoolDown;
        return;
    }
    // a miss: the turn has passed
    if (table.isPlayer2sTurn && AgainstTheComputer()) ScheduleAMachinesMove(kMissCoolDown);
    const int sa = first, sb = slot;
    Orvex::LWatcher::Schedule(
        [self, a, b, sa, sb] {
            if (!self) return;
            if (a) a->FlipDown();
            if (b) b->FlipDown();
            // The table is told in the same step as the cards turn, and the banner changes only
            // now, so the miss stays visible under the old turn.
            self->table.TurnBack(sa, sb);
            self->ShowTurn();
        },
        kTurnBackDelay);
    coolDown = kMissCoolDown;
}

// Moves the card to the middle while it grows, holds it for a second, then sends the upper one
// left and the lower one right before destroying it. With the 0.45 s wait in Hit this takes 0.45 +
// 0.15 + 1 + 0.6 = 2.2 s, just inside the pair cool-down. The card must not be null.
void CardHarmonyLM::FlyOff(CardController* card, bool upper) {
    engine::Transform* t = card->transform();
    engine::DOKill(t);
    const float y = upper ? kPairY : -kPairY;
    engine::DOMove(t, {0, y, kPairZ}, kPairGrowSeconds);
    engine::Ref<CardController> c(card);
    engine::DOScale(t, kPairScale, kPairGrowSeconds)->OnComplete([c, y, upper] {
        if (!c) return;
        engine::DOMove(c->transform(), {upper ? -kPairFlyX : kPairFlyX, y, kPairZ}, kPairFlySeconds)
            ->SetDelay(kPairPause)
            ->OnComplete([c] {
                if (c) engine::Destroy(c->gameObject());
            });
    });
}

// The table has counted the pair for the seat to play: show it, and end the game at 4.
void CardHarmonyLM::PointToCurrentPlayer() {
    // Relies on a pair leaving the turn where it was, so the seat to play is still the one that
    // scored.
    const Player seat = table.isPlayer2sTurn ? Player::PLAYER_2 : Player::PLAYER_1;
    if (UIScoreboard* board = UIScoreboard::instance) board->UpdateScore(seat, table.isPlayer2sTurn ? table.p2Score : table.p1Score);
    if (table.Won()) {
        GameManager::DeclareGamesWinner(table.p1Score >= kWinPairs ? Player::PLAYER_1 : Player::PLAYER_2, table.p1Score, table.p2Score, 0, 0,
                                        kResultDelay, false);
        Orvex::AudioAgent::VibrateIfAllowed();
    }
}

void CardHarmonyLM::ScheduleAMachinesMove(float c) {
    if (!table.isPlayer2sTurn || !AgainstTheComputer() || table.onTheTable.empty()) return;
    engine::Ref<CardHarmonyLM> self(this);
    Orvex::LWatcher::Schedule(
        [self] {
            if (!self) return;
            // The choice is made when the delay ends, so it sees the table as it is then; a
            // negative first card means there is nothing to turn.
            const CardRules::Choice choice = CardRules::ComputerChoice(self->table, engine::Random::Shared());
            if (choice.first < 0) return;
            // Both cards come from one choice, so the second is held here and turned 0.7 to 2 s
            // after the first. The reference is checked again then, in case the card is gone.
            engine::Ref<CardController> second(self->cards[static_cast<size_t>(choice.second)]);
            self->Hit(self->cards[static_cast<size_t>(choice.first)].get());
            Orvex::LWatcher::Schedule([self, second] { if (self && second) self->Hit(second.get()); },
                                      engine::Random::Range(kSecondCardMin, kSecondCardMax));
        },
        engine::Random::Range(c + kMachineSpreadMin, c + kMachineSpreadMax));
}

}  // namespace MultiplayerGames::CardHarmony
