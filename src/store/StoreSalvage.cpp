// A damaged database's rows copied into a new one: what SQLite still reads first, then what the file's own pages hold, the saved game and the record judged apart, so that losing one keeps the other.
#include "store/StoreSalvage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "store/BoardKey.h"
#include "store/StoreOpen.h"

namespace store {

namespace {

enum class TKind { Key, Integer, Text, TextOrNull };

struct TColumn {
    const char* Name;
    TKind Kind;
};

// How a version wrote the rows of one of our tables, or the entries of one
// of our indexes: the cells of a page are told apart by these. The key of
// a table is its rowid, which the row itself keeps as NULL; an index
// entry's rowid comes after its columns.
struct TShape {
    const char* Name;
    bool Index;
    std::vector<TColumn> Columns;
};

using enum TKind;

// One line a shape: version 3 added solved's solution, last in the table
// and second in its index.
const TShape Shapes[] = {
    {"game", false, {{"id", Key}, {"board", Text}, {"choosing", Integer}, {"step", Integer}, {"steps", Integer},
                     {"orientations", Text}, {"helped", Integer}, {"locked", Integer}, {"elapsed_ms", Integer},
                     {"saved_at", Integer}, {"challenge", Text}, {"daily", Text}}},
    {"step", false, {{"number", Key}, {"pieces", Text}}},
    {"solved", false, {{"id", Key}, {"board", Text}, {"number", Integer}, {"at", Integer}, {"ms", Integer},
                       {"helped", Integer}}},
    {"solved", false, {{"id", Key}, {"board", Text}, {"number", Integer}, {"at", Integer}, {"ms", Integer},
                       {"helped", Integer}, {"solution", TextOrNull}}},
    {"challenge", false, {{"id", Key}, {"code", Text}, {"at", Integer}, {"ms", Integer}, {"helped", Integer},
                          {"daily", TextOrNull}}},
    {"solved_by_board", true, {{"board", Text}, {"number", Integer}, {"ms", Integer}, {"helped", Integer}}},
    {"solved_by_board", true, {{"board", Text}, {"solution", TextOrNull}, {"number", Integer}, {"ms", Integer},
                               {"helped", Integer}}},
    {"challenge_by_daily", true, {{"daily", TextOrNull}}},
};
const TShape& GameShape = Shapes[0];
const TShape& StepShape = Shapes[1];

// The record's tables: the columns copied where both files have them; the
// index whose entries tell which rows there were, and, when it covers the
// table, hold all of a row but its date.
struct TRecordTable {
    const char* Table;
    const char* Index;
    bool Covering;
    std::vector<std::string> Columns;
};
const TRecordTable FindsTable{"solved", "solved_by_board", true,
                              {"id", "board", "number", "at", "ms", "helped", "solution"}};
const TRecordTable ChallengesTable{"challenge", "challenge_by_daily", false,
                                   {"id", "code", "at", "ms", "helped", "daily"}};

// A row of one of our tables, or what an index entry holds of one, by column name.
struct TRow {
    std::int64_t Rowid = 0;
    std::map<std::string, TField> Values;
    bool operator==(const TRow&) const = default;
};

std::optional<TRow> RowOf(const TCell& cell, const TShape& shape)
{
    if (cell.Fields.size() != shape.Columns.size() + (shape.Index ? 1 : 0))
        return std::nullopt;
    using TType = TField::TType;
    if (shape.Index && cell.Fields.back().Type != TType::Integer)
        return std::nullopt;
    TRow row;
    row.Rowid = cell.Rowid;
    for (std::size_t i = 0; i < shape.Columns.size(); ++i) {
        const TField& field = cell.Fields[i];
        const TColumn& column = shape.Columns[i];
        const bool fits = column.Kind == Key       ? field.Type == TType::Null
                          : column.Kind == Integer ? field.Type == TType::Integer
                          : column.Kind == Text    ? field.Type == TType::Text
                                                   : field.Type == TType::Text || field.Type == TType::Null;
        if (!fits)
            return std::nullopt;
        row.Values[column.Name] = column.Kind == Key ? TField{TType::Integer, cell.Rowid, 0, {}} : field;
    }
    // Both indexed tables have their rowid as id.
    if (shape.Index)
        row.Values["id"] = TField{TType::Integer, cell.Rowid, 0, {}};
    return row;
}

bool IsDay(const TField& field)
{
    if (field.Type == TField::TType::Null)
        return true;
    const std::string& t = field.Bytes;
    if (field.Type != TField::TType::Text || t.size() != 10 || t[4] != '-' || t[7] != '-')
        return false;
    return std::all_of(t.begin(), t.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

// Whether a row found on a page is one the program could have written;
// the game's are ReadGameRows' to judge.
bool Plausible(const std::string& table, const TRow& row)
{
    const auto value = [&](const char* name) -> const TField* {
        const auto it = row.Values.find(name);
        return it == row.Values.end() ? nullptr : &it->second;
    };
    const auto between = [&](const char* name, std::int64_t low, std::int64_t high) {
        const TField* f = value(name);
        return !f || (f->Integer >= low && f->Integer <= high);
    };
    const TField* board = value("board");
    const TField* code = value("code");
    const TField* daily = value("daily");
    if (table == "solved" || table == "solved_by_board")
        return row.Rowid >= 1 && board && ParseBoardKey(board->Bytes) &&
               between("number", 1, std::numeric_limits<int>::max()) &&
               between("ms", 0, std::numeric_limits<std::int64_t>::max()) && between("helped", 0, 1);
    if (table == "challenge" || table == "challenge_by_daily")
        return row.Rowid >= 1 && (!code || !code->Bytes.empty()) && (!daily || IsDay(*daily)) &&
               between("ms", 0, std::numeric_limits<std::int64_t>::max()) && between("helped", 0, 1);
    return true;
}

// What the pages hold of our tables and indexes.
struct TPageRows {
    // By table or index, then rowid: each version of the row the pages hold
    // (more than one where they disagree).
    std::map<std::string, std::map<std::int64_t, std::vector<TRow>>> Rows;
    // The keys of a table's interior pages: ids of rows it had.
    std::map<std::string, std::set<std::int64_t>> Keys;
    // The lowest rowid of each of a table's leaf pages, in order.
    std::map<std::string, std::vector<std::int64_t>> Starts;
    // The file ends inside a page.
    bool CutShort = false;
};

// Which b-tree each page belongs to: by SQLite's schema when it reads, else
// by the schema's own rows on page 1's tree. A page no tree reaches has no owner.
std::map<std::uint32_t, std::string> Owners(TDb& from, const TPageScan& scan)
{
    std::vector<std::pair<std::string, std::int64_t>> roots{{"sqlite_schema", 1}};
    TRows rows = from.Query("SELECT name, rootpage FROM sqlite_schema WHERE rootpage > 0");
    while (rows.Next())
        roots.emplace_back(rows.Text(0).value_or(""), rows.Integer(1).value_or(0));
    if (rows.Failed()) {
        roots.resize(1);
        for (const std::uint32_t n : TreePages(scan, 1))
            for (const TCell& cell : scan.Pages.at(n).Cells) {
                const std::vector<TField>& f = cell.Fields;
                if (f.size() == 5 && f[1].Type == TField::TType::Text && f[3].Type == TField::TType::Integer)
                    roots.emplace_back(f[1].Bytes, f[3].Integer);
            }
    }
    std::map<std::uint32_t, std::string> owners;
    for (const auto& [name, root] : roots)
        if (root >= 1 && root <= std::numeric_limits<std::uint32_t>::max())
            for (const std::uint32_t n : TreePages(scan, static_cast<std::uint32_t>(root)))
                owners.emplace(n, name);
    return owners;
}

// The cells of every page sorted into our tables and indexes: a page of a
// known tree by that tree's shapes, any other page of none of ours by all of them.
TPageRows SortCells(const TPageScan& scan, const std::map<std::uint32_t, std::string>& owners)
{
    std::set<std::string> ours;
    for (const TShape& shape : Shapes)
        ours.insert(shape.Name);
    TPageRows sorted;
    for (const auto& [number, page] : scan.Pages) {
        const auto owner = owners.find(number);
        const std::string tree = owner == owners.end() ? std::string() : owner->second;
        if (!tree.empty() && !ours.count(tree))
            continue;
        if (page.Kind == TPageKind::TableInterior) {
            if (!tree.empty())
                for (const TCell& cell : page.Cells)
                    sorted.Keys[tree].insert(cell.Rowid);
            continue;
        }
        const bool index = page.Kind == TPageKind::IndexLeaf || page.Kind == TPageKind::IndexInterior;
        std::map<std::string, std::int64_t> lowest;
        for (const TCell& cell : page.Cells)
            for (const TShape& shape : Shapes) {
                if (shape.Index != index || (!tree.empty() && tree != shape.Name))
                    continue;
                std::optional<TRow> row = RowOf(cell, shape);
                if (!row || !Plausible(shape.Name, *row))
                    continue;
                if (!index) {
                    const auto [it, added] = lowest.emplace(shape.Name, row->Rowid);
                    if (!added)
                        it->second = std::min(it->second, row->Rowid);
                }
                std::vector<TRow>& versions = sorted.Rows[shape.Name][row->Rowid];
                if (std::find(versions.begin(), versions.end(), *row) == versions.end())
                    versions.push_back(std::move(*row));
                break;
            }
        for (const auto& [table, rowid] : lowest)
            sorted.Starts[table].push_back(rowid);
    }
    for (auto& [table, starts] : sorted.Starts)
        std::sort(starts.begin(), starts.end());
    sorted.CutShort = scan.PartPage != 0;
    return sorted;
}

TField FieldOf(sqlite3_stmt* statement, int column)
{
    TField field;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        field.Type = TField::TType::Integer;
        field.Integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        field.Type = TField::TType::Real;
        field.Real = sqlite3_column_double(statement, column);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        field.Type = sqlite3_column_type(statement, column) == SQLITE_TEXT ? TField::TType::Text : TField::TType::Blob;
        const void* bytes = sqlite3_column_blob(statement, column);
        const int size = sqlite3_column_bytes(statement, column);
        if (bytes && size > 0)
            field.Bytes.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
        break;
    }
    default: break;
    }
    return field;
}

enum class TRead { Row, None, Error };

// The row of a table with that key, as SQLite reads it.
TRead ReadRow(TDb& db, const TShape& shape, std::int64_t rowid, TRow& row)
{
    std::string list, key;
    for (const TColumn& column : shape.Columns) {
        list += (list.empty() ? "" : ", ") + Quoted(column.Name);
        if (column.Kind == Key)
            key = column.Name;
    }
    TRows rows =
        db.QueryOnce("SELECT " + list + " FROM " + Quoted(shape.Name) + " WHERE " + Quoted(key) + " = ?", {rowid});
    if (!rows.Next())
        return rows.Failed() ? TRead::Error : TRead::None;
    row.Rowid = rowid;
    for (std::size_t i = 0; i < shape.Columns.size(); ++i)
        row.Values[shape.Columns[i].Name] = FieldOf(rows.Statement(), static_cast<int>(i));
    return TRead::Row;
}

// Adds the row unless its key is taken, with the values of the columns the
// table has; false when it was not added.
bool AddRow(TDb& to, const std::string& table, const TRow& row, const std::vector<std::string>& columns)
{
    std::string list, marks;
    std::vector<TValue> values;
    for (const std::string& column : columns) {
        const auto it = row.Values.find(column);
        if (it == row.Values.end())
            continue;
        const TField& f = it->second;
        if (f.Type == TField::TType::Integer)
            values.emplace_back(f.Integer);
        else if (f.Type == TField::TType::Text)
            values.emplace_back(std::string_view(f.Bytes));
        else if (f.Type == TField::TType::Null)
            values.emplace_back();
        else
            return false;
        list += (list.empty() ? "" : ", ") + Quoted(column);
        marks += marks.empty() ? "?" : ", ?";
    }
    TRows insert = to.QueryOnce("INSERT OR IGNORE INTO " + Quoted(table) + " (" + list + ") VALUES (" + marks + ")");
    sqlite3_stmt* const statement = insert.Statement();
    if (!statement)
        return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i].Bind(statement, static_cast<int>(i + 1));
    return sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(to.Handle()) > 0;
}

// The saved game into `to`: as SQLite reads it when it can; else its row
// and each step from SQLite where they read and from the pages where they
// do not, the pages holding one version of each, kept only when together
// they make a game that ReadGameRows takes. Lost says whether a game was
// there and is not kept; false on a failed write.
bool SalvageGame(TDb& from, TDb& to, const TPageRows& pages, bool& lost)
{
    const std::optional<TGameRead> read = ReadGameRows(from);
    if (read) {
        lost = read->Found == TFound::Garbage;
        return read->Found != TFound::Game || WriteGameRows(to, read->State, nullptr);
    }
    lost = true;
    const auto pick = [&](const TShape& shape, std::int64_t rowid) -> std::optional<TRow> {
        TRow row;
        const TRead r = ReadRow(from, shape, rowid, row);
        if (r != TRead::Error)
            return r == TRead::Row ? std::optional<TRow>(row) : std::nullopt;
        const auto table = pages.Rows.find(shape.Name);
        if (table == pages.Rows.end())
            return std::nullopt;
        const auto versions = table->second.find(rowid);
        if (versions == table->second.end() || versions->second.size() != 1)
            return std::nullopt;
        return versions->second.front();
    };
    const std::optional<TRow> game = pick(GameShape, 1);
    if (!game)
        return true;
    const TField& steps = game->Values.at("steps");
    if (steps.Type != TField::TType::Integer || steps.Integer < 1)
        return true;
    if (!to.Exec("SAVEPOINT game"))
        return false;
    const std::vector<std::string> stepColumns = TableColumns(to, "step");
    bool whole = AddRow(to, "game", *game, TableColumns(to, "game"));
    // Up to the first step missing: a count past the rows there are reads no further.
    for (std::int64_t n = 0; whole && n < steps.Integer; ++n) {
        const std::optional<TRow> step = pick(StepShape, n);
        whole = step && AddRow(to, "step", *step, stepColumns);
    }
    const std::optional<TGameRead> written = whole ? ReadGameRows(to) : std::nullopt;
    if (written && written->Found == TFound::Game) {
        lost = false;
        return to.Exec("RELEASE game");
    }
    return to.Exec("ROLLBACK TO game") && to.Exec("RELEASE game");
}

// One table of the record into `to`: the rows SQLite reads, then those the
// pages hold and SQLite did not give (one version of each), then for a
// covering index the entries whose rows are gone, dated 0.
TKept SalvageRecord(TDb& from, TDb& to, const TRecordTable& record, const TPageRows& pages)
{
    const std::vector<std::string> target = TableColumns(to, record.Table), source = TableColumns(from, record.Table);
    std::vector<std::string> columns;
    for (const std::string& column : record.Columns)
        if (std::count(target.begin(), target.end(), column) && std::count(source.begin(), source.end(), column))
            columns.push_back(column);
    const auto starts = pages.Starts.find(record.Table);
    const TCopied copied = CopyRows(from, record.Table, to, record.Table, columns,
                                    starts == pages.Starts.end() ? std::vector<std::int64_t>() : starts->second);
    std::set<std::int64_t> seen = copied.Rowids;
    // SQLite reads the rest of a page the file ends inside of as zeros: of
    // what it read, only the rows the pages show are kept.
    if (pages.CutShort) {
        const auto shown = pages.Rows.find(record.Table);
        for (const std::int64_t rowid : copied.Rowids)
            if (shown == pages.Rows.end() || !shown->second.count(rowid))
                to.ExecOnce("DELETE FROM " + Quoted(record.Table) + " WHERE rowid = ?", {rowid});
    }
    for (const bool entries : {false, true}) {
        const auto found = pages.Rows.find(entries ? record.Index : record.Table);
        if (found == pages.Rows.end())
            continue;
        for (const auto& [rowid, versions] : found->second) {
            seen.insert(rowid);
            if (versions.size() != 1 || (entries && !record.Covering))
                continue;
            TRow row = versions.front();
            if (entries)
                row.Values["at"] = TField{TField::TType::Integer, 0, 0, {}};
            AddRow(to, record.Table, row, target);
        }
    }
    if (const auto keys = pages.Keys.find(record.Table); keys != pages.Keys.end())
        seen.insert(keys->second.begin(), keys->second.end());
    TKept kept;
    constexpr std::int64_t Most = std::numeric_limits<int>::max();
    kept.Kept = static_cast<int>(
        std::clamp<std::int64_t>(to.IntegerOnce("SELECT count(*) FROM " + Quoted(record.Table)).value_or(0), 0, Most));
    const std::int64_t highest = seen.empty() ? 0 : *seen.rbegin();
    kept.Total = static_cast<int>(std::clamp<std::int64_t>(
        std::max<std::int64_t>(static_cast<std::int64_t>(seen.size()), highest), kept.Kept, Most));
    kept.Lost = kept.Total > kept.Kept || (kept.Total == 0 && (!copied.Readable || copied.Lost));
    return kept;
}

}  // namespace

TSalvaged Salvage(TDb& from, const std::string& made, const TPageScan& pages)
{
    TSalvaged salvaged;
    TDb to;
    bool ok = to.Open(made, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE) && to.Exec("BEGIN") &&
              BuildSchema(to, LatestVersion()) &&
              to.ExecOnce("PRAGMA application_id = " + std::to_string(ApplicationId)) &&
              to.ExecOnce("PRAGMA user_version = " + std::to_string(LatestVersion()));
    // One snapshot of the old file for all of it.
    const bool reading = ok && from.Exec("BEGIN");
    if (ok) {
        const TPageRows found = SortCells(pages, Owners(from, pages));
        ok = SalvageGame(from, to, found, salvaged.LostGame);
        if (ok) {
            salvaged.Finds = SalvageRecord(from, to, FindsTable, found);
            salvaged.Challenges = SalvageRecord(from, to, ChallengesTable, found);
            salvaged.LostRecord = salvaged.Finds.Lost || salvaged.Challenges.Lost;
            // The first version's name for them, when the file is of it.
            if (!CopyRows(from, "preference", to, "preference", {"key", "value"}).Readable)
                CopyRows(from, "setting", to, "preference", {"key", "value"});
        }
    }
    if (reading)
        from.Exec("COMMIT");
    ok = ok && to.Exec("COMMIT") && to.TextOnce("PRAGMA journal_mode = WAL") == "wal";
    to.Close();
    if (ok) {
        salvaged.Made = made;
        return salvaged;
    }
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        Remove(made + suffix);
    return salvaged;
}

TFileBytes::~TFileBytes()
{
    for (const int descriptor : descriptors)
        close(descriptor);
}

void TFileBytes::Read(const std::string& path)
{
    // Larger than any record a player makes: read as SQLite alone reads it.
    constexpr off_t Largest = off_t{1} << 30;
    for (std::string* bytes : {&File, &Wal}) {
        const std::string name = bytes == &File ? path : path + "-wal";
        const int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        descriptors.push_back(descriptor);
        struct stat info {};
        if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > Largest)
            continue;
        bytes->resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t n = pread(descriptor, bytes->data() + done, bytes->size() - done, static_cast<off_t>(done));
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        bytes->resize(done);
    }
}

}  // namespace store
