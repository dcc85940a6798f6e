// Playing with the keys: taking pieces by their letters, moving, turning,
// flipping and putting them down, mixed with the mouse.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pento/Game.h"
#include "support/Board.h"
#include "support/GameScript.h"

using pento::TPentoGame;
using support::Act;
using support::CarriedAt;
using support::ButtonsDown;
using support::Lines;
using support::Picture;

namespace {

const std::string Empty = Lines({"............", "............", "............", "............", "............"});

}  // namespace

// The cases run on the board a new game starts with, 5 rows by 12 columns, whose middle square is
// (6,2).
TEST(KeyboardTest, KeysActOnTheCarriedPiece)
{
    struct TCase {
        const char* what;
        const char* script;
        // This is the column and row of the anchor, or "-" when no piece is carried. The anchor
        // need not be on the middle square: the P has no cells below its anchor, so when shown in
        // the middle it is at "6,3" and covers rows 2 and 3.
        std::string carried;      // CarriedAt afterwards
        // It is checked in every case, so it stays 0 where another piece is the one turned, as
        // with the I.
        int orientation6;         // piece 6's orientation afterwards
        // Turning and flipping select a piece; taking and moving it do not.
        int selected;             // piece number, or -1
        std::string picture;
        // A piece lifted from the board keeps its button down while it is carried, but one taken
        // from the toolbar does not. With the same empty picture, this tells the two apart.
        std::string down;         // pieces whose button is down
    };
    const std::string x62 = Lines({"............", "......0.....", ".....000....", "......0.....", "............"});
    // Arrows stop at the piece's outermost square, not at its anchor. The P reaches one column to
    // the right of its anchor and one row above it, so on 12 columns it stops at "10,1". Likewise
    // the I, turned upright in row 0, needs two rows above its anchor and is shifted down to row
    // 2.
    const TCase cases[] = {
        {"a letter takes its piece and shows it with its middle on the middle square", "k:P", "6,3", 0, -1, Empty, ""},
        {"Shift does not matter to a letter", "k:shift+P", "6,3", 0, -1, Empty, ""},
        {"Ctrl, Alt: the letter does nothing", "k:ctrl+P k:alt+P", "-", 0, -1, Empty, ""},
        {"arrows move it by one cell", "k:P k:left k:left k:up", "4,2", 0, -1, Empty, ""},
        {"arrows stop with the whole piece on the board", "k:P k:up k:up k:up k:right k:right k:right k:right k:right k:right",
         "10,1", 0, -1, Empty, ""},
        {"taken by its button, the first arrow shows it in the middle", "b6 k:left", "6,3", 0, -1, Empty, ""},
        {"after a mouse move the arrows start from the pointer's cell", "b6 m@2,3 k:right", "3,3", 0, -1, Empty, ""},
        {"with the pointer off the board, from the nearest cell", "b6 m560,300 k:left", "10,4", 0, -1, Empty, ""},
        {"a mouse move brings it back to the pointer", "k:P k:left m@9,1", "9,1", 0, -1, Empty, ""},
        {"R turns it and selects it", "k:P k:R", "6,3", 1, 6, Empty, ""},
        {"M flips it and selects it", "k:P k:M", "6,3", 4, 6, Empty, ""},
        {"R on a piece not shown yet shows it in the middle", "b6 k:R", "6,3", 1, 6, Empty, ""},
        {"R at an edge shifts the turned piece back onto the board", "k:I k:up k:up k:R", "6,2", 0, 1, Empty, ""},
        {"Return puts it down where it fits", "k:X k:return", "-", 0, -1, x62, "0"},
        {"Space puts it down too", "k:X k:space", "-", 0, -1, x62, "0"},
        {"where a square is taken it stays carried", "k:X k:return k:P k:return", "6,3", 0, -1, x62, "0"},
        {"Escape gives it back", "k:P k:esc", "-", 0, -1, Empty, ""},
        {"another piece's letter gives the carried one back and takes that one", "k:P k:X", "6,2", 0, -1, Empty, ""},
        {"its own letter gives it back", "k:P k:P", "-", 0, -1, Empty, ""},
        {"the letter of a piece on the board picks it up where it lies", "k:X k:return k:X", "6,2", 0, -1, Empty, "0"},
        {"Escape then gives it back to the toolbar", "k:X k:return k:X k:esc", "-", 0, -1, Empty, ""},
        {"the letter of a piece on the board while carrying another: that one given back, this one picked up",
         "k:X k:return k:P k:X", "6,2", 0, -1, Empty, "0"},
        {"the letter of a piece picked up, after a move, gives it back", "k:X k:return k:X k:left k:X", "-", 0, -1, Empty,
         ""},
        {"keys while idle do nothing", "k:left k:R k:M k:return k:space k:esc", "-", 0, -1, Empty, ""},
        {"any modifier on the other keys does nothing", "k:P k:shift+left k:shift+R k:shift+M k:ctrl+R k:alt+M k:ctrl+return",
         "6,3", 0, -1, Empty, ""},
        {"keys that are no piece's letter do nothing", "k:A k:Q k:B", "-", 0, -1, Empty, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TPentoGame g;
        ASSERT_EQ(Act(g, c.script), "");
        EXPECT_EQ(CarriedAt(g), c.carried);
        EXPECT_EQ(g.Pentos[6]->Orientation, c.orientation6);
        // No selected piece is a null pointer, which is turned into -1 to compare with the table.
        EXPECT_EQ(g.Selected ? g.Selected->Index : -1, c.selected);
        EXPECT_EQ(Picture(g), c.picture);
        EXPECT_EQ(ButtonsDown(g), c.down);
    }
}

// Return or Space where the carried piece does not fit says why: a square
// off the board's rectangle counts before one on a hole, and that before
// one on a piece. The fact lasts until the next action but a mouse move.
TEST(KeyboardTest, ReturnSaysWhyThePieceDoesNotFit)
{
    using TMiss = TPentoGame::TMiss;
    const struct {
        const char* what;
        const char* script;
        TMiss miss;
        bool carried;
    } cases[] = {
        {"it fits", "grid8x8c b1 m@2,0 k:return", TMiss::None, false},
        {"a square on a hole", "grid8x8c b1 m@2,3 k:return", TMiss::Hole, true},
        {"the I in the middle of the 8x8 with a hole in it", "grid8x8c k:I k:space", TMiss::Hole, true},
        {"a square on a piece", "grid8x8c p0/0@1,1 b1 m@2,1 k:space", TMiss::Taken, true},
        {"a square off the rectangle", "b1 m@11,4 k:return", TMiss::OffBoard, true},
        {"off the rectangle before a hole", "grid8x8c b1 m@6,3 k:return", TMiss::OffBoard, true},
        {"off the rectangle before a piece", "p0/0@10,2 b1 m@11,2 k:return", TMiss::OffBoard, true},
        {"a hole before a piece", "grid8x8c p0/0@1,3 b1 m@2,3 k:return", TMiss::Hole, true},
        {"a mouse move keeps it", "grid8x8c k:I k:return m@2,0", TMiss::Hole, true},
        {"the next key forgets it", "grid8x8c k:I k:return k:up", TMiss::None, true},
        {"a press forgets it", "grid8x8c k:I k:return R@2,0", TMiss::None, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPentoGame g;
        ASSERT_EQ(Act(g, c.script), "");
        EXPECT_EQ(g.LastMiss, c.miss);
        // It stays -1 even when a piece is in the way, so a miss from Return does not name that
        // piece.
        EXPECT_EQ(g.MissPiece, -1);
        EXPECT_EQ(g.Carrying, c.carried);
    }
}

TEST(KeyboardTest, TheMiddleSquareOfEveryBoard)
{
    // The N's cells span columns -1..2 and rows 0..1 about its anchor, so its
    // middle is its anchor.
    const struct {
        // The middle is half the columns and half the rows, rounded down: 15 columns and 4 rows
        // give "7,2". On the 8x8 with its centre cut out, that square is a hole, and the piece is
        // shown there all the same.
        pento::TBoard board;
        const char* cell;
    } boards[] = {{pento::Board3x20, "10,1"}, {pento::Board4x15, "7,2"}, {pento::Board5x12, "6,2"},
                  {pento::Board6x10, "5,3"},  {pento::Board8x8Centre, "4,4"}, {pento::Board8x8NoCorners, "4,4"}};
    for (const auto& b : boards) {
        SCOPED_TRACE(pento::SizeText(b.board));
        TPentoGame g;
        g.ChangeGrid(b.board);
        ASSERT_EQ(Act(g, "k:N"), "");
        EXPECT_EQ(CarriedAt(g), b.cell);
        // Six steps are more than any of these boards needs, so the surplus ones press against the
        // edge and must change nothing. The N has a row of cells below its anchor, so it stops at
        // Rows - 2: row 6 on 8 rows, row 1 on 3.
        ASSERT_EQ(Act(g, "k:down k:down k:down k:down k:down k:down k:left"), "");
        EXPECT_EQ(CarriedAt(g), std::to_string((b.board.Cols / 2) - 1) + "," + std::to_string(b.board.Rows - 2));
    }
}

// Whatever the keys do, every square of the carried piece lies on the
// board's rectangle (the middle of it, for a piece longer than the board is
// high); a mouse move alone may leave it anywhere.
TEST(KeyboardTest, TheKeysKeepTheCarriedPieceOnTheBoard)
{
    // The empty walk tests the piece as first shown. The others push it against an edge and then
    // turn or flip it there, since a turn can make it stick out where it fitted before.
    const char* const walks[] = {"", "k:up k:up k:up k:up k:up k:up k:up k:up k:up k:up k:R k:R k:M k:R",
                                 "k:down k:down k:down k:down k:down k:down k:down k:down k:R k:M k:R k:R",
                                 "k:left k:left k:left k:left k:left k:left k:left k:left k:left k:left k:left k:R k:M",
                                 "k:right k:right k:right k:right k:right k:right k:right k:right k:right k:right k:right "
                                 "k:right k:R k:M k:R k:up k:up k:up k:up k:R"};
    for (const pento::TNamedBoard& named : pento::NamedBoards)
        for (int piece = 0; piece < pento::PieceCount; ++piece)
            for (const char* walk : walks) {
                SCOPED_TRACE(std::string(named.Name) + " " + pento::PieceTable[piece].Letter + " " + walk);
                TPentoGame g;
                g.ChangeGrid(named.Board);
                std::string keys = std::string("k:") + pento::PieceTable[piece].Letter;
                // The bounds are checked after the letter and again after the walk, so a failure
                // shows which of them moved the piece off.
                for (const std::string& step : {keys, std::string(walk)}) {
                    ASSERT_EQ(Act(g, step), "");
                    ASSERT_TRUE(g.CarriedVisible());
                    int left, top, right, bottom;
                    // The four numbers are filled in by this call and mean something only when it
                    // answers true.
                    ASSERT_TRUE(g.CarriedBounds(left, top, right, bottom));
                    const pento::TLayout& l = g.Layout;
                    // The column and row one past the last start where the board ends, which gives
                    // its right and bottom edges in pixels.
                    const int boardRight = l.CellLeft(g.Cols), boardBottom = l.CellTop(g.Rows);
                    if (right - left <= boardRight - l.OriginX) {
                        EXPECT_GE(left, l.OriginX);
                        EXPECT_LE(right, boardRight);
                    }
                    if (bottom - top <= boardBottom - l.OriginY) {
                        EXPECT_GE(top, l.OriginY);
                        EXPECT_LE(bottom, boardBottom);
                    } else {
                        EXPECT_LE(std::abs((top - l.OriginY) + (bottom - boardBottom)), l.CellSize);
                    }
                }
            }
}

// Every piece of a known tiling taken by its letter, turned with R and M,
// moved with the arrows and put down with Return.
TEST(KeyboardTest, AWholeGameWithTheKeysAlone)
{
    for (const support::TTiling* t : {&support::Tiling5x12, &support::Tiling3x20}) {
        SCOPED_TRACE(std::to_string(t->rows) + "x" + std::to_string(t->cols));
        TPentoGame g;
        g.ChangeGrid(t->rows, t->cols);
        for (const support::TPlacement& p : t->pieces) {
            std::string keys = std::string("k:") + pento::PieceTable[p.piece].Letter;
            // Flipping and turning do not give the same result in either order, so the M must be
            // sent before the Rs, as these counts are used here.
            const support::TTurns turns = support::TurnsBetween(*g.Pentos[p.piece], p.orientation);
            if (turns.flip)
                keys += " k:M";
            for (int i = 0; i < turns.rotations; ++i)
                keys += " k:R";
            // The letter and the turns are played before any arrows because a turn may shift the
            // piece, so its anchor is known only afterwards.
            ASSERT_EQ(Act(g, keys), "");
            int col = 0, row = 0;
            // Reading two numbers also proves that the piece is shown, as "-" would give none.
            ASSERT_EQ(std::sscanf(CarriedAt(g).c_str(), "%d,%d", &col, &row), 2) << keys;
            keys.clear();
            // From (6,2) to (2,4), for example, dx is -4 and dy is 2: four times left, then twice
            // down. The carried piece may pass over pieces already down.
            const int dx = p.col - col, dy = p.row - row;
            for (int i = 0; i < (dx < 0 ? -dx : dx); ++i)
                keys += dx < 0 ? " k:left" : " k:right";
            for (int i = 0; i < (dy < 0 ? -dy : dy); ++i)
                keys += dy < 0 ? " k:up" : " k:down";
            keys += " k:return";
            ASSERT_EQ(Act(g, keys), "");
            // Return leaves a piece carried where it does not fit, so this is the proof that it
            // went down.
            ASSERT_FALSE(g.Carrying) << keys;
        }
        EXPECT_EQ(Picture(g), t->picture);
        EXPECT_EQ(ButtonsDown(g), "0 1 2 3 4 5 6 7 8 9 10 11");
    }
}
