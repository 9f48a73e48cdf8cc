#pragma once
// Shared by the Ludo tests, on one device and online: a token set on the path, and the token a
// scripted player picks after a roll.
#include <algorithm>

#include "engine/core/Transform.h"
#include "games/online/ludo/LudoPieces.h"
#include "games/online/ludo/rules/LudoRules.h"

namespace ludotest {

// Puts token `i` of `c` on path index `pos` as if it had walked there (the last index: finished).
inline void PlaceToken(MultiplayerGames::Ludo::LudoManagerBase& m, MultiplayerGames::Ludo::DiceColor c, int i, int pos) {
    using namespace MultiplayerGames::Ludo;
    Dice* d = m.AllTokens(c)[static_cast<size_t>(i)].get();
    std::erase_if(m.BaseList(c), [d](const auto& r) { return r.get() == d; });
    d->canSpawn = false;
    d->isDiceStart = false;
    d->pos = pos;
    Note* note = d->notes[static_cast<size_t>(pos)].get();
    d->transform()->SetPosition(note->transform()->position());
    note->listDice.emplace_back(d);
    d->canMove = pos != kLastIndex;
    if (pos == kLastIndex) note->listDiceEndGame.emplace_back(d);
    note->UpdatePos();
}

// The first token of `c` that can make the rolled move or be brought out, if any.
inline MultiplayerGames::Ludo::Dice* PlayableToken(MultiplayerGames::Ludo::LudoManagerBase& m,
                                                   MultiplayerGames::Ludo::DiceColor c) {
    using namespace MultiplayerGames::Ludo;
    for (int i = 0; i < 4; ++i) {
        Dice* d = m.AllTokens(c)[static_cast<size_t>(i)].get();
        if ((d->canMove && d->pos + m.diceCount <= kLastIndex) || (d->canSpawn && m.canSpawnStartPos)) return d;
    }
    return nullptr;
}

}  // namespace ludotest
