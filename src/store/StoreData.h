// The store's connection and the SQL helpers its parts share; private to src/store.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <optional>

#include "store/Store.h"

namespace store {

// SQLite's primary result codes that the store tells apart.
namespace sqlite {
constexpr int Busy = 5;
constexpr int Locked = 6;
constexpr int Corrupt = 11;
constexpr int CantOpen = 14;
constexpr int Format = 24;
constexpr int NotADb = 26;
}  // namespace sqlite

// The primary result code of an error from the QSQLITE driver; 0 for none.
int PrimaryCode(const QSqlError& error);

// The value of an INTEGER or TEXT column, none for any other type.
std::optional<qint64> Integer(const QVariant& value);
std::optional<QString> Text(const QVariant& value);

// Whether anything, a dangling link too, has that name.
bool Present(const QString& path);
// path.broken-<today>, or with -2, -3... the first name that is free, with
// its -wal and -shm names free too.
QString BrokenName(const QString& path, QDate today);

struct TStoreData {
    QString Folder;
    QString Path;
    QString Connection;
    QSqlDatabase Db;
    // The connection can be read from.
    bool Readable = false;
    bool Writable = false;
    // The game as the database holds it after this connection's last save
    // or load, and PRAGMA data_version then: a change of it means another
    // connection has written since, and the game is written whole.
    std::optional<pento::TGameState> Written;
    qint64 DataVersion = -1;
    // Prepared statements by their text, which are string literals.
    std::map<const char*, QSqlQuery> Prepared;

    // Prepares sql once, binds the values in order and runs it: the query
    // to read the rows from, or null on an error, kept in LastError. A
    // query that reads must be finish()ed after, or it holds its snapshot
    // of the database.
    QSqlQuery* Run(const char* sql, std::initializer_list<QVariant> values = {});
    // Runs sql once: the first column of its first row (an invalid value
    // when there is no row); none on an error, kept in LastError.
    std::optional<QVariant> Value(const QString& sql);
    QSqlError LastError;

    // A write transaction: Begin takes the write lock, End commits (or rolls
    // back when ok is false). A failure other than a busy lock makes the
    // store stop writing.
    bool Begin();
    bool End(bool ok);
    // Stops writing unless the error is another writer holding the lock.
    void Failed(const QSqlError& error);

    // Closes the connection and forgets every statement.
    void Close();
};

}  // namespace store
