// A damaged file of ours read to its last readable row: past a damaged first page, from the leaves when a table's root is gone, from the covering index without dates, a file cut short, a game from its pages; and the counts the player is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <sqlite3.h>

#include "pento/Game.h"
#include "store/GameText.h"
#include "store/Store.h"
#include "store/StoreOpen.h"
#include "support/StoreFiles.h"

using store::TKept;
using store::TOpenResult;
using store::TStore;
using support::TRecordFile;

namespace store {
void PrintTo(const TKept& k, std::ostream* out)
{
    *out << k.Kept << " of " << k.Total << (k.Lost ? ", lost" : "");
}
}  // namespace store

namespace {

constexpr int FindCount = 405, ChallengeCount = 6, StepCount = 11;
constexpr int PageSize = 4096;

// A record file made by the store, and where each find's row and index entry lie in it.
struct TRecord {
    support::TTempDir Dir;
    std::string Folder = Dir.File("data");
    std::string Db = Folder + "/fivora.db";
    TRecordFile Made;
    support::TTreeIds Rows, Entries;

    explicit TRecord(int steps = StepCount)
    {
        Made = support::MakeRecordFile(Folder, FindCount, ChallengeCount, steps);
        Rows = support::IdsByPage(Db, "solved", false);
        Entries = support::IdsByPage(Db, "solved_by_board", true);
    }
    std::int64_t Pages() const { return support::FileSize(Db) / PageSize; }
    std::int64_t Root(const std::string& name) const
    {
        return support::RawInteger(Db, "SELECT rootpage FROM sqlite_schema WHERE name = '" + name + "'").value_or(0);
    }
    // The leaves of solved in id order.
    std::vector<std::int64_t> Leaves() const
    {
        std::vector<std::int64_t> leaves;
        for (const auto& [page, ids] : Rows.Entries)
            leaves.push_back(page);
        std::sort(leaves.begin(), leaves.end(), [&](std::int64_t a, std::int64_t b) {
            return Rows.Entries.at(a).front() < Rows.Entries.at(b).front();
        });
        return leaves;
    }
};

std::string FindRow(const TRecordFile& made, std::int64_t id, bool dated)
{
    const store::TSolve& s = made.Finds[static_cast<std::size_t>(id - 1)];
    return std::to_string(id) + "|" + store::BoardKey(s.Board) + "|" + std::to_string(s.Number) + "|" +
           std::to_string(dated ? s.AtMs : 0) + "|" + std::to_string(s.Ms) + "|" + (s.Helped ? "1" : "0") + "|" +
           s.Solution;
}

std::string ChallengeRow(const TRecordFile& made, std::int64_t id)
{
    const store::TChallengeSolve& c = made.Challenges[static_cast<std::size_t>(id - 1)];
    return std::to_string(id) + "|" + c.Code + "|" + std::to_string(c.AtMs) + "|" + std::to_string(c.Ms) + "|" +
           (c.Helped ? "1" : "0") + "|" + (c.Daily.empty() ? "NULL" : c.Daily);
}

// What the damage leaves of each find, worked out from where SQLite's dbstat
// put it: dated while its table page is there; else, dated 0, while its
// index entry's page is; else gone. A page in `partial` is cut inside, so
// each of its rows may or may not come through.
struct TExpected {
    // Each find, by id: the rows it may come back as; an empty one for none.
    std::map<std::int64_t, std::set<std::string>> Allowed;
    // The estimate of the finds there were, at least and at most.
    int TotalLow = 0, TotalHigh = 0;
};

TExpected Expect(const TRecord& r, const std::set<std::int64_t>& gone, const std::set<std::int64_t>& partial = {})
{
    enum TState { Gone, Partial, There };
    const auto state = [&](std::int64_t page) {
        return gone.count(page) ? Gone : partial.count(page) ? Partial : There;
    };
    TExpected e;
    std::set<std::int64_t> sure, maybe;
    for (const auto* pages : {&r.Rows.Entries, &r.Rows.Keys, &r.Entries.Entries})
        for (const auto& [page, ids] : *pages)
            if (state(page) != Gone)
                (state(page) == There ? sure : maybe).insert(ids.begin(), ids.end());
    for (std::int64_t id = 1; id <= FindCount; ++id) {
        const TState row = state(r.Rows.PageOf(id)), entry = state(r.Entries.PageOf(id));
        std::set<std::string>& allowed = e.Allowed[id];
        if (row != Gone)
            allowed.insert(FindRow(r.Made, id, true));
        if (row != There && entry != Gone)
            allowed.insert(FindRow(r.Made, id, false));
        if (row != There && entry != There)
            allowed.insert("");
    }
    const auto estimate = [](const std::set<std::int64_t>& ids) {
        return ids.empty()
                   ? 0
                   : static_cast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(ids.size()), *ids.rbegin()));
    };
    e.TotalLow = estimate(sure);
    maybe.insert(sure.begin(), sure.end());
    e.TotalHigh = estimate(maybe);
    return e;
}

// Opens the damaged file and checks what came through against what was expected.
void ExpectSalvage(const TRecord& r, const TExpected& e, const std::string& what)
{
    TStore db(r.Folder);
    const store::TOpened opened = db.Open();
    ASSERT_EQ(opened.Result, TOpenResult::SetAside) << what;
    EXPECT_FALSE(opened.LostGame) << what;
    EXPECT_EQ(db.LoadGame().Game, r.Made.Game) << what;
    std::map<std::int64_t, std::string> rows;
    for (const std::string& row :
         support::RawRows(r.Db, "SELECT id, board, number, at, ms, helped, solution FROM solved ORDER BY id"))
        rows[std::stoll(row)] = row;
    for (const auto& [id, allowed] : e.Allowed) {
        const auto it = rows.find(id);
        const std::string got = it == rows.end() ? "" : it->second;
        EXPECT_TRUE(allowed.count(got)) << what << ": find " << id << " came back as '" << got << "'";
    }
    EXPECT_TRUE(rows.empty() || (rows.begin()->first >= 1 && rows.rbegin()->first <= FindCount)) << what;
    EXPECT_EQ(opened.Finds.Kept, static_cast<int>(rows.size())) << what;
    EXPECT_GE(opened.Finds.Total, e.TotalLow) << what;
    EXPECT_LE(opened.Finds.Total, e.TotalHigh) << what;
    EXPECT_EQ(opened.Finds.Lost, opened.Finds.Total > opened.Finds.Kept) << what;
    EXPECT_EQ(opened.LostRecord, opened.Finds.Lost) << what;
    // The challenges' pages are early in the file, and come through whole.
    std::vector<std::string> challenges;
    for (std::int64_t id = 1; id <= ChallengeCount; ++id)
        challenges.push_back(ChallengeRow(r.Made, id));
    EXPECT_EQ(support::RawRows(r.Db, "SELECT id, code, at, ms, helped, daily FROM challenge ORDER BY id"), challenges)
        << what;
    EXPECT_EQ(opened.Challenges, (TKept{ChallengeCount, ChallengeCount, false})) << what;
    EXPECT_EQ(db.Integrity(), "ok") << what;
}

}  // namespace

// Pages of the completions' table or its index damaged: every find whose
// row is on a page that still parses comes back with its date, and one
// whose row is gone comes back from its index entry dated 0.
TEST(StoreSalvageTest, FindsAreReadFromEveryPageThatStillParses)
{
    const struct {
        const char* what;
        // The pages damaged, of the record as made.
        std::function<std::set<std::int64_t>(const TRecord&)> pages;
        TKept finds;
    } cases[] = {
        {"the first leaf of solved",
         [](const TRecord& r) { return std::set<std::int64_t>{r.Rows.PageOf(1)}; },
         {FindCount, FindCount, false}},
        {"the first leaf of solved and every page of its index",
         [](const TRecord& r) {
             std::set<std::int64_t> pages{r.Rows.PageOf(1)};
             for (const auto& [page, ids] : r.Entries.Entries)
                 pages.insert(page);
             return pages;
         },
         {}},
        {"the root page of solved",
         [](const TRecord& r) { return std::set<std::int64_t>{r.Root("solved")}; },
         {FindCount, FindCount, false}},
        {"every page of solved, the root and the leaves",
         [](const TRecord& r) {
             std::set<std::int64_t> pages{r.Root("solved")};
             for (const auto& [page, ids] : r.Rows.Entries)
                 pages.insert(page);
             return pages;
         },
         {FindCount, FindCount, false}},
    };
    for (const auto& c : cases) {
        TRecord r;
        ASSERT_EQ(r.Made.Finds.size(), static_cast<std::size_t>(FindCount)) << c.what;
        // A root with leaves under it, and the first leaf not the last.
        ASSERT_GE(r.Rows.Entries.size(), 3u) << c.what;
        ASSERT_NE(r.Rows.PageOf(1), r.Rows.PageOf(FindCount)) << c.what;
        const std::set<std::int64_t> pages = c.pages(r);
        const TExpected e = Expect(r, pages);
        for (const std::int64_t page : pages)
            ASSERT_TRUE(support::DamagePage(r.Db, page)) << c.what;
        ExpectSalvage(r, e, c.what);
        if (c.finds.Total) {
            TStore db(r.Folder);
            db.Open();
            // Reopened: the new file is sound and says nothing more.
            EXPECT_EQ(db.Open().Result, TOpenResult::Ready) << c.what;
            EXPECT_EQ(db.Finds(pento::Board6x10).size(), static_cast<std::size_t>(FindCount)) << c.what;
        } else {
            // The rows of the first leaf are gone, and the rest kept.
            const std::int64_t onFirst = static_cast<std::int64_t>(r.Rows.Entries.at(r.Rows.PageOf(1)).size());
            EXPECT_EQ(support::RawInteger(r.Db, "SELECT min(id) FROM solved"), onFirst + 1) << c.what;
            EXPECT_EQ(support::RawInteger(r.Db, "SELECT count(*) FROM solved"), FindCount - onFirst) << c.what;
        }
    }
}

// The file cut short, at a page's end or inside one: SQLite refuses it as
// it is, but it is ours, and the pages that are there are read.
TEST(StoreSalvageTest, AFileCutShortKeepsTheRowsOfThePagesLeft)
{
    for (const double part : {0.6, 0.85, 0.72}) {
        TRecord r;
        const std::int64_t whole = r.Pages();
        ASSERT_GE(whole, 12) << part;
        // Page-aligned unless inside one: 0.72 of the file falls inside a page.
        std::int64_t size = static_cast<std::int64_t>(static_cast<double>(whole) * part) * PageSize;
        if (part == 0.72)
            size += 3000;
        const std::int64_t full = size / PageSize;
        std::set<std::int64_t> gone, partial;
        for (std::int64_t p = full + 1; p <= whole; ++p)
            (p == full + 1 && size % PageSize ? partial : gone).insert(p);
        // The game's and the challenges' pages are left, and some finds are not.
        for (const char* table : {"game", "step", "challenge"})
            ASSERT_LE(r.Root(table), full) << part;
        ASSERT_GT(r.Rows.PageOf(FindCount), full) << part;
        const TExpected e = Expect(r, gone, partial);
        const std::string bytes = support::FileBytes(r.Db);
        ASSERT_TRUE(support::WriteBytes(r.Db, bytes.substr(0, static_cast<std::size_t>(size))));
        ExpectSalvage(r, e, "cut at " + std::to_string(size));
    }
}

// Counted from what the salvage said, not from the record read afterwards.
TEST(StoreSalvageTest, TheCountsSayHowMuchOfTheRecordWasKept)
{
    const struct {
        const char* what;
        std::function<void(const TRecord&)> damage;
        TKept finds, challenges;
        bool lostRecord;
    } cases[] = {
        {"nothing of the record damaged: a strange game table",
         [](const TRecord& r) { ASSERT_EQ(support::RawSql(r.Db, {"ALTER TABLE game ADD COLUMN extra TEXT"}), ""); },
         {FindCount, FindCount, false},
         {ChallengeCount, ChallengeCount, false},
         false},
        {"the finds' table dropped, its index with it",
         [](const TRecord& r) { ASSERT_EQ(support::RawSql(r.Db, {"DROP TABLE solved"}), ""); },
         {0, 0, true},
         {ChallengeCount, ChallengeCount, false},
         true},
        {"the challenges' table dropped",
         [](const TRecord& r) { ASSERT_EQ(support::RawSql(r.Db, {"DROP TABLE challenge"}), ""); },
         {FindCount, FindCount, false},
         {0, 0, true},
         true},
        {"the first leaf of solved and its index",
         [](const TRecord& r) {
             ASSERT_TRUE(support::DamagePage(r.Db, r.Rows.PageOf(1)));
             for (const auto& [page, ids] : r.Entries.Entries)
                 ASSERT_TRUE(support::DamagePage(r.Db, page));
         },
         {-1, FindCount, true},
         {ChallengeCount, ChallengeCount, false},
         true},
    };
    for (const auto& c : cases) {
        TRecord r;
        c.damage(r);
        TStore db(r.Folder);
        const store::TOpened opened = db.Open();
        EXPECT_EQ(opened.Result, TOpenResult::SetAside) << c.what;
        EXPECT_FALSE(opened.LostGame) << c.what;
        EXPECT_EQ(opened.LostRecord, c.lostRecord) << c.what;
        TKept finds = c.finds;
        if (finds.Kept < 0)
            finds.Kept = FindCount - static_cast<int>(r.Rows.Entries.at(r.Rows.PageOf(1)).size());
        EXPECT_EQ(opened.Finds, finds) << c.what;
        EXPECT_EQ(opened.Challenges, c.challenges) << c.what;
        EXPECT_EQ(db.LoadGame().Game, r.Made.Game) << c.what;
    }
}

// A history long enough for the step table to have a root over its
// leaves: the game comes back whole from the leaves when the root is
// damaged, and is lost, never wrong, when a step is missing or two
// versions of one disagree.
TEST(StoreSalvageTest, TheGameComesFromItsPagesWholeOrNotAtAll)
{
    constexpr int LongGame = 150;
    const struct {
        const char* what;
        std::function<void(const TRecord&)> damage;
        bool kept;
    } cases[] = {
        {"the step table's root page", [](const TRecord& r) { ASSERT_TRUE(support::DamagePage(r.Db, r.Root("step"))); },
         true},
        {"the step table's root and a leaf",
         [](const TRecord& r) {
             const support::TTreeIds steps = support::IdsByPage(r.Db, "step", false);
             ASSERT_GE(steps.Entries.size(), 2u);
             ASSERT_TRUE(support::DamagePage(r.Db, r.Root("step")));
             ASSERT_TRUE(support::DamagePage(r.Db, std::next(steps.Entries.begin(), 1)->first));
         },
         false},
        // Two versions of step 1: the true one on its own leaf, and another
        // on a leaf of solved orphaned by damage to its root.
        {"the step table's root, and a second version of a step",
         [](const TRecord& r) {
             const support::TTreeIds steps = support::IdsByPage(r.Db, "step", false);
             // Its ids count from 1, the steps from 0: the first leaf.
             const std::int64_t page = steps.PageOf(1);
             std::string copy =
                 support::FileBytes(r.Db).substr(static_cast<std::size_t>((page - 1) * PageSize), PageSize);
             // The first text of a step with a piece on the board, on that leaf.
             const std::string text = store::StepText(r.Made.Game.Steps[1]);
             const std::size_t at = copy.find(text);
             ASSERT_FALSE(text.empty());
             ASSERT_NE(at, std::string::npos);
             copy[at + text.size() - 1] = copy[at + text.size() - 1] == '0' ? '1' : '0';
             const std::int64_t orphan = r.Leaves().back();
             std::string bytes = support::FileBytes(r.Db);
             bytes.replace(static_cast<std::size_t>((orphan - 1) * PageSize), PageSize, copy);
             ASSERT_TRUE(support::WriteBytes(r.Db, bytes));
             ASSERT_TRUE(support::DamagePage(r.Db, r.Root("step")));
             ASSERT_TRUE(support::DamagePage(r.Db, r.Root("solved")));
         },
         false},
    };
    for (const auto& c : cases) {
        TRecord r(LongGame);
        ASSERT_EQ(r.Made.Game.Steps.size(), static_cast<std::size_t>(LongGame)) << c.what;
        c.damage(r);
        TStore db(r.Folder);
        const store::TOpened opened = db.Open();
        EXPECT_EQ(opened.Result, TOpenResult::SetAside) << c.what;
        EXPECT_EQ(opened.LostGame, !c.kept) << c.what;
        const store::TLoaded loaded = db.LoadGame();
        EXPECT_FALSE(loaded.Dropped) << c.what;
        if (c.kept)
            EXPECT_EQ(loaded.Game, r.Made.Game) << c.what;
        else
            EXPECT_FALSE(loaded.Game) << c.what;
        EXPECT_EQ(opened.Finds, (TKept{FindCount, FindCount, false})) << c.what;
    }
}

// The reading of a table by SQLite alone goes on past damage anywhere,
// the first page too, whether it is told where rows are or must find them.
TEST(StoreSalvageTest, CopyRowsReadsPastADamagedPage)
{
    for (const bool told : {false, true})
        for (const bool first : {true, false}) {
            const std::string what = std::string(first ? "first" : "middle") + (told ? ", told" : ", searching");
            TRecord r;
            const std::vector<std::int64_t> leaves = r.Leaves();
            ASSERT_GE(leaves.size(), 3u);
            const std::int64_t damaged = first ? leaves.front() : leaves[leaves.size() / 2];
            std::vector<std::int64_t> restarts;
            for (const std::int64_t page : leaves)
                restarts.push_back(r.Rows.Entries.at(page).front());
            ASSERT_TRUE(support::DamagePage(r.Db, damaged));
            store::TDb from, to;
            ASSERT_TRUE(from.Open(r.Db, SQLITE_OPEN_READONLY));
            ASSERT_TRUE(to.Open(":memory:", SQLITE_OPEN_READWRITE));
            ASSERT_TRUE(to.Exec("CREATE TABLE solved (id INTEGER PRIMARY KEY, number INTEGER)"));
            const store::TCopied copied = store::CopyRows(from, "solved", to, "solved", {"id", "number"},
                                                          told ? restarts : std::vector<std::int64_t>());
            EXPECT_TRUE(copied.Readable) << what;
            EXPECT_TRUE(copied.Lost) << what;
            std::set<std::int64_t> expected;
            for (std::int64_t id = 1; id <= FindCount; ++id)
                if (r.Rows.PageOf(id) != damaged)
                    expected.insert(id);
            EXPECT_EQ(copied.Rowids, expected) << what;
            EXPECT_EQ(to.IntegerOnce("SELECT count(*) FROM solved WHERE id = number"),
                      static_cast<std::int64_t>(expected.size()))
                << what;
        }
}

// Files of the first and the second release, whose rows and index entries
// have no solution: with the completions' table page damaged, each find
// comes back from its index entry, undated and without a solution, and the
// game whole.
TEST(StoreSalvageTest, FilesOfEarlierVersionsComeBackFromTheirIndexes)
{
    for (const char* fixture : {"version1.db", "version2.db"}) {
        support::TTempDir dir;
        const std::string folder = dir.File("data"), db = folder + "/fivora.db";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::string(STORE_FIXTURES) + "/" + fixture, db);
        const std::vector<std::string> expected =
            support::RawRows(db, "SELECT id, board, number, 0, ms, helped, NULL FROM solved ORDER BY id");
        ASSERT_GE(expected.size(), 6u) << fixture;
        // The table in one page, its index in another.
        ASSERT_EQ(support::IdsByPage(db, "solved", false).Entries.size(), 1u) << fixture;
        std::optional<pento::TGameState> game;
        {
            // The file as it is, opened by this build on a copy: its game.
            support::TTempDir copy;
            std::filesystem::copy_file(db, copy.File("fivora.db"));
            TStore before(copy.Path());
            before.Open();
            game = before.LoadGame().Game;
            ASSERT_TRUE(game) << fixture;
        }
        const std::int64_t root =
            support::RawInteger(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'solved'").value_or(0);
        ASSERT_TRUE(support::DamagePage(db, root)) << fixture;
        TStore store(folder);
        const store::TOpened opened = store.Open();
        EXPECT_EQ(opened.Result, TOpenResult::SetAside) << fixture;
        const int finds = static_cast<int>(expected.size());
        EXPECT_EQ(opened.Finds, (TKept{finds, finds, false})) << fixture;
        EXPECT_EQ(support::RawRows(db, "SELECT id, board, number, at, ms, helped, solution FROM solved ORDER BY id"),
                  expected)
            << fixture;
        EXPECT_EQ(store.LoadGame().Game, game) << fixture;
    }
}
