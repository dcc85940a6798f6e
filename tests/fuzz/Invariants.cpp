// The game's invariants, checked on the real window after every event.
#include "Invariants.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QThread>

#include "FuzzEvents.h"
#include "solve/Advice.h"
#include "solve/Blocking.h"
#include "solve/Position.h"
#include "solve/Solver.h"
#include "ui/Language.h"
#include "ui/Texts.h"
#include "ui/main.h"

namespace fuzz {

namespace {

using pento::PieceCount;
using pento::TPentomino;

// An engaged result is a broken rule, and nullopt means the checks passed. The numbers that vary
// from case to case go into detail, so that id stays the same for every break of one rule.
std::optional<TViolation> Fail(const char* id, const std::string& detail)
{
    return TViolation{id, detail};
}

// Finds the piece by comparing addresses and never reads through p, so a stray pointer can be
// tested too. Null gives -1, even when slots of Pentos are null themselves.
int NumberOf(const TFormPento& form, const TPentomino* p)
{
    for (int i = 0; i < PieceCount; ++i)
        if (p && form.Game.Pentos[i] == p)
            return i;
    return -1;
}

std::string Cell(int col, int row)
{
    return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

// The space goes before every number but the first: {1, 2} becomes "[1 2]" and an empty vector
// "[]". Difference compares these texts, so the numbers must stay separated, or {1, 2} and {12}
// would look alike.
std::string Join(const std::vector<int>& v)
{
    std::string s;
    for (int x : v)
        s += (s.empty() ? "" : " ") + std::to_string(x);
    return "[" + s + "]";
}

}  // namespace

// The first broken rule ends the check. The order matters: sizes, pointers and orientations are
// tested before later steps index or dereference with them, so a new check belongs after the ones
// it leans on.
std::optional<TViolation> CheckModel(const TFormPento& form)
{
    // Close releases the board and the pieces, so a closed game has nothing left to compare.
    if (form.Game.Closed())
        return std::nullopt;
    const pento::TBoard& grid = form.Game.Grid;
    // From here on the grid's size and the game's are the same, and Board is not null. The code
    // below mixes grid.Cols with form.Game.Cols when it computes indices and relies on that.
    if (!grid.Shaped() || grid.Rows != form.Game.Rows || grid.Cols != form.Game.Cols || !form.Game.Board)
        return Fail("board-size", "board " + std::to_string(form.Game.Rows) + "x" + std::to_string(form.Game.Cols) +
                                      " of a grid " + pento::SizeText(grid) + (form.Game.Board ? "" : " not allocated"));
    // Only the hole chooser's board may have other than 60 open squares.
    if (!grid.Playable() && !(form.Game.ChoosingHoles() && grid.HoleCount() < 4))
        return Fail("board-size", "board " + pento::SizeText(grid) + " with " + std::to_string(grid.HoleCount()) + " holes");
    // The check above lets an unplayable board through only while holes are being chosen and fewer
    // than four are set. During that time no piece may be carried or lie on the board.
    if (!grid.Playable() && (form.Game.Carrying || form.Game.PlacedList.Count() > 0))
        return Fail("holes", "a piece taken while " + std::to_string(grid.HoleCount()) + " holes are chosen");

    const int count = form.Game.PlacedList.Count();
    if (count < 0 || count > PieceCount)
        return Fail("placed-list", "PlacedList has " + std::to_string(count) + " entries");
    // Marks the pieces found in PlacedList. The loop over the pieces compares it with each Placed
    // flag, which catches both a listed piece that is not placed and a placed piece that is not
    // listed.
    bool listed[PieceCount] = {};
    for (int k = 0; k < count; ++k) {
        const int n = NumberOf(form, form.Game.PlacedList.Items(k));
        if (n < 0)
            return Fail("placed-list", "entry " + std::to_string(k) + " is not one of the twelve pieces");
        if (listed[n])
            return Fail("placed-list", "piece " + std::to_string(n) + " is listed twice");
        listed[n] = true;
    }

    // The board is rebuilt here from holes and piece positions alone, row by row, and compared
    // with the real cells afterwards. On a 5x12 board cell (3, 2) has index 2 * 12 + 3 = 27. Holes
    // go in first, so that a piece lying on one is noticed.
    std::vector<int> expected(static_cast<std::size_t>(form.Game.Rows * form.Game.Cols), pento::EmptyCell);
    for (int r = 0; r < grid.Rows; ++r)
        for (int c = 0; c < grid.Cols; ++c)
            if (grid.Hole(c, r))
                expected[static_cast<std::size_t>(r * grid.Cols + c)] = pento::HoleCell;
    for (int n = 0; n < PieceCount; ++n) {
        const TPentomino* p = form.Game.Pentos[n];
        if (!p)
            return Fail("pieces", "piece " + std::to_string(n) + " is missing");
        if (p->Index != n)
            return Fail("pieces", "Pentos[" + std::to_string(n) + "] has Index " + std::to_string(p->Index));
        // Orientation is an index into Dx and Dy below, so its range has to be settled before the
        // cells are worked out.
        if (p->Orientation < 0 || p->Orientation >= p->OrientationCount)
            return Fail("orientation", "piece " + std::to_string(n) + " has orientation " +
                                           std::to_string(p->Orientation) + " of " +
                                           std::to_string(p->OrientationCount));
        // Placed is a number used as a flag. The next test asks for 1 and the later one for not 0,
        // and the two agree only when no other value occurs.
        if (p->Placed != 0 && p->Placed != 1)
            return Fail("placed-flag", "piece " + std::to_string(n) + " has Placed " + std::to_string(p->Placed));
        if ((p->Placed == 1) != listed[n])
            return Fail("placed-list", "piece " + std::to_string(n) + " has Placed " + std::to_string(p->Placed) +
                                           (listed[n] ? " but is" : " but is not") + " in PlacedList");
        if (!p->Placed)
            continue;
        // Step -1 is the anchor itself, and steps 0 to 3 are the other four squares, as offsets
        // for the current orientation. Piece 6 in orientation 0 with its anchor on (1, 1) covers
        // (1, 1), (0, 0), (1, 0), (0, 1) and (2, 1).
        for (int i = -1; i < 4; ++i) {
            const int c = p->Col + (i < 0 ? 0 : p->Dx[p->Orientation][i]);
            const int r = p->Row + (i < 0 ? 0 : p->Dy[p->Orientation][i]);
            // Must come before the index is formed: on a board 12 wide, column -1 of row 2 would
            // give 23, which is the last cell of row 1, and the error would pass for an overlap or
            // go unseen.
            if (c < 0 || c >= form.Game.Cols || r < 0 || r >= form.Game.Rows)
                return Fail("piece-outside", "piece " + std::to_string(n) + " covers " + Cell(c, r) +
                                                 ", outside the board");
            // A reference, so that the assignment at the end claims the cell for piece n. A later
            // piece that lands here finds that number and can name both pieces.
            int& cell = expected[static_cast<std::size_t>(r * form.Game.Cols + c)];
            if (cell == pento::HoleCell)
                return Fail("piece-on-hole", "piece " + std::to_string(n) + " covers the hole " + Cell(c, r));
            if (cell != pento::EmptyCell)
                return Fail("overlap", "pieces " + std::to_string(cell) + " and " + std::to_string(n) +
                                           " both cover " + Cell(c, r));
            cell = n;
        }
    }
    // Compares empty cells and holes as well as covered ones, so a number left behind by a piece
    // that was lifted shows up too.
    for (int r = 0; r < form.Game.Rows; ++r)
        for (int c = 0; c < form.Game.Cols; ++c) {
            const int want = expected[static_cast<std::size_t>(r * form.Game.Cols + c)];
            if (form.Game.Board[r][c] != want)
                return Fail("board-cells", "cell " + Cell(c, r) + " holds " + std::to_string(form.Game.Board[r][c]) +
                                               ", expected " + std::to_string(want));
        }

    // A challenge's locked pieces lie where it put them, in every step.
    if (form.Game.Locked) {
        // Bit n of Locked stands for piece n: a value of 5 locks pieces 0 and 2. Every record is
        // looked at, so undo and redo cannot lead to a step where a locked piece lies elsewhere.
        for (const pento::TBoardRecord& record : form.Game.History().Records())
            for (int n = 0; n < PieceCount; ++n)
                if (form.Game.Locked >> n & 1) {
                    // Gives the piece's placement in a record, or one with piece number -1 when
                    // the record lacks it. A piece that is in the first record but gone from a
                    // later one therefore compares as moved.
                    const auto where = [n](const pento::TBoardRecord& r) {
                        for (const pento::TPlacement& q : r.Pieces)
                            if (q.Piece == n)
                                return q;
                        return pento::TPlacement{-1, 0, 0, 0};
                    };
                    // Each record must agree with the first, and the piece on the board now with
                    // the record. Since Placed is required as well, a locked piece cannot be the
                    // carried one.
                    if (!(where(record) == where(form.Game.History().Records().front())) ||
                        !form.Game.Pentos[n]->Placed || form.Game.Pentos[n]->Where() != where(record))
                        return Fail("locked", "the locked piece " + std::to_string(n) + " moved");
                }
    }

    // With nothing carried, the board is the history's current one.
    if (!form.Game.Carrying && form.Game.History().Current().Cells != std::vector<int>(expected.begin(), expected.end()))
        return Fail("history", "the board is not the history's current record");
    // The history comparison above is skipped during a carry; these checks cover that state
    // instead. Current is dereferenced only once it is known to be one of the twelve.
    if (form.Game.Carrying) {
        const int n = NumberOf(form, form.Game.Current);
        if (n < 0)
            return Fail("carried-piece", "carrying, but Current is not one of the twelve pieces");
        if (form.Game.Current->Placed || listed[n])
            return Fail("carried-piece", "the carried piece " + std::to_string(n) + " is on the board");
    }
    // Null is allowed and means no selection. A selected piece may be on the board, carried or
    // neither, because taking it off leaves it selected, so only its identity is checked.
    if (form.Game.Selected && NumberOf(form, form.Game.Selected) < 0)
        return Fail("selected-piece", "Selected is not one of the twelve pieces");
    return std::nullopt;
}

TNote AllowedNote;

// The status bar's section words the session's note, and the note says
// what the solver says of the board: solved, the ways to finish when they
// are shown, the pieces that block a dead board, how the choice of holes
// stands; or, for a while, what a hint, solve, paste or code found wrong.
std::optional<TViolation> CheckNote(const TFormPento& form)
{
    namespace note = play::note;
    const QString got = form.StatusBar->LabelFinish->text();
    // The allowance lapses as soon as BoardVersion changes. The test for empty text keeps a
    // default AllowedNote, with no text and version 0, from excusing a silent section.
    if (!got.isEmpty() && got == AllowedNote.Text && form.Game.BoardVersion == AllowedNote.Version)
        return std::nullopt;
    // Once the words are known to match the note, the rest judges the note's type and numbers and
    // uses the text only in messages.
    const play::TNote& said = form.Session.Note();
    if (got != NoteText(said))
        return Fail("finish-text", "the section says \"" + got.toStdString() + "\", the session's note \"" +
                                       NoteText(said).toStdString() + "\"");
    // Mistakes and answers the player asked for stand on their own.
    if (std::holds_alternative<note::TPasteError>(said) || std::holds_alternative<note::TCodeError>(said) ||
        std::holds_alternative<note::TNoChallenge>(said) || std::holds_alternative<note::TChooseHolesFirst>(said) ||
        std::holds_alternative<note::TOutOfMemory>(said))
        return std::nullopt;
    const auto wrong = [&](const std::string& why) { return Fail("finish-note", why + ", and the section says \"" + got.toStdString() + "\""); };
    // A full challenge board is settled before the holes and the solver's table are looked at, so
    // it needs no table and accepts no other note.
    if (form.Game.Locked && form.Game.PlacedList.Count() == PieceCount)
        return std::holds_alternative<note::TChallengeSolved>(said) ? std::nullopt : wrong("a solved challenge");
    if (form.Game.HolesOpen()) {
        const int left = 4 - form.Game.Grid.HoleCount();
        // A table is asked for only when all four holes are set; with three, left is 1 and the
        // note must be THolesLeft{1}.
        const auto table = left == 0 ? solve::ReadyTable(form.Game.Grid) : nullptr;
        // The advice to move a hole is refuted only by a table that has solutions. While no table
        // is ready it is accepted.
        if (std::holds_alternative<note::TMoveHole>(said))
            return table && table->DistinctCount() > 0 ? wrong("move a hole, on holes with solutions") : std::nullopt;
        if (left > 0)
            return said == play::TNote(note::THolesLeft{left}) ? std::nullopt : wrong("choosing holes");
        const auto* count = std::get_if<note::THoleCount>(&said);
        // A note with a count needs a ready table and the same number. Any other note passes only
        // while no table is ready, so silence becomes a violation once the count could be given.
        if (count ? !table || count->Distinct != table->DistinctCount() : table != nullptr)
            return wrong("four holes chosen");
        return std::nullopt;
    }
    const std::optional<solve::TPosition> position = solve::PositionFromGame(form.Game);
    if (!position)
        return Fail("position", "the board is no position of the solver's");
    const bool ways = form.Menu->WaysToFinish1->isChecked();
    const auto table = solve::ReadyTable(position->Board);
    // Without a table there is no answer to hold the note against, so whatever it says is
    // accepted.
    if (!table)
        return std::nullopt;
    const solve::TFinish finish = solve::Finish(*table, *position, ways);
    if (const auto* solved = std::get_if<note::TSolved>(&said))
        return finish.Kind == solve::TFinish::TKind::Solved && solved->Number == finish.Number &&
                       solved->Distinct == finish.Distinct
                   ? std::nullopt
                   : wrong("solved");
    // Zero ways is refused even when both numbers agree: a board that cannot be finished must not
    // be announced as a count.
    if (const auto* counted = std::get_if<note::TWays>(&said))
        return ways && counted->Ways == finish.Ways && finish.Ways > 0 ? std::nullopt : wrong("ways to finish");
    if (const auto* blocked = std::get_if<note::TBlocked>(&said)) {
        // Only whether the count is zero matters here, since a single completion already disproves
        // the note.
        if (solve::CountCompletions(*table, *position, 1) != 0)
            return wrong("blocking pieces on a board that can be finished");
        const auto blocking = solve::BlockingPieces(*table, *position, form.Game.Locked);
        // When BlockingPieces gives no result, the note must name no pieces, which is the value 0.
        return blocked->Pieces == (blocking ? blocking->Pieces : 0u) ? std::nullopt : wrong("blocking pieces");
    }
    // A full challenge board has returned further up, so this note is wrong for every board that
    // gets here.
    if (std::holds_alternative<note::TChallengeSolved>(said))
        return wrong("a challenge solved on a board not full");
    // Nothing said: the board is not full and the ways are not asked for.
    return finish.Kind == solve::TFinish::TKind::Nothing ? std::nullopt : wrong("nothing said");
}

// Checks once without waiting, so a board in order costs no delay. A mismatch is tried again up to
// 400 times with pauses of 5 ms, so a real violation takes about two seconds to be reported.
std::optional<TViolation> CheckFinish(const TFormPento& form)
{
    std::optional<TViolation> v = CheckNote(form);
    // The window hears of a table built off its thread through a queued
    // call, which may not have come round yet: let it, as the loop would.
    for (int wait = 0; v && wait < 400; ++wait) {
        // Delivers queued calls only, to any receiver on this thread. Other posted events stay in
        // the queue, so the check does not run them ahead of their turn. The session's note can
        // change here although form is const.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        v = CheckNote(form);
        if (v)
            QThread::msleep(5);
    }
    return v;
}

// The model comes first because the checks after it dereference every piece and take the game's
// state as the truth for the widgets. A closed game passes CheckModel, hence the second test for
// it.
std::optional<TViolation> CheckWindow(const TFormPento& form)
{
    if (auto v = CheckModel(form))
        return v;
    if (form.Game.Closed())
        return std::nullopt;
    for (int n = 0; n < PieceCount; ++n) {
        const TToolButton* button = form.ToolBar->PieceButton(n);
        if (!button || button->Caption() != QString::number(n))
            return Fail("piece-buttons", "toolbar button " + std::to_string(TPieceBar::ButtonNumber(n)) +
                                             " is not the button of piece " + std::to_string(n));
        // This goes one way only. A piece off the board may have its button in either state:
        // picked up from the board it stays down, taken from its button it is still up.
        if (form.Game.Pentos[n]->Placed && !(form.Game.ButtonDown[n] && button->Down()))
            return Fail("button-of-placed-piece",
                        "piece " + std::to_string(n) + " is on the board but its button is up (model " +
                            (form.Game.ButtonDown[n] ? "down" : "up") + ", button " + (button->Down() ? "down" : "up") + ")");
        if (form.Game.ButtonDown[n] != button->Down())
            return Fail("button-state", "piece " + std::to_string(n) + ": the game holds its button " +
                                            (form.Game.ButtonDown[n] ? "down" : "up") + " but it shows " +
                                            (button->Down() ? "down" : "up"));
    }
    // The actions and GridItems are walked with one index, so both must keep the same order.
    const std::vector<QAction*> items = GridActions(form);
    int marks = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        marks += items[i]->isChecked();
        const bool choosing = form.Game.ChoosingHoles();
        // While holes are chosen only a choose item may be marked, even if another item's board
        // equals the grid at that moment.
        const bool current = GridItems[i].choose ? choosing : !choosing && GridItems[i].board == form.Game.Grid;
        if (items[i]->isChecked() != current)
            return Fail("grid-check-mark", "item " + items[i]->text().toStdString() +
                                               (current ? " is the board but unchecked" : " is checked"));
    }
    // A pasted board that is none of the menu's checks none.
    if (marks > 1)
        return Fail("grid-check-mark", std::to_string(marks) + " grid items checked");
    if (form.Menu->Undo1->isEnabled() != form.Game.CanUndo() || form.Menu->Redo1->isEnabled() != form.Game.CanRedo())
        return Fail("undo-redo-greyed", std::string("Undo ") + (form.Menu->Undo1->isEnabled() ? "enabled" : "greyed") +
                                            " (can " + (form.Game.CanUndo() ? "" : "not ") + "undo), Redo " +
                                            (form.Menu->Redo1->isEnabled() ? "enabled" : "greyed") + " (can " +
                                            (form.Game.CanRedo() ? "" : "not ") + "redo)");
    if (auto v = CheckFinish(form))
        return v;
    const int dropX = form.Game.DropZoneLeft();
    if (form.LabelDropzone->x() != dropX)
        return Fail("drop-zone", "the drop zone label stands at x " + std::to_string(form.LabelDropzone->x()) +
                                     ", expected " + std::to_string(dropX));
    return std::nullopt;
}

// Samples one pixel in each cell rather than comparing whole pictures. A carried piece may be
// drawn over cells and hide their colour, so nothing is checked during a carry.
std::optional<TViolation> CheckPicture(TFormPento& form)
{
    if (form.Game.Closed() || form.Game.Carrying)
        return std::nullopt;
    const QImage image = form.Client()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (int r = 0; r < form.Game.Rows; ++r)
        for (int c = 0; c < form.Game.Cols; ++c) {
            const int n = form.Game.Board[r][c];
            // HoleCell is tested before the sign, so a hole gets its own colour. The remaining
            // negative values count as empty, and only piece numbers reach PieceColors.
            const pento::TColor want = n == pento::HoleCell ? pento::clBtnFace
                                       : n < 0              ? pento::clSilver
                                                            : pento::PieceColors[n];
            // Off the middle, where a locked piece has its dot.
            const QPoint centre(form.Game.Layout.OriginX + c * form.Game.Layout.CellSize + form.Game.Layout.CellSize / 4,
                                form.Game.Layout.OriginY + r * form.Game.Layout.CellSize + form.Game.Layout.CellSize / 4);
            // The point is in logical pixels and the image in device pixels. With the board at
            // (20, 80) and cells of 40, cell (1, 1) is sampled at (70, 130), which at a ratio of 2
            // is pixel (140, 260). Without the factor a scaled screen would be read at the wrong
            // cells.
            const QRgb got = image.pixel(centre * ratio);
            // The channels are compared one by one, so neither alpha nor the way each type packs
            // its colours plays a part.
            if (qRed(got) != pento::ColorRed(want) || qGreen(got) != pento::ColorGreen(want) ||
                qBlue(got) != pento::ColorBlue(want))
                return Fail("picture", "cell " + Cell(c, r) + " holds " + std::to_string(n) +
                                           " but shows the colour " + std::to_string(got & 0xFFFFFF));
        }
    return std::nullopt;
}

// Also works on a closed game: without a board cells stays empty, and released pieces are skipped.
// Pieces are stored as numbers, not addresses, so a failure message can name them.
TSnapshot Take(const TFormPento& form, bool buttonStates)
{
    TSnapshot s;
    s.closed = form.Game.Closed();
    s.rows = form.Game.Rows;
    s.cols = form.Game.Cols;
    if (form.Game.Board)
        for (int r = 0; r < form.Game.Rows; ++r)
            for (int c = 0; c < form.Game.Cols; ++c)
                s.cells.push_back(form.Game.Board[r][c]);
    for (const TPentomino* p : form.Game.Pentos)
        if (p)
            s.pieces.insert(s.pieces.end(), {p->Placed, p->Orientation, p->Col, p->Row});
    for (int k = 0; k < form.Game.PlacedList.Count(); ++k)
        s.placedList.push_back(NumberOf(form, form.Game.PlacedList.Items(k)));
    s.carrying = form.Game.Carrying;
    s.current = NumberOf(form, form.Game.Current);
    s.selected = NumberOf(form, form.Game.Selected);
    for (bool down : form.Game.ButtonDown)
        s.buttonDown.push_back(down);
    // With buttonStates false the loop does not run, and buttonDown holds the game's own states
    // alone. Two snapshots are comparable only when both were taken with the same setting.
    for (int i = 0; buttonStates && i < form.ToolBar->ComponentCount(); ++i)
        s.buttonDown.push_back(form.ToolBar->Components(i)->Down());
    for (const QAction* a : GridActions(form))
        s.checkMarks.push_back(a->isChecked());
    s.holes = form.Game.Grid.Holes;
    s.status = form.StatusBar->currentMessage();
    s.dropZone = form.LabelDropzone->pos();
    s.boardVersion = form.Game.BoardVersion;
    s.history = {form.Game.History().Count(), form.Game.History().Position(), form.Menu->Undo1->isEnabled(),
                 form.Menu->Redo1->isEnabled()};
    return s;
}

// Equal snapshots give an empty string. A member added to TSnapshot needs a line here as well, or
// operator== could report a change that the message does not show.
std::string Difference(const TSnapshot& a, const TSnapshot& b)
{
    std::string s;
    // Compares the printed forms and writes only the fields that differ, each on a new indented
    // line, so the result can follow directly after a heading.
    auto field = [&s](const char* name, const std::string& x, const std::string& y) {
        if (x != y)
            s += std::string("\n    ") + name + ": " + x + " -> " + y;
    };
    // std::to_string is overloaded, and this wrapper lets one name serve every number type. Flags
    // print as 0 or 1.
    auto str = [](auto v) { return std::to_string(v); };
    field("closed", str(a.closed), str(b.closed));
    field("rows x cols", str(a.rows) + "x" + str(a.cols), str(b.rows) + "x" + str(b.cols));
    field("board cells", Join(a.cells), Join(b.cells));
    field("pieces (Placed, Orientation, Col, Row)", Join(a.pieces), Join(b.pieces));
    field("PlacedList", Join(a.placedList), Join(b.placedList));
    field("Carrying", str(a.carrying), str(b.carrying));
    field("Current", str(a.current), str(b.current));
    field("Selected", str(a.selected), str(b.selected));
    field("button down (game, then buttons)", Join(a.buttonDown), Join(b.buttonDown));
    field("grid check marks", Join(a.checkMarks), Join(b.checkMarks));
    field("holes", str(a.holes), str(b.holes));
    field("status text", a.status.toStdString(), b.status.toStdString());
    field("drop zone", str(a.dropZone.x()) + "," + str(a.dropZone.y()), str(b.dropZone.x()) + "," + str(b.dropZone.y()));
    field("BoardVersion", str(a.boardVersion), str(b.boardVersion));
    field("history (records, position, Undo, Redo)", Join(a.history), Join(b.history));
    return s;
}

}  // namespace fuzz
