// The twelve pieces against their drawn shapes, in every orientation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pento/PieceSet.h"

using pento::PieceCount;
using pento::TPentomino;

namespace {

using TCells = std::vector<std::pair<int, int>>;  // (column, row), anchor first

// The anchor is added by hand at (0, 0), since Dx and Dy give the other four cells. The order is
// kept, so offset i is entry i + 1 in every orientation and two lists can be compared cell by
// cell.
TCells Cells(const TPentomino& p, int o)
{
    TCells cells{{0, 0}};
    for (int i = 0; i < 4; ++i)
        cells.emplace_back(p.Dx[o][i], p.Dy[o][i]);
    return cells;
}

// Drops the order of the cells, for comparisons where only the shape counts.
std::set<std::pair<int, int>> AsSet(const TCells& c)
{
    return {c.begin(), c.end()};
}

// Reads a picture: 'A' the anchor, 'x' another cell, '.' empty.
std::set<std::pair<int, int>> Picture(const std::vector<std::string>& rows)
{
    std::set<std::pair<int, int>> cells;
    // The anchor needs a pass of its own, because cells above it or to its left come earlier in
    // the scan. In the W's picture A is at (1, 1), so the top left x becomes (-1, -1).
    int ax = 0, ay = 0;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            if (rows[y][x] == 'A') {
                ax = x;
                ay = y;
            }
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            if (rows[y][x] == 'A' || rows[y][x] == 'x')
                cells.emplace(x - ax, y - ay);
    return cells;
}

// Clockwise on the screen: (x, y) -> (-y, x).
TCells Turn(TCells c, int quarterTurns)
{
    // Two turns take (1, 0) to (0, 1) and then to (-1, 0). The braces build the new pair from both
    // old values before the cell is overwritten.
    for (int k = 0; k < quarterTurns; ++k)
        for (auto& cell : c)
            cell = {-cell.second, cell.first};
    return c;
}

// Negates the row only, so top and bottom change places and the anchor at (0, 0) stays put.
TCells Mirror(TCells c)
{
    for (auto& cell : c)
        cell.second = -cell.second;
    return c;
}

std::unique_ptr<TPentomino> Piece(int i)
{
    return std::unique_ptr<TPentomino>(pento::NewPiece(i));
}

}  // namespace

TEST(PieceSetTest, OrientationZeroMatchesTheDrawnShapes)
{
    const std::vector<std::vector<std::string>> shapes = {
        {".x.", "xAx", ".x."},           // 0 X
        {"xxAxx"},                       // 1 I
        {"xxx", ".A.", ".x."},           // 2 T
        {"x.x", "xAx"},                  // 3 U
        {"x..", "x..", "Axx"},           // 4 V
        {"x..", "xA.", ".xx"},           // 5 W
        {"xx.", "xAx"},                  // 6 P
        {"xx.", ".A.", ".xx"},           // 7 Z
        {"x...", "Axxx"},                // 8 L
        {".x..", "xAxx"},                // 9 Y
        {".Axx", "xx.."},                // 10 N
        {"x..", "xAx", ".x."},           // 11 F
    };
    const int counts[PieceCount] = {1, 2, 4, 4, 4, 4, 8, 8, 8, 8, 8, 8};
    for (int i = 0; i < PieceCount; ++i) {
        auto p = Piece(i);
        // A picture yields its cells without the table's order, so both sides are compared as
        // sets.
        EXPECT_EQ(AsSet(Cells(*p, 0)), Picture(shapes[i])) << "piece " << i;
        EXPECT_EQ(p->OrientationCount, counts[i]) << "piece " << i;
    }
}

TEST(PieceSetTest, EveryOrientationIsTheTurnedOrMirroredShapeCellByCell)
{
    for (int i = 0; i < PieceCount; ++i) {
        auto p = Piece(i);
        const TCells base = Cells(*p, 0);
        for (int o = 0; o < p->OrientationCount; ++o) {
            // Orientations 4 to 7 mirror the base first and turn it afterwards. For orientation 5
            // a cell at (1, -1) is mirrored to (1, 1) and then turned to (-1, 1). Swapping the two
            // operations would give other cells for the odd turns.
            const TCells expect = o < 4 ? Turn(base, o) : Turn(Mirror(base), o - 4);
            EXPECT_EQ(Cells(*p, o), expect) << "piece " << i << " orientation " << o;
        }
    }
}

TEST(PieceSetTest, DistinctPatternsPerPiece)
{
    for (int i = 0; i < PieceCount; ++i) {
        auto p = Piece(i);
        std::set<std::set<std::pair<int, int>>> patterns;
        for (int o = 0; o < p->OrientationCount; ++o)
            patterns.insert(AsSet(Cells(*p, o)));
        // The Z's half turns repeat its cells; every other piece has no repeats.
        const int expect = i == 7 ? 4 : p->OrientationCount;
        EXPECT_EQ(static_cast<int>(patterns.size()), expect) << "piece " << i;
    }
    // A half turn negates both coordinates, which in the Z swaps (-1, -1) with (1, 1) and (0, -1)
    // with (0, 1). Orientations two apart in a group therefore cover the same cells, while the
    // mirrored group covers different ones.
    auto z = Piece(7);
    EXPECT_EQ(AsSet(Cells(*z, 0)), AsSet(Cells(*z, 2)));
    EXPECT_EQ(AsSet(Cells(*z, 1)), AsSet(Cells(*z, 3)));
    EXPECT_EQ(AsSet(Cells(*z, 4)), AsSet(Cells(*z, 6)));
    EXPECT_EQ(AsSet(Cells(*z, 5)), AsSet(Cells(*z, 7)));
    EXPECT_NE(AsSet(Cells(*z, 0)), AsSet(Cells(*z, 4)));
}

TEST(PieceSetTest, ShapeLettersFindTheirPieceInEitherCase)
{
    const std::string letters = "XITUVWPZLYNF";
    for (int i = 0; i < PieceCount; ++i) {
        EXPECT_EQ(pento::PieceTable[i].Letter, letters[static_cast<std::size_t>(i)]);
        EXPECT_EQ(pento::PieceOfLetter(letters[static_cast<std::size_t>(i)]), i);
        EXPECT_EQ(pento::PieceOfLetter(static_cast<char>(letters[static_cast<std::size_t>(i)] - 'A' + 'a')), i);
    }
    // The letters here belong to no piece, in either case. A failure prints the number of the
    // character, as '\0' and '\xff' would not be readable.
    for (char c : {'.', 'A', 'b', 'o', 'O', '0', ' ', '\0', '\xff'})
        EXPECT_EQ(pento::PieceOfLetter(c), -1) << int(c);
}

TEST(PieceSetTest, LOrientationsOneAndFour)
{
    auto l = Piece(8);
    // The turn takes the cell above the anchor, (0, -1), to (1, 0), and the bar (1..3, 0) to (0,
    // 1..3).
    EXPECT_EQ(AsSet(Cells(*l, 1)), Picture({"Ax", "x.", "x.", "x."}));
    EXPECT_EQ(AsSet(Cells(*l, 4)), Picture({"Axxx", "x..."}));
}

TEST(PieceSetTest, ColoursAreDistinctAndRedInTheLowByte)
{
    // A set drops equal values, so a size of twelve proves that no two pieces share a colour.
    std::set<pento::TColor> colours(pento::PieceColors, pento::PieceColors + PieceCount);
    EXPECT_EQ(colours.size(), 12u);
    EXPECT_EQ(pento::PieceColors[8], 0xF0CAA6u);  // sky blue: red 166, green 202, blue 240
    EXPECT_EQ(pento::ColorRed(pento::PieceColors[8]), 166);
    EXPECT_EQ(pento::ColorBlue(pento::PieceColors[8]), 240);
    EXPECT_EQ(pento::OutlineColor, 0x808080u);
}
