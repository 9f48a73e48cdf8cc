/*
 * Keeps both ships' health and turns each bullet strike into lost health, a hit animation, a
 * sound, a camera shake and, at zero, a declared winner. Awake empties the shared bullet list,
 * Start begins the game and looks up what Hit will need, and Hit does the rest, one strike at a
 * time. The two sides share one path through Hit, which picks the struck side's score, clock and
 * animator by its flag.
 */
#include "games/action/ship_battle/ShipBattleLevelManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/ship_battle/Guns.h"
#include "games/action/ship_battle/SceneValues.h"
#include "games/action/ship_battle/rules/ShipRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::ShipBattle {

namespace {
// Null when no object has that name or it carries no Animator; Hit then skips the animation and
// still takes the health.
engine::Animator* AnimatorOf(const char* ship) {
    engine::GameObject* go = engine::GameObject::Find(ship);
    return go ? go->GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

void ShipBattleLevelManager::Awake() {
    UBehavior::Awake();
    // bullets of a scene left earlier are no business of this one
    BulletController::activeBullets.clear();
}

void ShipBattleLevelManager::Start() {
    if (!explosionSound) explosionSound = GetComponent<engine::AudioSource>();
    // no count-down: the guns fire from the first frame
    GameManager::StartGame(true);
    // the scoreboard finds its labels on the next frame: written now, 10 would never show
    engine::Ref<ShipBattleLevelManager> self(this);
    // The callback holds a Ref and not the bare this, since the manager or the scoreboard may be
    // gone by the next frame.
    Orvex::LWatcher::ScheduleNextFrame([self] {
        if (!self || !UIScoreboard::instance) return;
        UIScoreboard::instance->UpdateScore(Player::PLAYER_1, self->player1Score);
        UIScoreboard::instance->UpdateScore(Player::PLAYER_2, self->player2Score);
    });
    // The scene builder adds this manager before it creates the ships, so a lookup by name in
    // Awake could come too early.
    animator1 = AnimatorOf(kBlueShipName);
    animator2 = AnimatorOf(kRedShipName);
}

// The flag names the ship that was struck, not the one that fired, so the winner declared below is
// the other side.
void ShipBattleLevelManager::Hit(bool isPlayer2) {
    if (!GameManager::IsPlaying()) return;
    const float now = engine::Time::timeF();
    float& last = isPlayer2 ? lastHit2 : lastHit1;
    // With strikes at 5.0, 5.6, 6.5 and 7.6 seconds, the first counts, the next two come 0.6 and
    // 0.9 after the strike before and do not, and the last, 1.1 after, counts again.
    if (HitCounts(now, last)) --(isPlayer2 ? player2Score : player1Score);
    if (engine::Animator* a = (isPlayer2 ? animator2 : animator1).get()) a->Play(kHitState, -1, 0);
    // Moved on by strikes that took no health too, so steady fire keeps the window open. It must
    // follow HitCounts, which needs the old time.
    last = now;
    Orvex::AudioAgent::PlaySoundIfAllowed(explosionSound);
    // One shake at a time: a strike during a shake starts no second one. The completion callback
    // clears the pointer, and without that the first shake would be the last.
    if (!shakeTween)
        if (engine::Camera* cam = engine::Camera::main()) {
            engine::Ref<ShipBattleLevelManager> self(this);
            shakeTween = engine::DOShakePosition(cam->transform(), kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness, false, true)
                             ->OnComplete([self] {
                                 if (self) self->shakeTween = nullptr;
                             });
        }
    // A call lowers one score at most, so the two sides cannot reach zero in the same call.
    if (player2Score <= 0) {
        Orvex::AudioAgent::VibrateIfAllowed();
        GameManager::DeclareGamesWinner(Player::PLAYER_1, player1Score, player2Score, 0, 0, -1, false);
    } else if (player1Score <= 0) {
        Orvex::AudioAgent::VibrateIfAllowed();
        GameManager::DeclareGamesWinner(Player::PLAYER_2, player1Score, player2Score, 0, 0, -1, false);
    }
    if (UIScoreboard::instance)
        UIScoreboard::instance->UpdateScore(isPlayer2 ? Player::PLAYER_2 : Player::PLAYER_1, isPlayer2 ? player2Score : player1Score);
}

}  // namespace MultiplayerGames::ShipBattle
