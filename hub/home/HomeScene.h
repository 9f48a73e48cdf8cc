#pragma once
// The boot scene and the home screen "HomeScreen", built from the catalogue: one tile per entry
// with a registered scene; the new-games tab lists the entries marked "NEW", the online tab the
// masks with the online bit. Also the badge templates "UI/HomeScreen/newcontainer" and
// "UI/HomeScreen/hotcontainer".
namespace MultiplayerGames {

void RegisterHomeScreen();

}  // namespace MultiplayerGames
