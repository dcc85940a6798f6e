// Benchmarks of the store: a save per step of a long game, a find flushed with its step, a load and a completion recorded; --table prints the store table of scripts/bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include "store/Keeper.h"
#include "store/Store.h"
#include "support/ScriptedGame.h"

namespace {

using TClock = std::chrono::steady_clock;
using pento::TGameState;

double Microseconds(TClock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// The CPU time of the calling thread: what a save costs apart from the
// time the thread waits (on the disk, or for a core on a busy machine).
double ThreadCpuMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// A folder beside the program rather than in the temporary folder, which
// is often in memory: the player's database is on a disk. Removed with
// everything in it when this goes.
class TBenchDir {
public:
    TBenchDir()
    {
        std::string pattern = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TBenchDir()
    {
        std::error_code error;
        if (!path.empty())
            std::filesystem::remove_all(path, error);
    }
    TBenchDir(const TBenchDir&) = delete;
    TBenchDir& operator=(const TBenchDir&) = delete;
    std::string File(const std::string& name) const { return path + '/' + name; }

private:
    std::string path;
};

std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The window's history is a few hundred steps long: the script keeps it
// between 200 and 400, and saving starts once it has 300.
constexpr int HistoryCap = 400;
constexpr std::size_t WarmHistory = 300;

// A store in a folder of its own, with the game played up to a long
// history, every step saved as the window saves it.
struct TPlayedStore {
    explicit TPlayedStore(std::size_t history = WarmHistory) : Db(Dir.File("data"))
    {
        Ok = Db.Open().Result == store::TOpenResult::Created;
        while (Ok && Last.Steps.size() < history)
            Ok = Db.SaveGame(Last = Game.Next());
    }
    TBenchDir Dir;
    store::TStore Db;
    support::TScriptedGame Game{pento::Board6x10, 1, HistoryCap};
    TGameState Last;
    bool Ok = false;
};

void BM_SaveStep(benchmark::State& state)
{
    TPlayedStore played;
    for (auto _ : state) {
        state.PauseTiming();
        const TGameState next = played.Game.Next();
        state.ResumeTiming();
        if (!played.Db.SaveGame(next))
            state.SkipWithError("a save failed");
    }
}

void BM_LoadGame(benchmark::State& state)
{
    TPlayedStore played;
    store::TStore reader(played.Dir.File("data"));
    reader.Open();
    for (auto _ : state)
        if (!reader.LoadGame().Game)
            state.SkipWithError("no game loaded");
    state.SetLabel(std::to_string(played.Last.Steps.size()) + " steps");
}

// A completion recorded on a board of which the record holds range(0)
// completions already (each iteration adds one more).
void BM_RecordSolved(benchmark::State& state)
{
    TBenchDir dir;
    store::TStore db(dir.File("data"));
    db.Open();
    int number = 0;
    for (int i = 0; i < state.range(0); ++i)
        db.RecordSolved({pento::Board6x10, ++number % 2339 + 1, NowMs(), 1000, false});
    for (auto _ : state)
        if (!db.RecordSolved({pento::Board6x10, ++number % 2339 + 1, NowMs(), 1000, false}))
            state.SkipWithError("a record failed");
}

// A find and the step that made it, written together and flushed to the
// disk, as the keeper writes them.
void BM_SaveStepWithFind(benchmark::State& state)
{
    TPlayedStore played;
    int number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store::TWrites writes;
        writes.Game = played.Game.Next();
        writes.Solves.push_back({pento::Board6x10, ++number % 2339 + 1, NowMs(), 1000, false});
        state.ResumeTiming();
        if (!played.Db.Write(writes))
            state.SkipWithError("a write failed");
    }
}

BENCHMARK(BM_SaveStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveStepWithFind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordSolved)->Arg(0)->Arg(5000)->Iterations(500)->Unit(benchmark::kMicrosecond);

double At(const std::vector<double>& sorted, double q)
{
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())))];
}

void Row(const std::string& measure, double value)
{
    std::printf("%-44s %12.1f\n", measure.c_str(), value);
}

void Row(const std::string& measure, double wall, double cpu)
{
    std::printf("%-44s %12.1f %12.1f\n", measure.c_str(), wall, cpu);
}

// The store table: SaveGame on the calling thread for each of `steps`
// steps of a scripted 6x10 game with a long history, then a new store's
// Open and LoadGame of what it left.
int PrintTable(int steps, std::size_t history)
{
    TPlayedStore played(history);
    if (!played.Ok) {
        std::fputs("store_bench: the store could not be made\n", stderr);
        return 1;
    }
    std::vector<double> saves, cpu;
    std::size_t shortest = played.Last.Steps.size(), longest = shortest;
    for (int i = 0; i < steps; ++i) {
        const TGameState next = played.Game.Next();
        shortest = std::min(shortest, next.Steps.size());
        longest = std::max(longest, next.Steps.size());
        const double cpuStart = ThreadCpuMicroseconds();
        const auto start = TClock::now();
        const bool ok = played.Db.SaveGame(next);
        saves.push_back(Microseconds(TClock::now() - start));
        cpu.push_back(ThreadCpuMicroseconds() - cpuStart);
        if (!ok) {
            std::fprintf(stderr, "store_bench: save %d failed\n", i);
            return 1;
        }
        played.Last = next;
    }
    const auto over = std::count_if(saves.begin(), saves.end(), [](double us) { return us > 1000; });
    std::sort(saves.begin(), saves.end());
    std::sort(cpu.begin(), cpu.end());
    const double median = At(saves, 0.5), p99 = At(saves, 0.99);
    std::printf("SaveGame, %d steps of a 6x10 game, history %zu to %zu steps:\n", steps, shortest, longest);
    std::printf("%-44s %12s %12s\n", "", "wall", "thread CPU");
    Row("  save, median (us)", median, At(cpu, 0.5));
    Row("  save, 99th percentile (us)", p99, At(cpu, 0.99));
    Row("  save, longest (us)", saves.back(), cpu.back());
    Row("  saves over 1 ms (wall)", static_cast<double>(over));
    // A find and its step, flushed to the disk; on the keeper's thread.
    std::vector<double> flushed;
    for (int i = 0; i < std::max(1, steps / 10); ++i) {
        store::TWrites writes;
        writes.Game = played.Last = played.Game.Next();
        writes.Solves.push_back({pento::Board6x10, i % 2339 + 1, NowMs(), 1000, false});
        const auto start = TClock::now();
        if (!played.Db.Write(writes)) {
            std::fprintf(stderr, "store_bench: write %d failed\n", i);
            return 1;
        }
        flushed.push_back(Microseconds(TClock::now() - start));
    }
    std::sort(flushed.begin(), flushed.end());
    Row("  a find and its step, flushed, median (us)", At(flushed, 0.5));
    Row("  a find and its step, flushed, p99 (us)", At(flushed, 0.99));
    // What the window's thread spends on a step: the keeper takes it and
    // its writer thread writes it.
    std::vector<double> queued;
    {
        store::TKeeper keeper(played.Dir.File("data"));
        keeper.Open();
        for (int i = 0; i < steps; ++i) {
            const TGameState next = played.Last = played.Game.Next();
            const auto start = TClock::now();
            keeper.SaveGame(next);
            queued.push_back(Microseconds(TClock::now() - start));
        }
        keeper.Flush(std::chrono::seconds(30));
    }
    std::sort(queued.begin(), queued.end());
    Row("  a step given to the keeper, median (us)", At(queued, 0.5));
    Row("  a step given to the keeper, p99 (us)", At(queued, 0.99));
    store::TStore reader(played.Dir.File("data"));
    auto start = TClock::now();
    const bool opened = reader.Open().Result == store::TOpenResult::Ready;
    Row("  open (ms)", Microseconds(TClock::now() - start) / 1000);
    start = TClock::now();
    const store::TLoaded loaded = reader.LoadGame();
    Row("  load, " + std::to_string(played.Last.Steps.size()) + " steps (ms)", Microseconds(TClock::now() - start) / 1000);
    if (!opened || loaded.Game != played.Last) {
        std::fputs("store_bench: the game loaded is not the game saved\n", stderr);
        return 1;
    }
    std::printf("save (wall): %s\n",
                median <= 1000 && p99 <= 1000 ? "median and p99 <= 1 ms met" : "median or p99 <= 1 ms MISSED");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--table") == 0)
        // --table [STEPS]: fewer steps for a quick look.
        return PrintTable(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 2000, WarmHistory);
    if (argc == 2 && std::strcmp(argv[1], "--table-smoke") == 0)
        return PrintTable(50, 40);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
