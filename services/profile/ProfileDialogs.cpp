/*
 * Carries what the player enters in the home screen's profile dialogs to the live profile holder
 * and, through its static hooks, to the home tab and the online client. A name is checked and
 * applied at once on confirm, while a tapped region is only remembered and shown, then stored when
 * its dialog closes. The holder and the hooks are tested before use, so a step whose target is
 * absent is skipped and the rest still runs.
 */
#include "services/profile/ProfileDialogs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "framework/base/Contemplator.h"
#include "framework/encoder/Utf.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

using Orvex::Contemplator;
using Orvex::LogTypes;

// A character outside the basic plane takes two units, so a single emoji such as U+1F600 gives 2
// and already meets the name minimum.
int Utf16Length(const std::string& text) {
    auto units = Orvex::utf::ToUtf16(text);
    return units ? static_cast<int>(units->size()) : -1;
}

// ---- name ---------------------------------------------------------------------------------------

void ChangePlayerName::OnEnable() {
    GameHManager* profile = GameHManager::Instances.get();
    const std::string id = GameHManager::online.userId ? GameHManager::online.userId() : std::string();
    if (userId) userId->SetText("#" + id);
    if (textInput) textInput->SetText(profile ? profile->nameBluePlayer : std::string());
    if (errorMessagee) errorMessagee->SetText("");
}

void ChangePlayerName::OnClickConfirm() {
    const std::string name = inputField ? inputField->text() : std::string();
    const int length = Utf16Length(name);
    // Both limits are inclusive: 2 and 12 units pass, 13 does not. The -1 for bad UTF-8 is also
    // below 2, so it gets the same message and the dialog stays open.
    if (length < 2 || length > 12) {
        if (errorMessagee) errorMessagee->SetText(kLengthError);
        return;
    }
    if (GameHManager* profile = GameHManager::Instances.get()) {
        profile->UpdatePlayerNameUser(name);
        profile->nameBluePlayer = name;
    }
    if (GameHManager::homeNameLabel) GameHManager::homeNameLabel(name);
    OnClickClose();
}

void ChangePlayerName::OnClickClose() { gameObject()->SetActive(false); }

// ---- region -------------------------------------------------------------------------------------

void FlagOptionHome::OnEnable() { nameRegion = gameObject()->name(); }

engine::SpritePtr FlagOptionHome::Flag() const {
    auto* image = GetComponent<engine::Image>();
    return image ? image->sprite : nullptr;
}

void FlagOptionHome::SetTick(bool on) {
    isTick = on;
    // The first child is taken as the tick mark; an option without children only records the
    // state.
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(on);
}

void ChangeRegion::OnClickFlag(int index) {
    if (index < 0 || index >= static_cast<int>(flagOptionHomes.size()) || !flagOptionHomes[static_cast<size_t>(index)]) {
        Contemplator::Log("ChangeRegion: no flag option " + std::to_string(index), LogTypes::WARNING);
        return;
    }
    // Clearing every option first leaves one tick at most, also when the same flag is tapped
    // twice.
    for (auto& option : flagOptionHomes)
        if (option) option->SetTick(false);
    FlagOptionHome* chosen = flagOptionHomes[static_cast<size_t>(index)].get();
    chosen->SetTick(true);
    // Only the home picture changes on a tap; the holder's flag, the user update and the stored
    // region wait for OnClickClose.
    if (GameHManager::homeFlagImage) GameHManager::homeFlagImage(chosen->Flag());
    dataRegion = chosen->nameRegion;
}

void ChangeRegion::OnClickClose() {
    if (!dataRegion.empty()) {
        if (GameHManager* profile = GameHManager::Instances.get()) {
            profile->spriteBluePlayer = profile->GetFlagSprite(dataRegion);
            profile->UpdateRegionUser(dataRegion);
        }
        // Stored outside the holder check, so the choice is kept even when no holder is live.
        engine::Prefs::SetString(GameHManager::RegionNameKey, dataRegion);
        engine::Prefs::Save();
    }
    gameObject()->SetActive(false);
}

// ---- feedback -----------------------------------------------------------------------------------

void Feedback::OnClickReport() {
    const std::string text = inputField ? inputField->text() : std::string();
    // With no hook set the login counts as ended; a hook that returns false holds the report back.
    const bool loginEnded = !GameHManager::online.loginAttemptEnded || GameHManager::online.loginAttemptEnded();
    // The shortest accepted text has 4 units; bad UTF-8 gives -1 and is dropped with the short
    // ones, without a message.
    if (Utf16Length(text) <= 3 || !loginEnded) return;
    if (GameHManager::online.sendReport) GameHManager::online.sendReport(text);
    if (GameHManager* profile = GameHManager::Instances.get()) profile->ResetCooldown(kCooldownSeconds);
}

}  // namespace MultiplayerGames
