// Files, folders, child processes and raw SQL for the store's tests.
#include "support/StoreFiles.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "store/GameText.h"
#include "support/ScriptedGame.h"

// Works on a store's files from outside the store, so that tests can prepare, inspect, damage or
// block them and check the result independently. Raw SQL goes through short-lived connections of
// its own, while the two holders keep a connection open to hold a lock or a snapshot. TChild runs
// another program with its output on a pipe, and KillOnWrite can end such a process at the moment
// it touches a file. MakeRecordFile is the exception: it fills a database through the store itself
// and returns what it put in.
extern char** environ;

namespace support {

namespace fs = std::filesystem;

TFileSizeLimit::TFileSizeLimit(std::uint64_t bytes)
{
    // By default the signal for crossing the limit ends the process; ignored, it lets the write
    // fail with an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    savedCurrent = limit.rlim_cur;
    // Only the soft limit is lowered. The hard limit stays, because an unprivileged process could
    // not raise it again in the destructor.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

TFileSizeLimit::~TFileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(savedCurrent);
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Returns whether the event was seen, but kills the process in either case, also after a timeout
// or when the watch could not be set up; start is not run in that last case. The killed process is
// not reaped here, so whoever started it still has to wait for it.
bool KillOnWrite(int pid, const std::string& file, std::chrono::microseconds delay, std::chrono::milliseconds timeout,
                 const std::function<void()>& start, TFileEvent event)
{
    const fs::path path(file);
    const std::string name = path.filename().string();
    const int watcher = inotify_init1(IN_CLOEXEC);
    const std::uint32_t mask = event == TFileEvent::Written ? IN_MODIFY : IN_CREATE | IN_MOVED_TO;
    bool written = false;
    // The folder is watched rather than the file, so the file need not exist yet. The watch is in
    // place before start() runs, so an event that start() sets off at once is not missed.
    if (watcher >= 0 && inotify_add_watch(watcher, path.parent_path().c_str(), mask) >= 0) {
        if (start)
            start();
        const auto end = std::chrono::steady_clock::now() + timeout;
        alignas(inotify_event) char buffer[4096];
        while (!written) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            pollfd p{watcher, POLLIN, 0};
            // A timeout or an interrupted poll goes back to the top, where the time left is worked
            // out anew and ends the loop once it is used up.
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            const ssize_t got = read(watcher, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got && !written;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const std::string named = event->len > 0 ? event->name : "";
                // A name ending in '*' matches by prefix: "fivora.db*" accepts "fivora.db-wal" as
                // well as "fivora.db". Other names must match exactly.
                written = event->len > 0 && (name.back() == '*' ? named.rfind(name.substr(0, name.size() - 1), 0) == 0
                                                                : named == name);
                // One read can return several events, each followed by a name field of its own
                // length, so the step is the header plus len.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (written && delay.count() > 0)
            std::this_thread::sleep_for(delay);
    }
    if (watcher >= 0)
        close(watcher);
    kill(pid, SIGKILL);
    return written;
}

TTempDir::TTempDir()
{
    // mkdtemp writes the chosen letters over the Xs in this string. If it fails, path stays empty
    // and the destructor removes nothing.
    std::string pattern = (fs::temp_directory_path() / "fivora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        path = pattern;
}

TTempDir::~TTempDir()
{
    if (path.empty())
        return;
    std::error_code error;
    // A test may leave a folder it made unwritable.
    for (auto it = fs::recursive_directory_iterator(path, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_directory(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path, error);
}

bool Exists(const std::string& path)
{
    struct stat info {};
    // lstat does not follow links, so a symbolic link whose target is gone still counts as
    // existing.
    return lstat(path.c_str(), &info) == 0;
}

// A file that cannot be opened gives an empty string, just as an empty file does; use Exists to
// tell them apart.
std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Without the flush, a write error such as a full disk could surface only when the file
    // closes, after the result was returned.
    file.flush();
    return static_cast<bool>(file);
}

std::int64_t FileSize(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
}

std::vector<std::string> FileNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting lets tests compare whole lists. A folder
    // that cannot be read gives an empty list.
    std::sort(names.begin(), names.end());
    return names;
}

bool MakeOld(const std::string& path, std::chrono::seconds age)
{
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now() - age, error);
    return !error;
}

namespace {

// Runs f on a connection of its own to path, then closes it.
template <typename F>
auto WithConnection(const std::string& path, bool keepWal, F f)
{
    sqlite3* db = nullptr;
    const bool open = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
    // The last connection to close normally copies the write-ahead log into the database and
    // deletes it. This setting leaves the log behind for a test that needs it.
    if (open && keepWal)
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // f is called even when opening failed, with null, and must check for it. It must also
    // finalize its statements, since sqlite3_close refuses to close a connection that still has
    // some.
    auto result = f(open ? db : nullptr);
    sqlite3_close(db);
    return result;
}

// Reads the first column of the first row. A failed open, bad SQL, no row and a NULL value all
// give nullopt, so a caller cannot tell them apart.
template <typename T, typename Read>
std::optional<T> RawValue(const std::string& path, const std::string& sql, Read read)
{
    return WithConnection(path, false, [&](sqlite3* db) -> std::optional<T> {
        sqlite3_stmt* statement = nullptr;
        if (!db || sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return std::nullopt;
        std::optional<T> value;
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
            value = read(statement);
        sqlite3_finalize(statement);
        return value;
    });
}

}  // namespace

// Runs the statements in order and stops at the first that fails, returning its text and SQLite's
// message; an empty string means that all succeeded. Statements before the failed one keep their
// effect unless the caller's SQL wraps them in a transaction.
std::string RawSql(const std::string& path, const std::vector<std::string>& statements, bool keepWal)
{
    return WithConnection(path, keepWal, [&](sqlite3* db) -> std::string {
        if (!db)
            return "cannot open " + path;
        for (const std::string& sql : statements) {
            char* message = nullptr;
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
                const std::string error = sql + ": " + (message ? message : "?");
                sqlite3_free(message);
                return error;
            }
        }
        return {};
    });
}

std::optional<std::int64_t> RawInteger(const std::string& path, const std::string& sql)
{
    return RawValue<std::int64_t>(path, sql, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
}

std::optional<std::string> RawText(const std::string& path, const std::string& sql)
{
    return RawValue<std::string>(path, sql, [](sqlite3_stmt* s) {
        // The length comes from SQLite rather than from a terminator, so text with zero bytes
        // inside is returned whole.
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                           static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    });
}

bool DamagePage(const std::string& path, std::int64_t page, int pageSize)
{
    // Opening for both reading and writing keeps the other pages and fails if the file is missing;
    // writing alone would empty it.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file || page < 1)
        return false;
    // SQLite counts pages from 1: page 3 of 4096 bytes starts at byte 8192.
    const std::int64_t start = (page - 1) * pageSize;
    std::string garbage(static_cast<std::size_t>(pageSize), '\0');
    for (int i = 0; i < pageSize; ++i)
        garbage[static_cast<std::size_t>(i)] = static_cast<char>((start + i) * 31);
    file.seekp(start);
    file.write(garbage.data(), pageSize);
    file.flush();
    return static_cast<bool>(file);
}

std::vector<std::string> RawRows(const std::string& path, const std::string& sql)
{
    return WithConnection(path, false, [&](sqlite3* db) {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        if (!db || sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return rows;
        int code = SQLITE_ROW;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                // A row of 1, NULL and 'a' becomes "1|NULL|a". A text value holding '|' or the
                // word NULL cannot be told from these marks.
                row += (i ? "|" : "") + (text ? std::string(text) : std::string("NULL"));
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        // An error part-way drops the rows already read, so a partial result never passes for a
        // full one.
        if (code != SQLITE_DONE)
            rows.clear();
        return rows;
    });
}

TRecordFile MakeRecordFile(const std::string& folder, int finds, int challenges, int steps)
{
    // 2024-03-01 12:00 UTC.
    constexpr std::int64_t T0 = 1'709'294'400'000;
    TRecordFile made;
    TScriptedGame game(pento::Board6x10, 11);
    // Plays on until the history has exactly the wanted number of steps. If 10,000 moves do not
    // reach it, the check at the end returns an empty record.
    for (int i = 0; i < 10'000 && made.Game.Steps.size() != static_cast<std::size_t>(steps); ++i)
        made.Game = game.Next();
    for (int id = 1; id <= finds; ++id) {
        // Letters enough for the record to take it as a solution's text: the
        // id in three letters first, so that the texts sort as the ids do.
        std::string solution(60, 'A');
        for (std::size_t k = 0; k < solution.size(); ++k)
            solution[k] = static_cast<char>('A' + (static_cast<std::size_t>(id) * 7 + k) % 26);
        // Writes the id in base 26 from the third letter back to the first: 28 is 1 * 26 + 2 and
        // gives "ABC". The order of the texts follows the ids up to 17,575, the largest number
        // three letters hold.
        for (int k = 2, rest = id; k >= 0; --k, rest /= 26)
            solution[static_cast<std::size_t>(k)] = static_cast<char>('A' + rest % 26);
        made.Finds.push_back({pento::Board6x10, id, T0 + id * 60'000, 1000 + 37 * id, id % 5 == 0, solution});
    }
    for (int id = 1; id <= challenges; ++id) {
        char day[16];
        // The remainder keeps the day between 1 and 28: id 27 gives 28, and id 28 starts again at
        // 01. Only odd ids use it; even ones are stored without a day.
        std::snprintf(day, sizeof day, "2024-03-%02d", id % 28 + 1);
        made.Challenges.push_back({"6x10-easy-" + std::to_string(id), T0 + id * 90'000, 2000 + id, id % 3 == 0,
                                   id % 2 ? day : ""});
    }
    store::TStore db(folder);
    // The folder must not hold a database yet: opening an existing one does not return Created,
    // and the result is then empty.
    bool ok = db.Open().Result == store::TOpenResult::Created && db.SaveGame(made.Game);
    for (const store::TSolve& find : made.Finds)
        ok = ok && db.RecordSolved(find);
    for (const store::TChallengeSolve& challenge : made.Challenges)
        ok = ok && db.RecordChallenge(challenge);
    if (!ok || made.Game.Steps.size() != static_cast<std::size_t>(steps))
        return {};
    return made;
}

std::int64_t TTreeIds::PageOf(std::int64_t id) const
{
    for (const auto& [page, ids] : Entries)
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            return page;
    // SQLite has no page 0, so 0 can mean that the id is on no page. Ids that stand only in Keys
    // are not looked for.
    return 0;
}

// Works out which page holds which id by counting cells in key order, without reading any key.
// This is right only when the ids run from 1 without gaps and the index, if one is asked for,
// sorts its entries as the ids do. It needs an SQLite built with the dbstat table.
TTreeIds IdsByPage(const std::string& path, const std::string& name, bool index)
{
    struct TNode {
        std::int64_t Page = 0;
        int Cells = 0;
        bool Leaf = false;
    };
    std::map<std::string, TNode> nodes;
    for (const std::string& row : RawRows(path, "SELECT path, pageno, ncell, pagetype FROM dbstat WHERE name = '" +
                                                    name + "' AND pagetype IN ('internal', 'leaf')")) {
        std::istringstream fields(row);
        std::string nodePath, page, cells, type;
        std::getline(fields, nodePath, '|');
        std::getline(fields, page, '|');
        std::getline(fields, cells, '|');
        std::getline(fields, type, '|');
        // dbstat names the root "/", its children "/000/", "/001/" and so on, and their children
        // "/000/000/". Sorted as text, these paths put siblings in key order.
        nodes[nodePath] = {std::stoll(page), std::stoi(cells), type == "leaf"};
    }
    TTreeIds ids;
    std::int64_t next = 1;
    // In key order: each child's ids, then the cell after it, which an
    // index's interior page holds as an entry and a table's as the last key
    // of that child.
    std::function<void(const std::string&)> visit = [&](const std::string& at) {
        const TNode& node = nodes.at(at);
        if (node.Leaf) {
            std::vector<std::int64_t>& here = ids.Entries[node.Page];
            for (int i = 0; i < node.Cells; ++i)
                here.push_back(next++);
            return;
        }
        int i = 0;
        // Everything below a node shares its path as a prefix and follows it in the map. The test
        // inside keeps direct children only: from "/", the rest "000/" passes, while "000/001/"
        // has an earlier slash and is left to the recursion.
        for (auto child = nodes.lower_bound(at); child != nodes.end() && child->first.rfind(at, 0) == 0; ++child) {
            const std::string rest = child->first.substr(at.size());
            if (rest.empty() || rest.find('/') != rest.size() - 1)
                continue;
            visit(child->first);
            // An interior page has one child more than it has cells, so no cell follows the last
            // child. With three leaves of 4 cells, a table gets ids 1-4, 5-8 and 9-12 with keys 4
            // and 8; an index gets 1-4, 6-9 and 11-14, with 5 and 10 on the interior page.
            if (i++ < node.Cells) {
                if (index)
                    ids.Entries[node.Page].push_back(next++);
                else
                    ids.Keys[node.Page].push_back(next - 1);
            }
        }
    };
    if (nodes.count("/"))
        visit("/");
    return ids;
}

bool IsBrokenName(const std::string& folder, const std::string& name, int n)
{
    const std::string suffix = n == 1 ? std::string() : "-" + std::to_string(n);
    const std::time_t now = std::time(nullptr);
    // Yesterday's date is accepted too, in case midnight passed between the renaming and this
    // check.
    for (const std::time_t at : {now, now - 24 * 3600}) {
        std::tm local{};
        localtime_r(&at, &local);
        char day[40];
        std::snprintf(day, sizeof day, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        if (name == folder + "/fivora.db.broken-" + day + suffix)
            return true;
    }
    return false;
}

TChild::TChild(const std::string& program, const std::vector<std::string>& arguments)
{
    // Errors go to a file rather than a second pipe, so the child cannot stall on a full error
    // pipe while the test reads only its output.
    std::string errors = (fs::temp_directory_path() / "fivora-child-XXXXXX").string();
    const int errorFd = mkstemp(errors.data());
    if (errorFd < 0)
        return;
    errorFile = errors;
    int pipeFds[2];
    // The child must not inherit the pipe's own descriptors. The copy that adddup2 makes on its
    // standard output does not carry the close-on-exec flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        close(errorFd);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    // posix_spawn wants pointers to writable strings. The copies are complete before any pointer
    // is taken, and they live until the call is over.
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t spawned = -1;
    if (posix_spawn(&spawned, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
        pid = spawned;
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end open, reading would never reach the end of the
    // output, even after the child exited.
    close(pipeFds[1]);
    close(errorFd);
    out = pipeFds[0];
}

TChild::~TChild()
{
    if (pid > 0 && !ended) {
        Kill();
        // Waiting after the kill reaps the child, so none is left as a zombie.
        Wait();
    }
    if (out >= 0)
        close(out);
    if (!errorFile.empty())
        unlink(errorFile.c_str());
}

// Makes one wait and one read, adding what came to buffer. False means either that nothing came in
// time or that the output ended; only the second sets out to -1, which is how ReadLine and ReadAll
// know to stop.
bool TChild::Fill(std::chrono::milliseconds timeout)
{
    if (out < 0)
        return false;
    pollfd p{out, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(timeout.count()));
    if (ready <= 0)
        return false;
    char chunk[4096];
    const ssize_t n = read(out, chunk, sizeof chunk);
    if (n <= 0) {
        close(out);
        out = -1;
        return false;
    }
    buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> TChild::ReadLine(std::chrono::milliseconds timeout)
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The buffer is searched before the clock is checked, so a line that has already arrived
        // is returned even with a timeout of zero. Text left without a newline stays in the buffer
        // for ReadAll.
        const std::size_t end = buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (out < 0 || left.count() <= 0)
            return std::nullopt;
        Fill(left);
    }
}

std::string TChild::ReadAll()
{
    // Ends when the child's output ends, not when one wait times out; a child that is silent but
    // still running is waited for again.
    while (out >= 0)
        Fill(std::chrono::seconds(120));
    std::string all;
    all.swap(buffer);
    return all;
}

std::string TChild::Errors()
{
    return FileBytes(errorFile);
}

void TChild::Kill()
{
    // Once the child has been reaped, the system may give its number to another process, which
    // must not be hit.
    if (pid > 0 && !ended)
        kill(pid, SIGKILL);
}

// Gives the exit code, or nullopt if the child never started or was ended by a signal. The result
// is kept, so calling it again does not wait for a process already reaped.
std::optional<int> TChild::Wait()
{
    if (pid <= 0)
        return std::nullopt;
    if (!ended) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ended = true;
        if (WIFEXITED(status))
            exitCode = WEXITSTATUS(status);
    }
    return exitCode;
}

// BEGIN IMMEDIATE takes the write lock at once, so other connections can no longer write until
// Release. If the lock is not had within 10 seconds, the connection is closed and db is null.
TLockHolder::TLockHolder(const std::string& path)
{
    // The program may be writing: wait for its turn, as another program would.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK || sqlite3_busy_timeout(db, 10000) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        Release();
}

void TLockHolder::Release()
{
    if (!db)
        return;
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
}

TReadHolder::TReadHolder(const std::string& path)
{
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK)
        Release();
}

void TReadHolder::Release()
{
    if (!db)
        return;
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
}

}  // namespace support

namespace store {

// GoogleTest finds PrintTo through the argument's namespace, so it has to stand in the type's own.
// The names are indexed by the enum's value and must keep its order.
void PrintTo(TOpenResult result, std::ostream* out)
{
    const char* const names[] = {"Ready", "Created", "SetAside", "CannotWrite", "Newer"};
    *out << names[static_cast<int>(result)];
}

}  // namespace store

namespace pento {

void PrintTo(const TGameState& s, std::ostream* out)
{
    *out << "{" << store::BoardKey(s.Board) << (s.ChoosingHoles ? " choosing" : "") << ", step " << s.Step << " of "
         << s.Steps.size();
    // At the end of the history Step equals the number of steps and there is no step to show:
    // "step 3 of 3" has no bracket, while "step 2 of 3" shows the one at index 2.
    if (s.Step >= 0 && s.Step < static_cast<int>(s.Steps.size()))
        *out << " [" << store::StepText(s.Steps[static_cast<std::size_t>(s.Step)]) << "]";
    *out << ", helped " << s.Helped << ", locked " << s.Locked << ", " << s.ElapsedMs << " ms}";
}

}  // namespace pento
