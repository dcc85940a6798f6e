// Positions from the game's state and from text, and back to text.
#include "solve/Position.h"

#include <bit>
#include <cstdio>

#include "pento/Game.h"

namespace solve {

int TPosition::PlacedCount() const
{
    int n = 0;
    for (std::int16_t p : Placement)
        n += p >= 0;
    return n;
}

const TPlacement& TPosition::PlacementOf(int piece) const
{
    static const TPlacement none{};
    if (piece < 0 || piece >= PieceCount || static_cast<int>(Size) >= BoardSizeCount)
        return none;
    const auto& placements = Geometry(Size).Placements;
    const int i = Placement[static_cast<std::size_t>(piece)];
    return i >= 0 && static_cast<std::size_t>(i) < placements.size() ? placements[static_cast<std::size_t>(i)] : none;
}

TMask TPosition::Occupied() const
{
    TMask m = 0;
    for (int p = 0; p < PieceCount; ++p)
        m |= PlacementOf(p).Mask;
    return m;
}

bool TPosition::Valid() const
{
    if (static_cast<int>(Size) >= BoardSizeCount)
        return false;
    const auto& placements = Geometry(Size).Placements;
    TMask seen = 0;
    for (int p = 0; p < PieceCount; ++p) {
        const int i = Placement[static_cast<std::size_t>(p)];
        if (i < 0)
            continue;
        if (static_cast<std::size_t>(i) >= placements.size())
            return false;
        const TPlacement& q = placements[static_cast<std::size_t>(i)];
        if (q.Piece != p || (q.Mask & seen))
            return false;
        seen |= q.Mask;
    }
    return true;
}

TPosition EmptyPosition(TBoardSize size)
{
    TPosition p;
    p.Size = size;
    return p;
}

std::optional<TPosition> PositionFromGame(const pento::TPentoGame& game)
{
    const std::optional<TBoardSize> size = SizeOf(game.Rows, game.Cols);
    if (!size || !game.Board)
        return std::nullopt;
    const TGeometry& g = Geometry(*size);
    TMask masks[PieceCount] = {};
    for (int r = 0; r < g.Rows; ++r) {
        if (!game.Board[r])
            return std::nullopt;
        for (int c = 0; c < g.Cols; ++c) {
            const int v = game.Board[r][c];
            if (v < -1 || v >= PieceCount)
                return std::nullopt;
            if (v >= 0)
                masks[v] |= TMask{1} << g.Bit(c, r);
        }
    }
    TPosition pos = EmptyPosition(*size);
    for (int p = 0; p < PieceCount; ++p) {
        const pento::TPentomino* piece = game.Pentos[p];
        if (!piece)
            return std::nullopt;
        const bool onBoard = piece->Placed != 0;
        if (onBoard != (masks[p] != 0) || onBoard != (game.PlacedList.IndexOf(piece) >= 0))
            return std::nullopt;
        if (onBoard) {
            const int i = g.Find(p, masks[p]);
            if (i < 0)
                return std::nullopt;
            pos.Placement[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(i);
        }
    }
    // Every entry of the list is a distinct piece on the board.
    if (game.PlacedList.Count() != pos.PlacedCount())
        return std::nullopt;
    return pos;
}

std::string Letters(const TPosition& position)
{
    std::string letters(CellCount, '.');
    if (!position.Valid())
        return letters;
    const TGeometry& g = Geometry(position.Size);
    for (int p = 0; p < PieceCount; ++p) {
        if (!position.Placed(p))
            continue;
        for (TMask m = position.PlacementOf(p).Mask; m; m &= m - 1) {
            const int bit = std::countr_zero(m);
            letters[static_cast<std::size_t>(g.RowOfBit(bit) * g.Cols + g.ColOfBit(bit))] = pento::PieceTable[p].Letter;
        }
    }
    return letters;
}

std::string PositionText(const TPosition& position)
{
    const int cols = ColsOf(position.Size);
    const std::string letters = Letters(position);
    std::string text;
    for (std::size_t at = 0; at < letters.size(); at += static_cast<std::size_t>(cols))
        text.append(letters, at, static_cast<std::size_t>(cols)).push_back('\n');
    return text;
}

std::string TParseError::Text() const
{
    std::string where;
    if (Line > 0)
        where = "line " + std::to_string(Line) + (Column > 0 ? ", column " + std::to_string(Column) : "") + ": ";
    return where + Message;
}

namespace {

TParsed Fail(int line, int column, std::string message)
{
    return {std::nullopt, {line, column, std::move(message)}};
}

std::string Quoted(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u > 0x20 && u < 0x7F)
        return std::string("'") + c + "'";
    char buf[16];
    std::snprintf(buf, sizeof buf, "byte 0x%02X", u);
    return buf;
}

}  // namespace

TParsed ParsePosition(TBoardSize size, std::string_view text)
{
    if (static_cast<int>(size) >= BoardSizeCount)
        return Fail(0, 0, "unknown board size");
    const TGeometry& g = Geometry(size);
    TMask masks[PieceCount] = {};
    int firstCell[PieceCount];  // row-major, to say where a bad piece starts
    std::fill(std::begin(firstCell), std::end(firstCell), -1);

    int line = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        else if (end > at && text[end - 1] == '\r')
            --end;
        const std::string_view row = text.substr(at, end - at);
        at = next;
        if (++line > g.Rows)
            return Fail(line, 0, "too many lines, expected " + std::to_string(g.Rows));
        for (std::size_t i = 0; i < row.size(); ++i) {
            const char ch = row[i];
            if (ch == '.')
                continue;
            const int piece = pento::PieceOfLetter(ch);
            if (piece < 0)
                return Fail(line, static_cast<int>(i) + 1, Quoted(ch) + " is not a shape letter");
            if (static_cast<int>(i) < g.Cols) {
                masks[piece] |= TMask{1} << g.Bit(static_cast<int>(i), line - 1);
                if (firstCell[piece] < 0)
                    firstCell[piece] = (line - 1) * g.Cols + static_cast<int>(i);
            }
        }
        if (static_cast<int>(row.size()) != g.Cols)
            return Fail(line, 0, std::to_string(row.size()) + " characters, expected " + std::to_string(g.Cols));
    }
    if (line < g.Rows)
        return Fail(0, 0, std::to_string(line) + (line == 1 ? " line" : " lines") + ", expected " +
                              std::to_string(g.Rows));

    // Report the bad piece that starts first on the board.
    TPosition pos = EmptyPosition(size);
    int badPiece = -1;
    for (int p = 0; p < PieceCount; ++p) {
        if (!masks[p])
            continue;
        const int i = g.Find(p, masks[p]);
        if (i >= 0)
            pos.Placement[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(i);
        else if (badPiece < 0 || firstCell[p] < firstCell[badPiece])
            badPiece = p;
    }
    if (badPiece >= 0) {
        const char letter = pento::PieceTable[badPiece].Letter;
        const int cells = std::popcount(masks[badPiece]);
        std::string what = cells == 5 ? std::string("its cells do not form the ") + letter
                                      : std::to_string(cells) + (cells == 1 ? " cell" : " cells") + ", expected 5";
        return Fail(firstCell[badPiece] / g.Cols + 1, firstCell[badPiece] % g.Cols + 1,
                    std::string("letter ") + letter + ": " + what);
    }
    return {pos, {}};
}

}  // namespace solve
