// Boards as pictures, the known tilings, and putting pieces down by input.
#include "support/Board.h"

namespace support {

using pento::TMouseButton;

// Draws boards as text that tests can compare, holds two full tilings as data, and places pieces
// through the game's own button and mouse handlers. Put works out the presses with TurnsBetween,
// aims the last one with CellCentre, and checks the game's state after each stage.
std::string Picture(int rows, int cols, const std::function<int(int col, int row)>& cell)
{
    std::string s;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int v = cell(c, r);
            // The range test guards the index into the twelve letters, so a stray value draws as
            // '?' instead of reading past them.
            s += v == pento::EmptyCell              ? '.'
                 : v == pento::HoleCell             ? '#'
                 : v >= 0 && v < pento::PieceCount ? "0123456789ab"[v]
                                                   : '?';
        }
        s += '\n';
    }
    return s;
}

std::string Picture(const pento::TPentoGame& game)
{
    // A game without a board gives an empty string.
    if (!game.Board)
        return {};
    // The callback takes the column first, while the game's board is indexed by row first.
    return Picture(game.Rows, game.Cols, [&game](int c, int r) { return game.Board[r][c]; });
}

std::string Lines(std::initializer_list<const char*> rows)
{
    std::string s;
    for (const char* r : rows)
        s += std::string(r) + "\n";
    return s;
}

std::string ButtonsDown(const pento::TPentoGame& game)
{
    std::string s;
    for (int n = 0; n < pento::PieceCount; ++n)
        if (game.ButtonDown[n]) {
            if (!s.empty())
                s += ' ';
            s += std::to_string(n);
        }
    return s;
}

pento::TPoint CellCentre(int col, int row)
{
    // Cell (2, 1) gives 20 + 80 + 20 = 120 across and 80 + 40 + 20 = 140 down.
    return {20 + col * 40 + 20, 80 + row * 40 + 20};
}

const TTiling Tiling5x12 = {5, 12,
    {{0, 0, 8, 2}, {1, 0, 2, 0}, {2, 0, 1, 2}, {3, 2, 10, 0}, {4, 0, 0, 4}, {5, 0, 3, 3},
     {6, 0, 4, 2}, {7, 0, 6, 2}, {8, 6, 11, 4}, {9, 2, 7, 0}, {10, 4, 5, 4}, {11, 3, 10, 2}},
    "111119999333\n"
    "2226677903b3\n"
    "4256667000bb\n"
    "4255aa770bb8\n"
    "44455aaa8888\n"};

const TTiling Tiling3x20 = {3, 20,
    {{0, 0, 2, 1}, {1, 0, 5, 0}, {2, 0, 12, 1}, {3, 1, 0, 1}, {4, 3, 19, 2}, {5, 2, 10, 1},
     {6, 6, 4, 2}, {7, 1, 7, 1}, {8, 2, 18, 0}, {9, 6, 9, 2}, {10, 2, 16, 2}, {11, 4, 14, 1}},
    "33011111755222b88884\n"
    "3000667779552bbbaa84\n"
    "3306667999952baaa444\n"};

TTurns TurnsBetween(const pento::TPentomino& piece, int to)
{
    TTurns t;
    // With eight orientations, 0 to 3 and 4 to 7 are mirror groups of four turns each. Going from
    // 6 to 1 flips to 2, then needs (1 - 2 + 4) % 4 = 3 turns.
    const int half = piece.OrientationCount == 8 ? 4 : piece.OrientationCount;
    int from = piece.Orientation;
    if (piece.OrientationCount == 8 && (from >= 4) != (to >= 4)) {
        t.flip = true;
        from = from >= 4 ? from - 4 : from + 4;
    }
    // Adding half keeps the remainder from going negative when the target lies behind the start.
    if (half > 1)
        t.rotations = ((to % half) - (from % half) + half) % half;
    return t;
}

std::string Put(pento::TPentoGame& game, const TPlacement& p)
{
    const std::string what = "piece " + std::to_string(p.piece);
    if (game.Carrying)
        return what + ": already carrying";
    game.PieceButtonClick(p.piece);
    if (!game.Carrying || game.Current != game.Pentos[p.piece])
        return what + ": not taken";
    const TTurns turns = TurnsBetween(*game.Current, p.orientation);
    // The flip must come first, because the rotations are counted from the flipped orientation.
    // Pixel (5, 5) lies outside the board, whose corner is at (20, 80).
    if (turns.flip)
        game.MouseDown(TMouseButton::mbMiddle, false, 5, 5);
    for (int i = 0; i < turns.rotations; ++i)
        game.MouseDown(TMouseButton::mbRight, false, 5, 5);
    if (game.Current->Orientation != p.orientation)
        return what + ": orientation " + std::to_string(p.orientation) + " not reached";
    const pento::TPoint at = CellCentre(p.col, p.row);
    game.MouseDown(TMouseButton::mbLeft, false, at.x, at.y);
    // Still carrying after the left press means the game refused the spot; the piece then stays in
    // hand for the caller to deal with.
    if (game.Carrying)
        return what + ": not put down at " + std::to_string(p.col) + "," + std::to_string(p.row);
    return {};
}

}  // namespace support
