// Positions from text, from the game's state, and the parser under random mutations.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/RandomPosition.h"
#include "pento/Game.h"
#include "solve/Solver.h"

using namespace solve;

namespace {

// The first solution of 3 x 20, as Table(3x20).Solution(1) gives it.
const std::string Solved3x20 =
    "UUXIIIIINNNFTWYYYYZV\n"
    "UXXXPPLNNFFFTWWYZZZV\n"
    "UUXPPPLLLLFTTTWWZVVV\n";

const std::string Partial3x20 =
    "UUX.................\n"
    "UXXX................\n"
    "UUX.................\n";

std::string Parsed(TBoardSize size, const std::string& text)
{
    const TParsed p = ParsePosition(size, text);
    return p.Position ? PositionText(*p.Position) : "error: " + p.Error.Text();
}

}  // namespace

TEST(PositionTest, ReadsWhatItWritesInEitherCaseAndLineEnd)
{
    EXPECT_EQ(Parsed(TBoardSize::B3x20, Solved3x20), Solved3x20);
    EXPECT_EQ(Parsed(TBoardSize::B3x20, Partial3x20), Partial3x20);
    std::string lower = Partial3x20;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Parsed(TBoardSize::B3x20, lower), Partial3x20);
    std::string crlf;
    for (char c : Solved3x20)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Parsed(TBoardSize::B3x20, crlf), Solved3x20);
    EXPECT_EQ(Parsed(TBoardSize::B3x20, Solved3x20.substr(0, Solved3x20.size() - 1)), Solved3x20);
    const std::string empty6x10 = std::string(6 * 11, '.');
    std::string e = empty6x10;
    for (int r = 0; r < 6; ++r)
        e[static_cast<std::size_t>(r * 11 + 10)] = '\n';
    const TParsed p = ParsePosition(TBoardSize::B6x10, e);
    ASSERT_TRUE(p.Position);
    EXPECT_EQ(*p.Position, EmptyPosition(TBoardSize::B6x10));
}

TEST(PositionTest, SaysWhatIsWrongAndWhere)
{
    struct TCase {
        std::string Text;
        std::string Error;
    };
    const std::string row2 = "UXXX................\n";
    const std::string row3 = "UUX.................\n";
    const std::vector<TCase> cases = {
        {"", "0 lines, expected 3"},
        {"UUX.................\n", "1 line, expected 3"},
        {Partial3x20 + "\n", "line 4: too many lines, expected 3"},
        {Partial3x20 + "....................\n", "line 4: too many lines, expected 3"},
        {"UUX................\n" + row2 + row3, "line 1: 19 characters, expected 20"},
        {"UUX.................\n" + std::string("UXXX.................\n") + row3, "line 2: 21 characters, expected 20"},
        {"UUX.................\n" + row2 + "UUX...q.............\n", "line 3, column 7: 'q' is not a shape letter"},
        {"UUX.................\n" + row2 + "UUX... .............\n", "line 3, column 7: byte 0x20 is not a shape letter"},
        {"UUX\t................\n" + row2 + row3, "line 1, column 4: byte 0x09 is not a shape letter"},
        {std::string("UUX\0................\n", 21) + row2 + row3, "line 1, column 4: byte 0x00 is not a shape letter"},
        {"UUX\xc3\xa9...............\n" + row2 + row3, "line 1, column 4: byte 0xC3 is not a shape letter"},
        {"UUX.\r...............\n" + row2 + row3, "line 1, column 5: byte 0x0D is not a shape letter"},
        {"UUX.................\r\r\n" + row2 + row3, "line 1, column 21: byte 0x0D is not a shape letter"},
        {"UUX.................\n" + row2 + "UU..................\n", "line 1, column 3: letter X: 4 cells, expected 5"},
        {"U.X.................\n" + row2 + row3, "line 1, column 1: letter U: 4 cells, expected 5"},
        {"UUX.................\n" + row2 + "UUXU................\n", "line 1, column 1: letter U: 6 cells, expected 5"},
        {"UUX.................\n" + std::string("UXX.X...............\n") + row3, "line 1, column 3: letter X: its cells do not form the X"},
        {"UUX..P..............\n" + row2 + row3, "line 1, column 6: letter P: 1 cell, expected 5"},
        {"UUX.........L.......\n" + std::string("UXXX.......LL.......\n") + "UUX........LL.......\n",
         "line 1, column 13: letter L: its cells do not form the L"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Parsed(TBoardSize::B3x20, c.Text), "error: " + c.Error) << c.Text;
}

// Random bytes, deleted, doubled or changed characters and cut text: the
// parser either names a line (and column) inside the text, or returns a
// valid position whose text is the input in upper case without CRs.
TEST(PositionTest, MutatedPositionsGetAnErrorOrTheirOwnPosition)
{
    std::mt19937 rng(1216);
    const std::string alphabet = ".XITUVWPZLYNFxitu\r\n \t\0\x80\xff?qO";
    int accepted = 0, rejected = 0;
    for (int round = 0; round < 20000; ++round) {
        const TBoardSize size = AllBoardSizes[static_cast<std::size_t>(round % BoardSizeCount)];
        TPosition source = support::RandomReachablePosition(size, rng);
        if (round % 3 == 0)
            source = *FirstCompletion(Table(size), EmptyPosition(size));
        std::string text = PositionText(source);
        const int mutations = std::uniform_int_distribution<int>(0, 3)(rng);
        for (int m = 0; m < mutations && !text.empty(); ++m) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
            const char c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
            switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
            case 0: text[at] = c; break;
            case 1: text.erase(at, 1); break;
            case 2: text.insert(at, 1, c); break;
            case 3: text.resize(at); break;
            default: text[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng)); break;
            }
        }
        const TParsed p = ParsePosition(size, text);
        if (!p.Position) {
            ++rejected;
            EXPECT_FALSE(p.Error.Message.empty());
            EXPECT_GE(p.Error.Line, 0);
            EXPECT_LE(p.Error.Line, RowsOf(size) + 1) << text;
            EXPECT_GE(p.Error.Column, 0);
            EXPECT_LE(p.Error.Column, static_cast<int>(text.size())) << text;
            continue;
        }
        ++accepted;
        ASSERT_TRUE(p.Position->Valid());
        std::string expected;
        for (char c : text)
            if (c != '\r')
                expected += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (expected.back() != '\n')
            expected += '\n';
        EXPECT_EQ(PositionText(*p.Position), expected) << text;
        EXPECT_LE(CountCompletions(*p.Position), CountCompletions(EmptyPosition(size)));
    }
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(rejected, 1000);
}

TEST(PositionTest, FromTheGameOfEachSize)
{
    pento::TPentoGame game;
    for (TBoardSize size : AllBoardSizes) {
        game.ChangeGrid(RowsOf(size), ColsOf(size));
        std::optional<TPosition> empty = PositionFromGame(game);
        ASSERT_TRUE(empty);
        EXPECT_EQ(*empty, EmptyPosition(size));

        // Put the first solution's pieces down as a player would: the
        // orientation and anchor cell each placement gives.
        const TPosition solution = Table(size).Tiling(0);
        for (int p = 0; p < PieceCount; p += 3) {
            const TPlacement& q = solution.PlacementOf(p);
            pento::TPentomino* piece = game.Pentos[p];
            piece->Orientation = q.Orientation;
            ASSERT_TRUE(piece->SetPosition({q.Col * game.CellSize, q.Row * game.CellSize}, game.CellSize, game.Cols,
                                           game.Rows));
            ASSERT_TRUE(piece->CanPlace(game.Board));
            piece->Place(game.Board);
            game.PlacedList.Add(piece);
        }
        const std::optional<TPosition> pos = PositionFromGame(game);
        ASSERT_TRUE(pos);
        for (int p = 0; p < PieceCount; ++p)
            EXPECT_EQ(pos->Placement[static_cast<std::size_t>(p)],
                      p % 3 == 0 ? solution.Placement[static_cast<std::size_t>(p)] : -1);
        EXPECT_EQ(FirstCompletion(*pos), solution);
    }
}

TEST(PositionTest, InconsistentGamesAndOtherBoardsGiveNoPosition)
{
    pento::TPentoGame game;
    game.ChangeGrid(6, 10);
    pento::TPentomino* x = game.Pentos[0];
    ASSERT_TRUE(x->SetPosition({2 * game.CellSize, 2 * game.CellSize}, game.CellSize, game.Cols, game.Rows));
    x->Place(game.Board);
    game.PlacedList.Add(x);
    ASSERT_TRUE(PositionFromGame(game));

    game.PlacedList.Delete(0);  // on the board but not in the list
    EXPECT_FALSE(PositionFromGame(game));
    game.PlacedList.Add(x);

    game.Board[0][0] = 0;  // a sixth cell of the X
    EXPECT_FALSE(PositionFromGame(game));
    game.Board[0][0] = 12;  // no such piece
    EXPECT_FALSE(PositionFromGame(game));
    game.Board[0][0] = -1;
    game.Board[2][2] = 5;  // the X's centre holds the W
    EXPECT_FALSE(PositionFromGame(game));
    game.Board[2][2] = 0;
    x->Placed = 0;  // cells and list say placed, the piece does not
    EXPECT_FALSE(PositionFromGame(game));
    x->Placed = 1;
    ASSERT_TRUE(PositionFromGame(game));

    game.ChangeGrid(5, 11);
    EXPECT_FALSE(PositionFromGame(game));
    game.ChangeGrid(12, 5);
    EXPECT_FALSE(PositionFromGame(game));
    game.Close();
    EXPECT_FALSE(PositionFromGame(game));
}
