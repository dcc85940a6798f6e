// The flow of a game: every command, what its step meant, and the note, clock and save that follow.
#include "play/Session.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <new>

#include "solve/Blocking.h"
#include "solve/Position.h"
#include "solve/Table.h"

namespace play {

using pento::TRepaint;

// Gets the table within the call, so a request run against this port is answered at once and does
// not stay waiting. A board that is not playable gives null before any table is asked for.
std::shared_ptr<const solve::TTilingTable> TTablesNow::Table(const pento::TBoard& board)
{
    if (!board.Playable())
        return nullptr;
    return solve::Table(board);
}

// Merges a later change into this one. Flags are only ever switched on, so merging an empty change
// loses nothing that was already reported.
TChange& TChange::operator|=(const TChange& o)
{
    // Invalidating covers a repaint at once of a part.
    if (o.Repaint == TRepaint::Invalidate || (o.Repaint == TRepaint::Now && Repaint == TRepaint::None))
        Repaint = o.Repaint;
    Board |= o.Board;
    Pieces |= o.Pieces;
    History |= o.History;
    Note |= o.Note;
    Record |= o.Record;
    Clock |= o.Clock;
    Stale |= o.Stale;
    StoreNote |= o.StoreNote;
    // A miss and its piece travel as a pair, and a change without a miss leaves an earlier one
    // standing.
    if (o.Miss != pento::TPentoGame::TMiss::None) {
        Miss = o.Miss;
        MissPiece = o.MissPiece;
    }
    return *this;
}

namespace {

// Whether no choice of `left` more holes can leave every walled-in part of
// the board a whole number of pieces: each part needs at least its size
// modulo five of them.
bool HolesCannotWork(const pento::TBoard& board, int left)
{
    // Flood fills each connected part of open cells once, and `seen` is shared by all the fills.
    bool seen[pento::MaxSide][pento::MaxSide] = {};
    int needed = 0;
    for (int r = 0; r < board.Rows; ++r)
        for (int c = 0; c < board.Cols; ++c) {
            if (seen[r][c] || !board.Open(c, r))
                continue;
            int size = 0;
            pento::TCell stack[pento::MaxSide * pento::MaxSide];
            int top = 0;
            stack[top++] = {c, r};
            // A cell is marked when it is pushed, not when it is popped. So it enters the stack at
            // most once, and a stack of MaxSide * MaxSide cells cannot overflow.
            seen[r][c] = true;
            while (top > 0) {
                const pento::TCell at = stack[--top];
                ++size;
                const pento::TCell next[] = {{at.Col + 1, at.Row}, {at.Col - 1, at.Row}, {at.Col, at.Row + 1}, {at.Col, at.Row - 1}};
                // Open is asked before `seen` is read, because a neighbour of an edge cell can
                // have -1 or Rows as its index, which must not reach the array.
                for (const pento::TCell n : next)
                    if (board.Open(n.Col, n.Row) && !seen[n.Row][n.Col]) {
                        seen[n.Row][n.Col] = true;
                        stack[top++] = n;
                    }
            }
            // With one hole left and parts of 3 and 58 open cells, the sum is 3 + 3 = 6, more than
            // 1, so the holes cannot work. Parts of 1 and 60 cells need 1 + 0 = 1, which one hole
            // can still give.
            needed += size % 5;
        }
    return needed > left;
}

// Holds the record's writes together while it lives.
class THeld {
public:
    // A null record is accepted, and then both ends do nothing. This lets the session run the same
    // code whether or not anything is kept.
    explicit THeld(TRecord* record) : record(record)
    {
        if (record)
            record->Hold();
    }
    ~THeld()
    {
        if (record)
            record->Release();
    }
    // A copy would call Release a second time for a single Hold.
    THeld(const THeld&) = delete;
    THeld& operator=(const THeld&) = delete;

private:
    TRecord* record;
};

// Month and day are padded to two digits, so month 3 is written 03. The ten characters and the
// terminator fit the buffer, and snprintf would cut a longer text instead of overrunning it.
std::string DateText(const solve::TDate& d)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

}  // namespace

// Solution numbers start at 1. An unplayable board, a number outside 1 to DistinctCount, and
// memory running out while the table is made all give the same empty answer.
std::optional<std::string> SolutionText(const pento::TBoard& board, int number)
{
    if (!board.Playable() || number < 1)
        return std::nullopt;
    try {
        const auto table = solve::Table(board);
        if (number > table->DistinctCount())
            return std::nullopt;
        return solve::Letters(table->Solution(number));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// The game's own version and grid are taken as the starting point, so the first Finish does not
// mistake a fresh game for a changed board.
TSession::TSession(TTables& t, TClock& c, TAsk& a, TRecord* record) : Record(record), tables(t), clock(c), ask(a)
{
    versionBefore = Game.BoardVersion;
    gridBefore = Game.Grid;
}

// Null has two meanings here: the board is not playable, or its table is not there now. Callers
// that must tell waiting from failure also ask tables.OutOfMemory().
std::shared_ptr<const solve::TTilingTable> TSession::TableOf(const pento::TBoard& board)
{
    return board.Playable() ? tables.Table(board) : nullptr;
}

// Pieces locked by a challenge are not the player's work. With 3 locked, 3 placed pieces lose
// nothing, while a fourth makes the commands ask before replacing the board.
bool TSession::WouldLoseWork() const
{
    return !Game.Closed() && Game.PlacedList.Count() > std::popcount(Game.Locked);
}

note::TBlocked TSession::Blocked(const solve::TTilingTable& table, const solve::TPosition& position) const
{
    // When no answer comes back, the fact holds an empty piece set and zero ways, so outlining it
    // marks no piece.
    const auto blocking = solve::BlockingPieces(table, position, Game.Locked);
    return {blocking ? blocking->Pieces : 0u, blocking ? blocking->Ways : 0};
}

// The fact is stamped with the current board version. Derive drops it once the version differs, so
// nothing has to clear it when a piece moves.
void TSession::Sticky(TNote fact)
{
    sticky = std::move(fact);
    stickyVersion = Game.BoardVersion;
}

void TSession::EndMistake()
{
    // Clears just the facts meant for one command. A fact about blocking pieces has the flag off
    // and outlasts commands that leave the board as it is.
    if (stickyUntilNext) {
        sticky = {};
        stickyUntilNext = false;
    }
}

// What the player gave was wrong: said until the next command, and no step
// of the game, so what the status bar said stays.
TChange TSession::Mistake(TNote fact)
{
    // The fact must be set before Finish, which derives the note from it. Finish is used and not
    // Step, because Step begins by ending mistakes and would wipe this one.
    Sticky(std::move(fact));
    stickyUntilNext = true;
    return Finish(TChange{});
}

std::optional<pento::TPlacement> TSession::HintShown() const
{
    // A changed board does not reset `hint`; the version comparison is what retires it.
    if (hint && hintVersion == Game.BoardVersion && !Game.Closed())
        return hint;
    return std::nullopt;
}

// ---- the player's hands ---------------------------------------------------

TChange TSession::PieceButton(int n)
{
    if (Game.Closed())
        return {};
    return Step(Game.PieceButtonClick(n));
}

TChange TSession::MouseDown(pento::TMouseButton button, bool doubleClick, int x, int y)
{
    if (Game.Closed())
        return {};
    // The `true` marks the step as the player's own, so a board it fills can become a find in
    // Judge.
    return Step(Game.MouseDown(button, doubleClick, x, y), true);
}

TChange TSession::MouseMove(int x, int y)
{
    TChange change;
    if (Game.Closed())
        return change;
    // The version is read before the move and compared afterwards. Plain carrying then skips the
    // note, clock and save work of Finish, which would otherwise run on every mouse move.
    const unsigned version = Game.BoardVersion;
    change.Repaint = Game.MouseMove(x, y);
    // A move only carries a piece, unless it moves the hole cursor.
    if (Game.BoardVersion != version)
        change |= Finish(TChange{});
    return change;
}

TChange TSession::KeyDown(int key, pento::TShiftState shift)
{
    if (Game.Closed())
        return {};
    return Step(Game.KeyDown(key, shift), true);
}

// These six steps leave playerPut false. A board that is filled again by Redo, with no locked
// pieces, is therefore not queued as a new find.
TChange TSession::Rotate() { return Game.Closed() ? TChange{} : Step(Game.RotateSelected()); }
TChange TSession::Flip() { return Game.Closed() ? TChange{} : Step(Game.FlipSelected()); }
TChange TSession::Remove() { return Game.Closed() ? TChange{} : Step(Game.RemoveSelected()); }
TChange TSession::Undo() { return Game.Closed() ? TChange{} : Step(Game.Undo()); }
TChange TSession::Redo() { return Game.Closed() ? TChange{} : Step(Game.Redo()); }
TChange TSession::Restart() { return Game.Closed() ? TChange{} : Step(Game.Restart()); }

// ---- other boards ---------------------------------------------------------

TChange TSession::ChangeGrid(const pento::TBoard& board)
{
    // The question comes last in the condition, so the player is not asked about a board that
    // would be turned down anyway.
    if (Game.Closed() || !board.Shaped() || !ask.Confirm(TQuestion::ChangeGrid))
        return {};
    Game.ChangeGrid(board);
    return Step(TRepaint::Invalidate);
}

TChange TSession::ChooseHoles()
{
    if (Game.Closed() || !ask.Confirm(TQuestion::ChangeGrid))
        return {};
    Game.ChooseHoles();
    return Step(TRepaint::Invalidate);
}

TChange TSession::Paste(std::string_view text)
{
    EndMistake();
    if (Game.Closed())
        return {};
    // A clipboard that holds more is no board; it is not read further.
    const solve::TParsed parsed = solve::ParseBoardText(text.substr(0, solve::MaxPositionText + 1));
    // Parsing comes before the question about lost work, so unreadable text leads to a note and
    // not to a confirmation.
    if (!parsed.Position)
        return Mistake(note::TPasteError{parsed.Error});
    const std::vector<pento::TPlacement> pieces = parsed.Position->Placements();
    if (WouldLoseWork() && !ask.Confirm(TQuestion::ReplaceByPaste))
        return {};
    if (!Game.Paste(parsed.Position->Board, pieces))
        return {};
    // Pieces the player did not put down are help, as a hint's are.
    if (!pieces.empty())
        Game.Helped = true;
    return Step(TRepaint::Invalidate);
}

std::optional<std::string> TSession::Copy() const
{
    const std::optional<solve::TPosition> position = solve::PositionFromGame(Game);
    if (!position)
        return std::nullopt;
    return solve::PositionText(*position);
}

// Pastes the solution over the same grid. If the table is not there yet the command does nothing
// and leaves no request behind, unlike Hint and Solve.
TChange TSession::PutSolution(int number)
{
    if (Game.Closed())
        return {};
    const auto table = TableOf(Game.Grid);
    if (!table || number < 1 || number > table->DistinctCount())
        return {};
    if (WouldLoseWork() && !ask.Confirm(TQuestion::ReplaceBySolution))
        return {};
    if (!Game.Paste(Game.Grid, table->Solution(number).Placements()))
        return {};
    // The filled board is marked as helped, and Step is called without playerPut, so Judge does
    // not queue it as a find.
    Game.Helped = true;
    return Step(TRepaint::Invalidate);
}

// ---- advice ---------------------------------------------------------------

TChange TSession::Hint()
{
    EndMistake();
    // While holes are chosen there is no board to finish yet.
    if (Game.Closed() || !Game.Grid.Playable())
        return {};
    // `shown` is a copy, so the hint can be reset before its piece is put down. The step counts as
    // the player's, and a last piece placed this way can make a find, though a helped one.
    if (const auto shown = HintShown()) {
        hint.reset();
        Game.Helped = true;
        const TRepaint repaint = Game.PutDown({*shown});
        TChange change = Step(repaint, true);
        // What changed, for the player to see: until the next step.
        if (Game.Pentos[shown->Piece]->Placed)
            Game.Outline(shown->Piece);
        // The outline was added after Step had worked out its repaint, so the whole board is asked
        // for again.
        change.Repaint = TRepaint::Invalidate;
        return change;
    }
    // The request carries the board version it was made on. RunRequest answers it now if the table
    // is there; otherwise it stays for TablesReady or a later Finish, and is dropped if the board
    // changes first.
    request = {TWaiting::Hint, Game.BoardVersion, {}, {}};
    tables.Retry();
    TChange change;
    RunRequest(change);
    return Finish(change);
}

TChange TSession::Solve()
{
    EndMistake();
    if (Game.Closed() || !Game.Grid.Playable())
        return {};
    request = {TWaiting::Solve, Game.BoardVersion, {}, {}};
    tables.Retry();
    TChange change;
    RunRequest(change);
    return Finish(change);
}

TChange TSession::SetWaysToFinish(bool on)
{
    EndMistake();
    // Derive reads this switch, so the Finish below brings the note in line with it at once.
    waysToFinish = on;
    tables.Retry();
    return Finish(TChange{});
}

// ---- challenges -----------------------------------------------------------

TChange TSession::NewChallenge(solve::TLevel level, std::uint32_t seed)
{
    EndMistake();
    if (Game.Closed())
        return {};
    // This challenge is made on the grid on screen, which must be playable. The daily one and one
    // given by code bring their own board and skip this test.
    if (!Game.Grid.Playable())
        return Mistake(note::TChooseHolesFirst{});
    if (WouldLoseWork() && !ask.Confirm(TQuestion::ReplaceByChallenge))
        return {};
    // The remainder brings any 32-bit seed into the range 0 to SeedCount - 1.
    request = {TWaiting::Challenge, Game.BoardVersion, {Game.Grid, level, seed % solve::SeedCount}, {}};
    tables.Retry();
    TChange change;
    RunRequest(change);
    return Finish(change);
}

TChange TSession::DailyChallenge()
{
    EndMistake();
    if (Game.Closed())
        return {};
    const solve::TDate today = clock.Today();
    const std::optional<solve::TChallengeKey> key = solve::DailyChallenge(today.Year, today.Month, today.Day);
    if (!key)
        return {};
    if (WouldLoseWork() && !ask.Confirm(TQuestion::ReplaceByDaily))
        return {};
    // The date text travels with the request into the game, where Judge uses it to tell a daily
    // challenge, whose streak is asked for, from others.
    request = {TWaiting::Challenge, Game.BoardVersion, *key, DateText(today)};
    tables.Retry();
    TChange change;
    RunRequest(change);
    return Finish(change);
}

TChange TSession::ChallengeCode(std::string_view code)
{
    EndMistake();
    if (Game.Closed())
        return {};
    while (!code.empty() && (code.front() == ' ' || code.front() == '\t'))
        code.remove_prefix(1);
    // The end is trimmed of line breaks as well as blanks, so a code copied with its CR LF still
    // parses. The trimmed text is also what a mistake's note quotes.
    while (!code.empty() && (code.back() == ' ' || code.back() == '\t' || code.back() == '\n' || code.back() == '\r'))
        code.remove_suffix(1);
    const solve::TParsedCode parsed = solve::ParseChallengeCode(code);
    if (!parsed.Key)
        return Mistake(note::TCodeError{std::string(code), parsed.Problem});
    if (WouldLoseWork() && !ask.Confirm(TQuestion::ReplaceByCode))
        return {};
    request = {TWaiting::Challenge, Game.BoardVersion, *parsed.Key, {}};
    tables.Retry();
    TChange change;
    RunRequest(change);
    return Finish(change);
}

void TSession::StartChallenge(const solve::TChallenge& made, const std::string& daily, TChange& change)
{
    std::vector<pento::TPlacement> locked;
    // Bit p of Locked stands for piece p: a value of 5 has bits 0 and 2 set, so pieces 0 and 2 are
    // locked where the tiling has them.
    for (int p = 0; p < pento::PieceCount; ++p)
        if (made.Locked >> p & 1)
            locked.push_back(made.Tiling.PlacementOf(p));
    // The code and the date are stored in the game itself, because Judge needs them when the last
    // piece goes down, long after the request is gone.
    if (!Game.StartChallenge(made.Key.Board, locked, solve::ChallengeCode(made.Key), daily))
        return;
    change |= Step(TRepaint::Invalidate);
}

// ---- requests that wait for a table ---------------------------------------

void TSession::RunRequest(TChange& change)
{
    if (request.Kind == TWaiting::None)
        return;
    // A request made on another version of the board is thrown away, so a late table cannot act on
    // a board the player has since changed.
    if (Game.Closed() || request.Version != Game.BoardVersion) {
        request = {};
        return;
    }
    // A copy is kept because `request` is cleared before it is acted on. The Step that follows
    // ends in Finish, which calls RunRequest again and must find nothing to do there.
    const TRequest asked = request;
    if (asked.Kind == TWaiting::Challenge) {
        const auto table = TableOf(asked.Key.Board);
        // A missing table leaves the request standing unless memory ran out. In that case waiting
        // would not help, so the code goes on to say so.
        if (!table && !tables.OutOfMemory())
            return;  // answered when the table is ready
        request = {};
        const std::optional<solve::TChallenge> made = table ? solve::MakeChallenge(*table, asked.Key) : std::nullopt;
        if (!made) {
            Sticky(table ? TNote(note::TNoChallenge{}) : TNote(note::TOutOfMemory{}));
            stickyUntilNext = true;
            return;
        }
        StartChallenge(*made, asked.Daily, change);
        return;
    }
    const std::optional<solve::TPosition> position = solve::PositionFromGame(Game);
    const auto table = position ? TableOf(position->Board) : nullptr;
    // Without a position there is nothing to wait for, so the request falls through and is
    // dropped. With one, a missing table keeps it waiting unless memory ran out.
    if (position && !table && !tables.OutOfMemory())
        return;
    request = {};
    if (!position || !table)
        return;
    const auto pieces = solve::Advise(*table, *position, asked.Kind == TWaiting::Hint ? solve::TAdvice::Hint : solve::TAdvice::Solve);
    // No value means that the position cannot be finished, while an empty list means that there is
    // nothing to put down. The second case ends quietly and does not mark the game as helped.
    if (!pieces) {
        // Four holes that leave no solution: the count says more, a carried piece or not.
        if (Game.HolesOpen())
            return;
        // Say which of the player's pieces stand in the way, until the board changes.
        Sticky(Blocked(*table, *position));
        stickyUntilNext = false;
        change.Repaint = TRepaint::Invalidate;
        return;
    }
    if (pieces->empty())
        return;
    // Seeing the hint's outline already counts as help, whether or not the player then puts the
    // piece there.
    Game.Helped = true;
    if (asked.Kind == TWaiting::Hint) {
        hint = pieces->front();
        hintVersion = Game.BoardVersion;
        Game.ShowGhost(*hint);
        change.Repaint = TRepaint::Invalidate;
        return;
    }
    // playerPut is false, so a board that Solve fills is not queued as a find. In a challenge
    // Judge still records the finish, with Helped set.
    change |= Step(Game.PutDown(*pieces), false);
}

std::optional<pento::TBoard> TSession::Awaiting() const
{
    // Uses the same tests as RunRequest, so a request that would be dropped there is not reported
    // as waiting.
    if (request.Kind == TWaiting::None || Game.Closed() || request.Version != Game.BoardVersion)
        return std::nullopt;
    return request.Kind == TWaiting::Challenge ? request.Key.Board : Game.Grid;
}

TChange TSession::TablesReady()
{
    if (Game.Closed())
        return {};
    TChange change;
    // The Finish after this also records finds and derives the note again, so those that lacked
    // the table catch up as well.
    RunRequest(change);
    return Finish(change);
}

// ---- the time --------------------------------------------------------------

TChange TSession::Tick()
{
    TChange change;
    // A negative mark means that the clock is stopped.
    if (Game.Closed() || clockMark < 0)
        return change;
    const std::int64_t now = clock.NowMs();
    // Adds the time since the mark while a piece is on the board. From a mark of 1000, a reading
    // of 1250 adds 250, and a reading of 900 adds 0, so a clock set back cannot shorten the game.
    if (Game.PlacedList.Count() > 0)
        Game.ElapsedMs += std::max<std::int64_t>(now - clockMark, 0);
    // The mark moves on even when nothing was added; otherwise the time spent on an empty board
    // would be counted with the first piece.
    clockMark = now;
    change.Clock = true;
    return change;
}

TChange TSession::SetActive(bool on)
{
    active = on;
    TChange change;
    RunClock(change);
    return change;
}

void TSession::RunClock(TChange& change)
{
    // The time so far is credited before the mark can be dropped below, so stopping the clock
    // loses none of it.
    change |= Tick();
    const int placed = Game.PlacedList.Count();
    // Runs from the first placed piece until the board is full, so both an empty and a finished
    // board stand still.
    const bool run = !Game.Closed() && active && placed > 0 && placed < pento::PieceCount;
    if (run && clockMark < 0) {
        clockMark = clock.NowMs();
        change.Clock = true;
    } else if (!run && clockMark >= 0) {
        clockMark = -1;
        change.Clock = true;
    }
}

// ---- keeping ---------------------------------------------------------------

TChange TSession::Resume(const pento::TGameState& state)
{
    // A game the player has begun in the meantime is theirs to keep.
    const bool untouched = !Game.Closed() && !Game.Carrying && Game.History().Count() == 1 && Game.PlacedList.Count() == 0;
    return untouched ? PutBack(state) : TChange{};
}

TChange TSession::Adopt(const pento::TGameState& state)
{
    // The state is checked before anything is cleared, so one that is turned down leaves the
    // present game, its clock and its requests untouched.
    if (Game.Closed() || pento::TPentoGame::Check(state) != pento::TStateProblem::None)
        return {};
    // The time since the last tick belongs to the game replaced, not to this one.
    const bool running = clockMark >= 0;
    // This must come before PutBack: the Step in there ticks, and a live mark would add the old
    // game's time to the new one.
    clockMark = -1;
    request = {};
    finds.clear();
    hint.reset();
    sticky = {};
    stickyUntilNext = false;
    solved.reset();
    findNote.reset();
    TChange change = PutBack(state);
    // The clock was stopped by hand above, so RunClock cannot see that it had been running. This
    // makes the front end redraw it.
    change.Clock |= running;
    return change;
}

TChange TSession::PutBack(const pento::TGameState& state)
{
    // SetState may refuse the state, and then no change is reported.
    if (Game.SetState(state) != pento::TStateProblem::None)
        return {};
    // Put back as it was kept: nothing to write.
    savedMark = SaveMark();
    TChange change = Step(TRepaint::Invalidate);
    // Finish sets this when the grid or the choosing of holes differs. A game put back on an equal
    // grid has to be reported too.
    change.Board = true;
    return change;
}

TChange TSession::SaveNow()
{
    // Ticking first puts the latest time into the state that is written.
    TChange change = Tick();
    Save(change, true);
    return change;
}

// What a step can change of the kept game, cheap to compare: the game as a
// value costs as much as its history, on every step. The time counted goes
// with the next step and with the close.
std::vector<long long> TSession::SaveMark() const
{
    // Elapsed time is left out on purpose, or every step with a running clock would look like a
    // change. The -1 stands for no carried piece.
    std::vector<long long> mark = {Game.BoardVersion, Game.History().Count(), Game.History().Position(), Game.Carrying,
                                   Game.Carrying && Game.Current ? Game.Current->Index : -1, Game.Helped, Game.Locked,
                                   Game.ChoosingHoles()};
    // Orientations are listed one by one, so turning a piece counts as a change to save.
    for (const pento::TPentomino* p : Game.Pentos)
        mark.push_back(p ? p->Orientation : -1);
    return mark;
}

void TSession::Save(TChange& change, bool always)
{
    if (!Record || Game.Closed())
        return;
    std::vector<long long> mark = SaveMark();
    if (!always && mark == savedMark)
        return;
    savedMark = std::move(mark);
    const bool ok = Record->SaveGame(Game.State());
    // Said once in a row, and kept until the next step.
    if (!ok && !cannotSave)
        SetStoreNote(keep::TCannotWrite{}, change);
    // Remembering the failure keeps the note from being set again while writes go on failing. One
    // success clears it, and the next failure is then said anew.
    cannotSave = !ok;
}

void TSession::SetStoreNote(TStoreNote fact, TChange& change)
{
    // An equal fact raises no flag, so the front end is not told to show the same words again.
    if (storeNote == fact)
        return;
    storeNote = std::move(fact);
    change.StoreNote = true;
}

TChange TSession::StoreOpened(TStoreNote fact)
{
    TChange change;
    SetStoreNote(std::move(fact), change);
    return change;
}

// The word that saving works again follows just a note that it did not. If another fact is
// showing, the end of a stall leaves it alone.
TChange TSession::StoreStalled(bool stalled)
{
    TChange change;
    if (stalled)
        SetStoreNote(keep::TNotSaving{}, change);
    else if (std::holds_alternative<keep::TNotSaving>(storeNote))
        SetStoreNote(keep::TSavedAgain{}, change);
    return change;
}

TChange TSession::Close()
{
    if (Game.Closed())
        return {};
    const THeld held(Record);
    // Time and save come before Game.Close, because Tick and Save both do nothing for a closed
    // game.
    TChange change = Tick();
    Save(change, true);
    request = {};
    finds.clear();
    Game.Close();
    note = {};
    clockMark = -1;
    change.Note = change.Pieces = change.History = change.Clock = true;
    change.Repaint = TRepaint::Invalidate;
    return change;
}

// ---- after every step -----------------------------------------------------

TChange TSession::Step(TRepaint repaint, bool playerPut)
{
    // A challenge or a find and the game that made it are kept together.
    const THeld held(Record);
    TChange change;
    change.Repaint = repaint;
    change.Stale = true;
    change.Miss = Game.LastMiss;
    change.MissPiece = Game.MissPiece;
    EndMistake();
    // Taking or giving back a piece changes its button and what Undo does.
    change.Pieces = change.History = true;
    // What the store said ends with the next step, but writes that still wait.
    if (!std::holds_alternative<keep::TNotSaving>(storeNote))
        SetStoreNote({}, change);
    // versionBefore still holds the version left by the previous Finish, so this tells whether the
    // step changed the board or just picked up or turned a piece.
    if (Game.BoardVersion != versionBefore) {
        // Time up to the step that filled the board counts; none after it.
        change |= Tick();
        if (Game.LastFilled)
            Judge(playerPut, change);
    }
    return Finish(change);
}

// Sorts a filled board into a finished challenge, recorded at once, or a find, queued until its
// table can number it. It runs after Tick, so ElapsedMs already includes the last stretch.
void TSession::Judge(bool playerPut, TChange& change)
{
    if (Game.Locked) {
        // A challenge is finished whoever puts its last piece down; a Solve is help.
        note::TChallengeSolved done{Game.ElapsedMs, Game.Helped, 0};
        // The streak is asked for after the record has accepted the finish. Without a record, or
        // if it declines, the streak stays 0 but the challenge is still announced.
        if (Record && Record->RecordChallenge({Game.Challenge, Game.ElapsedMs, Game.Helped, Game.Daily})) {
            change.Record = true;
            if (!Game.Daily.empty())
                done.Streak = Record->DailyStreak(clock.Today());
        }
        // Kept with its version so that Derive can repeat the result, streak included, for as long
        // as this board stands.
        solved = done;
        solvedVersion = Game.BoardVersion;
        return;
    }
    // A board Solve fills is no find of the player's.
    if (!playerPut)
        return;
    // Time, help and version are copied now, since the player may have moved on by the time the
    // table arrives.
    if (const std::optional<solve::TPosition> position = solve::PositionFromGame(Game))
        finds.push_back({*position, Game.ElapsedMs, Game.Helped, Game.BoardVersion});
}

void TSession::RecordFinds(TChange& change)
{
    // The iterator is advanced by hand: a find without a table is stepped over and stays queued,
    // while erase hands back the next one.
    for (auto it = finds.begin(); it != finds.end();) {
        const auto table = TableOf(it->Position.Board);
        if (!table) {
            ++it;
            continue;
        }
        const int number = table->Number(it->Position);
        if (number > 0 && Record) {
            const std::string text = solve::Letters(solve::CanonicalTiling(it->Position));
            if (const std::optional<TRecorded> recorded =
                    Record->RecordFind({it->Position.Board, number, it->Ms, it->Helped, text})) {
                change.Record = true;
                // A find numbered late is still recorded, but it reaches the note only if its
                // board is the one on screen.
                if (it->Version == Game.BoardVersion) {
                    findNote = recorded;
                    findVersion = it->Version;
                }
            }
        }
        // A find whose table was there leaves the queue whether or not it was recorded, so it is
        // not looked up again.
        it = finds.erase(it);
    }
}

TChange TSession::Finish(TChange change)
{
    if (Game.Closed())
        return change;
    // Step already holds the record when it calls this, and a request run below can call Step
    // again, so holds nest and Hold and Release must allow for that.
    const THeld held(Record);
    const unsigned version = Game.BoardVersion;
    if (version != versionBefore) {
        // A new board is worth another try at a table that ran out of memory.
        tables.Retry();
        if (Game.Grid != gridBefore || Game.ChoosingHoles() != choosingBefore)
            change.Board = true;
    }
    // Finds come first because the note quotes them, and requests next because they can change the
    // board or set a sticky fact. The note is derived after both, and the save comes last so that
    // it keeps the final state.
    RecordFinds(change);
    RunRequest(change);
    RunClock(change);
    TNote now = Derive();
    if (now != note) {
        note = std::move(now);
        change.Note = true;
    }
    Save(change);
    // The values are read afresh and not taken from `version`, since a request run above may have
    // changed the board.
    versionBefore = Game.BoardVersion;
    gridBefore = Game.Grid;
    choosingBefore = Game.ChoosingHoles();
    return change;
}

// Picks one fact by rank: a sticky one, memory run out, a finished challenge, the holes, then the
// ways to finish or the solution. It also sets outlines in the game, so it is more than a query.
TNote TSession::Derive()
{
    const unsigned version = Game.BoardVersion;
    // Index 0 is the empty alternative, meaning that there is no sticky fact.
    if (sticky.index() != 0 && stickyVersion == version) {
        if (const auto* blocked = std::get_if<note::TBlocked>(&sticky))
            Game.OutlinePieces(blocked->Pieces);
        return sticky;
    }
    sticky = {};
    if (tables.OutOfMemory())
        return note::TOutOfMemory{};
    const int placed = Game.PlacedList.Count();
    if (Game.Locked && placed == pento::PieceCount) {
        if (solved && solvedVersion == version)
            return *solved;
        // Finished before this session: the word without the days in a row.
        return note::TChallengeSolved{Game.ElapsedMs, Game.Helped, 0};
    }
    if (Game.HolesOpen()) {
        // Three holes give 1 left. The clamp below keeps the count from going under zero when the
        // board has more than four.
        const int left = 4 - Game.Grid.HoleCount();
        if (HolesCannotWork(Game.Grid, std::max(left, 0)))
            return note::TMoveHole{};
        if (left > 0)
            return note::THolesLeft{left};
        // Counted off the window's thread; the note fills in when it is done.
        const auto table = TableOf(Game.Grid);
        return table ? TNote(note::THoleCount{table->DistinctCount()}) : TNote{};
    }
    // A full board goes on even with the switch off, because the solution's number is said
    // regardless of it.
    if (placed < pento::PieceCount && !waysToFinish)
        return {};
    const std::optional<solve::TPosition> position = solve::PositionFromGame(Game);
    const auto table = position ? TableOf(position->Board) : nullptr;
    if (!table)
        return {};
    const solve::TFinish finish = solve::Finish(*table, *position, waysToFinish);
    switch (finish.Kind) {
    case solve::TFinish::TKind::Solved:
        // The find's record is attached only while its version is the current one, so an earlier
        // find is not credited to this board.
        return note::TSolved{finish.Number, finish.Distinct, findVersion == version ? findNote : std::nullopt};
    case solve::TFinish::TKind::Ways:
        // With no way left, the pieces in the way are outlined on the board as well as named in
        // the note.
        if (finish.Ways == 0) {
            const note::TBlocked blocked = Blocked(*table, *position);
            Game.OutlinePieces(blocked.Pieces);
            return blocked;
        }
        return note::TWays{finish.Ways};
    case solve::TFinish::TKind::Nothing: break;
    }
    return {};
}

}  // namespace play
