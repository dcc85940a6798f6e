// Entry point of fivora-solve.
#include <iostream>

#include "cli/SolveCommand.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    return cli::RunSolve(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
