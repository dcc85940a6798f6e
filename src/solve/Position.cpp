// Positions from the game's state and from text, and back to text.
#include "solve/Position.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <vector>

#include "pento/Game.h"
#include "solve/Challenge.h"

namespace solve {

// Turns a position between three forms: an array of placement indices, a game's live cells, and
// rows of letters. Both readers, PositionFromGame and ParsePosition, gather one cell mask per
// piece and have the geometry's Find turn it into an index; the queries and writers go back from
// index to mask through PlacedOf. Geometry is asked for only once a board has passed Shaped or
// Playable, directly or through Valid, so those checks must stay ahead of it. ParseBoardText only
// works out the board's size, then leaves the reading to ParsePosition.
int TPosition::PlacedCount() const
{
    int n = 0;
    for (std::int16_t p : Placement)
        n += p >= 0;
    return n;
}

namespace {

// Placement i of the geometry; one of no cells when i is out of range.
const TPlaced& PlacedOf(const TGeometry& g, int i)
{
    // Static, because callers get a reference that must outlive the call. For an index in range
    // the reference points into g instead, so the geometry has to be kept alive while it is used.
    static const TPlaced none{};
    return i >= 0 && static_cast<std::size_t>(i) < g.Placements.size() ? g.Placements[static_cast<std::size_t>(i)] : none;
}

}  // namespace

TPlaced TPosition::PlacementOf(int piece) const
{
    if (piece < 0 || piece >= PieceCount || !Board.Shaped())
        return {};
    // The geometry's pointer is a temporary here; returning TPlaced by value copies the placement
    // out before that pointer is released.
    return PlacedOf(*Geometry(Board), Placement[static_cast<std::size_t>(piece)]);
}

std::vector<pento::TPlacement> TPosition::Placements() const
{
    std::vector<pento::TPlacement> pieces;
    for (int p = 0; p < PieceCount; ++p)
        if (Placed(p))
            pieces.push_back(PlacementOf(p));
    return pieces;
}

TMask TPosition::Occupied() const
{
    if (!Board.Shaped())
        return 0;
    const auto g = Geometry(Board);
    TMask m = 0;
    // Free pieces need no test: their -1 goes through PlacedOf and adds no cells. Overlaps are not
    // noticed here, only in Valid.
    for (std::int16_t i : Placement)
        m |= PlacedOf(*g, i).Mask;
    return m;
}

bool TPosition::Valid() const
{
    if (!Board.Playable())
        return false;
    const auto g = Geometry(Board);
    const auto& placements = g->Placements;
    TMask seen = 0;
    for (int p = 0; p < PieceCount; ++p) {
        const int i = Placement[static_cast<std::size_t>(p)];
        // A free piece is fine, so a position with nothing placed is valid on a playable board.
        // This must come before the cast below, which would make -1 a huge index and reject the
        // position.
        if (i < 0)
            continue;
        if (static_cast<std::size_t>(i) >= placements.size())
            return false;
        const TPlaced& q = placements[static_cast<std::size_t>(i)];
        // The geometry holds the placements of all pieces in one list, so an index can be in range
        // and still belong to another piece. The second test catches a cell already taken by a
        // lower-numbered piece.
        if (q.Piece != p || (q.Mask & seen))
            return false;
        seen |= q.Mask;
    }
    return true;
}

TPosition EmptyPosition(const TBoard& board)
{
    TPosition p;
    p.Board = board;
    return p;
}

TPosition Image(const TPosition& position, int k)
{
    if (!position.Valid())
        return position;
    const auto geometry = Geometry(position.Board);
    const TGeometry& g = *geometry;
    if (k < 0 || k >= static_cast<int>(g.Symmetries.size()))
        return position;
    // Starting from a copy carries over the board and the -1 of each free piece; only placed
    // pieces are mapped.
    TPosition image = position;
    for (int p = 0; p < PieceCount; ++p)
        if (position.Placed(p))
            image.Placement[static_cast<std::size_t>(p)] =
                static_cast<std::int16_t>(g.ImageOf(position.Placement[static_cast<std::size_t>(p)], k));
    return image;
}

std::optional<TPosition> PositionFromGame(const pento::TPentoGame& game)
{
    const TBoard& board = game.Grid;
    // The sizes are compared before any cell is read, since the loops below run to the geometry's
    // rows and columns, not the game's.
    if (!board.Playable() || !game.Board || game.Rows != board.Rows || game.Cols != board.Cols)
        return std::nullopt;
    const auto geometry = Geometry(board);
    const TGeometry& g = *geometry;
    TMask masks[PieceCount] = {};
    for (int r = 0; r < g.Rows; ++r) {
        if (!game.Board[r])
            return std::nullopt;
        for (int c = 0; c < g.Cols; ++c) {
            const int v = game.Board[r][c];
            // Holes must match in both directions: a hole cell where the board has none fails, and
            // so does any other value on a board's hole. The range test also keeps masks[v] within
            // its array.
            if ((v == pento::HoleCell) != board.Hole(c, r) || v < pento::HoleCell || v >= PieceCount)
                return std::nullopt;
            if (v >= 0)
                masks[v] |= TMask{1} << g.Bit(c, r);
        }
    }
    TPosition pos = EmptyPosition(board);
    for (int p = 0; p < PieceCount; ++p) {
        const pento::TPentomino* piece = game.Pentos[p];
        if (!piece)
            return std::nullopt;
        const bool onBoard = piece->Placed != 0;
        // The cells, the piece's own flag and the list must tell the same story. A piece flagged
        // as placed but with no cells fails, as does one with cells that is not in the list.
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
    // An unshaped board is replaced by a single square, so the string is never sized from
    // impossible sides. Such a position is expected to leave at the Valid test below.
    const TBoard& b = position.Board.Shaped() ? position.Board : pento::Rectangle(1, 1);
    std::string letters(static_cast<std::size_t>(b.Rows * b.Cols), '.');
    for (int r = 0; r < b.Rows; ++r)
        for (int c = 0; c < b.Cols; ++c)
            if (b.Hole(c, r))
                letters[static_cast<std::size_t>(r * b.Cols + c)] = '#';
    if (!position.Valid())
        return letters;
    const auto geometry = Geometry(b);
    const TGeometry& g = *geometry;
    for (int p = 0; p < PieceCount; ++p) {
        if (!position.Placed(p))
            continue;
        // Each round takes the lowest set bit and clears it. The bits follow the geometry's
        // numbering, not the string's: on a 6x10 board, column 2 of row 1 is bit 2 * 6 + 1 = 13
        // but character 1 * 10 + 2 = 12.
        for (TMask m = PlacedOf(g, position.Placement[static_cast<std::size_t>(p)]).Mask; m; m &= m - 1) {
            const int bit = std::countr_zero(m);
            letters[static_cast<std::size_t>(g.RowOfBit(bit) * g.Cols + g.ColOfBit(bit))] = pento::PieceTable[p].Letter;
        }
    }
    return letters;
}

std::string PositionText(const TPosition& position)
{
    const std::string letters = Letters(position);
    // The fallback matches the single square Letters writes for an unshaped board, and keeps the
    // step below from being 0, which would loop forever.
    const auto cols = static_cast<std::size_t>(position.Board.Shaped() ? position.Board.Cols : 1);
    std::string text;
    for (std::size_t at = 0; at < letters.size(); at += cols)
        text.append(letters, at, cols).push_back('\n');
    return text;
}



namespace {

TParsed Fail(TParseError e)
{
    return {std::nullopt, e};
}

// The lines of a text: "\n" or "\r\n" ends a line, the last may lack its end.
// Stops after `most` lines.
std::vector<std::string_view> SplitLines(std::string_view text, int most)
{
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size() && static_cast<int>(lines.size()) < most) {
        std::size_t end = text.find('\n', at);
        // Fixed before end is trimmed, so that the next line starts after the '\n' even when a
        // '\r' is dropped. In "ab\r\ncd", end is 3 and next is 4; end then falls to 2, giving "ab"
        // and "cd". A final '\n' adds no empty line.
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        else if (end > at && text[end - 1] == '\r')
            --end;
        lines.push_back(text.substr(at, end - at));
        at = next;
    }
    return lines;
}

}  // namespace

TParsed ParsePosition(int rows, int cols, std::string_view text)
{
    if (text.size() > MaxPositionText) {
        TParseError e;
        e.Problem = TParseProblem::TooLong;
        return Fail(e);
    }
    TBoard board{rows, cols, 0};
    // With the holes still unknown this judges the sides alone. It must pass before the scan,
    // whose shifts need every square number to be below 64.
    if (!board.Shaped()) {
        TParseError e;
        e.Problem = TParseProblem::Size;
        e.Rows = rows;
        e.Cols = cols;
        return Fail(e);
    }
    // Squares as bits row * cols + col, until the board is known.
    std::uint64_t pieces[PieceCount] = {};
    int firstCell[PieceCount];  // row-major, to say where a bad piece starts
    std::fill(std::begin(firstCell), std::end(firstCell), -1);

    // Room for a heading code, the rows and one line too many. With 6 rows, up to 8 lines are
    // kept; once a code is removed or the list is cut, at most 7 remain, and the seventh is
    // reported as TooManyLines.
    std::vector<std::string_view> lines = SplitLines(text, rows + 2);
    // A challenge's code heading its position, as fivora-solve daily writes it.
    const int skipped = !lines.empty() && ParseChallengeCode(lines.front()).Key ? 1 : 0;
    lines.erase(lines.begin(), lines.begin() + skipped);
    if (static_cast<int>(lines.size()) > rows + 1)
        lines.resize(static_cast<std::size_t>(rows + 1));
    for (int line = 1; line <= static_cast<int>(lines.size()); ++line) {
        TParseError e;
        // Counted in the caller's text, so a heading code shifts it by one.
        e.Line = line + skipped;
        e.Expected = line > rows ? rows : cols;
        if (line > rows) {
            e.Problem = TParseProblem::TooManyLines;
            return Fail(e);
        }
        const std::string_view row = lines[static_cast<std::size_t>(line - 1)];
        for (std::size_t i = 0; i < row.size(); ++i) {
            const char ch = row[i];
            const int piece = ch == '.' || ch == '#' ? -1 : pento::PieceOfLetter(ch);
            if (ch != '.' && ch != '#' && piece < 0) {
                e.Problem = TParseProblem::NotALetter;
                e.Column = static_cast<int>(i) + 1;
                e.Byte = ch;
                return Fail(e);
            }
            // Characters past the last column are still checked as letters but not recorded, as
            // their square would fall in the next row. With 10 columns, a 12-character row holding
            // '!' in column 11 gives NotALetter; without it, LineLength with Count 12.
            if (static_cast<int>(i) >= cols)
                continue;
            const int square = (line - 1) * cols + static_cast<int>(i);
            if (ch == '#')
                board.Holes |= std::uint64_t{1} << square;
            if (piece >= 0) {
                pieces[piece] |= std::uint64_t{1} << square;
                if (firstCell[piece] < 0)
                    firstCell[piece] = square;
            }
        }
        if (static_cast<int>(row.size()) != cols) {
            e.Problem = TParseProblem::LineLength;
            e.Count = static_cast<int>(row.size());
            return Fail(e);
        }
    }
    if (static_cast<int>(lines.size()) < rows) {
        TParseError e;
        e.Problem = TParseProblem::TooFewLines;
        e.Count = static_cast<int>(lines.size());
        e.Expected = rows;
        return Fail(e);
    }
    if (!board.Playable()) {
        TParseError e;
        e.Problem = TParseProblem::OpenSquares;
        e.Rows = rows;
        e.Cols = cols;
        e.Count = board.HoleCount();
        return Fail(e);
    }

    // Report the bad piece that starts first on the board.
    const auto geometry = Geometry(board);
    const TGeometry& g = *geometry;
    TPosition pos = EmptyPosition(board);
    int badPiece = -1;
    TMask masks[PieceCount] = {};
    for (int p = 0; p < PieceCount; ++p) {
        if (!pieces[p])
            continue;
        // Moves the cells from row-major squares to the geometry's bits, which Find expects. On a
        // 6x10 board, square 13 is column 3 of row 1, so bit 3 * 6 + 1 = 19.
        for (std::uint64_t m = pieces[p]; m; m &= m - 1) {
            const int square = std::countr_zero(m);
            masks[p] |= TMask{1} << g.Bit(square % cols, square / cols);
        }
        const int i = g.Find(p, masks[p]);
        if (i >= 0)
            pos.Placement[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(i);
        else if (badPiece < 0 || firstCell[p] < firstCell[badPiece])
            badPiece = p;
    }
    if (badPiece >= 0) {
        TParseError e;
        e.Letter = pento::PieceTable[badPiece].Letter;
        e.Count = std::popcount(masks[badPiece]);
        // Five cells that match no placement have the wrong shape; any other number is a wrong
        // count, as when a letter is used for two pieces and has ten.
        e.Problem = e.Count == 5 ? TParseProblem::PieceShape : TParseProblem::PieceCells;
        e.Line = firstCell[badPiece] / cols + 1 + skipped;
        e.Column = firstCell[badPiece] % cols + 1;
        return Fail(e);
    }
    // The error keeps its defaults, whose Problem is Empty, so a caller must test Position before
    // looking at Error.
    return {pos, {}};
}

TParsed ParseBoardText(std::string_view text)
{
    TParseError e;
    if (text.size() > MaxPositionText) {
        e.Problem = TParseProblem::TooLong;
        return Fail(e);
    }
    std::vector<std::string_view> lines = SplitLines(text, pento::MaxSide + 2);
    if (!lines.empty() && ParseChallengeCode(lines.front()).Key)
        lines.erase(lines.begin());
    if (lines.size() > pento::MaxSide + 1)
        lines.resize(pento::MaxSide + 1);
    if (lines.empty()) {
        e.Problem = TParseProblem::Empty;
        return Fail(e);
    }
    const int rows = static_cast<int>(lines.size());
    // Capped before the cast; a first line of 1500 characters is reported as 1000 columns, still
    // far too wide for a board.
    const int cols = static_cast<int>(std::min<std::size_t>(lines[0].size(), 1000));
    const TBoard board{rows, cols, 0};
    if (!board.Shaped()) {
        e.Problem = TParseProblem::Size;
        e.Rows = rows;
        e.Cols = cols;
        // More lines than a board has: say so, not how many more.
        if (rows > pento::MaxSide)
            e.Rows = pento::MaxSide + 1;
        return Fail(e);
    }
    // Passes the whole text, heading included: ParsePosition drops the code itself and needs it
    // there to number lines correctly.
    return ParsePosition(rows, cols, text);
}

}  // namespace solve
