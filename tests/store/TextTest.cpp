// Board keys and the game's text columns: written, read back, and anything else refused.
#include <gtest/gtest.h>

#include "store/BoardKey.h"
#include "store/GameText.h"
#include "support/StoreFiles.h"

using pento::TBoard;
using store::BoardKey;
using store::ParseBoardKey;

// Pins the stored text of boards, steps and orientations in both directions: a value must write
// the expected text and that text must parse to an equal value. The refusal tables hold near
// misses, so a parser that repairs or half reads its input fails here. Cases sit in tables, and a
// failing one prints its text while the remaining ones still run.
TEST(BoardKeyTest, EveryKindOfBoardHasOneKeyThatReadsBack)
{
    // With takes the column first. The four corner holes are squares 0, 15, 48 and 63, counted as
    // row * 16 + column, which gives the key 8001000000008001.
    const TBoard pasted = pento::Rectangle(4, 16).With(0, 0, true).With(15, 0, true).With(0, 3, true).With(15, 3, true);
    const struct {
        TBoard board;
        const char* key;
    } cases[] = {
        {pento::Board3x20, "3x20"},
        {pento::Board4x15, "4x15"},
        {pento::Board5x12, "5x12"},
        {pento::Board6x10, "6x10"},
        {pento::Board8x8Centre, "8x8/0000001818000000"},
        {pento::Board8x8NoCorners, "8x8/8100000000000081"},
        {pento::Board8x8FourHoles, "8x8/0042000000004200"},
        {pasted, "4x16/8001000000008001"},
        {pento::Rectangle(8, 8), "8x8"},
        {pento::Rectangle(1, 1), "1x1"},
        // The last square of a 64-square board is bit 63.
        {pento::Rectangle(8, 8).With(7, 7, true), "8x8/8000000000000000"},
        {pento::Rectangle(3, 3).With(0, 0, true), "3x3/0000000000000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store::BoardKey(c.board), c.key) << c.key;
        EXPECT_EQ(store::ParseBoardKey(c.key), c.board) << c.key;
    }
}

TEST(BoardKeyTest, TextThatIsNotAKeyAsWrittenIsRefused)
{
    // Several entries have the right 16 characters after the slash and fail on content alone. 21x3
    // has just 63 squares, so it must be refused for its side, not its area. The hole 200 is bit
    // 9, one past the last square of a 3x3 board.
    const char* const refused[] = {
        "",
        "6x10/",
        "6x10/0000000000000000",   // a rectangle is written without holes
        "8x8/0000001818000000 ",   // trailing space
        " 8x8",
        "8X8",
        "8x8/00000018180000AA",    // upper case
        "8x8/1818000000",          // short
        "8x8/00000000001818000000",
        "8x8/+000001818000000",
        "8x8/0x00001818000000",
        "06x10",
        "6x10\n",
        "21x3",
        "0x5",
        "9x9",                     // 81 squares
        "3x3/0000000000000200",    // a hole outside the board
        "\xEF\xBC\x96x10",               // a full-width digit
        "8x8/000000181800000g",
    };
    for (const char* text : refused)
        EXPECT_FALSE(store::ParseBoardKey(text)) << text;
}

TEST(GameTextTest, StepsAndOrientationsReadBackAsWritten)
{
    // The empty step has to come back as a parsed value, so the parser must tell no placements
    // from refused text.
    const std::vector<std::vector<pento::TPlacement>> steps = {
        {},
        {{6, 1, 2, 3}},
        {{0, 0, 1, 1}, {11, 7, 19, 19}, {10, 3, 0, 0}},
    };
    for (const auto& step : steps) {
        const std::string text = store::StepText(step);
        EXPECT_EQ(store::ParseStep(text), step) << text;
    }
    // The round trip would pass for any format that agrees with itself; this line fixes the
    // spelling and keeps the placements in the order given, not sorted by piece.
    EXPECT_EQ(store::StepText(steps[2]), "0/0@1,1 11/7@19,19 10/3@0,0");
    const std::array<int, pento::PieceCount> orientations{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 3, 7};
    EXPECT_EQ(store::OrientationsText(orientations), "012345670137");
    EXPECT_EQ(store::ParseOrientations(store::OrientationsText(orientations)), orientations);
}

TEST(GameTextTest, GarbageTextIsRefused)
{
    // The last entry is two joined literals with 13 placements, one more than there are pieces.
    const char* const steps[] = {" ",        "1/2@3,4 ",    " 1/2@3,4",   "1/2@3,4  5/6@7,8", "1/2@3",
                                 "1/2@3,4,", "100/0@0,0",   "1/2@3,-4",   "1/2@3,+4",         "a/b@c,d",
                                 "1/2 3,4",  "1/2@3,4;5/6@7,8",
                                 "0/0@0,0 1/0@0,0 2/0@0,0 3/0@0,0 4/0@0,0 5/0@0,0 6/0@0,0 7/0@0,0 8/0@0,0 "
                                 "9/0@0,0 10/0@0,0 11/0@0,0 0/0@0,0"};
    for (const char* text : steps)
        EXPECT_FALSE(store::ParseStep(text)) << text;
    // The text needs exactly twelve digits from 0 to 7. The last four entries have the right
    // length and fail on a character, 8 being the first digit out of range.
    const char* const orientations[] = {"", "01234567012", "0123456701234", "01234567012x", "012345670128",
                                        "0123456701-1", " 12345670123"};
    for (const char* text : orientations)
        EXPECT_FALSE(store::ParseOrientations(text)) << text;
}
