/*
 * Declares the call that makes the katana scene available by name.
 */
#pragma once

namespace MultiplayerGames::KatanaScene {
void RegisterRuvidAzavaz();
}
