// What opening the store shares between its parts: the schema and its versions, the game's rows, and copying rows out of a damaged file; private to src/store.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/StoreData.h"

namespace store {

// "FIVO": tells our database from another program's SQLite file.
constexpr std::int64_t ApplicationId = 0x4649564F;

// The version this build writes.
int LatestVersion();
// Makes the schema of a version in an empty database, inside the caller's
// transaction: the first version's tables, then each migration in turn.
bool BuildSchema(TDb& db, int version);
// Takes the database from version `from` to from + 1, inside the caller's transaction.
bool Migrate(TDb& db, int from);

// A table, index, view or trigger as sqlite_schema has it.
struct TSchemaObject {
    std::string Type;
    std::string Name;
    std::string Sql;
};
// The objects the database's schema made (none of SQLite's own); false on an error.
bool SchemaObjects(TDb& db, std::vector<TSchemaObject>& objects);
// The objects a version's schema makes: the latest version's as written,
// any other's built in memory once per process.
bool WantedObjects(int version, std::vector<TSchemaObject>& objects);
// The objects a version's schema makes, built in memory by its statements.
bool BuiltObjects(int version, std::vector<TSchemaObject>& objects);
// The tables whose rows are the game and the record; any other object of
// the schema can be made again without losing either.
bool IsCoreTable(const std::string& name);

// Makes the named objects again as the version's schema has them, keeping
// the rows of a table that fit; inside the caller's transaction.
bool Rebuild(TDb& db, int version, const std::vector<std::string>& names);

// A name as SQL quotes it.
std::string Quoted(const std::string& name);
// The columns of a table, none when it has none or cannot be read.
std::vector<std::string> TableColumns(TDb& db, const std::string& table);

// Copies the columns of every row of one table into another, row by row:
// a row that cannot be read or written is passed over, and reading goes on
// after damage as far as it can: from the next of `restarts` (rowids known
// to be there, in order) that reads, else from the first rowid that jumps
// find. Readable is false when the table could not be read at all; Lost
// when any row was passed over; Rowids are those of the rows read.
struct TCopied {
    bool Readable = false;
    bool Lost = false;
    std::set<std::int64_t> Rowids;
};
TCopied CopyRows(TDb& from, const std::string& fromTable, TDb& to, const std::string& toTable,
                 const std::vector<std::string>& columns, const std::vector<std::int64_t>& restarts = {});

// The saved game's rows read as a state; a state that is no game is Garbage.
enum class TFound { None, Game, Garbage };
struct TGameRead {
    TFound Found = TFound::None;
    pento::TGameState State;
};
// Inside the caller's read transaction; none on an SQL error.
std::optional<TGameRead> ReadGameRows(TDb& db);
// Writes the state inside the caller's transaction: against old, only what
// differs from it; without, the whole game.
bool WriteGameRows(TDb& db, const pento::TGameState& state, const pento::TGameState* old);

// The game written inside the store's write transaction, against what this
// store wrote last unless another connection wrote since; then, once the
// transaction ended, remembered as written (or forgotten, when it failed).
struct TGameWritten {
    std::int64_t DataVersion = 0;
    bool Whole = false;
};
std::optional<TGameWritten> WriteGame(TStoreData& d, const pento::TGameState& state);
void GameCommitted(TStoreData& d, const pento::TGameState& state, const std::optional<TGameWritten>& written);

}  // namespace store
