// Playing with the keys: taking pieces by their letters, moving, turning,
// flipping and putting them down, mixed with the mouse.
#include <gtest/gtest.h>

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

TEST(KeyboardTest, KeysActOnTheCarriedPiece)
{
    struct TCase {
        const char* what;
        const char* script;
        std::string carried;      // CarriedAt afterwards
        int orientation6;         // piece 6's orientation afterwards
        int selected;             // piece number, or -1
        std::string picture;
        std::string down;         // pieces whose button is down
    };
    const std::string x62 = Lines({"............", "......0.....", ".....000....", "......0.....", "............"});
    const TCase cases[] = {
        {"a letter takes its piece and shows it on the middle cell", "k:P", "6,2", 0, -1, Empty, ""},
        {"Shift does not matter to a letter", "k:shift+P", "6,2", 0, -1, Empty, ""},
        {"Ctrl, Alt: the letter does nothing", "k:ctrl+P k:alt+P", "-", 0, -1, Empty, ""},
        {"arrows move it by one cell", "k:P k:left k:left k:up", "4,1", 0, -1, Empty, ""},
        {"arrows stop with the anchor on the board's edge", "k:P k:up k:up k:up k:right k:right k:right k:right k:right k:right",
         "11,0", 0, -1, Empty, ""},
        {"taken by its button, the first arrow shows it on the middle cell", "b6 k:left", "6,2", 0, -1, Empty, ""},
        {"after a mouse move the arrows start from the pointer's cell", "b6 m@2,3 k:right", "3,3", 0, -1, Empty, ""},
        {"with the pointer off the board, from the nearest cell", "b6 m560,300 k:left", "10,4", 0, -1, Empty, ""},
        {"a mouse move brings it back to the pointer", "k:P k:left m@9,1", "9,1", 0, -1, Empty, ""},
        {"R turns it and selects it", "k:P k:R", "6,2", 1, 6, Empty, ""},
        {"M flips it and selects it", "k:P k:M", "6,2", 4, 6, Empty, ""},
        {"R on a piece not shown yet shows it on the middle cell", "b6 k:R", "6,2", 1, 6, Empty, ""},
        {"Return puts it down where it fits", "k:X k:return", "-", 0, -1, x62, "0"},
        {"Space puts it down too", "k:X k:space", "-", 0, -1, x62, "0"},
        {"where it does not fit it stays carried", "k:X k:up k:up k:return", "6,0", 0, -1, Empty, ""},
        {"Escape gives it back", "k:P k:esc", "-", 0, -1, Empty, ""},
        {"another piece's letter while carrying: no exchange", "k:P k:X", "6,2", 0, -1, Empty, ""},
        {"its own letter gives it back", "k:P k:P", "-", 0, -1, Empty, ""},
        {"the letter of a piece on the board, while idle, takes it off", "k:X k:return k:X", "-", 0, -1, Empty, ""},
        {"the letter of a piece on the board, while carrying: its button stays down",
         "k:X k:return k:P k:X", "6,2", 0, -1, x62, "0"},
        {"keys while idle do nothing", "k:left k:R k:M k:return k:space k:esc", "-", 0, -1, Empty, ""},
        {"any modifier on the other keys does nothing", "k:P k:shift+left k:shift+R k:shift+M k:ctrl+R k:alt+M k:ctrl+return",
         "6,2", 0, -1, Empty, ""},
        {"keys that are no piece's letter do nothing", "k:A k:Q k:B", "-", 0, -1, Empty, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TPentoGame g;
        ASSERT_EQ(Act(g, c.script), "");
        EXPECT_EQ(CarriedAt(g), c.carried);
        EXPECT_EQ(g.Pentos[6]->Orientation, c.orientation6);
        EXPECT_EQ(g.Selected ? g.Selected->Index : -1, c.selected);
        EXPECT_EQ(Picture(g), c.picture);
        EXPECT_EQ(ButtonsDown(g), c.down);
    }
}

TEST(KeyboardTest, TheMiddleCellOfEveryBoardSize)
{
    const struct {
        int rows, cols;
        const char* cell;
    } sizes[] = {{3, 20, "10,1"}, {4, 15, "7,2"}, {5, 12, "6,2"}, {6, 10, "5,3"}};
    for (const auto& s : sizes) {
        TPentoGame g;
        g.ChangeGrid(s.rows, s.cols);
        ASSERT_EQ(Act(g, "k:N"), "");
        EXPECT_EQ(CarriedAt(g), s.cell) << s.rows << "x" << s.cols;
        ASSERT_EQ(Act(g, "k:down k:down k:down k:down k:down k:down k:left"), "");
        EXPECT_EQ(CarriedAt(g), std::to_string((s.cols / 2) - 1) + "," + std::to_string(s.rows - 1));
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
            const support::TTurns turns = support::TurnsBetween(*g.Pentos[p.piece], p.orientation);
            if (turns.flip)
                keys += " k:M";
            for (int i = 0; i < turns.rotations; ++i)
                keys += " k:R";
            const int dx = p.col - t->cols / 2, dy = p.row - t->rows / 2;
            for (int i = 0; i < (dx < 0 ? -dx : dx); ++i)
                keys += dx < 0 ? " k:left" : " k:right";
            for (int i = 0; i < (dy < 0 ? -dy : dy); ++i)
                keys += dy < 0 ? " k:up" : " k:down";
            keys += " k:return";
            ASSERT_EQ(Act(g, keys), "");
            ASSERT_FALSE(g.Carrying) << keys;
        }
        EXPECT_EQ(Picture(g), t->picture);
        EXPECT_EQ(ButtonsDown(g), "0 1 2 3 4 5 6 7 8 9 10 11");
    }
}
