// The whole state of a game and the rules of carrying and placing pieces.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pento/Board.h"
#include "pento/Canvas.h"
#include "pento/GameState.h"
#include "pento/History.h"
#include "pento/Layout.h"
#include "pento/PieceSet.h"
#include "pento/PlacedList.h"
#include "pento/Types.h"

namespace pento {

// What a handler must do to the window after an action.
enum class TRepaint {
    None,        // nothing changed on screen
    Invalidate,  // repaint later, after the handler returns
    Now,         // repaint before the handler goes on
};

// What a cell of the board matrix holds besides a piece number.
constexpr int EmptyCell = -1;
constexpr int HoleCell = -2;

// The game: board, pieces, pieces on the board and the carrying state. The
// window owns one and forwards each user action to the matching member; every
// member does nothing once Close() has released the pieces and the board.
class TPentoGame {
public:
    // A 5 x 12 board of empty cells and the twelve pieces in orientation 0.
    TPentoGame();
    // Releases what Close() has not released yet.
    ~TPentoGame();
    TPentoGame(const TPentoGame&) = delete;
    TPentoGame& operator=(const TPentoGame&) = delete;

    // Allocates Board for Grid: -1 in every open cell, -2 in every hole.
    void AllocBoard();
    void FreeBoard();
    // The piece on the board over a point measured from the board's corner.
    TPentomino* YatilPento(TPoint point) const;
    // Client x of the drop zone label: one cell's width right of the board.
    int DropZoneLeft() const { return Layout.DropZoneLeft(Grid); }

    // A click on the button of piece n (its caption); n outside 0..11 does nothing.
    TRepaint PieceButtonClick(int n);
    // A press of a mouse button at client pixel (x, y); doubleClick is true
    // for the second press of a double click.
    TRepaint MouseDown(TMouseButton button, bool doubleClick, int x, int y);
    TRepaint MouseMove(int x, int y);
    // A key pressed over the board, with the modifier keys held. Escape gives
    // the carried piece back, whatever is held. With no modifier (Shift only
    // on a piece's letter): a piece's letter takes it from the toolbar and
    // shows it with its middle on the board's middle square, or picks it up
    // where it lies on the board, giving back a carried piece first; the
    // carried piece's own letter gives it back. While carrying, the arrows
    // move the piece by one square, R and M turn and flip it, each keeping
    // the whole piece on the board's rectangle; Return and Space put it down
    // as a left press at its anchor would, and when it does not fit there,
    // LastMiss says why. A carried piece not shown yet first appears in the
    // middle. While holes are chosen, the arrows move the hole cursor and
    // Space or Return makes or unmakes a hole there.
    TRepaint KeyDown(int key, TShiftState shift = 0);
    // The Manipulate menu. A selected piece on the board is turned in place
    // when the turned shape fits there, and left as it is otherwise.
    TRepaint RotateSelected();
    TRepaint FlipSelected();
    TRepaint RemoveSelected();
    // Ends carrying, takes every piece off and replaces the board by an empty
    // one (a rectangle of rows x cols cells, at least 1 x 1); the history
    // starts anew. A board that is not Shaped() changes nothing.
    void ChangeGrid(const TBoard& board);
    void ChangeGrid(int rows, int cols) { ChangeGrid(Rectangle(rows, cols)); }
    // ChangeGrid to an 8 x 8 board without holes on which the player
    // chooses four: while no piece is on it, a left press on a square (or
    // Space on the hole cursor, which the arrows move) makes it a hole while
    // there are fewer than four, and on a hole makes it a square again.
    // Pieces can be taken once it has exactly four holes.
    void ChooseHoles();
    bool ChoosingHoles() const { return choosingHoles; }
    // Whether a press or Space now makes or unmakes a hole.
    bool HolesEditable() const { return HolesOpen() && !Carrying; }
    // Whether the holes are still being chosen: nothing is down yet, though a
    // piece may be carried.
    bool HolesOpen() const { return !closed && choosingHoles && PlacedList.Count() == 0; }
    // Replaces the board by the given one with the given pieces on it. On a
    // board of the same shape, one step of the history, as PutDown; on
    // another, a grid change that starts the history anew. False, with
    // nothing changed, when the board is not Playable() or the pieces do
    // not all fit on it.
    bool Paste(const TBoard& board, const std::vector<TPlacement>& pieces);

    // The history records the board whenever nothing is carried and the
    // board differs from the last record. Undo while carrying ends carrying
    // and puts the last record back; otherwise Undo and Redo go to the record
    // before or after the current one. Restart gives a carried piece back
    // and takes every piece off, as one step.
    TRepaint Undo();
    TRepaint Redo();
    TRepaint Restart();
    // Gives a carried piece back, as Escape does, then puts the pieces down
    // as a player would, each turned to its orientation with its anchor on
    // its cell, its button held down; one step of the history. Pieces
    // already on the board, or that do not fit, are left where they are.
    TRepaint PutDown(const std::vector<TPlacement>& pieces);
    bool CanUndo() const;
    bool CanRedo() const;
    const THistory& History() const { return history; }

    // The game as a value. A carried piece is given back in it: taken from
    // the board, it is off the board in a step of its own after the
    // current one.
    TGameState State() const;
    // What keeps a state from being a game; None for a good one.
    static TStateProblem Check(const TGameState& state);
    // Puts the game in the state; a carried piece is given back. Nothing
    // changes, and the problem is returned, for a state that is no game.
    TStateProblem SetState(const TGameState& state);
    // Whether a hint or a solve has put a piece down since the board was
    // last empty; set by whoever puts down the pieces they advise.
    bool Helped = false;
    // Time spent on this board since it was last empty; counted by the window.
    std::int64_t ElapsedMs = 0;
    // The pieces a challenge put down (bit n for piece n), which nothing
    // moves: no press, button, letter, Remove, Undo or Restart.
    unsigned Locked = 0;
    bool IsLocked(const TPentomino* p) const { return p && (Locked >> p->Index & 1); }
    // The challenge's code and a daily one's date; empty for any other game.
    std::string Challenge;
    std::string Daily;
    // Starts a challenge: the board empty, then the locked pieces put down,
    // the first step of a new history; Restart comes back to it. False, with
    // nothing changed, when the board is not Playable(), no piece is locked
    // or a locked piece does not fit.
    bool StartChallenge(const TBoard& board, const std::vector<TPlacement>& locked, const std::string& code,
                        const std::string& daily = {});
    // Releases the board and the pieces; later events do nothing.
    void Close();
    bool Closed() const { return closed; }

    // Board frame and the pieces on the board.
    void PaintBoard(TCanvas& canvas) const;
    // The carried piece where the last move or turning press showed it.
    void PaintCarried(TCanvas& canvas) const;
    // True when PaintCarried draws something.
    bool CarriedVisible() const { return !closed && Carrying && carryShown && Current; }
    // The client pixels [left, right) x [top, bottom) that PaintCarried covers;
    // false, with nothing written, when it draws nothing.
    bool CarriedBounds(int& left, int& top, int& right, int& bottom) const;

    // The board as a value, and Rows and Cols, which are always its own.
    TBoard Grid = Board5x12;
    int Cols = 12;
    int Rows = 5;
    TLayout Layout;
    int** Board = nullptr;
    TPentomino* Selected = nullptr;
    TPentomino* Pentos[PieceCount] = {};
    TPlacedList PlacedList;
    bool Carrying = false;
    TPentomino* Current = nullptr;

    // Whether each piece's toolbar button is held down, by piece number.
    bool ButtonDown[PieceCount] = {};
    // Each square of every piece shows the piece's letter.
    bool ShowLetters = false;
    // Why the last action was refused, a fact for the window to word. Each
    // press, key, button click, Manipulate or Play command sets it anew,
    // None unless it was refused, and so does every new board; a mouse move
    // leaves it as it is, and so does the second press of a double click
    // while nothing is carried, which does nothing.
    enum class TMiss {
        None,
        // Return, Enter or Space left the carried piece carried. Of its
        // squares, one off the board's rectangle counts first, then one on
        // a hole, then one covered by a piece.
        Taken,
        OffBoard,
        Hole,
        // A press, a button click, a letter, Remove, Rotate or Flip on a
        // locked piece, MissPiece: nothing else happened.
        Locked,
        // While holes are chosen, a press, Space or Return on an open
        // square with four holes chosen already: nothing changed.
        FourHoles,
    };
    TMiss LastMiss = TMiss::None;
    // The piece of a Locked miss; -1 for any other.
    int MissPiece = -1;
    // Whether the last action filled the board: a press, Return, Enter or
    // Space that put the twelfth piece down, or a PutDown or Paste that left
    // twelve where there were fewer. Set anew by each action, as LastMiss;
    // Undo, Redo, a turn in place and a new board never fill it.
    bool LastFilled = false;
    // Outlines the pieces (bit n for piece n) until the next change of the
    // board: the one a hint put down, the ones that block every solution.
    void OutlinePieces(unsigned pieces);
    void Outline(int piece) { OutlinePieces(piece >= 0 && piece < PieceCount ? 1u << piece : 0u); }
    // Frames the squares where a piece would go, until the next change of
    // the board: where a hint puts its piece.
    void ShowGhost(const TPlacement& at);
    // Bumped whenever the outlines or the frame change without the board
    // changing: the board picture needs drawing anew all the same.
    unsigned MarksVersion = 0;
    // Where the carried piece's anchor cell is shown, in client pixels.
    int CarryX = 0;
    int CarryY = 0;
    // Bumped whenever the board picture (frame, holes, hole cursor or
    // placed pieces) changes.
    unsigned BoardVersion = 0;
    // The square the arrows and Space act on while holes are chosen, and
    // whether it is shown.
    TCell HoleCursor{3, 3};
    bool HoleCursorShown = false;

private:
    TRepaint ClickButton(int n);
    TRepaint Press(TMouseButton button, bool doubleClick, int x, int y);
    TRepaint Key(int key, TShiftState shift);
    TRepaint TakeByKey(int n);
    TRepaint MoveCarried(int dx, int dy);
    TRepaint HoleKey(int key);
    TRepaint ToggleHole(TCell cell);
    // Shows the carried piece with its anchor on the middle of a board cell.
    void ShowAtCell(int col, int row);
    // Shows it with its anchor as near (col, row) as keeps the whole piece
    // on the board's rectangle.
    void ShowInside(int col, int row);
    // Shows it with its middle on the board's middle square.
    void ShowInMiddle();
    void ShowIfHidden();
    // The anchor cell the carried piece shows on.
    TCell CarriedCell() const;
    // The one put-down every path uses: piece p turned to `orientation` with
    // its anchor on (col, row), if its five cells are open, empty squares of
    // the board; it goes into PlacedList at listIndex (-1: at the end) and
    // its button is held down. False, with nothing changed, otherwise.
    bool PlaceAt(TPentomino* p, int orientation, int col, int row, int listIndex = -1);
    TRepaint TurnSelected(void (TPentomino::*turn)());
    void StartCarrying(TPentomino* piece);
    TRepaint StopCarrying(bool raiseButton);
    TRepaint TurnCarried(TRepaint (TPentoGame::*command)(), int x, int y);
    // Takes a piece that is on the board off it and raises its button.
    TRepaint Remove(TPentomino* piece);
    void TakeOff(int listIndex);
    // The board as it is now, for the history.
    TBoardRecord Snapshot() const;
    // Adds the board to the history when nothing is carried.
    void Remember();
    // Puts exactly the recorded pieces on the board and their buttons down.
    void Restore(const TBoardRecord& board);
    // Forgets the help and the time once the board is empty again.
    void NoteEmpty();

    bool carryShown = false;
    bool closed = false;
    unsigned outlined = 0;
    unsigned outlinedVersion = 0;
    std::optional<TPlacement> ghost;
    unsigned ghostVersion = 0;
    void PaintFrame(TCanvas& canvas, const TPlacement& at, TColor color) const;
    void SetMiss(TMiss miss, int piece = -1);
    // Why piece p, turned to `orientation`, does not fit with its anchor on (col, row).
    TMiss MissAt(const TPentomino* p, int orientation, int col, int row) const;
    void PaintMarks(TCanvas& canvas, const TPentomino* p, int left, int top, int orientation) const;
    bool choosingHoles = false;
    THistory history;
};


}  // namespace pento
