// The tiling tables: counts, symmetries, validity, order, solution numbers and the shared tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/DancingLinks.h"
#include "solve/Solver.h"

using namespace solve;

namespace {

// A rows x cols board with holes at the given (col, row) squares.
TBoard Holed(int rows, int cols, std::initializer_list<std::pair<int, int>> holes)
{
    TBoard b = pento::Rectangle(rows, cols);
    for (const auto& [col, row] : holes)
        b = b.With(col, row, true);
    return b;
}

const TBoard Holes2255 = Holed(8, 8, {{2, 2}, {2, 5}, {5, 2}, {5, 5}});
// A 2 x 2 hole off the middle, on the diagonal through (0, 0): only that mirror keeps it.
const TBoard OffCentre = Holed(8, 8, {{1, 1}, {2, 1}, {1, 2}, {2, 2}});

struct TCounts {
    const char* Name;
    TBoard Board;
    int Tilings;
    int Distinct;
};

// The rectangles turned a quarter turn have the same counts as the rectangles.
const TCounts Known[] = {
    {"3x20", pento::Board3x20, 8, 2},
    {"4x15", pento::Board4x15, 1472, 368},
    {"5x12", pento::Board5x12, 4040, 1010},
    {"6x10", pento::Board6x10, 9356, 2339},
    {"20x3", pento::Rectangle(20, 3), 8, 2},
    {"12x5", pento::Rectangle(12, 5), 4040, 1010},
    {"10x6", pento::Rectangle(10, 6), 9356, 2339},
    {"8x8 centre hole", pento::Board8x8Centre, 520, 65},
    {"8x8 no corners", pento::Board8x8NoCorners, 17360, 2170},
    {"8x8 four holes", pento::Board8x8FourHoles, 1504, 188},
    {"8x8 holes (2,2) (2,5) (5,2) (5,5)", Holes2255, 168, 21},
    {"8x8 2x2 hole at (1,1)", OffCentre, 1974, 987},
    // One board two ways round: the first comes with its holes late in the
    // order the search fills cells, so it is searched turned.
    {"8x8 holes mirrored left to right", Holed(8, 8, {{0, 0}, {7, 0}, {3, 5}, {4, 5}}), 3342, 1671},
    {"8x8 holes mirrored top to bottom", Holed(8, 8, {{0, 0}, {0, 7}, {5, 3}, {5, 4}}), 3342, 1671},
};

// The letters of a rows x cols board read down its columns: those of the
// cols x rows board mirrored about its diagonal.
std::string Transposed(int rows, int cols, const std::string& letters)
{
    std::string image(letters.size(), '?');
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            image[static_cast<std::size_t>(c * rows + r)] = letters[static_cast<std::size_t>(r * cols + c)];
    return image;
}

int SymmetryCount(const TBoard& board)
{
    return static_cast<int>(Geometry(board)->Symmetries.size());
}

}  // namespace

TEST(TableTest, KnownBoardsHaveTheirCountsOfValidTilingsInLetterOrder)
{
    for (const TCounts& k : Known) {
        SCOPED_TRACE(k.Name);
        const auto table = Table(k.Board);
        EXPECT_EQ(table->TilingCount(), k.Tilings);
        EXPECT_EQ(table->DistinctCount(), k.Distinct);
        // No tiling is its own image: each solution is one tiling per symmetry.
        EXPECT_EQ(table->TilingCount(), table->DistinctCount() * SymmetryCount(k.Board));
        EXPECT_EQ(CountCompletions(EmptyPosition(k.Board)), k.Tilings);

        const auto g = Geometry(k.Board);
        std::string previous;
        for (int i = 0; i < table->TilingCount(); ++i) {
            const TPosition t = table->Tiling(i);
            ASSERT_TRUE(t.Valid() && t.Complete()) << i;
            ASSERT_EQ(t.Occupied(), g->Full) << i;
            const std::string letters = Letters(t);
            // Strictly ascending: in letter order, and no tiling twice.
            ASSERT_LT(previous, letters) << i;
            previous = letters;
        }
    }
}

// Each board keeps the symmetries of its rectangle that map its holes onto
// its holes; the reference finds as many on its own.
TEST(TableTest, BoardsGetTheSymmetriesThatKeepTheirHoles)
{
    using S = TSymmetry;
    const struct {
        const char* Name;
        TBoard Board;
        std::vector<TSymmetry> Symmetries;
    } cases[] = {
        {"6x10", pento::Board6x10, {S::Identity, S::HalfTurn, S::MirrorLeftRight, S::MirrorTopBottom}},
        {"10x6", pento::Rectangle(10, 6), {S::Identity, S::HalfTurn, S::MirrorLeftRight, S::MirrorTopBottom}},
        {"8x8 centre hole", pento::Board8x8Centre,
         {S::Identity, S::QuarterTurn, S::HalfTurn, S::ThreeQuarterTurn, S::MirrorLeftRight, S::MirrorTopBottom,
          S::Transpose, S::AntiTranspose}},
        {"8x8 no corners", pento::Board8x8NoCorners,
         {S::Identity, S::QuarterTurn, S::HalfTurn, S::ThreeQuarterTurn, S::MirrorLeftRight, S::MirrorTopBottom,
          S::Transpose, S::AntiTranspose}},
        {"8x8 without holes", pento::Rectangle(8, 8),
         {S::Identity, S::QuarterTurn, S::HalfTurn, S::ThreeQuarterTurn, S::MirrorLeftRight, S::MirrorTopBottom,
          S::Transpose, S::AntiTranspose}},
        {"2x2 hole on the main diagonal", OffCentre, {S::Identity, S::Transpose}},
        {"2x2 hole on the other diagonal", Holed(8, 8, {{5, 1}, {6, 1}, {5, 2}, {6, 2}}), {S::Identity, S::AntiTranspose}},
        {"holes in the middle of the sides", Holed(8, 8, {{0, 3}, {0, 4}, {7, 3}, {7, 4}}),
         {S::Identity, S::HalfTurn, S::MirrorLeftRight, S::MirrorTopBottom}},
        {"holes a quarter turn apart", Holed(8, 8, {{1, 0}, {7, 1}, {6, 7}, {0, 6}}),
         {S::Identity, S::QuarterTurn, S::HalfTurn, S::ThreeQuarterTurn}},
        {"holes a half turn apart", Holed(8, 8, {{1, 0}, {6, 7}, {2, 3}, {5, 4}}), {S::Identity, S::HalfTurn}},
        {"holes mirrored left to right", Holed(8, 8, {{0, 0}, {7, 0}, {3, 5}, {4, 5}}), {S::Identity, S::MirrorLeftRight}},
        {"holes mirrored top to bottom", Holed(8, 8, {{0, 0}, {0, 7}, {5, 3}, {5, 4}}), {S::Identity, S::MirrorTopBottom}},
        {"holes without symmetry", Holed(8, 8, {{1, 0}, {2, 5}, {6, 6}, {4, 2}}), {S::Identity}},
        {"7x9, holes on the middle row", Holed(7, 9, {{0, 3}, {4, 3}, {8, 3}}),
         {S::Identity, S::HalfTurn, S::MirrorLeftRight, S::MirrorTopBottom}},
        {"7x9, holes mirrored left to right", Holed(7, 9, {{4, 0}, {0, 6}, {8, 6}}), {S::Identity, S::MirrorLeftRight}},
        {"4x16, holes in the corners", Holed(4, 16, {{0, 0}, {15, 0}, {0, 3}, {15, 3}}),
         {S::Identity, S::HalfTurn, S::MirrorLeftRight, S::MirrorTopBottom}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Geometry(c.Board)->Symmetries, c.Symmetries) << c.Name;
        EXPECT_EQ(dlx::Images(c.Board.Rows, c.Board.Cols, dlx::EmptyLetters(c.Board)).size(), c.Symmetries.size())
            << c.Name;
    }
}

TEST(TableTest, SearchFindsAllTilingsWithoutTheTable)
{
    for (const TBoard& board : {pento::Board3x20, pento::Board4x15, pento::Board8x8Centre}) {
        std::set<std::string> found;
        EXPECT_EQ(SearchCompletions(EmptyPosition(board), [&](const TPosition& t) {
                      found.insert(Letters(t));
                      return true;
                  }),
                  TSearchEnd::Done);
        std::set<std::string> tabled;
        for (int i = 0; i < Table(board)->TilingCount(); ++i)
            tabled.insert(Letters(Table(board)->Tiling(i)));
        EXPECT_EQ(found, tabled) << pento::SizeText(board);
    }
}

// A rectangle and the same rectangle turned a quarter turn: each tiling of
// one, read down its columns, is a tiling of the other.
TEST(TableTest, TurnedRectanglesHaveTheTransposedTilings)
{
    for (const auto& [wide, tall] : {std::pair{pento::Board6x10, pento::Rectangle(10, 6)},
                                     std::pair{pento::Board5x12, pento::Rectangle(12, 5)}}) {
        std::set<std::string> fromWide, fromTall;
        for (int i = 0; i < Table(wide)->TilingCount(); ++i)
            fromWide.insert(Transposed(wide.Rows, wide.Cols, Letters(Table(wide)->Tiling(i))));
        for (int i = 0; i < Table(tall)->TilingCount(); ++i)
            fromTall.insert(Letters(Table(tall)->Tiling(i)));
        EXPECT_EQ(fromWide, fromTall) << pento::SizeText(tall);
    }
}

TEST(TableTest, NumbersAreABijectionKeptByEachBoardsSymmetries)
{
    for (const TCounts& k : Known) {
        SCOPED_TRACE(k.Name);
        const auto table = Table(k.Board);
        const int symmetries = SymmetryCount(k.Board);
        // The largest table is sampled: its every image costs eight canonical forms.
        const int step = table->TilingCount() > 10000 ? 7 : 1;
        std::map<int, int> tilingsPerNumber;
        for (int i = 0; i < table->TilingCount(); ++i) {
            const TPosition t = table->Tiling(i);
            const int n = SolutionNumber(t);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, k.Distinct);
            ++tilingsPerNumber[n];
            if (i % step != 0)
                continue;
            for (int s = 1; s < symmetries; ++s) {
                ASSERT_EQ(SolutionNumber(Image(t, s)), n) << i << " image " << s;
            }
        }
        // Each number is one tiling and its different images, one per symmetry.
        EXPECT_EQ(static_cast<int>(tilingsPerNumber.size()), k.Distinct);
        for (const auto& [n, count] : tilingsPerNumber)
            ASSERT_EQ(count, symmetries) << n;

        std::string previous;
        for (int n = 1; n <= k.Distinct; ++n) {
            const TPosition s = table->Solution(n);
            ASSERT_EQ(SolutionNumber(s), n);
            const std::string form = Letters(s);
            ASSERT_LT(previous, form) << n;
            previous = form;
            for (int sym = 1; sym < symmetries; ++sym)
                ASSERT_LT(form, Letters(Image(s, sym))) << n;
        }
    }
}

// Off the middle, the 2 x 2 hole leaves one mirror: each number is a
// tiling and its mirror image about that diagonal, and nothing more.
TEST(TableTest, ABoardWithFewerSymmetriesNumbersItsTilingsWithFewerImages)
{
    const auto table = Table(OffCentre);
    ASSERT_EQ(Geometry(OffCentre)->Symmetries, (std::vector<TSymmetry>{TSymmetry::Identity, TSymmetry::Transpose}));
    std::map<int, std::set<std::string>> byNumber;
    for (int i = 0; i < table->TilingCount(); ++i)
        byNumber[SolutionNumber(table->Tiling(i))].insert(Letters(table->Tiling(i)));
    EXPECT_EQ(static_cast<int>(byNumber.size()), table->DistinctCount());
    for (const auto& [n, tilings] : byNumber) {
        const std::string& one = *tilings.begin();
        ASSERT_EQ(tilings, (std::set<std::string>{one, Transposed(8, 8, one)})) << n;
    }
}

TEST(TableTest, ARebuiltTableNumbersTheSameWay)
{
    for (const TBoard& board : {pento::Board3x20, pento::Board5x12, pento::Board8x8FourHoles}) {
        const std::unique_ptr<const TTilingTable> again = TTilingTable::Build(board);
        ASSERT_TRUE(again);
        const auto shared = Table(board);
        ASSERT_EQ(again->DistinctCount(), shared->DistinctCount());
        for (int n = 1; n <= shared->DistinctCount(); ++n)
            ASSERT_EQ(again->Solution(n), shared->Solution(n)) << n;
        for (int i = 0; i < shared->TilingCount(); ++i)
            ASSERT_EQ(again->Tiling(i), shared->Tiling(i)) << i;
    }
}

// A search made elsewhere (the page's building worker) gives its solutions
// in its own order; the table made from them must number them as a build does.
TEST(TableTest, ATableFromTheDistinctSolutionsIsTheBuiltOneInAnyOrder)
{
    for (const TBoard& board : {pento::Board5x12, OffCentre}) {
        std::vector<TPosition> found;
        ASSERT_EQ(SearchDistinct(board, [&found](const TPosition& t) { found.push_back(t); return true; }),
                  TSearchEnd::Done);
        // Another order, and each solution given as another of its images.
        std::reverse(found.begin(), found.end());
        for (std::size_t i = 0; i < found.size(); i += 2)
            found[i] = Image(found[i], 1);
        const std::unique_ptr<const TTilingTable> made = TTilingTable::FromDistinct(board, found);
        ASSERT_TRUE(made);
        const auto built = Table(board);
        ASSERT_EQ(made->TilingCount(), built->TilingCount());
        for (int i = 0; i < built->TilingCount(); ++i)
            ASSERT_EQ(made->Tiling(i), built->Tiling(i)) << i;
        ASSERT_EQ(made->DistinctCount(), built->DistinctCount());
        for (int n = 1; n <= built->DistinctCount(); ++n)
            ASSERT_EQ(made->Solution(n), built->Solution(n)) << n;
        EXPECT_EQ(made->TilingsWith(built->Tiling(0).Placement[0]).size(), built->TilingsWith(built->Tiling(0).Placement[0]).size());
    }
}

TEST(TableTest, ATableFromSolutionsThatAreNotDistinctTilingsOfTheBoardIsRefused)
{
    const auto table = Table(pento::Board3x20);
    const TPosition one = table->Solution(1);
    const TPosition two = table->Solution(2);
    TPosition unfinished = one;
    unfinished.Placement[0] = -1;
    TPosition clashing = one;
    clashing.Placement[1] = clashing.Placement[2];
    const std::vector<std::pair<const char*, std::vector<TPosition>>> cases = {
        {"an image of another", {one, two, Image(one, 1)}},
        {"the same twice", {one, one}},
        {"a piece missing", {unfinished, two}},
        {"a placement of the wrong piece", {clashing, two}},
        {"another board's tiling", {one, Table(pento::Board6x10)->Solution(1)}},
    };
    for (const auto& [name, found] : cases)
        EXPECT_EQ(TTilingTable::FromDistinct(pento::Board3x20, found), nullptr) << name;
    EXPECT_TRUE(TTilingTable::FromDistinct(pento::Board3x20, std::vector<TPosition>{two, one}));
}

// Run in a process of its own, so the 4 x 15 table is not built yet.
TEST(TableTest, AnAdoptedTableIsTheSharedOneUnlessTheBoardHasOne)
{
    const TBoard board = pento::Board4x15;
    if (TableReady(board))
        GTEST_SKIP() << "the 4x15 table was built by an earlier test in this process";
    std::unique_ptr<const TTilingTable> made = TTilingTable::Build(board);
    ASSERT_TRUE(made);
    const TTilingTable* raw = made.get();
    const auto adopted = AdoptTable(std::move(made));
    EXPECT_EQ(adopted.get(), raw);
    EXPECT_EQ(ReadyTable(board), adopted);
    EXPECT_EQ(Table(board), adopted);
    // A second one, from another build that finished later, gives way.
    EXPECT_EQ(AdoptTable(TTilingTable::Build(board)), adopted);
    EXPECT_EQ(AdoptTable(nullptr), nullptr);
}

TEST(TableTest, TheTwoSolutionsOf3x20)
{
    const auto table = Table(pento::Board3x20);
    EXPECT_EQ(PositionText(table->Solution(1)),
              "UUXIIIIINNNFTWYYYYZV\n"
              "UXXXPPLNNFFFTWWYZZZV\n"
              "UUXPPPLLLLFTTTWWZVVV\n");
    EXPECT_EQ(PositionText(table->Solution(2)),
              "UUXIIIIIZWWTTTFLLLLV\n"
              "UXXXPPZZZYWWTFFFNNLV\n"
              "UUXPPPZYYYYWTFNNNVVV\n");
}

TEST(TableTest, QueriesOutsideTheTableAnswerNothing)
{
    const auto table = Table(pento::Board3x20);
    const TPosition wrongSize = Table(pento::Board4x15)->Tiling(0);
    EXPECT_EQ(CountCompletions(*table, wrongSize), 0);
    EXPECT_FALSE(FirstCompletion(*table, wrongSize));
    EXPECT_EQ(SolutionNumber(*table, wrongSize), 0);
    // Same size, other holes.
    const TPosition otherHoles = Table(pento::Board8x8Centre)->Tiling(0);
    EXPECT_EQ(CountCompletions(*Table(pento::Board8x8FourHoles), otherHoles), 0);
    EXPECT_EQ(SolutionNumber(*Table(pento::Board8x8FourHoles), otherHoles), 0);

    TPosition broken = table->Tiling(0);
    broken.Placement[3] = 30000;  // no such placement
    EXPECT_FALSE(broken.Valid());
    EXPECT_EQ(CountCompletions(broken), 0);
    EXPECT_EQ(SolutionNumber(broken), 0);
    broken.Placement[3] = broken.Placement[4];  // another piece's placement
    EXPECT_EQ(CountCompletions(broken), 0);
    EXPECT_EQ(SearchCompletions(broken, [](const TPosition&) { return true; }), TSearchEnd::Done);

    TPosition notComplete = table->Tiling(0);
    notComplete.Placement[5] = -1;
    EXPECT_EQ(SolutionNumber(notComplete), 0);
    EXPECT_EQ(CountCompletions(notComplete), 1);

    // A board without 60 open squares has no tilings and no positions.
    const TBoard full8x8 = pento::Rectangle(8, 8);
    EXPECT_FALSE(EmptyPosition(full8x8).Valid());
    EXPECT_EQ(CountCompletions(EmptyPosition(full8x8)), 0);
    const std::unique_ptr<const TTilingTable> none = TTilingTable::Build(full8x8);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->TilingCount(), 0);
    EXPECT_EQ(SearchDistinct(full8x8, [](const TPosition&) { return true; }), TSearchEnd::Done);

    EXPECT_EQ(table->Tiling(-1), EmptyPosition(pento::Board3x20));
    EXPECT_EQ(table->Tiling(8), EmptyPosition(pento::Board3x20));
    EXPECT_EQ(table->Solution(0), EmptyPosition(pento::Board3x20));
    EXPECT_EQ(table->Solution(3), EmptyPosition(pento::Board3x20));
    EXPECT_TRUE(table->TilingsWith(-1).empty());
    EXPECT_TRUE(table->TilingsWith(100000).empty());
}

// Tables are built at most once per process; each test runs in a process
// of its own under ctest, so the 4 x 15 table is not built yet there.
TEST(TableTest, SharedTableIsBuiltOnceAndACancelledBuildLeavesNone)
{
    const TBoard board = pento::Board4x15;
    if (TableReady(board))
        GTEST_SKIP() << "the 4x15 table was built by an earlier test in this process";
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(BuildTable(board, &cancelled), nullptr);
    EXPECT_FALSE(TableReady(board));
    EXPECT_EQ(ReadyTable(board), nullptr);

    std::vector<std::shared_ptr<const TTilingTable>> got(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < got.size(); ++i)
        threads.emplace_back([&got, i, board] { got[i] = BuildTable(board); });
    for (std::thread& t : threads)
        t.join();
    ASSERT_NE(got[0], nullptr);
    for (const auto& t : got)
        EXPECT_EQ(t, got[0]);
    EXPECT_EQ(ReadyTable(board), got[0]);
    EXPECT_EQ(Table(board), got[0]);
}

TEST(TableTest, CancelStopsTheSearchAndTheBuild)
{
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(TTilingTable::Build(pento::Board6x10, &cancelled), nullptr);
    int visited = 0;
    EXPECT_EQ(SearchCompletions(EmptyPosition(pento::Board6x10), [&](const TPosition&) { return ++visited, true; },
                                &cancelled),
              TSearchEnd::Cancelled);
    EXPECT_LT(visited, 9356);

    // A flag set while the search runs stops it too.
    std::atomic<bool> later{false};
    visited = 0;
    EXPECT_EQ(SearchDistinct(pento::Board6x10, [&](const TPosition&) {
                  if (++visited == 10)
                      later = true;
                  return true;
              }, &later),
              TSearchEnd::Cancelled);
    EXPECT_LT(visited, 2339);

    EXPECT_EQ(SearchDistinct(pento::Board6x10, [&](const TPosition&) { return false; }), TSearchEnd::Stopped);
}

TEST(TableTest, ManyThreadsQueryOneTableAtOnce)
{
    const auto table = Table(pento::Board5x12);
    std::vector<std::int64_t> sums(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < sums.size(); ++k)
        threads.emplace_back([&table, &sums, k] {
            for (int i = 0; i < table->TilingCount(); i += 7) {
                TPosition pos = table->Tiling(i);
                for (int p = 0; p < PieceCount; p += 2)
                    pos.Placement[static_cast<std::size_t>(p)] = -1;
                sums[k] += CountCompletions(*table, pos) + SolutionNumber(*table, table->Tiling(i));
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (std::int64_t s : sums)
        EXPECT_EQ(s, sums[0]);
    EXPECT_GT(sums[0], 0);
}

// The caches of geometries, search indexes and tables are never destroyed,
// and a worker holds what it reads: a worker still searching while the
// program exits reads nothing that exit destroys.
// A sanitizer's report would end the process with status 1 as well, so the
// child must also say nothing.
TEST(TableTest, SharedDataOutlivesAWorkerAtExit)
{
    // The child runs this test alone from a fresh start: no fork of a
    // process with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Registered before any shared data is made, this runs after
            // whatever exit destroys, and gives the worker time to trip over it.
            std::atexit([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
            static std::atomic<bool> working{false};
            std::thread([] {
                working = true;
                // The shared table, then the same table again and again:
                // the worker reads the shared geometry and index until the end.
                BuildTable(pento::Board8x8NoCorners);
                for (;;)
                    TTilingTable::Build(pento::Board8x8NoCorners);
            }).detach();
            while (!working)
                std::this_thread::yield();
            // The table of this board takes longer than this to build.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::exit(1);
        },
        testing::ExitedWithCode(1), testing::Matcher<const std::string&>(std::string()));
}
