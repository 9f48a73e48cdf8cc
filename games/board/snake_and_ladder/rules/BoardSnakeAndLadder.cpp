/*
 * Keeps each colour's square and works out a move on a flat jump table, which the constructor
 * fills from a sparse map.
 */
#include "games/board/snake_and_ladder/rules/BoardSnakeAndLadder.h"

namespace SnakeAndLadder {

const char* ColourName(PlayerSnakeAndLadder c) {
    switch (c) {
        case PlayerSnakeAndLadder::RED: return "RED";
        case PlayerSnakeAndLadder::BLUE: return "BLUE";
        case PlayerSnakeAndLadder::GREEN: return "GREEN";
        case PlayerSnakeAndLadder::YELLOW: return "YELLOW";
    }
    return "";
}

const std::map<int, int>& DefaultJoints() {
    static const std::map<int, int> joints = {
        // ladders
        {3, 63}, {21, 41}, {27, 54}, {30, 90}, {52, 71}, {60, 80}, {64, 83}, {66, 91},
        // snakes
        {25, 4}, {43, 18}, {48, 29}, {50, 27}, {57, 39}, {75, 8}, {81, 59}, {92, 69}, {94, 66}, {97, 63},
    };
    return joints;
}

BoardSnakeAndLadder::BoardSnakeAndLadder(const std::map<int, int>& joints) {
    for (int c = 0; c < kColourCount; ++c) playerPos[static_cast<PlayerSnakeAndLadder>(c)] = 0;
    // -1 marks a square without a jump, since 0 is a valid target.
    ladders.fill(-1);
    for (auto [from, to] : joints)
        if (from >= 0 && from < kSquares && to >= 0 && to < kSquares) ladders[from] = to;
}

std::vector<int> BoardSnakeAndLadder::UpdateBoard(PlayerSnakeAndLadder colour, int roll) {
    std::vector<int> path;
    int& pos = playerPos[colour];
    for (int i = 0; i < roll; ++i) path.push_back(++pos);
    // Checked before `ladders[pos]`, which has 100 entries: from 96 a roll of 4 reaches 100 and is
    // taken back, while a 3 lands on 99.
    if (pos >= kSquares) {
        pos -= roll;
        return {};
    }
    // A single lookup, so jumps don't chain: 50 drops to 27 and stays there, although 27 starts a
    // ladder to 54.
    if (const int to = ladders[pos]; to >= 0) {
        pos = to;
        path.push_back(to);
    }
    return path;
}

}  // namespace SnakeAndLadder
