/*
 * Scores five dice for a category, maps die pictures to faces and back, and draws the computer's
 * plans of forced rolls. Score works on the scoring name, so a category given by enum value goes
 * through CategoryName and the table below first. Nothing here changes shared state apart from the
 * Rng passed in: PlanRolls draws the number of rolls first and then each roll in turn, so the
 * order of these draws is part of the result for a given random sequence.
 */
#include "games/board/yacht_dice/rules/YachtRules.h"

#include <algorithm>

namespace MultiplayerGames::YachtDice {

namespace {

// The scoring text is a key as well as a name: Score compares it literally, so a change on one
// side only makes that category score 0.
struct CategoryText {
    const char* scoring;
    const char* enumerator;
    const char* label;
};

// Rows are found by enum value, so they must stay in the order of Condition. The three texts may
// differ: Choice scores as "Chance".
constexpr CategoryText kCategories[kConditionCount] = {
    {"Ones", "isOne", "Ones"},
    {"Twos", "isTwo", "Twos"},
    {"Threes", "isThree", "Threes"},
    {"Fours", "isFour", "Fours"},
    {"Fives", "isFive", "Fives"},
    {"Sixes", "isSix", "Sixes"},
    {"ThreeOfAKind", "threeOfKind", "3 of a kind"},
    {"FourOfAKind", "fourOfKind", "4 of a kind"},
    {"FullHouse", "fullHouse", "Full house"},
    {"SmallStraight", "smallStraight", "Small straight"},
    {"LargeStraight", "largeStraight", "Large straight"},
    {"Yacht", "Yacht", "Yacht"},
    {"Chance", "Choice", "Chance"},
};

// Index 0 shows 1 .. index 5 shows 6.
constexpr const char* kFaceSprites[6] = {"Dice_3", "Dice_4", "Dice_5", "Dice_9", "Dice_10", "Dice_11"};

// Repeats do no harm: 1, 2, 2, 3, 4 still has the run 1 to 4.
bool Has(const std::array<int, 7>& counts, std::initializer_list<int> faces) {
    for (int f : faces)
        if (counts[f] == 0) return false;
    return true;
}

const CategoryText& Text(Condition c) {
    int i = static_cast<int>(c);
    // A value outside the enum reads the nearest row instead of running off the table; 20 would
    // give the Chance row.
    return kCategories[std::clamp(i, 0, kConditionCount - 1)];
}

}  // namespace

const char* CategoryName(Condition c) { return Text(c).scoring; }
const char* ConditionName(Condition c) { return Text(c).enumerator; }
const char* CategoryLabel(Condition c) { return Text(c).label; }

int Score(const std::string& name, const Dice& dice) {
    std::array<int, 7> counts{};
    int sum = 0;
    for (int d : dice) {
        // Slot 0 stays unused so that a face is its own index. The range check keeps other values
        // from indexing outside the array.
        if (d >= 1 && d <= 6) ++counts[d];
        sum += d;
    }
    const int most = *std::max_element(counts.begin() + 1, counts.end());
    static const char* kUpper[6] = {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes"};
    // Only the matching dice count here: 3, 3, 5, 3, 1 as "Threes" gives 3 * 3 = 9.
    for (int face = 1; face <= 6; ++face)
        if (name == kUpper[face - 1]) return counts[face] * face;
    // All five dice are summed, not just the matching ones: 4, 4, 4, 2, 1 gives 15. Four or five
    // alike qualify too.
    if (name == "ThreeOfAKind") return most >= 3 ? sum : 0;
    if (name == "FourOfAKind") return most >= 4 ? sum : 0;
    if (name == "FullHouse") {
        bool three = false, two = false;
        for (int face = 1; face <= 6; ++face) {
            // The counts are matched exactly, so five alike are neither a three nor a pair and
            // score 0 here.
            three = three || counts[face] == 3;
            two = two || counts[face] == 2;
        }
        return three && two ? 25 : 0;
    }
    if (name == "SmallStraight")
        return Has(counts, {1, 2, 3, 4}) || Has(counts, {2, 3, 4, 5}) || Has(counts, {3, 4, 5, 6}) ? 30 : 0;
    if (name == "LargeStraight") return Has(counts, {1, 2, 3, 4, 5}) || Has(counts, {2, 3, 4, 5, 6}) ? 40 : 0;
    if (name == "Yacht") {
        for (int d : dice)
            if (d != dice[0]) return 0;
        return 50;
    }
    if (name == "Chance") return sum;
    return 0;
}

int FaceOfSprite(const std::string& spriteName) {
    for (int i = 0; i < 6; ++i)
        if (spriteName == kFaceSprites[i]) return i + 1;
    return 0;
}

// Clamping means 0, the answer of FaceOfSprite for an unknown picture, comes back as the picture
// of face 1.
const char* SpriteOfFace(int face) { return kFaceSprites[std::clamp(face, 1, 6) - 1]; }

namespace {

// The first k dice forced to `face`, the rest free.
ForcedRoll FirstK(int k, int face) {
    // Zero means a free die, so k = 2 and face = 4 gives 4, 4, 0, 0, 0, and k = 0 forces nothing.
    ForcedRoll r{};
    for (int i = 0; i < k && i < 5; ++i) r[i] = face;
    return r;
}

ForcedRoll OneRoll(Condition c, engine::Rng& random) {
    switch (c) {
        case Condition::isOne: return FirstK(random.RangeInclusive(0, 4), 1);
        case Condition::isTwo: return FirstK(random.RangeInclusive(0, 4), 2);
        case Condition::isThree: return FirstK(random.RangeInclusive(0, 4), 3);
        case Condition::isFour: return FirstK(random.RangeInclusive(0, 4), 4);
        case Condition::isFive: return FirstK(random.RangeInclusive(0, 4), 5);
        case Condition::isSix: return FirstK(random.RangeInclusive(0, 4), 6);
        case Condition::threeOfKind:
            if (random.RangeInclusive(0, 1) == 1) return {};
            return FirstK(3, random.RangeInclusive(1, 6));
        case Condition::fourOfKind:
            if (random.RangeInclusive(0, 1) == 1) return {};
            return FirstK(4, random.RangeInclusive(1, 6));
        case Condition::fullHouse: {
            if (random.RangeInclusive(0, 1) == 1) return {};
            const int t1 = random.RangeInclusive(1, 6);
            const int t2 = random.RangeInclusive(1, 6);
            return {t1, t1, t1, t2, t2};
        }
        case Condition::smallStraight:
            // Draws 2 and 3 both leave the whole roll free. In a forced run the trailing 0 leaves
            // the fifth die to chance.
            switch (random.RangeInclusive(0, 3)) {
                case 0: return {1, 2, 3, 4, 0};
                case 1: return {2, 3, 4, 5, 0};
                default: return {};
            }
        case Condition::largeStraight:
            switch (random.RangeInclusive(0, 3)) {
                case 0: return {1, 2, 3, 4, 5};
                case 1: return {2, 3, 4, 5, 6};
                default: return {};
            }
        case Condition::Yacht: {
            if (random.RangeInclusive(0, 1) == 1) return {};
            const int t = random.RangeInclusive(1, 6);
            return {t, t, t, t, t};
        }
        case Condition::Choice: return {};
    }
    return {};
}

// The default categories take no draw at all, so moving a category between the groups also shifts
// the random sequence for the rolls after it.
int RollCount(Condition c, engine::Rng& random) {
    switch (c) {
        case Condition::isOne: return random.RangeInclusive(0, 1) == 1 ? 2 : 1;
        case Condition::isTwo:
        case Condition::isThree:
        case Condition::isFour:
        case Condition::isSix:
        case Condition::threeOfKind:
        case Condition::fullHouse:
        case Condition::largeStraight: return random.RangeInclusive(0, 2) == 0 ? 1 : 2;
        default: return 1;
    }
}

}  // namespace

// The plan is never empty. A second roll does not build on the first; it is drawn anew for the
// same category.
std::vector<ForcedRoll> PlanRolls(Condition c, engine::Rng& random) {
    const int rolls = RollCount(c, random);
    std::vector<ForcedRoll> plan;
    for (int i = 0; i < rolls; ++i) plan.push_back(OneRoll(c, random));
    return plan;
}

}  // namespace MultiplayerGames::YachtDice
