// The game state and the transitions of carrying, turning and placing pieces.
#include "pento/Game.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>

#include "pento/Memory.h"

namespace pento {

// Carries out the user's actions on three things that must agree: the Board matrix, the pieces'
// own placed state and PlacedList. An idle press or a button click can take a piece into Current,
// and a later press puts it down through PlaceAt, turns it or gives it back. Presses, button
// clicks and turns clear the last miss, do their work and then call Remember for the history.
// BoardVersion tells one board picture from the next, and outlines and the hint's ghost lapse once
// it moves on. After Close the actions return early, since the pieces are gone.
TPentoGame::TPentoGame()
{
    AllocBoard();
    for (int i = 0; i < PieceCount; ++i)
        Pentos[i] = NewPiece(i);
    // The empty board is the first record, so the history starts with something to go back to.
    history.Reset(Snapshot());
}

TPentoGame::~TPentoGame()
{
    Close();
}

void TPentoGame::AllocBoard()
{
    // The old pointer is overwritten, so a matrix already allocated must go through FreeBoard
    // first.
    Board = NewArray<int*>(static_cast<std::size_t>(Rows));
    for (int r = 0; r < Rows; ++r)
        Board[r] = NewArray<int>(static_cast<std::size_t>(Cols));
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            Board[r][c] = Grid.Hole(c, r) ? HoleCell : EmptyCell;
    ++BoardVersion;
}

void TPentoGame::FreeBoard()
{
    if (!Board)
        return;
    for (int r = 0; r < Rows; ++r)
        delete[] Board[r];
    delete[] Board;
    Board = nullptr;
}

TPentomino* TPentoGame::YatilPento(TPoint point) const
{
    const int c = Layout.ToCell(point.x);
    const int r = Layout.ToCell(point.y);
    for (int i = 0; i < PlacedList.Count(); ++i)
        if (PlacedList.Items(i)->Covers(c, r))
            return PlacedList.Items(i);
    return nullptr;
}

void TPentoGame::TakeOff(int listIndex)
{
    assert(listIndex >= 0 && listIndex < PlacedList.Count());
    // The piece is lifted while listIndex still names it. ButtonDown is left alone: a piece picked
    // up from the board keeps its button held, and only Remove raises it.
    PlacedList.Items(listIndex)->Lift(Board);
    PlacedList.Delete(listIndex);
    ++BoardVersion;
}

void TPentoGame::StartCarrying(TPentomino* piece)
{
    Carrying = true;
    Current = piece;
    // A piece just taken shows only from the next move over the window.
    carryShown = false;
}

TRepaint TPentoGame::StopCarrying(bool raiseButton)
{
    assert(Carrying && Current);
    Carrying = false;
    carryShown = false;
    // A click on the piece's own button has raised it already and passes false; a press beside the
    // board passes true.
    if (raiseButton)
        ButtonDown[Current->Index] = false;
    return TRepaint::Invalidate;
}

TRepaint TPentoGame::PieceButtonClick(int n)
{
    SetMiss(TMiss::None);
    const TRepaint r = ClickButton(n);
    Remember();
    return r;
}

TRepaint TPentoGame::ClickButton(int n)
{
    // The closed test also guards the lookup below, because Close sets every entry of Pentos to
    // null.
    if (closed || n < 0 || n >= PieceCount)
        return TRepaint::None;
    if (Locked >> n & 1) {
        SetMiss(TMiss::Locked, n);
        return TRepaint::None;
    }
    TPentomino* p = Pentos[n];
    // The toolbar releases a button when it is clicked.
    ButtonDown[n] = false;
    if (Carrying) {
        if (p == Current)
            return StopCarrying(false);
        // Another piece is being carried, so the click changes nothing; a placed piece's button,
        // released just above, has to go down again.
        if (p->Placed)
            ButtonDown[n] = true;
        return TRepaint::None;
    }
    // A new piece can be taken only with exactly 60 open squares, for instance not before the
    // fourth hole is chosen. Pieces already down can still be removed.
    if (!p->Placed && !Grid.Playable())
        return TRepaint::None;
    Current = p;
    if (p->Placed) {
        // Whatever was selected before is no longer selected.
        Selected = nullptr;
        return Remove(p);
    }
    StartCarrying(p);
    return TRepaint::None;
}

TRepaint TPentoGame::MouseDown(TMouseButton button, bool doubleClick, int x, int y)
{
    // Idle, the second press of a double click does nothing: what the first
    // one was refused for stands.
    if (!doubleClick || Carrying)
        SetMiss(TMiss::None);
    const TRepaint r = Press(button, doubleClick, x, y);
    Remember();
    return r;
}

TRepaint TPentoGame::Press(TMouseButton button, bool doubleClick, int x, int y)
{
    if (closed)
        return TRepaint::None;
    const TCell cell = Layout.CellAt(x, y);
    if (!Carrying) {
        if (doubleClick)
            return TRepaint::None;
        // HolesEditable implies that nothing is placed, so a left press here cannot be meant for a
        // piece. The other buttons go on to the search below and find nothing.
        if (button == TMouseButton::mbLeft && HolesEditable()) {
            HoleCursorShown = false;
            return ToggleHole(cell);
        }
        for (int i = 0; i < PlacedList.Count(); ++i) {
            TPentomino* q = PlacedList.Items(i);
            if (q->Covers(cell.Col, cell.Row)) {
                if (IsLocked(q)) {
                    SetMiss(TMiss::Locked, q->Index);
                    return TRepaint::None;
                }
                // Any of the mouse buttons picks a piece up. The loop must end here, since the
                // deletion shifts the indexes it runs over.
                TakeOff(i);
                StartCarrying(q);
                return TRepaint::Invalidate;
            }
        }
        return TRepaint::None;
    }
    switch (button) {
    case TMouseButton::mbLeft:
        // Placing is tried first; only a refused press right of the board gives the piece back.
        // Refused elsewhere, the piece stays carried.
        if (PlaceAt(Current, Current->Orientation, cell.Col, cell.Row)) {
            Carrying = false;
            carryShown = false;
            LastFilled = PlacedList.Count() == PieceCount;
            return TRepaint::Invalidate;
        }
        if (Layout.RightOf(Grid, x))
            return StopCarrying(true);
        return TRepaint::None;
    case TMouseButton::mbRight:
        return TurnCarried(&TPentoGame::RotateSelected, x, y);
    case TMouseButton::mbMiddle:
        return TurnCarried(&TPentoGame::FlipSelected, x, y);
    }
    return TRepaint::None;
}

bool TPentoGame::PlaceAt(TPentomino* p, int orientation, int col, int row, int listIndex)
{
    // Refusing a piece that is already placed keeps it from entering PlacedList twice.
    if (p->Placed || orientation < 0 || orientation >= p->OrientationCount)
        return false;
    const int before = p->Orientation;
    // The fit is tested on the piece itself, so it must be turned before SetCell and CanPlace, and
    // turned back when either refuses.
    p->Orientation = orientation;
    // Holes hold HoleCell, so CanPlace refuses them as it refuses taken cells.
    if (!p->SetCell(col, row, Cols, Rows) || !p->CanPlace(Board)) {
        p->Orientation = before;
        return false;
    }
    p->Place(Board);
    if (listIndex < 0)
        PlacedList.Add(p);
    else
        PlacedList.Insert(listIndex, p);
    ButtonDown[p->Index] = true;
    ++BoardVersion;
    return true;
}

TRepaint TPentoGame::ToggleHole(TCell cell)
{
    if (!Grid.Inside(cell.Col, cell.Row))
        return TRepaint::None;
    const bool hole = Grid.Hole(cell.Col, cell.Row);
    // Only a fifth hole is refused; with four chosen, a hole can still be made a square again. 64
    // squares less four holes are the 60 that Playable asks for.
    if (!hole && Grid.HoleCount() >= 4) {
        SetMiss(TMiss::FourHoles);
        return TRepaint::None;
    }
    Grid = Grid.With(cell.Col, cell.Row, !hole);
    // The matrix must change together with Grid: CanPlace is given the matrix, while painting and
    // Playable go by Grid.
    Board[cell.Row][cell.Col] = hole ? EmptyCell : HoleCell;
    ++BoardVersion;
    // Undo never crosses a change of the board's shape.
    history.Reset(Snapshot());
    return TRepaint::Invalidate;
}

TRepaint TPentoGame::TurnCarried(TRepaint (TPentoGame::*command)(), int x, int y)
{
    // The turn commands act on Selected, so the carried piece is selected first. It is not Placed,
    // so the command turns it without a fit test and returns None; the repaint is asked for here
    // instead.
    Selected = Current;
    (this->*command)();
    carryShown = true;
    CarryX = x;
    CarryY = y;
    return TRepaint::Now;
}

TRepaint TPentoGame::MouseMove(int x, int y)
{
    // A move alters only where the piece is shown, so it neither clears the last miss nor calls
    // Remember.
    if (closed || !Carrying)
        return TRepaint::None;
    carryShown = true;
    CarryX = x;
    CarryY = y;
    return TRepaint::Now;
}

TRepaint TPentoGame::TurnSelected(void (TPentomino::*turn)())
{
    SetMiss(TMiss::None);
    if (closed || !Selected)
        return TRepaint::None;
    if (IsLocked(Selected)) {
        SetMiss(TMiss::Locked, Selected->Index);
        return TRepaint::None;
    }
    TPentomino* p = Selected;
    if (!p->Placed) {
        (p->*turn)();
        return TRepaint::None;
    }
    // On the board: turn in place about the anchor if the new shape fits
    // there; the piece keeps its place in PlacedList either way.
    const TPlacement was = p->Where();
    const int at = PlacedList.IndexOf(p);
    // The piece comes off first, or its own squares would block the turned shape. Lift is called
    // directly and not through TakeOff, so BoardVersion does not count this step.
    p->Lift(Board);
    PlacedList.Delete(at);
    (p->*turn)();
    const int turned = p->Orientation;
    // PlaceAt sets the orientation itself and, when refused, restores the one it found, so the old
    // one must be back before the call. A turn that ends in the same orientation skips the
    // attempt.
    p->Orientation = was.Orientation;
    if (turned != was.Orientation && PlaceAt(p, turned, was.Col, was.Row, at))
        return TRepaint::Invalidate;
    // The squares were freed a moment ago, so this cannot fail. PlaceAt raises BoardVersion, say
    // from 7 to 8, and the decrement below returns it to 7, so outlines and the ghost stay valid.
    const bool back = PlaceAt(p, was.Orientation, was.Col, was.Row, at);
    assert(back);
    (void)back;
    // Put back as it was: the picture has not changed.
    --BoardVersion;
    return TRepaint::None;
}

TRepaint TPentoGame::RotateSelected()
{
    const TRepaint r = TurnSelected(&TPentomino::Rotate);
    Remember();
    return r;
}

TRepaint TPentoGame::FlipSelected()
{
    const TRepaint r = TurnSelected(&TPentomino::Flip);
    Remember();
    return r;
}

TRepaint TPentoGame::RemoveSelected()
{
    SetMiss(TMiss::None);
    if (closed || !Selected || !Selected->Placed)
        return TRepaint::None;
    if (IsLocked(Selected)) {
        SetMiss(TMiss::Locked, Selected->Index);
        return TRepaint::None;
    }
    const TRepaint r = Remove(Selected);
    Remember();
    return r;
}

TRepaint TPentoGame::Remove(TPentomino* piece)
{
    assert(piece->Placed);
    TakeOff(PlacedList.IndexOf(piece));
    // Unlike a bare lift, the screen and the button follow at once.
    ButtonDown[piece->Index] = false;
    return TRepaint::Invalidate;
}

void TPentoGame::ChangeGrid(const TBoard& board)
{
    SetMiss(TMiss::None);
    // Everything is checked before the first change, so a refused board leaves the game as it was,
    // apart from the cleared miss.
    if (closed || !board.Shaped())
        return;
    Carrying = false;
    carryShown = false;
    choosingHoles = false;
    HoleCursorShown = false;
    // The pieces are not lifted one by one, because the whole matrix is about to be freed; each is
    // told to forget its place instead.
    for (int i = 0; i < PieceCount; ++i) {
        ButtonDown[i] = false;
        Pentos[i]->Forget();
    }
    PlacedList.Clear();
    // FreeBoard deletes as many rows as Rows says, so it must run before Rows takes the new
    // board's value.
    FreeBoard();
    Grid = board;
    Rows = board.Rows;
    Cols = board.Cols;
    Locked = 0;
    Challenge.clear();
    Daily.clear();
    // AllocBoard reads Rows, Cols and Grid, so all three must be set by now; the Snapshot that
    // follows then sees the new board.
    AllocBoard();
    history.Reset(Snapshot());
    NoteEmpty();
}

bool TPentoGame::StartChallenge(const TBoard& board, const std::vector<TPlacement>& locked, const std::string& code,
                                const std::string& daily)
{
    if (closed || !board.Playable() || locked.empty() || code.empty())
        return false;
    TGameState s;
    s.Board = board;
    s.Steps = {locked};
    // The pieces keep the way they are turned now; the state needs an orientation for each of
    // them, locked or not.
    for (int p = 0; p < PieceCount; ++p)
        s.Orientations[static_cast<std::size_t>(p)] = Pentos[p]->Orientation;
    // The range test keeps the shift defined. A number outside it sets no bit but still reaches
    // SetState in Steps. Pieces 0 and 3 give the mask 1 + 8 = 9.
    for (const TPlacement& q : locked)
        if (q.Piece >= 0 && q.Piece < PieceCount)
            s.Locked |= 1u << q.Piece;
    s.Challenge = code;
    s.Daily = daily;
    return SetState(s) == TStateProblem::None;
}

void TPentoGame::ChooseHoles()
{
    if (closed)
        return;
    ChangeGrid(Rectangle(8, 8));
    // This must follow ChangeGrid, which clears the flag. The cursor starts at (4, 4) and stays
    // hidden for now.
    choosingHoles = true;
    HoleCursor = {Cols / 2, Rows / 2};
}

void TPentoGame::Close()
{
    if (closed)
        return;
    FreeBoard();
    Selected = nullptr;
    // The list, Selected and Current point to pieces owned by Pentos, so none of them may keep a
    // pointer past the deletes. A second Close, as from the destructor, returns at the top.
    PlacedList.Clear();
    for (TPentomino*& p : Pentos) {
        delete p;
        p = nullptr;
    }
    Carrying = false;
    carryShown = false;
    Current = nullptr;
    closed = true;
}

void TPentoGame::PaintBoard(TCanvas& canvas) const
{
    if (closed)
        return;
    const int size = Layout.CellSize;
    canvas.SetBrushColor(clSilver);
    canvas.SetPenColor(clBlue);
    // Right and bottom are exclusive, so the extra pixel puts the frame just outside the squares:
    // with CellLeft(Cols) at 250, the right line is drawn in column 250.
    canvas.Rectangle(Layout.OriginX - 1, Layout.OriginY - 1, Layout.CellLeft(Cols) + 1, Layout.CellTop(Rows) + 1);
    // Holes are no part of the board: the window's background, no frame.
    canvas.SetBrushColor(clBtnFace);
    canvas.SetPenColor(clBtnFace);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            if (Grid.Hole(c, r))
                canvas.Rectangle(Layout.CellLeft(c), Layout.CellTop(r), Layout.CellLeft(c) + size, Layout.CellTop(r) + size);
    for (int i = 0; i < PlacedList.Count(); ++i)
        PlacedList.Items(i)->Draw(canvas, size, Layout.OriginX, Layout.OriginY);
    // Marks get a pass of their own after all the pieces are drawn, so no piece drawn later can
    // paint over them.
    for (int i = 0; i < PlacedList.Count(); ++i) {
        const TPentomino* p = PlacedList.Items(i);
        const TPlacement at = p->Where();
        PaintMarks(canvas, p, Layout.CellLeft(at.Col), Layout.CellTop(at.Row), at.Orientation);
    }
    // Where a hint will put its piece: the piece's own colour round empty squares.
    if (ghost && ghostVersion == BoardVersion && !Pentos[ghost->Piece]->Placed)
        PaintFrame(canvas, *ghost, PieceColors[ghost->Piece]);
    if (HoleCursorShown && HolesEditable()) {
        // A frame two pixels wide inside the square.
        const int x = Layout.CellLeft(HoleCursor.Col), y = Layout.CellTop(HoleCursor.Row);
        canvas.SetPenColor(clBlue);
        // Rectangle also fills its inside, so the brush takes the colour the square already has,
        // and the cursor does not hide whether it is a hole.
        canvas.SetBrushColor(Grid.Hole(HoleCursor.Col, HoleCursor.Row) ? clBtnFace : clSilver);
        canvas.Rectangle(x + 2, y + 2, x + size - 2, y + size - 2);
        canvas.Rectangle(x + 3, y + 3, x + size - 3, y + size - 3);
    }
}

void TPentoGame::PaintCarried(TCanvas& canvas) const
{
    if (!CarriedVisible())
        return;
    Current->DrawAt(canvas, Layout.CellSize, CarryX, CarryY);
    // CarryX and CarryY are the middle of the anchor square, while PaintMarks wants its top left
    // corner.
    const int half = Layout.CellSize / 2;
    PaintMarks(canvas, Current, CarryX - half, CarryY - half, Current->Orientation);
}

void TPentoGame::SetMiss(TMiss miss, int piece)
{
    LastMiss = miss;
    MissPiece = piece;
    // A new action's report starts empty; a miss fills nothing.
    LastFilled = false;
}

void TPentoGame::OutlinePieces(unsigned pieces)
{
    // Asking again for the same outlines on the same board leaves MarksVersion alone and costs no
    // redraw. Outlines are not cleared when the board changes: the stored version no longer
    // matches, and PaintMarks skips them.
    if (outlined == pieces && outlinedVersion == BoardVersion)
        return;
    outlined = pieces;
    outlinedVersion = BoardVersion;
    ++MarksVersion;
}

void TPentoGame::ShowGhost(const TPlacement& at)
{
    // An empty ghost equals no placement, so the first call always goes through. The stored
    // version makes the ghost lapse as outlines do.
    if (ghost == at && ghostVersion == BoardVersion)
        return;
    ghost = at;
    ghostVersion = BoardVersion;
    ++MarksVersion;
}

// What a piece shows besides its colour: its letter in each square, a dot
// in each square of a locked one (in a corner when letters are shown), a
// frame round the one a hint put down.
void TPentoGame::PaintMarks(TCanvas& canvas, const TPentomino* p, int left, int top, int orientation) const
{
    // Dots and frames need a piece on the board, so a carried one can show only its letters.
    const bool locked = IsLocked(p) && p->Placed;
    const bool framed = (outlined >> p->Index & 1) && outlinedVersion == BoardVersion && p->Placed;
    if (!ShowLetters && !locked && !framed)
        return;
    const int size = Layout.CellSize;
    const TColor mark = MarkOn(PieceColors[p->Index]);
    const TShape& shape = ShapeOf(p->Index);
    // k = -1 stands for the anchor square and 0 to 3 for the other four, whose offsets are in
    // squares: with left 50, size 20 and an offset of 2, x is 90.
    const auto cell = [&](int k, int& x, int& y) {
        x = left + (k < 0 ? 0 : shape.Dx[orientation][k]) * size;
        y = top + (k < 0 ? 0 : shape.Dy[orientation][k]) * size;
    };
    canvas.SetPenColor(mark);
    canvas.SetBrushColor(mark);
    for (int k = -1; k < 4; ++k) {
        int x, y;
        cell(k, x, y);
        if (ShowLetters)
            canvas.Letter(x, y, x + size, y + size, PieceTable[p->Index].Letter, mark);
        if (locked) {
            // With squares of 30 pixels the dot is 6 wide and starts at 12, the middle; beside a
            // letter it starts at 21, three pixels short of the edge. Tiny squares still get 2
            // pixels.
            const int dot = std::max(size / 5, 2);
            const int dx = ShowLetters ? size - dot - 3 : (size - dot) / 2, dy = ShowLetters ? size - dot - 3 : (size - dot) / 2;
            canvas.Rectangle(x + dx, y + dy, x + dx + dot, y + dy + dot);
        }
    }
    if (framed)
        PaintFrame(canvas, p->Where(), mark);
}

// Three pixels inside every edge of the placement's squares that is no edge
// with another of its own squares.
void TPentoGame::PaintFrame(TCanvas& canvas, const TPlacement& at, TColor color) const
{
    const int size = Layout.CellSize, bar = 3;
    const TShape& shape = ShapeOf(at.Piece);
    // This works from the placement alone and never from the piece, so it also serves a ghost
    // whose piece is not on the board.
    const auto own = [&](int c, int r) {
        if (c == at.Col && r == at.Row)
            return true;
        for (int k = 0; k < 4; ++k)
            if (c == at.Col + shape.Dx[at.Orientation][k] && r == at.Row + shape.Dy[at.Orientation][k])
                return true;
        return false;
    };
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    for (int k = -1; k < 4; ++k) {
        const int c = at.Col + (k < 0 ? 0 : shape.Dx[at.Orientation][k]), r = at.Row + (k < 0 ? 0 : shape.Dy[at.Orientation][k]);
        const int x = Layout.CellLeft(c), y = Layout.CellTop(r);
        // A bar is drawn only where the neighbour is not one of the five squares, so together the
        // bars follow the outline. With size 30 the top bar covers rows y + 1 to y + 3 and the
        // bottom one y + 26 to y + 28.
        if (!own(c, r - 1))
            canvas.Rectangle(x + 1, y + 1, x + size - 1, y + 1 + bar);
        if (!own(c, r + 1))
            canvas.Rectangle(x + 1, y + size - 1 - bar, x + size - 1, y + size - 1);
        if (!own(c - 1, r))
            canvas.Rectangle(x + 1, y + 1, x + 1 + bar, y + size - 1);
        if (!own(c + 1, r))
            canvas.Rectangle(x + size - 1 - bar, y + 1, x + size - 1, y + size - 1);
    }
}

bool TPentoGame::CarriedBounds(int& left, int& top, int& right, int& bottom) const
{
    if (!CarriedVisible())
        return false;
    const int o = Current->Orientation;
    // Starting from 0 takes in the anchor square, which has no entry in Dx and Dy.
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, Current->Dx[o][i]);
        maxX = std::max(maxX, Current->Dx[o][i]);
        minY = std::min(minY, Current->Dy[o][i]);
        maxY = std::max(maxY, Current->Dy[o][i]);
    }
    const int size = Layout.CellSize;
    const int x = CarryX - size / 2;
    const int y = CarryY - size / 2;
    left = x + minX * size;
    top = y + minY * size;
    // The added square makes the edge exclusive. With size 20, CarryX 100 and offsets from -1 to
    // 1, x is 90, left 70 and right 130: three squares wide.
    right = x + (maxX + 1) * size;
    bottom = y + (maxY + 1) * size;
    return true;
}

}  // namespace pento
