/*
 * Converts chess moves to algebraic notation and back, and flattens PGN text. Writing replays a
 * move list on one Board: each move is checked against the generated moves, written from the
 * position before it, and then made. Reading splits the text into tokens and finds the generated
 * move that fits each one, again advancing one Board, because a token such as "Nf3" has a meaning
 * only in its position. The two directions share no state beyond the board passed along. The text
 * flattener works on strings alone and does not check that the moves are legal.
 */
#include "games/chess/engine/PGNCreator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveGenerator.h"

namespace Chess {

namespace {

using BR = BoardRepresentation;

// Strips blanks, tabs and line ends from both sides. For empty or all-blank text both indices
// meet, so the result is an empty string.
std::string Trim(const std::string& s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t a = 0, b = s.size();
    while (a < b && isSpace(s[a])) a++;
    while (b > a && isSpace(s[b - 1])) b--;
    return s.substr(a, b - a);
}

// Makes one pass from left to right and resumes after each inserted text, so a replacement is not
// scanned again: replacing two spaces by one turns three spaces into two. `from` must not be
// empty, as an empty string is found at every position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

}  // namespace

// A pawn, like an unknown type, gives an empty string, so its notation starts directly with a
// square or a file.
std::string PGNCreator::GetSymbolFromPieceType(int pieceType) {
    switch (pieceType) {
        case Piece::Rook: return "R";
        case Piece::Knight: return "N";
        case Piece::Bishop: return "B";
        case Piece::Queen: return "Q";
        case Piece::King: return "K";
        default: return "";
    }
}

// An unloadable FEN gives an empty string. Otherwise the work is done on a temporary board.
std::string PGNCreator::NotationFromMove(const std::string& fen, Move move) {
    Board board;
    if (!board.LoadPosition(fen)) return "";
    return NotationFromMove(board, move);
}

std::string PGNCreator::NotationFromMove(Board& board, Move move) {
    MoveGenerator moveGen;
    // Both piece types are read before the move is made below, while the mover still stands on its
    // start square and the captured piece on the target.
    const int movePieceType = Piece::PieceType(board.Square[move.StartSquare()]);
    const int capturedPieceType = Piece::PieceType(board.Square[move.TargetSquare()]);

    std::string moveNotation;
    if (move.MoveFlag() == Move::Flag::Castling) {
        // Squares are numbered along the rank, so a king going from e1 to g1 has a delta of 2 and
        // one going to c1 has -2.
        const int delta = move.TargetSquare() - move.StartSquare();
        moveNotation = delta == 2 ? "O-O" : "O-O-O";
    } else {
        moveNotation = GetSymbolFromPieceType(movePieceType);

        // Every rival of the same kind that can reach the target decides: the file when it tells
        // the movers apart, else the rank, else both.
        if (movePieceType != Piece::King && movePieceType != Piece::Pawn) {
            const MoveList allMoves = moveGen.GenerateMoves(board);
            bool anyRival = false, fileShared = false, rankShared = false;
            const Coord from = BR::CoordFromIndex(move.StartSquare());
            for (const Move alt : allMoves) {
                // Moves from the same start square include the move itself, so they are no rivals.
                if (alt.StartSquare() == move.StartSquare() || alt.TargetSquare() != move.TargetSquare()) continue;
                if (Piece::PieceType(board.Square[alt.StartSquare()]) != movePieceType) continue;
                anyRival = true;
                const Coord altFrom = BR::CoordFromIndex(alt.StartSquare());
                if (altFrom.fileIndex == from.fileIndex) fileShared = true;
                if (altFrom.rankIndex == from.rankIndex) rankShared = true;
            }
            if (anyRival) {
                // With rooks on a1 and h1, the move to d1 needs only the file: "Rad1". With
                // knights on b1 and b5 the file is shared, so the rank decides: "N1c3". A queen on
                // h4 with others on e4 and h1 shares both, which gives "Qh4e1".
                if (!fileShared) {
                    moveNotation += BR::fileNames[from.fileIndex];
                } else if (!rankShared) {
                    moveNotation += BR::rankNames[from.rankIndex];
                } else {
                    moveNotation += BR::fileNames[from.fileIndex];
                    moveNotation += BR::rankNames[from.rankIndex];
                }
            }
        }

        // An en passant capture lands on an empty square, so the board shows no captured piece and
        // the move flag has to tell. Both kinds of pawn capture name the start file, as in "exd6".
        if (capturedPieceType != Piece::None) {
            if (movePieceType == Piece::Pawn) moveNotation += BR::fileNames[BR::FileIndex(move.StartSquare())];
            moveNotation += 'x';
        } else if (move.MoveFlag() == Move::Flag::EnPassantCapture) {
            moveNotation += BR::fileNames[BR::FileIndex(move.StartSquare())];
            moveNotation += 'x';
        }

        moveNotation += BR::SquareNameFromIndex(move.TargetSquare());

        if (move.IsPromotion()) moveNotation += "=" + GetSymbolFromPieceType(move.PromotionPieceType());
    }

    // The suffix depends on the opponent's position, so the move is made, the replies are
    // generated and the move is taken back with the same second argument. This also covers
    // castling, which can give check too.
    board.MakeMove(move, true);
    const MoveList legalResponses = moveGen.GenerateMoves(board);
    // InCheck is asked after the replies have been generated, so that it refers to the side now to
    // move. No replies in check is mate; no replies without check is stalemate and gets no mark.
    if (moveGen.InCheck()) moveNotation += legalResponses.Empty() ? "#" : "+";
    board.UnmakeMove(move, true);
    return moveNotation;
}

std::string PGNCreator::CreatePGN(const std::vector<Move>& moves) {
    return CreatePGN(moves, FenUtility::startFen);
}

std::string PGNCreator::CreatePGN(const std::vector<Move>& moves, const std::string& fen) {
    Board board;
    if (!board.LoadPosition(fen)) return "";
    std::string pgn;
    // The comparison uses the FEN written back from the loaded board rather than the caller's
    // string, so the tags depend on the position as the board holds it.
    if (FenUtility::CurrentFen(board) != FenUtility::startFen) {
        pgn = "[SetUp \"1\"]\n[FEN \"" + FenUtility::CurrentFen(board) + "\"]\n\n";
    }
    MoveGenerator moveGen;
    for (size_t i = 0; i < moves.size(); i++) {
        const Move move = moves[i];
        // The legality check must come before NotationFromMove, which makes the move on the board
        // without checking it. Moves written before a failing one stay in the result.
        const MoveList legal = moveGen.GenerateMoves(board);
        if (std::find(legal.begin(), legal.end(), move) == legal.end()) {
            engine::Log::Error("Chess: PGN ends at move " + std::to_string(i) + " (" + move.Name() +
                               "), which is not legal there");
            break;
        }
        // Two plies share a number: ply counts 22 and 23 both give 12. Black's number is written
        // only for the first move of the text, since otherwise White's move has just shown it.
        const int moveNumber = board.plyCount / 2 + 1;
        if (board.WhiteToMove) pgn += std::to_string(moveNumber) + ". ";
        else if (i == 0) pgn += std::to_string(moveNumber) + "... ";
        // The notation reads the position before the move, so the board advances only afterwards.
        pgn += NotationFromMove(board, move) + " ";
        board.MakeMove(move);
    }
    return pgn;
}

// Only capital letters match, so 'B' is a bishop while 'b' is left to mean a file. Any other
// character gives None.
int PGNLoader::GetPieceTypeFromSymbol(char symbol) {
    switch (symbol) {
        case 'R': return Piece::Rook;
        case 'N': return Piece::Knight;
        case 'B': return Piece::Bishop;
        case 'Q': return Piece::Queen;
        case 'K': return Piece::King;
        default: return Piece::None;
    }
}

std::vector<Move> PGNLoader::MovesFromPGN(const std::string& pgn, int maxPlyCount) {
    std::vector<std::string> algebraicMoves;
    std::string text = pgn;
    std::replace(text.begin(), text.end(), '\n', ' ');
    size_t start = 0;
    // The limit counts the tokens kept, not the move numbers or results passed over. A start equal
    // to the text size is still a valid argument for substr and yields one last empty token.
    while (start <= text.size() && static_cast<int>(algebraicMoves.size()) < maxPlyCount) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string moveString = Trim(text.substr(start, end - start));
        start = end + 1;
        // A token with a dot is dropped whole, so a move must be separated from its number by a
        // space, as in "1. e4".
        if (moveString.empty() || moveString.find('.') != std::string::npos) continue;
        if (moveString == "1/2-1/2" || moveString == "1-0" || moveString == "0-1") continue;
        algebraicMoves.push_back(moveString);
    }
    return MovesFromAlgebraic(algebraicMoves);
}

std::vector<Move> PGNLoader::MovesFromAlgebraic(const std::vector<std::string>& algebraicMoves) {
    Board board;
    board.LoadStartPosition();
    std::vector<Move> moves;
    for (size_t i = 0; i < algebraicMoves.size(); i++) {
        const Move move = MoveFromAlgebraic(board, Trim(algebraicMoves[i]));
        // The moves found so far are returned, so a caller notices an early stop by a result
        // shorter than the input.
        if (move.IsInvalid()) {
            engine::Log::Error("illegal move in supplied pgn: " + algebraicMoves[i] + " move index: " + std::to_string(i));
            std::string pgn;
            for (const auto& s : algebraicMoves) pgn += s + " ";
            engine::Log::Error("problematic pgn: " + pgn);
            return moves;
        }
        moves.push_back(move);
        board.MakeMove(move);
    }
    return moves;
}

// Tests each generated move against the text and returns the first that fits. The string is taken
// by value because its marks are removed here; the board is only read.
Move PGNLoader::MoveFromAlgebraic(Board& board, std::string algebraicMove) {
    MoveGenerator moveGenerator;
    // Without these marks "O-O" becomes "OO", "exd8=Q+" becomes "ed8=Q" and "Nbxd7" becomes
    // "Nbd7". The lengths and the last characters tested below rely on this.
    std::erase_if(algebraicMove, [](char c) { return c == '+' || c == '#' || c == 'x' || c == '-'; });
    // Keeps `length - 2` below from wrapping around, as it is unsigned.
    if (algebraicMove.size() < 2) return Move::InvalidMove();

    const MoveList allMoves = moveGenerator.GenerateMoves(board);
    const size_t length = algebraicMove.size();
    for (const Move moveToTest : allMoves) {
        const int moveFromIndex = moveToTest.StartSquare();
        const int moveToIndex = moveToTest.TargetSquare();
        const int movePieceType = Piece::PieceType(board.Square[moveFromIndex]);
        const Coord fromCoord = BR::CoordFromIndex(moveFromIndex);
        const Coord toCoord = BR::CoordFromIndex(moveToIndex);
        const std::string targetName = BR::SquareNameFromIndex(moveToIndex);

        if (algebraicMove == "OO") {
            if (movePieceType == Piece::King && moveToIndex - moveFromIndex == 2) return moveToTest;
        } else if (algebraicMove == "OOO") {
            if (movePieceType == Piece::King && moveToIndex - moveFromIndex == -2) return moveToTest;
        } else if (BR::fileNames.find(algebraicMove[0]) != std::string_view::npos) {
            // a pawn move names the pawn's file
            if (movePieceType != Piece::Pawn) continue;
            // The position of a letter in fileNames serves as its file index. In "ed5" the first
            // letter must match the start file and the last two the target.
            if (BR::fileNames.find(algebraicMove[0]) != static_cast<size_t>(fromCoord.fileIndex)) continue;
            const size_t equals = algebraicMove.find('=');
            // In "ed8=Q" the equals sign is at index 3, so the target is read from index 1. An
            // index below 2 must be refused before the subtraction, which would wrap around.
            if (equals != std::string::npos) {
                if (toCoord.rankIndex != 0 && toCoord.rankIndex != 7) continue;
                // the target stands right before "=", so "e8=Q" is not read as a capture
                if (equals < 2 || algebraicMove.substr(equals - 2, 2) != targetName) continue;
                if (GetPieceTypeFromSymbol(algebraicMove.back()) != moveToTest.PromotionPieceType()) continue;
                return moveToTest;
            }
            if (algebraicMove.substr(length - 2) == targetName) return moveToTest;
        } else {
            if (GetPieceTypeFromSymbol(algebraicMove[0]) != movePieceType) continue;
            if (algebraicMove.substr(length - 2) != targetName) continue;
            // Length 4 holds one distinguishing character, as in "Nbd7" or "R1e2". A character
            // that is neither file nor rank is found nowhere and matches no move. Length 3 has
            // nothing to check here.
            if (length == 4) {
                const char disambiguation = algebraicMove[1];
                if (BR::fileNames.find(disambiguation) != std::string_view::npos) {
                    if (BR::fileNames.find(disambiguation) != static_cast<size_t>(fromCoord.fileIndex)) continue;
                } else if (BR::rankNames.find(disambiguation) != static_cast<size_t>(fromCoord.rankIndex)) {
                    continue;
                }
            } else if (length == 5) {
                // a full start square: "Qh4e1"
                if (algebraicMove.substr(1, 2) != BR::SquareNameFromIndex(moveFromIndex)) continue;
            }
            return moveToTest;
        }
    }
    return Move::InvalidMove();
}

// Collects the move tokens of a game over several lines. A tag line after moves ends the game, and
// so does the end of the text; further tag lines find readMoves false and add no empty games.
std::string MultiPGNParser::Parse(const std::string& text) {
    std::string output;
    std::string currentGame;
    bool readMoves = false;
    auto finishGame = [&] {
        // Move numbers leave empty tokens, and each of those adds a space, so doubled spaces are
        // reduced before the line is written.
        output += Trim(ReplaceAll(currentGame, "  ", " ")) + "\n";
        currentGame.clear();
        readMoves = false;
    };

    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;

        if (line.find('[') != std::string::npos) {
            if (readMoves) finishGame();
            continue;
        }
        // a blank line between the tags and the moves is no move line
        if (Trim(line).empty()) continue;
        size_t tokenStart = 0;
        while (tokenStart <= line.size()) {
            size_t tokenEnd = line.find(' ', tokenStart);
            if (tokenEnd == std::string::npos) tokenEnd = line.size();
            std::string token = line.substr(tokenStart, tokenEnd - tokenStart);
            tokenStart = tokenEnd + 1;
            const size_t firstDot = token.find('.');
            // Keeps what lies between the first dot and the second, or the end: "1.e4" gives "e4",
            // while "1." and "12..." give nothing.
            if (firstDot != std::string::npos) {
                const size_t secondDot = token.find('.', firstDot + 1);
                token = token.substr(firstDot + 1,
                                     secondDot == std::string::npos ? std::string::npos : secondDot - firstDot - 1);
            }
            currentGame += Trim(token) + " ";
        }
        readMoves = true;
    }
    if (readMoves) finishGame();
    return output;
}

// The strings hold the text of the files, not their paths. Each parsed game already ends with a
// newline, so the results can be joined directly.
std::string MultiPGNParser::ParseAll(const std::vector<std::string>& inputFiles) {
    std::string all;
    for (const auto& file : inputFiles) all += Parse(file);
    return all;
}

}  // namespace Chess
