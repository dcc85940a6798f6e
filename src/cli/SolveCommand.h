// The fivora-solve command line: arguments in, answers and errors out.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Exit statuses of fivora-solve.
constexpr int ExitOk = 0;
constexpr int ExitNoCompletion = 1;
constexpr int ExitBadInput = 2;

// Runs one command, args without the program name; a position named "-"
// is read from in. Answers go to out; an error is one line on err.
int RunSolve(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
