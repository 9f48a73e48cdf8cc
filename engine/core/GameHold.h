#pragma once
// Holding the game where it stands while a pause dialog is open. One hold stops, for game code:
//   - scaled time (the time scale is 0 until the last release puts back the one the first hold
//     found), so physics, scaled routines and scaled tweens stand still;
//   - the games' real-time clock, Time::gameRealtime: the real-time waits of game objects
//     (WaitForSecondsRealtime, so Commons::SetTimeout too) and their unscaled tweens measure it;
//   - the keys game code reads (Input::GetKey and the rest read nothing; SeatKeys presses and
//     lifts no finger, so a seat's held finger stays held), and the pointers after the UI has
//     taken its press (Input::ClaimPointers every frame).
// Releasing resumes where it stood: waits go on with the time they had left, keys still held
// read as held (no second press). Dialogs (KeepsTrueTime, which UIManager gives every dialog it
// shows) and objects kept across scenes keep true time: their waits and animations go on.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class GameHold {
public:
    // Holds nest: the game goes on after as many releases as holds.
    static void Hold();
    static void Release();
    static bool held();
    // True for an object under a KeepsTrueTime or kept across scenes (DontDestroyOnLoad).
    static bool KeepsTrueTime(const GameObject* g);
    // Runtime: the frame's real seconds, added to the games' clock unless held.
    static void Advance(double realSeconds);
    static void Reset();
};

// Marks an object and everything under it as keeping true time while the game is held.
class KeepsTrueTime : public Component {};

}  // namespace engine
