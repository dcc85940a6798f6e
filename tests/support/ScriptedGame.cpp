// The seeded player of TScriptedGame.
#include "support/ScriptedGame.h"

#include <string>

#include "support/Board.h"
#include "support/GameScript.h"

namespace support {

// Plays random but repeatable moves on a real game, with every choice drawn from the one seeded
// generator. Next() picks a kind of move and hands it to PutPiece, TakePiece or TurnPiece, or
// calls the game directly. A put that finds no fit falls back to a take, and a take on an empty
// board to a put. The order and number of draws matter: one draw more or less changes every later
// state for a seed.
TScriptedGame::TScriptedGame(const pento::TBoard& board, unsigned seed, int cap) : rng(seed), historyCap(cap)
{
    game.ChangeGrid(board);
}

bool TScriptedGame::PutPiece()
{
    std::vector<int> free;
    for (int p = 0; p < pento::PieceCount; ++p)
        if (!game.Pentos[p]->Placed)
            free.push_back(p);
    if (free.empty())
        return false;
    // Where it does not fit, the piece stays carried, and Escape gives it back.
    for (int attempt = 0; attempt < 40; ++attempt) {
        // A piece drawn again may get another square and orientation, so the 40 tries are spread
        // over all free pieces.
        const int p = free[static_cast<std::size_t>(Draw(static_cast<int>(free.size())))];
        const TPlacement at{p, Draw(game.Pentos[p]->OrientationCount), Draw(game.Cols), Draw(game.Rows)};
        if (Put(game, at).empty())
            return true;
        game.KeyDown(pento::VK_ESCAPE);
    }
    return false;
}

bool TScriptedGame::TakePiece()
{
    if (game.PlacedList.Count() == 0)
        return false;
    const pento::TPlacement p = game.PlacedList.Items(Draw(game.PlacedList.Count()))->Where();
    Act(game, "L@" + std::to_string(p.Col) + "," + std::to_string(p.Row) + " k:esc");
    return true;
}

void TScriptedGame::TurnPiece()
{
    // Only the first free piece is turned; with every piece placed, nothing happens and nothing is
    // drawn.
    for (int p = 0; p < pento::PieceCount; ++p)
        if (!game.Pentos[p]->Placed) {
            // Appended one by one: GCC 12 misreads "b" + std::to_string(p) (-Wrestrict).
            std::string script = "b";
            script.append(std::to_string(p)).append(Draw(2) ? " R@0,0" : " M@0,0").append(" k:esc");
            Act(game, script);
            return;
        }
}

pento::TGameState TScriptedGame::Next()
{
    if (game.History().Count() > historyCap) {
        // With 401 steps, 200 are undone; undone steps still count in the history until a new move
        // replaces them.
        for (int i = game.History().Count() / 2; i > 0 && game.CanUndo(); --i)
            game.Undo();
        if (!PutPiece())
            TakePiece();
        return game.State();
    }
    game.ElapsedMs += 500 + Draw(5000);
    const int what = Draw(100);
    if (what < 50) {
        if (!PutPiece())
            TakePiece();
    } else if (what < 68) {
        if (!TakePiece())
            PutPiece();
    } else if (what < 80) {
        game.Undo();
    } else if (what < 90) {
        game.Redo();
    } else if (what < 96) {
        TurnPiece();
    } else if (what < 98) {
        // As a hint would: help counts only while pieces are on the board.
        game.Helped = game.PlacedList.Count() > 0;
    } else {
        game.Restart();
    }
    return game.State();
}

}  // namespace support
