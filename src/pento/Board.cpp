// Boards as values and the table of named boards.
#include "pento/Board.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace pento {

namespace {

// Builds, checks and names boards, and turns them into text and back. A hole is bit row * cols +
// col of a 64-bit mask, in the table's constants as in With. Both parsers pass their result
// through Shaped, so a board they return has its sides, area and holes in range. BoardKey and
// ParseBoardKey extend SizeText and ParseSize with the hole digits.
constexpr std::uint64_t Square(int cols, int col, int row)
{
    return std::uint64_t{1} << (row * cols + col);
}

constexpr std::uint64_t Corners8x8 = Square(8, 0, 0) | Square(8, 7, 0) | Square(8, 0, 7) | Square(8, 7, 7);
constexpr std::uint64_t Centre8x8 = Square(8, 3, 3) | Square(8, 4, 3) | Square(8, 3, 4) | Square(8, 4, 4);
constexpr std::uint64_t Four8x8 = Square(8, 1, 1) | Square(8, 6, 1) | Square(8, 1, 6) | Square(8, 6, 6);

}  // namespace

const TNamedBoard NamedBoards[7] = {
    {"3x20", {3, 20, 0}},
    {"4x15", {4, 15, 0}},
    {"5x12", {5, 12, 0}},
    {"6x10", {6, 10, 0}},
    {"8x8c", {8, 8, Centre8x8}},
    {"8x8n", {8, 8, Corners8x8}},
    {"8x8f", {8, 8, Four8x8}},
};

int TBoard::HoleCount() const
{
    return std::popcount(Holes);
}

bool TBoard::Shaped() const
{
    if (Rows < 1 || Rows > MaxSide || Cols < 1 || Cols > MaxSide || Rows * Cols > MaxSquares)
        return false;
    const int squares = Rows * Cols;
    // A shift by 64 is undefined, so a 64-square board, where every bit is a square, is settled
    // first. On 5 x 12, bits 60 to 63 must be clear.
    return squares == 64 || (Holes >> squares) == 0;
}

TBoard TBoard::With(int col, int row, bool hole) const
{
    TBoard b = *this;
    // A board that is not Shaped may have squares past bit 63, where the shift below would be
    // undefined.
    if (!Inside(col, row) || row * Cols + col >= MaxSquares)
        return b;
    const std::uint64_t bit = std::uint64_t{1} << (row * Cols + col);
    b.Holes = hole ? b.Holes | bit : b.Holes & ~bit;
    return b;
}

TBoard Rectangle(int rows, int cols)
{
    // Only the sides are clamped: 20 x 20 comes back with its 400 squares, and Shaped refuses it.
    return {std::clamp(rows, 1, MaxSide), std::clamp(cols, 1, MaxSide), 0};
}

const char* NameOf(const TBoard& board)
{
    for (const TNamedBoard& n : NamedBoards)
        if (n.Board == board)
            return n.Name;
    return nullptr;
}

std::optional<TBoard> NamedBoard(std::string_view name)
{
    for (const TNamedBoard& n : NamedBoards)
        if (name == n.Name)
            return n.Board;
    return std::nullopt;
}

std::string SizeText(const TBoard& board)
{
    return std::to_string(board.Rows) + "x" + std::to_string(board.Cols);
}

std::optional<TBoard> ParseSize(std::string_view text)
{
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos || x == 0 || x + 1 >= text.size() || x > 2 || text.size() - x - 1 > 2)
        return std::nullopt;
    int rows = 0, cols = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), text.data() + x, rows);
    const auto c = std::from_chars(text.data() + x + 1, end, cols);
    // from_chars stops without an error at the first character that is no digit, so "1ax5" is
    // caught only by comparing the end pointer.
    if (r.ec != std::errc() || r.ptr != text.data() + x || c.ec != std::errc() || c.ptr != end)
        return std::nullopt;
    if (text[0] == '0' || text[x + 1] == '0')
        return std::nullopt;
    const TBoard b{rows, cols, 0};
    if (!b.Shaped())
        return std::nullopt;
    return b;
}

}  // namespace pento

namespace pento {

std::string BoardKey(const TBoard& board)
{
    std::string key = SizeText(board);
    if (board.Holes) {
        char hex[17];
        // The highest four bits come first: the shift runs from 60 down to 0.
        for (int i = 0; i < 16; ++i)
            hex[i] = "0123456789abcdef"[(board.Holes >> (60 - 4 * i)) & 0xF];
        hex[16] = '\0';
        key += std::string("/") + hex;
    }
    return key;
}

std::optional<TBoard> ParseBoardKey(std::string_view text)
{
    const std::size_t slash = text.find('/');
    std::optional<TBoard> board = ParseSize(text.substr(0, slash));
    if (!board || slash == std::string_view::npos)
        return board;
    const std::string_view hex = text.substr(slash + 1);
    if (hex.size() != 16)
        return std::nullopt;
    std::uint64_t holes = 0;
    for (char c : hex) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        holes = holes << 4 | static_cast<std::uint64_t>(digit);
    }
    board->Holes = holes;
    // BoardKey writes no slash for a board without holes, so a zero mask is refused here; like the
    // refusal of leading zeros and capital digits, this leaves each board one key.
    if (!holes || !board->Shaped())
        return std::nullopt;
    return board;
}

}  // namespace pento
