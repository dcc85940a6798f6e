// The database's format by version: the first version's tables, one migration a version after it, and objects made again when they are missing or strange.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "store/StoreOpen.h"

namespace store {

namespace {

// The first format, exactly as the first release made it: a file of any
// version is checked against these texts and the migrations after them.
const char* const Version1[] = {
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

const char* const PreferenceTable = "CREATE TABLE preference (key TEXT PRIMARY KEY, value TEXT NOT NULL) STRICT";

// Version 2: the window keeps every preference in the database.
bool SettingsBecomePreferences(TDb& db)
{
    return db.ExecOnce(PreferenceTable) &&
           db.Exec("INSERT INTO preference (key, value) SELECT key, value FROM setting") &&
           db.Exec("DROP TABLE setting");
}

// Version 3: a find keeps its solution's canonical text, the solution's
// identity whatever a later solver numbers it. Finds of older files get it
// after the migration, once the keeper has the board's table.
const char* const SolvedWithSolution =
    "CREATE TABLE solved (id INTEGER PRIMARY KEY, board TEXT NOT NULL, number INTEGER NOT NULL,"
    " at INTEGER NOT NULL, ms INTEGER NOT NULL, helped INTEGER NOT NULL, solution TEXT) STRICT";
// Covers what counts a board's distinct solutions and tells a completion from a bad row.
const char* const SolvedBySolution = "CREATE INDEX solved_by_board ON solved (board, solution, number, ms, helped)";

bool FindsKeepTheirSolution(TDb& db)
{
    return db.ExecOnce("ALTER TABLE solved ADD COLUMN solution TEXT") &&
           db.ExecOnce("DROP INDEX IF EXISTS solved_by_board") && db.ExecOnce(SolvedBySolution);
}

using TMigration = bool (*)(TDb&);

// Migrations[i] takes a file from version i + 1 to i + 2: a new version is
// one more function here, and the schema of a new file follows from it.
const TMigration Migrations[] = {
    SettingsBecomePreferences,
    FindsKeepTheirSolution,
};

}  // namespace

std::string Quoted(const std::string& name)
{
    std::string text = "\"";
    for (const char c : name)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + '"';
}

std::vector<std::string> TableColumns(TDb& db, const std::string& table)
{
    std::vector<std::string> columns;
    TRows rows = db.QueryOnce("SELECT name FROM pragma_table_info(?)", {table});
    while (rows.Next())
        if (const auto name = rows.Text(0))
            columns.push_back(*name);
    return columns;
}

int LatestVersion()
{
    return 1 + static_cast<int>(std::size(Migrations));
}

int SchemaVersion()
{
    return LatestVersion();
}

bool BuildSchema(TDb& db, int version)
{
    for (const char* sql : Version1)
        if (!db.Exec(sql))
            return false;
    for (int from = 1; from < version; ++from)
        if (!Migrate(db, from))
            return false;
    return true;
}

bool Migrate(TDb& db, int from)
{
    return from >= 1 && from < LatestVersion() && Migrations[from - 1](db);
}

bool SchemaObjects(TDb& db, std::vector<TSchemaObject>& objects)
{
    objects.clear();
    TRows rows = db.Query("SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite!_%' ESCAPE '!'");
    while (rows.Next())
        objects.push_back({rows.Text(0).value_or(""), rows.Text(1).value_or(""), rows.Text(2).value_or("")});
    return !rows.Failed();
}

bool BuiltObjects(int version, std::vector<TSchemaObject>& objects)
{
    TDb reference;
    return reference.Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) && BuildSchema(reference, version) &&
           SchemaObjects(reference, objects);
}

bool WantedObjects(int version, std::vector<TSchemaObject>& objects)
{
    // The latest version's, as its statements wrote them: every start asks,
    // and a build in memory costs a few million instructions. A test holds
    // them to what the build gives.
    if (version == LatestVersion()) {
        objects = {{"table", "game", Version1[0]},
                   {"table", "step", Version1[1]},
                   {"table", "solved", SolvedWithSolution},
                   {"index", "solved_by_board", SolvedBySolution},
                   {"table", "challenge", Version1[4]},
                   {"index", "challenge_by_daily", Version1[5]},
                   {"table", "preference", PreferenceTable}};
        return true;
    }
    // Older ones only when a file of theirs is opened: built once. Never
    // freed: a keeper's writer may open an old file while exit() runs.
    static auto* lock = new std::mutex;
    static auto* builtOnce = new std::map<int, std::vector<TSchemaObject>>;
    auto& built = *builtOnce;
    const std::lock_guard<std::mutex> hold(*lock);
    if (const auto it = built.find(version); it != built.end()) {
        objects = it->second;
        return true;
    }
    if (!BuiltObjects(version, objects))
        return false;
    built[version] = objects;
    return true;
}

bool IsCoreTable(const std::string& name)
{
    return name == "game" || name == "step" || name == "solved" || name == "challenge";
}

bool Rebuild(TDb& db, int version, const std::vector<std::string>& names)
{
    std::vector<TSchemaObject> wanted, present;
    if (!WantedObjects(version, wanted) || !SchemaObjects(db, present))
        return false;
    const std::set<std::string> rebuilt(names.begin(), names.end());
    // Tables first: dropping a strange one drops its indexes too.
    for (const bool tables : {true, false}) {
        for (const TSchemaObject& object : wanted) {
            if (!rebuilt.count(object.Name) || (object.Type == "table") != tables)
                continue;
            const TSchemaObject* old = nullptr;
            for (const TSchemaObject& p : present)
                if (p.Name == object.Name)
                    old = &p;
            const std::string kept = "fivora_rebuilt_" + object.Name;
            bool ok = true;
            if (old && old->Type == "table" && tables)
                ok = db.ExecOnce("ALTER TABLE " + Quoted(object.Name) + " RENAME TO " + Quoted(kept));
            else if (old)
                ok = db.ExecOnce("DROP " + old->Type + " IF EXISTS " + Quoted(object.Name));
            if (!ok || !db.ExecOnce(object.Sql))
                return false;
            if (old && old->Type == "table" && tables) {
                // The columns both have; rows that do not fit the table's types are left out.
                const std::vector<std::string> oldColumns = TableColumns(db, kept);
                std::vector<std::string> common;
                for (const std::string& column : TableColumns(db, object.Name))
                    for (const std::string& o : oldColumns)
                        if (o == column)
                            common.push_back(column);
                if (!common.empty())
                    CopyRows(db, kept, db, object.Name, common);
                if (!db.ExecOnce("DROP TABLE " + Quoted(kept)))
                    return false;
            }
        }
        // Objects made anew may have been dropped along with a table.
        if (tables && !SchemaObjects(db, present))
            return false;
    }
    return true;
}

TCopied CopyRows(TDb& from, const std::string& fromTable, TDb& to, const std::string& toTable,
                 const std::vector<std::string>& columns, const std::vector<std::int64_t>& restarts)
{
    std::string list, marks;
    for (const std::string& column : columns) {
        list += (list.empty() ? "" : ", ") + Quoted(column);
        marks += marks.empty() ? "?" : ", ?";
    }
    TCopied copied;
    TRows select = from.QueryOnce("SELECT rowid, " + list + " FROM " + Quoted(fromTable) +
                                  " WHERE rowid >= ? ORDER BY rowid");
    TRows insert = to.QueryOnce("INSERT OR IGNORE INTO " + Quoted(toTable) + " (" + list + ") VALUES (" + marks + ")");
    sqlite3_stmt* const read = select.Statement();
    sqlite3_stmt* const write = insert.Statement();
    if (!read || !write) {
        copied.Lost = true;
        return copied;
    }
    copied.Readable = true;
    const int count = static_cast<int>(columns.size());
    // What reading from a rowid on gives: a row, the end, or damage.
    enum class TProbe { Row, Done, Error };
    const auto probe = [&](sqlite3_int64 rowid) {
        sqlite3_reset(read);
        sqlite3_bind_int64(read, 1, rowid);
        const int code = sqlite3_step(read);
        sqlite3_reset(read);
        return code == SQLITE_ROW ? TProbe::Row : code == SQLITE_DONE ? TProbe::Done : TProbe::Error;
    };
    using TUnsigned = std::uint64_t;
    constexpr sqlite3_int64 Highest = std::numeric_limits<sqlite3_int64>::max();
    // The first rowid in (bad, limit] from which reading does not fail: jumps
    // that double find one, then halving comes back to the first. Distances
    // are unsigned, as they may pass the range of a signed one.
    const auto search = [&](sqlite3_int64 bad, sqlite3_int64 limit) -> std::optional<sqlite3_int64> {
        std::optional<sqlite3_int64> good;
        for (TUnsigned jump = 1; !good && bad < limit; jump *= 2) {
            const TUnsigned room = static_cast<TUnsigned>(limit) - static_cast<TUnsigned>(bad);
            const auto at = jump >= room ? limit : static_cast<sqlite3_int64>(static_cast<TUnsigned>(bad) + jump);
            if (probe(at) != TProbe::Error)
                good = at;
            else
                bad = at;
        }
        while (good && static_cast<TUnsigned>(*good) - static_cast<TUnsigned>(bad) > 1) {
            const TUnsigned half = (static_cast<TUnsigned>(*good) - static_cast<TUnsigned>(bad)) / 2;
            const auto middle = static_cast<sqlite3_int64>(static_cast<TUnsigned>(bad) + half);
            if (probe(middle) == TProbe::Error)
                bad = middle;
            else
                good = middle;
        }
        return good;
    };
    std::size_t restart = 0;
    sqlite3_int64 start = std::numeric_limits<sqlite3_int64>::min();
    // Each round starts past the last, and reads a row or ends: the bound is only a guard.
    for (int round = 0; round < 1'000'000; ++round) {
        sqlite3_reset(read);
        sqlite3_bind_int64(read, 1, start);
        sqlite3_int64 next = start;
        int code = SQLITE_DONE;
        bool last = false;
        while (!last && (code = sqlite3_step(read)) == SQLITE_ROW) {
            const sqlite3_int64 rowid = sqlite3_column_int64(read, 0);
            copied.Rowids.insert(rowid);
            for (int i = 0; i < count; ++i)
                sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i + 1));
            if (sqlite3_step(write) != SQLITE_DONE || sqlite3_changes(to.Handle()) == 0)
                copied.Lost = true;
            sqlite3_reset(write);
            last = rowid == Highest;
            next = rowid + (last ? 0 : 1);
        }
        sqlite3_reset(read);
        if (last || code == SQLITE_DONE)
            break;
        copied.Lost = true;
        // Past the damage: from the next row known to be there that reads,
        // else by jumps, the first of them from below zero up to -1 apart:
        // a jump from the lowest rowid would pass every row of ours.
        const sqlite3_int64 bad = next > start ? next - 1 : start;
        std::optional<sqlite3_int64> from;
        while (!from && restart < restarts.size()) {
            const sqlite3_int64 r = restarts[restart++];
            if (r > bad && probe(r) == TProbe::Row)
                from = r;
        }
        if (!from && bad < -1)
            from = search(bad, -1);
        if (!from)
            from = search(std::max<sqlite3_int64>(bad, -1), Highest);
        if (!from || probe(*from) != TProbe::Row)
            break;
        start = *from;
    }
    return copied;
}

}  // namespace store
