// A plain Dancing Links (Algorithm X) solver, the reference the fast solver is checked against.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pento/Board.h"

namespace dlx {

// Exact cover by Knuth's Algorithm X on doubly linked lists: choose the
// column with the fewest rows, try each of its rows, cover, recurse, uncover.
class TExactCover {
public:
    explicit TExactCover(int columns);

    // A row covering the given columns (each 0..columns - 1, no repeats).
    void AddRow(const std::vector<int>& columns);
    // Calls visit with the rows of each exact cover (in the order AddRow
    // added them) until it returns false; returns the number visited.
    std::int64_t Solve(const std::function<bool(const std::vector<int>& rows)>& visit);

private:
    struct TNode {
        int Left, Right, Up, Down, Column, Row;
    };

    void Cover(int column);
    void Uncover(int column);
    bool Search();

    std::vector<TNode> nodes;  // 0 is the root, 1..columns the column heads
    std::vector<int> sizes;
    std::vector<int> chosen;
    int rowCount = 0;
    std::int64_t found = 0;
    const std::function<bool(const std::vector<int>&)>* visit = nullptr;
};

// Tilings of a rows x cols board. Boards are written as the letters of their
// squares, rows top to bottom, each row left to right: '#' for a hole, '.'
// for an empty square, an upper-case shape letter for a piece's square.
using TVisitLetters = std::function<bool(const std::string& letters)>;

// The letters of the board with no piece on it.
std::string EmptyLetters(const pento::TBoard& board);

// The images of letters under the board's own symmetries, the letters
// themselves first: of the maps of its rectangle onto itself (eight for a
// square, four otherwise), those that map its holes onto its holes.
std::vector<std::string> Images(int rows, int cols, const std::string& letters);

// Every tiling of the whole board that keeps the pieces of `given`, which
// must be rows * cols characters; its holes are those of the board. A piece
// given with cells that are not one of its placements has none. Calls visit
// with each until it returns false; returns the number visited.
std::int64_t Completions(int rows, int cols, const std::string& given, const TVisitLetters& visit);

// One tiling of each distinct solution of the board (a tiling and its
// images are one), in canonical form. With xCut the X's centre is kept to
// the first square of each set of squares the symmetries map onto each
// other, which finds each solution once or a few times; without it every
// tiling is found and all but one of each solution's images dropped.
std::int64_t DistinctSolutions(const pento::TBoard& board, const TVisitLetters& visit, bool xCut = true);

// The smallest in byte order of the letters and their images.
std::string Canonical(int rows, int cols, const std::string& letters);

}  // namespace dlx
