#pragma once
// Yacht dice rules without a scene: the thirteen categories and their scores, the face of a die
// picture, and the computer's plans of forced rolls.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"  // engine::Rng

namespace MultiplayerGames::YachtDice {

// The category of a score column, in sheet order; the computer addresses red's columns by value.
enum class Condition {
    isOne = 0,
    isTwo,
    isThree,
    isFour,
    isFive,
    isSix,
    threeOfKind,
    fourOfKind,
    fullHouse,
    smallStraight,
    largeStraight,
    Yacht,
    Choice,
};
inline constexpr int kConditionCount = 13;

using Dice = std::array<int, 5>;

// The scoring name of a category ("Ones" .. "Yacht", "Chance").
const char* CategoryName(Condition c);
// The enumerator's name, as the computer's log line shows it ("fullHouse").
const char* ConditionName(Condition c);
// What the shown label reads for the category on a sheet ("3 of a kind").
const char* CategoryLabel(Condition c);

// The score of five faces under a scoring name; an unknown name scores 0.
int Score(const std::string& categoryName, const Dice& dice);
inline int Score(Condition c, const Dice& dice) { return Score(CategoryName(c), dice); }

// The face (1..6) a die picture shows, or 0 when the name is not a face picture.
int FaceOfSprite(const std::string& spriteName);
// The picture name of a face (1..6).
const char* SpriteOfFace(int face);

// One roll of the computer: for each die its forced face (1..6), or 0 when it rolls freely.
using ForcedRoll = std::array<int, 5>;
// The computer's plan for a category: one or two rolls, each drawn fresh from `random`.
std::vector<ForcedRoll> PlanRolls(Condition c, engine::Rng& random);

}  // namespace MultiplayerGames::YachtDice
