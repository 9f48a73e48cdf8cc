/*
 * Animates one die and derives its score from the face it stops on. Free and forced rolls share
 * one coroutine and differ only in how the last face is picked. When it ends, the die asks
 * YachtDiceController to refresh the candidate scores, and the controller reads the scores of all
 * dice back.
 */
#include "games/board/yacht_dice/DiceYachtDiceController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/yacht_dice/YachtDiceController.h"
#include "games/board/yacht_dice/rules/YachtRules.h"

namespace MultiplayerGames {

// Counts siblings that are held. With five dice and four held, the fifth tap is refused, so at
// least one die is left to roll.
bool DiceYachtDiceController::CheckStopRollCount(engine::Transform* parent) {
    if (!parent) return false;
    int held = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* die = parent->GetChild(i)->gameObject()->GetComponent<DiceYachtDiceController>();
        if (die && die->isStopRoll) ++held;
    }
    return held >= kMaxHeld;
}

void DiceYachtDiceController::OnClickDice() {
    if (!isDoneFirstRoll) return;
    if (YachtDiceController* game = YachtDiceController::Instances.get(); game && game->Turning()) return;
    ++clickCount;
    // Odd counts hold and even counts release, which is why SetDefaultState has to reset the count
    // together with the flag.
    if (clickCount % 2 == 1) {
        // the count moves on even when the hold is refused, so the next tap "releases"
        if (CheckStopRollCount(transform()->parent())) return;
        isStopRoll = true;
        if (outLine) outLine->SetActive(true);
    } else {
        isStopRoll = false;
        if (outLine) outLine->SetActive(false);
    }
    if (YachtDiceController* game = YachtDiceController::Instances.get()) Orvex::AudioAgent::PlaySoundIfAllowed(game->tap);
}

void DiceYachtDiceController::SetDefaultState() {
    clickCount = 0;
    isStopRoll = false;
    if (outLine) outLine->SetActive(false);
}

void DiceYachtDiceController::RollDice() {
    Orvex::AudioAgent::PlaySoundIfAllowed(rollDice);
    if (isStopRoll) return;
    StartCoroutine(RollDiceEffect());
}

void DiceYachtDiceController::RollDiceAI(int targetScore) {
    if (isStopRoll) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(rollDice);
    StartCoroutine(RollDiceEffectAI(targetScore));
}

void DiceYachtDiceController::ShowRandomFace() {
    YachtDiceController* game = YachtDiceController::Instances.get();
    engine::Image* image = imgDice.get();
    if (!game || !image || game->listDiceAfterRoll.empty()) return;
    const int n = static_cast<int>(game->listDiceAfterRoll.size());
    image->sprite = game->listDiceAfterRoll[engine::Random::Range(0, n)];
}

engine::Routine DiceYachtDiceController::RollDiceEffect() { return Animate(false, 0); }
engine::Routine DiceYachtDiceController::RollDiceEffectAI(int targetScore) { return Animate(true, targetScore); }

engine::Routine DiceYachtDiceController::Animate(bool forced, int targetScore) {
    // The roll button is closed for the whole animation, so a second roll cannot start over a
    // running one.
    if (YachtDiceController* game = YachtDiceController::Instances.get()) game->SetTurnRollButtonInteractable(false);
    ShowRandomFace();
    co_await engine::WaitForSeconds{kRollStep};
    // counted in whole steps: 20 faces in all, whatever the float sum of the steps
    const int steps = static_cast<int>(kRollDuration / kRollStep + 0.5f);
    // The loop starts at 1 because the first face was shown above. With 2 s and 0.1 s steps that
    // makes 20 faces, and with the extra wait below the result comes after about 2.1 s.
    for (int i = 1; i < steps; ++i) {
        ShowRandomFace();
        co_await engine::WaitForSeconds{kRollStep};
    }
    co_await engine::WaitForSeconds{kRollStep};
    // Looked up again, since the controller may have gone during the waits.
    YachtDiceController* game = YachtDiceController::Instances.get();
    if (!forced) {
        ShowRandomFace();
    } else if (targetScore >= 1 && targetScore <= 6 && game &&
               static_cast<int>(game->listDiceAfterRoll.size()) >= targetScore) {
        // The list must be ordered by face: target 4 takes index 3.
        if (engine::Image* image = imgDice.get()) image->sprite = game->listDiceAfterRoll[targetScore - 1];
    }
    isDoneFirstRoll = true;
    // The score follows the picture actually shown, so the two cannot disagree even when a forced
    // target was not applied.
    if (engine::Image* image = imgDice.get(); image && image->sprite) HandleShowScore(image->sprite->name);
    HandleToShowColumn();
    if (game) game->SetTurnRollButtonInteractable(true);
}

void DiceYachtDiceController::HandleShowScore(const std::string& spriteName) {
    const int face = YachtDice::FaceOfSprite(spriteName);
    // A name that yields no face leaves the previous score standing.
    if (face > 0) score = face;
}

void DiceYachtDiceController::HandleToShowColumn() {
    if (YachtDiceController* game = YachtDiceController::Instances.get()) game->ShowCandidateScores();
}

}  // namespace MultiplayerGames
