// The store's connection on SQLite's C API, the files beside it, and what a failure means; private to src/store.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "store/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// A value bound to a statement's parameter: NULL, an integer or text.
class TValue {
public:
    TValue() = default;
    TValue(int v) : kind(TKind::Integer), integer(v) {}
    TValue(std::int64_t v) : kind(TKind::Integer), integer(v) {}
    TValue(std::string_view v) : kind(TKind::Text), text(v) {}
    TValue(const std::string& v) : kind(TKind::Text), text(v) {}
    TValue(const char* v) : kind(TKind::Text), text(v) {}

    void Bind(sqlite3_stmt* statement, int index) const;

private:
    enum class TKind { Null, Integer, Text };
    TKind kind = TKind::Null;
    std::int64_t integer = 0;
    std::string_view text;
};

class TDb;

// The rows of a statement as they are stepped through. The statement is
// reset when this goes, so that a read holds no snapshot after it.
class TRows {
public:
    TRows() = default;
    TRows(TDb* db, sqlite3_stmt* statement, bool owned) : db(db), statement(statement), owned(owned) {}
    ~TRows();
    TRows(TRows&& other) noexcept;
    TRows& operator=(TRows&&) = delete;
    TRows(const TRows&) = delete;
    TRows& operator=(const TRows&) = delete;

    // The next row; false at the end or on an error (then Failed()).
    bool Next();
    bool Failed() const { return failed; }
    // A column of an INTEGER or TEXT value; none for any other type.
    std::optional<std::int64_t> Integer(int column) const;
    std::optional<std::string> Text(int column) const;
    sqlite3_stmt* Statement() const { return statement; }

private:
    TDb* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    bool owned = false;
    bool failed = true;
};

// One connection. Statements whose text is a string literal are prepared
// once and kept; others are prepared for one run.
class TDb {
public:
    TDb() = default;
    ~TDb() { Close(); }
    TDb(const TDb&) = delete;
    TDb& operator=(const TDb&) = delete;

    // Opens path (a file name, or a file: URI) with SQLite's open flags.
    bool Open(const std::string& path, int flags);
    void Close();
    bool IsOpen() const { return db != nullptr; }
    sqlite3* Handle() const { return db; }

    // Prepares sql (a string literal: it is the key of the kept statement)
    // and binds the values in order; a failed prepare gives rows that fail.
    TRows Query(const char* sql, std::initializer_list<TValue> values = {});
    // Runs sql to its end; false on an error.
    bool Exec(const char* sql, std::initializer_list<TValue> values = {});
    // The same for text made at run time, prepared for this run only.
    TRows QueryOnce(const std::string& sql, std::initializer_list<TValue> values = {});
    bool ExecOnce(const std::string& sql, std::initializer_list<TValue> values = {});
    // The first column of the first row as an integer or text; none on an
    // error or no row.
    std::optional<std::int64_t> IntegerOnce(const std::string& sql);
    std::optional<std::string> TextOnce(const std::string& sql);

    // How long a statement waits for another connection's lock: long enough
    // for another window's short transaction, short enough that a caller
    // holding its lock too long costs a retry, not a stall.
    static constexpr int BusyMs = 100;

    // The last error: SQLite's extended result code and the system's errno
    // of the file operation under it; 0 when the last call succeeded.
    int LastCode = 0;
    int LastErrno = 0;
    void Record(int code);

private:
    sqlite3* db = nullptr;
    std::map<const char*, sqlite3_stmt*> prepared;
};

// SQLite's primary result code of an extended one.
constexpr int PrimaryCode(int code)
{
    return code & 0xFF;
}

// What a failed write's error means for trying again.
TWriteError WriteErrorOf(int code, int systemErrno);

// Whether anything, a dangling link too, has that name.
bool Present(const std::string& path);
// Renames from to to unless something has that name already.
bool RenameNew(const std::string& from, const std::string& to);
// Removes a file; nothing when there is none.
void Remove(const std::string& path);
// Flushes a folder's entries to the disk, so that a rename in it outlives a power cut.
void SyncFolder(const std::string& folder);
// Flushes a file's contents to the disk; false when it could not.
bool SyncFile(const std::string& path);
// The size of a file; 0 for none.
std::int64_t FileSize(const std::string& path);
// The local date, YYYY-MM-DD.
std::string Today();
// path.broken-<today>, or with -2, -3... the first name that is free, with
// its -wal and -shm names free too.
std::string BrokenName(const std::string& path, const std::string& today);
// A file: URI of the path with SQLite's parameters (such as "mode=ro").
std::string FileUri(const std::string& path, const std::string& parameters);

struct TStoreData {
    std::string Folder;
    std::string Path;
    TDb Db;
    // The connection can be read from; writes can be tried.
    bool Readable = false;
    bool Writable = false;
    TWriteError LastWriteError = TWriteError::None;
    // The game as the database holds it after this connection's last save
    // or load, and PRAGMA data_version then: a change of it means another
    // connection has written since, and the game is written whole.
    std::optional<pento::TGameState> Written;
    std::int64_t DataVersion = -1;

    // A write transaction: Begin takes the write lock, End commits (or rolls
    // back when ok is false). A failure is kept in LastWriteError.
    bool Begin();
    bool End(bool ok);
    // See TStore::CutLog.
    bool CutLog();
    // What an error of a write means here.
    TWriteError ErrorOf(int code, int systemErrno) const;

    // Closes the connection and forgets every statement.
    void Close();
    // Counts the file as open in this process, until Close.
    void Hold();
    ~TStoreData() { Close(); }

private:
    bool held = false;
};

// Commits made while this lives are flushed to the disk (synchronous FULL)
// when `on`; others may wait for the next checkpoint's flush.
class TDurable {
public:
    TDurable(TStoreData& d, bool on);
    ~TDurable();
    TDurable(const TDurable&) = delete;
    TDurable& operator=(const TDurable&) = delete;

private:
    TStoreData& d;
    bool on;
};

// The log's size past which it is cut back as soon as no reader holds it:
// SQLite's own checkpoints keep it under this while nobody else reads.
constexpr std::int64_t LogLimit = 512 * 1024;

// Whether a store of this process has the file open: then it is read through
// SQLite alone, since closing a descriptor of our own on it would drop the
// locks of those connections.
bool OpenHere(const std::string& path);

}  // namespace store
