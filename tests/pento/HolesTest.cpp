// Boards as values: their shapes and names, holes in the game, the hole
// chooser, and boards pasted whole.
#include <gtest/gtest.h>

#include <string>

#include "pento/Game.h"
#include "support/Board.h"
#include "support/GameScript.h"

using pento::TBoard;
using pento::TPentoGame;
using support::Act;
using support::ButtonsDown;
using support::CarriedAt;
using support::Lines;
using support::Picture;

TEST(HolesTest, BoardsAreShapedAndPlayable)
{
    const struct {
        TBoard board;
        bool shaped, playable;
    } cases[] = {
        {pento::Board3x20, true, true},
        {pento::Rectangle(8, 8), true, false},  // 64 open squares
        {pento::Board8x8Centre, true, true},
        {pento::Rectangle(8, 8).With(0, 0, true), true, false},
        {{4, 16, 0b1111}, true, true},
        {{7, 9, 0b111}, true, true},
        {{7, 8, 0}, true, false},      // 56 squares
        {{9, 8, 0}, false, false},     // 72 squares
        {{1, 21, 0}, false, false},    // 21 columns
        {{0, 12, 0}, false, false},
        {{3, 20, std::uint64_t{1} << 60}, false, false},  // a hole off the board
        {{20, 3, 0}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(pento::SizeText(c.board) + " holes " + std::to_string(c.board.Holes));
        EXPECT_EQ(c.board.Shaped(), c.shaped);
        EXPECT_EQ(c.board.Playable(), c.playable);
    }
    for (const pento::TNamedBoard& n : pento::NamedBoards) {
        EXPECT_TRUE(n.Board.Playable()) << n.Name;
        EXPECT_EQ(pento::NamedBoard(n.Name), n.Board);
        EXPECT_STREQ(pento::NameOf(n.Board), n.Name);
    }
    EXPECT_EQ(pento::NameOf({4, 16, 0b1111}), nullptr);
    EXPECT_EQ(pento::NamedBoard("8x8"), std::nullopt);
}

TEST(HolesTest, SizesAreReadAsRowsByColumns)
{
    const struct {
        const char* text;
        int rows, cols;  // 0: refused
    } cases[] = {{"6x10", 6, 10}, {"8x8", 8, 8}, {"20x3", 20, 3}, {"1x1", 1, 1}, {"7x9", 7, 9},
                 {"9x8", 0, 0},   {"21x3", 0, 0}, {"0x5", 0, 0}, {"06x10", 0, 0}, {"6x", 0, 0},
                 {"x10", 0, 0},   {"6x10x", 0, 0}, {" 6x10", 0, 0}, {"6X10", 0, 0}, {"-6x10", 0, 0},
                 {"6x+10", 0, 0}, {"", 0, 0}, {"100x1", 0, 0}};
    for (const auto& c : cases) {
        const auto board = pento::ParseSize(c.text);
        EXPECT_EQ(board.has_value(), c.rows > 0) << c.text;
        if (board && c.rows > 0) {
            EXPECT_EQ(*board, pento::Rectangle(c.rows, c.cols)) << c.text;
        }
    }
}

TEST(HolesTest, NoPieceGoesOnAHole)
{
    TPentoGame g;
    g.ChangeGrid(pento::Board8x8Centre);
    const std::string empty = Lines({"........", "........", "........", "...##...", "...##...", "........", "........",
                                     "........"});
    EXPECT_EQ(Picture(g), empty);
    // The X over a hole in every way it could be: it stays carried.
    EXPECT_EQ(Act(g, "b0 L@3,3 L@3,2 L@2,3 L@4,5 k:return"), "");
    EXPECT_TRUE(g.Carrying);
    EXPECT_EQ(Picture(g), empty);
    EXPECT_EQ(g.YatilPento({3 * 40 + 5, 3 * 40 + 5}), nullptr);
    // Pieces put down in one step skip the one that would cover a hole.
    g.PutDown({{0, 0, 3, 2}, {1, 0, 2, 0}});
    EXPECT_EQ(ButtonsDown(g), "1");
    // Undo and Redo bring the holes back with the board.
    g.Undo();
    EXPECT_EQ(Picture(g), empty);
    g.Redo();
    EXPECT_EQ(Picture(g).substr(0, 9), "11111...\n");
}

TEST(HolesTest, ChoosingHoles)
{
    TPentoGame g;
    ASSERT_EQ(Act(g, "p0/0@1,1 holes"), "");
    EXPECT_TRUE(g.ChoosingHoles());
    EXPECT_EQ(g.Grid, pento::Rectangle(8, 8));
    EXPECT_EQ(ButtonsDown(g), "");
    // No piece while there are fewer than four holes.
    ASSERT_EQ(Act(g, "b6 k:X"), "");
    EXPECT_FALSE(g.Carrying);
    ASSERT_EQ(Act(g, "L@0,0 L@7,0 R@7,7 M@0,7 L@1,1 L@1,1 L@0,7"), "");
    EXPECT_EQ(Picture(g), Lines({"#......#", "........", "........", "........", "........", "........", "........",
                                 "#......."}));
    // A fifth is refused; pressed off the board, nothing.
    ASSERT_EQ(Act(g, "L@7,7 L@4,4 L@3,3 L-100,-100 L600,100"), "");
    EXPECT_EQ(g.Grid.HoleCount(), 4);
    EXPECT_TRUE(g.Grid.Hole(7, 7));
    EXPECT_FALSE(g.Grid.Hole(4, 4));
    // Undo never takes a hole back.
    EXPECT_FALSE(g.CanUndo());
    // Four holes: a piece can be taken, and while it is carried or on the
    // board, presses are presses on the board.
    ASSERT_EQ(Act(g, "b0"), "");
    EXPECT_TRUE(g.Carrying);
    EXPECT_FALSE(g.HolesEditable());
    ASSERT_EQ(Act(g, "L@4,4 L@2,2"), "");
    EXPECT_EQ(g.Grid, pento::Board8x8NoCorners);
    EXPECT_EQ(ButtonsDown(g), "0");
    // Taken off again, the board is open to holes again.
    ASSERT_EQ(Act(g, "undo L@0,0"), "");
    EXPECT_TRUE(g.HolesEditable());
    EXPECT_EQ(g.Grid.HoleCount(), 3);
    // A grid change ends the choosing.
    ASSERT_EQ(Act(g, "grid5x12"), "");
    EXPECT_FALSE(g.ChoosingHoles());
}

TEST(HolesTest, ChoosingHolesWithTheKeys)
{
    TPentoGame g;
    g.ChooseHoles();
    // The first key shows the cursor where it is, in the middle.
    ASSERT_EQ(Act(g, "k:space"), "");
    EXPECT_TRUE(g.HoleCursorShown);
    EXPECT_EQ(g.Grid.HoleCount(), 0);
    ASSERT_EQ(Act(g, "k:space k:left k:left k:up k:return k:right k:space"), "");
    EXPECT_TRUE(g.Grid.Hole(4, 4));
    EXPECT_TRUE(g.Grid.Hole(2, 3));
    EXPECT_TRUE(g.Grid.Hole(3, 3));
    // The arrows stop at the edge; a press hides the cursor.
    ASSERT_EQ(Act(g, "k:up k:up k:up k:up k:up k:right k:right k:right k:right k:right k:right"), "");
    EXPECT_EQ(g.HoleCursor, (pento::TCell{7, 0}));
    ASSERT_EQ(Act(g, "L@0,0"), "");
    EXPECT_FALSE(g.HoleCursorShown);
    EXPECT_EQ(g.Grid.HoleCount(), 4);
    // Keys with a modifier, and keys while carrying, are no hole keys.
    ASSERT_EQ(Act(g, "k:ctrl+left k:P k:space"), "");
    EXPECT_EQ(g.Grid.HoleCount(), 4);
}

// With four holes chosen, a press or Space on a square changes nothing and
// says so, until the next action but a mouse move.
TEST(HolesTest, AFifthHoleIsRefusedAndSaid)
{
    using TMiss = TPentoGame::TMiss;
    const struct {
        const char* what;
        const char* script;
        TMiss miss;
        int holes;
    } cases[] = {
        {"a press on a square", "L@4,4", TMiss::FourHoles, 4},
        {"a double click on a square", "2L@4,4", TMiss::FourHoles, 4},
        {"Space on the cursor's square, once it shows", "k:space k:space", TMiss::FourHoles, 4},
        {"Return too", "k:return k:return", TMiss::FourHoles, 4},
        {"a press on a hole opens it", "L@7,7", TMiss::None, 3},
        {"a press off the board", "L-100,-100", TMiss::None, 4},
        {"a mouse move keeps it", "L@4,4 m@2,2", TMiss::FourHoles, 4},
        {"an arrow forgets it", "k:space k:space k:left", TMiss::None, 4},
        {"a grid change forgets it", "L@4,4 grid5x12", TMiss::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPentoGame g;
        ASSERT_EQ(Act(g, "holes L@0,0 L@7,0 L@0,7 L@7,7"), "");
        ASSERT_EQ(g.LastMiss, TMiss::None);
        ASSERT_EQ(Act(g, c.script), "");
        EXPECT_EQ(g.LastMiss, c.miss);
        EXPECT_EQ(g.MissPiece, -1);
        EXPECT_EQ(g.Grid.HoleCount(), c.holes);
        EXPECT_FALSE(g.Grid.Hole(4, 4));
    }
}

TEST(HolesTest, PasteOnTheSameBoardIsOneStep)
{
    TPentoGame g;
    ASSERT_EQ(Act(g, "p0/0@1,1 b6"), "");
    const std::string before = Picture(g);
    ASSERT_TRUE(g.Paste(pento::Board5x12, {{1, 0, 2, 0}, {8, 0, 0, 4}}));
    EXPECT_FALSE(g.Carrying);
    EXPECT_EQ(Picture(g), Lines({"11111.......", "............", "............", "8...........", "8888........"}));
    EXPECT_EQ(ButtonsDown(g), "1 8");
    g.Undo();
    EXPECT_EQ(Picture(g), before);
    EXPECT_EQ(ButtonsDown(g), "0");
}

TEST(HolesTest, PasteAnotherBoardStartsAnew)
{
    TPentoGame g;
    ASSERT_EQ(Act(g, "p0/0@1,1"), "");
    ASSERT_TRUE(g.Paste(pento::Board8x8Centre, {{1, 1, 0, 2}}));
    EXPECT_EQ(g.Grid, pento::Board8x8Centre);
    EXPECT_EQ(Picture(g).substr(0, 36), "1.......\n1.......\n1.......\n1..##...\n");
    EXPECT_FALSE(g.CanUndo());
    EXPECT_EQ(ButtonsDown(g), "1");
}

TEST(HolesTest, PasteThatDoesNotFitChangesNothing)
{
    TPentoGame g;
    ASSERT_EQ(Act(g, "p0/0@1,1 b6"), "");
    const std::string before = Picture(g);
    const struct {
        const char* what;
        TBoard board;
        std::vector<pento::TPlacement> pieces;
    } cases[] = {
        {"a piece on a hole", pento::Board8x8Centre, {{0, 0, 3, 2}}},
        {"two pieces on one square", pento::Board5x12, {{1, 0, 2, 0}, {0, 0, 2, 1}}},
        {"a piece off the board", pento::Board5x12, {{1, 0, 11, 0}}},
        {"no such piece", pento::Board5x12, {{12, 0, 2, 2}}},
        {"no such orientation", pento::Board5x12, {{0, 3, 2, 2}}},
        {"a board of 64 open squares", pento::Rectangle(8, 8), {}},
        {"no board", TBoard{0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(g.Paste(c.board, c.pieces)) << c.what;
        EXPECT_EQ(Picture(g), before) << c.what;
        EXPECT_EQ(CarriedAt(g), "hidden") << c.what;
    }
}

TEST(HolesTest, BoardKeysNameEveryBoard)
{
    for (const TBoard& b : {pento::Board6x10, pento::Board8x8Centre, pento::Board8x8NoCorners, TBoard{4, 16, 0b1111},
                            TBoard{20, 3, 0}, pento::Rectangle(8, 8).With(7, 7, true)}) {
        const std::string key = pento::BoardKey(b);
        EXPECT_EQ(pento::ParseBoardKey(key), b) << key;
    }
    EXPECT_EQ(pento::BoardKey(pento::Board6x10), "6x10");
    EXPECT_EQ(pento::BoardKey(pento::Board8x8Centre), "8x8/0000001818000000");
    for (const char* bad : {"", "6x10/", "6x10/0000000000000000", "8x8/000000181800000", "8x8/00000018180000000",
                            "8x8/000000181800000g", "8x8/000000181800000F", "3x20/1000000000000000", "9x9", "6x10 "})
        EXPECT_EQ(pento::ParseBoardKey(bad), std::nullopt) << bad;
}
