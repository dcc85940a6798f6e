// Algorithm X on dancing links, and the pentomino tilings it finds.
#include "support/DancingLinks.h"

#include <algorithm>
#include <memory>
#include <set>

#include "pento/PieceSet.h"

namespace dlx {

// Finds pentomino tilings as exact covers: a row is one placement of one piece, and the columns
// are the pieces and the open squares, each to be covered once. Tile builds the rows from
// AllPlacements, and Solve runs a depth-first Search that covers and uncovers columns in place.
// Completions extends a partly filled board, while DistinctSolutions counts tilings that differ by
// more than a symmetry of the board. Boards travel as strings, row by row, with '#' for a hole,
// and a visitor that returns false ends the search.
TExactCover::TExactCover(int columns)
{
    nodes.resize(static_cast<std::size_t>(columns) + 1);
    sizes.assign(static_cast<std::size_t>(columns) + 1, 0);
    // Node 0 is the root of the header ring and column c has its header at node c + 1. An empty
    // column points up and down at itself.
    for (int i = 0; i <= columns; ++i) {
        TNode& n = nodes[static_cast<std::size_t>(i)];
        n.Left = i == 0 ? columns : i - 1;
        n.Right = i == columns ? 0 : i + 1;
        n.Up = n.Down = n.Column = i;
        n.Row = -1;
    }
}

// Rows are numbered in call order, and Solve reports these numbers. Links are indices rather than
// pointers, so they survive the vector growing.
void TExactCover::AddRow(const std::vector<int>& columns)
{
    int first = -1;
    for (int c : columns) {
        const int head = c + 1;
        const int id = static_cast<int>(nodes.size());
        // The node goes in at the bottom of its column, between the old last node and the header.
        // It starts as a ring of one, which is right for the first node of a row.
        TNode n{id, id, nodes[static_cast<std::size_t>(head)].Up, head, head, rowCount};
        if (first < 0) {
            first = id;
        } else {
            // Later nodes go in just left of the first, at the end of the row's ring.
            n.Left = nodes[static_cast<std::size_t>(first)].Left;
            n.Right = first;
        }
        nodes.push_back(n);
        // The node must already be in the vector here, since the first node of a row is its own
        // neighbour.
        nodes[static_cast<std::size_t>(n.Left)].Right = id;
        nodes[static_cast<std::size_t>(n.Right)].Left = id;
        nodes[static_cast<std::size_t>(n.Up)].Down = id;
        nodes[static_cast<std::size_t>(head)].Up = id;
        ++sizes[static_cast<std::size_t>(head)];
    }
    ++rowCount;
}

// Takes the column out of the header ring, and takes the rows that use it out of their other
// columns. The removed nodes keep their own links, which is what lets Uncover put them back.
void TExactCover::Cover(int c)
{
    auto& n = nodes;
    n[static_cast<std::size_t>(n[static_cast<std::size_t>(c)].Right)].Left = n[static_cast<std::size_t>(c)].Left;
    n[static_cast<std::size_t>(n[static_cast<std::size_t>(c)].Left)].Right = n[static_cast<std::size_t>(c)].Right;
    for (int i = n[static_cast<std::size_t>(c)].Down; i != c; i = n[static_cast<std::size_t>(i)].Down)
        for (int j = n[static_cast<std::size_t>(i)].Right; j != i; j = n[static_cast<std::size_t>(j)].Right) {
            TNode& x = n[static_cast<std::size_t>(j)];
            n[static_cast<std::size_t>(x.Down)].Up = x.Up;
            n[static_cast<std::size_t>(x.Up)].Down = x.Down;
            --sizes[static_cast<std::size_t>(x.Column)];
        }
}

// Undoes Cover by walking up and left where Cover went down and right. Columns must be uncovered
// in the reverse order of covering, or the kept links no longer match their neighbours.
void TExactCover::Uncover(int c)
{
    auto& n = nodes;
    for (int i = n[static_cast<std::size_t>(c)].Up; i != c; i = n[static_cast<std::size_t>(i)].Up)
        for (int j = n[static_cast<std::size_t>(i)].Left; j != i; j = n[static_cast<std::size_t>(j)].Left) {
            TNode& x = n[static_cast<std::size_t>(j)];
            ++sizes[static_cast<std::size_t>(x.Column)];
            n[static_cast<std::size_t>(x.Down)].Up = j;
            n[static_cast<std::size_t>(x.Up)].Down = j;
        }
    n[static_cast<std::size_t>(n[static_cast<std::size_t>(c)].Right)].Left = c;
    n[static_cast<std::size_t>(n[static_cast<std::size_t>(c)].Left)].Right = c;
}

// Returns false once the visitor asks to stop, and true when the search should go on, which
// includes dead ends.
bool TExactCover::Search()
{
    // An empty header ring means that all columns are covered. The solution is counted before the
    // visit, so the one that stops the search is included.
    if (nodes[0].Right == 0) {
        ++found;
        return (*visit)(chosen);
    }
    // Branching on the column with the fewest rows keeps the tree small; on a tie the leftmost
    // stays.
    int best = nodes[0].Right;
    for (int c = nodes[static_cast<std::size_t>(best)].Right; c != 0; c = nodes[static_cast<std::size_t>(c)].Right)
        if (sizes[static_cast<std::size_t>(c)] < sizes[static_cast<std::size_t>(best)])
            best = c;
    // A column that no remaining row can cover makes this branch hopeless, but the search
    // elsewhere goes on.
    if (sizes[static_cast<std::size_t>(best)] == 0)
        return true;
    Cover(best);
    bool go = true;
    for (int r = nodes[static_cast<std::size_t>(best)].Down; go && r != best; r = nodes[static_cast<std::size_t>(r)].Down) {
        chosen.push_back(nodes[static_cast<std::size_t>(r)].Row);
        // The row's node in the best column is r itself, already covered, so the walk starts to
        // its right.
        for (int j = nodes[static_cast<std::size_t>(r)].Right; j != r; j = nodes[static_cast<std::size_t>(j)].Right)
            Cover(nodes[static_cast<std::size_t>(j)].Column);
        go = Search();
        // This runs even after a stop, so the links are whole again when Solve returns and it can
        // be called once more.
        for (int j = nodes[static_cast<std::size_t>(r)].Left; j != r; j = nodes[static_cast<std::size_t>(j)].Left)
            Uncover(nodes[static_cast<std::size_t>(j)].Column);
        chosen.pop_back();
    }
    Uncover(best);
    return go;
}

std::int64_t TExactCover::Solve(const std::function<bool(const std::vector<int>&)>& v)
{
    // The pointer is valid just for this call, as v belongs to the caller.
    visit = &v;
    found = 0;
    chosen.clear();
    Search();
    visit = nullptr;
    return found;
}

namespace {

constexpr int Pieces = pento::PieceCount;

struct TPiecePlacement {
    int Piece;
    std::vector<int> Cells;  // row * cols + col, ascending
};

// Every distinct set of open squares each piece can cover, from the model's orientations.
std::vector<TPiecePlacement> AllPlacements(int rows, int cols, const std::string& letters)
{
    // Letters count as open too; Completions relies on this to find the placements of pieces
    // already given.
    const auto open = [&](int r, int c) {
        return c >= 0 && c < cols && r >= 0 && r < rows && letters[static_cast<std::size_t>(r * cols + c)] != '#';
    };
    std::vector<TPiecePlacement> all;
    for (int p = 0; p < Pieces; ++p) {
        const std::unique_ptr<pento::TPentomino> piece(pento::NewPiece(p));
        // A symmetric piece can cover the same squares from more than one orientation; the sorted
        // cells in the set let each such placement through once.
        std::set<std::vector<int>> seen;
        for (int o = 0; o < piece->OrientationCount; ++o)
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    if (!open(r, c))
                        continue;
                    std::vector<int> cells{r * cols + c};
                    for (int i = 0; i < 4; ++i) {
                        const int cc = c + piece->Dx[o][i], rr = r + piece->Dy[o][i];
                        if (!open(rr, cc))
                            break;
                        cells.push_back(rr * cols + cc);
                    }
                    // Fewer than five cells means that a square fell off the board or on a hole.
                    if (cells.size() != 5)
                        continue;
                    std::sort(cells.begin(), cells.end());
                    if (seen.insert(cells).second)
                        all.push_back({p, cells});
                }
    }
    return all;
}

// Rows of the exact cover: one column per piece, then one per open square.
std::int64_t Tile(const std::string& board, const std::vector<TPiecePlacement>& placements, const TVisitLetters& visit)
{
    // Holes get no column and keep -1. Because the pieces are columns as well, each must be used
    // exactly once, so twelve pieces need exactly 60 open squares.
    std::vector<int> column(board.size(), -1);
    int columns = Pieces;
    for (std::size_t cell = 0; cell < board.size(); ++cell)
        if (board[cell] != '#')
            column[cell] = columns++;
    TExactCover cover(columns);
    for (const TPiecePlacement& q : placements) {
        std::vector<int> row{q.Piece};
        for (int cell : q.Cells)
            row.push_back(column[static_cast<std::size_t>(cell)]);
        cover.AddRow(row);
    }
    std::string holes(board.size(), '.');
    for (std::size_t cell = 0; cell < board.size(); ++cell)
        if (board[cell] == '#')
            holes[cell] = '#';
    // Rows were added in the order of placements, so a chosen row number is also an index into
    // that list.
    return cover.Solve([&](const std::vector<int>& chosen) {
        std::string letters = holes;
        for (int row : chosen)
            for (int cell : placements[static_cast<std::size_t>(row)].Cells)
                letters[static_cast<std::size_t>(cell)] = pento::PieceTable[placements[static_cast<std::size_t>(row)].Piece].Letter;
        return visit(letters);
    });
}

// A map of a rectangle onto itself: the diagonal mirror (squares only),
// then the mirrors across the middle lines.
struct TMap {
    bool Transpose, FlipRows, FlipCols;
};

// Transposing comes before the flips and assumes a square board. On 3x20, both flips send cell 0
// to 2 * 20 + 19 = 59.
int MapCell(const TMap& m, int rows, int cols, int cell)
{
    int r = cell / cols, c = cell % cols;
    if (m.Transpose)
        std::swap(r, c);
    if (m.FlipRows)
        r = rows - 1 - r;
    if (m.FlipCols)
        c = cols - 1 - c;
    return r * cols + c;
}

std::string Mapped(const TMap& m, int rows, int cols, const std::string& letters)
{
    std::string image(letters.size(), '?');
    for (int cell = 0; cell < rows * cols; ++cell)
        image[static_cast<std::size_t>(MapCell(m, rows, cols, cell))] = letters[static_cast<std::size_t>(cell)];
    return image;
}

// The maps of the board that keep its holes, the identity first.
std::vector<TMap> BoardMaps(int rows, int cols, const std::string& letters)
{
    std::string holes(letters.size(), '.');
    for (std::size_t cell = 0; cell < letters.size(); ++cell)
        if (letters[cell] == '#')
            holes[cell] = '#';
    std::vector<TMap> maps;
    // The low two bits of k choose the flips and k >= 4 adds the transpose, giving 4 maps for an
    // oblong and 8 for a square. k = 0 is the identity, so the list is never empty.
    for (int k = 0; k < (rows == cols ? 8 : 4); ++k) {
        const TMap m{k >= 4, (k & 1) != 0, (k & 2) != 0};
        if (Mapped(m, rows, cols, holes) == holes)
            maps.push_back(m);
    }
    return maps;
}

// The X's centre is its square with all four neighbours in the X; -1 without an X.
int XCentre(int rows, int cols, const std::string& letters)
{
    const auto x = [&](int r, int c) { return letters[static_cast<std::size_t>(r * cols + c)] == 'X'; };
    // The centre needs a neighbour on all four sides, so the border is skipped and the lookups
    // stay on the board.
    for (int r = 1; r + 1 < rows; ++r)
        for (int c = 1; c + 1 < cols; ++c)
            if (x(r, c) && x(r - 1, c) && x(r + 1, c) && x(r, c - 1) && x(r, c + 1))
                return r * cols + c;
    return -1;
}

// Whether the square comes first among its images under the maps.
bool FirstOfOrbit(const std::vector<TMap>& maps, int rows, int cols, int cell)
{
    return std::all_of(maps.begin(), maps.end(), [&](const TMap& m) { return MapCell(m, rows, cols, cell) >= cell; });
}

}  // namespace

std::string EmptyLetters(const pento::TBoard& board)
{
    std::string letters(static_cast<std::size_t>(board.Rows * board.Cols), '.');
    for (int r = 0; r < board.Rows; ++r)
        for (int c = 0; c < board.Cols; ++c)
            if (board.Hole(c, r))
                letters[static_cast<std::size_t>(r * board.Cols + c)] = '#';
    return letters;
}

std::vector<std::string> Images(int rows, int cols, const std::string& letters)
{
    // A tiling that is its own mirror image appears more than once here.
    std::vector<std::string> images;
    for (const TMap& m : BoardMaps(rows, cols, letters))
        images.push_back(Mapped(m, rows, cols, letters));
    return images;
}

std::int64_t Completions(int rows, int cols, const std::string& given, const TVisitLetters& visit)
{
    // Text that does not fit the board's size gives 0 without a visit.
    if (rows <= 0 || cols <= 0 || given.size() != static_cast<std::size_t>(rows * cols))
        return 0;
    // Cells are collected in ascending order, so they can be compared directly with a placement's
    // sorted cells.
    std::vector<int> givenCells[Pieces];
    for (int cell = 0; cell < rows * cols; ++cell) {
        const int p = pento::PieceOfLetter(given[static_cast<std::size_t>(cell)]);
        if (p >= 0)
            givenCells[p].push_back(cell);
    }
    std::vector<TPiecePlacement> usable;
    bool placedFound[Pieces] = {};
    for (TPiecePlacement& q : AllPlacements(rows, cols, given)) {
        if (!givenCells[q.Piece].empty()) {
            // A piece already given keeps just the placement that matches its squares exactly. The
            // others may use '.' squares alone, so they cannot overlap it.
            if (q.Cells == givenCells[q.Piece]) {
                placedFound[q.Piece] = true;
                usable.push_back(std::move(q));
            }
            continue;
        }
        const bool free = std::all_of(q.Cells.begin(), q.Cells.end(),
                                      [&](int cell) { return given[static_cast<std::size_t>(cell)] == '.'; });
        if (free)
            usable.push_back(std::move(q));
    }
    // A given piece whose squares form no placement, such as one with four squares marked, makes
    // the answer 0 before any search.
    for (int p = 0; p < Pieces; ++p)
        if (!givenCells[p].empty() && !placedFound[p])
            return 0;
    return Tile(given, usable, visit);
}

std::int64_t DistinctSolutions(const pento::TBoard& board, const TVisitLetters& visit, bool xCut)
{
    const int rows = board.Rows, cols = board.Cols;
    const std::string empty = EmptyLetters(board);
    const std::vector<TMap> maps = BoardMaps(rows, cols, empty);
    std::vector<TPiecePlacement> placements = AllPlacements(rows, cols, empty);
    // Sorted, the X's middle square is its third.
    std::erase_if(placements, [&](const TPiecePlacement& q) {
        // Some image of each tiling has the X's centre first in its orbit, so the cut drops no
        // solution entirely. On 6x10 it leaves 8 of the 32 possible centres: rows 1 and 2, columns
        // 1 to 4.
        return xCut && q.Piece == 0 && !FirstOfOrbit(maps, rows, cols, q.Cells[2]);
    });
    // Of the images that pass the cut, only the one with the smallest letters is kept.
    std::int64_t n = 0;
    Tile(empty, placements, [&](const std::string& letters) {
        // With the cut on, a smaller image counts against this tiling only if the search can reach
        // it. Without that condition, a tiling could give way to an image that was cut, and the
        // solution would be lost. Returning true skips the duplicate and carries on.
        for (const std::string& image : Images(rows, cols, letters))
            if (image < letters && (!xCut || FirstOfOrbit(maps, rows, cols, XCentre(rows, cols, image))))
                return true;
        ++n;
        // The visitor gets the smallest image, which can differ from the tiling found when the cut
        // is on, so the text for a solution is the same either way.
        return visit(Canonical(rows, cols, letters));
    });
    // Tile's own result would also count the skipped images.
    return n;
}

// All images of a tiling share the same smallest one, so equal results mean the same solution up
// to the board's symmetries.
std::string Canonical(int rows, int cols, const std::string& letters)
{
    const std::vector<std::string> images = Images(rows, cols, letters);
    return *std::min_element(images.begin(), images.end());
}

}  // namespace dlx
