// fivora-solve's four commands and its errors, as a table of command lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/SolveCommand.h"
#include "solve/Solver.h"

namespace {

// Command lines are run inside the test process through cli::RunSolve, with strings standing in
// for standard input, output and error, and the status and both texts are compared exactly. Status
// 0 is an answer, 1 no completion for first, 2 bad input and 3 an answer that could not be
// written. Most cases are rows of tables that one loop runs; the helpers above the tests build
// boards, temporary files and streams that fail. The last test feeds the output of one command to
// another as its input.
struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

// Each call has streams of its own, so no text or error state passes from one command to the next.
TRun Solve(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::RunSolve(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Standard input that cannot be read.
TRun SolveUnreadable(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    // This overload takes a function that reads the input in place of a stream; here it reports
    // failure as soon as it is asked.
    const int status = cli::RunSolve(args, [](std::string&) { return cli::TRead::Failed; }, out, err);
    return {status, out.str(), err.str()};
}

// A stream whose every write fails, as on a full disk.
class TFullBuffer : public std::streambuf {
protected:
    // The buffer has no room of its own, so each character put singly comes here, and the
    // end-of-file value makes the stream fail.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Whole strings come this way; taking 0 characters is fewer than asked, which also puts the
    // stream in a failed state.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Solution 1 of the 3 x 20 board just as the program writes it, so it serves both as input and as
// expected output. Each row takes 21 characters with its line end, which the offsets in the tests
// below count on.
const std::string Solved3x20 =
    "UUXIIIIINNNFTWYYYYZV\n"
    "UXXXPPLNNFFFTWWYZZZV\n"
    "UUXPPPLLLLFTTTWWZVVV\n";
// Only U and X are placed, and the first completion found must be Solved3x20.
const std::string Partial3x20 =
    "uux.................\r\n"
    "uxxx................\r\n"
    "uux.................";  // lower case, CR LF, no final line end
// The X reaches all three rows and cuts the board into parts of 26 and 29 squares. Neither is a
// multiple of 5, so no pieces can fill them.
const std::string Hopeless3x20 =
    ".........X..........\n"
    "........XXX.........\n"
    ".........X..........\n";

// The 8 x 8 board with the 2 x 2 hole in the middle, empty and with the X down.
const std::string Centre8x8 =
    "........\n"
    "........\n"
    "........\n"
    "...##...\n"
    "...##...\n"
    "........\n"
    "........\n"
    "........\n";
// The X shuts in the single corner square at the top left, which no piece of five cells can fill.
const std::string CentreWithX8x8 =
    ".X......\n"
    "XXX.....\n"
    ".X......\n"
    "...##...\n"
    "...##...\n"
    "........\n"
    "........\n"
    "........\n";

// Lines of dots, the holes at (col, row) marked.
std::string BoardText(int rows, int cols, std::initializer_list<std::pair<int, int>> holes)
{
    std::string text;
    for (int r = 0; r < rows; ++r)
        text += std::string(static_cast<std::size_t>(cols), '.') + "\n";
    // A row is cols + 1 characters long with its line end. On an 8 x 8 board the hole (7, 7) is at
    // 7 * 9 + 7 = 70, just before the last line end at 71.
    for (const auto& [c, r] : holes)
        text[static_cast<std::size_t>(r * (cols + 1) + c)] = '#';
    return text;
}

// The board turned half a turn: its text read backwards, line by line.
std::string HalfTurned(const std::string& text)
{
    // The final line end is skipped and put back at the end, or the turned text would start with
    // an empty line. The text must therefore end in one.
    std::string turned(text.rbegin() + 1, text.rend());
    return turned + "\n";
}

// A file in the test's temporary folder.
std::string FileWith(const std::string& name, const std::string& text)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("fivora-solve-test-" + name);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is used. Binary mode keeps the line ends as given, and a file left by an
    // earlier run is overwritten.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

}  // namespace

TEST(CliTest, FourCommands)
{
    const std::string solvedFile = FileWith("solved", Solved3x20);
    struct TCase {
        std::vector<std::string> Args;
        std::string Input;
        int Status;
        std::string Out;
    };
    // The distinct count is printed only for an empty board. A rectangle has 4 symmetries, so 9356
    // / 4 = 2339, and the square boards with even holes have 8, so 520 / 8 = 65. The row of dots
    // with three replacements is an empty board given as text: offsets 20, 41 and 62 end its rows.
    // Without a completion, count and list still succeed with 0 or nothing, while first ends with
    // status 1.
    const std::vector<TCase> cases = {
        {{"count", "6x10"}, "", 0, "completions 9356\ndistinct 2339\n"},
        {{"count", "5x12"}, "", 0, "completions 4040\ndistinct 1010\n"},
        {{"count", "4x15"}, "", 0, "completions 1472\ndistinct 368\n"},
        {{"count", "3x20"}, "", 0, "completions 8\ndistinct 2\n"},
        {{"count", "3x20", "-"}, std::string(3 * 21, '.').replace(20, 1, "\n").replace(41, 1, "\n").replace(62, 1, "\n"),
         0, "completions 8\ndistinct 2\n"},
        {{"count", "3x20", "-"}, Partial3x20, 0, "completions 4\n"},
        {{"count", "3x20", "-"}, Hopeless3x20, 0, "completions 0\n"},
        {{"count", "3x20", solvedFile}, "", 0, "completions 1\n"},
        {{"first", "3x20", "-"}, Partial3x20, 0, Solved3x20},
        {{"first", "3x20", solvedFile}, "", 0, Solved3x20},
        {{"first", "3x20", "-"}, Hopeless3x20, 1, ""},
        {{"list", "3x20"}, "", 0,
         "# 1\n" + Solved3x20 +
             "# 2\nUUXIIIIIZWWTTTFLLLLV\nUXXXPPZZZYWWTFFFNNLV\nUUXPPPZYYYYWTFNNNVVV\n"},
        // Completions of a position in letter order: the two solutions and
        // their top-to-bottom mirror images keep the U and the X there.
        {{"list", "3x20", "-"}, Partial3x20, 0,
         "# 1\n" + Solved3x20 +
             "# 2\nUUXIIIIIZWWTTTFLLLLV\nUXXXPPZZZYWWTFFFNNLV\nUUXPPPZYYYYWTFNNNVVV\n"
             "# 3\nUUXPPPLLLLFTTTWWZVVV\nUXXXPPLNNFFFTWWYZZZV\nUUXIIIIINNNFTWYYYYZV\n"
             "# 4\nUUXPPPZYYYYWTFNNNVVV\nUXXXPPZZZYWWTFFFNNLV\nUUXIIIIIZWWTTTFLLLLV\n"},
        {{"list", "3x20", "-"}, Hopeless3x20, 0, ""},
        {{"number", "3x20", solvedFile}, "", 0, "solution 1 of 2\n"},
        {{"number", "3x20", "-"}, HalfTurned(Solved3x20), 0, "solution 1 of 2\n"},
        // Any size of at least 60 squares; holes come with the position.
        {{"count", "10x6"}, "", 0, "completions 9356\ndistinct 2339\n"},
        {{"count", "20x3"}, "", 0, "completions 8\ndistinct 2\n"},
        {{"count", "8x8", "-"}, Centre8x8, 0, "completions 520\ndistinct 65\n"},
        {{"count", "8x8", "-"}, BoardText(8, 8, {{2, 2}, {2, 5}, {5, 2}, {5, 5}}), 0, "completions 168\ndistinct 21\n"},
        {{"count", "7x9", "-"}, BoardText(7, 9, {{0, 3}, {4, 3}, {8, 3}}), 0, "completions 1140\ndistinct 285\n"},
        {{"count", "8x8", "-"}, CentreWithX8x8, 0, "completions 0\n"},
        {{"first", "8x8", "-"}, CentreWithX8x8, 1, ""},
        {{"number", "8x8", "-"}, solve::PositionText(solve::Table(pento::Board8x8Centre)->Solution(65)), 0, "solution 65 of 65\n"},
        {{"--help"}, "", 0, ""},
    };
    for (const TCase& c : cases) {
        const TRun r = Solve(c.Args, c.Input);
        // Only the command and the size go into the failure message; --help has no second
        // argument.
        const std::string line = c.Args[0] + (c.Args.size() > 1 ? " " + c.Args[1] : "");
        EXPECT_EQ(r.Status, c.Status) << line << "\n" << c.Input;
        // The usage is searched for its opening words instead of being compared whole.
        if (c.Args[0] == "--help") {
            EXPECT_NE(r.Out.find("Usage: fivora-solve"), std::string::npos);
            continue;
        }
        EXPECT_EQ(r.Out, c.Out) << line << "\n" << c.Input;
        // The error text follows from the status: in this table only status 1 writes any.
        EXPECT_EQ(r.Err, c.Status == 1 ? "no completion\n" : "") << line;
    }
}

TEST(CliTest, ListOfTheEmptyBoardIsEverySolutionByNumber)
{
    const TRun r = Solve({"list", "6x10"});
    ASSERT_EQ(r.Status, 0);
    std::istringstream lines(r.Out);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // The headings must count up from 1 without a gap.
        ASSERT_EQ(line, "# " + std::to_string(++number));
        std::string board;
        // The row is tested before the read, so the heading of the next solution is not swallowed
        // after the sixth row. Output that ends early leaves a short board, which then fails to
        // parse.
        for (int row = 0; row < 6 && std::getline(lines, line); ++row)
            board += line + "\n";
        const solve::TParsed p = solve::ParsePosition(6, 10, board);
        ASSERT_TRUE(p.Position) << board;
        // Together these show that each heading is the number of the board under it, and that the
        // board is the form chosen to stand for its mirrored and turned copies.
        ASSERT_EQ(solve::SolutionNumber(*p.Position), number);
        ASSERT_EQ(solve::CanonicalTiling(*p.Position), *p.Position);
    }
    // Without this, a list that stopped early would pass.
    EXPECT_EQ(number, 2339);
}

TEST(CliTest, BadInputIsOneLineOnStandardErrorAndStatusTwo)
{
    const std::string missing = (std::filesystem::temp_directory_path() / "fivora-solve-test-none").string();
    // Clears away anything of that name; removing a file that is not there is no error.
    std::filesystem::remove(missing);
    const std::string folder = std::filesystem::temp_directory_path().string();
    // A full board's length of dots, 63, on top of as many line ends as the limit allows, so the
    // file is 63 bytes too long.
    const std::string tooLong = FileWith("long", std::string(3 * 21, '.') + std::string(cli::MaxPositionBytes, '\n'));
    // Sizes are checked before the position: 5x11 is refused for its 55 squares although its text
    // is wrong too. 21x3 has only 63 squares but a side over 20, and 9x8 has 72 squares. A size
    // takes a lower-case x and no leading zeros or spaces.
    struct TCase {
        std::vector<std::string> Args;
        std::string Input;
        // The message alone; the loop adds the program's name in front and the line end.
        std::string Error;
    };
    const std::vector<TCase> cases = {
        {{}, "", "missing command (count, first, list, number, challenge or daily); see --help"},
        {{"solve", "6x10"}, "", "unknown command 'solve' (count, first, list, number, challenge or daily)"},
        {{"COUNT", "6x10"}, "", "unknown command 'COUNT' (count, first, list, number, challenge or daily)"},
        {{"challenge"}, "", "challenge needs one code, such as 6x10-hard-48213"},
        {{"challenge", "6x10-easy-1", "x"}, "", "challenge needs one code, such as 6x10-hard-48213"},
        {{"challenge", "6x10-easy"}, "", "'6x10-easy' is no challenge code: expected BOARD-LEVEL-SEED, such as 6x10-hard-48213"},
        {{"challenge", "9x9-easy-1"}, "", "'9x9-easy-1' is no challenge code: no board of 60 open squares"},
        {{"challenge", "6X10-HARD-48213"}, "", "'6X10-HARD-48213' is no challenge code: write the board as 6x10"},
        {{"challenge", "6x10-hard--5"}, "", "'6x10-hard--5' is no challenge code: the seed is a number from 0 to 99999"},
        {{"challenge", "6x10-simple-1"}, "", "'6x10-simple-1' is no challenge code: the level is easy, medium, hard or expert"},
        {{"challenge", "6x10-easy-100000"}, "", "'6x10-easy-100000' is no challenge code: the seed is a number from 0 to 99999"},
        {{"daily"}, "", "daily needs one date, YYYY-MM-DD"},
        {{"daily", "2026-02-29"}, "", "'2026-02-29' is no date (YYYY-MM-DD)"},
        {{"daily", "16/12/2026"}, "", "'16/12/2026' is no date (YYYY-MM-DD)"},
        {{"count"}, "", "missing board size (ROWSxCOLS, such as 6x10 or 8x8)"},
        {{"count", "6X10"}, "", "unknown board size '6X10' (ROWSxCOLS, each 1 to 20, at most 64 squares)"},
        {{"count", "6x10 "}, "", "unknown board size '6x10 ' (ROWSxCOLS, each 1 to 20, at most 64 squares)"},
        {{"count", "21x3"}, "", "unknown board size '21x3' (ROWSxCOLS, each 1 to 20, at most 64 squares)"},
        {{"count", "9x8"}, "", "unknown board size '9x8' (ROWSxCOLS, each 1 to 20, at most 64 squares)"},
        {{"count", "0x60"}, "", "unknown board size '0x60' (ROWSxCOLS, each 1 to 20, at most 64 squares)"},
        {{"count", "06x10"}, "", "unknown board size '06x10' (ROWSxCOLS, each 1 to 20, at most 64 squares)"},
        {{"count", "x8"}, "", "unknown board size 'x8' (ROWSxCOLS, each 1 to 20, at most 64 squares)"},
        {{"count", "7x8"}, "", "board size '7x8' has 56 squares, fewer than 60"},
        {{"count", "5x11", "-"}, ".\n", "board size '5x11' has 55 squares, fewer than 60"},
        // Without 60 open squares: holes to mark, or too many marked.
        {{"count", "8x8"}, "", "8x8: 64 squares, mark 4 holes with '#'"},
        {{"first", "7x9"}, "", "7x9: 63 squares, mark 3 holes with '#'"},
        {{"count", "8x8", "-"}, BoardText(8, 8, {}), "8x8: 64 squares, mark 4 holes with '#'"},
        {{"count", "8x8", "-"}, BoardText(8, 8, {{0, 0}, {7, 7}}), "8x8: 62 open squares, mark 2 more holes with '#'"},
        {{"count", "8x8", "-"}, BoardText(8, 8, {{0, 0}, {7, 7}, {0, 7}, {7, 0}, {3, 3}}), "8x8: 59 open squares, expected 60"},
        {{"count", "6x10", "-"}, BoardText(6, 10, {{0, 0}}), "6x10: 59 open squares, expected 60"},
        {{"count", "3x20", "-"}, Centre8x8, "line 1: 8 characters, expected 20"},
        {{"count", "8x8", "-"}, CentreWithX8x8.substr(0, 27) + "x" + CentreWithX8x8.substr(28), "line 1, column 2: letter X: 6 cells, expected 5"},
        {{"count", "6x10", "-", "-"}, "", "too many arguments"},
        {{"number", "6x10"}, "", "number needs a position"},
        {{"count", "6x10", missing}, "", "cannot read '" + missing + "'"},
        {{"count", "6x10", folder}, "", "cannot read '" + folder + "'"},
        {{"number", "3x20", "-"}, Partial3x20, "position is not complete"},
        {{"first", "3x20", "-"}, Solved3x20 + "\n", "line 4: too many lines, expected 3"},
        {{"first", "3x20", "-"}, "UUX\n", "line 1: 3 characters, expected 20"},
        {{"list", "3x20", "-"}, Solved3x20.substr(0, 30) + "q" + Solved3x20.substr(31),
         "line 2, column 10: 'q' is not a shape letter"},
        {{"count", "3x20", "-"}, Solved3x20.substr(0, 21), "1 line, expected 3"},
        {{"number", "3x20", "-"}, "UUXIIIIINNNFTWYYYYZV\nUXXXPPLNNFFFTWWYZZZV\nUUXPPPLLLLFTTTWWZVPV\n",
         "line 1, column 20: letter V: 4 cells, expected 5"},
        // Reading stops past 4 KiB: more is no position.
        {{"count", "3x20", "-"}, std::string(cli::MaxPositionBytes + 1, '.'), "-: too long"},
        {{"count", "3x20", tooLong}, "", tooLong + ": too long"},
        {{"count", "3x20", "-"}, std::string(cli::MaxPositionBytes, '.'), "line 1: 4096 characters, expected 20"},
    };
    for (const TCase& c : cases) {
        const TRun r = Solve(c.Args, c.Input);
        EXPECT_EQ(r.Status, 2) << c.Error;
        // Nothing may reach standard output, so a program reading the answer never takes an error
        // for one.
        EXPECT_EQ(r.Out, "") << c.Error;
        EXPECT_EQ(r.Err, "fivora-solve: " + c.Error + "\n");
    }
}

TEST(CliTest, StandardInputThatCannotBeReadIsBadInput)
{
    for (const char* command : {"count", "first", "list", "number"}) {
        const TRun r = SolveUnreadable({command, "6x10", "-"});
        EXPECT_EQ(r.Status, 2) << command;
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, "fivora-solve: cannot read '-'\n");
    }
    // Without "-" standard input is never read.
    const TRun r = SolveUnreadable({"count", "3x20"});
    // The reader fails as soon as it is called, so status 0 shows that it was not.
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "completions 8\ndistinct 2\n");
}

// Every answer, the usage included, is flushed and checked: one that does
// not reach its reader is status 3, never 0.
TEST(CliTest, AnAnswerThatCannotBeWrittenIsStatusThree)
{
    // Both spellings of help are here, and list comes with and without a position.
    const std::vector<std::vector<std::string>> commands = {
        {"--help"}, {"-h"}, {"count", "3x20"}, {"first", "3x20"}, {"list", "3x20"}, {"list", "8x8", "-"}, {"number", "3x20", "-"},
    };
    for (const std::vector<std::string>& args : commands) {
        // number needs a complete position. Of the others, only the list with "-" reads this
        // input; the rest ignore it.
        const std::string input = args[0] == "number" ? Solved3x20 : Centre8x8;
        // A new buffer and stream for each command, since a stream that has failed stays failed.
        TFullBuffer full;
        std::ostream out(&full);
        std::istringstream in(input);
        std::ostringstream err;
        EXPECT_EQ(cli::RunSolve(args, in, out, err), 3) << args[0];
        EXPECT_EQ(err.str(), "fivora-solve: cannot write the answer\n") << args[0];
    }
    // Bad input is reported as such whatever becomes of the answer.
    TFullBuffer full;
    std::ostream out(&full);
    std::istringstream in;
    std::ostringstream err;
    // 56 squares are too few, so there is no answer to write and the full stream does not turn
    // status 2 into 3.
    EXPECT_EQ(cli::RunSolve({"count", "7x8"}, in, out, err), 2);
}

// A challenge's position and the day's code with it feed count as they are.
TEST(CliTest, ChallengesFeedCount)
{
    const TRun challenge = Solve({"challenge", "6x10-hard-48213"});
    ASSERT_EQ(challenge.Status, 0) << challenge.Err;
    // The same position as ChallengeTest.cpp pins for this code, here as the command prints it.
    EXPECT_EQ(challenge.Out, ".UU.......\n"
                             ".U..WW....\n"
                             ".UU..WW...\n"
                             "......W..V\n"
                             "...Y.....V\n"
                             ".YYYY..VVV\n");
    EXPECT_EQ(Solve({"count", "6x10", "-"}, challenge.Out).Out, "completions 1\n");
    const TRun daily = Solve({"daily", "2026-12-16"});
    ASSERT_EQ(daily.Status, 0) << daily.Err;
    // The code stands alone on the first line, with the position after it.
    EXPECT_EQ(daily.Out.substr(0, daily.Out.find('\n')), "5x12-medium-23187");
    // The whole output goes in, so the code line must be passed over when the position is read;
    // taken as a row, its 17 characters would not fit the 12 columns.
    EXPECT_EQ(Solve({"count", "5x12", "-"}, daily.Out).Out, "completions 1\n");
    EXPECT_EQ(Solve({"first", "5x12", "-"}, daily.Out).Status, 0);
    // A board of holes written as its key makes the same challenge.
    EXPECT_EQ(Solve({"challenge", "8x8/0000001818000000-easy-9"}).Out, Solve({"challenge", "8x8c-easy-9"}).Out);
    // Nothing written: status 3.
    TFullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    // The reader is there only to fill the argument: daily takes its date from the command line.
    EXPECT_EQ(cli::RunSolve({"daily", "2026-12-16"}, [](std::string&) { return cli::TRead::Ok; }, out, err), 3);
}
