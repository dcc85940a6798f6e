// The window's words, in the player's language, for what the model and the
// solver report as facts.
#pragma once

#include <cstdint>
#include <optional>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "solve/Advice.h"
#include "solve/Challenge.h"
#include "play/Note.h"
#include "solve/Position.h"

namespace store {
enum class TWriteError;
}

// The context of these words in the translations.
class TTexts {
    Q_DECLARE_TR_FUNCTIONS(TTexts)
};

// "0:42", "12:05", "1:02:03": a time spent on a board.
QString TimeText(std::int64_t ms);
// "12,345" (or "12 345", "12.345"): a count as the player's language writes it.
QString CountText(long long n);

// A piece's name: "Croix", "Bloc"...
QString PieceName(int piece);
// The status bar over a piece button and while a piece is carried:
// "Take the pentomino : 6 : Bloc", "Manipulate the pentomino : 6 : Bloc".
QString TakeText(int piece);
QString ManipulateText(int piece);
// A piece button's tooltip: "P (key P)".
QString PieceButtonTip(int piece);
// What a screen reader reads: "X, Croix: on the board" or ": in the
// toolbar"; "5 by 12 board, 7 pieces placed".
QString PieceButtonAccessibleName(int piece, bool onBoard);
QString BoardAccessibleName(int rows, int cols, int placed);

// The questions, with their captions.
QString QuitText();
QString QuitCaption();
QString GridText();
QString GridCaption();
QString ReplaceBoardText();
QString PasteCaption();
// Asked after "Do you want to quit ?" while writes still wait: the question,
// its two buttons, what waits ("Not saved yet: 1 find and the game") and
// why, each a whole sentence; counts are of finds, solved challenges and
// preferences.
QString QuitWaitText();
QString WaitButtonText();
QString QuitWithoutButtonText();
QString NotSavedYetText(int finds, int challenges, int preferences, bool game);
QString WaitReasonText(store::TWriteError why);
// The log's line when the program ends without what waits: "quit without
// saving 1 find and the game's last moves", after the program's name.
QString QuitWithoutSavingText(int finds, int challenges, int preferences, bool game);
// The drop zone label and its hint.
QString DropZoneText();
QString DropZoneHint();
// The one failure the program reports itself, and errors that reach the
// message loop.
QString OutOfMemoryBoxText();
QString OutOfMemoryBoxCaption();
QString UnexpectedErrorText();
QString CannotStartText();

// The status bar's section for a board: "Solved: solution 12 of 65",
// "4,040 ways to finish", "No way to finish: take a piece off" or nothing.
// Each sentence is one text to translate, its numbers in it.
QString FinishText(const solve::TFinish& finish);
QString NoWayToFinishText();
QString OutOfMemoryText();
// Where Return, Enter or Space could not put the carried piece down.
QString TakenText();
QString OffBoardText();
// "It does not fit here: a square is a hole".
QString HoleText();
// What was refused on a challenge's locked piece: "The X is locked: it
// belongs to the challenge"; empty for no piece.
QString LockedText(int piece);
// A fifth hole asked for while holes are chosen.
QString FourHolesText();
// While holes are chosen: "Choose 4 holes: 3 left"; with four holes, the
// board's distinct solutions, "126 solutions" or "No solution: move a hole".
QString HolesLeftText(int left);
QString SolutionCountText(int distinct);
// What is wrong with a pasted board: "line 2, column 2: 'q' is not a shape
// letter", a sentence with the line, or line and column, where the reader
// found each problem.
QString ParseErrorText(const solve::TParseError& error);

// "38 of 1,010 found"; "38 found" while the board's count is not known (-1).
QString FoundText(int found, int distinct);
// "Best time: 3:25", or "Best time: none yet".
QString BestTimeText(std::optional<std::int64_t> ms);
// The store's words: a file that could not be read and was kept aside, a
// folder where nothing can be saved.
QString UnreadableText(const QString& keptAs);
QString CannotSaveText(const QString& folder);
// What the store has to say; empty for nothing. `folder` is the data folder.
QString StoreNoteText(const play::TStoreNote& note, const QString& folder);

// Challenges: the question of a new one and its levels, the code asked
// for, what is wrong with a code (nothing for TCodeProblem::None), what
// the status bar shows of the one on the board, and the word when it is
// solved: "Challenge solved in 3:25", with help, with the days in a row of
// a daily one, or both, each a whole sentence.
QString NewChallengeCaption();
QString NewChallengeLabel();
QStringList LevelTexts();
QString DailyChallengeCaption();
QString ChallengeCodeCaption();
QString ChallengeCodeLabel();
QString CodeProblemText(const QString& code, solve::TCodeProblem problem);
QString NoChallengeText();
QString ChooseHolesFirstText();
QString ChallengeLabelText(const QString& code);
QString DailyLabelText(const QString& code, const QString& day);
QString ChallengeSolvedText(std::int64_t ms, bool helped, int dailyStreak);

// The caption of the window of the solutions found.
QString SolutionsCaption();
// "No way to finish: the L and the P block every solution"; without pieces,
// NoWayToFinishText.
QString BlockingText(unsigned pieces);
// Why a step did nothing, as the status bar says it.
QString MissText(pento::TPentoGame::TMiss miss, int piece);
// The status bar's section for the session's note.
QString NoteText(const play::TNote& note);
