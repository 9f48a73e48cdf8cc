#pragma once
// The dice sea battle, a stand-alone scene registered as "DiceSeaBattle", with its effect
// templates. It reports nothing to the hub; its end screens load the app's first scene.
namespace battleship {

// Registers the scene and its templates (safe to call more than once).
void RegisterDiceSeaBattle();

}  // namespace battleship
