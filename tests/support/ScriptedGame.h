// A long game a seeded script plays on a real game, state by state, for the store's tests and benchmark.
#pragma once

#include <random>

#include "pento/Game.h"

namespace support {

// Each Next() does one thing a player does, through the game's own input:
// puts a piece down, takes one off, turns one in the toolbar, undoes,
// redoes or restarts; time passes and now and then help is taken. It
// returns the game's state after it. The same board and seed give the
// same states. Once the history is longer than historyCap, half of it is
// undone and the next piece put down cuts the rest, so the history stays
// between historyCap / 2 and historyCap steps.
class TScriptedGame {
public:
    explicit TScriptedGame(const pento::TBoard& board, unsigned seed, int historyCap = 400);
    pento::TGameState Next();
    const pento::TPentoGame& Game() const { return game; }

private:
    int Draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
    bool PutPiece();
    bool TakePiece();
    void TurnPiece();

    pento::TPentoGame game;
    std::mt19937 rng;
    int historyCap;
};

}  // namespace support
