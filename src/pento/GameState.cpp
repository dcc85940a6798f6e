// The game as a value: taken from the game, checked, and put back.
#include <algorithm>

#include "pento/Game.h"

namespace pento {

// Converts a running game to a plain value and back. State copies the settings and the pieces of
// each history step. Check reads only the value it is given, and SetState calls it before changing
// anything, so a refused state leaves the game as it was. SetState then replays every step through
// Restore and Snapshot to regain the cells, which the value does not hold, and loads the resulting
// records into the history.
TGameState TPentoGame::State() const
{
    TGameState s;
    if (closed)
        return s;
    s.Board = Grid;
    s.ChoosingHoles = choosingHoles;
    s.Helped = Helped;
    s.Locked = Locked;
    s.ElapsedMs = ElapsedMs;
    s.Challenge = Challenge;
    s.Daily = Daily;
    for (int p = 0; p < PieceCount; ++p)
        s.Orientations[static_cast<std::size_t>(p)] = Pentos[p]->Orientation;
    // A new state already holds one empty step, which would otherwise stand before the real ones.
    s.Steps.clear();
    const int position = history.Position();
    for (int i = 0; i <= position; ++i)
        s.Steps.push_back(history.Records()[static_cast<std::size_t>(i)].Pieces);
    s.Step = position;
    // A piece taken from the board is given back in a step of its own,
    // which, as any new step, drops the steps that came after.
    const TBoardRecord now = Snapshot();
    // Cells are compared because the order of the pieces may differ on equal boards. With 5
    // records, position 2 and a piece lifted off the board, the state gets steps 0 to 2 and the
    // board without that piece, and Step is 3.
    if (now.Cells != history.Current().Cells) {
        s.Steps.push_back(now.Pieces);
        s.Step = position + 1;
    } else {
        for (int i = position + 1; i < history.Count(); ++i)
            s.Steps.push_back(history.Records()[static_cast<std::size_t>(i)].Pieces);
    }
    return s;
}

TStateProblem TPentoGame::Check(const TGameState& state)
{
    const TBoard& b = state.Board;
    if (!b.Shaped() || !(b.Playable() || (state.ChoosingHoles && b.Rows == 8 && b.Cols == 8 && b.HoleCount() < 4)))
        return TStateProblem::Board;
    if (state.Steps.empty() || state.Step < 0 || state.Step >= static_cast<int>(state.Steps.size()))
        return TStateProblem::Steps;
    // While the holes are still being chosen, the only history accepted is a single empty step.
    if (!b.Playable() && state.Steps != std::vector<std::vector<TPlacement>>{{}})
        return TStateProblem::Fit;
    for (int p = 0; p < PieceCount; ++p) {
        const int o = state.Orientations[static_cast<std::size_t>(p)];
        if (o < 0 || o >= ShapeOf(p).Count)
            return TStateProblem::Orientation;
    }
    // Bits from PieceCount upwards name no piece. Locked pieces and a challenge code must come
    // together; either one alone is refused.
    if (state.Locked >> PieceCount || (state.Locked != 0) != !state.Challenge.empty())
        return TStateProblem::Locked;
    const std::vector<TPlacement>& first = state.Steps.front();
    for (const std::vector<TPlacement>& step : state.Steps) {
        std::vector<int> cells(static_cast<std::size_t>(b.Rows * b.Cols), EmptyCell);
        unsigned seen = 0;
        for (const TPlacement& q : step) {
            // The range of Piece is tested first, because the shift and ShapeOf both rely on it.
            if (q.Piece < 0 || q.Piece >= PieceCount || (seen >> q.Piece & 1) || q.Orientation < 0 ||
                q.Orientation >= ShapeOf(q.Piece).Count)
                return TStateProblem::Piece;
            seen |= 1u << q.Piece;
            const TShape& shape = ShapeOf(q.Piece);
            // Here -1 stands for the anchor cell itself and 0 to 3 for the cells given by offsets
            // from it.
            for (int i = -1; i < 4; ++i) {
                const int c = q.Col + (i < 0 ? 0 : shape.Dx[q.Orientation][i]);
                const int r = q.Row + (i < 0 ? 0 : shape.Dy[q.Orientation][i]);
                if (!b.Open(c, r) || cells[static_cast<std::size_t>(r * b.Cols + c)] != EmptyCell)
                    return TStateProblem::Fit;
                // Marked at once, so that a later piece of the same step clashes here. With 12
                // columns, row 2 and column 3 give index 27.
                cells[static_cast<std::size_t>(r * b.Cols + c)] = q.Piece;
            }
        }
        for (int p = 0; p < PieceCount; ++p) {
            if (!(state.Locked >> p & 1))
                continue;
            const auto where = [p](const std::vector<TPlacement>& pieces) {
                return std::find_if(pieces.begin(), pieces.end(), [p](const TPlacement& q) { return q.Piece == p; });
            };
            // Both searches must have found the piece before their results are dereferenced.
            if (where(first) == first.end() || where(step) == step.end() || !(*where(step) == *where(first)))
                return TStateProblem::Locked;
        }
    }
    return TStateProblem::None;
}

TStateProblem TPentoGame::SetState(const TGameState& state)
{
    if (closed)
        return TStateProblem::None;
    const TStateProblem problem = Check(state);
    if (problem != TStateProblem::None)
        return problem;
    ChangeGrid(state.Board);
    choosingHoles = state.ChoosingHoles;
    HoleCursor = {Cols / 2, Rows / 2};
    std::vector<TBoardRecord> records;
    for (const std::vector<TPlacement>& step : state.Steps) {
        // The cells can be left empty, as Restore reads only the pieces.
        Restore({step, {}});
        records.push_back(Snapshot());
    }
    history.Load(std::move(records), state.Step);
    // The loop leaves the last step on the board: with 4 steps and Step 1, step 3 lies there until
    // this call.
    Restore(history.Current());
    // A piece on the board keeps the orientation it lies in.
    for (int p = 0; p < PieceCount; ++p)
        if (!Pentos[p]->Placed)
            Pentos[p]->Orientation = state.Orientations[static_cast<std::size_t>(p)];
    // Set after the last Restore, which clears Helped and ElapsedMs when the step is empty.
    Helped = state.Helped;
    Locked = state.Locked;
    ElapsedMs = state.ElapsedMs;
    Challenge = state.Challenge;
    Daily = state.Daily;
    return TStateProblem::None;
}

}  // namespace pento
