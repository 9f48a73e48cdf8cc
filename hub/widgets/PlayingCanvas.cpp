/*
 * Publishes the newest canvas and relays side presses to class-wide listeners.
 */
#include "hub/widgets/PlayingCanvas.h"

namespace MultiplayerGames {

void PlayingCanvas::Awake() { Instances = this; }

void PlayingCanvas::OnClick(bool isBlue) { onClick.Invoke(isBlue); }

}  // namespace MultiplayerGames
