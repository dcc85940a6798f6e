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

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

TRun Solve(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::RunSolve(args, in, out, err);
    return {status, out.str(), err.str()};
}

const std::string Solved3x20 =
    "UUXIIIIINNNFTWYYYYZV\n"
    "UXXXPPLNNFFFTWWYZZZV\n"
    "UUXPPPLLLLFTTTWWZVVV\n";
const std::string Partial3x20 =
    "uux.................\r\n"
    "uxxx................\r\n"
    "uux.................";  // lower case, CR LF, no final line end
const std::string Hopeless3x20 =
    ".........X..........\n"
    "........XXX.........\n"
    ".........X..........\n";

// The board turned half a turn: its text read backwards, line by line.
std::string HalfTurned(const std::string& text)
{
    std::string turned(text.rbegin() + 1, text.rend());
    return turned + "\n";
}

// A file in the test's temporary folder.
std::string FileWith(const std::string& name, const std::string& text)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("fivora-solve-test-" + name);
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
        {{"--help"}, "", 0, ""},
    };
    for (const TCase& c : cases) {
        const TRun r = Solve(c.Args, c.Input);
        const std::string line = c.Args[0] + (c.Args.size() > 1 ? " " + c.Args[1] : "");
        EXPECT_EQ(r.Status, c.Status) << line << "\n" << c.Input;
        if (c.Args[0] == "--help") {
            EXPECT_NE(r.Out.find("Usage: fivora-solve"), std::string::npos);
            continue;
        }
        EXPECT_EQ(r.Out, c.Out) << line << "\n" << c.Input;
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
        ASSERT_EQ(line, "# " + std::to_string(++number));
        std::string board;
        for (int row = 0; row < 6 && std::getline(lines, line); ++row)
            board += line + "\n";
        const solve::TParsed p = solve::ParsePosition(solve::TBoardSize::B6x10, board);
        ASSERT_TRUE(p.Position) << board;
        ASSERT_EQ(solve::SolutionNumber(*p.Position), number);
        ASSERT_EQ(solve::CanonicalTiling(*p.Position), *p.Position);
    }
    EXPECT_EQ(number, 2339);
}

TEST(CliTest, BadInputIsOneLineOnStandardErrorAndStatusTwo)
{
    const std::string missing = (std::filesystem::temp_directory_path() / "fivora-solve-test-none").string();
    std::filesystem::remove(missing);
    const std::string folder = std::filesystem::temp_directory_path().string();
    struct TCase {
        std::vector<std::string> Args;
        std::string Input;
        std::string Error;
    };
    const std::vector<TCase> cases = {
        {{}, "", "missing command (count, first, list or number); see --help"},
        {{"solve", "6x10"}, "", "unknown command 'solve' (count, first, list or number)"},
        {{"COUNT", "6x10"}, "", "unknown command 'COUNT' (count, first, list or number)"},
        {{"count"}, "", "missing board size (3x20, 4x15, 5x12 or 6x10)"},
        {{"count", "10x6"}, "", "unknown board size '10x6' (3x20, 4x15, 5x12 or 6x10)"},
        {{"count", "6X10"}, "", "unknown board size '6X10' (3x20, 4x15, 5x12 or 6x10)"},
        {{"count", "6x10 "}, "", "unknown board size '6x10 ' (3x20, 4x15, 5x12 or 6x10)"},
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
    };
    for (const TCase& c : cases) {
        const TRun r = Solve(c.Args, c.Input);
        EXPECT_EQ(r.Status, 2) << c.Error;
        EXPECT_EQ(r.Out, "") << c.Error;
        EXPECT_EQ(r.Err, "fivora-solve: " + c.Error + "\n");
    }
}
