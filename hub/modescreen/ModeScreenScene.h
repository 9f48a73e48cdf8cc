#pragma once
// The mode screen's scene, its help dialog template and the disconnect popup with a retry button.
namespace MultiplayerGames {

// The disconnect popup of the online search, with its retry button (the socket holder shows it).
inline constexpr const char* kRetryPopupPath = "UI/Online/DisConnectRetryPopup";

// "ChooseModeScreen", "UI/PlayingScene/GuideDialog" and the retry popup; sets the online client's
// and the banner trigger's hooks onto the live mode screen.
void RegisterModeScreen();

}  // namespace MultiplayerGames
