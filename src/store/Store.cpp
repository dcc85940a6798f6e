// Opening the store: making the database, telling ours from a file that is not, bringing an older format up, and setting aside what cannot be used.
#include "store/Store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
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
    // The version its objects are; Marked is the one its header says.
    int Version = 0;
    int Marked = 0;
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
    exam.Marked = exam.Version;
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
    // The version is what the file's objects are: a file marked with one
    // version but holding exactly another's objects is of that one (its
    // mark is mended as it opens). Otherwise the marked version's tables of
    // the game and the record must be as it made them, and its other
    // objects are made again where they are missing or strange.
    const auto same = [](const TSchemaObject& a, const TSchemaObject& b) {
        return a.Name == b.Name && a.Type == b.Type && a.Sql == b.Sql;
    };
    const auto holds = [&](const TSchemaObject& object) {
        return std::any_of(objects.begin(), objects.end(), [&](const TSchemaObject& o) { return same(o, object); });
    };
    std::vector<TSchemaObject> wanted;
    const auto exactly = [&](int v) {
        if (!WantedObjects(v, wanted))
            return false;
        return wanted.size() == objects.size() && std::all_of(wanted.begin(), wanted.end(), holds);
    };
    if (!exactly(exam.Version))
        for (int v = LatestVersion(); v >= 1; --v)
            if (v != exam.Version && exactly(v)) {
                exam.Version = v;
                break;
            }
    exam.Marked = static_cast<int>(version);
    if (!WantedObjects(exam.Version, wanted)) {
        exam.Verdict = TVerdict::Failed;
        return exam;
    }
    for (const TSchemaObject& object : wanted) {
        if (holds(object))
            continue;
        if (object.Type == "table" && IsCoreTable(object.Name))
            return exam;
        exam.Rebuild.push_back(object.Name);
    }
    exam.Verdict = TVerdict::Good;
    return exam;
}

// fivora.db.new-PID-RANDOM: a database being made by process PID, renamed
// fivora.db once whole. A repaired copy has ".repair-INODE-REPORT" after it:
// the file of that inode is replaced by it, and REPORT says what its salvage
// lost, so that the next start finishes a replacement a kill cut short.
std::string TemporaryName(const std::string& path)
{
    std::random_device random;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", random());
    return path + ".new-" + std::to_string(getpid()) + '-' + suffix;
}

// "k", then g and r for a game and a record lost, then the finds' and the
// challenges' counts: "kr-f244.405l-c6.6", l for rows lost.
std::string ReportText(const TSalvaged& salvaged)
{
    const auto counts = [](char table, const TKept& k) {
        return std::string("-") + table + std::to_string(k.Kept) + '.' + std::to_string(k.Total) + (k.Lost ? "l" : "");
    };
    return std::string("k") + (salvaged.LostGame ? "g" : "") + (salvaged.LostRecord ? "r" : "") +
           counts('f', salvaged.Finds) + counts('c', salvaged.Challenges);
}

// The report in a name, as ReportText wrote it after a '-'; what does not
// read as a count counts none.
TSalvaged ReportOf(const std::string& text)
{
    TSalvaged report;
    std::size_t at = 0;
    const auto number = [&] {
        int n = 0;
        for (int digits = 0; at < text.size() && digits < 9 && std::isdigit(static_cast<unsigned char>(text[at]));
             ++digits, ++at)
            n = n * 10 + (text[at] - '0');
        return n;
    };
    while (at < text.size()) {
        const std::size_t next = text.find('-', at + 1);
        const std::string part = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (part.rfind("-k", 0) == 0) {
            report.LostGame = part.find('g') != std::string::npos;
            report.LostRecord = part.find('r') != std::string::npos;
        } else if (part.rfind("-f", 0) == 0 || part.rfind("-c", 0) == 0) {
            TKept& k = part[1] == 'f' ? report.Finds : report.Challenges;
            at += 2;
            k.Kept = number();
            if (at < text.size() && text[at] == '.')
                ++at;
            k.Total = number();
            k.Lost = at < text.size() && text[at] == 'l';
        }
        if (next == std::string::npos)
            break;
        at = next;
    }
    // An earlier build's report has no counts: what of the record it lost is not known.
    if (report.LostRecord && !report.Finds.Lost && !report.Challenges.Lost)
        report.Finds = report.Challenges = TKept{0, 0, true};
    return report;
}

struct TTemporary {
    std::string Path;
    long Pid = 0;
    bool Repair = false;
    ino_t Of = 0;
    TSalvaged Report;
};

// A temporary's parts from its name; none for any other name, a temporary's
// -wal, -shm and -journal files included.
std::optional<TTemporary> TemporaryOf(const std::string& folder, const std::string& name)
{
    const std::string prefix = "fivora.db.new-";
    if (name.rfind(prefix, 0) != 0)
        return std::nullopt;
    for (const std::string side : {"-wal", "-shm", "-journal"})
        if (name.size() > side.size() && name.compare(name.size() - side.size(), side.size(), side) == 0)
            return std::nullopt;
    TTemporary t;
    t.Path = folder + '/' + name;
    constexpr long MostDigits = 18;
    for (std::size_t at = prefix.size(); at < name.size() && at < prefix.size() + MostDigits && std::isdigit(static_cast<unsigned char>(name[at])); ++at)
        t.Pid = t.Pid * 10 + (name[at] - '0');
    const std::size_t repair = name.find(".repair-");
    if (repair != std::string::npos) {
        t.Repair = true;
        std::size_t at = repair + std::strlen(".repair-");
        for (const std::size_t first = at; at < name.size() && at < first + MostDigits && std::isdigit(static_cast<unsigned char>(name[at])); ++at)
            t.Of = t.Of * 10 + static_cast<ino_t>(name[at] - '0');
        t.Report = ReportOf(name.substr(at));
    }
    return t;
}

// Whether the process that made a temporary may still be at work on it. The
// page has one worker on its file: whatever is there is from a visit before.
bool MakerAlive(long pid)
{
#ifdef __EMSCRIPTEN__
    (void)pid;
    return false;
#else
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return pid == getpid() || kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

void RemoveWithSideFiles(const std::string& path)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        Remove(path + suffix);
}

// A new database of this build's version at a name of its own, flushed to
// the disk; empty when none could be made.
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
    if (ok && SyncFile(temporary))
        return temporary;
    RemoveWithSideFiles(temporary);
    return {};
}

// Which file has the name: a store that moves or replaces it meanwhile is seen.
std::pair<dev_t, ino_t> Identity(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return {0, 0};
    return {info.st_dev, info.st_ino};
}

// Whether a temporary is a whole database of this build's version. The
// side files a look at it makes go with the look.
bool Whole(const std::string& path)
{
    TExamined exam;
    {
        TDb look;
        exam = Examine(look, path, false);
    }
    if (FileSize(path + "-wal") == 0)
        Remove(path + "-wal");
    Remove(path + "-shm");
    return exam.Verdict == TVerdict::Good && exam.Version == LatestVersion() && exam.Marked == exam.Version &&
           exam.Rebuild.empty();
}

// The set-aside name that is the same file as the inode, when there is one.
std::string KeptWithInode(const std::string& folder, std::pair<dev_t, ino_t> identity)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::string path = entry.path().string();
        if (name.rfind("fivora.db.broken-", 0) == 0 && Identity(path) == identity)
            return path;
    }
    return {};
}

// A second name for the file: a hard link, or a copy flushed to the disk
// where the file system has no links. False when to is taken or neither works.
bool LinkOrCopy(const std::string& from, const std::string& to)
{
    if (link(from.c_str(), to.c_str()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    std::error_code error;
    if (!fs::copy_file(from, to, fs::copy_options::none, error))
        return false;
    if (SyncFile(to))
        return true;
    Remove(to);
    return false;
}

// Keeps the file and its log under a free broken name, leaving fivora.db as
// it is; the name, or empty when it could not be kept.
std::string KeepAside(const std::string& path, const std::string& folder)
{
    for (int round = 0; round < 100; ++round) {
        const std::string name = BrokenName(path, Today());
        if (!LinkOrCopy(path, name)) {
            // Taken by another store that kept a file at the same moment: the next name.
            if (Present(name))
                continue;
            return {};
        }
        if (Present(path + "-wal") && !LinkOrCopy(path + "-wal", name + "-wal")) {
            Remove(name);
            return {};
        }
        // Its index goes along, so that the file is kept just as it was.
        if (Present(path + "-shm"))
            LinkOrCopy(path + "-shm", name + "-shm");
        SyncFolder(folder);
        return name;
    }
    return {};
}

// Puts the repaired copy in the file's place once the file is kept aside:
// fivora.db is there all along, the damaged file until the rename and the
// repaired one after it. The damaged file's log goes first (it is kept
// with it): beside the new file it would be read as the new file's.
bool SwapIn(const std::string& path, const std::string& folder, const std::string& repaired, const std::string& kept)
{
    if (Present(path + "-wal") && !Present(kept + "-wal") && !LinkOrCopy(path + "-wal", kept + "-wal"))
        return false;
    if (Present(path + "-shm") && !Present(kept + "-shm"))
        LinkOrCopy(path + "-shm", kept + "-shm");
    Remove(path + "-wal");
    Remove(path + "-shm");
    if (std::rename(repaired.c_str(), path.c_str()) != 0)
        return false;
    SyncFolder(folder);
    return true;
}

// Keeps the file aside and puts the repaired copy in its place; what its
// salvage lost goes into opened. False, and the copy removed, when the file
// could not be kept or replaced.
bool Replace(TStoreData& d, const std::string& repaired, const TSalvaged& report, TOpened& opened)
{
    const std::string kept = KeepAside(d.Path, d.Folder);
    if (kept.empty() || !SwapIn(d.Path, d.Folder, repaired, kept)) {
        RemoveWithSideFiles(repaired);
        return false;
    }
    opened.KeptAs = kept;
    opened.LostGame = opened.LostGame || report.LostGame;
    opened.LostRecord = opened.LostRecord || report.LostRecord;
    opened.Finds = report.Finds;
    opened.Challenges = report.Challenges;
    return true;
}

// What a killed run left: a database made whole but not yet renamed is
// taken when there is no file, a repair kept aside but not yet swapped in is
// finished, and anything else is removed. Another process's work in
// progress is left to it.
void FinishTemporaries(TStoreData& d, TOpened& opened)
{
    std::vector<TTemporary> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(d.Folder, error)) {
        std::error_code e;
        if (!entry.is_regular_file(e))
            continue;
        if (std::optional<TTemporary> t = TemporaryOf(d.Folder, entry.path().filename().string());
            t && !MakerAlive(t->Pid))
            found.push_back(std::move(*t));
    }
    for (const TTemporary& t : found) {
        const bool present = Present(d.Path);
        if (!t.Repair) {
            if (!present && Whole(t.Path) && RenameNew(t.Path, d.Path)) {
                SyncFolder(d.Folder);
                continue;
            }
            RemoveWithSideFiles(t.Path);
            continue;
        }
        const auto identity = Identity(d.Path);
        // The damaged file was kept aside before the kill: the repair goes on.
        // Not kept yet, it is whole with its log, and is repaired anew.
        const std::string kept = present && identity.second == t.Of ? KeptWithInode(d.Folder, identity) : "";
        if (!kept.empty() && Whole(t.Path) && SwapIn(d.Path, d.Folder, t.Path, kept)) {
            opened.KeptAs = kept;
            opened.LostGame = opened.LostGame || t.Report.LostGame;
            opened.LostRecord = opened.LostRecord || t.Report.LostRecord;
            opened.Finds = t.Report.Finds;
            opened.Challenges = t.Report.Challenges;
            continue;
        }
        if (!present && Whole(t.Path) && RenameNew(t.Path, d.Path)) {
            SyncFolder(d.Folder);
            continue;
        }
        RemoveWithSideFiles(t.Path);
    }
}

enum class TMade { Made, Exists, Failed };

// A new database is made whole under a name of its own and then renamed,
// which never replaces a file: whatever has the name fivora.db is a whole
// database of ours or no database of ours.
TMade MakeDatabase(TStoreData& d)
{
    const std::string temporary = MakeNew(d.Path);
    if (temporary.empty())
        return TMade::Failed;
    if (RenameNew(temporary, d.Path)) {
        SyncFolder(d.Folder);
        return TMade::Made;
    }
    RemoveWithSideFiles(temporary);
    return Present(d.Path) ? TMade::Exists : TMade::Failed;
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

enum class TUse { Ready, Again, Failed, Damaged };

// Inside a write transaction whose version is still the one examined:
// Again when another store changed the file since or holds its lock,
// Damaged when the work itself failed (the file is not what its version
// says), Failed when the file cannot be written now.
template <typename F>
TUse InTransaction(TDb& db, int version, F work)
{
    if (!db.Exec("BEGIN IMMEDIATE"))
        return PrimaryCode(db.LastCode) == SQLITE_BUSY ? TUse::Again : TUse::Failed;
    if (db.IntegerOnce("PRAGMA user_version") != version) {
        db.Exec("ROLLBACK");
        return TUse::Again;
    }
    const bool worked = work();
    if (worked && db.Exec("COMMIT"))
        return TUse::Ready;
    const TWriteError error = WriteErrorOf(db.LastCode, db.LastErrno);
    db.Exec("ROLLBACK");
    if (error == TWriteError::Busy)
        return TUse::Again;
    return !worked && error == TWriteError::Other ? TUse::Damaged : TUse::Failed;
}

// Opens our sound database to write: its version's mark mended, strange
// objects made again, each migration in a transaction of its own, then
// WAL, which a killed process cannot leave torn, synced at checkpoints and
// at commits of what the player was told of.
TUse UseDatabase(TStoreData& d, const TExamined& exam)
{
    TDb& db = d.Db;
    if (!db.Open(FileUri(d.Path, "mode=rw"), SQLITE_OPEN_READWRITE))
        return TUse::Failed;
    if (sqlite3_db_readonly(db.Handle(), "main") != 0)
        return TUse::Failed;
    if (exam.Marked != exam.Version) {
        const TUse use = InTransaction(db, exam.Marked, [&] {
            return db.ExecOnce("PRAGMA user_version = " + std::to_string(exam.Version));
        });
        if (use != TUse::Ready)
            return use;
    }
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
    if (!checked)
        FinishTemporaries(d, opened);
    bool made = false;
    // A file whose own version's changes could not be made on it is no
    // file of that version: it is salvaged like a damaged one.
    std::optional<std::pair<dev_t, ino_t>> unmendable;
    const std::string wal = d.Path + "-wal", shm = d.Path + "-shm";
    // Another process may make, replace or set aside the file meanwhile: a
    // few rounds see it settle.
    for (int round = 0; round < 8; ++round) {
        if (!Present(d.Path)) {
            const TMade m = MakeDatabase(d);
            if (m == TMade::Failed)
                return opened;
            made = m == TMade::Made;
        }
        // Looked at read-only first: a file that is not ours, or its WAL, is
        // kept as it was, not changed by SQLite's recovery or its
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
            if (exam.Verdict == TVerdict::Good && unmendable == identity)
                exam.Verdict = TVerdict::Damaged;
            if (exam.Verdict == TVerdict::Damaged) {
                // Pages SQLite cannot reach are read from the bytes, unless
                // a store of this process has the file open.
                if (!OpenHere(d.Path))
                    bytes.Read(d.Path);
                salvaged = Salvage(look, TemporaryName(d.Path), ScanPages(bytes.File, bytes.Wal));
            }
        }
        // A read-only connection leaves the empty WAL and the index it
        // made; a file kept aside goes with only the ones it had.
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
            if (use == TUse::Damaged && !unmendable) {
                unmendable = identity;
                continue;
            }
            OpenToRead(d);
            return opened;
        }
        case TVerdict::Damaged:
        case TVerdict::Foreign: {
            // What could be read of ours, or a new database beside a file
            // that is not ours; no room for it: the file is read as it is.
            std::string fresh = salvaged.Made;
            if (exam.Verdict == TVerdict::Foreign) {
                fresh = MakeNew(d.Path);
                salvaged.LostGame = salvaged.LostRecord = true;
                salvaged.Finds = salvaged.Challenges = TKept{0, 0, true};
            }
            if (fresh.empty()) {
                OpenToRead(d);
                return opened;
            }
            // Another store got here first: its file is looked at anew.
            const std::string repaired = fresh + ".repair-" + std::to_string(identity.second) + '-' + ReportText(salvaged);
            if (Identity(d.Path) != identity || std::rename(fresh.c_str(), repaired.c_str()) != 0) {
                RemoveWithSideFiles(fresh);
                continue;
            }
            if (!Replace(d, repaired, salvaged, opened)) {
                OpenToRead(d);
                return opened;
            }
            continue;
        }
        }
    }
    OpenToRead(d);
    return opened;
}

bool TStore::CutLog()
{
    return data->CutLog();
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
