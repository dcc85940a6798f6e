// The fivora-solve command line: arguments in, answers and errors out.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace solve {
struct TParseError;
}

namespace cli {

// What is wrong with a position, in English, as fivora-solve says it:
// "line 3, column 7: 'q' is not a shape letter".
std::string ParseErrorText(const solve::TParseError& error);

// Exit statuses of fivora-solve.
constexpr int ExitOk = 0;
constexpr int ExitNoCompletion = 1;
constexpr int ExitBadInput = 2;
constexpr int ExitCannotWrite = 3;

// A position is a few hundred bytes at most; reading stops past this.
constexpr std::size_t MaxPositionBytes = 4096;

enum class TRead { Ok, TooLong, Failed };
// Reads a whole source into text, at most MaxPositionBytes of it.
using TReader = std::function<TRead(std::string& text)>;
TRead ReadStream(std::istream& in, std::string& text);
TRead ReadDescriptor(int fd, std::string& text);

// Runs one command, args without the program name; a position named "-"
// is read with standardInput. Answers go to out; an error is one line on err.
int RunSolve(const std::vector<std::string>& args, const TReader& standardInput, std::ostream& out, std::ostream& err);
// The same, reading "-" from a stream.
int RunSolve(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
