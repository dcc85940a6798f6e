// Opening the store: making the database, telling ours from a file that is not, bringing an older format up, and setting aside what cannot be used.
#include "store/Store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "store/StoreOpen.h"
#include "store/StoreSalvage.h"

namespace store {

namespace {

namespace fs = std::filesystem;

enum class TVerdict {
    Missing,  // no file (any more)
    Good,     // our database, sound, of this version or an older one
    Newer,    // our database, of a version this build does not know
    Damaged,  // ours, but not sound or not whole: what can be read is copied out
    Foreign,  // no database of ours: set aside as it is
    Failed,   // could not be read now (locked, unreadable, no room...)
};

struct TExamined {
    TVerdict Verdict = TVerdict::Failed;
    int Version = 0;
    // Objects other than the game's and the record's tables that are
    // missing or strange: made again in place.
    std::vector<std::string> Rebuild;
};

// A read error: damage in a file that is ours, anything else a failure to read now.
TVerdict VerdictOf(int code)
{
    const int primary = PrimaryCode(code);
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ? TVerdict::Damaged
                                                                                            : TVerdict::Failed;
}

enum class THeader { Missing, Unreadable, Other, Sqlite };

// Whether the file starts as an SQLite database does, read without SQLite;
// `cut`: it is shorter than the pages its header counts.
THeader HeaderOf(const std::string& path, bool& cut)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return Present(path) ? THeader::Unreadable : THeader::Missing;
    // A folder, a device or a pipe by that name is nothing to move or read.
    if (!S_ISREG(info.st_mode))
        return THeader::Unreadable;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Present(path) ? THeader::Unreadable : THeader::Missing;
    // The smallest page SQLite writes; ours are larger.
    constexpr std::int64_t SmallestPage = 512;
    unsigned char start[100] = {};
    file.read(reinterpret_cast<char*>(start), sizeof start);
    const std::int64_t size = FileSize(path);
    if (!file || size < SmallestPage ||
        std::string(reinterpret_cast<char*>(start), 16) != std::string("SQLite format 3", 16))
        return THeader::Other;
    const auto big = [&](int at, int n) {
        std::int64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 8 | start[at + i];
        return v;
    };
    // The count is the header's only while the change counter it was written
    // with is the file's.
    const std::int64_t pageSize = big(16, 2) == 1 ? 65536 : big(16, 2);
    cut = big(92, 4) == big(24, 4) && size < big(28, 4) * pageSize;
    return THeader::Sqlite;
}

// Looks at the file through db, a read-only connection the caller closes:
// whether it is our database, of which version, and sound.
// `known`: the file was just made whole under another name, or looked at by
// another store of this process, so its pages and schema need no second look.
TExamined Examine(TDb& db, const std::string& path, bool known)
{
    TExamined exam;
    bool cut = false;
    // A file this process has open is read through SQLite alone: closing a
    // descriptor of our own on it would drop the locks of its connections,
    // and another program closing last would take the log away.
    switch (known || OpenHere(path) ? THeader::Sqlite : HeaderOf(path, cut)) {
    case THeader::Missing: exam.Verdict = TVerdict::Missing; return exam;
    case THeader::Unreadable: return exam;
    case THeader::Other: exam.Verdict = TVerdict::Foreign; return exam;
    case THeader::Sqlite: break;
    }
    if (!db.Open(FileUri(path, "mode=ro"), SQLITE_OPEN_READONLY)) {
        exam.Verdict = Present(path) ? TVerdict::Failed : TVerdict::Missing;
        return exam;
    }
    std::int64_t values[3] = {};
    bool shortened = false;
    const char* const pragmas[] = {"PRAGMA application_id", "PRAGMA user_version", "PRAGMA page_count"};
    for (int i = 0; i < 3; ++i) {
        const std::optional<std::int64_t> v = db.IntegerOnce(pragmas[i]);
        // SQLite refuses a file shorter than its header says unless
        // writable_schema is on, which writes nothing through a read-only
        // connection: then the pages there are read, and the file is damaged.
        if (!v && cut && !shortened && VerdictOf(db.LastCode) == TVerdict::Damaged &&
            db.ExecOnce("PRAGMA writable_schema = ON")) {
            shortened = true;
            --i;
            continue;
        }
        if (!v) {
            // Not even the header and the schema read: nothing to tell it by.
            exam.Verdict = VerdictOf(db.LastCode) == TVerdict::Damaged ? TVerdict::Foreign : TVerdict::Failed;
            return exam;
        }
        values[i] = *v;
    }
    const std::int64_t application = values[0], version = values[1], pages = values[2];
    std::vector<TSchemaObject> objects;
    const bool listed = SchemaObjects(db, objects);
    int coreTables = 0;
    for (const TSchemaObject& object : objects)
        coreTables += object.Type == "table" && IsCoreTable(object.Name);
    // An empty file is none of ours either: ours are made whole before they
    // get the name. A file without an application id is ours only by its tables.
    if (pages == 0 || (application != ApplicationId && !(application == 0 && listed && coreTables == 4))) {
        exam.Verdict = TVerdict::Foreign;
        return exam;
    }
    if (!listed) {
        exam.Verdict = VerdictOf(db.LastCode);
        return exam;
    }
    if (application == ApplicationId && version > LatestVersion()) {
        exam.Verdict = TVerdict::Newer;
        return exam;
    }
    // No version, or our tables without our id: the rows are ours, the file
    // not quite; they are copied into a new one.
    exam.Verdict = TVerdict::Damaged;
    if (version < 1 || application != ApplicationId || shortened)
        return exam;
    exam.Version = static_cast<int>(version);
    if (known && exam.Version == LatestVersion()) {
        exam.Verdict = TVerdict::Good;
        return exam;
    }
    {
        TRows check = db.QueryOnce("PRAGMA quick_check");
        int rows = 0;
        bool ok = false;
        while (check.Next())
            ok = ++rows == 1 && check.Text(0) == "ok";
        if (check.Failed()) {
            exam.Verdict = VerdictOf(db.LastCode);
            return exam;
        }
        if (!ok || rows != 1)
            return exam;
    }
    // Checked against the schema this version has, as made in memory.
    std::vector<TSchemaObject> wanted;
    if (!WantedObjects(exam.Version, wanted)) {
        exam.Verdict = TVerdict::Failed;
        return exam;
    }
    for (const TSchemaObject& object : wanted) {
        bool same = false;
        for (const TSchemaObject& o : objects)
            same = same || (o.Name == object.Name && o.Type == object.Type && o.Sql == object.Sql);
        if (same)
            continue;
        if (object.Type == "table" && IsCoreTable(object.Name))
            return exam;
        exam.Rebuild.push_back(object.Name);
    }
    exam.Verdict = TVerdict::Good;
    return exam;
}

std::string TemporaryName(const std::string& path)
{
    std::random_device random;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", random());
    return path + ".new-" + std::to_string(getpid()) + '-' + suffix;
}

void RemoveWithSideFiles(const std::string& path)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        Remove(path + suffix);
}

// Files a killed Open left behind while making a database.
void RemoveStaleTemporaries(const std::string& folder)
{
    std::error_code error;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code e;
        if (name.rfind("fivora.db.new-", 0) == 0 && entry.is_regular_file(e) && entry.last_write_time(e) < old)
            fs::remove(entry.path(), e);
    }
}

// A new database of this build's version at a name of its own; empty when none could be made.
std::string MakeNew(const std::string& path)
{
    const std::string temporary = TemporaryName(path);
    TDb db;
    const bool ok = db.Open(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE) &&
                    db.Exec("BEGIN") && BuildSchema(db, LatestVersion()) &&
                    db.ExecOnce("PRAGMA application_id = " + std::to_string(ApplicationId)) &&
                    db.ExecOnce("PRAGMA user_version = " + std::to_string(LatestVersion())) && db.Exec("COMMIT") &&
                    db.TextOnce("PRAGMA journal_mode = WAL") == "wal";
    db.Close();
    if (ok)
        return temporary;
    RemoveWithSideFiles(temporary);
    return {};
}

enum class TMade { Made, Exists, Failed };

// A new database is made whole under a name of its own and then renamed,
// which never replaces a file: whatever has the name fivora.db is a whole
// database of ours or no database of ours.
TMade MakeDatabase(TStoreData& d)
{
    RemoveStaleTemporaries(d.Folder);
    const std::string temporary = MakeNew(d.Path);
    if (temporary.empty())
        return TMade::Failed;
    if (RenameNew(temporary, d.Path))
        return TMade::Made;
    RemoveWithSideFiles(temporary);
    return Present(d.Path) ? TMade::Exists : TMade::Failed;
}

// Renames the file, with its WAL and index, to a free broken name; empty
// when it was not moved.
std::string MoveAside(const std::string& path)
{
    for (;;) {
        const std::string name = BrokenName(path, Today());
        // The WAL and its index first: a new database, made as soon as the
        // file is gone, must keep its own.
        for (const char* suffix : {"-wal", "-shm"})
            if (Present(path + suffix))
                RenameNew(path + suffix, name + suffix);
        if (RenameNew(path, name))
            return name;
        // Taken by another store that moved a file at the same moment: the next name.
        if (!Present(path) || !Present(name))
            return {};
    }
}

// For a file the store cannot write: read as it is, if it can be.
void OpenToRead(TStoreData& d)
{
    d.Close();
    // Immutable reads a WAL database whose index file cannot be made there.
    for (const char* parameters : {"mode=ro", "mode=ro&immutable=1"}) {
        if (d.Db.Open(FileUri(d.Path, parameters), SQLITE_OPEN_READONLY) &&
            d.Db.IntegerOnce("PRAGMA application_id") == ApplicationId) {
            d.Readable = true;
            d.Hold();
            return;
        }
        d.Db.Close();
    }
}

enum class TUse { Ready, Again, Failed };

// Inside a write transaction whose version is still the one examined:
// false when another store changed the file since, or the work failed.
template <typename F>
TUse InTransaction(TDb& db, int version, F work)
{
    if (!db.Exec("BEGIN IMMEDIATE"))
        return PrimaryCode(db.LastCode) == SQLITE_BUSY ? TUse::Again : TUse::Failed;
    if (db.IntegerOnce("PRAGMA user_version") != version) {
        db.Exec("ROLLBACK");
        return TUse::Again;
    }
    if (work() && db.Exec("COMMIT"))
        return TUse::Ready;
    const bool busy = PrimaryCode(db.LastCode) == SQLITE_BUSY;
    db.Exec("ROLLBACK");
    return busy ? TUse::Again : TUse::Failed;
}

// Opens our sound database to write: strange objects made again, each
// migration in a transaction of its own, then WAL, which a killed process
// cannot leave torn, synced at checkpoints only.
TUse UseDatabase(TStoreData& d, const TExamined& exam)
{
    TDb& db = d.Db;
    if (!db.Open(FileUri(d.Path, "mode=rw"), SQLITE_OPEN_READWRITE))
        return TUse::Failed;
    if (sqlite3_db_readonly(db.Handle(), "main") != 0)
        return TUse::Failed;
    if (!exam.Rebuild.empty()) {
        const TUse use = InTransaction(db, exam.Version, [&] { return Rebuild(db, exam.Version, exam.Rebuild); });
        if (use != TUse::Ready)
            return use;
    }
    for (int version = exam.Version; version < LatestVersion(); ++version) {
        const TUse use = InTransaction(db, version, [&] {
            return Migrate(db, version) && db.ExecOnce("PRAGMA user_version = " + std::to_string(version + 1));
        });
        if (use != TUse::Ready)
            return use;
    }
    if (db.TextOnce("PRAGMA journal_mode = WAL") != "wal")
        return TUse::Failed;
    // The log is folded into the file every hundred pages or so, by the
    // save that fills it (on the writing thread, which is not the
    // window's), and cut back when it starts over: it stays small in a long
    // session and across killed ones, which never close it.
    if (!db.ExecOnce("PRAGMA synchronous = NORMAL") || !db.ExecOnce("PRAGMA wal_autocheckpoint = 100") ||
        !db.ExecOnce("PRAGMA journal_size_limit = 524288"))
        return TUse::Failed;
    // The write lock taken once to see that it can be; another writer
    // holding it is no reason to doubt.
    if (!db.Exec("BEGIN IMMEDIATE"))
        return WriteErrorOf(db.LastCode, db.LastErrno) == TWriteError::Busy ? TUse::Ready : TUse::Failed;
    db.Exec("ROLLBACK");
    return TUse::Ready;
}

// Which file has the name: a store that moves or replaces it meanwhile is seen.
std::pair<dev_t, ino_t> Identity(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return {0, 0};
    return {info.st_dev, info.st_ino};
}

}  // namespace

TStore::TStore(const std::string& folder) : data(std::make_unique<TStoreData>())
{
    data->Folder = folder;
    data->Path = (fs::path(folder) / "fivora.db").string();
}

TStore::~TStore()
{
    data->Close();
}

std::string TStore::Path() const
{
    return data->Path;
}

bool TStore::Writable() const
{
    return data->Writable;
}

TWriteError TStore::LastWriteError() const
{
    return data->LastWriteError;
}

TOpened TStore::Open(bool checked)
{
    TStoreData& d = *data;
    d.Close();
    d.Written.reset();
    d.LastWriteError = TWriteError::None;
    TOpened opened;
    std::error_code error;
    fs::create_directories(d.Folder, error);
    if (!fs::is_directory(d.Folder, error))
        return opened;
    bool made = false;
    const std::string wal = d.Path + "-wal", shm = d.Path + "-shm";
    // Another process may make, move or set aside the file meanwhile: a few
    // rounds see it settle.
    for (int round = 0; round < 8; ++round) {
        if (!Present(d.Path)) {
            const TMade m = MakeDatabase(d);
            if (m == TMade::Failed)
                return opened;
            made = m == TMade::Made;
        }
        // Looked at read-only first: a file that is not ours, or its WAL, is
        // set aside as it was, not changed by SQLite's recovery or its
        // checkpoint on closing.
        const bool hadWal = Present(wal), hadShm = Present(shm);
        const auto identity = Identity(d.Path);
        TSalvaged salvaged;
        TExamined exam;
        {
            // Before the connection, so that its descriptors close after the connection's.
            TFileBytes bytes;
            TDb look;
            exam = Examine(look, d.Path, made || checked);
            if (exam.Verdict == TVerdict::Damaged) {
                // Pages SQLite cannot reach are read from the bytes, unless
                // a store of this process has the file open.
                if (!OpenHere(d.Path))
                    bytes.Read(d.Path);
                salvaged = Salvage(look, TemporaryName(d.Path), ScanPages(bytes.File, bytes.Wal));
            }
        }
        // A read-only connection leaves the empty WAL and the index it
        // made; a file set aside goes with only the ones it had.
        if (exam.Verdict == TVerdict::Foreign || exam.Verdict == TVerdict::Damaged) {
            if (!hadWal && FileSize(wal) == 0)
                Remove(wal);
            if (!hadShm)
                Remove(shm);
        }
        switch (exam.Verdict) {
        case TVerdict::Missing: continue;
        case TVerdict::Failed: OpenToRead(d); return opened;
        case TVerdict::Newer:
            OpenToRead(d);
            if (d.Readable)
                opened.Result = TOpenResult::Newer;
            return opened;
        case TVerdict::Good: {
            const TUse use = UseDatabase(d, exam);
            if (use == TUse::Ready) {
                d.Readable = true;
                d.Writable = true;
                d.Hold();
                opened.Result = !opened.KeptAs.empty() ? TOpenResult::SetAside
                                : made                 ? TOpenResult::Created
                                                       : TOpenResult::Ready;
                return opened;
            }
            d.Close();
            if (use == TUse::Again) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            OpenToRead(d);
            return opened;
        }
        case TVerdict::Damaged: {
            // No room for the copy: the file is read as it is, this run.
            if (salvaged.Made.empty()) {
                OpenToRead(d);
                return opened;
            }
            // Another store got here first: its file is looked at anew.
            if (Identity(d.Path) != identity) {
                RemoveWithSideFiles(salvaged.Made);
                continue;
            }
            const std::string kept = MoveAside(d.Path);
            if (kept.empty()) {
                RemoveWithSideFiles(salvaged.Made);
                if (!Present(d.Path))
                    continue;
                OpenToRead(d);
                return opened;
            }
            opened.KeptAs = kept;
            opened.LostGame = opened.LostGame || salvaged.LostGame;
            opened.LostRecord = opened.LostRecord || salvaged.LostRecord;
            opened.Finds = salvaged.Finds;
            opened.Challenges = salvaged.Challenges;
            if (!RenameNew(salvaged.Made, d.Path))
                RemoveWithSideFiles(salvaged.Made);
            continue;
        }
        case TVerdict::Foreign: {
            const std::string kept = MoveAside(d.Path);
            if (kept.empty() && Present(d.Path))
                return opened;
            if (!kept.empty()) {
                opened.KeptAs = kept;
                opened.LostGame = opened.LostRecord = true;
                opened.Finds = opened.Challenges = TKept{0, 0, true};
            }
            continue;
        }
        }
    }
    OpenToRead(d);
    return opened;
}

std::string TStore::Integrity() const
{
    TStoreData& d = *data;
    if (!d.Readable)
        return {};
    TRows rows = d.Db.QueryOnce("PRAGMA integrity_check");
    if (rows.Next())
        return rows.Text(0).value_or("");
    return rows.Failed() ? sqlite3_errstr(d.Db.LastCode) : std::string();
}

}  // namespace store
