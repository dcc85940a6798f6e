// Positions from text, from the game's state, and the parser under random mutations.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "cli/SolveCommand.h"
#include "support/RandomPosition.h"
#include "pento/Game.h"
#include "solve/Solver.h"

using namespace solve;

namespace {

// The first solution of 3 x 20, as Table(3x20)->Solution(1) gives it.
const std::string Solved3x20 =
    "UUXIIIIINNNFTWYYYYZV\n"
    "UXXXPPLNNFFFTWWYZZZV\n"
    "UUXPPPLLLLFTTTWWZVVV\n";

const std::string Partial3x20 =
    "UUX.................\n"
    "UXXX................\n"
    "UUX.................\n";

// The 8 x 8 board with its middle 2 x 2 squares holes, the X and the U down.
const std::string Partial8x8 =
    "UUX.....\n"
    "UXXX....\n"
    "UUX.....\n"
    "...##...\n"
    "...##...\n"
    "........\n"
    "........\n"
    "........\n";

// Turns either outcome into one string, so a test can compare a whole result at once. An accepted
// text is written out again from the position instead of being echoed, so an equal result checks
// the parser and PositionText together.
std::string Parsed(int rows, int cols, const std::string& text)
{
    const TParsed p = ParsePosition(rows, cols, text);
    return p.Position ? PositionText(*p.Position) : "error: " + cli::ParseErrorText(p.Error);
}

std::string Upper(const std::string& text)
{
    std::string upper;
    // The cast to unsigned char is needed because toupper is undefined for a negative char other
    // than EOF. Dots, '#', CR and LF pass through unchanged.
    for (char c : text)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace

// The writer has one form: upper case, LF line ends and a final newline. Each variant of the input
// must come back in that form, so the expected value stays the original constant while the input
// changes.
TEST(PositionTest, ReadsWhatItWritesInEitherCaseAndLineEnd)
{
    EXPECT_EQ(Parsed(3, 20, Solved3x20), Solved3x20);
    EXPECT_EQ(Parsed(3, 20, Partial3x20), Partial3x20);
    std::string lower = Partial3x20;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Parsed(3, 20, lower), Partial3x20);
    std::string crlf;
    for (char c : Solved3x20)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Parsed(3, 20, crlf), Solved3x20);
    // Only the last newline is cut off. The last line still counts as a line, and the output has
    // its newline again.
    EXPECT_EQ(Parsed(3, 20, Solved3x20.substr(0, Solved3x20.size() - 1)), Solved3x20);
    std::string empty6x10;
    for (int r = 0; r < 6; ++r)
        empty6x10 += "..........\n";
    const TParsed p = ParsePosition(6, 10, empty6x10);
    ASSERT_TRUE(p.Position);
    // Compares the position itself, not its text, so a board or placement that merely prints the
    // same would not pass.
    EXPECT_EQ(*p.Position, EmptyPosition(pento::Board6x10));

    // The holes come with the text: they make its board.
    const TParsed holed = ParsePosition(8, 8, Partial8x8);
    ASSERT_TRUE(holed.Position) << cli::ParseErrorText(holed.Error);
    EXPECT_EQ(holed.Position->Board, pento::Board8x8Centre);
    EXPECT_EQ(holed.Position->PlacedCount(), 2);
    EXPECT_EQ(PositionText(*holed.Position), Partial8x8);
    // Solutions are numbered from 1, whereas Tiling counts from 0. This board has its holes in the
    // corners, so the very first character of the text is a hole, which the last check of this
    // test pins down.
    const TPosition solved = Table(pento::Board8x8NoCorners)->Solution(1);
    EXPECT_EQ(Parsed(8, 8, PositionText(solved)), PositionText(solved));
    EXPECT_EQ(PositionText(solved)[0], '#');
}

TEST(PositionTest, SaysWhatIsWrongAndWhere)
{
    // Error is held without the "error: " prefix, which the loop at the end adds. Every case here
    // must fail.
    struct TCase {
        int Rows, Cols;
        std::string Text;
        std::string Error;
    };
    const std::string row2 = "UXXX................\n";
    const std::string row3 = "UUX.................\n";
    const std::string empty8 = "........\n";
    const std::string holes8 = "...##...\n";
    // Columns count bytes from 1, so a two-byte UTF-8 letter is reported by its first byte. The
    // text with a zero byte is given its length, 21, because a plain literal would end at that
    // byte. One CR before the LF belongs to the line end; a second is a character of the line, and
    // is named as a bad byte at column 21 before the length of 21 is complained of.
    const std::vector<TCase> cases = {
        {3, 20, "", "0 lines, expected 3"},
        {3, 20, "UUX.................\n", "1 line, expected 3"},
        {3, 20, Partial3x20 + "\n", "line 4: too many lines, expected 3"},
        {3, 20, Partial3x20 + "....................\n", "line 4: too many lines, expected 3"},
        {3, 20, "UUX................\n" + row2 + row3, "line 1: 19 characters, expected 20"},
        {3, 20, "UUX.................\n" + std::string("UXXX.................\n") + row3, "line 2: 21 characters, expected 20"},
        {3, 20, "UUX.................\n" + row2 + "UUX...q.............\n", "line 3, column 7: 'q' is not a shape letter"},
        {3, 20, "UUX.................\n" + row2 + "UUX... .............\n", "line 3, column 7: byte 0x20 is not a shape letter"},
        {3, 20, "UUX\t................\n" + row2 + row3, "line 1, column 4: byte 0x09 is not a shape letter"},
        {3, 20, std::string("UUX\0................\n", 21) + row2 + row3, "line 1, column 4: byte 0x00 is not a shape letter"},
        {3, 20, "UUX\xc3\xa9...............\n" + row2 + row3, "line 1, column 4: byte 0xC3 is not a shape letter"},
        {3, 20, "UUX.\r...............\n" + row2 + row3, "line 1, column 5: byte 0x0D is not a shape letter"},
        {3, 20, "UUX.................\r\r\n" + row2 + row3, "line 1, column 21: byte 0x0D is not a shape letter"},
        {3, 20, "UUX.................\n" + row2 + "UU..................\n", "line 1, column 3: letter X: 4 cells, expected 5"},
        {3, 20, "U.X.................\n" + row2 + row3, "line 1, column 1: letter U: 4 cells, expected 5"},
        {3, 20, "UUX.................\n" + row2 + "UUXU................\n", "line 1, column 1: letter U: 6 cells, expected 5"},
        {3, 20, "UUX.................\n" + std::string("UXX.X...............\n") + row3, "line 1, column 3: letter X: its cells do not form the X"},
        {3, 20, "UUX..P..............\n" + row2 + row3, "line 1, column 6: letter P: 1 cell, expected 5"},
        {3, 20, "UUX.........L.......\n" + std::string("UXXX.......LL.......\n") + "UUX........LL.......\n",
         "line 1, column 13: letter L: its cells do not form the L"},
        // A hole is one more character a line may hold; the holes must leave 60 open squares.
        {3, 20, "UUX...#.............\n" + row2 + row3, "3x20: 59 open squares, expected 60"},
        {8, 8, empty8 + empty8 + empty8 + empty8 + empty8 + empty8 + empty8 + empty8, "8x8: 64 squares, mark 4 holes with '#'"},
        {8, 8, "#.......\n" + empty8 + empty8 + holes8 + empty8 + empty8 + empty8 + empty8, "8x8: 61 open squares, mark 1 more hole with '#'"},
        {8, 8, "##......\n" + empty8 + empty8 + "...#....\n" + empty8 + empty8 + empty8 + empty8, "8x8: 61 open squares, mark 1 more hole with '#'"},
        {8, 8, "#.......\n" + empty8 + empty8 + "...#....\n" + empty8 + empty8 + empty8 + empty8, "8x8: 62 open squares, mark 2 more holes with '#'"},
        {8, 8, "#.......\n" + empty8 + empty8 + holes8 + holes8 + empty8 + empty8 + empty8, "8x8: 59 open squares, expected 60"},
        {7, 9, "", "0 lines, expected 7"},
        {7, 9, ".........\n.........\n.........\n.........\n.........\n.........\n.........\n", "7x9: 63 squares, mark 3 holes with '#'"},
        {8, 8, "UUX.....\nUXXX....\nUU#.....\n" + holes8 + empty8 + empty8 + empty8 + empty8, "8x8: 61 open squares, mark 1 more hole with '#'"},
        {8, 8, "UUX.....\nUXXX....\nUUX.....\n" + holes8 + "...##...\n" + empty8 + empty8 + "#.......\n", "8x8: 59 open squares, expected 60"},
        {8, 8, "UUX.....\nUXXX....\nUUX.....\n...#X...\n...##...\n" + empty8 + empty8 + "#.......\n",
         "line 1, column 3: letter X: 6 cells, expected 5"},
        {8, 8, "UUX.....\nUXXX....\nUU......\n" + holes8 + holes8 + empty8 + empty8 + empty8,
         "line 1, column 3: letter X: 4 cells, expected 5"},
        {8, 8, empty8 + empty8 + empty8 + holes8 + holes8, "5 lines, expected 8"},
        {8, 8, empty8 + empty8 + empty8 + "...##....\n", "line 4: 9 characters, expected 8"},
        // Sizes that are no board.
        {21, 3, "", "21x3 is no board: at most 20 squares a side and 64 in all"},
        {9, 8, "", "9x8 is no board: at most 20 squares a side and 64 in all"},
        {0, 60, "", "0x60 is no board: at most 20 squares a side and 64 in all"},
    };
    // The input is printed on failure, since several cases share the same expected error.
    for (const TCase& c : cases)
        EXPECT_EQ(Parsed(c.Rows, c.Cols, c.Text), "error: " + c.Error) << c.Text;
}

// The size read from the text: as many rows as lines, as many columns as
// the first line has characters.
TEST(PositionTest, BoardTextGivesItsOwnSize)
{
    // Result includes the "error: " prefix, unlike the table in the test above, because some of
    // these cases succeed and hold a position's text instead.
    struct TCase {
        std::string Text;
        std::string Result;  // the position's text, or the error
    };
    const std::string empty8 = "........\n";
    const std::string holes8 = "...##...\n";
    // 25 lines are given, yet the error expected is 21x3: the row count reported stops at the
    // first line beyond the limit of 20.
    std::string many;
    for (int r = 0; r < 25; ++r)
        many += "...\n";
    const std::vector<TCase> cases = {
        {Partial8x8, Partial8x8},
        {Solved3x20, Solved3x20},
        {Upper("uux.....\r\nuxxx....\r\nuux.....\r\n...##...\r\n...##...\r\n........\r\n........\r\n........"), Partial8x8},
        {"", "error: the text holds no board"},
        {"\n", "error: 1x0 is no board: at most 20 squares a side and 64 in all"},
        {empty8 + "..........\n" + empty8, "error: line 2: 10 characters, expected 8"},
        {empty8 + empty8 + empty8 + holes8 + "...##..\n" + empty8 + empty8 + empty8, "error: line 5: 7 characters, expected 8"},
        {many, "error: 21x3 is no board: at most 20 squares a side and 64 in all"},
        {std::string(21, '.') + "\n" + std::string(21, '.') + "\n" + std::string(21, '.') + "\n",
         "error: 3x21 is no board: at most 20 squares a side and 64 in all"},
        {empty8 + empty8 + empty8 + empty8 + empty8 + empty8 + empty8 + empty8 + empty8,
         "error: 9x8 is no board: at most 20 squares a side and 64 in all"},
        {empty8 + empty8 + empty8 + empty8 + empty8 + empty8 + empty8 + empty8, "error: 8x8: 64 squares, mark 4 holes with '#'"},
        {"UUX.................\nUXXX................\n", "error: 2x20: 40 open squares, expected 60"},
    };
    for (const TCase& c : cases) {
        const TParsed p = ParseBoardText(c.Text);
        // The same folding as in Parsed, but through ParseBoardText, which is given no size. A
        // text of 20 columns and 2 lines is therefore a 2x20 board with too few squares, not a
        // 3x20 board with a line missing.
        EXPECT_EQ(p.Position ? PositionText(*p.Position) : "error: " + cli::ParseErrorText(p.Error), c.Result) << c.Text;
    }
}

// Random bytes, deleted, doubled or changed characters and cut text: the
// parser either names a line (and column) inside the text, or returns a
// valid position whose text is the input in upper case without CRs.
TEST(PositionTest, MutatedPositionsGetAnErrorOrTheirOwnPosition)
{
    // The fixed seed makes a failure repeatable. The engine's numbers are set by the standard but
    // those of the distributions are not, so another standard library may draw other cases.
    std::mt19937 rng(1216);
    const std::string alphabet = ".XITUVWPZLYNFxitu\r\n \t\0\x80\xff?qO##";
    int accepted = 0, rejected = 0;
    const std::size_t boards = std::size(pento::NamedBoards);
    for (int round = 0; round < 20000; ++round) {
        const TBoard& board = pento::NamedBoards[static_cast<std::size_t>(round) % boards].Board;
        TPosition source = support::RandomReachablePosition(board, rng);
        // Every third round starts from a full tiling, so texts without any dots are mutated too.
        if (round % 3 == 0)
            source = *FirstCompletion(*Table(board), EmptyPosition(board));
        std::string text = PositionText(source);
        // Zero is a possible draw, so about a quarter of the rounds parse an unchanged text. These
        // help to keep the accepted count up.
        const int mutations = std::uniform_int_distribution<int>(0, 3)(rng);
        // Erasing or cutting can leave nothing, and then text.size() - 1 would wrap around to a
        // huge index; the test for empty stops the loop first.
        for (int m = 0; m < mutations && !text.empty(); ++m) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
            const char c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
            switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
            case 0: text[at] = c; break;
            case 1: text.erase(at, 1); break;
            // Inserts in front of an existing character, so the text never grows at its very end.
            case 2: text.insert(at, 1, c); break;
            // Drops the character at `at` and everything after it; with `at` 0 the text becomes
            // empty.
            case 3: text.resize(at); break;
            // Any byte value from 0 to 255 can be drawn here.
            default: text[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng)); break;
            }
        }
        const TParsed p = ParsePosition(board.Rows, board.Cols, text);
        if (!p.Position) {
            ++rejected;
            EXPECT_FALSE(cli::ParseErrorText(p.Error).empty());
            EXPECT_GE(p.Error.Line, 0);
            EXPECT_LE(p.Error.Line, board.Rows + 1) << text;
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
        // A mutation may have removed the final newline, which the writer puts back. Calling
        // back() is fine here, as an accepted text has a character for each square and so is not
        // empty.
        if (expected.back() != '\n')
            expected += '\n';
        EXPECT_EQ(PositionText(*p.Position), expected) << text;
        // A hole moved makes another board, whose table is not wanted here.
        if (p.Position->Board == board) {
            // Each completion of a position is also a tiling of the empty board, so placed pieces
            // can only lower the count.
            EXPECT_LE(CountCompletions(*p.Position), CountCompletions(EmptyPosition(board)));
        }
    }
    // Without these floors the loop would also pass if the parser refused everything, or accepted
    // everything and never reached the error checks.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(rejected, 1000);
}

// One game object goes through all the boards in turn, so the empty position expected after each
// ChangeGrid also shows that no pieces of the previous board remain.
TEST(PositionTest, FromTheGameOfEachBoard)
{
    pento::TPentoGame game;
    for (const pento::TNamedBoard& named : pento::NamedBoards) {
        SCOPED_TRACE(named.Name);
        const TBoard& board = named.Board;
        game.ChangeGrid(board);
        std::optional<TPosition> empty = PositionFromGame(game);
        ASSERT_TRUE(empty);
        EXPECT_EQ(*empty, EmptyPosition(board));

        // Put the first solution's pieces down as a player would: the
        // orientation and anchor cell each placement gives.
        const TPosition solution = Table(board)->Tiling(0);
        std::vector<pento::TPlacement> pieces;
        // Takes pieces 0, 3, 6 and 9, which is why four are expected in the list below. The other
        // eight must come back as -1.
        for (int p = 0; p < PieceCount; p += 3)
            pieces.push_back(solution.PlacementOf(p));
        game.PutDown(pieces);
        ASSERT_EQ(game.PlacedList.Count(), 4);
        const std::optional<TPosition> pos = PositionFromGame(game);
        ASSERT_TRUE(pos);
        for (int p = 0; p < PieceCount; ++p)
            EXPECT_EQ(pos->Placement[static_cast<std::size_t>(p)],
                      p % 3 == 0 ? solution.Placement[static_cast<std::size_t>(p)] : -1);
        // Holds because the solution is the table's first tiling and completions come in table
        // order: no tiling that keeps these four pieces can come before it.
        EXPECT_EQ(FirstCompletion(*pos), solution);
        // And back: the placed pieces as the game put them down.
        EXPECT_EQ(pos->Placements(), pieces);
    }
}

// The game records a placed piece in three places: the board's cells, PlacedList and the piece's
// own Placed flag. Each step makes one of them disagree, expects no position, and restores it
// before the next, so that a refusal has a single cause.
TEST(PositionTest, InconsistentGamesAndOtherBoardsGiveNoPosition)
{
    pento::TPentoGame game;
    game.ChangeGrid(pento::Board8x8Centre);
    const TPlaced x = Table(pento::Board8x8Centre)->Tiling(0).PlacementOf(0);
    game.PutDown({x});
    // The untouched game must give a position first; otherwise the refusals that follow would
    // prove nothing.
    ASSERT_TRUE(PositionFromGame(game));
    const auto g = Geometry(pento::Board8x8Centre);
    // The lowest set bit of the mask is one cell of the X, whichever way it lies on the board.
    // Geometry turns it into the column and row used to overwrite that cell later.
    const int xBit = std::countr_zero(x.Mask);
    const int xCol = g->ColOfBit(xBit), xRow = g->RowOfBit(xBit);
    // An open square away from the X.
    const int freeCol = xCol < 4 ? 7 : 0, freeRow = 0;

    // The pointer is kept so that the same piece can be added to the list again, and its flag
    // changed further down.
    pento::TPentomino* piece = game.Pentos[0];
    game.PlacedList.Delete(0);  // on the board but not in the list
    EXPECT_FALSE(PositionFromGame(game));
    game.PlacedList.Add(piece);

    game.Board[freeRow][freeCol] = 0;  // a sixth cell of the X
    EXPECT_FALSE(PositionFromGame(game));
    // Pieces are numbered 0 to 11, so 12 is the first value past the end.
    game.Board[freeRow][freeCol] = 12;  // no such piece
    EXPECT_FALSE(PositionFromGame(game));
    game.Board[freeRow][freeCol] = pento::HoleCell;  // a hole the board does not have
    EXPECT_FALSE(PositionFromGame(game));
    game.Board[freeRow][freeCol] = pento::EmptyCell;
    // Row 3, column 3 is one of the four centre holes, so the cells no longer match the board the
    // game was set to.
    game.Board[3][3] = pento::EmptyCell;  // a hole of the board made a square
    EXPECT_FALSE(PositionFromGame(game));
    game.Board[3][3] = 0;  // or covered by the X
    EXPECT_FALSE(PositionFromGame(game));
    game.Board[3][3] = pento::HoleCell;
    game.Board[xRow][xCol] = 5;  // a cell of the X holds the W
    EXPECT_FALSE(PositionFromGame(game));
    game.Board[xRow][xCol] = 0;
    piece->Placed = 0;  // cells and list say placed, the piece does not
    EXPECT_FALSE(PositionFromGame(game));
    piece->Placed = 1;
    // A position again, which shows that the changes above were all undone.
    ASSERT_TRUE(PositionFromGame(game));

    // Boards without 60 open squares have no positions.
    game.ChangeGrid(5, 11);
    EXPECT_FALSE(PositionFromGame(game));
    game.ChangeGrid(8, 8);
    EXPECT_FALSE(PositionFromGame(game));
    // 12 x 5 gives 60 squares without any hole, where 5 x 11 has 55 and a plain 8 x 8 has 64. The
    // same board then gives no position once the game is closed.
    game.ChangeGrid(12, 5);
    EXPECT_TRUE(PositionFromGame(game));
    game.Close();
    EXPECT_FALSE(PositionFromGame(game));
}
