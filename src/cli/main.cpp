// Entry point of fivora-solve.
#include <unistd.h>

#include <iostream>

#include "cli/SolveCommand.h"

// Hands the process's arguments to RunSolve and returns its exit status, reading standard input by
// descriptor when asked.
int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const cli::TReader standardInput = [](std::string& text) { return cli::ReadDescriptor(STDIN_FILENO, text); };
    return cli::RunSolve(std::vector<std::string>(argv + 1, argv + argc), standardInput, std::cout, std::cerr);
}
