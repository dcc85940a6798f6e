// The solver's figures that the browser's build is held to, from one source
// built twice: natively and with emcc for the page's WebAssembly. Each mode
// prints lines of "measure<TAB>value<TAB>check", the check being what was
// computed, so that the two builds are seen to do the same work.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "solve/Solver.h"
#include "support/RandomPosition.h"

using namespace solve;

namespace {

using TClock = std::chrono::steady_clock;

double Microseconds(TClock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

double Time(const std::function<void()>& f)
{
    const auto start = TClock::now();
    f();
    return Microseconds(TClock::now() - start);
}

// Best of up to `runs` timings, stopping once a second has gone.
double BestWithin(int runs, const std::function<void()>& f)
{
    double best = 1e300, spent = 0;
    for (int i = 0; i < runs && (i < 1 || spent < 1e6); ++i) {
        const double t = Time(f);
        best = std::min(best, t);
        spent += t;
    }
    return best;
}

void Line(const std::string& measure, double value, long long check)
{
    std::printf("%s\t%.3f\t%lld\n", measure.c_str(), value, check);
}

// The 6 x 10 table: first as the game builds it (the geometry and the
// search's lists with it), then built again, best of five.
void TableBuild()
{
    const TBoard& board = pento::Board6x10;
    long long tilings = 0;
    const double first = Time([&] { tilings = Table(board)->TilingCount(); });
    const double again = BestWithin(5, [&] { tilings = TTilingTable::Build(board)->TilingCount(); });
    Line("table build 6x10, first (ms)", first / 1000, tilings);
    Line("table build 6x10, again (ms)", again / 1000, tilings);
}

// Every tiling of the named 8 x 8 boards, counted as the distinct solutions
// times the board's symmetries, best of up to 20 runs.
void AllTilings()
{
    for (const pento::TNamedBoard& n : pento::NamedBoards) {
        if (n.Board.Rows != 8)
            continue;
        long long count = 0;
        const double t = BestWithin(20, [&] {
            long long distinct = 0;
            SearchDistinct(n.Board, [&distinct](const TPosition&) { return ++distinct, true; });
            count = distinct * static_cast<long long>(Geometry(n.Board)->Symmetries.size());
        });
        Line(std::string("all tilings ") + n.Name + " (ms)", t / 1000, count);
    }
}

// One query's time on a position: repeated until a run takes `floor`
// microseconds, well above the clock's step (the browser's is coarse), then
// the best of three such runs, divided by the repeats.
double QueryTime(const std::function<long long()>& query, long long& check, double floor)
{
    int repeats = 1;
    double t = 0;
    for (;;) {
        t = Time([&] {
            for (int i = 0; i < repeats; ++i)
                check += query();
        });
        if (t >= floor)
            break;
        repeats *= 4;
    }
    for (int i = 0; i < 2; ++i)
        t = std::min(t, Time([&] {
                         for (int k = 0; k < repeats; ++k)
                             check += query();
                     }));
    return t / repeats;
}

double P99(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

// Seeded positions of each named board, drawn alike by every standard
// library, each query with the table built: the 99th percentile in
// microseconds of the first completion and of the full count.
void Positions(int count, double floor)
{
    for (const pento::TNamedBoard& n : pento::NamedBoards) {
        const auto table = Table(n.Board);
        std::vector<double> first, full;
        long long firstCheck = 0, fullCheck = 0;
        for (const TPosition& p : support::RandomPositions<support::TPortableDraws>(n.Board, count)) {
            long long one = 0, all = 0;
            first.push_back(QueryTime([&] { return static_cast<long long>(FirstCompletion(*table, p).has_value()); }, one, floor));
            full.push_back(QueryTime([&] { return CountCompletions(*table, p); }, all, floor));
            // The repeats differ between builds: one answer of each counts.
            firstCheck += one > 0;
            fullCheck += all > 0 ? CountCompletions(*table, p) : 0;
        }
        Line(std::string("random positions p99, first completion, ") + n.Name + " (us)", P99(first), firstCheck);
        Line(std::string("random positions p99, full count, ") + n.Name + " (us)", P99(full), fullCheck);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const char* mode = argc >= 2 ? argv[1] : "";
    if (std::strcmp(mode, "table") == 0)
        TableBuild();
    else if (std::strcmp(mode, "tilings") == 0)
        AllTilings();
    else if (std::strcmp(mode, "positions") == 0)
        // positions [COUNT [FLOOR_US]]
        Positions(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 2000, argc >= 4 ? std::atof(argv[3]) : 200);
    else {
        std::fprintf(stderr, "usage: solve_side_bench table | tilings | positions [COUNT [FLOOR_US]]\n");
        return 2;
    }
    return 0;
}
