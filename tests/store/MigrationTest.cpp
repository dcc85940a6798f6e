// Files of another version: the first release's brought up to this build's format with every row, a newer build's read and never written.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "pento/Game.h"
#include "play/Ports.h"
#include "solve/Position.h"
#include "solve/Table.h"
#include "store/Keeper.h"
#include "store/Store.h"
#include "store/StoreOpen.h"
#include "support/ScriptedGame.h"
#include "support/StoreFiles.h"

using pento::TGameState;
using store::TOpenResult;
using store::TStore;

namespace {

constexpr std::int64_t Minute = 60'000, Day = 1440 * Minute;

// 2026-12-10 09:30 UTC, when the fixture's first find is dated.
std::int64_t FixtureBase()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>((sys_days(year{2026} / December / 10) + hours(9) + minutes(30)).time_since_epoch())
        .count();
}

// A copy of the fixture as a data folder's database; the folder.
std::string CopyOfVersion1(const support::TTempDir& dir)
{
    const std::string folder = dir.File("data");
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::string(STORE_FIXTURES) + "/version1.db", folder + "/fivora.db");
    return folder;
}

TGameState FixtureGame()
{
    support::TScriptedGame game(pento::Board6x10, 11);
    TGameState s;
    for (int i = 0; i < 60; ++i)
        s = game.Next();
    return s;
}

}  // namespace

// The first release's file (see fixtures/README.md), opened by this build:
// its game, every find, every challenge and the setting, now a preference,
// and the file is of this build's version after.
TEST(StoreMigrationTest, AFileOfTheFirstReleaseKeepsEverythingAndIsBroughtUp)
{
    support::TTempDir dir;
    const std::string folder = CopyOfVersion1(dir);
    const std::string db = folder + "/fivora.db";
    ASSERT_EQ(support::RawInteger(db, "PRAGMA user_version"), 1);
    {
        TStore store(folder);
        const store::TOpened opened = store.Open();
        EXPECT_EQ(opened.Result, TOpenResult::Ready);
        EXPECT_TRUE(opened.KeptAs.empty());
        EXPECT_FALSE(opened.LostGame || opened.LostRecord);
        const TGameState expected = FixtureGame();
        ASSERT_EQ(expected.Steps.size(), 38u);
        EXPECT_EQ(store.LoadGame().Game, expected);

        const std::int64_t base = FixtureBase();
        const struct {
            pento::TBoard board;
            std::vector<store::TFind> finds;
        } boards[] = {
            {pento::Board6x10, {{1, base, 301'000, false}, {188, base + 5 * Minute, 95'000, false}}},
            {pento::Board5x12, {{7, base + 12 * Minute, 200'000, false}}},
            {pento::Rectangle(8, 8).With(0, 0, true).With(7, 0, true).With(0, 7, true).With(5, 5, true),
             {{3, base + 20 * Minute, 150'000, false}}},
            {pento::Board8x8Centre, {{65, base + 30 * Minute, 400'000, true}}},
            {pento::Board3x20, {}},
        };
        for (const auto& b : boards)
            EXPECT_EQ(store.Finds(b.board), b.finds) << store::BoardKey(b.board);
        // Help counts for the find, not for the time: 188 again in 80 s was helped.
        EXPECT_EQ(store.BestTime(pento::Board6x10), (store::TFind{188, base + 5 * Minute, 95'000, false}));
        EXPECT_EQ(store.ChallengesSolved(), 4);
        EXPECT_EQ(store.DailyStreak("2026-12-15"), 2);
        EXPECT_EQ(store.DailyStreak("2026-12-16"), 2);
        EXPECT_EQ(store.DailyStreak("2026-12-14"), 1);
        EXPECT_EQ(support::RawInteger(db, "SELECT count(*) FROM challenge WHERE code = '5x12-hard-48213' AND helped = 1 "
                                          "AND daily IS NULL AND at = " + std::to_string(base + Day)),
                  1);
        EXPECT_EQ(store.Preference("language"), "de");
        EXPECT_EQ(store.Preferences(), (std::map<std::string, std::string>{{"language", "de"}}));
        EXPECT_EQ(store.Integrity(), "ok");
        // And it goes on: a step saved, a find and a preference written.
        support::TScriptedGame game(pento::Board6x10, 11);
        TGameState next;
        for (int i = 0; i < 61; ++i)
            next = game.Next();
        EXPECT_TRUE(store.SaveGame(next));
        EXPECT_TRUE(store.RecordSolved({pento::Board3x20, 2, base + Day, 10'000, false}));
        EXPECT_TRUE(store.SetPreference("board", "3x20"));
    }
    EXPECT_EQ(support::RawInteger(db, "PRAGMA user_version"), store::SchemaVersion());
    EXPECT_EQ(support::RawInteger(db, "PRAGMA application_id"), 0x4649564F);
    EXPECT_EQ(support::RawInteger(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'setting'"), 0);
    EXPECT_EQ(support::RawInteger(db, "SELECT count(*) FROM preference"), 2);
    EXPECT_EQ(support::FileNames(folder), std::vector<std::string>{"fivora.db"});
    // Opened again, nothing is left to bring up.
    TStore again(folder);
    EXPECT_EQ(again.Open().Result, TOpenResult::Ready);
    EXPECT_EQ(again.Preference("board"), "3x20");
    EXPECT_EQ(again.Finds(pento::Board3x20).size(), 1u);
}

// A first release's file whose setting table went missing: made again
// before the file is brought up, and nothing else is lost.
TEST(StoreMigrationTest, AFileOfTheFirstReleaseWithoutItsSettingTableIsBroughtUp)
{
    support::TTempDir dir;
    const std::string folder = CopyOfVersion1(dir);
    ASSERT_EQ(support::RawSql(folder + "/fivora.db", {"DROP TABLE setting"}), "");
    TStore store(folder);
    const store::TOpened opened = store.Open();
    EXPECT_EQ(opened.Result, TOpenResult::Ready);
    EXPECT_FALSE(opened.LostGame || opened.LostRecord);
    EXPECT_EQ(store.LoadGame().Game, FixtureGame());
    EXPECT_EQ(store.ChallengesSolved(), 4);
    EXPECT_TRUE(store.Preferences().empty());
    EXPECT_TRUE(store.SetPreference("language", "fr"));
    EXPECT_EQ(support::RawInteger(folder + "/fivora.db", "PRAGMA user_version"), store::SchemaVersion());
}

// Two stores opening a first release's file at once: one brings it up,
// the other finds it done; neither sets it aside.
TEST(StoreMigrationTest, TwoStoresOpeningAnOldFileAtOnceBothGetIt)
{
    support::TTempDir dir;
    const std::string folder = CopyOfVersion1(dir);
    TStore a(folder), b(folder);
    store::TOpened openedA, openedB;
    std::thread other([&] { openedB = b.Open(); });
    openedA = a.Open();
    other.join();
    EXPECT_EQ(openedA.Result, TOpenResult::Ready);
    EXPECT_EQ(openedB.Result, TOpenResult::Ready);
    EXPECT_EQ(a.Preference("language"), "de");
    EXPECT_EQ(b.LoadGame().Game, FixtureGame());
    EXPECT_EQ(support::FileNames(folder), (std::vector<std::string>{"fivora.db", "fivora.db-shm", "fivora.db-wal"}));
}

// A file of a version this build does not know is read as it is, with
// what a newer build left in its log; every write fails at once and
// nothing about the file changes, its log neither.
TEST(StoreMigrationTest, ANewerFileIsReadAndNeverWritten)
{
    support::TTempDir dir;
    const std::string folder = dir.File("data");
    const std::string db = folder + "/fivora.db";
    support::TScriptedGame game(pento::Board5x12, 8);
    TGameState saved;
    {
        TStore store(folder);
        ASSERT_EQ(store.Open().Result, TOpenResult::Created);
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(store.SaveGame(saved = game.Next()));
        ASSERT_TRUE(store.RecordSolved({pento::Board5x12, 3, 0, 90'000, false}));
        ASSERT_TRUE(store.RecordChallenge({"5x12-easy-3", 0, 1, false, "2026-12-20"}));
        ASSERT_TRUE(store.SetPreference("language", "de"));
    }
    const std::string newer = std::to_string(store::SchemaVersion() + 1);
    ASSERT_EQ(support::RawSql(db, {"PRAGMA user_version = " + newer, "CREATE TABLE newer (x INTEGER)"}), "");
    // A newer build that was killed: its last writes are in the log only.
    ASSERT_EQ(support::RawSql(db,
                              {"PRAGMA wal_autocheckpoint = 0",
                               "INSERT INTO solved (board, number, at, ms, helped) VALUES ('5x12', 9, 0, 80000, 0)",
                               "UPDATE preference SET value = 'fr' WHERE key = 'language'"},
                              true),
              "");
    const std::string before = support::FileBytes(db), walBefore = support::FileBytes(db + "-wal");
    ASSERT_FALSE(walBefore.empty());
    for (int run = 0; run < 2; ++run) {
        TStore store(folder);
        const store::TOpened opened = store.Open();
        EXPECT_EQ(opened.Result, TOpenResult::Newer);
        EXPECT_TRUE(opened.KeptAs.empty());
        EXPECT_FALSE(opened.LostGame || opened.LostRecord);
        EXPECT_FALSE(store.Writable());
        EXPECT_EQ(store.LoadGame().Game, saved);
        EXPECT_EQ(store.Finds(pento::Board5x12).size(), 2u);
        EXPECT_EQ(store.BestTime(pento::Board5x12)->Number, 9);
        EXPECT_EQ(store.ChallengesSolved(), 1);
        EXPECT_EQ(store.DailyStreak("2026-12-20"), 1);
        EXPECT_EQ(store.Preference("language"), "fr");
        EXPECT_EQ(store.Integrity(), "ok");
        EXPECT_FALSE(store.SaveGame(game.Next()));
        EXPECT_EQ(store.LastWriteError(), store::TWriteError::ReadOnly);
        EXPECT_FALSE(store.RecordSolved({pento::Board5x12, 4, 0, 1, false}));
        EXPECT_FALSE(store.RecordChallenge({"c", 0, 1, false, ""}));
        EXPECT_FALSE(store.SetPreference("language", "en"));
        EXPECT_EQ(store.LastWriteError(), store::TWriteError::ReadOnly);
        EXPECT_EQ(store.LoadGame().Game, saved);
    }
    EXPECT_TRUE(support::FileBytes(db) == before);
    EXPECT_TRUE(support::FileBytes(db + "-wal") == walBefore);
    for (const std::string& name : support::FileNames(folder))
        EXPECT_TRUE(name == "fivora.db" || name == "fivora.db-wal" || name == "fivora.db-shm") << name;
}

// The latest schema is checked against its objects as written out; they must
// be what its statements and migrations make.
TEST(StoreMigrationTest, TheLatestSchemaAsWrittenIsTheOneItsStatementsMake)
{
    std::vector<store::TSchemaObject> written, built;
    ASSERT_TRUE(store::WantedObjects(store::LatestVersion(), written));
    ASSERT_TRUE(store::BuiltObjects(store::LatestVersion(), built));
    const auto key = [](const store::TSchemaObject& o) { return std::tuple(o.Type, o.Name, o.Sql); };
    std::set<std::tuple<std::string, std::string, std::string>> a, b;
    for (const auto& o : written)
        a.insert(key(o));
    for (const auto& o : built)
        b.insert(key(o));
    EXPECT_EQ(a, b);
}

namespace {

// A copy of a fixture as a data folder's database; the folder.
std::string CopyOf(const support::TTempDir& dir, const std::string& fixture)
{
    const std::string folder = dir.File("data");
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::string(STORE_FIXTURES) + "/" + fixture, folder + "/fivora.db");
    return folder;
}

}  // namespace

// Finds kept by the first two versions get their solution's text once the
// file is brought up, on the keeper's thread while the window plays: each
// text, read back as a board, is a complete tiling in its canonical form
// that the solver numbers as the find was numbered. A number no solution
// has keeps none, and stays a find of its number.
TEST(StoreMigrationTest, FindsOfEarlierVersionsGetTheirSolutionsText)
{
    const struct {
        const char* fixture;
        int finds;     // distinct solutions found, over every board
        int unnamed;   // rows whose number no solution has
    } cases[] = {{"version1.db", 5, 0}, {"version2.db", 9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        support::TTempDir dir;
        const std::string folder = CopyOf(dir, c.fixture);
        const std::string db = folder + "/fivora.db";
        store::TKeeper keeper(folder, {}, play::SolutionText);
        ASSERT_EQ(keeper.Open().Result, TOpenResult::Ready);
        EXPECT_EQ(support::RawInteger(db, "PRAGMA user_version"), store::SchemaVersion());
        EXPECT_TRUE(support::Eventually(
            [&] { return support::RawInteger(db, "SELECT count(*) FROM solved WHERE solution IS NULL") == c.unnamed; },
            std::chrono::seconds(60)));
        int named = 0;
        for (std::int64_t id = 1;; ++id) {
            const std::string row = " FROM solved WHERE id = " + std::to_string(id);
            const std::optional<std::string> key = support::RawText(db, "SELECT board" + row);
            if (!key)
                break;
            const std::optional<std::int64_t> number = support::RawInteger(db, "SELECT number" + row);
            const std::optional<std::string> text = support::RawText(db, "SELECT solution" + row);
            const std::optional<pento::TBoard> board = store::ParseBoardKey(*key);
            ASSERT_TRUE(board && number);
            SCOPED_TRACE(*key + " number " + std::to_string(*number));
            const auto table = solve::Table(*board);
            if (*number > table->DistinctCount()) {
                EXPECT_FALSE(text);
                continue;
            }
            ASSERT_TRUE(text);
            std::string lines;
            for (int r = 0; r < board->Rows; ++r)
                lines += text->substr(static_cast<std::size_t>(r * board->Cols), static_cast<std::size_t>(board->Cols)) + "\n";
            const solve::TParsed parsed = solve::ParsePosition(board->Rows, board->Cols, lines);
            ASSERT_TRUE(parsed.Position);
            EXPECT_TRUE(parsed.Position->Complete());
            EXPECT_EQ(table->Number(*parsed.Position), *number);
            EXPECT_EQ(solve::Letters(solve::CanonicalTiling(*parsed.Position)), *text);
            ++named;
        }
        EXPECT_GT(named, 0);
        // Counted by their solutions now, as before by their numbers.
        int finds = 0;
        std::stringstream boards(support::RawText(db, "SELECT group_concat(DISTINCT board) FROM solved").value_or(""));
        for (std::string key; std::getline(boards, key, ',');)
            finds += static_cast<int>(keeper.Finds(*store::ParseBoardKey(key)).size());
        EXPECT_EQ(finds, c.finds);
    }
}

// A file marked with an earlier version whose objects are a later one's is
// of that later version: it opens as it is with nothing lost, and its mark
// is mended. One that an earlier build half brought up (the first version's
// setting table made again beside the preferences) is repaired, every row kept.
TEST(StoreMigrationTest, AFileMarkedWithAnEarlierVersionIsWhatItsObjectsAre)
{
    const struct {
        const char* what;
        const char* fixture;  // none: a file of today's version
        std::vector<std::string> change;
        TOpenResult result;
    } cases[] = {
        {"today's file marked 1", nullptr, {"PRAGMA user_version = 1"}, TOpenResult::Ready},
        {"a second version's file marked 1", "version2.db", {"PRAGMA user_version = 1"}, TOpenResult::Ready},
        {"a second version's file marked 1 with an empty setting table", "version2.db",
         {"PRAGMA user_version = 1", "CREATE TABLE setting (key TEXT PRIMARY KEY, value TEXT NOT NULL) STRICT"},
         TOpenResult::SetAside},
    };
    support::TScriptedGame game(pento::Board6x10, 30);
    TGameState today;
    for (int i = 0; i < 25; ++i)
        today = game.Next();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::TTempDir dir;
        std::string folder;
        if (c.fixture) {
            folder = CopyOf(dir, c.fixture);
        } else {
            folder = dir.File("data");
            TStore made(folder);
            ASSERT_EQ(made.Open().Result, TOpenResult::Created);
            ASSERT_TRUE(made.SaveGame(today));
            ASSERT_TRUE(made.RecordSolved({pento::Board6x10, 4, FixtureBase(), 1000, false}));
            ASSERT_TRUE(made.SetPreference("language", "fr"));
        }
        const std::string db = folder + "/fivora.db";
        ASSERT_EQ(support::RawSql(db, c.change), "");
        TStore store(folder);
        const store::TOpened opened = store.Open();
        EXPECT_EQ(opened.Result, c.result);
        EXPECT_FALSE(opened.LostGame || opened.LostRecord);
        EXPECT_TRUE(store.Writable());
        EXPECT_EQ(store.Preference("language"), "fr");
        if (c.fixture) {
            EXPECT_EQ(store.LoadGame().Game->Steps.size(), 49u);
            EXPECT_EQ(store.Finds(pento::Board6x10).size(), 4u);
            EXPECT_EQ(store.ChallengesSolved(), 4);
            EXPECT_EQ(store.Preferences().size(), 4u);
        } else {
            EXPECT_EQ(store.LoadGame().Game, today);
            EXPECT_EQ(store.Finds(pento::Board6x10).size(), 1u);
        }
        EXPECT_EQ(support::RawInteger(db, "PRAGMA user_version"), store::SchemaVersion());
        EXPECT_EQ(support::RawInteger(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'setting'"), 0);
        EXPECT_TRUE(store.SaveGame(game.Next()));
    }
}
