// Algorithm X on dancing links, and the pentomino tilings it finds.
#include "support/DancingLinks.h"

#include <algorithm>
#include <memory>
#include <set>

#include "pento/PieceSet.h"

namespace dlx {

TExactCover::TExactCover(int columns)
{
    nodes.resize(static_cast<std::size_t>(columns) + 1);
    sizes.assign(static_cast<std::size_t>(columns) + 1, 0);
    for (int i = 0; i <= columns; ++i) {
        TNode& n = nodes[static_cast<std::size_t>(i)];
        n.Left = i == 0 ? columns : i - 1;
        n.Right = i == columns ? 0 : i + 1;
        n.Up = n.Down = n.Column = i;
        n.Row = -1;
    }
}

void TExactCover::AddRow(const std::vector<int>& columns)
{
    int first = -1;
    for (int c : columns) {
        const int head = c + 1;
        const int id = static_cast<int>(nodes.size());
        TNode n{id, id, nodes[static_cast<std::size_t>(head)].Up, head, head, rowCount};
        if (first < 0) {
            first = id;
        } else {
            n.Left = nodes[static_cast<std::size_t>(first)].Left;
            n.Right = first;
        }
        nodes.push_back(n);
        nodes[static_cast<std::size_t>(n.Left)].Right = id;
        nodes[static_cast<std::size_t>(n.Right)].Left = id;
        nodes[static_cast<std::size_t>(n.Up)].Down = id;
        nodes[static_cast<std::size_t>(head)].Up = id;
        ++sizes[static_cast<std::size_t>(head)];
    }
    ++rowCount;
}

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

bool TExactCover::Search()
{
    if (nodes[0].Right == 0) {
        ++found;
        return (*visit)(chosen);
    }
    int best = nodes[0].Right;
    for (int c = nodes[static_cast<std::size_t>(best)].Right; c != 0; c = nodes[static_cast<std::size_t>(c)].Right)
        if (sizes[static_cast<std::size_t>(c)] < sizes[static_cast<std::size_t>(best)])
            best = c;
    if (sizes[static_cast<std::size_t>(best)] == 0)
        return true;
    Cover(best);
    bool go = true;
    for (int r = nodes[static_cast<std::size_t>(best)].Down; go && r != best; r = nodes[static_cast<std::size_t>(r)].Down) {
        chosen.push_back(nodes[static_cast<std::size_t>(r)].Row);
        for (int j = nodes[static_cast<std::size_t>(r)].Right; j != r; j = nodes[static_cast<std::size_t>(j)].Right)
            Cover(nodes[static_cast<std::size_t>(j)].Column);
        go = Search();
        for (int j = nodes[static_cast<std::size_t>(r)].Left; j != r; j = nodes[static_cast<std::size_t>(j)].Left)
            Uncover(nodes[static_cast<std::size_t>(j)].Column);
        chosen.pop_back();
    }
    Uncover(best);
    return go;
}

std::int64_t TExactCover::Solve(const std::function<bool(const std::vector<int>&)>& v)
{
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

// Every distinct set of cells each piece can cover, from the model's orientations.
std::vector<TPiecePlacement> AllPlacements(int rows, int cols)
{
    std::vector<TPiecePlacement> all;
    for (int p = 0; p < Pieces; ++p) {
        const std::unique_ptr<pento::TPentomino> piece(pento::NewPiece(p));
        std::set<std::vector<int>> seen;
        for (int o = 0; o < piece->OrientationCount; ++o)
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    std::vector<int> cells{r * cols + c};
                    for (int i = 0; i < 4; ++i) {
                        const int cc = c + piece->Dx[o][i], rr = r + piece->Dy[o][i];
                        if (cc < 0 || cc >= cols || rr < 0 || rr >= rows)
                            break;
                        cells.push_back(rr * cols + cc);
                    }
                    if (cells.size() != 5)
                        continue;
                    std::sort(cells.begin(), cells.end());
                    if (seen.insert(cells).second)
                        all.push_back({p, cells});
                }
    }
    return all;
}

// Rows of the exact cover: one column per piece, then one per cell.
std::int64_t Tile(int rows, int cols, const std::vector<TPiecePlacement>& placements,
                  const std::function<bool(const std::string&)>& visit)
{
    TExactCover cover(Pieces + rows * cols);
    for (const TPiecePlacement& q : placements) {
        std::vector<int> columns{q.Piece};
        for (int cell : q.Cells)
            columns.push_back(Pieces + cell);
        cover.AddRow(columns);
    }
    return cover.Solve([&](const std::vector<int>& chosen) {
        std::string letters(static_cast<std::size_t>(rows * cols), '.');
        for (int row : chosen)
            for (int cell : placements[static_cast<std::size_t>(row)].Cells)
                letters[static_cast<std::size_t>(cell)] = pento::PieceTable[placements[static_cast<std::size_t>(row)].Piece].Letter;
        return visit(letters);
    });
}

std::string Turned(int rows, int cols, const std::string& letters, bool flipCols, bool flipRows)
{
    std::string image(letters.size(), '.');
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            image[static_cast<std::size_t>((flipRows ? rows - 1 - r : r) * cols + (flipCols ? cols - 1 - c : c))] =
                letters[static_cast<std::size_t>(r * cols + c)];
    return image;
}

std::vector<std::string> Images(int rows, int cols, const std::string& letters)
{
    return {letters, Turned(rows, cols, letters, true, true), Turned(rows, cols, letters, true, false),
            Turned(rows, cols, letters, false, true)};
}

// The X's centre is the cell of the X with all four neighbours in the X.
bool XInQuarter(int rows, int cols, const std::string& letters)
{
    for (int r = 1; r + 1 < rows; ++r)
        for (int c = 1; c + 1 < cols; ++c)
            if (letters[static_cast<std::size_t>(r * cols + c)] == 'X' &&
                letters[static_cast<std::size_t>(r * cols + c - 1)] == 'X' &&
                letters[static_cast<std::size_t>(r * cols + c + 1)] == 'X')
                return 2 * c <= cols - 1 && 2 * r <= rows - 1;
    return false;
}

}  // namespace

std::int64_t Completions(int rows, int cols, const std::string& given,
                         const std::function<bool(const std::string& letters)>& visit)
{
    if (rows <= 0 || cols <= 0 || given.size() != static_cast<std::size_t>(rows * cols))
        return 0;
    std::vector<int> givenCells[Pieces];
    for (int cell = 0; cell < rows * cols; ++cell) {
        const int p = pento::PieceOfLetter(given[static_cast<std::size_t>(cell)]);
        if (p >= 0)
            givenCells[p].push_back(cell);
    }
    std::vector<TPiecePlacement> usable;
    bool placedFound[Pieces] = {};
    for (TPiecePlacement& q : AllPlacements(rows, cols)) {
        if (!givenCells[q.Piece].empty()) {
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
    for (int p = 0; p < Pieces; ++p)
        if (!givenCells[p].empty() && !placedFound[p])
            return 0;
    return Tile(rows, cols, usable, visit);
}

std::int64_t DistinctSolutions(int rows, int cols, const std::function<bool(const std::string& letters)>& visit,
                               bool xCut)
{
    // Of the images found, only the one with the smallest letters is kept.
    std::vector<TPiecePlacement> placements = AllPlacements(rows, cols);
    std::erase_if(placements, [&](const TPiecePlacement& q) {
        if (!xCut || q.Piece != 0)
            return false;
        const int centre = q.Cells[2];
        return 2 * (centre % cols) > cols - 1 || 2 * (centre / cols) > rows - 1;
    });
    std::int64_t n = 0;
    Tile(rows, cols, placements, [&](const std::string& letters) {
        for (const std::string& image : Images(rows, cols, letters))
            if (image < letters && (!xCut || XInQuarter(rows, cols, image)))
                return true;
        ++n;
        return visit(Canonical(rows, cols, letters));
    });
    return n;
}

std::string Canonical(int rows, int cols, const std::string& letters)
{
    const std::vector<std::string> images = Images(rows, cols, letters);
    return *std::min_element(images.begin(), images.end());
}

}  // namespace dlx
