// SQLite's file format read by hand, every read checked against the bytes there are: the header, the freelist, the WAL's last commit, b-tree pages, cells and records.
#include "store/PageScan.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace store {

namespace {

// Big-endian integers of n bytes at `at`; none past the end.
std::optional<std::uint32_t> Big(std::string_view b, std::size_t at, std::size_t n)
{
    // The start is compared first, so that the subtraction cannot wrap around when `at` lies past
    // the end.
    if (at > b.size() || n > b.size() - at)
        return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::uint32_t Big32(std::string_view b, std::size_t at)
{
    // A read past the end gives 0, the same as a stored 0, so callers that must tell the two apart
    // check the length first or use Big.
    return Big(b, at, 4).value_or(0);
}

// A varint at `at`, read no further than `end` (at most b.size()); its
// length, or 0 when it runs past.
std::size_t Varint(std::string_view b, std::size_t at, std::size_t end, std::uint64_t& value)
{
    end = std::min(end, b.size());
    value = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        // Testing `at` against `end` first keeps the unsigned difference from wrapping.
        if (at >= end || i >= end - at)
            return 0;
        const auto byte = static_cast<unsigned char>(b[at + i]);
        // Eight bytes of seven bits make 56; the ninth gives all its eight bits, filling 64, and
        // has no continuation flag.
        if (i == 8) {
            value = (value << 8) | byte;
            return 9;
        }
        // The top bit says that another byte follows: 0x81 0x01 gives 1, then 1 * 128 + 1 = 129,
        // with length 2.
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0)
            return i + 1;
    }
    return 0;
}

bool PageSizeFits(std::uint32_t size)
{
    // A power of two has a single bit set, so clearing its lowest set bit leaves nothing.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// The bytes a value of the serial type takes; none for the reserved types.
std::optional<std::uint64_t> FieldSize(std::uint64_t type)
{
    // Types 8 and 9 take no bytes because the type itself is the value, 0 or 1. Type 5 takes six
    // bytes, and 6 and 7 take eight.
    static constexpr std::uint64_t Sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < 10)
        return Sizes[type];
    if (type < 12)
        return std::nullopt;
    // From 12 on, even types are blobs and odd ones are text, two types to a length: 18 is a blob
    // of 3 bytes and 19 a text of 3.
    return (type - 12) / 2;
}

TField FieldOf(std::uint64_t type, std::string_view bytes)
{
    TField field;
    if (type == 0)
        return field;
    if (type == 8 || type == 9) {
        field.Type = TField::TType::Integer;
        field.Integer = type == 9;
        return field;
    }
    if (type <= 7) {
        std::uint64_t v = 0;
        for (const char c : bytes)
            v = (v << 8) | static_cast<unsigned char>(c);
        if (type == 7) {
            field.Type = TField::TType::Real;
            // The eight bytes are the bits of a double, so they are copied over as they are, not
            // converted as a number.
            std::memcpy(&field.Real, &v, sizeof v);
            return field;
        }
        // Two's complement in as many bytes as there are: the sign comes from the top bit.
        const unsigned bits = static_cast<unsigned>(bytes.size()) * 8;
        // The single byte 0xFE is 254 with its top bit set; filling the bits above it with ones
        // gives -2. Eight-byte values need no filling, and a shift by 64 would be undefined.
        if (bits < 64 && (v >> (bits - 1)) != 0)
            v |= ~std::uint64_t{0} << bits;
        field.Type = TField::TType::Integer;
        field.Integer = static_cast<std::int64_t>(v);
        return field;
    }
    field.Type = type % 2 == 0 ? TField::TType::Blob : TField::TType::Text;
    field.Bytes.assign(bytes);
    return field;
}

// A record's fields; none unless its header and its body fill the payload exactly.
std::optional<std::vector<TField>> ParseRecord(std::string_view payload)
{
    std::uint64_t headerSize = 0;
    const std::size_t n = Varint(payload, 0, payload.size(), headerSize);
    // The header's size counts its own varint, so it cannot be less than n. The types follow from
    // n, the values from headerSize.
    if (n == 0 || headerSize < n || headerSize > payload.size())
        return std::nullopt;
    std::vector<TField> fields;
    std::size_t at = n, body = static_cast<std::size_t>(headerSize);
    while (at < headerSize) {
        std::uint64_t type = 0;
        const std::size_t length = Varint(payload, at, static_cast<std::size_t>(headerSize), type);
        const std::optional<std::uint64_t> size = FieldSize(type);
        // `body` never passes the payload's end, so the subtraction cannot wrap. The bytes 02 01
        // 05 show the walk: a header of 2, one type 1, and a body of one byte, the integer 5.
        if (length == 0 || !size || *size > payload.size() - body)
            return std::nullopt;
        at += length;
        fields.push_back(FieldOf(type, payload.substr(body, static_cast<std::size_t>(*size))));
        body += static_cast<std::size_t>(*size);
    }
    // Bytes left over mean that the header does not describe this payload, which rules out many
    // chance matches in damaged pages.
    if (body != payload.size())
        return std::nullopt;
    return fields;
}

// A payload of `size` bytes from `at`, kept on the page: none when it
// spills to overflow pages (more than `local` bytes) or runs past `end`.
std::optional<std::vector<TField>> LocalRecord(std::string_view b, std::size_t at, std::size_t end, std::uint64_t size,
                                               std::size_t local)
{
    if (size > local || at > end || size > end - at)
        return std::nullopt;
    return ParseRecord(b.substr(at, static_cast<std::size_t>(size)));
}

// The checksum SQLite's WAL keeps, over `bytes` (a multiple of 8 long), on from s.
void WalChecksum(std::string_view bytes, bool bigEndian, std::uint32_t s[2])
{
    const auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t k = bigEndian ? i : 3 - i;
            v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
        }
        return v;
    };
    // The order of the two sums matters: s[1] takes in the s[0] just updated. Both wrap at 32
    // bits, as the checksum requires.
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        s[0] += word(i) + s[1];
        s[1] += word(i + 4) + s[0];
    }
}

}  // namespace

// One b-tree page, its cells in the order of the pointer array. A bad page header gives none,
// while a bad cell is skipped and the others are kept, so a damaged page still yields what can be
// read.
std::optional<TPage> ParsePage(std::string_view bytes, std::uint32_t number, std::uint32_t usable)
{
    // Page 1 begins with the 100-byte database header. Its cell offsets still count from the start
    // of the page, so `start` is not added to them below.
    const std::size_t start = number == 1 ? 100 : 0;
    // Reserved bytes at a page's end hold no cells.
    const std::size_t end = std::min<std::size_t>(bytes.size(), usable);
    // SQLite allows no usable size under 480; the bound also keeps the subtractions for `local`
    // from wrapping.
    if (usable < 480 || start + 8 > end)
        return std::nullopt;
    const auto type = static_cast<unsigned char>(bytes[start]);
    if (type != 0x02 && type != 0x05 && type != 0x0A && type != 0x0D)
        return std::nullopt;
    TPage page;
    page.Number = number;
    page.Kind = static_cast<TPageKind>(type);
    const bool interior = type == 0x02 || type == 0x05;
    const bool table = type == 0x05 || type == 0x0D;
    const std::size_t headerSize = interior ? 12 : 8;
    const std::optional<std::uint32_t> count = Big(bytes, start + 3, 2);
    if (!count || start + headerSize > end)
        return std::nullopt;
    const std::size_t pointers = start + headerSize;
    // The pointer array takes two bytes a cell right after the header, and no cell can begin
    // inside it.
    const std::size_t contentStart = pointers + 2 * std::size_t{*count};
    if (contentStart > usable)
        return std::nullopt;
    // As SQLite has it: the most a cell keeps on a table leaf, and on an index page.
    const std::size_t local = table ? usable - 35 : (usable - 12) * 64 / 255 - 23;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::optional<std::uint32_t> offset = Big(bytes, pointers + 2 * i, 2);
        if (!offset)
            break;
        std::size_t at = *offset;
        if (at < contentStart || at >= end)
            continue;
        TCell cell;
        // An interior cell starts with its child's page number. It is kept even when the rest of
        // the cell cannot be read, so TreePages can still go down that way.
        if (interior) {
            const std::optional<std::uint32_t> child = Big(bytes, at, 4);
            if (!child)
                continue;
            page.Children.push_back(*child);
            at += 4;
        }
        std::uint64_t value = 0;
        const std::size_t length = Varint(bytes, at, end, value);
        if (length == 0)
            continue;
        at += length;
        // On an interior table page the varint is the rowid itself and no record follows; on the
        // other kinds it is the payload's size.
        if (type == 0x05) {
            cell.Rowid = static_cast<std::int64_t>(value);
            page.Cells.push_back(std::move(cell));
            continue;
        }
        if (table) {
            std::uint64_t rowid = 0;
            const std::size_t rowidLength = Varint(bytes, at, end, rowid);
            if (rowidLength == 0)
                continue;
            at += rowidLength;
            cell.Rowid = static_cast<std::int64_t>(rowid);
        }
        std::optional<std::vector<TField>> fields = LocalRecord(bytes, at, end, value, local);
        if (!fields)
            continue;
        cell.Fields = std::move(*fields);
        // An index entry ends with the rowid of its row, which links it to the table; index cells
        // have no rowid of their own before the payload.
        if (!table && !cell.Fields.empty() && cell.Fields.back().Type == TField::TType::Integer)
            cell.Rowid = cell.Fields.back().Integer;
        page.Cells.push_back(std::move(cell));
    }
    // The rightmost child is in the page header, not in a cell. Added last, it keeps the children
    // in key order.
    if (interior) {
        const std::optional<std::uint32_t> right = Big(bytes, start + 8, 4);
        if (right)
            page.Children.push_back(*right);
    }
    return page;
}

std::optional<TWalPages> ReadWal(std::string_view wal)
{
    constexpr std::size_t HeaderSize = 32, FrameHeader = 24;
    if (wal.size() < HeaderSize)
        return std::nullopt;
    const std::uint32_t magic = Big32(wal, 0);
    // The lowest bit of the magic only tells the byte order of the checksum's words, so it is
    // masked out of the comparison.
    if ((magic & ~1u) != 0x377F0682 || Big32(wal, 4) != 3007000)
        return std::nullopt;
    const bool bigEndian = (magic & 1) != 0;
    TWalPages read;
    read.PageSize = Big32(wal, 8);
    if (!PageSizeFits(read.PageSize))
        return std::nullopt;
    std::uint32_t sum[2] = {0, 0};
    // The sum is not reset after the header: the frames' checksums run on from it.
    WalChecksum(wal.substr(0, 24), bigEndian, sum);
    if (sum[0] != Big32(wal, 24) || sum[1] != Big32(wal, 28))
        return std::nullopt;
    const std::uint32_t salt1 = Big32(wal, 16), salt2 = Big32(wal, 20);
    const std::size_t frameSize = FrameHeader + read.PageSize;
    // Frames count from the first whose salts or running checksum fail no
    // more; of those, only the ones up to the last commit.
    std::size_t committed = HeaderSize;
    for (std::size_t at = HeaderSize; at <= wal.size() && frameSize <= wal.size() - at; at += frameSize) {
        // Frames left from before the log last started over carry other salts, and end the run
        // here.
        if (Big32(wal, at) == 0 || Big32(wal, at + 8) != salt1 || Big32(wal, at + 12) != salt2)
            break;
        // The checksum covers the frame header's first eight bytes and the page, but not the salts
        // or the sum itself.
        WalChecksum(wal.substr(at, 8), bigEndian, sum);
        WalChecksum(wal.substr(at + FrameHeader, read.PageSize), bigEndian, sum);
        if (sum[0] != Big32(wal, at + 16) || sum[1] != Big32(wal, at + 20))
            break;
        // A page count other than 0 marks a commit. With frames counting 0, 5 and 0, the second
        // sets DatabasePages to 5 and the third is left out.
        if (const std::uint32_t pages = Big32(wal, at + 4); pages != 0) {
            read.DatabasePages = pages;
            committed = at + frameSize;
        }
    }
    if (read.DatabasePages == 0)
        return std::nullopt;
    // Frames are taken in log order, so a later copy of a page replaces an earlier one.
    for (std::size_t at = HeaderSize; at < committed; at += frameSize)
        read.Pages[Big32(wal, at)] = wal.substr(at + FrameHeader, read.PageSize);
    return read;
}

// Joins the file with the log's committed pages, leaves out free pages and parses the rest.
// Without a page size from either the log or the file's header, the scan comes back empty.
TPageScan ScanPages(std::string_view file, std::string_view wal)
{
    TPageScan scan;
    const std::optional<TWalPages> walPages = ReadWal(wal);
    // The length is given because the magic's 16 bytes include the closing zero.
    const std::string_view magic("SQLite format 3\0", 16);
    const bool fileHeader = file.size() >= 100 && file.substr(0, 16) == magic;
    std::uint32_t pageSize = 0;
    // The log's page size comes first, since its checksum has been verified. In the file's header
    // the size has two bytes, which cannot hold 65536, so 1 stands for it.
    if (walPages)
        pageSize = walPages->PageSize;
    else if (fileHeader)
        pageSize = Big32(file, 16) >> 16 == 1 ? 65536 : Big32(file, 16) >> 16;
    if (!PageSizeFits(pageSize))
        return scan;
    scan.PageSize = pageSize;
    // Rounded up so that a page cut short counts: 9000 bytes at 4096 make 3 pages, the last one
    // partial.
    const std::size_t filePages = (file.size() + pageSize - 1) / pageSize;
    // Pages past the count a valid header gives are not the database's; a
    // file cut short has fewer.
    std::uint64_t pageCount = filePages;
    // The header's page count holds only while the change counter at 24 equals the one noted at
    // 92; a writer that did not keep the count leaves them different.
    if (fileHeader && Big32(file, 92) == Big32(file, 24) && Big32(file, 28) != 0)
        pageCount = std::min<std::uint64_t>(pageCount, Big32(file, 28));
    if (walPages)
        pageCount = walPages->DatabasePages;
    const auto bytesOf = [&](std::uint64_t number) -> std::string_view {
        if (number == 0 || number > pageCount)
            return {};
        // The log's copy of a page is newer than the file's, so it is looked for first.
        if (walPages)
            if (const auto it = walPages->Pages.find(static_cast<std::uint32_t>(number)); it != walPages->Pages.end())
                return it->second;
        const std::uint64_t at = (number - 1) * pageSize;
        return at < file.size() ? file.substr(static_cast<std::size_t>(at), pageSize) : std::string_view();
    };
    // The reserved bytes and the freelist, from page 1 as it was last committed.
    const std::string_view first = bytesOf(1);
    const bool header = first.size() >= 100 && first.substr(0, 16) == magic;
    // Byte 20 is the number of bytes reserved at the end of each page: 8 of them leave 4088 of
    // 4096.
    const std::uint32_t usable = pageSize - (header ? static_cast<unsigned char>(first[20]) : 0);
    std::set<std::uint64_t> free;
    if (header) {
        // Each trunk page read once at most, and only while it is there.
        for (std::uint64_t trunk = Big32(first, 32); trunk != 0 && !free.count(trunk);) {
            const std::string_view bytes = bytesOf(trunk);
            if (bytes.size() < 8)
                break;
            free.insert(trunk);
            // A damaged leaf count is held to what a trunk page has room for after its two leading
            // numbers: 4096 / 4 - 2 = 1022.
            const std::uint64_t leaves = std::min<std::uint64_t>(Big32(bytes, 4), usable / 4 - 2);
            for (std::uint64_t i = 0; i < leaves && 8 + 4 * i + 4 <= bytes.size(); ++i)
                free.insert(Big32(bytes, static_cast<std::size_t>(8 + 4 * i)));
            trunk = Big32(bytes, 0);
        }
    }
    // A partial last page is not reported when the log has it whole, or when it lies past the
    // database's end.
    if (file.size() % pageSize != 0 && filePages <= pageCount && !(walPages && walPages->Pages.count(filePages)))
        scan.PartPage = static_cast<std::uint32_t>(filePages);
    std::set<std::uint64_t> numbers;
    // Bounded by the file's pages as well, so a huge count from the log does not make a huge loop;
    // pages found only in the log are added next.
    for (std::uint64_t n = 1; n <= std::min<std::uint64_t>(pageCount, filePages); ++n)
        numbers.insert(n);
    if (walPages)
        for (const auto& [n, bytes] : walPages->Pages)
            if (n <= pageCount)
                numbers.insert(n);
    for (const std::uint64_t n : numbers) {
        // A freed page can still hold its old cells and would parse like a live one, bringing
        // deleted rows back.
        if (free.count(n))
            continue;
        if (std::optional<TPage> page = ParsePage(bytesOf(n), static_cast<std::uint32_t>(n), usable))
            scan.Pages.emplace(static_cast<std::uint32_t>(n), std::move(*page));
    }
    return scan;
}

// Walks breadth first from the root through Children. A root that was not parsed gives an empty
// set.
std::set<std::uint32_t> TreePages(const TPageScan& scan, std::uint32_t root)
{
    std::set<std::uint32_t> tree;
    std::deque<std::uint32_t> next{root};
    while (!next.empty()) {
        const std::uint32_t n = next.front();
        next.pop_front();
        const auto it = scan.Pages.find(n);
        // Children may name pages that do not exist or were visited already; skipping both ends
        // the walk even when damaged links form a loop.
        if (it == scan.Pages.end() || !tree.insert(n).second)
            continue;
        for (const std::uint32_t child : it->second.Children)
            next.push_back(child);
    }
    return tree;
}

}  // namespace store
