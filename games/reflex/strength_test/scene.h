#pragma once
// The strength test scene, registered under its catalogue name "StrengthTest".
namespace MultiplayerGames::StrengthTest {

// Registers the scene (safe to call more than once).
void RegisterStrengthTest();

}  // namespace MultiplayerGames::StrengthTest
