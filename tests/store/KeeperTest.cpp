// Writes that wait for a lock, a newer file never written, and an end that does not hang.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <chrono>
#include <cstdio>
#include <thread>

#include "store/Keeper.h"
#include "support/ScriptedGame.h"
#include "support/StoreFiles.h"

using namespace std::chrono_literals;
using store::TKeeper;
using support::Eventually;
using support::TLockHolder;

namespace {

store::TSolve Find(int number, std::int64_t ms = 60000)
{
    return {pento::Board6x10, number, 1'800'000'000'000, ms, false};
}

}  // namespace

TEST(KeeperTest, WritesWaitForTheLockAndAreAllMadeWhenItGoes)
{
    support::TTempDir folder;
    std::atomic<int> told{0};
    TKeeper keeper(folder.Path(), [&] { ++told; });
    keeper.RetryWait = 20ms;
    ASSERT_EQ(keeper.Open().Result, store::TOpenResult::Created);

    TLockHolder holder(keeper.Path());
    ASSERT_TRUE(holder.Held());
    support::TScriptedGame game(pento::Board6x10, 3);
    pento::TGameState last;
    for (int i = 0; i < 30; ++i) {
        last = game.Next();
        keeper.SaveGame(last);
    }
    // Answered at once, from the record and what waits.
    const auto first = keeper.RecordSolved(Find(5));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->New);
    EXPECT_EQ(first->Found, 1);
    const auto again = keeper.RecordSolved(Find(5, 30000));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->New);
    EXPECT_EQ(keeper.RecordSolved(Find(9))->Found, 2);
    keeper.RecordChallenge({"6x10-easy-5", 1'800'000'000'000, 1000, false, "2026-12-16"});
    keeper.SetPreference("language", "fr");
    EXPECT_TRUE(Eventually([&] { return keeper.Stalled(); }));
    EXPECT_EQ(keeper.Why(), store::TWriteError::Busy);
    EXPECT_EQ(keeper.Finds(pento::Board6x10).size(), 2u);
    EXPECT_EQ(keeper.BestTime(pento::Board6x10)->Ms, 30000);
    EXPECT_EQ(keeper.DailyStreak("2026-12-16"), 1);
    EXPECT_EQ(keeper.Preference("language"), "fr");

    holder.Release();
    ASSERT_TRUE(keeper.Flush(10s));
    EXPECT_TRUE(Eventually([&] { return !keeper.Stalled(); }));
    // Told of the stall and of its end, from the writer's thread after it writes.
    EXPECT_TRUE(Eventually([&] { return told.load() >= 2; }));

    // All of it in the file, the newest game among the games.
    store::TStore fresh(folder.Path());
    ASSERT_EQ(fresh.Open().Result, store::TOpenResult::Ready);
    EXPECT_EQ(fresh.LoadGame().Game, last);
    const auto finds = fresh.Finds(pento::Board6x10);
    ASSERT_EQ(finds.size(), 2u);
    EXPECT_EQ(finds[0].Number, 5);
    EXPECT_EQ(finds[1].Number, 9);
    EXPECT_EQ(fresh.BestTime(pento::Board6x10)->Ms, 30000);
    EXPECT_EQ(fresh.ChallengesSolved(), 1);
    EXPECT_EQ(fresh.Preference("language"), "fr");
}

TEST(KeeperTest, ANewerFileIsReadAndNeverWritten)
{
    support::TTempDir folder;
    {
        store::TStore s(folder.Path());
        ASSERT_EQ(s.Open().Result, store::TOpenResult::Created);
        ASSERT_TRUE(s.RecordSolved(Find(4)));
    }
    const std::string path = folder.Path() + "/fivora.db";
    ASSERT_EQ(support::RawSql(path, {"PRAGMA user_version = 99"}), "");
    const auto bytes = support::FileBytes(path);

    TKeeper keeper(folder.Path());
    EXPECT_EQ(keeper.Open().Result, store::TOpenResult::Newer);
    EXPECT_FALSE(keeper.Writing());
    EXPECT_EQ(keeper.Finds(pento::Board6x10).size(), 1u);
    EXPECT_FALSE(keeper.RecordSolved(Find(7)));
    keeper.SaveGame(pento::TGameState{});
    keeper.SetPreference("language", "de");
    EXPECT_TRUE(keeper.Flush(1s));
    EXPECT_EQ(support::FileBytes(path), bytes);
}

TEST(KeeperTest, TheEndWaitsOnlySoLongForALockAndLosesNothingMade)
{
    support::TTempDir folder;
    // Made after the keeper and let go after it is gone.
    std::optional<TLockHolder> holder;
    {
        TKeeper keeper(folder.Path());
        keeper.RetryWait = 20ms;
        keeper.CloseWait = 200ms;
        ASSERT_EQ(keeper.Open().Result, store::TOpenResult::Created);
        keeper.RecordSolved(Find(1));
        ASSERT_TRUE(keeper.Flush(10s));
        holder.emplace(keeper.Path());
        keeper.RecordSolved(Find(2));
        EXPECT_TRUE(Eventually([&] { return keeper.Stalled(); }));
        // The keeper goes while the lock is still held.
    }
    holder.reset();
    store::TStore fresh(folder.Path());
    ASSERT_EQ(fresh.Open().Result, store::TOpenResult::Ready);
    EXPECT_EQ(fresh.Integrity(), "ok");
    ASSERT_EQ(fresh.Finds(pento::Board6x10).size(), 1u);
    EXPECT_EQ(fresh.Finds(pento::Board6x10)[0].Number, 1);
}

// A player who quits without what waits: the keeper says what that is,
// drops it and ends at once, though the lock is still held; nothing of it
// is written afterwards, and what was made before stays.
TEST(KeeperTest, AbandonSaysWhatWaitsAndDropsIt)
{
    support::TTempDir folder;
    TKeeper keeper(folder.Path());
    keeper.RetryWait = 20ms;
    ASSERT_EQ(keeper.Open().Result, store::TOpenResult::Created);
    keeper.RecordSolved(Find(1));
    ASSERT_TRUE(keeper.Flush(10s));
    EXPECT_EQ(keeper.Pending(), store::TPending{});

    TLockHolder holder(keeper.Path());
    ASSERT_TRUE(holder.Held());
    support::TScriptedGame game(pento::Board6x10, 3);
    keeper.SaveGame(game.Next());
    keeper.RecordSolved(Find(2));
    keeper.RecordSolved(Find(3));
    keeper.RecordChallenge({"6x10-easy-5", 1'800'000'000'000, 1000, false, ""});
    keeper.SetPreference("language", "fr");
    keeper.SaveGame(game.Next());
    EXPECT_TRUE(Eventually([&] { return keeper.Stalled(); }));
    const store::TPending waiting{2, 1, 1, true};
    EXPECT_EQ(keeper.Pending(), waiting);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(keeper.Abandon(), waiting);
    EXPECT_LT(std::chrono::steady_clock::now() - start, keeper.CloseWait);
    EXPECT_EQ(keeper.Pending(), store::TPending{});
    EXPECT_FALSE(keeper.Writing());
    // Taken no more.
    keeper.SaveGame(game.Next());
    EXPECT_EQ(keeper.Pending(), store::TPending{});
    holder.Release();
    std::this_thread::sleep_for(100ms);
    store::TStore fresh(folder.Path());
    ASSERT_EQ(fresh.Open().Result, store::TOpenResult::Ready);
    ASSERT_EQ(fresh.Finds(pento::Board6x10).size(), 1u);
    EXPECT_EQ(fresh.Finds(pento::Board6x10)[0].Number, 1);
    EXPECT_FALSE(fresh.LoadGame().Game);
    EXPECT_EQ(fresh.ChallengesSolved(), 0);
    EXPECT_FALSE(fresh.Preference("language"));
}

// The process ends in the middle of a step: what the keepers were given,
// held writes too, is written within the chance, what a lock keeps back
// is dropped when it is over, and no writer runs after.
TEST(KeeperTest, EndAllWritesWhatItCanThenStopsEveryWriter)
{
    support::TTempDir free, locked;
    TKeeper first(free.Path()), second(locked.Path());
    for (TKeeper* keeper : {&first, &second}) {
        keeper->RetryWait = 20ms;
        ASSERT_EQ(keeper->Open().Result, store::TOpenResult::Created);
    }
    TLockHolder holder(second.Path());
    ASSERT_TRUE(holder.Held());
    // A step that never ends: its find is held for the game that never comes.
    first.Hold();
    first.RecordSolved(Find(4));
    second.RecordSolved(Find(5));
    EXPECT_TRUE(Eventually([&] { return second.Stalled(); }));

    const auto start = std::chrono::steady_clock::now();
    TKeeper::EndAll(300ms);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 5s);
    EXPECT_EQ(first.Pending(), store::TPending{});
    EXPECT_EQ(second.Pending(), store::TPending{});
    EXPECT_FALSE(first.Writing());
    holder.Release();
    std::this_thread::sleep_for(100ms);
    store::TStore made(free.Path()), dropped(locked.Path());
    ASSERT_EQ(made.Open().Result, store::TOpenResult::Ready);
    ASSERT_EQ(dropped.Open().Result, store::TOpenResult::Ready);
    EXPECT_EQ(made.Finds(pento::Board6x10).size(), 1u);
    EXPECT_TRUE(dropped.Finds(pento::Board6x10).empty());
}

// exit() from anywhere (Qt ends the program when its display goes) while
// the writer opens its file or writes: nothing it reads is freed under it.
// The exit comes a little later each round, so that some round meets the
// writer at work however fast the machine is.
TEST(KeeperDeathTest, AnExitWhileTheWriterWorksFreesNothingUnderIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    support::TTempDir folder;
    support::TScriptedGame game(pento::Board6x10, 3);
    const pento::TGameState state = game.Next();
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EXIT(
            {
                auto* keeper = new TKeeper(folder.Path());
                keeper->Open();
                keeper->SaveGame(state);
                std::this_thread::sleep_for(round * 250us);
                std::exit(0);
            },
            testing::ExitedWithCode(0), "^$");
    }
}

// A game read back at a start, then each step saved: every one is in the
// file once made, as the next start reads it.
TEST(KeeperTest, EachStepAfterAStartIsWritten)
{
    support::TTempDir folder;
    support::TScriptedGame game(pento::Board6x10, 5);
    std::vector<pento::TGameState> states;
    for (int i = 0; i < 40; ++i)
        states.push_back(game.Next());
    {
        store::TStore first(folder.Path());
        ASSERT_EQ(first.Open().Result, store::TOpenResult::Created);
        ASSERT_TRUE(first.SaveGame(states[19]));
    }
    TKeeper keeper(folder.Path());
    ASSERT_EQ(keeper.Open().Result, store::TOpenResult::Ready);
    ASSERT_EQ(keeper.LoadGame().Game, states[19]);
    for (int i = 20; i < 40; ++i) {
        SCOPED_TRACE("state " + std::to_string(i));
        keeper.SaveGame(states[static_cast<std::size_t>(i)]);
        // Now and then steps come faster than the writer.
        if (i % 3 == 0)
            continue;
        ASSERT_TRUE(keeper.Flush(10s));
        store::TStore next(folder.Path());
        ASSERT_EQ(next.Open().Result, store::TOpenResult::Ready);
        ASSERT_EQ(next.LoadGame().Game, states[static_cast<std::size_t>(i)]);
    }
}

// A start that cannot write (a full disk, a program holding every lock of
// the file) is tried again like any later failure: finds made meanwhile
// are new, seen by reads, said to wait, and written once the store can
// write; and the failed start leaves no file of its own behind.
TEST(KeeperTest, AStartThatCannotWriteIsTriedAgainAndLosesNothing)
{
    const struct {
        const char* what;
        bool exclusiveLock;
    } cases[] = {{"a full disk", false}, {"a lock held in exclusive mode", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::TTempDir folder;
        const std::string path = folder.Path() + "/fivora.db";
        std::optional<support::TChild> holder;
        std::optional<support::TFileSizeLimit> full;
        std::vector<std::string> before;
        if (c.exclusiveLock) {
            ASSERT_EQ(store::TStore(folder.Path()).Open().Result, store::TOpenResult::Created);
            holder.emplace(STORE_CHILD, std::vector<std::string>{"hold", folder.Path(), "exclusive"});
            ASSERT_EQ(holder->ReadLine(), "holding");
            before = support::FileNames(folder.Path());
        } else {
            full.emplace(0);
            ASSERT_TRUE(full->ok);
        }
        std::atomic<int> told{0};
        TKeeper keeper(folder.Path(), [&] { ++told; });
        keeper.RetryWait = 20ms;
        EXPECT_EQ(keeper.Open().Result, store::TOpenResult::CannotWrite);
        EXPECT_TRUE(keeper.Writing());
        EXPECT_EQ(support::FileNames(folder.Path()), before);

        support::TScriptedGame game(pento::Board6x10, 8);
        pento::TGameState last;
        for (int i = 0; i < 5; ++i)
            keeper.SaveGame(last = game.Next());
        const auto recorded = keeper.RecordSolved(Find(12));
        ASSERT_TRUE(recorded);
        EXPECT_TRUE(recorded->New);
        EXPECT_EQ(recorded->Found, 1);
        keeper.SetPreference("language", "es");
        EXPECT_TRUE(Eventually([&] { return keeper.Stalled(); }));
        EXPECT_EQ(keeper.Finds(pento::Board6x10).size(), 1u);
        EXPECT_EQ(keeper.Pending(), (store::TPending{1, 0, 1, true}));

        full.reset();
        holder.reset();
        ASSERT_TRUE(keeper.Flush(10s));
        EXPECT_TRUE(Eventually([&] { return !keeper.Stalled(); }));
        EXPECT_TRUE(Eventually([&] { return told.load() >= 2; }));
        EXPECT_EQ(keeper.Finds(pento::Board6x10).size(), 1u);
        EXPECT_FALSE(keeper.RecordSolved(Find(12))->New);
        store::TStore fresh(folder.Path());
        ASSERT_EQ(fresh.Open().Result, store::TOpenResult::Ready);
        EXPECT_EQ(fresh.LoadGame().Game, last);
        EXPECT_EQ(fresh.Preference("language"), "es");
        ASSERT_TRUE(keeper.Flush(10s));
        EXPECT_EQ(fresh.Finds(pento::Board6x10).size(), 1u);
    }
}

// What waits can be given up, and is said: the close of a player who quits without it.
TEST(KeeperTest, AbandonDropsWhatWaitsAndSaysWhat)
{
    support::TTempDir folder;
    TKeeper keeper(folder.Path());
    keeper.RetryWait = 20ms;
    ASSERT_EQ(keeper.Open().Result, store::TOpenResult::Created);
    TLockHolder holder(keeper.Path());
    ASSERT_TRUE(holder.Held());
    support::TScriptedGame game(pento::Board6x10, 3);
    keeper.SaveGame(game.Next());
    keeper.RecordSolved(Find(1));
    keeper.RecordSolved(Find(2));
    keeper.RecordChallenge({"6x10-easy-5", 1'800'000'000'000, 1000, false, ""});
    EXPECT_TRUE(Eventually([&] { return keeper.Stalled(); }));
    EXPECT_EQ(keeper.Abandon(), (store::TPending{2, 1, 0, true}));
    EXPECT_TRUE(keeper.Pending().Empty());
    keeper.RecordSolved(Find(3));
    EXPECT_TRUE(keeper.Pending().Empty());
    holder.Release();
    store::TStore fresh(folder.Path());
    ASSERT_EQ(fresh.Open().Result, store::TOpenResult::Ready);
    EXPECT_TRUE(fresh.Finds(pento::Board6x10).empty());
}

// Another program that reads the file (a backup, a sync tool) keeps SQLite
// from starting its log over while it reads, so the log grows with every
// step made meanwhile. Once it lets go, the log is cut back even when no
// step follows: here the steps come only while it reads.
TEST(KeeperTest, TheLogIsCutBackOnceAReaderThatHeldItLetsGo)
{
    support::TTempDir folder;
    TKeeper keeper(folder.Path());
    keeper.CutWait = 50ms;
    ASSERT_EQ(keeper.Open().Result, store::TOpenResult::Created);
    const std::string wal = keeper.Path() + "-wal";
    support::TScriptedGame game(pento::Board6x10, 21, 1000);
    std::int64_t largest = 0;
    for (int cycle = 0; cycle < 10; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        {
            support::TReadHolder reader(keeper.Path());
            ASSERT_TRUE(reader.Held());
            for (int step = 0; step < 100; ++step)
                keeper.SaveGame(game.Next());
            ASSERT_TRUE(keeper.Flush(10s));
            largest = std::max(largest, support::FileSize(wal));
        }
        EXPECT_TRUE(Eventually([&] { return support::FileSize(wal) < 1 << 20; }));
    }
    // It did grow while the reader held it.
    EXPECT_GT(largest, 1 << 19);
    std::printf("the log, a reader holding it through 100 steps: %lld KB at most\n", static_cast<long long>(largest / 1024));
    EXPECT_EQ(store::TStore(folder.Path()).Open().Result, store::TOpenResult::Ready);
}
