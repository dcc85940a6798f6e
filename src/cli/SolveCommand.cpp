// fivora-solve's commands: count, first, list and number, over the shared tiling tables.
#include "cli/SolveCommand.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>

#include "solve/Challenge.h"
#include "solve/Solver.h"

namespace cli {

namespace {

// The limits and exit statuses in this text are written out by hand, so a change to the constants
// behind them has to be repeated here.
constexpr const char* Usage =
    "Usage: fivora-solve COMMAND SIZE [POSITION]\n"
    "Answers questions about pentomino positions on a board of 60 open squares.\n"
    "\n"
    "Commands:\n"
    "  count SIZE [POSITION]   the number of completions (and, for a board with\n"
    "                          no piece on it, of distinct solutions)\n"
    "  first SIZE [POSITION]   the first completion in letter order\n"
    "  list SIZE [POSITION]    every completion; for a board with no piece, every\n"
    "                          distinct solution in canonical form, by number\n"
    "  number SIZE POSITION    the solution number of a complete board\n"
    "  challenge CODE          the position of a challenge, such as 6x10-hard-48213:\n"
    "                          its locked pieces, '.' for the squares to fill\n"
    "  daily YYYY-MM-DD        the code of that day's challenge, then its position\n"
    "\n"
    "SIZE is ROWSxCOLS, each 1 to 20 and at most 64 squares in all, such as 6x10\n"
    "or 8x8. POSITION is a file, or - for standard input, of ROWS lines of COLS\n"
    "characters: '.' for an empty square, '#' for a hole, a shape letter (X I T U\n"
    "V W P Z L Y N F, either case) for a square of that piece; at most 4 KiB.\n"
    "The board must have 60 open squares. Without POSITION the board is empty\n"
    "and has no holes. A first line holding a challenge code, as daily prints\n"
    "it, is skipped.\n"
    "\n"
    "Exit status: 0 done, 1 no completion (first), 2 bad input, 3 the answer\n"
    "could not be written.\n";

// Makes a byte of the input fit for a message: visible ASCII goes in quotes, all else in hex, so a
// space shows as "byte 0x20" and a tab as "byte 0x09".
std::string Quoted(char c)
{
    // Where char is signed, a byte such as 0xC3 is negative: without the cast it would print as
    // 0xFFFFFFC3.
    const auto u = static_cast<unsigned char>(c);
    if (u > 0x20 && u < 0x7F)
        return std::string("'") + c + "'";
    char buf[16];
    std::snprintf(buf, sizeof buf, "byte 0x%02X", u);
    return buf;
}

// Only 1 takes the singular, so zero reads "0 cells".
std::string Plural(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Returns the exit status so that a caller can report and leave in one statement.
int Error(std::ostream& err, const std::string& message)
{
    err << "fivora-solve: " << message << '\n';
    return ExitBadInput;
}

// Writes out, and says whether it all went.
bool Flushed(std::ostream& out)
{
    // Buffered text may fail only when it is pushed out, as on a full disk. A stream's failed
    // state also sticks, so this one check at the end covers every earlier write to it.
    out.flush();
    return static_cast<bool>(out);
}

int CannotWrite(std::ostream& err)
{
    err << "fivora-solve: cannot write the answer\n";
    return ExitCannotWrite;
}

TRead ReadFile(const std::string& name, std::string& text)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return TRead::Failed;
    // The result is kept rather than returned at once, so that the descriptor is closed on every
    // outcome, also when reading stops early at the size limit.
    const TRead r = ReadDescriptor(fd, text);
    ::close(fd);
    return r;
}

void PrintBoard(std::ostream& out, int number, const solve::TPosition& board)
{
    out << "# " << number << '\n' << solve::PositionText(board);
}

// There is no default case, so a compiler that warns about switches can point out a problem added
// later without a text. None gives an empty string.
std::string CodeProblemText(const solve::TParsedCode& parsed)
{
    switch (parsed.Problem) {
    case solve::TCodeProblem::None: break;
    case solve::TCodeProblem::Form: return "expected BOARD-LEVEL-SEED, such as 6x10-hard-48213";
    case solve::TCodeProblem::Board: return "no board of 60 open squares";
    case solve::TCodeProblem::Case: return "write the board as " + parsed.Board;
    case solve::TCodeProblem::Level: return "the level is easy, medium, hard or expert";
    case solve::TCodeProblem::Seed: return "the seed is a number from 0 to 99999";
    }
    return "";
}

// challenge CODE: the position of a challenge; daily DATE: the code of the
// day's challenge, then its position.
int RunChallenge(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // RunSolve calls this only for "challenge" and "daily", so args[0] exists and anything but
    // "daily" is "challenge".
    const bool daily = args[0] == "daily";
    if (args.size() != 2)
        return Error(err, daily ? "daily needs one date, YYYY-MM-DD" : "challenge needs one code, such as 6x10-hard-48213");
    // Each branch below either fills the key or returns, which is why it can be dereferenced later
    // without a check.
    std::optional<solve::TChallengeKey> key;
    if (daily) {
        const std::optional<solve::TDate> date = solve::ParseDate(args[1]);
        if (!date)
            return Error(err, "'" + args[1] + "' is no date (YYYY-MM-DD)");
        key = solve::DailyChallenge(date->Year, date->Month, date->Day);
    } else {
        const solve::TParsedCode parsed = solve::ParseChallengeCode(args[1]);
        if (!parsed.Key)
            return Error(err, "'" + args[1] + "' is no challenge code: " + CodeProblemText(parsed));
        key = parsed.Key;
    }
    const std::optional<solve::TChallenge> challenge = solve::MakeChallenge(*solve::Table(key->Board), *key);
    if (!challenge) {
        err << "no challenge: the board has no solution\n";
        return ExitNoCompletion;
    }
    // The code goes on a line before the board. Position input may start with such a line, so the
    // output of daily can be given back as a POSITION.
    if (daily)
        out << solve::ChallengeCode(*key) << '\n';
    out << solve::PositionText(challenge->Position());
    return Flushed(out) ? ExitOk : CannotWrite(err);
}

}  // namespace

std::string ParseErrorText(const solve::TParseError& e)
{
    std::string where;
    if (e.Line > 0)
        where = "line " + std::to_string(e.Line) + (e.Column > 0 ? ", column " + std::to_string(e.Column) : "") + ": ";
    const std::string size = std::to_string(e.Rows) + "x" + std::to_string(e.Cols);
    const std::string letter(1, e.Letter);
    switch (e.Problem) {
    case solve::TParseProblem::Empty: return "the text holds no board";
    case solve::TParseProblem::TooLong: return "too long for a board";
    case solve::TParseProblem::Size: return size + " is no board: at most 20 squares a side and 64 in all";
    case solve::TParseProblem::NotALetter: return where + Quoted(e.Byte) + " is not a shape letter";
    case solve::TParseProblem::LineLength: return where + Plural(e.Count, "character", "characters") + ", expected " + std::to_string(e.Expected);
    case solve::TParseProblem::TooManyLines: return where + "too many lines, expected " + std::to_string(e.Expected);
    case solve::TParseProblem::TooFewLines: return Plural(e.Count, "line", "lines") + ", expected " + std::to_string(e.Expected);
    case solve::TParseProblem::PieceCells: return where + "letter " + letter + ": " + Plural(e.Count, "cell", "cells") + ", expected 5";
    case solve::TParseProblem::PieceShape: return where + "letter " + letter + ": its cells do not form the " + letter;
    case solve::TParseProblem::OpenSquares: {
        // Count is the number of holes here. On 8x8 no holes gives "64 squares, mark 4 holes", 3
        // holes leave 61 open and give "mark 1 more hole", and 5 holes leave 59, too few, and give
        // "expected 60".
        const int squares = e.Rows * e.Cols, open = squares - e.Count;
        if (e.Count == 0 && squares > pento::OpenSquares)
            return size + ": " + Plural(squares, "square", "squares") + ", mark " + Plural(squares - pento::OpenSquares, "hole", "holes") + " with '#'";
        if (open > pento::OpenSquares)
            return size + ": " + Plural(open, "open square", "open squares") + ", mark " +
                   std::to_string(open - pento::OpenSquares) + " more " + (open - pento::OpenSquares == 1 ? "hole" : "holes") + " with '#'";
        return size + ": " + Plural(open, "open square", "open squares") + ", expected 60";
    }
    }
    return where;
}

// Reads in blocks and stops as soon as the text passes MaxPositionBytes, so endless input ends as
// TooLong with at most one block read beyond the limit.
TRead ReadStream(std::istream& in, std::string& text)
{
    text.clear();
    char buf[512];
    // A last block shorter than the buffer makes read fail though it did deliver bytes, and gcount
    // tells how many. With 700 bytes the second read fails holding 188, which would be lost
    // without the second condition.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<std::size_t>(in.gcount()));
        if (text.size() > MaxPositionBytes)
            return TRead::TooLong;
    }
    // Reaching the end sets the fail bit as well, so only bad() tells a real read error from a
    // normal end.
    return in.bad() ? TRead::Failed : TRead::Ok;
}

// The counterpart of ReadStream for a raw descriptor, with the same limit and results. The
// descriptor stays open: closing it is up to the caller.
TRead ReadDescriptor(int fd, std::string& text)
{
    text.clear();
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the call before any byte came, so it is tried again rather than
        // reported.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return TRead::Failed;
        // Only 0 means the end. A pipe or terminal may return fewer bytes than asked for with more
        // to come.
        if (n == 0)
            return TRead::Ok;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > MaxPositionBytes)
            return TRead::TooLong;
    }
}

// Wraps the stream in a reader, so nothing is taken from it unless the position is given as "-".
int RunSolve(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    return RunSolve(args, [&in](std::string& text) { return ReadStream(in, text); }, out, err);
}

// Checks the arguments from left to right and returns at the first fault, before the tiling table
// is asked for or an answer is written.
int RunSolve(const std::vector<std::string>& args, const TReader& standardInput, std::ostream& out, std::ostream& err)
{
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return Flushed(out) ? ExitOk : CannotWrite(err);
    }
    if (args.empty())
        return Error(err, "missing command (count, first, list, number, challenge or daily); see --help");
    const std::string& command = args[0];
    // These two take a code or a date where the others take a size, so they must branch off before
    // the size is parsed.
    if (command == "challenge" || command == "daily")
        return RunChallenge(args, out, err);
    // Every unknown name is turned away here, which lets the last else below stand for "number".
    if (command != "count" && command != "first" && command != "list" && command != "number")
        return Error(err, "unknown command '" + command + "' (count, first, list, number, challenge or daily)");
    if (args.size() < 2)
        return Error(err, "missing board size (ROWSxCOLS, such as 6x10 or 8x8)");
    const std::optional<pento::TBoard> size = pento::ParseSize(args[1]);
    if (!size)
        return Error(err, "unknown board size '" + args[1] + "' (ROWSxCOLS, each 1 to 20, at most 64 squares)");
    // Holes only take squares away, so a board such as 7x8 with its 56 squares can't reach 60
    // whatever the position says, and no position is read.
    if (size->Rows * size->Cols < pento::OpenSquares)
        return Error(err, "board size '" + args[1] + "' has " + std::to_string(size->Rows * size->Cols) +
                              (size->Rows * size->Cols == 1 ? " square" : " squares") + ", fewer than 60");
    if (args.size() > 3)
        return Error(err, "too many arguments");
    if (command == "number" && args.size() < 3)
        return Error(err, "number needs a position");

    solve::TPosition position = solve::EmptyPosition(*size);
    if (args.size() == 3) {
        std::string text;
        // "-" always means standard input, so a file of that name has to be given as "./-".
        const TRead read = args[2] == "-" ? standardInput(text) : ReadFile(args[2], text);
        if (read == TRead::Failed)
            return Error(err, "cannot read '" + args[2] + "'");
        if (read == TRead::TooLong)
            return Error(err, args[2] + ": too long");
        const solve::TParsed parsed = solve::ParsePosition(size->Rows, size->Cols, text);
        if (!parsed.Position)
            return Error(err, ParseErrorText(parsed.Error));
        position = *parsed.Position;
    } else if (!size->Playable()) {
        // Without a position there are no holes, so a size such as 8x8 has too many open squares.
        // The error is filled in by hand to get its wording from ParseErrorText, as for a position
        // that was read.
        solve::TParseError e;
        e.Problem = solve::TParseProblem::OpenSquares;
        e.Rows = size->Rows;
        e.Cols = size->Cols;
        return Error(err, ParseErrorText(e));
    }

    // The board comes from the position and not from the size, since the text may have added
    // holes. The pointer is held in a local because the reference below it is used until the end
    // of the function.
    const auto shared = solve::Table(position.Board);
    const solve::TTilingTable& table = *shared;
    // A position that was read but holds no piece counts as empty too, so it gets the distinct
    // solutions just as a bare size does.
    const bool empty = position.PlacedCount() == 0;
    if (command == "count") {
        out << "completions " << solve::CountCompletions(table, position) << '\n';
        if (empty)
            out << "distinct " << table.DistinctCount() << '\n';
    } else if (command == "first") {
        const std::optional<solve::TPosition> first = solve::FirstCompletion(table, position);
        if (!first) {
            // The message goes to err, leaving out empty, and the exit status tells this from bad
            // input.
            err << "no completion\n";
            return ExitNoCompletion;
        }
        out << solve::PositionText(*first);
    } else if (command == "list") {
        if (empty) {
            // Solution numbers start at 1, so the last one is DistinctCount itself.
            for (int n = 1; n <= table.DistinctCount(); ++n)
                PrintBoard(out, n, table.Solution(n));
        } else {
            // With pieces placed, n merely counts the completions in the order they are found. It
            // is not the solution number that the number command prints.
            int n = 0;
            solve::ForEachCompletion(table, position, [&](const solve::TPosition& completion) {
                PrintBoard(out, ++n, completion);
                return true;
            });
        }
    } else {
        // Only a full board has a solution number, so this check has to come before the table is
        // asked for it.
        if (!position.Complete())
            return Error(err, "position is not complete");
        out << "solution " << table.Number(position) << " of " << table.DistinctCount() << '\n';
    }
    return Flushed(out) ? ExitOk : CannotWrite(err);
}

}  // namespace cli
