// The store as a front end uses it: reads at once, writes on a thread of their own, each kept and tried again until it is made.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "store/Store.h"

namespace store {

// What waits to be written.
struct TPending {
    int Finds = 0;
    int Challenges = 0;
    int Preferences = 0;
    bool Game = false;
    bool Empty() const { return Finds == 0 && Challenges == 0 && Preferences == 0 && !Game; }
    bool operator==(const TPending&) const = default;
};

// Reads go to a connection of the caller's; writes are queued and made by a
// writer thread on a connection of its own, so that a lock held by another
// program, a full disk or a folder that cannot be written never blocks the
// caller and never loses a write: it waits in the queue, tried again now
// and then, from the first failure at the start on, until it is made or the
// caller gives it up. Reads see what waits as if it were written. Used from
// one thread, the one that made it.
class TKeeper {
public:
    // Called on the writer thread whenever Stalled() changes, or the file
    // is opened late (LateOpened()); a front end posts it to its own thread.
    using TNotify = std::function<void()>;
    // The canonical text of a board's solution by its number, none for a
    // number the board has no solution of: gives finds that an older
    // version kept without one their text. Called on the writer thread.
    using TSolutionText = std::function<std::optional<std::string>(const pento::TBoard& board, int number)>;
    explicit TKeeper(const std::string& folder, TNotify notify = {}, TSolutionText solutionText = {});
    // Gives the writer up to CloseWait to make what waits, then stops it;
    // whatever still waits then is lost (see Pending and Abandon).
    ~TKeeper();
    TKeeper(const TKeeper&) = delete;
    TKeeper& operator=(const TKeeper&) = delete;

    // Opens (makes, brings up to date or salvages) the database. A Newer
    // file is read, and nothing is written; after CannotWrite writes wait
    // while the writer tries to open the file again.
    TOpened Open();
    std::string Path() const { return reader.Path(); }
    TLoaded LoadGame();

    // Queued; the newest game replaces one that waits, and so does the
    // newest value of a preference.
    void SaveGame(const pento::TGameState& state);
    void SetPreference(const std::string& key, const std::string& value);
    void RecordChallenge(const TChallengeSolve& solve);
    // Queued; New and Found as the record will have them once it is written.
    // None for no completion (TStore::Refused) or a file never written.
    std::optional<TRecorded> RecordSolved(const TSolve& solve);
    // Writes given between Hold and Release (which nest) are made together,
    // in one transaction: a find and the game that made it.
    void Hold();
    void Release();

    std::vector<TFind> Finds(const pento::TBoard& board) const;
    std::optional<TFind> BestTime(const pento::TBoard& board) const;
    int ChallengesSolved() const;
    int DailyStreak(const std::string& today) const;
    std::optional<std::string> Preference(const std::string& key) const;
    std::map<std::string, std::string> Preferences() const;

    // Whether writes are taken at all: false only for a Newer file.
    bool Writing() const { return writing; }
    // Whether a write waits because the last try failed, and why.
    bool Stalled() const;
    TWriteError Why() const;
    // Waits until nothing waits, for at most the timeout; true when nothing does.
    bool Flush(std::chrono::milliseconds timeout);
    // What waits to be written now.
    TPending Pending() const;
    // Drops whatever waits and stops the writer at once: the end of a
    // player who chose to quit without it. What was dropped: what the
    // writer had not made when it stopped.
    TPending Abandon();
    // The process ends: every keeper alive gives what waits (held writes
    // too) until `chance` has passed, then drops the rest and stops its
    // writer, so that no writer runs while the process's own objects go.
    // Also run when the process exits, by whatever called exit().
    static void EndAll(std::chrono::milliseconds chance);
    static constexpr std::chrono::milliseconds ExitChance{1000};
    // How the writer opened the file after Open gave CannotWrite, once: a
    // file set aside then is said as at a start.
    std::optional<TOpened> LateOpened();
    // How long a failed write waits before it is tried again, and how long
    // the keeper's end waits for what is left.
    std::chrono::milliseconds RetryWait{200};
    std::chrono::milliseconds CloseWait{2000};
    // How often a log that another program kept from starting over is tried again.
    std::chrono::milliseconds CutWait{500};

private:
    struct TQueue {
        std::optional<pento::TGameState> Game;
        std::vector<TSolve> Solves;
        std::vector<TChallengeSolve> Challenges;
        std::map<std::string, std::string> Preferences;
        bool Empty() const { return !Game && Solves.empty() && Challenges.empty() && Preferences.empty(); }
        void Join(TQueue&& later);
    };
    void Push(const std::function<void(TQueue&)>& add);
    void Start();
    void Run();
    // The writer's own connection; late says the reader could not write.
    bool OpenToWrite(TStore& store, bool& late);
    void Name(TStore& store, std::vector<pento::TBoard>& unnamed);
    TQueue Waiting() const;
    // The same, the lock already taken.
    TQueue Waiting(const std::lock_guard<std::mutex>& locked) const;
    // Opens the reader again once the writer made or set aside the file.
    void Refresh() const;
    static TPending Count(const TQueue& waiting);

    std::string folder;
    TNotify notify;
    TSolutionText solutionText;
    mutable TStore reader;
    bool writing = false;
    // The reader's Open could not write: the writer opens the file itself.
    bool openLate = false;

    mutable std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    TQueue queue;
    // Taken by the writer and not yet made; still seen by reads.
    TQueue inFlight;
    int holds = 0;
    bool stopping = false;
    bool abandoned = false;
    bool stalled = false;
    TWriteError why = TWriteError::None;
    std::optional<TOpened> lateOpened;
    mutable bool reopen = false;
    std::thread writer;
};

}  // namespace store
