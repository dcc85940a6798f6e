// Files and hand-made SQL for the store's tests: the bytes of a file, a database edited behind the store's back.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

#include "pento/GameState.h"
#include "store/Store.h"

namespace support {

// The whole file; empty for none.
QByteArray FileBytes(const QString& path);
bool WriteBytes(const QString& path, const QByteArray& bytes);

// Runs the statements, in order, on the database file through a connection
// of its own, closed after (the last connection to close folds the WAL
// into the file). The first error, or an empty string.
QString RawSql(const QString& path, const QStringList& statements);
// The first column of the first row sql gives; an invalid value on an
// error or no row.
QVariant RawValue(const QString& path, const QString& sql);

// Whether name is folder/fivora.db.broken-<day>[-n], the day being today
// or the day before (a test running over midnight).
bool IsBrokenName(const QString& folder, const QString& name, int n = 1);

}  // namespace support

// Short forms for GoogleTest's messages.
namespace store {
void PrintTo(TOpenResult result, std::ostream* out);
}  // namespace store
namespace pento {
// Board, step, count and the current step's pieces, rather than the bytes.
void PrintTo(const TGameState& state, std::ostream* out);
}  // namespace pento
