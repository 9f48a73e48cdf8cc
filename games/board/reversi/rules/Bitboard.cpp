/*
 * Works out legal moves and captures by shifting whole sets of squares at once, one direction at a
 * time. FromBoard turns a Board into mover and other sets, and LegalMoves and Flips then join the
 * results of eight directions, each built on Step. Nothing is kept between calls.
 */
#include "games/board/reversi/rules/Bitboard.h"

namespace MultiplayerGames::Reversi::Bitboard {

namespace {

// Applied after a shift to drop squares that wrapped into the neighbouring row: bit 7 (row 0,
// column 7) shifted left by 1 becomes bit 8 (row 1, column 0), which kNotColumn0 clears.
constexpr uint64_t kNotColumn0 = 0xfefefefefefefefeULL;
constexpr uint64_t kNotColumn7 = 0x7f7f7f7f7f7f7f7fULL;

// One step in each of the eight directions; steps off the board's sides are cut.
template <int D>
constexpr uint64_t Step(uint64_t b) {
    if constexpr (D == 1) return (b << 1) & kNotColumn0;
    if constexpr (D == -1) return (b >> 1) & kNotColumn7;
    if constexpr (D == 8) return b << 8;
    if constexpr (D == -8) return b >> 8;
    if constexpr (D == 9) return (b << 9) & kNotColumn0;
    // One row up and one column back, so a wrapped square shows up in column 7: bit 8 (row 1,
    // column 0) would land on bit 15 (row 1, column 7).
    if constexpr (D == 7) return (b << 7) & kNotColumn7;
    if constexpr (D == -7) return (b >> 7) & kNotColumn0;
    if constexpr (D == -9) return (b >> 9) & kNotColumn7;
    return 0;
}

// Grows runs of the other side's discs outward from all the mover's discs together; an empty
// square one step past a run is a legal move.
template <int D>
uint64_t LegalIn(uint64_t mover, uint64_t other, uint64_t empty) {
    uint64_t run = Step<D>(mover) & other;
    // Five more steps are enough: a line has eight squares, so at most six discs fit between the
    // two ends.
    for (int i = 0; i < 5; ++i) run |= Step<D>(run) & other;
    return Step<D>(run) & empty;
}

template <int D>
uint64_t FlipsIn(uint64_t mover, uint64_t other, uint64_t placed) {
    // The run counts only if it stops on a mover's disc. Off the board `at` becomes 0, which ends
    // the loop and yields no flips.
    uint64_t run = 0;
    uint64_t at = Step<D>(placed);
    while (at & other) {
        run |= at;
        at = Step<D>(at);
    }
    return (at & mover) ? run : 0;
}

}  // namespace

Sides FromBoard(const Board& board, int turnNumber) {
    uint64_t black = 0, white = 0;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            const uint64_t bit = uint64_t{1} << (row * 8 + column);
            if (board[row][column] == BoardSpace::BLACK) black |= bit;
            if (board[row][column] == BoardSpace::WHITE) white |= bit;
        }
    return MoverOf(turnNumber) == BoardSpace::BLACK ? Sides{black, white} : Sides{white, black};
}

uint64_t LegalMoves(const Sides& s) {
    const uint64_t empty = ~(s.mover | s.other);
    return LegalIn<1>(s.mover, s.other, empty) | LegalIn<-1>(s.mover, s.other, empty) |
           LegalIn<8>(s.mover, s.other, empty) | LegalIn<-8>(s.mover, s.other, empty) |
           LegalIn<9>(s.mover, s.other, empty) | LegalIn<7>(s.mover, s.other, empty) |
           LegalIn<-7>(s.mover, s.other, empty) | LegalIn<-9>(s.mover, s.other, empty);
}

uint64_t Flips(const Sides& s, int square) {
    // `square` must be 0 to 63, as a shift by 64 or more is undefined.
    const uint64_t placed = uint64_t{1} << square;
    return FlipsIn<1>(s.mover, s.other, placed) | FlipsIn<-1>(s.mover, s.other, placed) |
           FlipsIn<8>(s.mover, s.other, placed) | FlipsIn<-8>(s.mover, s.other, placed) |
           FlipsIn<9>(s.mover, s.other, placed) | FlipsIn<7>(s.mover, s.other, placed) |
           FlipsIn<-7>(s.mover, s.other, placed) | FlipsIn<-9>(s.mover, s.other, placed);
}

}  // namespace MultiplayerGames::Reversi::Bitboard
