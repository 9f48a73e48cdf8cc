/*
 * Gives each chess position a 64-bit key by XORing random numbers chosen by its pieces, castling
 * rights, en passant file and side to move. The numbers come from a seeded generator and are kept
 * as compressed text in the preferences. The first call to Instance reads or creates them and
 * fills the tables, which CalculateZobristKey then uses.
 */
#include "games/chess/engine/Zobrist.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/encoder/ByteEncoder.h"
#include "games/chess/engine/Board.h"

namespace Chess {

namespace {
constexpr int MBIG = 2147483647;
constexpr int MSEED = 161803398;

// Reverses EncodeRandomNumbers and accepts nothing but a complete list: empty text, a stray
// character, a trailing comma or a wrong count gives nullopt, and the caller then rebuilds the
// store.
std::optional<std::deque<uint64_t>> DecodeRandomNumbers(const std::string& text) {
    auto compressed = Orvex::ByteEncoder::FromUnSafeBase64(text);
    if (!compressed) return std::nullopt;
    auto bytes = Orvex::ByteEncoder::Decompress(*compressed);
    if (!bytes) return std::nullopt;
    std::deque<uint64_t> numbers;
    const char* p = reinterpret_cast<const char*>(bytes->data());
    const char* end = p + bytes->size();
    while (true) {
        uint64_t value = 0;
        auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc() || next == p) return std::nullopt;
        numbers.push_back(value);
        if (next == end) break;
        if (*next != ',') return std::nullopt;
        p = next + 1;
    }
    if (numbers.size() != Zobrist::randomNumberCount) return std::nullopt;
    return numbers;
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
    // Negating the smallest int would overflow, so it is replaced by MBIG. Other seeds lose their
    // sign, which makes 5 and -5 give the same sequence.
    const int subtraction = seed == std::numeric_limits<int>::min() ? MBIG : (seed < 0 ? -seed : seed);
    int mj = MSEED - subtraction;
    seedArray_[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; i++) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill each slot from 1 to 54
        // exactly once. Slot 0 is not used.
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += MBIG;
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; k++) {
        for (int i = 1; i < 56; i++) {
            // The passes work in place, so the order matters: slot 25 subtracts slot 1, which this
            // pass has already changed.
            seedArray_[i] -= seedArray_[1 + (i + 30) % 55];
            if (seedArray_[i] < 0) seedArray_[i] += MBIG;
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int SubtractiveRandom::Next() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int r = seedArray_[inext_] - seedArray_[inextp_];
    if (r == MBIG) r--;
    // Brings the result into the range 0 to MBIG - 1; it then replaces the slot it came from,
    // which moves the state on.
    if (r < 0) r += MBIG;
    seedArray_[inext_] = r;
    return r;
}

uint64_t Zobrist::RandomUnsigned64BitNumber(SubtractiveRandom& prng) {
    uint64_t value = 0;
    // Takes the low byte of eight draws, the first as the lowest byte. The cast comes before the
    // shift because an int cannot be shifted by 32 bits or more.
    for (int i = 0; i < 8; i++) value |= static_cast<uint64_t>(prng.Next() & 0xFF) << (8 * i);
    return value;
}

std::deque<uint64_t> Zobrist::GenerateRandomNumbers() {
    SubtractiveRandom prng(seed);
    std::deque<uint64_t> numbers;
    for (int i = 0; i < randomNumberCount; i++) numbers.push_back(RandomUnsigned64BitNumber(prng));
    return numbers;
}

std::string Zobrist::EncodeRandomNumbers(const std::deque<uint64_t>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); i++) {
        if (i > 0) text += ',';
        text += std::to_string(numbers[i]);
    }
    const Orvex::Bytes bytes(text.begin(), text.end());
    auto compressed = Orvex::ByteEncoder::Compress(bytes);
    // A failed compression gives an empty string instead of an error.
    return compressed ? Orvex::ByteEncoder::ToUnSafeBase64(*compressed) : std::string();
}

void Zobrist::WriteRandomNumbers() {
    engine::Prefs::SetString(RandomNumberKey, EncodeRandomNumbers(GenerateRandomNumbers()));
}

std::deque<uint64_t> Zobrist::ReadRandomNumbers() {
    if (!engine::Prefs::HasKey(RandomNumberKey)) {
        engine::Log::Info("Create");
        WriteRandomNumbers();
    }
    if (auto numbers = DecodeRandomNumbers(engine::Prefs::GetString(RandomNumberKey))) return *numbers;
    // A damaged store would give keys that match no book; the seed gives back the right numbers.
    engine::Log::Warning(std::string("Chess: the stored random numbers under \"") + RandomNumberKey +
                         "\" cannot be decoded; writing them again");
    WriteRandomNumbers();
    // Returns the generated numbers directly, so the result does not depend on the write having
    // worked.
    return GenerateRandomNumbers();
}

// The order of these draws is part of the key format. Swapping two loops or adding a draw in
// between would change the keys, and they would no longer match any saved earlier.
Zobrist::Zobrist() {
    std::deque<uint64_t> numbers = ReadRandomNumbers();
    auto take = [&numbers] {
        const uint64_t v = numbers.front();
        numbers.pop_front();
        return v;
    };
    for (int square = 0; square < 64; square++) {
        for (int pieceIndex = 0; pieceIndex < 8; pieceIndex++) {
            piecesArray[pieceIndex][0][square] = take();
            piecesArray[pieceIndex][1][square] = take();
        }
    }
    for (auto& n : castlingRights) n = take();
    for (auto& n : enPassantFile) n = take();
    sideToMove = take();
}

const Zobrist& Zobrist::Instance() {
    // Built once, on first use, so the preferences must be ready by then.
    static const Zobrist instance;
    return instance;
}

uint64_t Zobrist::CalculateZobristKey(const Board& board) {
    const Zobrist& z = Instance();
    uint64_t key = 0;
    for (int square = 0; square < 64; square++) {
        const int piece = board.Square[square];
        if (piece != Piece::None) {
            const int colourIndex = Piece::IsColour(piece, Piece::White) ? Board::WhiteIndex : Board::BlackIndex;
            key ^= z.piecesArray[Piece::PieceType(piece)][colourIndex][square];
        }
    }
    // Index 0 stands for no en passant file and has a number of its own. A state of 0x5F selects
    // en passant entry 5 and castling entry 15.
    key ^= z.enPassantFile[(board.currentGameState >> 4) & 15];
    if (board.ColourToMove == Piece::Black) key ^= z.sideToMove;
    key ^= z.castlingRights[board.currentGameState & 0b1111];
    return key;
}

}  // namespace Chess
