// A plain Dancing Links (Algorithm X) solver, the reference the fast solver is checked against.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// Tilings of a rows x cols board of 60 cells. Boards are written as the
// letters of their cells, rows top to bottom, each row left to right:
// '.' for an empty cell, an upper-case shape letter for a piece's cell.

// Every tiling of the whole board that keeps the pieces of `given`, which
// must be rows * cols characters; a piece given with cells that are not
// one of its placements has none. Calls visit with each until it returns
// false; returns the number visited.
std::int64_t Completions(int rows, int cols, const std::string& given,
                         const std::function<bool(const std::string& letters)>& visit);

// One tiling of each distinct solution (a tiling and its images under the
// board's half turn and two mirrors are one), the one whose letters are
// smallest in byte order. With xCut the X is kept to one quarter of the
// board, which finds each solution once or twice; without it every tiling
// is found and three in four are dropped.
std::int64_t DistinctSolutions(int rows, int cols, const std::function<bool(const std::string& letters)>& visit,
                               bool xCut = true);

// The smallest in byte order of the letters and their three images.
std::string Canonical(int rows, int cols, const std::string& letters);

}  // namespace dlx
