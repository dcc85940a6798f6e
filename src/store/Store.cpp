// Opening the store: making the database, telling ours from a file that is not, and setting such a file aside.
#include "store/Store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

#include <atomic>
#include <set>

#include "store/StoreData.h"

namespace store {

namespace {

// "FIVO": tells our database from another program's SQLite file.
constexpr int ApplicationId = 0x4649564F;
constexpr int SchemaVersion = 1;

// Long enough for another window's transaction, short enough for a window
// that waits on a hung one.
const char* const ConnectOptions = "QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000";

const char* const Tables[] = {"game", "step", "solved", "challenge", "setting"};

const char* const Schema[] = {
    // The game in progress, in one row; its history in step, one row a step
    // numbered from 0. steps is their count, so that a missing row shows.
    "CREATE TABLE game (id INTEGER PRIMARY KEY CHECK (id = 1), board TEXT NOT NULL, choosing INTEGER NOT NULL,"
    " step INTEGER NOT NULL, steps INTEGER NOT NULL, orientations TEXT NOT NULL, helped INTEGER NOT NULL,"
    " locked INTEGER NOT NULL, elapsed_ms INTEGER NOT NULL, saved_at INTEGER NOT NULL,"
    // The challenge on the board, and the day of a daily one; empty for any other game.
    " challenge TEXT NOT NULL, daily TEXT NOT NULL) STRICT",
    "CREATE TABLE step (number INTEGER PRIMARY KEY, pieces TEXT NOT NULL) STRICT",
    // Every completion, by board key; at is milliseconds since 1970 UTC.
    "CREATE TABLE solved (id INTEGER PRIMARY KEY, board TEXT NOT NULL, number INTEGER NOT NULL,"
    " at INTEGER NOT NULL, ms INTEGER NOT NULL, helped INTEGER NOT NULL) STRICT",
    // Covers what tells a completion from a bad row, so that counting reads no table row.
    "CREATE INDEX solved_by_board ON solved (board, number, ms, helped)",
    // Every challenge completed; daily is the day, YYYY-MM-DD, of a daily one.
    "CREATE TABLE challenge (id INTEGER PRIMARY KEY, code TEXT NOT NULL, at INTEGER NOT NULL,"
    " ms INTEGER NOT NULL, helped INTEGER NOT NULL, daily TEXT) STRICT",
    "CREATE INDEX challenge_by_daily ON challenge (daily)",
    "CREATE TABLE setting (key TEXT PRIMARY KEY, value TEXT NOT NULL) STRICT",
};

std::atomic<int> connectionCount{0};

enum class TVerdict {
    Good,    // our database, sound
    Broken,  // not ours, or not sound: to be set aside
    Failed,  // could not be read now (locked, unreadable, no room...)
};

TVerdict VerdictOf(const QSqlError& error)
{
    const int code = PrimaryCode(error);
    return code == sqlite::Corrupt || code == sqlite::NotADb || code == sqlite::Format ? TVerdict::Broken
                                                                                        : TVerdict::Failed;
}

enum class THeader { Missing, Unreadable, Other, Sqlite };

// Whether the file starts as an SQLite database does, read without SQLite.
THeader HeaderOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Present(path) ? THeader::Unreadable : THeader::Missing;
    // The smallest page SQLite writes; ours are larger.
    constexpr qint64 SmallestPage = 512;
    const QByteArray start = file.read(16);
    if (file.size() < SmallestPage || start != QByteArray("SQLite format 3", 16))
        return THeader::Other;
    return THeader::Sqlite;
}

// Opens the connection with SQLite's URI parameters; no file is made.
bool Connect(TStoreData& d, const QString& parameters)
{
    d.Close();
    d.Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d.Connection);
    d.Db.setDatabaseName(QUrl::fromLocalFile(d.Path).toString(QUrl::FullyEncoded) + QLatin1Char('?') + parameters);
    d.Db.setConnectOptions(QString::fromLatin1(ConnectOptions));
    if (d.Db.open())
        return true;
    d.LastError = d.Db.lastError();
    d.Close();
    return false;
}

// The first reads of a file tell whether it is our database and sound.
TVerdict Examine(TStoreData& d)
{
    qint64 values[3] = {};
    const char* const pragmas[] = {"PRAGMA application_id", "PRAGMA user_version", "PRAGMA page_count"};
    for (int i = 0; i < 3; ++i) {
        const std::optional<QVariant> v = d.Value(QString::fromLatin1(pragmas[i]));
        if (!v)
            return VerdictOf(d.LastError);
        values[i] = v->toLongLong();
    }
    // An empty file is none of ours either: ours are made whole before they get the name.
    if (values[0] != ApplicationId || values[1] != SchemaVersion || values[2] == 0)
        return TVerdict::Broken;
    {
        QSqlQuery check(d.Db);
        check.setForwardOnly(true);
        if (!check.exec(QStringLiteral("PRAGMA quick_check")))
            return VerdictOf(check.lastError());
        int rows = 0;
        bool ok = false;
        while (check.next())
            ok = ++rows == 1 && check.value(0).toString() == QLatin1String("ok");
        if (check.lastError().isValid())
            return VerdictOf(check.lastError());
        if (!ok || rows != 1)
            return TVerdict::Broken;
    }
    QSqlQuery tables(d.Db);
    tables.setForwardOnly(true);
    if (!tables.exec(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'")))
        return VerdictOf(tables.lastError());
    std::set<QString> names;
    while (tables.next())
        names.insert(tables.value(0).toString());
    if (tables.lastError().isValid())
        return VerdictOf(tables.lastError());
    for (const char* table : Tables)
        if (!names.count(QString::fromLatin1(table)))
            return TVerdict::Broken;
    return TVerdict::Good;
}

// Makes the connection ready to write: WAL, which a killed process cannot
// leave torn, synced at checkpoints only; then takes the write lock once to
// see that it can.
bool MakeWritable(TStoreData& d)
{
    const std::optional<QVariant> mode = d.Value(QStringLiteral("PRAGMA journal_mode = WAL"));
    if (!mode || mode->toString() != QLatin1String("wal"))
        return false;
    // No checkpoint, with its wait for the disk, runs inside a save: the
    // log goes into the file when the last connection to it closes.
    if (!d.Value(QStringLiteral("PRAGMA synchronous = NORMAL")) || !d.Value(QStringLiteral("PRAGMA wal_autocheckpoint = 0")) ||
        !d.Value(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    d.Value(QStringLiteral("ROLLBACK"));
    return true;
}

// For a folder the store cannot write: its database read as it is, if it can be.
void OpenToRead(TStoreData& d)
{
    // Immutable reads a WAL database whose index file cannot be made there.
    for (const char* parameters : {"mode=ro", "mode=ro&immutable=1"}) {
        if (Connect(d, QString::fromLatin1(parameters)) && Examine(d) == TVerdict::Good) {
            d.Readable = true;
            return;
        }
        d.Close();
    }
}

// Files a killed Open left behind while making a database.
void RemoveStaleTemporaries(const QString& folder)
{
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("fivora.db.new-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files)
        if (file.lastModified().toUTC() < old)
            QFile::remove(file.filePath());
}

enum class TMade { Made, Exists, Failed };

// A new database is made whole under a name of its own and then renamed,
// which never replaces a file: whatever has the name fivora.db is a whole
// database of ours or no database of ours.
TMade MakeDatabase(TStoreData& d)
{
    RemoveStaleTemporaries(d.Folder);
    const QString temporary = d.Path + QStringLiteral(".new-") + QString::number(QCoreApplication::applicationPid()) +
                              QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate(), 16);
    const QString connection = d.Connection + QStringLiteral("-new");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(temporary);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("BEGIN"));
            for (const char* sql : Schema)
                ok = ok && query.exec(QString::fromLatin1(sql));
            ok = ok && query.exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId)) &&
                 query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) &&
                 query.exec(QStringLiteral("COMMIT")) && query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) &&
                 query.next() && query.value(0).toString() == QLatin1String("wal");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok && QFile::rename(temporary, d.Path))
        return TMade::Made;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(temporary + QLatin1String(suffix));
    if (!ok)
        return TMade::Failed;
    return Present(d.Path) ? TMade::Exists : TMade::Failed;
}

// Renames the file, with its WAL and index, to a free broken name; empty
// when it was not moved.
QString MoveAside(const QString& path)
{
    for (;;) {
        const QString name = BrokenName(path, QDate::currentDate());
        // The WAL and its index first: a new database, made as soon as the
        // file is gone, must keep its own.
        for (const char* suffix : {"-wal", "-shm"})
            if (Present(path + QLatin1String(suffix)))
                QFile::rename(path + QLatin1String(suffix), name + QLatin1String(suffix));
        if (QFile::rename(path, name))
            return name;
        // Taken by another store that moved a file at the same moment: the next name.
        if (!Present(path) || !Present(name))
            return {};
    }
}

}  // namespace

TStore::TStore(const QString& folder) : data(std::make_unique<TStoreData>())
{
    data->Folder = folder;
    data->Path = QDir(folder).filePath(QStringLiteral("fivora.db"));
    data->Connection = QStringLiteral("fivora-store-%1").arg(++connectionCount);
}

TStore::~TStore()
{
    data->Close();
}

QString TStore::Path() const
{
    return data->Path;
}

bool TStore::Writable() const
{
    return data->Writable;
}

TOpened TStore::Open()
{
    TStoreData& d = *data;
    d.Close();
    d.Written.reset();
    TOpened opened;
    if (!QDir().mkpath(d.Folder))
        return opened;
    bool made = false;
    // Another process may make, move or set aside the file meanwhile: a few
    // rounds see it settle.
    for (int round = 0; round < 5; ++round) {
        if (!Present(d.Path)) {
            const TMade m = MakeDatabase(d);
            if (m == TMade::Failed)
                return opened;
            made = m == TMade::Made;
        }
        // Looked at read-only first: a file that is not ours, or its WAL, is
        // set aside as it was, not changed by SQLite's recovery or its
        // checkpoint on closing.
        TVerdict verdict = TVerdict::Broken;
        switch (HeaderOf(d.Path)) {
        case THeader::Missing: continue;
        case THeader::Unreadable: verdict = TVerdict::Failed; break;
        case THeader::Other: break;
        case THeader::Sqlite: {
            const QString wal = d.Path + QStringLiteral("-wal"), shm = d.Path + QStringLiteral("-shm");
            const bool hadWal = Present(wal), hadShm = Present(shm);
            if (!Connect(d, QStringLiteral("mode=ro"))) {
                if (!Present(d.Path))
                    continue;
                verdict = TVerdict::Failed;
                break;
            }
            verdict = Examine(d);
            d.Close();
            // A read-only connection leaves the empty WAL and the index it
            // made; a file set aside goes with only the ones it had.
            if (verdict == TVerdict::Broken) {
                if (!hadWal && QFileInfo(wal).size() == 0)
                    QFile::remove(wal);
                if (!hadShm)
                    QFile::remove(shm);
            }
            break;
        }
        }
        if (verdict == TVerdict::Good) {
            if (Connect(d, QStringLiteral("mode=rw")) && MakeWritable(d)) {
                d.Readable = true;
                d.Writable = true;
                opened.Result = !opened.KeptAs.isEmpty() ? TOpenResult::SetAside
                                : made                   ? TOpenResult::Created
                                                         : TOpenResult::Ready;
                return opened;
            }
            verdict = TVerdict::Failed;
        }
        if (verdict == TVerdict::Failed) {
            OpenToRead(d);
            return opened;
        }
        const QString kept = MoveAside(d.Path);
        if (kept.isEmpty() && Present(d.Path))
            return opened;
        if (!kept.isEmpty())
            opened.KeptAs = kept;
    }
    d.Close();
    return opened;
}

QString TStore::Integrity() const
{
    TStoreData& d = *data;
    if (!d.Readable)
        return {};
    QSqlQuery query(d.Db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return query.lastError().text();
    if (!query.next())
        return query.lastError().isValid() ? query.lastError().text() : QString();
    return query.value(0).toString();
}

}  // namespace store
