#pragma once
// The chicken race scenes, registered under their catalogue names: "ChickenRace" (by touch, two
// people or one against the computer) and "ChickenRaceVoice" (by voice, through the microphone).
namespace MultiplayerGames::ChickenRace {

// Registers both scenes (safe to call more than once).
void RegisterChickenRace();

}  // namespace MultiplayerGames::ChickenRace
