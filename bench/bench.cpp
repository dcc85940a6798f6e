// Benchmarks of the mouse move, the model's placement test and start-up,
// each beside the naive baseline; also the fixed runs scripts/bench counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QDateTime>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "NaiveWindow.h"
#include "solve/Table.h"
#include "support/Board.h"
#include "support/RandomPosition.h"
#include "ui/Dialogs.h"
#include "ui/Settings.h"
#include "store/Keeper.h"
#include "ui/main.h"
#include "ui/solutions.h"

namespace {

using support::TTiling;
using support::Tiling3x20;
using support::Tiling5x12;

constexpr int Carried = 11;  // the piece left off the board and carried

void WaitForFirstPaint(QWidget* window, QWidget* board)
{
    struct TWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } watch;
    board->installEventFilter(&watch);
    window->show();
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    board->removeEventFilter(&watch);
}

// A shown game window with `placed` pieces of the tiling on the board and the
// last piece carried.
std::unique_ptr<TFormPento> GameWindow(const TTiling& t, int placed)
{
    std::unique_ptr<TFormPento> f(TFormPento::CreateForm());
    if (t.rows != f->Game.Rows)
        f->Game.ChangeGrid(t.rows, t.cols);
    for (int i = 0; i < placed; ++i)
        support::Put(f->Game, t.pieces[i]);
    f->Game.PieceButtonClick(Carried);
    WaitForFirstPaint(f.get(), f->Client());
    return f;
}

std::unique_ptr<TNaiveWindow> NaiveWindow(const TTiling& t, int placed)
{
    auto w = std::make_unique<TNaiveWindow>();
    std::string picture = t.picture;
    for (char& ch : picture)
        if (ch != '\n' && ch != '.') {
            const int n = ch <= '9' ? ch - '0' : ch - 'a' + 10;
            bool keep = false;
            for (int i = 0; i < placed; ++i)
                keep = keep || t.pieces[i].piece == n;
            if (!keep)
                ch = '.';
        }
    w->SetCells(picture.c_str(), t.rows, t.cols);
    std::unique_ptr<pento::TPentomino> carried(pento::NewPiece(Carried));
    int cells[5][2] = {{0, 0}};
    for (int i = 0; i < 4; ++i) {
        cells[i + 1][0] = carried->Dx[0][i];
        cells[i + 1][1] = carried->Dy[0][i];
    }
    w->Carry(Carried, cells);
    WaitForFirstPaint(w.get(), w->Board());
    return w;
}

// The i-th point of a slow sweep over the board, as a hand moves the mouse.
QPointF Sweep(long i)
{
    const int step = static_cast<int>(i % 120);
    const int x = 60 + (step < 60 ? step : 120 - step) * 6;
    return QPointF(x, 160 + (i % 7));
}

void Move(QWidget* target, long i)
{
    const QPointF p = Sweep(i);
    QMouseEvent event(QEvent::MouseMove, p, target->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

const TTiling& TilingOf(int grid)
{
    return grid == 0 ? Tiling5x12 : Tiling3x20;
}

void BM_MoveGame(benchmark::State& state)
{
    auto f = GameWindow(TilingOf(static_cast<int>(state.range(1))), static_cast<int>(state.range(0)));
    long i = 0;
    for (auto _ : state)
        Move(f->Client(), i++);
}

void BM_MoveNaive(benchmark::State& state)
{
    auto w = NaiveWindow(TilingOf(static_cast<int>(state.range(1))), static_cast<int>(state.range(0)));
    long i = 0;
    for (auto _ : state)
        Move(w->Board(), i++);
}

// Arguments: pieces on the board (0 or 11), grid (0: 5 x 12, 1: 3 x 20).
BENCHMARK(BM_MoveGame)->ArgsProduct({{0, 11}, {0, 1}})->ArgNames({"placed", "grid3x20"});
BENCHMARK(BM_MoveNaive)->ArgsProduct({{0, 11}, {0, 1}})->ArgNames({"placed", "grid3x20"});

void BM_SetPositionCanPlace(benchmark::State& state)
{
    pento::TPentoGame g;
    for (int i = 0; i < 11; ++i)
        support::Put(g, Tiling5x12.pieces[i]);
    pento::TPentomino* piece = g.Pentos[Carried];
    long i = 0;
    for (auto _ : state) {
        const QPointF p = Sweep(i++);
        const bool fits = piece->SetPosition({static_cast<int>(p.x()) - 20, static_cast<int>(p.y()) - 80}, 40, g.Cols, g.Rows) &&
                          piece->CanPlace(g.Board);
        benchmark::DoNotOptimize(fits);
    }
}
BENCHMARK(BM_SetPositionCanPlace);

void BM_StartupGame(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<TFormPento> f(TFormPento::CreateForm());
        WaitForFirstPaint(f.get(), f->Client());
    }
}
BENCHMARK(BM_StartupGame)->Unit(benchmark::kMillisecond);

void BM_StartupNaive(benchmark::State& state)
{
    for (auto _ : state) {
        TNaiveWindow w;
        WaitForFirstPaint(&w, w.Board());
    }
}
BENCHMARK(BM_StartupNaive)->Unit(benchmark::kMillisecond);

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key)
        if (key == "VmRSS:" && status >> value)
            return value;
    return -1;
}

int HoleSets(int sets);

// Fixed runs for instruction counting:
//   --count moves game|naive PLACED GRID3X20 N
//   --count startup game|naive
//   --count holes N: resident KiB after one set of four holes chosen and
//   counted, and after N such sets
int Count(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[2], "holes") == 0)
        return HoleSets(std::max(1, std::atoi(argv[3])));
    const bool game = argc > 3 && std::strcmp(argv[3], "game") == 0;
    if (argc > 2 && std::strcmp(argv[2], "startup") == 0) {
        if (game) {
            std::unique_ptr<TFormPento> f(TFormPento::CreateForm());
            WaitForFirstPaint(f.get(), f->Client());
        } else {
            TNaiveWindow w;
            WaitForFirstPaint(&w, w.Board());
        }
        std::printf("rss_kib %ld\n", ResidentKiB());
        std::fflush(stdout);
        std::_Exit(0);  // the teardown is not part of start-up
    }
    if (argc < 7)
        return 2;
    const int placed = std::atoi(argv[4]);
    const TTiling& t = TilingOf(std::atoi(argv[5]));
    const long n = std::atol(argv[6]);
    std::unique_ptr<TFormPento> f;
    std::unique_ptr<TNaiveWindow> w;
    QWidget* target;
    if (game) {
        f = GameWindow(t, placed);
        target = f->Client();
    } else {
        w = NaiveWindow(t, placed);
        target = w->Board();
    }
    for (long i = 0; i < n; ++i)
        Move(target, i);
    std::_Exit(0);
}

// Times every event the window's thread handles; an event handled inside
// another one counts as part of it.
class TTimedApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --depth;
            return handled;
        }
        const QEvent::Type type = event->type();
        const auto start = std::chrono::steady_clock::now();
        const bool handled = QApplication::notify(receiver, event);
        --depth;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms > Longest) {
            Longest = ms;
            LongestType = type;
        }
        return handled;
    }
    double Longest = 0;  // milliseconds
    QEvent::Type LongestType = QEvent::None;

private:
    int depth = 0;
};

const char* EventName(QEvent::Type type)
{
    switch (type) {
    case QEvent::Paint: return "a paint";
    case QEvent::UpdateRequest: return "a repaint of the window";
    case QEvent::Timer: return "a timer";
    case QEvent::MetaCall: return "a posted call";
    default: return "another event";
    }
}

// Posts f to the window's event loop and lets the loop run until it has
// handled it, and until done() holds (waiting up to ten seconds).
void RunInLoop(QObject* context, const std::function<void()>& f, const std::function<bool()>& done = [] { return true; })
{
    bool ran = false;
    QTimer::singleShot(0, context, [&] {
        f();
        ran = true;
    });
    QElapsedTimer clock;
    clock.start();
    while ((!ran || !done()) && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

// The whole game choosing holes as a player does, each set counted by the
// window's worker: what stays of the boards left behind.
int HoleSets(int sets)
{
    SetMessageBoxAnswerer([](const QString&, const QString&, unsigned) { return pento::IDOK; });
    std::unique_ptr<TFormPento> f(TFormPento::CreateForm());
    WaitForFirstPaint(f.get(), f->Client());
    std::mt19937 rng(11);
    long afterOne = 0;
    for (int i = 0; i < sets; ++i) {
        const pento::TBoard board = support::RandomHoles(8, 8, 4, rng);
        RunInLoop(f.get(), [&] {
            f->Session.ChooseHoles();
            const pento::TLayout& at = f->Game.Layout;
            for (int cell = 0; cell < 64; ++cell)
                if (board.Hole(cell % 8, cell / 8))
                    f->Session.MouseDown(pento::TMouseButton::mbLeft, false, at.OriginX + (cell % 8) * at.CellSize + at.CellSize / 2,
                                         at.OriginY + (cell / 8) * at.CellSize + at.CellSize / 2);
        }, [&] { return f->Game.Grid == board && solve::ReadyTable(board) != nullptr; });
        if (i == 0)
            afterOne = ResidentKiB();
    }
    std::printf("rss_kib after 1 set %ld, after %d sets %ld\n", afterOne, sets, ResidentKiB());
    std::fflush(stdout);
    std::_Exit(0);
}

// The longest the window's thread is kept from its events by the solver:
//   --stall [N]   a Solve and a Hint on each empty board size, the tables not
//                 built yet; then N random positions of each size (10,000 by
//                 default, those of the solver's benchmark) with the ways to
//                 finish shown.
int Stall(TTimedApplication& app, int argc, char** argv)
{
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;
    SetMessageBoxAnswerer([](const QString&, const QString&, unsigned) { return pento::IDOK; });
    std::unique_ptr<TFormPento> f(TFormPento::CreateForm());
    WaitForFirstPaint(f.get(), f->Client());
    const struct {
        QAction* Item;
        pento::TBoard Board;
    } grid[] = {{f->Menu->N3x201, pento::Board3x20},           {f->Menu->N4x151, pento::Board4x15},
                {f->Menu->N5x121, pento::Board5x12},           {f->Menu->N6x101, pento::Board6x10},
                {f->Menu->N8x8Centre1, pento::Board8x8Centre}, {f->Menu->N8x8NoCorners1, pento::Board8x8NoCorners},
                {f->Menu->N8x8FourHoles1, pento::Board8x8FourHoles}};

    // A challenge on each board, its table not built yet: built off the
    // window's thread, the challenge made when it is ready.
    app.Longest = 0;
    for (const auto& g : grid) {
        const std::string code = std::string(pento::NameOf(g.Board)) + "-expert-12345";
        SetInputAnswerer([&code](const QString&, const QString&) { return QString::fromStdString(code); });
        QElapsedTimer clock;
        clock.start();
        RunInLoop(f.get(), [&] { f->Menu->ChallengeCode1->trigger(); }, [&] { return f->Game.Challenge == code; });
        std::printf("%s: a challenge from its code %lld ms (table built meanwhile), longest event so far %.2f ms (%s)\n",
                    pento::NameOf(g.Board), static_cast<long long>(clock.elapsed()), app.Longest,
                    EventName(app.LongestType));
    }
    const double challenges = app.Longest;
    SetInputAnswerer(nullptr);

    double advice = 0;
    for (const auto& g : grid) {
        RunInLoop(f.get(), [&] { g.Item->trigger(); });
        app.Longest = 0;
        QElapsedTimer clock;
        clock.start();
        RunInLoop(f.get(), [&] { f->Menu->Solve1->trigger(); }, [&] { return f->Game.PlacedList.Count() == pento::PieceCount; });
        const qint64 solved = clock.elapsed();
        RunInLoop(f.get(), [&] { f->Menu->Restart1->trigger(); });
        // The first Hint shows where the piece goes, the second puts it there.
        RunInLoop(f.get(), [&] { f->Menu->Hint1->trigger(); }, [&] { return f->Session.HintShown().has_value(); });
        RunInLoop(f.get(), [&] { f->Menu->Hint1->trigger(); }, [&] { return f->Game.PlacedList.Count() == 1; });
        std::printf("%s: Solve from the click to a full board %lld ms (table built meanwhile), longest event %.2f ms (%s)\n",
                    pento::NameOf(g.Board), static_cast<long long>(solved), app.Longest, EventName(app.LongestType));
        advice = std::max(advice, app.Longest);
    }

    // Holes of the player's choice: each new set of four holes is counted
    // off the window's thread; the window waits for nothing.
    RunInLoop(f.get(), [&] { f->Menu->N8x8Holes1->trigger(); });
    app.Longest = 0;
    std::mt19937 rng(17);
    const int holeSets = std::min(count, 20);
    for (int i = 0; i < holeSets; ++i) {
        // Clears the holes, then makes four at random squares.
        for (int c = 0; c < 64; ++c)
            if (f->Game.Grid.Hole(c % 8, c / 8)) {
                const pento::TPoint at = f->Game.Layout.CellCentre(c % 8, c / 8);
                RunInLoop(f.get(), [&] { f->FormMouseDown(f.get(), pento::TMouseButton::mbLeft, false, at.x, at.y); });
            }
        while (f->Game.Grid.HoleCount() < 4) {
            const int c = static_cast<int>(rng() % 64);
            const pento::TPoint at = f->Game.Layout.CellCentre(c % 8, c / 8);
            RunInLoop(f.get(), [&] { f->FormMouseDown(f.get(), pento::TMouseButton::mbLeft, false, at.x, at.y); });
        }
        RunInLoop(f.get(), [] {}, [&] { return !f->StatusBar->LabelFinish->text().isEmpty(); });
    }
    std::printf("8x8, holes of your choice: %d sets of four holes counted, longest event %.2f ms (%s)\n", holeSets,
                app.Longest, EventName(app.LongestType));
    const double holes = app.Longest;

    RunInLoop(f.get(), [&] { f->Menu->WaysToFinish1->trigger(); });
    double ways = 0;
    for (const auto& g : grid) {
        RunInLoop(f.get(), [&] { g.Item->trigger(); });
        app.Longest = 0;
        for (const solve::TPosition& p : support::RandomPositions(g.Board, count)) {
            std::vector<pento::TPlacement> pieces;
            for (int n = 0; n < pento::PieceCount; ++n)
                if (p.Placed(n))
                    pieces.push_back(p.PlacementOf(n));
            // The board of the position comes back by Redo, as a player's would.
            RunInLoop(f.get(), [&] {
                f->Menu->Restart1->trigger();
                f->Game.PutDown(pieces);
                f->Menu->Undo1->trigger();
            });
            RunInLoop(f.get(), [&] { f->Menu->Redo1->trigger(); });
        }
        std::printf("%s: %d random positions with the ways to finish, longest event %.2f ms (%s)\n",
                    pento::NameOf(g.Board), count, app.Longest, EventName(app.LongestType));
        ways = std::max(ways, app.Longest);
    }
    std::printf("stall_challenges_ms %.2f\nstall_advice_ms %.2f\nstall_holes_ms %.2f\nstall_ways_ms %.2f\n", challenges,
                advice, holes, ways);
    return 0;
}

// The window of solutions found with solutions of a board in the record:
//   --solutions [BOARD [COUNT [SHOT.png]]]
//       6x10 and every solution by default, or COUNT of them spread over the
//       numbers: the time from Ctrl+L to the list's first paint, and the
//       longest event while the list scrolls from top to bottom; SHOT.png
//       gets a picture of the window as it opened.
int Solutions(TTimedApplication& app, int argc, char** argv)
{
    const pento::TBoard board = pento::NamedBoard(argc > 2 ? argv[2] : "6x10").value_or(pento::Board6x10);
    SetMessageBoxAnswerer([](const QString&, const QString&, unsigned) { return pento::IDOK; });
    std::unique_ptr<TFormPento> f(TFormPento::CreateForm());
    WaitForFirstPaint(f.get(), f->Client());
    RunInLoop(f.get(), [] {}, [&] { return f->Store != nullptr; });
    if (board != f->Game.Grid)
        RunInLoop(f.get(), [&] { f->Game.ChangeGrid(board); });
    const auto shared = solve::Table(board);
    const solve::TTilingTable& table = *shared;
    const std::int64_t at = QDateTime::currentMSecsSinceEpoch();
    const int count = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, table.DistinctCount()) : table.DistinctCount();
    for (int i = 0; i < count; ++i)
        f->Store->RecordSolved({board, 1 + static_cast<int>(static_cast<long long>(i) * table.DistinctCount() / count), at,
                                150'000 + 977 * i, false});

    // Any list's first paint: the window is made by the command itself.
    struct TWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject* receiver, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && receiver->parent() && qobject_cast<QListView*>(receiver->parent()))
                painted = true;
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    RunInLoop(f.get(), [&] { f->Menu->Solutions1->trigger(); }, [&] { return watch.painted; });
    const double open = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&watch);
    QListView* list = f->DlgSolutions->List;
    const int rows = f->DlgSolutions->Model->rowCount();
    if (argc > 4 && !f->DlgSolutions->grab().save(QString::fromLocal8Bit(argv[4])))
        return 1;

    app.Longest = 0;
    QScrollBar* bar = list->verticalScrollBar();
    int steps = 0;
    while (bar->value() < bar->maximum()) {
        // A wheel's worth at a time, as a player scrolls.
        RunInLoop(f.get(), [&] { bar->setValue(bar->value() + 120); });
        ++steps;
    }
    std::printf("%s: %d solutions found; Solutions found open to the first paint %.1f ms; "
                "scrolled top to bottom in %d steps, longest event %.2f ms (%s)\n",
                pento::NameOf(board), rows, open, steps, app.Longest, EventName(app.LongestType));
    std::printf("solutions_open_ms %.1f\nsolutions_scroll_ms %.2f\n", open, app.Longest);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows measured keep what they keep in a folder of their own.
    // FIVORA_BENCH_DATA names a folder kept from run to run instead: a start
    // on a database an earlier run made.
    QTemporaryDir data;
    const QString kept = qEnvironmentVariable("FIVORA_BENCH_DATA");
    SetDataFolder(kept.isEmpty() ? data.path() : kept);
    if (argc > 1 && std::strcmp(argv[1], "--stall") == 0) {
        TTimedApplication app(argc, argv);
        return Stall(app, argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--solutions") == 0) {
        TTimedApplication app(argc, argv);
        return Solutions(app, argc, argv);
    }
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--count") == 0)
        return Count(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
