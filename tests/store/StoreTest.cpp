// The store in one process: games saved and loaded back exactly, the record, challenges, preferences, another thread, and the probe.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <unistd.h>

#include "pento/Game.h"
#include "solve/Position.h"
#include "store/Keeper.h"
#include "store/Store.h"
#include "support/GameScript.h"
#include "support/ScriptedGame.h"
#include "support/StoreFiles.h"

using pento::TGameState;
using pento::TPentoGame;
using store::TOpenResult;
using store::TStore;

namespace {

std::string DataFolder(const support::TTempDir& dir)
{
    return dir.File("data");
}

// 2024-03-01 12:00 UTC, in milliseconds since 1970.
constexpr std::int64_t T0 = 1'709'294'400'000;
constexpr std::int64_t Minute = 60'000;

// What a store opened afresh on the folder loads.
std::optional<TGameState> LoadedFresh(const std::string& folder)
{
    TStore other(folder);
    if (other.Open().Result != TOpenResult::Ready)
        return std::nullopt;
    const store::TLoaded loaded = other.LoadGame();
    EXPECT_FALSE(loaded.Dropped);
    return loaded.Game;
}

std::int64_t StepRows(const std::string& folder)
{
    return support::RawInteger(folder + "/fivora.db", "SELECT count(*) FROM step").value_or(-1);
}

// States of every kind, each with what it is.
std::vector<std::pair<std::string, TGameState>> StatesOfEveryKind()
{
    std::vector<std::pair<std::string, TGameState>> states;
    for (const pento::TNamedBoard& named : pento::NamedBoards) {
        support::TScriptedGame game(named.Board, 7);
        TGameState s;
        for (int i = 0; i < 40; ++i)
            s = game.Next();
        states.emplace_back(std::string("a game on ") + named.Name, s);
    }
    TPentoGame g;
    EXPECT_EQ(support::Act(g, "holes L@0,0 L@3,3"), "");
    states.emplace_back("the hole chooser, two holes chosen", g.State());
    EXPECT_EQ(support::Act(g, "L@7,7 L@5,1 p0/0@1,2 p6/3@4,4"), "");
    states.emplace_back("four holes chosen and pieces on them", g.State());
    EXPECT_TRUE(g.Paste(pento::Rectangle(4, 16).With(0, 0, true).With(15, 0, true).With(0, 3, true).With(15, 3, true),
                        {{1, 0, 3, 1}, {0, 0, 8, 1}}));
    states.emplace_back("a pasted 4x16 board with holes", g.State());
    {
        support::TScriptedGame game(pento::Board6x10, 11, 400);
        TGameState s;
        while (s.Steps.size() < 350)
            s = game.Next();
        states.emplace_back("a history of 350 steps", s);
        TPentoGame back;
        EXPECT_EQ(back.SetState(s), pento::TStateProblem::None);
        for (int i = 0; i < 120; ++i)
            back.Undo();
        states.emplace_back("120 steps undone in a long history", back.State());
    }
    TGameState locked;
    locked.Board = pento::Board6x10;
    locked.Steps = {{{0, 0, 1, 1}, {4, 0, 5, 3}}, {{0, 0, 1, 1}, {4, 0, 5, 3}, {1, 1, 9, 2}}};
    locked.Step = 1;
    locked.Locked = 1u << 0 | 1u << 4;
    locked.Helped = true;
    locked.ElapsedMs = 123'456'789'012;
    locked.Orientations = {0, 1, 2, 3, 3, 2, 7, 6, 5, 4, 3, 7};
    locked.Challenge = "6x10-hard-48213";
    locked.Daily = "2026-12-18";
    states.emplace_back("a daily challenge: locked pieces, help and a long time", locked);
    TGameState fresh;
    states.emplace_back("a fresh game", fresh);
    return states;
}

}  // namespace

TEST(StoreGameTest, StatesOfEveryKindComeBackEqual)
{
    support::TTempDir dir;
    const std::string folder = DataFolder(dir);
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    EXPECT_FALSE(db.LoadGame().Game);
    for (const auto& [what, state] : StatesOfEveryKind()) {
        ASSERT_EQ(TPentoGame::Check(state), pento::TStateProblem::None) << what;
        ASSERT_TRUE(db.SaveGame(state)) << what;
        EXPECT_EQ(db.LoadGame().Game, state) << what;
        EXPECT_EQ(LoadedFresh(folder), state) << what;
        EXPECT_EQ(StepRows(folder), static_cast<std::int64_t>(state.Steps.size())) << what;
    }
}

// Every state a long game passes through, saved as the window saves it,
// comes back from a second store: the writing of only what changed leaves
// no stale row behind, across undo, redo, restarts and cut histories.
TEST(StoreGameTest, EveryStateOfALongGameComesBackFromAnotherStore)
{
    support::TTempDir dir;
    const std::string folder = DataFolder(dir);
    TStore db(folder);
    TStore reader(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    ASSERT_EQ(reader.Open().Result, TOpenResult::Ready);
    support::TScriptedGame game(pento::Board5x12, 3, 30);
    int cuts = 0;
    std::size_t before = 1;
    for (int i = 0; i < 400; ++i) {
        const TGameState s = game.Next();
        cuts += s.Steps.size() < before;
        before = s.Steps.size();
        ASSERT_TRUE(db.SaveGame(s)) << "action " << i;
        const store::TLoaded loaded = reader.LoadGame();
        ASSERT_EQ(loaded.Game, s) << "action " << i;
        ASSERT_FALSE(loaded.Dropped);
    }
    // The script did cut its history, and often.
    EXPECT_GT(cuts, 10);
}

TEST(StoreGameTest, ANewStepAfterUndoLeavesExactlyTheStepsBeforeIt)
{
    support::TTempDir dir;
    const std::string folder = DataFolder(dir);
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    TPentoGame g;
    ASSERT_EQ(support::Act(g, "p0/0@2,1 p1/0@7,4 p2/0@4,3 p3/0@10,2 p4/0@0,4"), "");
    ASSERT_TRUE(db.SaveGame(g.State()));
    ASSERT_EQ(StepRows(folder), 6);
    ASSERT_EQ(support::Act(g, "undo undo undo"), "");
    ASSERT_TRUE(db.SaveGame(g.State()));
    EXPECT_EQ(LoadedFresh(folder), g.State());
    EXPECT_EQ(StepRows(folder), 6);
    ASSERT_EQ(support::Act(g, "p9/0@6,2"), "");
    const TGameState cut = g.State();
    ASSERT_EQ(cut.Steps.size(), 4u);
    ASSERT_TRUE(db.SaveGame(cut));
    EXPECT_EQ(LoadedFresh(folder), cut);
    EXPECT_EQ(StepRows(folder), 4);
    // The same state again writes nothing and is no failure.
    EXPECT_TRUE(db.SaveGame(cut));
    EXPECT_EQ(LoadedFresh(folder), cut);
}

// Two windows on one file: whichever saved last is the saved game, whole.
TEST(StoreGameTest, TwoStoresSavingByTurnsEachLeaveTheirOwnGameWhole)
{
    support::TTempDir dir;
    const std::string folder = DataFolder(dir);
    TStore a(folder);
    TStore b(folder);
    ASSERT_EQ(a.Open().Result, TOpenResult::Created);
    ASSERT_EQ(b.Open().Result, TOpenResult::Ready);
    support::TScriptedGame gameA(pento::Board6x10, 21, 60);
    support::TScriptedGame gameB(pento::Board3x20, 22, 60);
    for (int round = 0; round < 60; ++round) {
        for (int i = 0; i < 3; ++i) {
            const TGameState s = gameA.Next();
            ASSERT_TRUE(a.SaveGame(s));
            ASSERT_EQ(LoadedFresh(folder), s) << "round " << round;
        }
        const TGameState s = gameB.Next();
        ASSERT_TRUE(b.SaveGame(s));
        ASSERT_EQ(LoadedFresh(folder), s) << "round " << round;
    }
}

TEST(StoreGameTest, AStateThatIsNoGameIsNotSaved)
{
    support::TTempDir dir;
    TStore db(DataFolder(dir));
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    TGameState good;
    good.Steps = {{}, {{0, 0, 2, 1}}};
    good.Step = 1;
    ASSERT_TRUE(db.SaveGame(good));
    TGameState bad = good;
    bad.Steps[1][0].Piece = 12;
    EXPECT_FALSE(db.SaveGame(bad));
    EXPECT_TRUE(db.Writable());
    EXPECT_EQ(db.LoadGame().Game, good);
}

TEST(StoreGameTest, AStoreNotOpenedSavesNothingAndReadsNothing)
{
    support::TTempDir dir;
    TStore db(DataFolder(dir));
    // Before Open.
    EXPECT_FALSE(db.Writable());
    EXPECT_FALSE(db.SaveGame(TGameState{}));
    EXPECT_FALSE(db.LoadGame().Game);
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false}));
    EXPECT_EQ(db.LastWriteError(), store::TWriteError::ReadOnly);
    EXPECT_TRUE(db.Integrity().empty());
    EXPECT_FALSE(support::Exists(DataFolder(dir)));
}

TEST(StoreOpenTest, ADatabaseIsCreatedOnceAndReadyAfter)
{
    support::TTempDir dir;
    const std::string folder = dir.File("a/b/data");
    {
        TStore db(folder);
        const store::TOpened opened = db.Open();
        EXPECT_EQ(opened.Result, TOpenResult::Created);
        EXPECT_TRUE(opened.KeptAs.empty());
        EXPECT_FALSE(opened.LostGame || opened.LostRecord);
        EXPECT_EQ(db.Path(), folder + "/fivora.db");
        EXPECT_EQ(db.Integrity(), "ok");
        // Opened again by the same store.
        EXPECT_EQ(db.Open().Result, TOpenResult::Ready);
    }
    TStore again(folder);
    EXPECT_EQ(again.Open().Result, TOpenResult::Ready);
    EXPECT_EQ(support::RawText(again.Path(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(support::RawInteger(again.Path(), "PRAGMA user_version"), store::SchemaVersion());
    // Nothing but the database (and, while it is open, its WAL and index) in the folder.
    for (const std::string& f : support::FileNames(folder))
        EXPECT_TRUE(f == "fivora.db" || f == "fivora.db-wal" || f == "fivora.db-shm") << f;
}

// A database made by an Open that was killed is left under a name of its
// own; a later Open removes it once it is an hour old, and only then.
// What a run killed while it made a database left: at the next start a
// whole one is taken when there is no file, anything else of a process
// that is gone is removed at once, and the work of one that still runs is
// left to it.
TEST(StoreOpenTest, TemporariesOfAKilledRunAreSettledAtTheNextStart)
{
    // A database made whole, with a game in it, to stand for one a killed run made.
    support::TTempDir made;
    support::TScriptedGame game(pento::Board5x12, 3);
    TGameState saved;
    {
        TStore db(made.Path());
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(db.SaveGame(saved = game.Next()));
    }
    const std::string whole = support::FileBytes(made.File("fivora.db"));
    // The process id of a program that has ended.
    support::TChild ended("/bin/true", {});
    ASSERT_EQ(ended.Wait(), 0);
    const std::string gone = std::to_string(ended.Pid()), alive = std::to_string(getpid());

    const struct {
        const char* what;
        bool withFile;  // a fivora.db is there already
        std::string name, bytes;
        bool kept;      // still there after the start
        bool taken;     // it became fivora.db
    } cases[] = {
        {"a whole database of a process that is gone, and no file", false, "fivora.db.new-" + gone + "-a1", whole, false, true},
        {"a partial one of a process that is gone", false, "fivora.db.new-" + gone + "-b2", "partial", false, false},
        {"a whole one beside a file", true, "fivora.db.new-" + gone + "-c3", whole, false, false},
        {"a repaired copy for a file that is not there any more", true, "fivora.db.new-" + gone + "-d4.repair-1-k", whole, false, false},
        {"one a running process is making", false, "fivora.db.new-" + alive + "-e5", "partial", true, false},
        {"another program's file", false, "notes.new-1", "partial", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::TTempDir dir;
        const std::string folder = DataFolder(dir);
        if (c.withFile) {
            TStore first(folder);
            ASSERT_EQ(first.Open().Result, TOpenResult::Created);
        } else {
            ASSERT_TRUE(std::filesystem::create_directories(folder));
        }
        const std::string path = folder + "/" + c.name;
        ASSERT_TRUE(support::WriteBytes(path, c.bytes));
        TStore db(folder);
        const TOpenResult opened = db.Open().Result;
        EXPECT_EQ(support::Exists(path), c.kept);
        EXPECT_EQ(opened, c.taken || c.withFile ? TOpenResult::Ready : TOpenResult::Created);
        EXPECT_EQ(db.LoadGame().Game, c.taken ? std::optional<TGameState>(saved) : std::nullopt);
        for (const std::string& name : support::FileNames(folder))
            EXPECT_TRUE(name.rfind("fivora.db", 0) != 0 || name == "fivora.db" || name == "fivora.db-wal" ||
                        name == "fivora.db-shm" || name == c.name)
                << name;
    }
}

TEST(StoreRecordTest, CompletionsGiveNewAndFoundAndTheFirstFindOfEachNumber)
{
    support::TTempDir dir;
    TStore db(DataFolder(dir));
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    const struct {
        pento::TBoard board;
        int number;
        int minutes;  // after T0
        std::int64_t ms;
        bool helped;
        bool isNew;
        int found;
    } steps[] = {
        {pento::Board6x10, 7, 0, 90'000, true, true, 1},
        {pento::Board6x10, 7, 10, 60'000, false, false, 1},
        {pento::Board6x10, 2, 20, 120'000, false, true, 2},
        {pento::Board5x12, 7, 30, 30'000, false, true, 1},
        {pento::Board8x8Centre, 7, 40, 45'000, false, true, 1},
        {pento::Board6x10, 2, 50, 50'000, true, false, 2},
        {pento::Board6x10, 2339, 60, 200'000, false, true, 3},
    };
    for (const auto& s : steps) {
        const auto recorded = db.RecordSolved({s.board, s.number, T0 + s.minutes * Minute, s.ms, s.helped});
        ASSERT_TRUE(recorded) << s.minutes;
        EXPECT_EQ(recorded->New, s.isNew) << s.minutes;
        EXPECT_EQ(recorded->Found, s.found) << s.minutes;
    }
    const std::vector<store::TFind> finds6x10 = {
        {2, T0 + 20 * Minute, 120'000, false}, {7, T0, 90'000, true}, {2339, T0 + 60 * Minute, 200'000, false}};
    EXPECT_EQ(db.Finds(pento::Board6x10), finds6x10);
    EXPECT_EQ(db.Finds(pento::Board5x12).size(), 1u);
    EXPECT_EQ(db.Finds(pento::Board8x8Centre).size(), 1u);
    // The same squares, but another board.
    EXPECT_TRUE(db.Finds(pento::Board8x8NoCorners).empty());
    EXPECT_TRUE(db.Finds(pento::Board3x20).empty());
    // Help counts for the find, not for the time: 50 s was helped.
    EXPECT_EQ(db.BestTime(pento::Board6x10), (store::TFind{7, T0 + 10 * Minute, 60'000, false}));
    EXPECT_EQ(db.BestTime(pento::Board5x12)->Ms, 30'000);
    EXPECT_FALSE(db.BestTime(pento::Board3x20));
    ASSERT_TRUE(db.RecordSolved({pento::Board3x20, 1, T0, 10, true}));
    EXPECT_FALSE(db.BestTime(pento::Board3x20));
    // A completion earlier in time than the first find, recorded after it, is the first find.
    ASSERT_TRUE(db.RecordSolved({pento::Board6x10, 2339, T0 - Minute, 1'000, true}));
    EXPECT_EQ(db.Finds(pento::Board6x10).back(), (store::TFind{2339, T0 - Minute, 1'000, true}));
    // No completion: none, and nothing written.
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 0, T0, 1, false}));
    EXPECT_FALSE(db.RecordSolved({pento::TBoard{0, 5, 0}, 1, T0, 1, false}));
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, -1, false}));
    EXPECT_EQ(db.Finds(pento::Board6x10).size(), 3u);
    EXPECT_TRUE(db.Writable());
}

// Rows another program (or a fault) put there are passed over; every other row still counts.
TEST(StoreRecordTest, RowsThatAreNoCompletionArePassedOver)
{
    support::TTempDir dir;
    const std::string folder = DataFolder(dir);
    {
        TStore db(folder);
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        ASSERT_TRUE(db.RecordSolved({pento::Board6x10, 5, T0, 70'000, false}));
    }
    const std::string path = folder + "/fivora.db";
    ASSERT_EQ(support::RawSql(path, {"INSERT INTO solved (board, number, at, ms, helped) VALUES "
                                     "('6x10', 0, 0, 10, 0), ('6x10', -3, 0, 10, 0), "
                                     "('6x10', 4, 0, -10, 0), ('6x10', 4, 0, 10, 2), "
                                     "('6X10', 9, 0, 10, 0), ('6x10', 8, 0, 20000, 0)"}),
              "");
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Ready);
    const std::vector<store::TFind> finds = db.Finds(pento::Board6x10);
    ASSERT_EQ(finds.size(), 2u);
    EXPECT_EQ(finds[0].Number, 5);
    EXPECT_EQ(finds[1], (store::TFind{8, 0, 20'000, false}));
    EXPECT_EQ(db.BestTime(pento::Board6x10)->Number, 8);
    const auto recorded = db.RecordSolved({pento::Board6x10, 4, T0, 1, false});
    ASSERT_TRUE(recorded);
    EXPECT_TRUE(recorded->New);
    EXPECT_EQ(recorded->Found, 3);
}

namespace {

// The day `ago` days before 2024-06-15, as YYYY-MM-DD.
std::string DaysBefore(int ago)
{
    using namespace std::chrono;
    const year_month_day day{sys_days(year{2024} / June / 15) - days{ago}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

}  // namespace

TEST(StoreChallengeTest, DistinctCodesAreCountedAndDailyStreaksEndTodayOrYesterday)
{
    const std::string today = DaysBefore(0);
    const struct {
        const char* what;
        std::vector<int> daysAgo;  // daily challenges solved, days before today
        int streak;
    } cases[] = {
        {"none", {}, 0},
        {"today", {0}, 1},
        {"yesterday, today not yet", {1}, 1},
        {"the last three days", {0, 1, 2}, 3},
        {"a gap ends it", {1, 2, 4, 5, 6}, 2},
        {"today after a gap", {0, 2, 3}, 1},
        {"the day before yesterday only", {2}, 0},
        {"twice on one day", {0, 0, 1}, 2},
        {"a day still to come counts for nothing", {-1}, 0},
        {"across a month's end", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 17},
    };
    for (const auto& c : cases) {
        support::TTempDir dir;
        TStore db(DataFolder(dir));
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        for (int ago : c.daysAgo)
            ASSERT_TRUE(db.RecordChallenge({"D-" + std::to_string(ago), T0 - ago * 1440 * Minute, 1000, false, DaysBefore(ago)}));
        // Challenges that are not daily ones count for no streak.
        ASSERT_TRUE(db.RecordChallenge({"plain", T0, 1, true, ""}));
        ASSERT_TRUE(db.RecordChallenge({"plain", T0 + Minute, 1, false, ""}));
        EXPECT_EQ(db.DailyStreak(today), c.streak) << c.what;
        std::set<int> distinct(c.daysAgo.begin(), c.daysAgo.end());
        EXPECT_EQ(db.ChallengesSolved(), static_cast<int>(distinct.size()) + 1) << c.what;
    }
}

TEST(StoreChallengeTest, AChallengeWithoutACodeOrWithAStrangeDayIsRefused)
{
    support::TTempDir dir;
    TStore db(DataFolder(dir));
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    EXPECT_FALSE(db.RecordChallenge({"", T0, 1, false, ""}));
    for (const char* day : {"2024-02-30", "2024-6-15", "15.06.2024", "2024-06-15 ", "yesterday"})
        EXPECT_FALSE(db.RecordChallenge({"c", T0, 1, false, day})) << day;
    EXPECT_EQ(db.ChallengesSolved(), 0);
    EXPECT_EQ(db.DailyStreak("2024-13-01"), 0);
    EXPECT_TRUE(db.Writable());
}

TEST(StorePreferenceTest, PreferencesAreKeptAndReplaced)
{
    support::TTempDir dir;
    const std::string folder = DataFolder(dir);
    {
        TStore db(folder);
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        EXPECT_FALSE(db.Preference("board"));
        EXPECT_TRUE(db.Preferences().empty());
        ASSERT_TRUE(db.SetPreference("board", "6x10"));
        ASSERT_TRUE(db.SetPreference("board", "8x8/0000001818000000"));
        ASSERT_TRUE(db.SetPreference("name", ""));
        ASSERT_TRUE(db.SetPreference("ünïcode", "✓"));
    }
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Ready);
    EXPECT_EQ(db.Preference("board"), "8x8/0000001818000000");
    EXPECT_EQ(db.Preference("name"), "");
    EXPECT_EQ(db.Preference("ünïcode"), "✓");
    EXPECT_FALSE(db.Preference("Board"));
    const std::map<std::string, std::string> all = {
        {"board", "8x8/0000001818000000"}, {"name", ""}, {"ünïcode", "✓"}};
    EXPECT_EQ(db.Preferences(), all);
}

// A long session: the log is folded into the file as it goes, and the
// file beside the database never grows past a bound.
TEST(StoreWalTest, TheLogStaysSmallThroughALongSession)
{
    constexpr std::int64_t LogLimit = 1 << 20;
    support::TTempDir dir;
    const std::string folder = DataFolder(dir);
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    support::TScriptedGame game(pento::Board6x10, 31);
    std::int64_t largest = 0;
    TGameState last;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(db.SaveGame(last = game.Next())) << i;
        largest = std::max(largest, support::FileSize(folder + "/fivora.db-wal"));
    }
    EXPECT_GT(largest, 0);
    EXPECT_LT(largest, LogLimit);
    EXPECT_EQ(LoadedFresh(folder), last);
}

// The store moves to a thread of its own: made on one, used on another.
TEST(StoreThreadTest, AStoreMadeOnOneThreadWorksOnAnother)
{
    support::TTempDir dir;
    const std::string folder = DataFolder(dir);
    auto db = std::make_unique<TStore>(folder);
    ASSERT_EQ(db->Open().Result, TOpenResult::Created);
    support::TScriptedGame game(pento::Board6x10, 3);
    TGameState last;
    std::thread writer([&] {
        for (int i = 0; i < 50; ++i)
            if (!db->SaveGame(last = game.Next()))
                return;
        db->RecordSolved({pento::Board6x10, 9, T0, 1, false});
    });
    writer.join();
    EXPECT_EQ(LoadedFresh(folder), last);
    EXPECT_EQ(db->Finds(pento::Board6x10).size(), 1u);
    std::thread closer([&] { db.reset(); });
    closer.join();
    EXPECT_EQ(LoadedFresh(folder), last);
}

namespace {

// What the probe says: its exit code, standard output and standard error.
struct TProbed {
    std::optional<int> Code;
    std::string Out;
    std::string Err;
};

TProbed Probe(const std::vector<std::string>& arguments)
{
    support::TChild probe(STORE_PROBE, arguments);
    TProbed probed;
    probed.Out = probe.ReadAll();
    probed.Code = probe.Wait();
    probed.Err = probe.Errors();
    return probed;
}

}  // namespace

// The probe prints what the store keeps, the board lettered as fivora-solve letters it.
TEST(StoreProbeTest, PrintsTheCurrentBoardTheStepAndTheIntegrity)
{
    support::TTempDir dir;
    const std::string folder = dir.File("a folder with spaces");
    TPentoGame g;
    ASSERT_EQ(support::Act(g, "grid8x8c p0/0@2,1 p1/1@0,2 p6/0@6,6 p9/0@5,1 undo"), "");
    {
        TStore db(folder);
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        ASSERT_TRUE(db.SaveGame(g.State()));
    }
    const std::optional<solve::TPosition> position = solve::PositionFromGame(g);
    ASSERT_TRUE(position);
    const TProbed probed = Probe({folder});
    EXPECT_EQ(probed.Code, 0) << probed.Err;
    EXPECT_EQ(probed.Out, solve::PositionText(*position) + "step 3 of 5\nintegrity ok\n");
}

// With --finds, a board's solutions in the record, whatever game is saved:
// each number once, helped as its first completion was, no other board's.
TEST(StoreProbeTest, PrintsTheSolutionsOfABoardInTheRecord)
{
    support::TTempDir dir;
    const std::string folder = DataFolder(dir);
    {
        TStore db(folder);
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        ASSERT_TRUE(db.RecordSolved({pento::Board3x20, 2, T0, 1'000, false}));
        ASSERT_TRUE(db.RecordSolved({pento::Board3x20, 1, T0 + Minute, 1'000, true}));
        ASSERT_TRUE(db.RecordSolved({pento::Board3x20, 2, T0 + 2 * Minute, 1'000, true}));
        ASSERT_TRUE(db.RecordSolved({pento::Board8x8Centre, 5, T0, 1'000, false}));
        ASSERT_TRUE(db.RecordSolved({pento::Board8x8NoCorners, 6, T0, 1'000, false}));
    }
    const struct {
        const char* board;
        const char* says;
    } cases[] = {
        {"3x20", "solution 1 helped\nsolution 2\n"},
        {"8x8/0000001818000000", "solution 5\n"},
        {"6x10", ""},
    };
    for (const auto& c : cases) {
        const TProbed probed = Probe({"--finds", c.board, folder});
        EXPECT_EQ(probed.Code, 0) << c.board << ": " << probed.Err;
        EXPECT_EQ(probed.Out, std::string(c.says) + "integrity ok\n") << c.board;
    }
}

TEST(StoreProbeTest, SaysInOneLineWhyThereIsNothingToPrint)
{
    support::TTempDir dir;
    const std::string empty = dir.File("empty");
    const std::string none = dir.File("none");
    ASSERT_TRUE(std::filesystem::create_directories(empty));
    {
        TStore db(dir.File("no-game"));
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    }
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{}, "usage"},
        {{empty, none}, "usage"},
        {{empty}, "no database"},
        {{none}, "no database"},
        {{dir.File("no-game")}, "no game is saved"},
        {{"--finds", empty}, "usage"},
        {{"--find", "3x20", empty}, "usage"},
        {{"--finds", "3X20", empty}, "no board key"},
        {{"--finds", "3x20", none}, "no database"},
    };
    for (const auto& c : cases) {
        const TProbed probed = Probe(c.arguments);
        EXPECT_NE(probed.Code, 0) << c.says;
        EXPECT_NE(probed.Err.find(c.says), std::string::npos) << probed.Err;
        EXPECT_EQ(std::count(probed.Err.begin(), probed.Err.end(), '\n'), 1) << probed.Err;
        EXPECT_TRUE(probed.Out.empty()) << c.says;
    }
    // It made no database where there was none.
    EXPECT_FALSE(support::Exists(empty + "/fivora.db"));
    EXPECT_FALSE(support::Exists(none));
}

// A keeper opens the file twice in one process, to read and to write. Another
// program that opens and closes it meanwhile must not take its log away: the
// writes after it are in the file.
TEST(StoreProbeTest, AnotherProgramClosingLeavesTheKeepersLog)
{
    support::TTempDir dir;
    support::TScriptedGame game(pento::Board6x10, 9);
    store::TKeeper keeper(dir.Path());
    ASSERT_EQ(keeper.Open().Result, TOpenResult::Created);
    keeper.SaveGame(game.Next());
    ASSERT_TRUE(keeper.Flush(std::chrono::seconds(10)));
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(Probe({dir.Path()}).Code, 0);
        const TGameState next = game.Next();
        keeper.SaveGame(next);
        ASSERT_TRUE(keeper.Flush(std::chrono::seconds(10)));
        EXPECT_TRUE(support::Exists(dir.File("fivora.db-wal")));
        EXPECT_EQ(LoadedFresh(dir.Path()), next) << "round " << round;
    }
}

// A find is its solution's text, whatever number a solver gives it; one kept
// without a text (by an earlier version) is the solution its number is. The
// keeper, answering from what waits, says what the store says.
TEST(StoreRecordTest, AFindIsItsSolutionsTextAndWithoutOneItsNumber)
{
    const std::string a(60, 'A'), b(60, 'B'), c(60, 'C');
    const struct {
        int number;
        std::string text;
        bool isNew;
        int found;
    } steps[] = {
        {7, a, true, 1},
        {8, a, false, 1},  // the same solution under another number
        {7, b, true, 2},   // another solution under the same number
        {9, "", true, 3},
        {9, c, false, 3},  // a text for the number kept without one
        {3, "", true, 4},
        {3, "", false, 4},
    };
    support::TTempDir dir, other;
    TStore db(DataFolder(dir));
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    store::TKeeper keeper(DataFolder(other));
    ASSERT_EQ(keeper.Open().Result, TOpenResult::Created);
    // Nothing the keeper takes is written: it answers from what waits.
    support::TLockHolder holder(keeper.Path());
    ASSERT_TRUE(holder.Held());
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.number) + " " + s.text.substr(0, 1));
        const store::TSolve solve{pento::Board6x10, s.number, T0, 1000, false, s.text};
        const auto stored = db.RecordSolved(solve);
        const auto kept = keeper.RecordSolved(solve);
        ASSERT_TRUE(stored && kept);
        EXPECT_EQ(stored->New, s.isNew);
        EXPECT_EQ(stored->Found, s.found);
        EXPECT_EQ(kept->New, s.isNew);
        EXPECT_EQ(kept->Found, s.found);
    }
    EXPECT_EQ(db.Finds(pento::Board6x10).size(), 4u);
    EXPECT_EQ(keeper.Finds(pento::Board6x10).size(), 4u);
    // A text that is not a solution of the board is refused.
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false, std::string(59, 'A')}));
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false, std::string(59, 'A') + "#"}));
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false, std::string(59, 'A') + "a"}));
}
