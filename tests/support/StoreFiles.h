// Files, folders, child processes and hand-made SQL for the store's tests: a database edited behind the store's back.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "pento/GameState.h"
#include "store/Store.h"

struct sqlite3;

namespace support {

// A new empty folder under the system's temporary folder, removed with
// everything in it when this goes.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    const std::string& Path() const { return path; }
    // path/name.
    std::string File(const std::string& name) const { return path + '/' + name; }

private:
    std::string path;
};

// Waits for what another thread or process does, for at most a generous
// while; whether it was done.
template <typename F>
bool Eventually(F done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

// Whether anything, a dangling link too, has the name.
bool Exists(const std::string& path);
// The whole file; empty for none.
std::string FileBytes(const std::string& path);
bool WriteBytes(const std::string& path, const std::string& bytes);
std::int64_t FileSize(const std::string& path);
// The names in a folder, sorted; none for no folder.
std::vector<std::string> FileNames(const std::string& folder);
// Sets a file's modification time to that long ago.
bool MakeOld(const std::string& path, std::chrono::seconds age);

// Runs the statements, in order, on the database file through a connection
// of its own, closed after (the last connection to close folds the WAL
// into the file, unless keepWal). The first error, or an empty string.
std::string RawSql(const std::string& path, const std::vector<std::string>& statements, bool keepWal = false);
// The first column of the first row sql gives; none on an error or no row.
std::optional<std::int64_t> RawInteger(const std::string& path, const std::string& sql);
std::optional<std::string> RawText(const std::string& path, const std::string& sql);
// Overwrites one page of the file (numbered from 1, as SQLite does) with
// bytes no page has.
bool DamagePage(const std::string& path, std::int64_t page, int pageSize = 4096);

// The rows sql gives, each as its columns' text joined by '|' (NULL for
// none); empty on an error.
std::vector<std::string> RawRows(const std::string& path, const std::string& sql);

// A record the store made, for tests of what survives damage: find i has
// id i + 1 and solution number i + 1 of 6x10 (with a text of letters of its
// own as the solution's, sorting as the ids do), so that its table and its
// index both hold the finds in id order; challenge i has id i + 1.
struct TRecordFile {
    std::vector<store::TSolve> Finds;
    std::vector<store::TChallengeSolve> Challenges;
    pento::TGameState Game;
};
// Makes folder/fivora.db through the store: the game of `steps` steps, then
// the finds, each dated and timed apart, then the challenges, every other
// one a daily; closed, its WAL folded into the file.
TRecordFile MakeRecordFile(const std::string& folder, int finds, int challenges, int steps);
// Where the ids of a b-tree of such a file lie, as SQLite's dbstat lays
// the tree out: the rows of a table's leaves or the entries of an index's
// pages, and the keys of a table's interior pages (the last id of each
// child but the right-most), by page.
struct TTreeIds {
    std::map<std::int64_t, std::vector<std::int64_t>> Entries;
    std::map<std::int64_t, std::vector<std::int64_t>> Keys;
    // The page whose entries hold the id; 0 for none.
    std::int64_t PageOf(std::int64_t id) const;
};
TTreeIds IdsByPage(const std::string& path, const std::string& name, bool index);

// Whether name is folder/fivora.db.broken-<day>[-n], the day being today
// or the day before (a test running over midnight).
bool IsBrokenName(const std::string& folder, const std::string& name, int n = 1);

// Another program, its standard output read line by line.
class TChild {
public:
    // Starts program with the arguments; Started() says whether it did.
    TChild(const std::string& program, const std::vector<std::string>& arguments);
    ~TChild();
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;
    bool Started() const { return pid > 0; }
    int Pid() const { return pid; }
    // The next whole line of its output, without the line end, waiting for
    // it; none once the child has closed its output with no line left.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(120));
    // Whatever output is left, once the child has closed it.
    std::string ReadAll();
    // What it wrote on standard error, once it has ended.
    std::string Errors();
    void Kill();
    // Waits for its end: the exit code, or none when a signal ended it.
    std::optional<int> Wait();

private:
    bool Fill(std::chrono::milliseconds timeout);
    int pid = -1;
    int out = -1;
    std::string buffer;
    bool ended = false;
    std::optional<int> exitCode;
    std::string errorFile;
};

// Files may not grow past `bytes` while it lives, in every thread of the
// process (SIGXFSZ ignored, so a write past it fails as on a full disk);
// root is held to it too.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(std::uint64_t bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool ok = false;

private:
    std::uint64_t savedCurrent = 0;
};

// Kills the process with SIGKILL `delay` after the first write into the
// file (whose folder is watched from now, the file made anew or not; a name
// ending in '*' stands for every name it starts) that comes after `start()`
// is called, or after `timeout` when none comes; true when a write came first. For kills inside a save of a fraction of a
// millisecond, which no delay counted from elsewhere hits often enough.
// Named instead of Written: from the moment something gets the name (made,
// linked or renamed to it).
enum class TFileEvent { Written, Named };
bool KillOnWrite(int pid, const std::string& file, std::chrono::microseconds delay,
                 std::chrono::milliseconds timeout, const std::function<void()>& start = {},
                 TFileEvent event = TFileEvent::Written);

// The solution number the store_child's "finish" records for a seed.
inline int FinishedNumber(unsigned seed)
{
    return 100 + static_cast<int>(seed % 50);
}

// Holds the database's write lock, as a backup or a stuck second program
// would, until released or gone.
class TLockHolder {
public:
    explicit TLockHolder(const std::string& path);
    ~TLockHolder() { Release(); }
    TLockHolder(const TLockHolder&) = delete;
    TLockHolder& operator=(const TLockHolder&) = delete;
    // Whether the lock was taken.
    bool Held() const { return db != nullptr; }
    void Release();

private:
    sqlite3* db = nullptr;
};

// Holds a read transaction on the database, as a backup or a sync tool
// reading it would, until released or gone.
class TReadHolder {
public:
    explicit TReadHolder(const std::string& path);
    ~TReadHolder() { Release(); }
    TReadHolder(const TReadHolder&) = delete;
    TReadHolder& operator=(const TReadHolder&) = delete;
    bool Held() const { return db != nullptr; }
    void Release();

private:
    sqlite3* db = nullptr;
};

}  // namespace support

// Short forms for GoogleTest's messages.
namespace store {
void PrintTo(TOpenResult result, std::ostream* out);
}  // namespace store
namespace pento {
// Board, step, count and the current step's pieces, rather than the bytes.
void PrintTo(const TGameState& state, std::ostream* out);
}  // namespace pento
