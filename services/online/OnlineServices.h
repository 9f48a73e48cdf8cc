#pragma once
// Wires the online client into the profile (login state, user updates, reports), marks the login
// key secret, and registers the disconnect popup template (a plain message popup).
namespace MultiplayerGames {

void RegisterOnlineServices();

}  // namespace MultiplayerGames
