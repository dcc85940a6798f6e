// The store as a front end uses it: reads at once, writes on a thread of their own, each kept and tried again until it is made.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "store/Store.h"

namespace store {

// Reads go to a connection of the caller's; writes are queued and made by a
// writer thread on a connection of its own, so that a lock held by another
// program, a full disk or a read-only folder never blocks the caller and
// never loses a write: it waits in the queue, tried again now and then,
// until it is made or the keeper goes. Reads see what waits as if it were
// written. Used from one thread, the one that made it.
class TKeeper {
public:
    // Called on the writer thread whenever Stalled() changes; a front end
    // posts it to its own thread.
    using TNotify = std::function<void()>;
    explicit TKeeper(const std::string& folder, TNotify notify = {});
    // Gives the writer up to the close wait to make what waits, then stops it.
    ~TKeeper();
    TKeeper(const TKeeper&) = delete;
    TKeeper& operator=(const TKeeper&) = delete;

    // Opens (makes, brings up to date or salvages) the database; the writer
    // starts with the first write. A Newer or CannotWrite file is read, and
    // nothing is written.
    TOpened Open();
    std::string Path() const { return reader.Path(); }
    TLoaded LoadGame() { return reader.LoadGame(); }

    // Queued; the newest game replaces one that waits, and so does the
    // newest value of a preference.
    void SaveGame(const pento::TGameState& state);
    void SetPreference(const std::string& key, const std::string& value);
    void RecordChallenge(const TChallengeSolve& solve);
    // Queued; New and Found as the record will have them once it is written.
    // None for no completion (a board that is not Shaped(), a number below 1).
    std::optional<TRecorded> RecordSolved(const TSolve& solve);

    std::vector<TFind> Finds(const pento::TBoard& board) const;
    std::optional<TFind> BestTime(const pento::TBoard& board) const;
    int ChallengesSolved() const;
    int DailyStreak(const std::string& today) const;
    std::optional<std::string> Preference(const std::string& key) const;
    std::map<std::string, std::string> Preferences() const;

    // Whether writes are made at all this run: false for a Newer file and
    // after CannotWrite.
    bool Writing() const { return writing; }
    // Whether a write waits because the last try failed, and why.
    bool Stalled() const;
    TWriteError Why() const;
    // Waits until nothing waits, for at most the timeout; true when nothing does.
    bool Flush(std::chrono::milliseconds timeout);
    // How long a failed write waits before it is tried again, and how long
    // the keeper's end waits for what is left.
    std::chrono::milliseconds RetryWait{200};
    std::chrono::milliseconds CloseWait{2000};

private:
    struct TQueue {
        std::optional<pento::TGameState> Game;
        std::vector<TSolve> Solves;
        std::vector<TChallengeSolve> Challenges;
        std::map<std::string, std::string> Preferences;
        bool Empty() const { return !Game && Solves.empty() && Challenges.empty() && Preferences.empty(); }
    };
    void Push(const std::function<void(TQueue&)>& add);
    void Run();
    bool WriteOne(TStore& store, TQueue& taken);
    TQueue Waiting() const;

    std::string folder;
    TNotify notify;
    mutable TStore reader;
    bool writing = false;

    mutable std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    TQueue queue;
    // Taken by the writer and not yet made; still seen by reads.
    TQueue inFlight;
    bool stopping = false;
    bool stalled = false;
    TWriteError why = TWriteError::None;
    std::thread writer;
};

}  // namespace store
