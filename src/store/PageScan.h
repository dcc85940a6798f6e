// Reads the b-tree pages of an SQLite database file and of the WAL beside it straight from their bytes, for salvage where SQLite itself stops at damage; no SQLite, no Qt.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace store {

// One value of a record, as its serial type stores it.
struct TField {
    enum class TType { Null, Integer, Real, Text, Blob };
    TType Type = TType::Null;
    std::int64_t Integer = 0;
    double Real = 0;
    std::string Bytes;  // the text or the blob
    bool operator==(const TField&) const = default;
};

enum class TPageKind : std::uint8_t {
    IndexInterior = 0x02,
    TableInterior = 0x05,
    IndexLeaf = 0x0A,
    TableLeaf = 0x0D,
};

// A cell that parsed: a table leaf's row (its rowid and its fields), an
// index entry (its fields, the table's rowid last), or a table interior's
// key (a rowid, no fields).
struct TCell {
    std::int64_t Rowid = 0;
    std::vector<TField> Fields;
    bool operator==(const TCell&) const = default;
};

struct TPage {
    std::uint32_t Number = 0;
    TPageKind Kind = TPageKind::TableLeaf;
    // Cells whose payload spills to overflow pages, or runs past the bytes
    // there are, are left out.
    std::vector<TCell> Cells;
    // Of an interior page: the left children in cell order, the right-most last.
    std::vector<std::uint32_t> Children;
    bool operator==(const TPage&) const = default;
};

// Every b-tree page that parses, by number; free pages are left out.
struct TPageScan {
    std::uint32_t PageSize = 0;  // none from either header: nothing was read
    std::map<std::uint32_t, TPage> Pages;
    // The page the file ends inside of, read as far as it goes; 0 for none.
    std::uint32_t PartPage = 0;
};

// The pages of the database whose file holds `file` and whose WAL holds
// `wal` (empty for none): a page of the WAL's last valid commit is read
// over the file's. Safe on any bytes.
TPageScan ScanPages(std::string_view file, std::string_view wal);

// The page as a b-tree page, when it is one; `bytes` may be shorter than
// the page (a file cut short), `usable` is the page size less its reserved
// bytes, and page 1's header starts after the file header.
std::optional<TPage> ParsePage(std::string_view bytes, std::uint32_t number, std::uint32_t usable);

// The WAL's pages as of its last valid commit: each page's last frame
// before it, by page number; none for a WAL whose header does not check.
struct TWalPages {
    std::uint32_t PageSize = 0;
    std::uint32_t DatabasePages = 0;  // the database's size in pages at that commit
    std::map<std::uint32_t, std::string_view> Pages;
};
std::optional<TWalPages> ReadWal(std::string_view wal);

// The pages of the b-tree rooted at `root` that the scan holds, followed
// through its interior pages.
std::set<std::uint32_t> TreePages(const TPageScan& scan, std::uint32_t root);

}  // namespace store
