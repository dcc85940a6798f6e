// The hand-made reader of SQLite's format against SQLite itself: every value type and page size, free pages, the WAL's commits and checksums, and hostile bytes.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "store/PageScan.h"
#include "support/StoreFiles.h"

using store::TField;
using store::TPageKind;

namespace {

// The rows a query gives, as SQLite types them: NULL, integer, real, text or blob.
std::vector<std::vector<TField>> SqliteRows(const std::string& path, const std::string& sql)
{
    std::vector<std::vector<TField>> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<TField>& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                TField& f = row.emplace_back();
                switch (sqlite3_column_type(statement, i)) {
                case SQLITE_INTEGER:
                    f.Type = TField::TType::Integer;
                    f.Integer = sqlite3_column_int64(statement, i);
                    break;
                case SQLITE_FLOAT:
                    f.Type = TField::TType::Real;
                    f.Real = sqlite3_column_double(statement, i);
                    break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    f.Type =
                        sqlite3_column_type(statement, i) == SQLITE_TEXT ? TField::TType::Text : TField::TType::Blob;
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, i));
                    f.Bytes.assign(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, i)));
                    break;
                }
                default: break;
                }
            }
        }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// The cells of a tree's pages in the scan: a table's rows as rowid then
// fields, an index's entries as they are.
std::vector<std::vector<TField>> ScannedRows(const store::TPageScan& scan, std::uint32_t root)
{
    std::vector<std::vector<TField>> rows;
    for (const std::uint32_t n : store::TreePages(scan, root)) {
        const store::TPage& page = scan.Pages.at(n);
        if (page.Kind == TPageKind::TableInterior)
            continue;
        for (const store::TCell& cell : page.Cells) {
            std::vector<TField>& row = rows.emplace_back();
            if (page.Kind == TPageKind::TableLeaf)
                row.push_back({TField::TType::Integer, cell.Rowid, 0, {}});
            row.insert(row.end(), cell.Fields.begin(), cell.Fields.end());
        }
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](const TField& x, const TField& y) {
                return std::tie(x.Type, x.Integer, x.Real, x.Bytes) < std::tie(y.Type, y.Integer, y.Real, y.Bytes);
            });
    });
    return rows;
}

std::uint32_t RootOf(const std::string& path, const std::string& name)
{
    return static_cast<std::uint32_t>(
        support::RawInteger(path, "SELECT rootpage FROM sqlite_schema WHERE name = '" + name + "'").value_or(0));
}

std::uint32_t Big32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

void PutBig32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (std::size_t i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

const std::string Values[] = {
    "NULL",
    "0",
    "1",
    "-1",
    "127",
    "128",
    "-129",
    "32767",
    "-32769",
    "8388607",
    "8388608",
    "2147483647",
    "-2147483649",
    "140737488355327",
    "140737488355328",
    "9223372036854775807",
    "-9223372036854775808",
    "0.5",
    "-1e300",
    "''",
    "'abc'",
    "x''",
    "x'00ff10'",
    "printf('%.120c', 'w')",
    "randomblob(60)",
};
constexpr int ValueRows = 400;

// A table t (a, b, c) of ValueRows rows of Values mixed, indexed on b, then
// one row too long for any page.
std::string MakeValuesDb(const std::string& path, int pageSize)
{
    std::vector<std::string> sql{"PRAGMA page_size = " + std::to_string(pageSize), "CREATE TABLE t (a, b, c)",
                                 "CREATE INDEX t_b ON t (b)", "BEGIN"};
    const int count = static_cast<int>(std::size(Values));
    for (int i = 0; i < ValueRows; ++i)
        sql.push_back("INSERT INTO t VALUES (" + Values[i % count] + ", " + Values[i * 7 % count] + ", " +
                      Values[i * 13 % count] + ")");
    sql.push_back("INSERT INTO t VALUES (1, 2, randomblob(" + std::to_string(pageSize + 100) + "))");
    sql.push_back("COMMIT");
    return support::RawSql(path, sql);
}

}  // namespace

// Values of every serial type, at each page size SQLite writes (65536 is
// 1 in the header), on leaves and interior pages of a table and an index:
// each cell reads back as SQLite reads the row, and a cell that spills to
// overflow pages is left out.
TEST(PageScanTest, EveryCellReadsBackAsSQLiteReadsIt)
{
    for (const int pageSize : {512, 1024, 4096, 65536}) {
        support::TTempDir dir;
        const std::string db = dir.File("t.db");
        ASSERT_EQ(MakeValuesDb(db, pageSize), "") << pageSize;
        const store::TPageScan scan = store::ScanPages(support::FileBytes(db), {});
        EXPECT_EQ(scan.PageSize, static_cast<std::uint32_t>(pageSize));
        const std::uint32_t table = RootOf(db, "t"), index = RootOf(db, "t_b");
        if (pageSize < 65536) {
            ASSERT_EQ(scan.Pages.at(table).Kind, TPageKind::TableInterior) << pageSize;
        }
        // The last row spills.
        EXPECT_EQ(ScannedRows(scan, table), SqliteRows(db, "SELECT rowid, a, b, c FROM t WHERE rowid <= " +
                                                               std::to_string(ValueRows) + " ORDER BY rowid"))
            << pageSize;
        // An index keeps less of a cell on its page: the 120 letters spill
        // from pages of 512 bytes only.
        const std::string spills = pageSize == 512 ? " WHERE b IS NOT printf('%.120c', 'w')" : "";
        std::vector<std::vector<TField>> entries = ScannedRows(scan, index);
        std::vector<std::vector<TField>> expected = SqliteRows(db, "SELECT b, rowid FROM t" + spills);
        const auto order = [](const auto& a, const auto& b) {
            return std::lexicographical_compare(
                a.begin(), a.end(), b.begin(), b.end(), [](const TField& x, const TField& y) {
                    return std::tie(x.Type, x.Integer, x.Real, x.Bytes) < std::tie(y.Type, y.Integer, y.Real, y.Bytes);
                });
        };
        std::sort(expected.begin(), expected.end(), order);
        std::sort(entries.begin(), entries.end(), order);
        EXPECT_EQ(entries, expected) << pageSize;
        // A table's interior keys are rowids of its rows, in order on each page.
        for (const std::uint32_t n : store::TreePages(scan, table)) {
            const store::TPage& page = scan.Pages.at(n);
            if (page.Kind != TPageKind::TableInterior)
                continue;
            EXPECT_EQ(page.Children.size(), page.Cells.size() + 1);
            for (std::size_t i = 0; i < page.Cells.size(); ++i) {
                EXPECT_TRUE(page.Cells[i].Rowid >= 1 && page.Cells[i].Rowid <= ValueRows + 1) << pageSize;
                EXPECT_TRUE(i == 0 || page.Cells[i - 1].Rowid < page.Cells[i].Rowid) << pageSize;
            }
        }
    }
}

// Pages on the freelist still hold what a dropped table had when secure
// deletion is off, and bytes past the pages the header counts may hold
// anything; none of it is read.
TEST(PageScanTest, FreePagesAndPagesPastTheEndAreLeftOut)
{
    support::TTempDir dir;
    const std::string db = dir.File("t.db");
    std::vector<std::string> sql{"PRAGMA page_size = 1024", "PRAGMA secure_delete = OFF", "CREATE TABLE kept (x)",
                                 "CREATE TABLE dropped (x)", "BEGIN"};
    for (int i = 0; i < 200; ++i) {
        sql.push_back("INSERT INTO kept VALUES ('kept-" + std::to_string(i) + "')");
        sql.push_back("INSERT INTO dropped VALUES ('dropped-" + std::to_string(i) + "')");
    }
    sql.insert(sql.end(), {"COMMIT", "DROP TABLE dropped"});
    ASSERT_EQ(support::RawSql(db, sql), "");
    std::string bytes = support::FileBytes(db);
    ASSERT_NE(bytes.find("dropped-199"), std::string::npos);
    ASSERT_GT(support::RawInteger(db, "PRAGMA freelist_count").value_or(0), 2);
    // A copy of the last page, a b-tree page, past the end.
    const std::string last = bytes.substr(bytes.size() - 1024);
    ASSERT_TRUE(store::ParsePage(last, 2, 1024));
    bytes += last;
    const store::TPageScan scan = store::ScanPages(bytes, {});
    EXPECT_LT(scan.Pages.rbegin()->first, bytes.size() / 1024);
    int kept = 0;
    for (const auto& [n, page] : scan.Pages)
        for (const store::TCell& cell : page.Cells)
            for (const TField& f : cell.Fields) {
                EXPECT_EQ(f.Bytes.find("dropped-"), std::string::npos) << "page " << n;
                kept += f.Bytes.rfind("kept-", 0) == 0;
            }
    EXPECT_EQ(kept, 200);
}

namespace {

// A database whose file holds some rows and whose WAL holds more commits:
// single rows, an update of a row in the file, and a transaction of many pages.
struct TWalFile {
    support::TTempDir Dir;
    std::string Db = Dir.File("w.db");
    std::string File, Wal;
    std::uint32_t PageSize = 1024;

    TWalFile()
    {
        std::vector<std::string> sql{"PRAGMA page_size = 1024", "CREATE TABLE t (x)", "BEGIN"};
        for (int i = 0; i < 30; ++i)
            sql.push_back("INSERT INTO t VALUES ('file-" + std::to_string(i) + "')");
        sql.push_back("COMMIT");
        EXPECT_EQ(support::RawSql(Db, sql), "");
        sql = {"PRAGMA journal_mode = WAL", "UPDATE t SET x = 'updated' WHERE rowid = 3"};
        for (int i = 0; i < 4; ++i)
            sql.push_back("INSERT INTO t VALUES ('wal-" + std::to_string(i) + "')");
        sql.push_back("BEGIN");
        for (int i = 0; i < 60; ++i)
            sql.push_back("INSERT INTO t VALUES ('" + std::string(40, 'm') + std::to_string(i) + "')");
        sql.push_back("COMMIT");
        EXPECT_EQ(support::RawSql(Db, sql, true), "");
        File = support::FileBytes(Db);
        Wal = support::FileBytes(Db + "-wal");
    }
    std::size_t FrameSize() const { return 24 + PageSize; }
    std::size_t Frames() const { return (Wal.size() - 32) / FrameSize(); }
    // Where frame i starts.
    std::size_t Frame(std::size_t i) const { return 32 + i * FrameSize(); }
    bool Commits(std::size_t i) const { return Big32(Wal, Frame(i) + 4) != 0; }
};

// The scan of the bytes against SQLite's reading of the same bytes, as a
// database of their own; the rows SQLite read.
std::size_t ExpectAsSqliteReads(const std::string& file, const std::string& wal, const std::string& what)
{
    support::TTempDir dir;
    const std::string copy = dir.File("copy.db");
    EXPECT_TRUE(support::WriteBytes(copy, file));
    EXPECT_TRUE(wal.empty() || support::WriteBytes(copy + "-wal", wal));
    const store::TPageScan scan = store::ScanPages(file, wal);
    std::vector<std::vector<TField>> expected = SqliteRows(copy, "SELECT rowid, x FROM t ORDER BY rowid");
    EXPECT_GE(expected.size(), 30u) << what;
    EXPECT_EQ(ScannedRows(scan, RootOf(copy, "t")), expected) << what;
    return expected.size();
}

}  // namespace

// Each page of the WAL's last commit is read over the file's; frames past
// the first whose salts or running checksum fail, and those after the
// last commit, are not, just as SQLite recovers the log.
TEST(PageScanTest, TheWalsLastGoodCommitIsReadOverTheFile)
{
    TWalFile w;
    ASSERT_GE(w.Frames(), 8u);
    ASSERT_FALSE(w.Commits(w.Frames() - 2));
    ASSERT_TRUE(w.Commits(w.Frames() - 1));
    const std::size_t middle = w.Frames() / 2;
    std::string flipped = w.Wal, salted = w.Wal;
    flipped[w.Frame(middle) + 24 + 100] ^= 0x20;
    salted[w.Frame(middle) + 8] ^= 1;
    // The rows SQLite reads: the file's 30, then 4 single commits, then 60 in one.
    const struct {
        const char* what;
        std::string wal;
        std::size_t rows;
    } cases[] = {
        {"the whole log", w.Wal, 94},
        {"no log", {}, 30},
        {"the last commit's last frame cut off", w.Wal.substr(0, w.Frame(w.Frames() - 1)), 34},
        {"a frame cut short", w.Wal.substr(0, w.Frame(w.Frames() - 1) + 100), 34},
        {"a page's byte changed in the middle", flipped, 34},
        {"a frame of an older log's salt", salted, 34},
        {"a log of its header alone", w.Wal.substr(0, 32), 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpectAsSqliteReads(w.File, c.wal, c.what), c.rows) << c.what;
    // The update and the last commit are there with the whole log only.
    const auto has = [](const store::TPageScan& scan, const std::string& text) {
        for (const auto& [n, page] : scan.Pages)
            for (const store::TCell& cell : page.Cells)
                if (!cell.Fields.empty() && cell.Fields[0].Bytes == text)
                    return true;
        return false;
    };
    const std::string last = std::string(40, 'm') + "59";
    EXPECT_TRUE(has(store::ScanPages(w.File, w.Wal), "updated"));
    EXPECT_TRUE(has(store::ScanPages(w.File, w.Wal), last));
    EXPECT_FALSE(has(store::ScanPages(w.File, {}), "updated"));
    EXPECT_FALSE(has(store::ScanPages(w.File, cases[2].wal), last));
}

// A log written on a big-endian machine sums its words big-endian: the
// same log summed so (which SQLite reads, as the check shows) reads the same.
TEST(PageScanTest, ABigEndianLogReadsTheSame)
{
    TWalFile w;
    std::string big = w.Wal;
    PutBig32(big, 0, 0x377F0683);
    std::uint32_t s[2] = {0, 0};
    const auto sum = [&](std::size_t from, std::size_t length) {
        for (std::size_t i = from; i < from + length; i += 8) {
            s[0] += Big32(big, i) + s[1];
            s[1] += Big32(big, i + 4) + s[0];
        }
    };
    sum(0, 24);
    PutBig32(big, 24, s[0]);
    PutBig32(big, 28, s[1]);
    for (std::size_t i = 0; i < w.Frames(); ++i) {
        sum(w.Frame(i), 8);
        sum(w.Frame(i) + 24, w.PageSize);
        PutBig32(big, w.Frame(i) + 16, s[0]);
        PutBig32(big, w.Frame(i) + 20, s[1]);
    }
    ASSERT_NE(big, w.Wal);
    const std::optional<store::TWalPages> little = store::ReadWal(w.Wal), read = store::ReadWal(big);
    ASSERT_TRUE(little && read);
    EXPECT_EQ(read->Pages, little->Pages);
    EXPECT_EQ(read->DatabasePages, little->DatabasePages);
    EXPECT_EQ(ExpectAsSqliteReads(w.File, big, "big-endian"), 94u);
    // Summed the other way round, it is no log.
    std::string wrong = big;
    PutBig32(wrong, 0, 0x377F0682);
    EXPECT_FALSE(store::ReadWal(wrong));
}

// Random and changed bytes: nothing is read outside them (the sanitizers
// watch), the loops end, and damage to one page changes what is read of
// that page only; a changed log reads as one of its good commits or not at all.
TEST(PageScanTest, HostileBytesAreReadSafelyAndDamageStaysOnItsPage)
{
    std::mt19937 random(20240301);
    const auto draw = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    constexpr std::size_t PageSize = 1024;
    support::TTempDir dir;
    ASSERT_EQ(MakeValuesDb(dir.File("t.db"), PageSize), "");
    // No free pages, so that no damage moves the freelist.
    ASSERT_EQ(support::RawInteger(dir.File("t.db"), "PRAGMA freelist_count"), 0);
    const std::string file = support::FileBytes(dir.File("t.db"));
    const store::TPageScan whole = store::ScanPages(file, {});
    const std::size_t pages = file.size() / PageSize;
    ASSERT_GE(pages, 20u);
    for (int round = 0; round < 400; ++round) {
        std::string changed = file;
        const std::size_t page = 2 + draw(pages - 1);
        const std::size_t start = (page - 1) * PageSize;
        switch (round % 4) {
        case 0:  // a few bytes anywhere on the page
            for (int i = 0; i < 4; ++i)
                changed[start + draw(PageSize)] = static_cast<char>(draw(256));
            break;
        case 1:  // its header and cell pointers
            for (int i = 0; i < 6; ++i)
                changed[start + draw(40)] = static_cast<char>(draw(256));
            break;
        case 2:  // all of it random, the kind byte a b-tree's
            for (std::size_t i = 0; i < PageSize; ++i)
                changed[start + i] = static_cast<char>(draw(256));
            changed[start] = "\x02\x05\x0A\x0D"[draw(4)];
            break;
        default:  // a run of one byte
            std::memset(changed.data() + start + draw(PageSize / 2), static_cast<int>(draw(256)), PageSize / 2);
        }
        const store::TPageScan scan = store::ScanPages(changed, {});
        // The page alone, in a buffer of its own size so that the sanitizer
        // sees a read past it, and cut short: the cells of the cut page are
        // some of the whole one's.
        const std::vector<char> alone(changed.begin() + static_cast<std::ptrdiff_t>(start),
                                      changed.begin() + static_cast<std::ptrdiff_t>(start + PageSize));
        const std::size_t cut = draw(PageSize);
        const std::vector<char> shorter(alone.begin(), alone.begin() + static_cast<std::ptrdiff_t>(cut));
        const auto n = static_cast<std::uint32_t>(page);
        const std::optional<store::TPage> parsed = store::ParsePage({alone.data(), alone.size()}, n, PageSize);
        const std::optional<store::TPage> cutParsed = store::ParsePage({shorter.data(), shorter.size()}, n, PageSize);
        EXPECT_EQ(parsed.has_value(), scan.Pages.count(n) == 1) << round;
        if (parsed && scan.Pages.count(n)) {
            EXPECT_EQ(*parsed, scan.Pages.at(n)) << round;
        }
        for (const store::TCell& cell : cutParsed&& parsed ? cutParsed->Cells : std::vector<store::TCell>())
            EXPECT_NE(std::find(parsed->Cells.begin(), parsed->Cells.end(), cell), parsed->Cells.end()) << round;
        for (const auto& [other, p] : whole.Pages)
            if (other != n) {
                ASSERT_TRUE(scan.Pages.count(other)) << round;
                EXPECT_EQ(scan.Pages.at(other), p) << round << ": page " << other;
            }
        for (const auto& [other, p] : scan.Pages) {
            EXPECT_TRUE(other >= 1 && other <= pages) << round;
            for (const std::uint32_t t : store::TreePages(scan, other))
                EXPECT_TRUE(scan.Pages.count(t)) << round;
        }
    }
    // Bytes with a database's header and nothing else of one.
    for (int round = 0; round < 200; ++round) {
        std::string bytes(512 * (1 + draw(16)) + draw(512), '\0');
        for (char& c : bytes)
            c = static_cast<char>(draw(256));
        std::memcpy(bytes.data(), "SQLite format 3", 16);
        bytes[16] = static_cast<char>(1 << draw(8));
        bytes[17] = 0;
        const store::TPageScan scan = store::ScanPages(bytes, bytes.substr(0, draw(bytes.size())));
        for (const auto& [n, p] : scan.Pages)
            EXPECT_TRUE(n >= 1 && static_cast<std::size_t>(n - 1) * scan.PageSize < bytes.size()) << round;
    }
    // The log: what each good commit gives, then the log changed at random.
    TWalFile w;
    std::vector<std::string> prefixes;
    for (std::size_t i = 0; i < w.Frames(); ++i)
        if (w.Commits(i))
            prefixes.push_back(w.Wal.substr(0, w.Frame(i + 1)));
    // The pages are views of the prefixes, kept meanwhile.
    std::vector<store::TWalPages> good;
    for (const std::string& prefix : prefixes)
        good.push_back(*store::ReadWal(prefix));
    ASSERT_EQ(good.size(), 6u);
    for (int round = 0; round < 400; ++round) {
        std::string changed = w.Wal;
        for (int i = 0; i < 1 + round % 3; ++i)
            changed[draw(changed.size())] ^= static_cast<char>(1 + draw(255));
        const std::optional<store::TWalPages> read = store::ReadWal(changed);
        if (!read)
            continue;
        const bool known = std::any_of(good.begin(), good.end(), [&](const store::TWalPages& g) {
            return g.Pages == read->Pages && g.DatabasePages == read->DatabasePages && g.PageSize == read->PageSize;
        });
        EXPECT_TRUE(known) << round;
    }
}
