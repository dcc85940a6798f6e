// Benchmarks of the solver beside the Dancing Links reference; --table prints the solver table of scripts/bench.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/DancingLinks.h"
#include "support/RandomPosition.h"
#include "solve/Challenge.h"
#include "solve/Solver.h"

using namespace solve;

namespace {

using TClock = std::chrono::steady_clock;

double Microseconds(TClock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// Best of `runs` timings of f, in microseconds.
double Best(int runs, const std::function<void()>& f)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = TClock::now();
        f();
        best = std::min(best, Microseconds(TClock::now() - start));
    }
    return best;
}

std::int64_t FastDistinct(const TBoard& board)
{
    std::int64_t n = 0;
    SearchDistinct(board, [&n](const TPosition&) { return ++n, true; });
    return n;
}

std::int64_t ReferenceDistinct(const TBoard& board, bool xCut)
{
    return dlx::DistinctSolutions(board, [](const std::string&) { return true; }, xCut);
}

// Every tiling, counted without a table: each distinct solution is one
// tiling per symmetry of the board.
std::int64_t FastAllTilings(const TBoard& board)
{
    return FastDistinct(board) * static_cast<std::int64_t>(Geometry(board)->Symmetries.size());
}

std::int64_t ReferenceAllTilings(const TBoard& board)
{
    return dlx::Completions(board.Rows, board.Cols, dlx::EmptyLetters(board), [](const std::string&) { return true; });
}

using support::RandomPositions;

const TBoard& BoardArg(const benchmark::State& state)
{
    return pento::NamedBoards[static_cast<std::size_t>(state.range(0))].Board;
}

const char* NameArg(const benchmark::State& state)
{
    return pento::NamedBoards[static_cast<std::size_t>(state.range(0))].Name;
}

void BM_FastDistinct(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FastDistinct(BoardArg(state)));
    state.SetLabel(NameArg(state));
}

void BM_ReferenceDistinct(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceDistinct(BoardArg(state), true));
    state.SetLabel(NameArg(state));
}

void BM_ReferenceAllTilings(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceAllTilings(BoardArg(state)));
    state.SetLabel(NameArg(state));
}

void BM_TableBuild(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TTilingTable::Build(BoardArg(state)));
    state.SetLabel(NameArg(state));
}

// One query on each of a fixed set of random positions per iteration.
template <bool First>
void BM_Query(benchmark::State& state)
{
    const auto table = Table(BoardArg(state));
    const std::vector<TPosition> positions = RandomPositions(BoardArg(state), 1000);
    for (auto _ : state)
        for (const TPosition& p : positions) {
            if constexpr (First)
                benchmark::DoNotOptimize(FirstCompletion(*table, p));
            else
                benchmark::DoNotOptimize(CountCompletions(*table, p));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(positions.size()));
    state.SetLabel(NameArg(state));
}

// The named boards: 0-3 the rectangles, 4-6 the 8 x 8 boards.
constexpr int LastBoard = static_cast<int>(std::size(pento::NamedBoards)) - 1;
BENCHMARK(BM_FastDistinct)->DenseRange(0, LastBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceDistinct)->DenseRange(0, LastBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceAllTilings)->DenseRange(0, LastBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableBuild)->DenseRange(0, LastBoard)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Query, true)->Name("BM_QueryFirst")->DenseRange(0, LastBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Query, false)->Name("BM_QueryCount")->DenseRange(0, LastBoard)->Unit(benchmark::kMicrosecond);

// Positions of each board also given to the reference, which is far slower.
constexpr std::size_t ReferenceSample = 200;

struct TSpread {
    double Median, P99, Max;
};

TSpread SpreadOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const auto at = [&v](double q) { return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))]; };
    return {at(0.5), at(0.99), v.back()};
}

void Row(const char* measure, const std::string& fast, const std::string& reference, const std::string& ratio)
{
    std::printf("%-44s %16s %16s %9s\n", measure, fast.c_str(), reference.c_str(), ratio.c_str());
}

std::string Fixed(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string SpreadText(const TSpread& s)
{
    return Fixed(s.Median, 1) + "/" + Fixed(s.P99, 1) + "/" + Fixed(s.Max, 1);
}

// Best of up to `runs` timings of f in microseconds, stopping once a
// second has gone (slow boards get fewer runs).
double BestWithin(int runs, const std::function<void()>& f)
{
    double best = 1e300, spent = 0;
    for (int i = 0; i < runs && (i < 1 || spent < 1e6); ++i) {
        const double t = Best(1, f);
        best = std::min(best, t);
        spent += t;
    }
    return best;
}

struct TNamed {
    std::string Name;
    TBoard Board;
};

// "(1,6) (2,0) ...": the holes of a board as (col,row).
std::string HolesText(const TBoard& b)
{
    std::string text;
    for (int r = 0; r < b.Rows; ++r)
        for (int c = 0; c < b.Cols; ++c)
            if (b.Hole(c, r))
                text += (text.empty() ? "(" : " (") + std::to_string(c) + "," + std::to_string(r) + ")";
    return text;
}

// Bytes the allocator hands out now, from its heap and in blocks of their own.
std::size_t Allocated()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// What one board costs once built, measured on boards no earlier row has
// touched: its geometry (placements and their images), the search's index
// (placement lists by cell and occupancy; with the geometry and index of the
// board turned, for a board searched turned) and its tiling table. Returns
// how long each took to build, all three, in milliseconds.
std::map<TBoard, double> PrintMemory(const std::vector<TNamed>& boards)
{
    std::map<TBoard, double> firstBuild;
    std::printf("memory of a board once built (KiB): geometry + search index + table = total\n");
    for (const TNamed& b : boards) {
        const auto begin = TClock::now();
        const std::size_t start = Allocated();
        benchmark::DoNotOptimize(Geometry(b.Board));
        const std::size_t geometry = Allocated();
        // The index is made by the first search; this one stops at once.
        SearchDistinct(b.Board, [](const TPosition&) { return false; });
        const std::size_t index = Allocated();
        benchmark::DoNotOptimize(Table(b.Board));
        const std::size_t table = Allocated();
        firstBuild[b.Board] = Microseconds(TClock::now() - begin) / 1000;
        const auto kib = [](std::size_t bytes) { return Fixed(static_cast<double>(bytes) / 1024, 0); };
        std::printf("  %-30s %s + %s + %s = %s\n", b.Name.c_str(), kib(geometry - start).c_str(), kib(index - geometry).c_str(),
                    kib(table - index).c_str(), kib(table - start).c_str());
    }
    return firstBuild;
}

// All tilings of a board, counted by the fast solver and by the reference.
void AllTilingsRow(const TNamed& b, int fastRuns)
{
    std::int64_t fastCount = 0, refCount = 0;
    const double fast = BestWithin(fastRuns, [&] { fastCount = FastAllTilings(b.Board); }) / 1000;
    const double ref = Best(1, [&] { refCount = ReferenceAllTilings(b.Board); }) / 1000;
    const std::string measure = "all tilings " + b.Name + " (ms): " + std::to_string(fastCount) +
                                (fastCount == refCount ? "" : " MISMATCH " + std::to_string(refCount));
    Row(measure.c_str(), Fixed(fast, 2), Fixed(ref, 0), Fixed(ref / fast, 0));
}

// The table's seeded boards of four single holes.
std::vector<TBoard> SeededRandomBoards(int rows, int cols, int count)
{
    std::mt19937 rng(2026);
    std::vector<TBoard> boards;
    for (int i = 0; i < count; ++i)
        boards.push_back(support::RandomHoles(rows, cols, 4, rng));
    return boards;
}
constexpr int RandomBoardCount = 20;

// Seeded boards of four single holes: each board's holes, its tilings, the
// fast solver's and the reference's times for all of them, and the ratio.
bool RandomBoardRows(int rows, int cols, int count, int fastRuns)
{
    std::vector<double> ratios;
    bool same = true;
    std::printf("%d random %dx%d boards of 4 single holes: holes, all tilings, fast ms, reference ms, ratio\n", count,
                rows, cols);
    for (const TBoard& board : SeededRandomBoards(rows, cols, count)) {
        std::int64_t fastCount = 0, refCount = 0;
        const double fast = BestWithin(fastRuns, [&] { fastCount = FastAllTilings(board); }) / 1000;
        const double ref = Best(1, [&] { refCount = ReferenceAllTilings(board); }) / 1000;
        same = same && fastCount == refCount;
        ratios.push_back(ref / fast);
        std::printf("  %-31s %6lld%s %9s %9s %6s\n", HolesText(board).c_str(), static_cast<long long>(fastCount),
                    fastCount == refCount ? "" : (" MISMATCH " + std::to_string(refCount)).c_str(), Fixed(fast, 2).c_str(),
                    Fixed(ref, 0).c_str(), Fixed(ref / fast, 0).c_str());
    }
    std::sort(ratios.begin(), ratios.end());
    const auto below = std::count_if(ratios.begin(), ratios.end(), [](double r) { return r < 50; });
    std::printf("random boards: ratio min %s, median %s, max %s; %d of %d under 50\n", Fixed(ratios.front(), 0).c_str(),
                Fixed(ratios[ratios.size() / 2], 0).c_str(), Fixed(ratios.back(), 0).c_str(), static_cast<int>(below), count);
    return same;
}

// The fast solver alone on the random boards of the table, or on the one
// numbered `only` (from 0): a quick look at those rows, short enough to run
// under callgrind.
int PrintRandomFast(int fastRuns, int only)
{
    if (only >= RandomBoardCount) {
        std::fprintf(stderr, "solve_bench: BOARD must be 0 to %d\n", RandomBoardCount - 1);
        return 2;
    }
    const std::vector<TBoard> boards = SeededRandomBoards(8, 8, RandomBoardCount);
    for (int i = 0; i < RandomBoardCount; ++i) {
        const TBoard& board = boards[static_cast<std::size_t>(i)];
        if (only >= 0 && i != only)
            continue;
        std::int64_t count = 0;
        const double fast = BestWithin(fastRuns, [&] { count = FastAllTilings(board); }) / 1000;
        std::printf("  %2d %-31s %6lld %9s ms\n", i, HolesText(board).c_str(), static_cast<long long>(count),
                    Fixed(fast, 2).c_str());
    }
    return 0;
}

// The solver table: whole-board counts beside the reference (milliseconds,
// best of several runs for the fast solver, one run for the reference), the
// table builds, and the queries on random positions (microseconds, each
// query the best of three runs, with the table built).
// A smoke run looks at 3 x 20 and one 4 x 16 board alone, where the reference is quick.
int PrintTable(int positionsPerBoard, int fastRuns, bool smoke)
{
    std::vector<TNamed> named;
    for (const pento::TNamedBoard& n : pento::NamedBoards)
        if (!smoke || n.Board == pento::Board3x20)
            named.push_back({n.Name, n.Board});
    const TBoard holes2255 = pento::Rectangle(8, 8).With(2, 2, true).With(2, 5, true).With(5, 2, true).With(5, 5, true);
    std::vector<TNamed> wholeBoards = named;
    if (!smoke)
        wholeBoards.push_back({"8x8 (2,2) (2,5) (5,2) (5,5)", holes2255});
    const TBoard distinctBoard = smoke ? pento::Board3x20 : pento::Board6x10;

    // First, while no board is built: 6 x 10 and an 8 x 8 board of four holes seen nowhere else.
    std::map<TBoard, double> firstBuild;
    if (!smoke) {
        std::mt19937 rng(7);
        const TBoard fresh = support::RandomHoles(8, 8, 4, rng);
        firstBuild = PrintMemory({{"6x10", pento::Board6x10}, {"8x8 " + HolesText(fresh), fresh}});
    }
    std::printf("%-44s %16s %16s %9s\n", "measure", "fast", "reference", "ratio");
    // The shared tables as the game builds them, once per process
    // (placement lists included), then a table built again.
    for (const TNamed& b : named) {
        const auto measured = firstBuild.find(b.Board);
        const double first = measured != firstBuild.end()
                                 ? measured->second
                                 : Best(1, [&] { benchmark::DoNotOptimize(Table(b.Board)); }) / 1000;
        const double again = Best(3, [&] { benchmark::DoNotOptimize(TTilingTable::Build(b.Board)); }) / 1000;
        Row(("table build " + b.Name + " (ms), first/again").c_str(), Fixed(first, 1) + "/" + Fixed(again, 1), "", "");
    }
    for (const TNamed& b : wholeBoards)
        AllTilingsRow(b, fastRuns);
    {
        std::int64_t fastCount = 0, refCount = 0;
        std::vector<double> runs;
        for (int i = 0; i < fastRuns; ++i)
            runs.push_back(Best(1, [&] { fastCount = FastDistinct(distinctBoard); }) / 1000);
        const TSpread s = SpreadOf(runs);
        const std::string fast = Fixed(s.Median, 2) + " (best " + Fixed(*std::min_element(runs.begin(), runs.end()), 2) + ")";
        // The reference given the same X cut, then the plain reference.
        for (bool xCut : {true, false}) {
            const double ref = Best(1, [&] { refCount = ReferenceDistinct(distinctBoard, xCut); }) / 1000;
            const std::string measure = "distinct " + pento::SizeText(distinctBoard) + (xCut ? ", X cut" : ", plain") +
                                        " (ms): " + std::to_string(fastCount) +
                                        (fastCount == refCount ? "" : " MISMATCH " + std::to_string(refCount));
            Row(measure.c_str(), fast, Fixed(ref, 0), Fixed(ref / s.Median, 0));
        }
    }
    const bool same = smoke ? RandomBoardRows(4, 16, 1, fastRuns) : RandomBoardRows(8, 8, RandomBoardCount, fastRuns);

    std::printf("random positions: median/p99/max in microseconds, %d per board\n", positionsPerBoard);
    bool met = true;
    for (const TNamed& n : named) {
        const TBoard& board = n.Board;
        const auto shared = Table(board);
        const TTilingTable& table = *shared;
        const std::vector<TPosition> positions = RandomPositions(board, positionsPerBoard);
        std::vector<double> first, count, reference;
        std::int64_t check = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const TPosition& p = positions[i];
            first.push_back(Best(3, [&] { check += FirstCompletion(table, p).has_value(); }));
            count.push_back(Best(3, [&] { check += CountCompletions(table, p); }));
            if (i < ReferenceSample)
                reference.push_back(Best(1, [&] {
                    check += dlx::Completions(board.Rows, board.Cols, Letters(p), [](const std::string&) { return true; });
                }));
        }
        benchmark::DoNotOptimize(check);
        const TSpread f = SpreadOf(first), c = SpreadOf(count), r = SpreadOf(reference);
        met = met && f.P99 <= 50 && c.P99 <= 50 && f.Max <= 1000 && c.Max <= 1000;
        Row(("first completion " + n.Name).c_str(), SpreadText(f), "", "");
        Row(("full count " + n.Name).c_str(), SpreadText(c),
            SpreadText(r) + " (" + std::to_string(reference.size()) + ")", Fixed(r.Median / c.Median, 0));
    }
    std::printf("random positions: %s\n", met ? "p99 <= 50 us and max <= 1 ms met" : "p99 <= 50 us or max <= 1 ms MISSED");
    // A count that differs from the reference's is a failure, not a figure.
    return same ? 0 : 1;
}

// Challenges made from each named board's table, built beforehand, over
// `seeds` seeds of each level: the time one takes (median, 99th percentile,
// longest) and the pieces it leaves to place.
int PrintChallenges(unsigned seeds)
{
    std::printf("%-7s %-7s %10s %10s %10s   %s\n", "board", "level", "median ms", "p99 ms", "max ms", "pieces to place");
    bool met = true;
    for (const pento::TNamedBoard& n : pento::NamedBoards) {
        const auto shared = solve::Table(n.Board);
        const solve::TTilingTable& table = *shared;
        for (int l = 0; l < solve::LevelCount; ++l) {
            std::vector<double> ms;
            std::map<int, int> free;
            for (unsigned seed = 0; seed < seeds; ++seed) {
                const solve::TChallengeKey key{n.Board, static_cast<solve::TLevel>(l), seed};
                const auto start = TClock::now();
                const auto c = solve::MakeChallenge(table, key);
                ms.push_back(Microseconds(TClock::now() - start) / 1000);
                if (!c)
                    return std::printf("no challenge for %s\n", solve::ChallengeCode(key).c_str()), 1;
                ++free[c->FreeCount()];
            }
            std::sort(ms.begin(), ms.end());
            const double p99 = ms[ms.size() * 99 / 100];
            met = met && p99 <= 20;
            std::string spread;
            for (const auto& [count, times] : free)
                spread += std::to_string(count) + ": " + std::to_string(times * 100 / static_cast<int>(seeds)) + "%  ";
            std::printf("%-7s %-7s %10.2f %10.2f %10.2f   %s\n", n.Name, solve::LevelName(static_cast<solve::TLevel>(l)),
                        ms[ms.size() / 2], p99, ms.back(), spread.c_str());
        }
    }
    std::printf("challenges: %s\n", met ? "p99 <= 20 ms met" : "p99 <= 20 ms MISSED");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--table") == 0) {
        // --table [POSITIONS [RUNS]]: fewer positions and runs for a quick look.
        const int positions = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 10000;
        const int runs = argc >= 4 ? std::max(1, std::atoi(argv[3])) : 20;
        return PrintTable(positions, runs, false);
    }
    // --random [RUNS [BOARD]]: the fast solver's rows of the random boards.
    if (argc >= 2 && std::strcmp(argv[1], "--random") == 0)
        return PrintRandomFast(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 5, argc >= 4 ? std::atoi(argv[3]) : -1);
    if (argc == 2 && std::strcmp(argv[1], "--table-smoke") == 0)
        return PrintTable(20, 1, true);
    // --challenges [SEEDS]: 1,000 seeds of each board and level by default.
    if (argc >= 2 && std::strcmp(argv[1], "--challenges") == 0)
        return PrintChallenges(argc >= 3 ? static_cast<unsigned>(std::max(1, std::atoi(argv[2]))) : 1000);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
