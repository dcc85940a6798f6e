// The flow of a game, below any front end: steps and what they mean, finds,
// challenges, hints, the clock and saving.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pento/Game.h"
#include "play/Note.h"
#include "play/Ports.h"
#include "solve/Advice.h"
#include "solve/Challenge.h"

namespace play {

// A front end owns one session, turns each event into one of its commands
// and shows the change the command returns; it reads the note and the game
// to draw and to word them. Nothing here is Qt, pixels or words.
class TSession {
public:
    // The record may be null (nothing is kept) and set later.
    TSession(TTables& tables, TClock& clock, TAsk& ask, TRecord* record = nullptr);
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    pento::TPentoGame Game;
    TRecord* Record = nullptr;

    // The player's hands on the board and the toolbar.
    TChange PieceButton(int n);
    TChange MouseDown(pento::TMouseButton button, bool doubleClick, int x, int y);
    TChange MouseMove(int x, int y);
    TChange KeyDown(int key, pento::TShiftState shift = 0);
    TChange Rotate();
    TChange Flip();
    TChange Remove();
    TChange Undo();
    TChange Redo();
    TChange Restart();

    // Another board, once the player said yes (always asked).
    TChange ChangeGrid(const pento::TBoard& board);
    TChange ChooseHoles();
    // The board written as text, with its pieces; what is wrong with it
    // goes in the note.
    TChange Paste(std::string_view text);
    // The text of the board and its pieces; none while holes are chosen.
    std::optional<std::string> Copy() const;
    // A solution of the record, by its number.
    TChange PutSolution(int number);

    // The first Hint outlines where the next piece goes; Hint again while
    // the outline shows puts that piece there, as one step.
    TChange Hint();
    TChange Solve();
    TChange SetWaysToFinish(bool on);
    bool WaysToFinish() const { return waysToFinish; }
    // Where the next piece goes, while the hint's outline shows.
    std::optional<pento::TPlacement> HintShown() const;

    TChange NewChallenge(solve::TLevel level, std::uint32_t seed);
    TChange DailyChallenge();
    TChange ChallengeCode(std::string_view code);

    // A saved game put back, unless the player has begun another.
    TChange Resume(const pento::TGameState& state);
    // A saved game put back in place of whatever is on the board: the game
    // another keeper kept, taken over. Nothing of the game it replaces goes
    // on (its time, what waited for a table, its finds and notes); nothing
    // to write. Nothing changes for a state that is no game.
    TChange Adopt(const pento::TGameState& state);
    // A table the session waited for may be ready: answers the requests
    // still standing.
    TChange TablesReady();
    // The board whose table a request stands waiting for: a challenge's, or
    // the one on the screen for a hint or Solve; none when nothing waits.
    std::optional<pento::TBoard> Awaiting() const;
    // Brings the time on the board up to now.
    TChange Tick();
    // The clock counts only while the player is there.
    TChange SetActive(bool active);
    bool ClockRunning() const { return clockMark >= 0; }
    // Saves what is left to save, then ends the game; later commands do nothing.
    TChange Close();
    // Writes the game now, its time brought up to now, even if it did not
    // change since the last write.
    TChange SaveNow();

    const TNote& Note() const { return note; }

    // What the store says, beside the note: a fact of the store's opening
    // (until the next step), writes that wait (until they are made), then
    // that they are made (until the next step).
    const TStoreNote& StoreNote() const { return storeNote; }
    TChange StoreOpened(TStoreNote fact);
    TChange StoreStalled(bool stalled);
    // Brings the note, the clock and the saved game up to date with a game
    // changed from outside the commands.
    TChange Refresh() { return Finish(TChange{}); }

private:
    enum class TWaiting { None, Hint, Solve, Challenge };
    // A request waiting for a table, dropped when the board changed.
    struct TRequest {
        TWaiting Kind = TWaiting::None;
        unsigned Version = 0;
        solve::TChallengeKey Key;
        std::string Daily;
    };
    // A filled board waiting for its table to know its number.
    struct TPendingFind {
        solve::TPosition Position;
        std::int64_t Ms = 0;
        bool Helped = false;
        unsigned Version = 0;
    };

    // Every command but a move ends here: judges what the step did, brings
    // the note, the clock and the saved game up to date.
    TChange Step(pento::TRepaint repaint, bool playerPut = false);
    TChange Finish(TChange change);
    bool WouldLoseWork() const;
    void RunRequest(TChange& change);
    void StartChallenge(const solve::TChallenge& made, const std::string& daily, TChange& change);
    void Judge(bool playerPut, TChange& change);
    void RecordFinds(TChange& change);
    TNote Derive();
    void RunClock(TChange& change);
    void Save(TChange& change, bool always = false);
    std::vector<long long> SaveMark() const;
    void Sticky(TNote fact);
    void SetStoreNote(TStoreNote fact, TChange& change);
    // The player's pieces that stand in the way of every solution; none when no set of them would do.
    note::TBlocked Blocked(const solve::TTilingTable& table, const solve::TPosition& position) const;
    TChange PutBack(const pento::TGameState& state);
    TChange Mistake(TNote fact);
    // A mistake's note ends with the next command.
    void EndMistake();
    std::shared_ptr<const solve::TTilingTable> TableOf(const pento::TBoard& board);

    TTables& tables;
    TClock& clock;
    TAsk& ask;
    bool active = true;
    bool waysToFinish = false;
    TRequest request;
    std::vector<TPendingFind> finds;
    TNote note;
    // A fact of the last command that outlives it until the board changes
    // (or, for a mistake, until the next command).
    TNote sticky;
    unsigned stickyVersion = 0;
    bool stickyUntilNext = false;
    // The hint's outline, and the board it was shown on.
    std::optional<pento::TPlacement> hint;
    unsigned hintVersion = 0;
    // What the last finished challenge said, and on which board.
    std::optional<note::TChallengeSolved> solved;
    unsigned solvedVersion = 0;
    std::optional<TRecorded> findNote;
    unsigned findVersion = 0;
    std::int64_t clockMark = -1;
    std::vector<long long> savedMark;
    bool cannotSave = false;
    TStoreNote storeNote;
    // The game as the last command left it, to tell what the next one did.
    unsigned versionBefore = 0;
    pento::TBoard gridBefore;
    bool choosingBefore = false;
};

}  // namespace play
