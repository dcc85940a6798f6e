// The session's flows without a display: finds, challenges, the daily streak, resume, a kept game adopted,
// the replace-the-board rule, requests that wait for a table, saving, the clock and the notes.
#include <bit>
#include <functional>

#include <gtest/gtest.h>

#include "solve/Position.h"
#include "support/Session.h"

using play::TQuestion;
using support::TSessionRig;
namespace note = play::note;

namespace {

// Puts the known 5 x 12 tiling down piece by piece, a second of play each.
void FillTiling(TSessionRig& rig, int from = 0, int to = pento::PieceCount)
{
    for (int i = from; i < to; ++i) {
        rig.Clock.Now += 1000;
        ASSERT_EQ(support::Put(*rig, support::Tiling5x12.pieces[i]), "") << "piece " << i;
    }
}

// The pieces a challenge left free, where its one answer has them.
std::vector<pento::TPlacement> FreePieces(const play::TSession& session)
{
    const auto position = solve::PositionFromGame(session.Game);
    const auto first = solve::Advise(*solve::Table(position->Board), *position, solve::TAdvice::Solve);
    return first ? *first : std::vector<pento::TPlacement>{};
}

std::string Text(const solve::TPosition& position)
{
    return solve::PositionText(position);
}

}  // namespace

TEST(SessionFind, NewThenFoundBeforeWithTheTimeSpent)
{
    TSessionRig rig;
    FillTiling(rig);
    const auto* solved = std::get_if<note::TSolved>(&rig->Note());
    ASSERT_TRUE(solved);
    ASSERT_TRUE(solved->Find);
    EXPECT_EQ(*solved->Find, (play::TRecorded{true, 1}));
    ASSERT_EQ(rig.Record.Finds.size(), 1u);
    EXPECT_FALSE(rig.Record.Finds[0].Helped);
    // Eleven seconds between the first piece and the last.
    EXPECT_EQ(rig.Record.Finds[0].Ms, 11000);
    EXPECT_EQ(rig.Record.Finds[0].Number, solved->Number);

    rig->Restart();
    FillTiling(rig);
    solved = std::get_if<note::TSolved>(&rig->Note());
    ASSERT_TRUE(solved && solved->Find);
    EXPECT_EQ(*solved->Find, (play::TRecorded{false, 1}));
    // Undo and Redo to the full board again are no new find.
    rig->Undo();
    rig->Redo();
    EXPECT_EQ(rig.Record.Finds.size(), 2u);
    ASSERT_TRUE(std::get_if<note::TSolved>(&rig->Note()));
    EXPECT_FALSE(std::get<note::TSolved>(rig->Note()).Find);
}

TEST(SessionFind, PiecesThatArriveByPasteAreHelp)
{
    TSessionRig rig;
    FillTiling(rig);
    const auto full = solve::PositionFromGame(rig->Game);
    ASSERT_TRUE(full);
    // The solution less its last three pieces, pasted, and those three put down.
    solve::TPosition less = *full;
    for (int i = 9; i < 12; ++i)
        less.Placement[static_cast<std::size_t>(support::Tiling5x12.pieces[i].piece)] = -1;
    rig->Restart();
    rig->Paste(Text(less));
    ASSERT_EQ(rig->Game.PlacedList.Count(), 9);
    FillTiling(rig, 9);
    ASSERT_EQ(rig.Record.Finds.size(), 2u);
    EXPECT_TRUE(rig.Record.Finds[1].Helped);
}

TEST(SessionFind, AFindRecordedWhenItsTableComesLate)
{
    TSessionRig rig(true);
    FillTiling(rig);
    EXPECT_TRUE(rig.Record.Finds.empty());
    // The player goes on before the table is ready: the find is kept all the same.
    rig->Undo();
    rig.Late.Released.insert(pento::Board5x12);
    const play::TChange change = rig->TablesReady();
    EXPECT_TRUE(change.Record);
    ASSERT_EQ(rig.Record.Finds.size(), 1u);
}

TEST(SessionChallenge, SolvedWithAndWithoutHelp)
{
    TSessionRig rig;
    rig->ChangeGrid(pento::Board6x10);
    rig->NewChallenge(solve::TLevel::Easy, 77);
    ASSERT_FALSE(rig->Game.Challenge.empty());
    const std::string code = rig->Game.Challenge;
    const auto free = FreePieces(*rig);
    const std::int64_t ms = 2000 * static_cast<std::int64_t>(free.size());
    for (const pento::TPlacement& p : free) {
        rig.Clock.Now += 2000;
        ASSERT_EQ(support::Put(*rig, p), "");
    }
    const auto* done = std::get_if<note::TChallengeSolved>(&rig->Note());
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->Helped);
    // The locked pieces begin the board: the clock runs from the start.
    EXPECT_EQ(done->Ms, ms);
    ASSERT_EQ(rig.Record.Challenges.size(), 1u);
    EXPECT_EQ(rig.Record.Challenges[0], (play::TChallengeDone{code, ms, false, ""}));
    // No find of the board's: the answer was half given.
    EXPECT_TRUE(rig.Record.Finds.empty());

    rig->Restart();
    rig->Solve();
    done = std::get_if<note::TChallengeSolved>(&rig->Note());
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->Helped);
    ASSERT_EQ(rig.Record.Challenges.size(), 2u);
    EXPECT_TRUE(rig.Record.Challenges[1].Helped);
}

TEST(SessionChallenge, DailyStreakAcrossDays)
{
    TSessionRig rig;
    const struct {
        solve::TDate Day;
        int Streak;
    } days[] = {{{2026, 12, 14}, 1}, {{2026, 12, 15}, 2}, {{2026, 12, 16}, 3}, {{2026, 12, 18}, 1}, {{2027, 1, 1}, 1}};
    for (const auto& d : days) {
        rig.Clock.Day = d.Day;
        rig->DailyChallenge();
        ASSERT_FALSE(rig->Game.Daily.empty());
        rig->Solve();
        const auto* done = std::get_if<note::TChallengeSolved>(&rig->Note());
        ASSERT_TRUE(done) << rig->Game.Daily;
        EXPECT_EQ(done->Streak, d.Streak) << rig->Game.Daily;
    }
    EXPECT_EQ(rig.Record.Challenges.back().Daily, "2027-01-01");
}

TEST(SessionResume, EveryKindOfGameComesBack)
{
    std::vector<pento::TGameState> states;
    {
        TSessionRig rig;
        FillTiling(rig, 0, 5);
        states.push_back(rig->Game.State());
        rig->ChooseHoles();
        rig->MouseDown(pento::TMouseButton::mbLeft, false, support::CellCentre(2, 2).x, support::CellCentre(2, 2).y);
        states.push_back(rig->Game.State());
        rig->ChangeGrid(pento::Board6x10);
        rig->NewChallenge(solve::TLevel::Medium, 5);
        states.push_back(rig->Game.State());
        rig->DailyChallenge();
        states.push_back(rig->Game.State());
        rig->Solve();
        states.push_back(rig->Game.State());
    }
    for (const pento::TGameState& state : states) {
        TSessionRig rig;
        const play::TChange change = rig->Resume(state);
        EXPECT_TRUE(change.Board);
        EXPECT_EQ(rig->Game.State(), state);
        // Put back as it was kept: nothing to write.
        EXPECT_TRUE(rig.Record.Saves.empty());
    }
    // A game begun before the saved one came back is the player's to keep.
    TSessionRig rig;
    FillTiling(rig, 0, 1);
    rig->Resume(states[2]);
    EXPECT_EQ(rig->Game.PlacedList.Count(), 1);
    EXPECT_TRUE(rig->Game.Challenge.empty());
}

TEST(SessionAdopt, TheKeptGameReplacesATouchedOneWithItsHistory)
{
    // What the other keeper kept: three pieces, the last one undone.
    pento::TGameState kept;
    {
        TSessionRig keeper;
        FillTiling(keeper, 0, 3);
        keeper->Undo();
        kept = keeper->Game.State();
    }
    ASSERT_EQ(kept.Steps.size(), 4u);
    // This game: a full board whose find waits for its table, then a step
    // back, a hint that waits, a piece carried, time on the clock.
    TSessionRig rig(true);
    FillTiling(rig);
    rig->Undo();
    rig->Hint();
    rig->PieceButton(support::Tiling5x12.pieces[11].piece);
    ASSERT_TRUE(rig->Game.Carrying);
    ASSERT_TRUE(rig->Awaiting());
    ASSERT_TRUE(rig->ClockRunning());
    rig.Clock.Now += 7000;
    const pento::TGameState own = rig->Game.State();
    const std::size_t saves = rig.Record.Saves.size();

    // A state that is no game changes nothing.
    pento::TGameState broken = kept;
    broken.Steps.clear();
    EXPECT_EQ(rig->Adopt(broken).Repaint, pento::TRepaint::None);
    EXPECT_EQ(rig->Game.State(), own);
    EXPECT_TRUE(rig->Awaiting());

    const play::TChange change = rig->Adopt(kept);
    EXPECT_TRUE(change.Board);
    EXPECT_FALSE(rig->Game.Carrying);
    EXPECT_EQ(rig->Game.State(), kept);
    // Put back as it was kept: nothing written over it.
    EXPECT_EQ(rig.Record.Saves.size(), saves);
    // Nothing of the game replaced goes on: its request, its find, its time.
    EXPECT_EQ(rig->Awaiting(), std::nullopt);
    rig.Late.Released.insert(pento::Board5x12);
    rig->TablesReady();
    EXPECT_FALSE(rig->HintShown());
    EXPECT_TRUE(rig.Record.Finds.empty());
    rig.Clock.Now += 1000;
    rig->Tick();
    EXPECT_EQ(rig->Game.ElapsedMs, kept.ElapsedMs + 1000);
    // Its history came with it: back to one piece, then on to the three.
    rig->Undo();
    EXPECT_EQ(rig->Game.PlacedList.Count(), 1);
    rig->Redo();
    rig->Redo();
    EXPECT_EQ(rig->Game.PlacedList.Count(), 3);
    EXPECT_EQ(rig.Record.Saves.back(), rig->Game.State());
}

TEST(SessionReplace, AsksExactlyWhenThePlayersPiecesWouldGo)
{
    const auto paste = [](play::TSession& s) {
        s.Paste("............\n............\n............\n............\n............\n");
    };
    const auto challenge = [](play::TSession& s) { s.NewChallenge(solve::TLevel::Easy, 1); };
    const auto daily = [](play::TSession& s) { s.DailyChallenge(); };
    const auto code = [](play::TSession& s) { s.ChallengeCode("5x12-easy-3"); };
    const auto solution = [](play::TSession& s) { s.PutSolution(1); };
    const struct {
        const char* Name;
        std::function<void(play::TSession&)> Command;
        TQuestion Question;
    } commands[] = {{"paste", paste, TQuestion::ReplaceByPaste},
                    {"new challenge", challenge, TQuestion::ReplaceByChallenge},
                    {"daily", daily, TQuestion::ReplaceByDaily},
                    {"code", code, TQuestion::ReplaceByCode},
                    {"solution", solution, TQuestion::ReplaceBySolution}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.Name);
        // Nothing of the player's on the board: no question.
        TSessionRig empty;
        c.Command(*empty);
        EXPECT_TRUE(empty.Answers.Asked.empty());

        // A piece the player put down: asked, and No keeps the game and its history.
        TSessionRig begun;
        FillTiling(begun, 0, 1);
        const pento::TGameState before = begun->Game.State();
        begun.Answers.Answer = false;
        c.Command(*begun);
        EXPECT_EQ(begun.Answers.Asked, std::vector<TQuestion>{c.Question});
        EXPECT_EQ(begun->Game.State(), before);
        begun.Answers.Answer = true;
        c.Command(*begun);
        EXPECT_NE(begun->Game.State(), before);
    }
    // Only a challenge's locked pieces: nothing of the player's to lose.
    TSessionRig locked;
    locked->NewChallenge(solve::TLevel::Easy, 9);
    ASSERT_NE(locked->Game.Locked, 0u);
    locked->ChallengeCode("5x12-easy-4");
    EXPECT_TRUE(locked.Answers.Asked.empty());
    EXPECT_EQ(locked->Game.Challenge, "5x12-easy-4");
    // A grid change is always asked, even on an empty board.
    TSessionRig grid;
    grid.Answers.Answer = false;
    grid->ChangeGrid(pento::Board6x10);
    EXPECT_EQ(grid.Answers.Asked, std::vector<TQuestion>{TQuestion::ChangeGrid});
    EXPECT_EQ(grid->Game.Grid, pento::Board5x12);
}

TEST(SessionRequests, AnsweredWhenTheTableComesAndDroppedAfterABoardChange)
{
    TSessionRig rig(true);
    EXPECT_EQ(rig->Awaiting(), std::nullopt);
    rig->Hint();
    EXPECT_FALSE(rig->HintShown());
    rig->TablesReady();
    EXPECT_FALSE(rig->HintShown());
    EXPECT_EQ(rig->Awaiting(), pento::Board5x12);
    // A tick answers nothing and leaves the request standing.
    rig->Tick();
    EXPECT_EQ(rig->Awaiting(), pento::Board5x12);
    rig.Late.Released.insert(pento::Board5x12);
    rig->TablesReady();
    EXPECT_TRUE(rig->HintShown());
    EXPECT_EQ(rig->Awaiting(), std::nullopt);

    // A challenge waits for its own board's table, not the one on the screen.
    TSessionRig challenged(true);
    challenged->NewChallenge(solve::TLevel::Easy, 3);
    EXPECT_EQ(challenged->Awaiting(), pento::Board5x12);
    challenged->ChallengeCode("8x8n-hard-5");
    ASSERT_TRUE(challenged->Awaiting());
    EXPECT_EQ(challenged->Awaiting()->Rows, 8);
    EXPECT_NE(challenged->Awaiting(), challenged->Game.Grid);

    // After a build that ran out of memory, each new request tries again.
    using TAsk = std::function<void(play::TSession&)>;
    const std::vector<std::pair<const char*, TAsk>> requests = {
        {"hint", [](play::TSession& s) { s.Hint(); }},
        {"new challenge", [](play::TSession& s) { s.NewChallenge(solve::TLevel::Easy, 3); }},
        {"daily challenge", [](play::TSession& s) { s.DailyChallenge(); }},
        {"challenge code", [](play::TSession& s) { s.ChallengeCode("8x8n-hard-5"); }},
    };
    for (const auto& [name, ask] : requests) {
        TSessionRig failed(true);
        failed.Late.OutOfMemoryNow = true;
        ask(*failed);
        EXPECT_TRUE(failed->Awaiting()) << name;
        EXPECT_NE(failed->Note(), play::TNote(play::note::TOutOfMemory{})) << name;
    }

    // Asked on one board, the table comes after another step: dropped.
    TSessionRig moved(true);
    moved->Solve();
    moved->NewChallenge(solve::TLevel::Easy, 3);
    FillTiling(moved, 0, 1);
    moved.Late.Released.insert(pento::Board5x12);
    moved->TablesReady();
    EXPECT_EQ(moved->Game.PlacedList.Count(), 1);
    EXPECT_TRUE(moved->Game.Challenge.empty());
    EXPECT_FALSE(moved->Game.Helped);
}

TEST(SessionNotes, EndWithTheStepThatMadeThemStale)
{
    TSessionRig rig;
    rig->Paste("not a board");
    EXPECT_TRUE(std::holds_alternative<note::TPasteError>(rig->Note()));
    FillTiling(rig, 0, 1);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rig->Note()));

    rig->ChallengeCode("6x10-hard--5");
    const auto* error = std::get_if<note::TCodeError>(&rig->Note());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code, "6x10-hard--5");
    // Taking a piece is a step: the error is gone.
    const play::TChange change = rig->PieceButton(5);
    EXPECT_TRUE(change.Note);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rig->Note()));
}

TEST(SessionNotes, HolesThatShutASquareInSayMoveAHoleAtOnce)
{
    TSessionRig rig;
    rig->ChooseHoles();
    const auto click = [&](int col, int row) {
        const pento::TPoint at = support::CellCentre(col, row);
        rig->MouseDown(pento::TMouseButton::mbLeft, false, at.x, at.y);
    };
    click(1, 0);
    EXPECT_EQ(rig->Note(), play::TNote(note::THolesLeft{3}));
    // (0, 0) is shut in by two holes, and two more cannot take it and
    // another square in a corner.
    click(0, 1);
    EXPECT_EQ(rig->Note(), play::TNote(note::THolesLeft{2}));
    click(7, 6);
    click(6, 7);
    EXPECT_EQ(rig->Note(), play::TNote(note::TMoveHole{}));
    click(6, 7);
    EXPECT_EQ(rig->Note(), play::TNote(note::THolesLeft{1}));
    click(3, 3);
    EXPECT_EQ(rig->Note(), play::TNote(note::TMoveHole{}));

    // A piece taken over such holes, and a Hint: still the holes are to blame,
    // and nothing of it outlasts the piece put back.
    rig->PieceButton(0);
    rig->Hint();
    EXPECT_EQ(rig->Note(), play::TNote(note::TMoveHole{}));
    rig->PieceButton(0);
    ASSERT_TRUE(rig->Game.HolesEditable());
    EXPECT_EQ(rig->Note(), play::TNote(note::TMoveHole{}));
}

TEST(SessionSave, EachStepOnceAndAFailureSaidOnce)
{
    TSessionRig rig;
    FillTiling(rig, 0, 2);
    const std::size_t saves = rig.Record.Saves.size();
    EXPECT_GE(saves, 2u);
    EXPECT_EQ(rig.Record.Saves.back(), rig->Game.State());
    // A move carries a piece; nothing to keep.
    rig->PieceButton(5);
    const std::size_t taken = rig.Record.Saves.size();
    rig->MouseMove(300, 200);
    rig->MouseMove(310, 200);
    EXPECT_EQ(rig.Record.Saves.size(), taken);
    // A step that changes nothing writes nothing.
    rig->Redo();
    EXPECT_EQ(rig.Record.Saves.size(), taken);
    rig->PieceButton(5);

    const play::TStoreNote cannot = play::keep::TCannotWrite{};
    rig.Record.SaveFails = true;
    EXPECT_TRUE(rig->Undo().StoreNote);
    EXPECT_EQ(rig->StoreNote(), cannot);
    // Said once in a row: the next failure says nothing more.
    rig->Undo();
    EXPECT_EQ(rig->StoreNote(), play::TStoreNote{});
    rig.Record.SaveFails = false;
    rig->Redo();
    rig.Record.SaveFails = true;
    rig->Redo();
    EXPECT_EQ(rig->StoreNote(), cannot);
}

TEST(SessionSave, WritesThatWaitAreSaidUntilMadeAndThenUntilTheNextStep)
{
    TSessionRig rig;
    rig->StoreOpened(play::keep::TNewerFile{});
    EXPECT_EQ(rig->StoreNote(), play::TStoreNote(play::keep::TNewerFile{}));
    rig->PieceButton(2);
    EXPECT_EQ(rig->StoreNote(), play::TStoreNote{});

    EXPECT_TRUE(rig->StoreStalled(true).StoreNote);
    // Steps do not end it: the writes still wait.
    rig->PieceButton(2);
    rig->Undo();
    EXPECT_EQ(rig->StoreNote(), play::TStoreNote(play::keep::TNotSaving{}));
    EXPECT_TRUE(rig->StoreStalled(false).StoreNote);
    EXPECT_EQ(rig->StoreNote(), play::TStoreNote(play::keep::TSavedAgain{}));
    rig->PieceButton(3);
    EXPECT_EQ(rig->StoreNote(), play::TStoreNote{});
    // Made with nothing said before: nothing to say now.
    EXPECT_FALSE(rig->StoreStalled(false).StoreNote);
}

TEST(SessionClock, CountsWhileThePlayerIsThereOnABegunBoard)
{
    TSessionRig rig;
    rig.Clock.Now += 5000;
    rig->Tick();
    EXPECT_EQ(rig->Game.ElapsedMs, 0);
    FillTiling(rig, 0, 1);
    EXPECT_TRUE(rig->ClockRunning());
    rig.Clock.Now += 3000;
    rig->Tick();
    EXPECT_EQ(rig->Game.ElapsedMs, 3000);
    rig->SetActive(false);
    rig.Clock.Now += 60000;
    rig->Tick();
    EXPECT_EQ(rig->Game.ElapsedMs, 3000);
    rig->SetActive(true);
    rig.Clock.Now += 1000;
    rig->Tick();
    EXPECT_EQ(rig->Game.ElapsedMs, 4000);
    // Empty again: the time starts anew.
    rig->Restart();
    EXPECT_EQ(rig->Game.ElapsedMs, 0);
    EXPECT_FALSE(rig->ClockRunning());
}

TEST(SessionClose, LaterCommandsDoNothing)
{
    TSessionRig rig;
    FillTiling(rig, 0, 3);
    rig->Close();
    const std::size_t saves = rig.Record.Saves.size();
    for (const play::TChange& c : {rig->Hint(), rig->Undo(), rig->PieceButton(2), rig->Paste("x"), rig->DailyChallenge(),
                                   rig->MouseDown(pento::TMouseButton::mbLeft, false, 50, 90), rig->TablesReady()})
        EXPECT_EQ(c.Repaint, pento::TRepaint::None);
    EXPECT_EQ(rig.Record.Saves.size(), saves);
}
