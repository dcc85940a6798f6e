// Benchmarks of the solver beside the Dancing Links reference; --table prints the solver table of scripts/bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/DancingLinks.h"
#include "support/RandomPosition.h"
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

std::int64_t FastDistinct(TBoardSize size)
{
    std::int64_t n = 0;
    SearchDistinct(size, [&n](const TPosition&) { return ++n, true; });
    return n;
}

std::int64_t ReferenceDistinct(TBoardSize size, bool xCut)
{
    return dlx::DistinctSolutions(RowsOf(size), ColsOf(size), [](const std::string&) { return true; }, xCut);
}

// Every tiling, counted without a table: the images of the distinct solutions.
std::int64_t FastAllTilings(TBoardSize size)
{
    return 4 * FastDistinct(size);
}

std::int64_t ReferenceAllTilings(TBoardSize size)
{
    return dlx::Completions(RowsOf(size), ColsOf(size), std::string(CellCount, '.'),
                            [](const std::string&) { return true; });
}

using support::RandomPositions;

TBoardSize SizeArg(const benchmark::State& state)
{
    return AllBoardSizes[static_cast<std::size_t>(state.range(0))];
}

void BM_FastDistinct(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FastDistinct(SizeArg(state)));
    state.SetLabel(SizeName(SizeArg(state)));
}

void BM_ReferenceDistinct(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceDistinct(SizeArg(state), true));
    state.SetLabel(SizeName(SizeArg(state)));
}

void BM_ReferenceAllTilings(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceAllTilings(SizeArg(state)));
    state.SetLabel(SizeName(SizeArg(state)));
}

void BM_TableBuild(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TTilingTable::Build(SizeArg(state)));
    state.SetLabel(SizeName(SizeArg(state)));
}

// One query on each of a fixed set of random positions per iteration.
template <bool First>
void BM_Query(benchmark::State& state)
{
    const TTilingTable& table = Table(SizeArg(state));
    const std::vector<TPosition> positions = RandomPositions(SizeArg(state), 1000);
    for (auto _ : state)
        for (const TPosition& p : positions) {
            if constexpr (First)
                benchmark::DoNotOptimize(FirstCompletion(table, p));
            else
                benchmark::DoNotOptimize(CountCompletions(table, p));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(positions.size()));
    state.SetLabel(SizeName(SizeArg(state)));
}

BENCHMARK(BM_FastDistinct)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceDistinct)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceAllTilings)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableBuild)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Query, true)->Name("BM_QueryFirst")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Query, false)->Name("BM_QueryCount")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Positions of each size also given to the reference, which is far slower.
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

// The solver table: whole-board counts beside the reference (milliseconds,
// best of several runs for the fast solver, one run for the reference), the
// table builds, and the queries on random positions (microseconds, each
// query the best of three runs, with the table built).
// A smoke run looks at 3 x 20 alone, where the reference is quick.
int PrintTable(int positionsPerSize, int fastRuns, bool smoke)
{
    const std::vector<TBoardSize> sizes =
        smoke ? std::vector<TBoardSize>{TBoardSize::B3x20} : std::vector<TBoardSize>(AllBoardSizes.begin(), AllBoardSizes.end());
    const TBoardSize distinctSize = smoke ? TBoardSize::B3x20 : TBoardSize::B6x10;
    std::printf("%-44s %16s %16s %9s\n", "measure", "fast", "reference", "ratio");
    // First the shared tables as the game builds them, once per process
    // (placement lists included), then a table built again.
    for (TBoardSize size : sizes) {
        const double first = Best(1, [&] { benchmark::DoNotOptimize(&Table(size)); }) / 1000;
        const double again = Best(3, [&] { benchmark::DoNotOptimize(TTilingTable::Build(size)); }) / 1000;
        Row((std::string("table build ") + SizeName(size) + " (ms), first/again").c_str(),
            Fixed(first, 1) + "/" + Fixed(again, 1), "", "");
    }
    for (TBoardSize size : sizes) {
        std::int64_t fastCount = 0, refCount = 0;
        const double fast = Best(fastRuns, [&] { fastCount = FastAllTilings(size); }) / 1000;
        const double ref = Best(1, [&] { refCount = ReferenceAllTilings(size); }) / 1000;
        const std::string measure = std::string("all tilings ") + SizeName(size) + " (ms): " + std::to_string(fastCount) +
                                    (fastCount == refCount ? "" : " MISMATCH " + std::to_string(refCount));
        Row(measure.c_str(), Fixed(fast, 2), Fixed(ref, 0), Fixed(ref / fast, 0));
    }
    {
        std::int64_t fastCount = 0, refCount = 0;
        std::vector<double> runs;
        for (int i = 0; i < fastRuns; ++i)
            runs.push_back(Best(1, [&] { fastCount = FastDistinct(distinctSize); }) / 1000);
        const TSpread s = SpreadOf(runs);
        const std::string fast = Fixed(s.Median, 2) + " (best " + Fixed(*std::min_element(runs.begin(), runs.end()), 2) + ")";
        // The reference given the same X cut, then the plain reference.
        for (bool xCut : {true, false}) {
            const double ref = Best(1, [&] { refCount = ReferenceDistinct(distinctSize, xCut); }) / 1000;
            const std::string measure = std::string("distinct ") + SizeName(distinctSize) + (xCut ? ", X cut" : ", plain") +
                                        " (ms): " + std::to_string(fastCount) +
                                        (fastCount == refCount ? "" : " MISMATCH " + std::to_string(refCount));
            Row(measure.c_str(), fast, Fixed(ref, 0), Fixed(ref / s.Median, 0));
        }
    }
    std::printf("random positions: median/p99/max in microseconds, %d per size\n", positionsPerSize);
    bool met = true;
    for (TBoardSize size : AllBoardSizes) {
        const TTilingTable& table = Table(size);
        const std::vector<TPosition> positions = RandomPositions(size, positionsPerSize);
        std::vector<double> first, count, reference;
        std::int64_t check = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const TPosition& p = positions[i];
            first.push_back(Best(3, [&] { check += FirstCompletion(table, p).has_value(); }));
            count.push_back(Best(3, [&] { check += CountCompletions(table, p); }));
            if (i < ReferenceSample)
                reference.push_back(Best(1, [&] {
                    check += dlx::Completions(RowsOf(size), ColsOf(size), Letters(p), [](const std::string&) { return true; });
                }));
        }
        benchmark::DoNotOptimize(check);
        const TSpread f = SpreadOf(first), c = SpreadOf(count), r = SpreadOf(reference);
        met = met && f.P99 <= 50 && c.P99 <= 50 && f.Max <= 1000 && c.Max <= 1000;
        Row((std::string("first completion ") + SizeName(size)).c_str(), SpreadText(f), "", "");
        Row((std::string("full count ") + SizeName(size)).c_str(), SpreadText(c), SpreadText(r) + " (" + std::to_string(reference.size()) + ")",
            Fixed(r.Median / c.Median, 0));
    }
    std::printf("random positions: %s\n", met ? "p99 <= 50 us and max <= 1 ms met" : "p99 <= 50 us or max <= 1 ms MISSED");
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
    if (argc == 2 && std::strcmp(argv[1], "--table-smoke") == 0)
        return PrintTable(20, 1, true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
