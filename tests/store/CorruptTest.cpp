// Files the store cannot use as they are: kept aside byte for byte with what still reads copied out, parts made again in place, folders it cannot write.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

#include "pento/Game.h"
#include "store/Store.h"
#include "support/ScriptedGame.h"
#include "support/StoreFiles.h"

using pento::TGameState;
using store::TOpenResult;
using store::TStore;
using support::FileBytes;
using support::RawSql;

namespace {

// 2024-03-01 12:00 UTC.
constexpr std::int64_t T0 = 1'709'294'400'000;

struct TFolder {
    support::TTempDir Dir;
    std::string Path = Dir.File("data");
    std::string Db = Path + "/fivora.db";
    bool Make() const { return std::filesystem::create_directories(Path); }
};

// A database of ours with a game of some history, `solves` completions of
// 6x10, two challenges and a preference, made by the store and closed; the
// saved game.
TGameState MakeDatabase(const TFolder& f, int solves = 3)
{
    TStore db(f.Path);
    EXPECT_EQ(db.Open().Result, TOpenResult::Created);
    support::TScriptedGame game(pento::Board6x10, 5);
    TGameState s;
    for (int i = 0; i < 60; ++i)
        s = game.Next();
    EXPECT_TRUE(db.SaveGame(s));
    for (int n = 1; n <= solves; ++n)
        EXPECT_TRUE(db.RecordSolved({pento::Board6x10, n, T0 + n, 1000 * n, false}));
    EXPECT_TRUE(db.RecordChallenge({"6x10-easy-1", T0, 1000, false, ""}));
    EXPECT_TRUE(db.RecordChallenge({"6x10-hard-2", T0, 1000, false, "2024-03-01"}));
    EXPECT_TRUE(db.SetPreference("language", "de"));
    return s;
}

// A store that works: a game saved is loaded back, a completion recorded, the database sound.
void ExpectUsable(const std::string& folder, const std::string& what)
{
    TStore db(folder);
    EXPECT_EQ(db.Open().Result, TOpenResult::Ready) << what;
    EXPECT_EQ(db.Integrity(), "ok") << what;
    support::TScriptedGame game(pento::Board4x15, 9);
    TGameState s;
    for (int i = 0; i < 30; ++i)
        s = game.Next();
    EXPECT_TRUE(db.SaveGame(s)) << what;
    EXPECT_EQ(db.LoadGame().Game, s) << what;
    EXPECT_TRUE(db.RecordSolved({pento::Board4x15, 1, T0, 1, false})) << what;
    EXPECT_TRUE(db.SetPreference("board", "4x15")) << what;
}

// The pages of a table or index, in file order, as SQLite's dbstat sees them.
std::vector<std::int64_t> PagesOf(const std::string& db, const std::string& name, const std::string& kind)
{
    std::vector<std::int64_t> pages;
    for (int i = 0;; ++i) {
        const auto page = support::RawInteger(db, "SELECT pageno FROM dbstat WHERE name = '" + name +
                                                      "' AND pagetype = '" + kind + "' ORDER BY pageno LIMIT 1 OFFSET " +
                                                      std::to_string(i));
        if (!page)
            return pages;
        pages.push_back(*page);
    }
}

std::int64_t RootPage(const std::string& db, const std::string& name)
{
    return support::RawInteger(db, "SELECT rootpage FROM sqlite_schema WHERE name = '" + name + "'").value_or(0);
}

}  // namespace

// Each file that is no database of ours is moved aside as it is, with its
// WAL, and a new database takes its place; none of it was read.
TEST(StoreCorruptTest, AFileThatIsNotOursIsSetAsideAndANewOneMade)
{
    const struct {
        const char* what;
        std::function<void(const TFolder&)> make;
    } cases[] = {
        {"garbage bytes",
         [](const TFolder& f) {
             std::string bytes;
             for (int i = 0; i < 10000; ++i)
                 bytes += static_cast<char>((i * 7919 + 13) % 251);
             f.Make();
             support::WriteBytes(f.Db, bytes);
         }},
        {"garbage bytes with a WAL and an index beside them",
         [](const TFolder& f) {
             f.Make();
             support::WriteBytes(f.Db, std::string(5000, 'x'));
             support::WriteBytes(f.Db + "-wal", std::string(3000, 'w'));
             support::WriteBytes(f.Db + "-shm", std::string(32768, 's'));
         }},
        {"a database cut inside its first page",
         [](const TFolder& f) {
             MakeDatabase(f);
             support::WriteBytes(f.Db, FileBytes(f.Db).substr(0, 60));
         }},
        {"an empty file",
         [](const TFolder& f) {
             f.Make();
             support::WriteBytes(f.Db, {});
         }},
        {"our application id but none of our tables",
         [](const TFolder& f) {
             f.Make();
             ASSERT_EQ(RawSql(f.Db, {"PRAGMA application_id = 1179211343", "PRAGMA user_version = 1",
                                     "CREATE TABLE x (y)"}),
                       "");
         }},
        {"another application's SQLite file",
         [](const TFolder& f) {
             f.Make();
             ASSERT_EQ(RawSql(f.Db, {"PRAGMA application_id = 1234",
                                     "CREATE TABLE game (id INTEGER PRIMARY KEY, name TEXT)",
                                     "INSERT INTO game (name) VALUES ('chess')"}),
                       "");
         }},
        {"an SQLite file without an application id",
         [](const TFolder& f) {
             f.Make();
             ASSERT_EQ(RawSql(f.Db, {"CREATE TABLE notes (text TEXT)"}), "");
         }},
    };
    for (const auto& c : cases) {
        TFolder f;
        c.make(f);
        const std::string before = FileBytes(f.Db);
        const std::string walBefore = FileBytes(f.Db + "-wal");
        const bool hadWal = support::Exists(f.Db + "-wal");
        const bool hadShm = support::Exists(f.Db + "-shm");
        {
            TStore db(f.Path);
            const store::TOpened opened = db.Open();
            EXPECT_EQ(opened.Result, TOpenResult::SetAside) << c.what;
            EXPECT_TRUE(opened.LostGame && opened.LostRecord) << c.what;
            EXPECT_TRUE(support::IsBrokenName(f.Path, opened.KeptAs)) << c.what << ": " << opened.KeptAs;
            EXPECT_TRUE(FileBytes(opened.KeptAs) == before) << c.what;
            EXPECT_EQ(support::Exists(opened.KeptAs + "-wal"), hadWal) << c.what;
            EXPECT_TRUE(FileBytes(opened.KeptAs + "-wal") == walBefore) << c.what;
            EXPECT_EQ(support::Exists(opened.KeptAs + "-shm"), hadShm) << c.what;
            // The new database is empty and works.
            const store::TLoaded loaded = db.LoadGame();
            EXPECT_FALSE(loaded.Game) << c.what;
            EXPECT_FALSE(loaded.Dropped) << c.what;
            EXPECT_TRUE(db.Finds(pento::Board6x10).empty()) << c.what;
            EXPECT_TRUE(db.Preferences().empty()) << c.what;
            EXPECT_TRUE(db.Writable()) << c.what;
        }
        ExpectUsable(f.Path, c.what);
    }
}

TEST(StoreCorruptTest, AFileSetAsideNeverReplacesOneSetAsideBefore)
{
    TFolder f;
    f.Make();
    for (int n = 1; n <= 3; ++n) {
        const std::string garbage(static_cast<std::size_t>(4096 * n), static_cast<char>('a' + n));
        support::WriteBytes(f.Db, garbage);
        TStore db(f.Path);
        const store::TOpened opened = db.Open();
        EXPECT_EQ(opened.Result, TOpenResult::SetAside);
        EXPECT_TRUE(support::IsBrokenName(f.Path, opened.KeptAs, n)) << opened.KeptAs;
        EXPECT_TRUE(FileBytes(opened.KeptAs) == garbage);
    }
}

// A database of ours that is damaged, or whose format is not quite ours:
// it is set aside as it was, and a new one holds every row that still
// reads. The saved game comes back whole or not at all, and the record
// row by row, each apart from the other.
constexpr int ManySolves = 400;

TEST(StoreCorruptTest, ADamagedFileKeepsWhatStillReadsAndSaysWhatIsLost)
{
    const struct {
        const char* what;
        int solves;
        std::function<void(const TFolder&)> damage;
        // What is lost; none where the damage may or may not reach the game.
        std::optional<bool> lostGame;
        bool lostRecord;
        bool keepsPreferences;
        // Checks of what came through, past the general ones.
        std::function<void(TStore&)> also;
    } cases[] = {
        {"the saved game's pages damaged",
         3,
         [](const TFolder& f) { ASSERT_TRUE(support::DamagePage(f.Db, RootPage(f.Db, "step"))); },
         true,
         false,
         true,
         {}},
        {"the completions' table dropped",
         3,
         [](const TFolder& f) { ASSERT_EQ(RawSql(f.Db, {"DROP TABLE solved"}), ""); },
         false,
         true,
         true,
         [](TStore& db) {
             EXPECT_TRUE(db.Finds(pento::Board6x10).empty());
             EXPECT_EQ(db.ChallengesSolved(), 2);
         }},
        {"a page in the middle of the completions damaged",
         ManySolves,
         [](const TFolder& f) {
             const std::vector<std::int64_t> leaves = PagesOf(f.Db, "solved", "leaf");
             ASSERT_GE(leaves.size(), 3u);
             ASSERT_TRUE(support::DamagePage(f.Db, leaves[leaves.size() / 2]));
         },
         false,
         false,
         true,
         [](TStore& db) {
             // The rows after the damaged page are read too, and those on
             // it come from the index, without their date.
             const std::vector<store::TFind> finds = db.Finds(pento::Board6x10);
             ASSERT_EQ(finds.size(), static_cast<std::size_t>(ManySolves));
             int undated = 0;
             for (const store::TFind& find : finds) {
                 const int n = find.Number;
                 EXPECT_EQ(find, (store::TFind{n, find.AtMs == 0 ? 0 : T0 + n, 1000 * n, false})) << n;
                 undated += find.AtMs == 0;
             }
             EXPECT_GT(undated, 0);
             EXPECT_LT(undated, ManySolves / 2);
         }},
        {"a page of the completions' index damaged",
         ManySolves,
         [](const TFolder& f) {
             const std::vector<std::int64_t> leaves = PagesOf(f.Db, "solved_by_board", "leaf");
             ASSERT_FALSE(leaves.empty());
             ASSERT_TRUE(support::DamagePage(f.Db, leaves[leaves.size() / 2]));
         },
         false,
         false,
         true,
         {}},
        {"the file cut in half",
         ManySolves,
         [](const TFolder& f) {
             const std::string whole = FileBytes(f.Db);
             ASSERT_GT(whole.size(), 8u * 4096);
             support::WriteBytes(f.Db, whole.substr(0, whole.size() / 2));
         },
         std::nullopt,
         true,
         false,
         {}},
        {"no schema version, our tables",
         3,
         [](const TFolder& f) { ASSERT_EQ(RawSql(f.Db, {"PRAGMA user_version = 0"}), ""); },
         false,
         false,
         true,
         {}},
        {"our tables without our application id",
         3,
         [](const TFolder& f) { ASSERT_EQ(RawSql(f.Db, {"PRAGMA application_id = 0"}), ""); },
         false,
         false,
         true,
         {}},
        {"the game table of other columns",
         3,
         [](const TFolder& f) {
             ASSERT_EQ(RawSql(f.Db, {"ALTER TABLE game ADD COLUMN extra TEXT"}), "");
         },
         false,
         false,
         true,
         {}},
    };
    for (const auto& c : cases) {
        TFolder f;
        const TGameState saved = MakeDatabase(f, c.solves);
        c.damage(f);
        const std::string before = FileBytes(f.Db);
        TStore db(f.Path);
        const store::TOpened opened = db.Open();
        EXPECT_EQ(opened.Result, TOpenResult::SetAside) << c.what;
        EXPECT_TRUE(support::IsBrokenName(f.Path, opened.KeptAs)) << c.what << ": " << opened.KeptAs;
        EXPECT_TRUE(FileBytes(opened.KeptAs) == before) << c.what;
        if (c.lostGame) {
            EXPECT_EQ(opened.LostGame, *c.lostGame) << c.what;
        }
        EXPECT_EQ(opened.LostRecord, c.lostRecord) << c.what;
        EXPECT_EQ(db.Integrity(), "ok") << c.what;
        EXPECT_EQ(support::RawInteger(f.Db, "PRAGMA user_version"), store::SchemaVersion()) << c.what;
        const store::TLoaded loaded = db.LoadGame();
        EXPECT_FALSE(loaded.Dropped) << c.what;
        EXPECT_EQ(loaded.Game.has_value(), !opened.LostGame) << c.what;
        if (!opened.LostGame) {
            EXPECT_EQ(loaded.Game, saved) << c.what;
        }
        const std::size_t finds = db.Finds(pento::Board6x10).size();
        if (opened.LostRecord) {
            EXPECT_LT(finds + static_cast<std::size_t>(db.ChallengesSolved()), static_cast<std::size_t>(c.solves + 2))
                << c.what;
        } else {
            EXPECT_EQ(finds, static_cast<std::size_t>(c.solves)) << c.what;
            EXPECT_EQ(db.ChallengesSolved(), 2) << c.what;
            EXPECT_EQ(db.DailyStreak("2024-03-02"), 1) << c.what;
        }
        if (c.keepsPreferences) {
            EXPECT_EQ(db.Preference("language"), "de") << c.what;
        }
        if (c.also)
            c.also(db);
        EXPECT_TRUE(db.Writable()) << c.what;
        db.Open();
        ExpectUsable(f.Path, c.what);
        // What was set aside is never set aside again, nor taken back.
        EXPECT_TRUE(FileBytes(opened.KeptAs) == before) << c.what;
    }
}

// Parts that hold neither the game nor the record are made again where they
// are: the file is not set aside for them, and nothing else changes.
TEST(StoreCorruptTest, APreferenceTableOrAnIndexMissingOrStrangeIsMadeAgainInPlace)
{
    const char* const preferenceTable = "CREATE TABLE preference (key TEXT PRIMARY KEY, value TEXT NOT NULL) STRICT";
    const struct {
        const char* what;
        std::vector<std::string> sql;
        std::map<std::string, std::string> preferences;
    } cases[] = {
        {"the preference table dropped", {"DROP TABLE preference"}, {}},
        {"a preference table of other columns and types",
         {"DROP TABLE preference", "CREATE TABLE preference (key, value, note)",
          "INSERT INTO preference VALUES ('language', 'de', 'kept'), (x'00', 'blob key', ''), ('size', NULL, '')"},
         {{"language", "de"}}},
        {"a view by the preference table's name",
         {"DROP TABLE preference", "CREATE VIEW preference AS SELECT 'a' AS key, 'b' AS value"},
         {}},
        {"an index of the record dropped", {"DROP INDEX solved_by_board"}, {{"language", "de"}}},
        {"an index of the record on other columns",
         {"DROP INDEX challenge_by_daily", "CREATE INDEX challenge_by_daily ON challenge (code)"},
         {{"language", "de"}}},
    };
    for (const auto& c : cases) {
        TFolder f;
        const TGameState saved = MakeDatabase(f);
        ASSERT_EQ(RawSql(f.Db, c.sql), "") << c.what;
        {
            TStore db(f.Path);
            const store::TOpened opened = db.Open();
            EXPECT_EQ(opened.Result, TOpenResult::Ready) << c.what;
            EXPECT_TRUE(opened.KeptAs.empty()) << c.what;
            EXPECT_FALSE(opened.LostGame || opened.LostRecord) << c.what;
            EXPECT_EQ(db.LoadGame().Game, saved) << c.what;
            EXPECT_EQ(db.Finds(pento::Board6x10).size(), 3u) << c.what;
            EXPECT_EQ(db.ChallengesSolved(), 2) << c.what;
            EXPECT_EQ(db.DailyStreak("2024-03-01"), 1) << c.what;
            EXPECT_EQ(db.Preferences(), c.preferences) << c.what;
            EXPECT_TRUE(db.SetPreference("board", "6x10")) << c.what;
            EXPECT_EQ(db.Integrity(), "ok") << c.what;
        }
        EXPECT_EQ(support::RawText(f.Db, "SELECT sql FROM sqlite_schema WHERE name = 'preference'"), preferenceTable)
            << c.what;
        EXPECT_EQ(support::RawInteger(f.Db, "SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND name IN "
                                            "('solved_by_board', 'challenge_by_daily') AND sql NOT LIKE '%(code)'"),
                  2)
            << c.what;
        EXPECT_EQ(support::FileNames(f.Path), std::vector<std::string>{"fivora.db"}) << c.what;
        ExpectUsable(f.Path, c.what);
    }
}

// A table of someone else's in our file is left as it is, rows and all.
TEST(StoreCorruptTest, AStrangeExtraTableIsLeftAlone)
{
    TFolder f;
    const TGameState saved = MakeDatabase(f);
    ASSERT_EQ(RawSql(f.Db, {"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('mine')"}), "");
    {
        TStore db(f.Path);
        const store::TOpened opened = db.Open();
        EXPECT_EQ(opened.Result, TOpenResult::Ready);
        EXPECT_TRUE(opened.KeptAs.empty());
        EXPECT_FALSE(opened.LostGame || opened.LostRecord);
        EXPECT_EQ(db.LoadGame().Game, saved);
        EXPECT_EQ(db.Finds(pento::Board6x10).size(), 3u);
        EXPECT_EQ(db.Preference("language"), "de");
    }
    EXPECT_EQ(support::RawText(f.Db, "SELECT text FROM notes"), "mine");
    ExpectUsable(f.Path, "an extra table");
}

// A sound database of ours whose game is no game: the game is dropped, the
// file as it was copied aside first, and the record keeps every row.
TEST(StoreCorruptTest, AGameThatIsNoGameIsDroppedAndTheRecordKept)
{
    const struct {
        const char* what;
        std::vector<std::string> sql;
    } cases[] = {
        {"an unknown board key", {"UPDATE game SET board = '7x9/zz'"}},
        {"a board key of no board", {"UPDATE game SET board = '0x60'"}},
        {"a board of 64 open squares", {"UPDATE game SET board = '8x8'"}},
        {"a piece out of range", {"UPDATE step SET pieces = '12/0@1,1' WHERE number = 1"}},
        {"an orientation out of range", {"UPDATE step SET pieces = '1/5@1,1' WHERE number = 1"}},
        {"a game that fails Check: two pieces on one square", {"UPDATE step SET pieces = '0/0@2,2 6/0@2,2' WHERE number = 1"}},
        {"a missing step row", {"DELETE FROM step WHERE number = 2"}},
        {"a step row too many", {"INSERT INTO step (number, pieces) SELECT max(number) + 1, '' FROM step"}},
        {"a step count of none", {"UPDATE game SET steps = 0"}},
        {"a current step after the last", {"UPDATE game SET step = steps"}},
        {"garbage text in the orientations", {"UPDATE game SET orientations = 'abcdefghijkl'"}},
        {"garbage text in a step", {"UPDATE step SET pieces = 'zz top' WHERE number = 0"}},
        {"a locked set beyond the pieces", {"UPDATE game SET locked = 4096"}},
        {"a negative time", {"UPDATE game SET elapsed_ms = -1"}},
        {"a challenge code with a line end", {"UPDATE game SET challenge = 'x' || char(10) || 'y'"}},
        {"a challenge without locked pieces", {"UPDATE game SET challenge = '6x10-easy-1'"}},
    };
    for (const auto& c : cases) {
        TFolder f;
        MakeDatabase(f);
        ASSERT_EQ(RawSql(f.Db, c.sql), "") << c.what;
        const std::string before = FileBytes(f.Db);
        ASSERT_FALSE(support::Exists(f.Db + "-wal")) << c.what;
        std::string kept;
        {
            TStore db(f.Path);
            ASSERT_EQ(db.Open().Result, TOpenResult::Ready) << c.what;
            const store::TLoaded loaded = db.LoadGame();
            kept = loaded.KeptAs;
            EXPECT_FALSE(loaded.Game) << c.what;
            EXPECT_TRUE(loaded.Dropped) << c.what;
            EXPECT_TRUE(support::IsBrokenName(f.Path, loaded.KeptAs)) << c.what << ": " << loaded.KeptAs;
            EXPECT_TRUE(FileBytes(loaded.KeptAs) == before) << c.what;
            // Gone from the live database: a second load finds no game, and drops nothing.
            const store::TLoaded again = db.LoadGame();
            EXPECT_FALSE(again.Game) << c.what;
            EXPECT_FALSE(again.Dropped) << c.what;
            EXPECT_EQ(db.Finds(pento::Board6x10).size(), 3u) << c.what;
        }
        EXPECT_EQ(support::RawInteger(f.Db, "SELECT count(*) FROM game"), 0) << c.what;
        EXPECT_EQ(support::RawInteger(f.Db, "SELECT count(*) FROM step"), 0) << c.what;
        // The copy still holds the game as it was.
        EXPECT_EQ(support::RawInteger(kept, "SELECT count(*) FROM game"), 1) << c.what;
        ExpectUsable(f.Path, c.what);
    }
}

// Disk full, a folder that is a file, a file that is a folder: nothing can
// be written, every save says so at once, and nothing breaks. These stop
// root too, which the permission bits do not.
TEST(StoreUnwritableTest, AFolderThatCannotBeMadeGivesCannotWrite)
{
    support::TTempDir dir;
    const std::string file = dir.File("file");
    ASSERT_TRUE(support::WriteBytes(file, "not a folder"));
    TStore db(file + "/data");
    const store::TOpened opened = db.Open();
    EXPECT_EQ(opened.Result, TOpenResult::CannotWrite);
    EXPECT_TRUE(opened.KeptAs.empty());
    EXPECT_FALSE(db.Writable());
    EXPECT_FALSE(db.SaveGame(TGameState{}));
    EXPECT_EQ(db.LastWriteError(), store::TWriteError::ReadOnly);
    EXPECT_FALSE(db.LoadGame().Game);
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false}));
    EXPECT_FALSE(db.RecordChallenge({"c", T0, 1, false, ""}));
    EXPECT_FALSE(db.SetPreference("k", "v"));
    EXPECT_EQ(db.LastWriteError(), store::TWriteError::ReadOnly);
    EXPECT_TRUE(db.Finds(pento::Board6x10).empty());
    EXPECT_EQ(db.DailyStreak("2024-01-01"), 0);
    EXPECT_TRUE(db.Integrity().empty());
    EXPECT_EQ(FileBytes(file), "not a folder");
}

TEST(StoreUnwritableTest, ADatabaseThatIsAFolderGivesCannotWriteAndStaysAsItIs)
{
    TFolder f;
    ASSERT_TRUE(std::filesystem::create_directories(f.Db + "/inside"));
    TStore db(f.Path);
    const store::TOpened opened = db.Open();
    EXPECT_EQ(opened.Result, TOpenResult::CannotWrite);
    EXPECT_TRUE(opened.KeptAs.empty());
    EXPECT_FALSE(db.SaveGame(TGameState{}));
    EXPECT_FALSE(db.LoadGame().Game);
    EXPECT_TRUE(std::filesystem::is_directory(f.Db + "/inside"));
}


TEST(StoreUnwritableTest, AFullDiskAtTheStartGivesCannotWriteAndLeavesNoFile)
{
    TFolder f;
    ASSERT_TRUE(f.Make());
    support::TFileSizeLimit limit(0);
    ASSERT_TRUE(limit.ok);
    TStore db(f.Path);
    EXPECT_EQ(db.Open().Result, TOpenResult::CannotWrite);
    EXPECT_FALSE(db.SaveGame(TGameState{}));
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false}));
    EXPECT_EQ(support::FileNames(f.Path), std::vector<std::string>());
}

// No room for a new database beside a file that is not ours: the file stays
// where it is, as it is, and nothing is written this run. With room again,
// the next run keeps it aside and makes its database.
TEST(StoreUnwritableTest, AFullDiskLeavesAFileThatIsNotOursInPlaceUntilThereIsRoom)
{
    TFolder f;
    ASSERT_TRUE(f.Make());
    const std::string garbage(6000, 'g');
    ASSERT_TRUE(support::WriteBytes(f.Db, garbage));
    {
        support::TFileSizeLimit limit(0);
        ASSERT_TRUE(limit.ok);
        TStore db(f.Path);
        const store::TOpened opened = db.Open();
        EXPECT_EQ(opened.Result, TOpenResult::CannotWrite);
        EXPECT_TRUE(opened.KeptAs.empty());
        EXPECT_FALSE(db.SaveGame(TGameState{}));
    }
    EXPECT_TRUE(FileBytes(f.Db) == garbage);
    EXPECT_EQ(support::FileNames(f.Path), std::vector<std::string>{"fivora.db"});
    TStore next(f.Path);
    const store::TOpened opened = next.Open();
    EXPECT_EQ(opened.Result, TOpenResult::SetAside);
    EXPECT_TRUE(support::IsBrokenName(f.Path, opened.KeptAs)) << opened.KeptAs;
    EXPECT_TRUE(FileBytes(opened.KeptAs) == garbage);
}

// The disk fills during play: the save that needs more room fails and says
// the disk is full, and so does each one tried while it stays full; the
// game saved before is still there, whole. With room again, the same store
// saves at once.
TEST(StoreUnwritableTest, ADiskThatFillsDuringPlayKeepsTheLastSavedGameAndSavesOnceThereIsRoom)
{
    TFolder f;
    TStore db(f.Path);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    support::TScriptedGame game(pento::Board6x10, 17, 1000);
    TGameState saved;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(db.SaveGame(saved = game.Next()));
    TGameState bigger;
    while (bigger.Steps.size() < 300)
        bigger = game.Next();
    {
        support::TFileSizeLimit limit(static_cast<rlim_t>(support::FileSize(f.Db + "-wal")));
        ASSERT_TRUE(limit.ok);
        EXPECT_FALSE(db.SaveGame(bigger));
        EXPECT_EQ(db.LastWriteError(), store::TWriteError::Full);
        EXPECT_TRUE(db.Writable());
        EXPECT_FALSE(db.SaveGame(bigger));
        EXPECT_EQ(db.LastWriteError(), store::TWriteError::Full);
        EXPECT_EQ(db.LoadGame().Game, saved);
    }
    EXPECT_EQ(db.Integrity(), "ok");
    EXPECT_TRUE(db.SaveGame(bigger));
    EXPECT_EQ(db.LastWriteError(), store::TWriteError::None);
    EXPECT_TRUE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false}));
    TStore next(f.Path);
    EXPECT_EQ(next.Open().Result, TOpenResult::Ready);
    EXPECT_EQ(next.LoadGame().Game, bigger);
}

// Another process holding the write lock: a write fails soon (SQLite's
// busy wait is short) and says so, and the next one, once the lock is
// free, succeeds.
TEST(StoreUnwritableTest, AWriteLockHeldElsewhereFailsSoonAsBusyAndTheNextWriteSucceeds)
{
    TFolder f;
    TStore db(f.Path);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    support::TScriptedGame game(pento::Board6x10, 4);
    ASSERT_TRUE(db.SaveGame(game.Next()));
    const TGameState next = game.Next();
    {
        support::TChild holder(STORE_CHILD, {"hold", f.Path});
        ASSERT_EQ(holder.ReadLine(), "holding");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(db.SaveGame(next));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(db.LastWriteError(), store::TWriteError::Busy);
        EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false}));
        EXPECT_EQ(db.LastWriteError(), store::TWriteError::Busy);
        EXPECT_TRUE(db.Writable());
    }
    EXPECT_TRUE(db.SaveGame(next));
    EXPECT_TRUE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false}));
    TStore other(f.Path);
    ASSERT_EQ(other.Open().Result, TOpenResult::Ready);
    EXPECT_EQ(other.LoadGame().Game, next);
}

// A read-only folder (0555) with a saved game in it, read by a child
// process; as root the child becomes nobody, whom the bits do stop.
TEST(StoreUnwritableTest, AReadOnlyFolderStillGivesTheSavedGame)
{
    TFolder f;
    const TGameState saved = MakeDatabase(f);
    ASSERT_EQ(chmod(f.Dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(f.Path.c_str(), 0555), 0);
    const std::string before = FileBytes(f.Db);
    support::TChild child(STORE_CHILD, {"read-only", f.Path});
    const std::string out = child.ReadAll();
    const std::optional<int> code = child.Wait();
    chmod(f.Path.c_str(), 0755);
    ASSERT_EQ(code, 0) << child.Errors();
    const std::string expected = "open CannotWrite\ngame " + std::to_string(saved.Step) + " " +
                                 std::to_string(saved.Steps.size()) + "\nsave false\nfinds 3\nrecord none\n";
    EXPECT_EQ(out, expected) << child.Errors();
    EXPECT_TRUE(FileBytes(f.Db) == before);
    EXPECT_EQ(support::FileNames(f.Path), std::vector<std::string>{"fivora.db"});
}
