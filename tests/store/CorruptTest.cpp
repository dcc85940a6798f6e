// Files the store cannot use: kept aside byte for byte, the live database usable after; folders it cannot write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "pento/Game.h"
#include "store/Store.h"
#include "support/ScriptedGame.h"
#include "support/StoreFiles.h"

using pento::TGameState;
using store::TOpenResult;
using store::TStore;
using support::FileBytes;
using support::RawSql;

namespace {

const QDateTime T0 = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);

struct TFolder {
    QTemporaryDir Dir;
    QString Path = Dir.filePath(QStringLiteral("data"));
    QString Db = QDir(Path).filePath(QStringLiteral("fivora.db"));
};

// A database of ours with a game of some history and three completions of
// 6x10, made by the store and closed; the saved game.
TGameState MakeDatabase(const TFolder& f, int solves = 3)
{
    TStore db(f.Path);
    EXPECT_EQ(db.Open().Result, TOpenResult::Created);
    support::TScriptedGame game(pento::Board6x10, 5);
    TGameState s;
    for (int i = 0; i < 60; ++i)
        s = game.Next();
    EXPECT_TRUE(db.SaveGame(s));
    for (int n = 1; n <= solves; ++n)
        EXPECT_TRUE(db.RecordSolved({pento::Board6x10, n, T0.addSecs(n), 1000 * n, false}));
    return s;
}

// A store that works: a game saved is loaded back, a completion recorded, the database sound.
void ExpectUsable(const QString& folder, const std::string& what)
{
    TStore db(folder);
    EXPECT_EQ(db.Open().Result, TOpenResult::Ready) << what;
    EXPECT_EQ(db.Integrity(), QLatin1String("ok")) << what;
    support::TScriptedGame game(pento::Board4x15, 9);
    TGameState s;
    for (int i = 0; i < 30; ++i)
        s = game.Next();
    EXPECT_TRUE(db.SaveGame(s)) << what;
    EXPECT_EQ(db.LoadGame().Game, s) << what;
    EXPECT_TRUE(db.RecordSolved({pento::Board4x15, 1, T0, 1, false})) << what;
}

}  // namespace

// Each file that is no database of ours is moved aside as it is, with its
// WAL, and a new database takes its place.
TEST(StoreCorruptTest, AFileThatIsNotOursIsSetAsideAndANewOneMade)
{
    const struct {
        const char* what;
        std::function<void(const TFolder&)> make;
    } cases[] = {
        {"garbage bytes",
         [](const TFolder& f) {
             QByteArray bytes;
             for (int i = 0; i < 10000; ++i)
                 bytes += static_cast<char>((i * 7919 + 13) % 251);
             QDir().mkpath(f.Path);
             support::WriteBytes(f.Db, bytes);
         }},
        {"garbage bytes with a WAL and an index beside them",
         [](const TFolder& f) {
             QDir().mkpath(f.Path);
             support::WriteBytes(f.Db, QByteArray(5000, 'x'));
             support::WriteBytes(f.Db + QStringLiteral("-wal"), QByteArray(3000, 'w'));
             support::WriteBytes(f.Db + QStringLiteral("-shm"), QByteArray(32768, 's'));
         }},
        {"a truncated database",
         [](const TFolder& f) {
             MakeDatabase(f, 400);
             const QByteArray whole = FileBytes(f.Db);
             ASSERT_GT(whole.size(), 8 * 4096);
             support::WriteBytes(f.Db, whole.left(whole.size() / 2));
         }},
        {"a database cut inside its first page",
         [](const TFolder& f) {
             MakeDatabase(f);
             support::WriteBytes(f.Db, FileBytes(f.Db).left(60));
         }},
        {"an empty file",
         [](const TFolder& f) {
             QDir().mkpath(f.Path);
             support::WriteBytes(f.Db, {});
         }},
        {"a newer schema",
         [](const TFolder& f) {
             MakeDatabase(f);
             ASSERT_EQ(RawSql(f.Db, {QStringLiteral("PRAGMA user_version = 2"),
                                     QStringLiteral("CREATE TABLE newer (x INTEGER)")}),
                       "");
         }},
        {"our application id but none of our tables",
         [](const TFolder& f) {
             QDir().mkpath(f.Path);
             ASSERT_EQ(RawSql(f.Db, {QStringLiteral("PRAGMA application_id = 1179211343"),
                                     QStringLiteral("PRAGMA user_version = 1"), QStringLiteral("CREATE TABLE x (y)")}),
                       "");
         }},
        {"another application's SQLite file",
         [](const TFolder& f) {
             QDir().mkpath(f.Path);
             ASSERT_EQ(RawSql(f.Db, {QStringLiteral("PRAGMA application_id = 1234"),
                                     QStringLiteral("CREATE TABLE game (id INTEGER PRIMARY KEY, name TEXT)"),
                                     QStringLiteral("INSERT INTO game (name) VALUES ('chess')")}),
                       "");
         }},
        {"an SQLite file without an application id",
         [](const TFolder& f) {
             QDir().mkpath(f.Path);
             ASSERT_EQ(RawSql(f.Db, {QStringLiteral("CREATE TABLE notes (text TEXT)")}), "");
         }},
        {"a database whose index pages are garbage",
         [](const TFolder& f) {
             MakeDatabase(f, 400);
             QByteArray bytes = FileBytes(f.Db);
             // A page in the middle, overwritten: quick_check sees it.
             const qsizetype page = 4096 * (bytes.size() / 4096 / 2);
             for (qsizetype i = page; i < page + 4096; ++i)
                 bytes[i] = static_cast<char>(i * 31);
             support::WriteBytes(f.Db, bytes);
         }},
    };
    for (const auto& c : cases) {
        TFolder f;
        c.make(f);
        const QByteArray before = FileBytes(f.Db);
        const QByteArray walBefore = FileBytes(f.Db + QStringLiteral("-wal"));
        const bool hadWal = QFileInfo::exists(f.Db + QStringLiteral("-wal"));
        const bool hadShm = QFileInfo::exists(f.Db + QStringLiteral("-shm"));
        {
            TStore db(f.Path);
            const store::TOpened opened = db.Open();
            EXPECT_EQ(opened.Result, TOpenResult::SetAside) << c.what;
            EXPECT_TRUE(support::IsBrokenName(f.Path, opened.KeptAs)) << c.what << ": " << opened.KeptAs.toStdString();
            EXPECT_EQ(FileBytes(opened.KeptAs), before) << c.what;
            EXPECT_EQ(QFileInfo::exists(opened.KeptAs + QStringLiteral("-wal")), hadWal) << c.what;
            EXPECT_EQ(FileBytes(opened.KeptAs + QStringLiteral("-wal")), walBefore) << c.what;
            EXPECT_EQ(QFileInfo::exists(opened.KeptAs + QStringLiteral("-shm")), hadShm) << c.what;
            // The new database is empty and works.
            const store::TLoaded loaded = db.LoadGame();
            EXPECT_FALSE(loaded.Game) << c.what;
            EXPECT_FALSE(loaded.Dropped) << c.what;
            EXPECT_TRUE(db.Finds(pento::Board6x10).empty()) << c.what;
            EXPECT_TRUE(db.Writable()) << c.what;
        }
        ExpectUsable(f.Path, c.what);
    }
}

TEST(StoreCorruptTest, AFileSetAsideNeverReplacesOneSetAsideBefore)
{
    TFolder f;
    QDir().mkpath(f.Path);
    for (int n = 1; n <= 3; ++n) {
        const QByteArray garbage = QByteArray(4096 * n, static_cast<char>('a' + n));
        support::WriteBytes(f.Db, garbage);
        TStore db(f.Path);
        const store::TOpened opened = db.Open();
        EXPECT_EQ(opened.Result, TOpenResult::SetAside);
        EXPECT_TRUE(support::IsBrokenName(f.Path, opened.KeptAs, n)) << opened.KeptAs.toStdString();
        EXPECT_EQ(FileBytes(opened.KeptAs), garbage);
    }
}

// A sound database of ours whose game is no game: the game is dropped, the
// file as it was copied aside first, and the record keeps every row.
TEST(StoreCorruptTest, AGameThatIsNoGameIsDroppedAndTheRecordKept)
{
    const struct {
        const char* what;
        QStringList sql;
    } cases[] = {
        {"an unknown board key", {QStringLiteral("UPDATE game SET board = '7x9/zz'")}},
        {"a board key of no board", {QStringLiteral("UPDATE game SET board = '0x60'")}},
        {"a board of 64 open squares", {QStringLiteral("UPDATE game SET board = '8x8'")}},
        {"a piece out of range", {QStringLiteral("UPDATE step SET pieces = '12/0@1,1' WHERE number = 1")}},
        {"an orientation out of range", {QStringLiteral("UPDATE step SET pieces = '1/5@1,1' WHERE number = 1")}},
        {"a game that fails Check: two pieces on one square",
         {QStringLiteral("UPDATE step SET pieces = '0/0@2,2 6/0@2,2' WHERE number = 1")}},
        {"a missing step row", {QStringLiteral("DELETE FROM step WHERE number = 2")}},
        {"a step row too many", {QStringLiteral("INSERT INTO step (number, pieces) SELECT max(number) + 1, '' FROM step")}},
        {"a step count of none", {QStringLiteral("UPDATE game SET steps = 0")}},
        {"a current step after the last", {QStringLiteral("UPDATE game SET step = steps")}},
        {"garbage text in the orientations", {QStringLiteral("UPDATE game SET orientations = 'abcdefghijkl'")}},
        {"garbage text in a step", {QStringLiteral("UPDATE step SET pieces = 'zz top' WHERE number = 0")}},
        {"a locked set beyond the pieces", {QStringLiteral("UPDATE game SET locked = 4096")}},
        {"a negative time", {QStringLiteral("UPDATE game SET elapsed_ms = -1")}},
        {"a challenge code with a line end", {QStringLiteral("UPDATE game SET challenge = 'x' || char(10) || 'y'")}},
        {"a challenge without locked pieces", {QStringLiteral("UPDATE game SET challenge = '6x10-easy-1'")}},
    };
    for (const auto& c : cases) {
        TFolder f;
        MakeDatabase(f);
        ASSERT_EQ(RawSql(f.Db, c.sql), "") << c.what;
        const QByteArray before = FileBytes(f.Db);
        ASSERT_FALSE(QFileInfo::exists(f.Db + QStringLiteral("-wal"))) << c.what;
        QString kept;
        {
            TStore db(f.Path);
            ASSERT_EQ(db.Open().Result, TOpenResult::Ready) << c.what;
            const store::TLoaded loaded = db.LoadGame();
            kept = loaded.KeptAs;
            EXPECT_FALSE(loaded.Game) << c.what;
            EXPECT_TRUE(loaded.Dropped) << c.what;
            EXPECT_TRUE(support::IsBrokenName(f.Path, loaded.KeptAs)) << c.what << ": " << loaded.KeptAs.toStdString();
            EXPECT_EQ(FileBytes(loaded.KeptAs), before) << c.what;
            // Gone from the live database: a second load finds no game, and drops nothing.
            const store::TLoaded again = db.LoadGame();
            EXPECT_FALSE(again.Game) << c.what;
            EXPECT_FALSE(again.Dropped) << c.what;
            EXPECT_EQ(db.Finds(pento::Board6x10).size(), 3u) << c.what;
        }
        EXPECT_EQ(support::RawValue(f.Db, QStringLiteral("SELECT count(*) FROM game")).toInt(), 0) << c.what;
        EXPECT_EQ(support::RawValue(f.Db, QStringLiteral("SELECT count(*) FROM step")).toInt(), 0) << c.what;
        // The copy still holds the game as it was.
        EXPECT_EQ(support::RawValue(kept, QStringLiteral("SELECT count(*) FROM game")).toInt(), 1)
            << c.what;
        ExpectUsable(f.Path, c.what);
    }
}

// Disk full, a folder that is a file, a file that is a folder: nothing can
// be written, every save says so at once, and nothing breaks. These stop
// root too, which the permission bits do not.
TEST(StoreUnwritableTest, AFolderThatCannotBeMadeGivesCannotWrite)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    ASSERT_TRUE(support::WriteBytes(file, "not a folder"));
    TStore db(file + QStringLiteral("/data"));
    const store::TOpened opened = db.Open();
    EXPECT_EQ(opened.Result, TOpenResult::CannotWrite);
    EXPECT_TRUE(opened.KeptAs.isEmpty());
    EXPECT_FALSE(db.Writable());
    EXPECT_FALSE(db.SaveGame(TGameState{}));
    EXPECT_FALSE(db.LoadGame().Game);
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false}));
    EXPECT_FALSE(db.RecordChallenge({QStringLiteral("c"), T0, 1, false, QDate()}));
    EXPECT_FALSE(db.SetSetting(QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_TRUE(db.Finds(pento::Board6x10).empty());
    EXPECT_EQ(db.DailyStreak(QDate(2024, 1, 1)), 0);
    EXPECT_TRUE(db.Integrity().isEmpty());
    EXPECT_EQ(FileBytes(file), QByteArray("not a folder"));
}

TEST(StoreUnwritableTest, ADatabaseThatIsAFolderGivesCannotWriteAndStaysAsItIs)
{
    TFolder f;
    ASSERT_TRUE(QDir().mkpath(f.Db + QStringLiteral("/inside")));
    TStore db(f.Path);
    const store::TOpened opened = db.Open();
    EXPECT_EQ(opened.Result, TOpenResult::CannotWrite);
    EXPECT_TRUE(opened.KeptAs.isEmpty());
    EXPECT_FALSE(db.SaveGame(TGameState{}));
    EXPECT_FALSE(db.LoadGame().Game);
    EXPECT_TRUE(QFileInfo(f.Db + QStringLiteral("/inside")).isDir());
}

namespace {

// Files may not grow past `bytes` while it lives (SIGXFSZ ignored, so a
// write past it fails as on a full disk); root is held to it too.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool ok = false;

private:
    rlimit saved{};
};

}  // namespace

TEST(StoreUnwritableTest, AFullDiskAtTheStartGivesCannotWriteAndLeavesNoFile)
{
    TFolder f;
    ASSERT_TRUE(QDir().mkpath(f.Path));
    TFileSizeLimit limit(0);
    ASSERT_TRUE(limit.ok);
    TStore db(f.Path);
    EXPECT_EQ(db.Open().Result, TOpenResult::CannotWrite);
    EXPECT_FALSE(db.SaveGame(TGameState{}));
    EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false}));
    EXPECT_EQ(QDir(f.Path).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The file is moved aside, but there is no room for a new one: nothing
// can be written, and the player is still told where the file went.
TEST(StoreUnwritableTest, AFullDiskAfterAFileIsSetAsideStillSaysWhereItWent)
{
    TFolder f;
    ASSERT_TRUE(QDir().mkpath(f.Path));
    const QByteArray garbage(6000, 'g');
    ASSERT_TRUE(support::WriteBytes(f.Db, garbage));
    store::TOpened opened;
    {
        TFileSizeLimit limit(0);
        ASSERT_TRUE(limit.ok);
        TStore db(f.Path);
        opened = db.Open();
        EXPECT_FALSE(db.SaveGame(TGameState{}));
    }
    EXPECT_EQ(opened.Result, TOpenResult::CannotWrite);
    EXPECT_TRUE(support::IsBrokenName(f.Path, opened.KeptAs)) << opened.KeptAs.toStdString();
    EXPECT_EQ(FileBytes(opened.KeptAs), garbage);
    EXPECT_FALSE(QFileInfo::exists(f.Db));
    // With room again, the next run makes its database.
    TStore next(f.Path);
    EXPECT_EQ(next.Open().Result, TOpenResult::Created);
}

// The disk fills during play: the save that needs more room fails, later
// ones fail at once, and the game saved before is still there, whole.
TEST(StoreUnwritableTest, ADiskThatFillsDuringPlayKeepsTheLastSavedGame)
{
    TFolder f;
    TStore db(f.Path);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    support::TScriptedGame game(pento::Board6x10, 17, 1000);
    TGameState saved;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(db.SaveGame(saved = game.Next()));
    TGameState bigger;
    while (bigger.Steps.size() < 300)
        bigger = game.Next();
    {
        TFileSizeLimit limit(static_cast<rlim_t>(QFileInfo(f.Db + QStringLiteral("-wal")).size()));
        ASSERT_TRUE(limit.ok);
        EXPECT_FALSE(db.SaveGame(bigger));
        EXPECT_FALSE(db.Writable());
        EXPECT_FALSE(db.SaveGame(saved));
        EXPECT_FALSE(db.RecordSolved({pento::Board6x10, 1, T0, 1, false}));
        EXPECT_EQ(db.LoadGame().Game, saved);
    }
    // Room again: still not writable this run, and the file is sound.
    EXPECT_FALSE(db.SaveGame(bigger));
    EXPECT_EQ(db.Integrity(), QLatin1String("ok"));
    TStore next(f.Path);
    EXPECT_EQ(next.Open().Result, TOpenResult::Ready);
    EXPECT_EQ(next.LoadGame().Game, saved);
    EXPECT_TRUE(next.SaveGame(bigger));
}

// A read-only folder (0555) with a saved game in it, read by a child
// process; as root the child becomes nobody, whom the bits do stop.
TEST(StoreUnwritableTest, AReadOnlyFolderStillGivesTheSavedGame)
{
    TFolder f;
    const TGameState saved = MakeDatabase(f);
    ASSERT_TRUE(QFile::setPermissions(f.Dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                        QFile::ExeOther));
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                          QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(f.Path, readOnly));
    const QByteArray before = FileBytes(f.Db);
    QProcess child;
    child.start(QStringLiteral(STORE_CHILD), {QStringLiteral("read-only"), f.Path});
    ASSERT_TRUE(child.waitForFinished(60000));
    QFile::setPermissions(f.Path, readOnly | QFile::WriteOwner);
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    const QString expected = QStringLiteral("open CannotWrite\ngame %1 %2\nsave false\nfinds 3\nrecord none\n")
                                 .arg(saved.Step)
                                 .arg(saved.Steps.size());
    EXPECT_EQ(QString::fromLocal8Bit(child.readAllStandardOutput()), expected)
        << child.readAllStandardError().toStdString();
    EXPECT_EQ(FileBytes(f.Db), before);
    EXPECT_EQ(QDir(f.Path).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("fivora.db")});
}
