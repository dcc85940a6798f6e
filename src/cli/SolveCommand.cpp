// fivora-solve's commands: count, first, list and number, over the shared tiling tables.
#include "cli/SolveCommand.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "solve/Solver.h"

namespace cli {

namespace {

constexpr const char* Usage =
    "Usage: fivora-solve COMMAND SIZE [POSITION]\n"
    "Answers questions about pentomino positions on a board of 60 cells.\n"
    "\n"
    "Commands:\n"
    "  count SIZE [POSITION]   the number of completions (and, for the empty\n"
    "                          board, of distinct solutions)\n"
    "  first SIZE [POSITION]   the first completion in letter order\n"
    "  list SIZE [POSITION]    every completion; for the empty board, every\n"
    "                          distinct solution in canonical form, by number\n"
    "  number SIZE POSITION    the solution number of a complete board\n"
    "\n"
    "SIZE is 3x20, 4x15, 5x12 or 6x10 (rows x columns). POSITION is a file, or -\n"
    "for standard input, of ROWS lines of COLS characters: '.' for an empty cell,\n"
    "a shape letter (X I T U V W P Z L Y N F, either case) for a cell of that\n"
    "piece. Without POSITION the board is empty.\n"
    "\n"
    "Exit status: 0 done, 1 no completion (first), 2 bad input.\n";

int Error(std::ostream& err, const std::string& message)
{
    err << "fivora-solve: " << message << '\n';
    return ExitBadInput;
}

// The whole text of a file, or of in for "-"; none if it cannot be read.
std::optional<std::string> ReadAll(const std::string& name, std::istream& in)
{
    if (name == "-")
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A folder opens like a file but reads as nothing.
    std::error_code ec;
    if (std::filesystem::is_directory(name, ec))
        return std::nullopt;
    std::ifstream file(name, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return text.str();
}

void PrintBoard(std::ostream& out, int number, const solve::TPosition& board)
{
    out << "# " << number << '\n' << solve::PositionText(board);
}

}  // namespace

int RunSolve(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return ExitOk;
    }
    if (args.empty())
        return Error(err, "missing command (count, first, list or number); see --help");
    const std::string& command = args[0];
    if (command != "count" && command != "first" && command != "list" && command != "number")
        return Error(err, "unknown command '" + command + "' (count, first, list or number)");
    if (args.size() < 2)
        return Error(err, "missing board size (3x20, 4x15, 5x12 or 6x10)");
    const std::optional<solve::TBoardSize> size = solve::ParseSize(args[1]);
    if (!size)
        return Error(err, "unknown board size '" + args[1] + "' (3x20, 4x15, 5x12 or 6x10)");
    if (args.size() > 3)
        return Error(err, "too many arguments");
    if (command == "number" && args.size() < 3)
        return Error(err, "number needs a position");

    solve::TPosition position = solve::EmptyPosition(*size);
    if (args.size() == 3) {
        const std::optional<std::string> text = ReadAll(args[2], in);
        if (!text)
            return Error(err, "cannot read '" + args[2] + "'");
        const solve::TParsed parsed = solve::ParsePosition(*size, *text);
        if (!parsed.Position)
            return Error(err, parsed.Error.Text());
        position = *parsed.Position;
    }

    const solve::TTilingTable& table = solve::Table(*size);
    const bool empty = position.PlacedCount() == 0;
    if (command == "count") {
        out << "completions " << solve::CountCompletions(table, position) << '\n';
        if (empty)
            out << "distinct " << table.DistinctCount() << '\n';
    } else if (command == "first") {
        const std::optional<solve::TPosition> first = solve::FirstCompletion(table, position);
        if (!first) {
            err << "no completion\n";
            return ExitNoCompletion;
        }
        out << solve::PositionText(*first);
    } else if (command == "list") {
        if (empty) {
            for (int n = 1; n <= table.DistinctCount(); ++n)
                PrintBoard(out, n, table.Solution(n));
        } else {
            int n = 0;
            solve::ForEachCompletion(table, position, [&](const solve::TPosition& completion) {
                PrintBoard(out, ++n, completion);
                return true;
            });
        }
    } else {
        if (!position.Complete())
            return Error(err, "position is not complete");
        out << "solution " << table.Number(position) << " of " << table.DistinctCount() << '\n';
    }
    out.flush();
    if (!out)
        return Error(err, "cannot write the answer");
    return ExitOk;
}

}  // namespace cli
