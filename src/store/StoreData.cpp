// The store's connection: statements kept and reused, write transactions, what a failure means, and the files around the database.
#include "store/StoreData.h"

#include <map>
#include <mutex>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace store {

// Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text while binding, which it
// must: the value only views the caller's string, and that may be gone before the rows are
// stepped.
void TValue::Bind(sqlite3_stmt* statement, int index) const
{
    switch (kind) {
    case TKind::Null: sqlite3_bind_null(statement, index); break;
    case TKind::Integer: sqlite3_bind_int64(statement, index, integer); break;
    case TKind::Text:
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
}

// Rows that were moved from hold no statement and do nothing here. A kept statement is reset and
// unbound so that its next Query starts afresh; one prepared for a single run is finalized as
// well.
TRows::~TRows()
{
    if (!statement)
        return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (owned)
        sqlite3_finalize(statement);
}

TRows::TRows(TRows&& other) noexcept
    : db(other.db), statement(other.statement), owned(other.owned), failed(other.failed)
{
    other.statement = nullptr;
}

// Rows start as failed, so a query that could not be prepared reads as an error and not as an
// empty result. LastCode is set only when the stepping ends; a row that is read leaves it alone.
// Once this has returned false, do not call it again: SQLite would run the statement anew.
bool TRows::Next()
{
    if (!statement)
        return false;
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        failed = false;
        return true;
    }
    failed = code != SQLITE_DONE;
    db->Record(failed ? code : SQLITE_OK);
    return false;
}

std::optional<std::int64_t> TRows::Integer(int column) const
{
    // The type is checked first because SQLite would otherwise convert silently, reading the text
    // "abc" as 0.
    if (!statement || sqlite3_column_type(statement, column) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_column_int64(statement, column);
}

std::optional<std::string> TRows::Text(int column) const
{
    if (!statement || sqlite3_column_type(statement, column) != SQLITE_TEXT)
        return std::nullopt;
    // The text is asked for before its length, the order SQLite wants; using the length keeps any
    // zero bytes inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

bool TDb::Open(const std::string& path, int flags)
{
    Close();
    // The connection's own mutex makes it safe to hand to another thread.
    const int code = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the detailed error and has to
        // be closed too; the error is read before that.
        Record(db ? sqlite3_extended_errcode(db) : code);
        sqlite3_close_v2(db);
        db = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyMs);
    LastCode = 0;
    return true;
}

void TDb::Close()
{
    // Statements go before the connection: one left over would keep sqlite3_close_v2 from really
    // closing the file. Rows from Query must be gone by now, since they point at these statements.
    for (auto& [sql, statement] : prepared)
        sqlite3_finalize(statement);
    prepared.clear();
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
}

void TDb::Record(int code)
{
    LastCode = code;
    LastErrno = code == SQLITE_OK || !db ? 0 : sqlite3_system_errno(db);
}

TRows TDb::Query(const char* sql, std::initializer_list<TValue> values)
{
    if (!db) {
        Record(SQLITE_MISUSE);
        return {};
    }
    // The key is the literal's address, not its text, so a buffer reused for other SQL would find
    // the wrong statement. Rows of one literal share one statement: finish with them before
    // querying it again.
    auto it = prepared.find(sql);
    if (it == prepared.end()) {
        sqlite3_stmt* statement = nullptr;
        const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (code != SQLITE_OK) {
            Record(code);
            return {};
        }
        it = prepared.emplace(sql, statement).first;
    }
    int i = 0;
    for (const TValue& value : values)
        value.Bind(it->second, ++i);
    return TRows(this, it->second, false);
}

bool TDb::Exec(const char* sql, std::initializer_list<TValue> values)
{
    TRows rows = Query(sql, values);
    if (!rows.Statement())
        return false;
    while (rows.Next()) {
    }
    return !rows.Failed();
}

TRows TDb::QueryOnce(const std::string& sql, std::initializer_list<TValue> values)
{
    if (!db) {
        Record(SQLITE_MISUSE);
        return {};
    }
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    // Empty SQL, or a comment alone, prepares without an error but gives no statement; it is
    // recorded as misuse so that the caller sees a failure.
    if (code != SQLITE_OK || !statement) {
        Record(code == SQLITE_OK ? SQLITE_MISUSE : code);
        sqlite3_finalize(statement);
        return {};
    }
    int i = 0;
    for (const TValue& value : values)
        value.Bind(statement, ++i);
    return TRows(this, statement, true);
}

bool TDb::ExecOnce(const std::string& sql, std::initializer_list<TValue> values)
{
    TRows rows = QueryOnce(sql, values);
    if (!rows.Statement())
        return false;
    while (rows.Next()) {
    }
    return !rows.Failed();
}

std::optional<std::int64_t> TDb::IntegerOnce(const std::string& sql)
{
    TRows rows = QueryOnce(sql);
    return rows.Next() ? rows.Integer(0) : std::nullopt;
}

std::optional<std::string> TDb::TextOnce(const std::string& sql)
{
    TRows rows = QueryOnce(sql);
    return rows.Next() ? rows.Text(0) : std::nullopt;
}

TWriteError WriteErrorOf(int code, int systemErrno)
{
    // Extended codes are cut to their low byte first: SQLITE_BUSY_SNAPSHOT, 517, gives 517 & 0xFF
    // = 5, SQLITE_BUSY, and so counts as Busy.
    switch (PrimaryCode(code)) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW: return TWriteError::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return TWriteError::Busy;
    case SQLITE_FULL: return TWriteError::Full;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return TWriteError::ReadOnly;
    case SQLITE_IOERR:
        // SQLite says FULL for ENOSPC only; a file over its size limit is as full.
        if (systemErrno == ENOSPC || systemErrno == EFBIG || systemErrno == EDQUOT)
            return TWriteError::Full;
        if (systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM)
            return TWriteError::ReadOnly;
        return TWriteError::Other;
    default: return TWriteError::Other;
    }
}

bool Present(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

bool RenameNew(const std::string& from, const std::string& to)
{
#ifdef __EMSCRIPTEN__
    // The page's worker is the file's only user: nothing takes the name between the look and the move.
    return !Present(to) && rename(from.c_str(), to.c_str()) == 0;
#else
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors mean that the flag is not supported; any other, such as the name being
    // taken, is final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a link fails on an existing name too.
    if (link(from.c_str(), to.c_str()) != 0)
        return false;
    // Between the link and this the file has both names, so an interruption here loses nothing.
    unlink(from.c_str());
    return true;
#endif
}

void Remove(const std::string& path)
{
    unlink(path.c_str());
}

void SyncFolder(const std::string& folder)
{
#ifndef __EMSCRIPTEN__
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
#else
    (void)folder;
#endif
}

// Not for a database that OpenHere() reports: closing this descriptor would drop the locks SQLite
// holds on it for the whole process.
bool SyncFile(const std::string& path)
{
#ifndef __EMSCRIPTEN__
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
#else
    (void)path;
    return true;
#endif
}

std::int64_t FileSize(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
}

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Three ints of up to 11 characters, two dashes and the end mark take 36 bytes at most, so
    // nothing is cut off.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

// For fivora.db on 2031-04-09 this tries fivora.db.broken-2031-04-09, then the same with -2, and
// so on. The name is only found free, not reserved; RenameNew still refuses it if something takes
// it meanwhile.
std::string BrokenName(const std::string& path, const std::string& today)
{
    const std::string base = path + ".broken-" + today;
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? base : base + '-' + std::to_string(n);
        if (!Present(name) && !Present(name + "-wal") && !Present(name + "-shm"))
            return name;
    }
}

std::string FileUri(const std::string& path, const std::string& parameters)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        // Unsigned, since a negative char would index outside the hex table. A space, 0x20,
        // becomes %20; a '?' or '#' in a path is escaped too, or it would end the file name there.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '/' || c == '-' ||
            c == '_' || c == '.' || c == '~')
            uri += c;
        else {
            uri += '%';
            uri += hex[u >> 4];
            uri += hex[u & 15];
        }
    }
    return parameters.empty() ? uri : uri + '?' + parameters;
}

bool TStoreData::Begin()
{
    if (!Writable) {
        LastWriteError = TWriteError::ReadOnly;
        return false;
    }
    // IMMEDIATE takes the write lock now, so a wait for another writer happens here and not
    // halfway through the writes. End is called only after this succeeded.
    if (Db.Exec("BEGIN IMMEDIATE"))
        return true;
    LastWriteError = ErrorOf(Db.LastCode, Db.LastErrno);
    return false;
}

TWriteError TStoreData::ErrorOf(int code, int systemErrno) const
{
    const TWriteError error = WriteErrorOf(code, systemErrno);
    // Only an I/O error without an errno is looked into further; every other verdict stands.
    if (error != TWriteError::Other || PrimaryCode(code) != SQLITE_IOERR || systemErrno != 0)
        return error;
    // SQLite does not always keep the errno of a failed write: a disk (or
    // a file size limit) with no room left is told by looking.
    constexpr std::uint64_t Margin = 1 << 20;
    struct statvfs disk {};
    // With blocks of 4096 bytes, 200 free ones are 819200 bytes, under the margin of 1048576, and
    // count as full; 256 are exactly the margin and do not.
    if (statvfs(Folder.c_str(), &disk) == 0 && static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize < Margin)
        return TWriteError::Full;
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        for (const std::string& file : {Path, Path + "-wal"})
            if (static_cast<std::uint64_t>(FileSize(file)) + Margin > limit.rlim_cur)
                return TWriteError::Full;
    return error;
}

bool TStoreData::CutLog()
{
    if (!Writable || FileSize(Path + "-wal") <= LogLimit)
        return true;
    // Fails at once while a reader holds the log, rather than waiting for it.
    sqlite3_busy_timeout(Db.Handle(), 0);
    const int code = sqlite3_wal_checkpoint_v2(Db.Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(Db.Handle(), TDb::BusyMs);
    return code == SQLITE_OK && FileSize(Path + "-wal") <= LogLimit;
}

bool TStoreData::End(bool ok)
{
    if (ok && Db.Exec("COMMIT")) {
        LastWriteError = TWriteError::None;
        return true;
    }
    // Copied first, because the ROLLBACK records its own result over them.
    const int code = Db.LastCode, systemErrno = Db.LastErrno;
    // A COMMIT that failed as busy leaves the transaction open, and the next BEGIN would fail. If
    // SQLite has already rolled back by itself, this fails harmlessly and its result is ignored.
    Db.Exec("ROLLBACK");
    // No code means that the caller gave up without an SQLite error. A statement that succeeds
    // after the failed one also clears the code, so End(false) should follow the failure directly.
    LastWriteError = code == 0 ? TWriteError::Other : ErrorOf(code, systemErrno);
    return false;
}

// Make it before Begin and let it outlive End: SQLite does not change synchronous inside a
// transaction.
TDurable::TDurable(TStoreData& d, bool on) : d(d), on(on && d.Writable)
{
    if (this->on)
        d.Db.Exec("PRAGMA synchronous = FULL");
}

TDurable::~TDurable()
{
    if (on)
        d.Db.Exec("PRAGMA synchronous = NORMAL");
}

namespace {

// The files this process has open, by path. Never freed: a keeper's writer
// may open its file while exit() runs the static destructors.
std::mutex& HeldLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}

std::map<std::string, int>& HeldPaths()
{
    // Path to the number of stores holding it; touched only under HeldLock().
    static auto* paths = new std::map<std::string, int>;
    return *paths;
}

}  // namespace

bool OpenHere(const std::string& path)
{
    const std::lock_guard<std::mutex> hold(HeldLock());
    return HeldPaths().count(path) != 0;
}

void TStoreData::Hold()
{
    // A store counts once however often this is called, to match the single decrement in Close.
    if (held)
        return;
    const std::lock_guard<std::mutex> hold(HeldLock());
    ++HeldPaths()[Path];
    held = true;
}

void TStoreData::Close()
{
    // The connection closes before the count drops, so OpenHere() stays true while it may still
    // hold locks. Closing twice is harmless, as the destructor may do.
    Db.Close();
    Readable = false;
    Writable = false;
    if (!held)
        return;
    const std::lock_guard<std::mutex> hold(HeldLock());
    // OpenHere() asks only whether the entry exists, so it must go at zero: with two stores the
    // first Close leaves 1, and the second erases it.
    if (--HeldPaths()[Path] == 0)
        HeldPaths().erase(Path);
    held = false;
}

}  // namespace store
