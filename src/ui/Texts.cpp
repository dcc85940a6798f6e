// The window's words, each through the translations.
#include "ui/Texts.h"

#include <algorithm>

#include <QLocale>

#include "pento/PieceSet.h"
#include "store/Store.h"

QString TimeText(std::int64_t ms)
{
    const std::int64_t seconds = std::max<std::int64_t>(ms, 0) / 1000;
    const auto two = [](std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(two(seconds / 60 % 60), two(seconds % 60));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(two(seconds % 60));
}

QString CountText(long long n)
{
    return QLocale().toString(static_cast<qlonglong>(n));
}

QString PieceName(int piece)
{
    // The names players of the original game know, one for each piece;
    // four pieces go by their letter alone.
    static const char* const names[pento::PieceCount] = {
        //: The name of the pentomino shaped like an X, a plus sign of five squares: a cross.
        QT_TRANSLATE_NOOP("TTexts", "Croix"),
        //: The name of the pentomino shaped like an I, five squares in a straight line: a bar.
        QT_TRANSLATE_NOOP("TTexts", "Barre"),
        //: The name of the pentomino shaped like a T: its letter, kept as the name.
        QT_TRANSLATE_NOOP("TTexts", "T"),
        //: The name of the pentomino shaped like a U: a bridge, seen upside down.
        QT_TRANSLATE_NOOP("TTexts", "Pont"),
        //: The name of the pentomino shaped like a V, two arms of three squares at a right angle: a corner.
        QT_TRANSLATE_NOOP("TTexts", "Coin"),
        //: The name of the pentomino shaped like a W, a staircase: its letter, kept as the name.
        QT_TRANSLATE_NOOP("TTexts", "W"),
        //: The name of the pentomino shaped like a P, a 2 by 2 square with one more square: a block.
        QT_TRANSLATE_NOOP("TTexts", "Bloc"),
        //: The name of the pentomino shaped like a Z: its letter, kept as the name.
        QT_TRANSLATE_NOOP("TTexts", "Z"),
        //: The name of the pentomino shaped like an L: its letter, kept as the name.
        QT_TRANSLATE_NOOP("TTexts", "L"),
        //: The name of the pentomino shaped like a Y, a line of four with one square beside the second: a crutch.
        QT_TRANSLATE_NOOP("TTexts", "Bequille"),
        //: The name of the pentomino shaped like an N, lines of two and three squares side by side, offset: a bayonet.
        QT_TRANSLATE_NOOP("TTexts", "Baillonette"),
        //: The name of the pentomino shaped like an F: a chair.
        QT_TRANSLATE_NOOP("TTexts", "Chaise"),
    };
    return piece >= 0 && piece < pento::PieceCount ? TTexts::tr(names[piece]) : QString();
}

QString TakeText(int piece)
{
    //: The status bar over a piece's button: %1 is the piece's number, %2 its name, such as Croix.
    return TTexts::tr("Take the pentomino : %1 : %2").arg(piece).arg(PieceName(piece));
}

QString ManipulateText(int piece)
{
    //: The status bar while a piece is carried: %1 is the piece's number, %2 its name, such as Croix.
    return TTexts::tr("Manipulate the pentomino : %1 : %2").arg(piece).arg(PieceName(piece));
}

QString PieceButtonTip(int piece)
{
    //: A piece button's tooltip: %1 is the piece's letter, which is also the key that takes it.
    return TTexts::tr("%1 (key %1)").arg(QChar::fromLatin1(pento::PieceTable[piece].Letter));
}

QString PieceButtonAccessibleName(int piece, bool onBoard)
{
    const QString letter(QChar::fromLatin1(pento::PieceTable[piece].Letter));
    if (onBoard)
        //: What a screen reader reads of a piece's button: %1 is its letter, %2 its name, such as Croix.
        return TTexts::tr("%1, %2: on the board").arg(letter, PieceName(piece));
    //: What a screen reader reads of a piece's button: %1 is its letter, %2 its name, such as Croix.
    return TTexts::tr("%1, %2: in the toolbar").arg(letter, PieceName(piece));
}

QString BoardAccessibleName(int rows, int cols, int placed)
{
    //: What a screen reader reads of the board: %1 rows by %2 columns of squares.
    return TTexts::tr("%1 by %2 board, %n pieces placed", nullptr, placed).arg(rows).arg(cols);
}

QString QuitText()
{
    return TTexts::tr("Do you want to quit ?");
}

QString QuitCaption()
{
    return TTexts::tr("Close Application");
}

QString QuitWaitText()
{
    //: Asked after the player said yes to quitting, while the saved file cannot be written yet.
    return TTexts::tr("Finds and your last moves are not saved yet: wait, or quit without them?");
}

QString WaitButtonText()
{
    //: A button: the program waits until what is not saved yet is saved.
    return TTexts::tr("Wait");
}

QString QuitWithoutButtonText()
{
    //: A button: the program quits at once, without what is not saved yet.
    return TTexts::tr("Quit without them");
}

namespace {

// "2 finds, 1 solved challenge and the game", as the language lists things;
// `game` is the game's own words.
QString WaitingList(int finds, int challenges, int preferences, const QString& game)
{
    QStringList items;
    if (finds > 0)
        //: What is not saved yet: finds are the solutions the player found on a board.
        items << TTexts::tr("%n finds", nullptr, finds);
    if (challenges > 0)
        items << TTexts::tr("%n solved challenges", nullptr, challenges);
    if (preferences > 0)
        //: What is not saved yet: the options, the language, the window's place.
        items << TTexts::tr("%n preferences", nullptr, preferences);
    if (!game.isEmpty())
        items << game;
    return QLocale().createSeparatedList(items);
}

}  // namespace

QString NotSavedYetText(int finds, int challenges, int preferences, bool game)
{
    //: What is not saved yet: the game on the board.
    const QString theGame = game ? TTexts::tr("the game") : QString();
    //: %1 lists what is not saved yet, such as "1 find and the game".
    return TTexts::tr("Not saved yet: %1.").arg(WaitingList(finds, challenges, preferences, theGame));
}

QString WaitReasonText(store::TWriteError why)
{
    using store::TWriteError;
    switch (why) {
    case TWriteError::None: return TTexts::tr("Fivora is writing it now.");
    case TWriteError::Busy: return TTexts::tr("Another program is using the saved file; Fivora keeps trying.");
    case TWriteError::Full: return TTexts::tr("The disk is full; Fivora keeps trying.");
    case TWriteError::ReadOnly: return TTexts::tr("The saved file cannot be written; Fivora keeps trying.");
    case TWriteError::Other: break;
    }
    return TTexts::tr("The saved file could not be written; Fivora keeps trying.");
}

QString QuitWithoutSavingText(int finds, int challenges, int preferences, bool game)
{
    //: What is lost: the steps of the game since it was last saved.
    const QString lastMoves = game ? TTexts::tr("the game's last moves") : QString();
    //: A line of the program's log; %1 lists what is lost, such as "1 find and the game's last moves".
    return TTexts::tr("quit without saving %1").arg(WaitingList(finds, challenges, preferences, lastMoves));
}

QString GridText()
{
    return TTexts::tr("Change grid ?");
}

QString GridCaption()
{
    //: The caption of the question whether to change to another board.
    return TTexts::tr("Configuration");
}

QString ReplaceBoardText()
{
    return TTexts::tr("Replace the board ?");
}

QString PasteCaption()
{
    return TTexts::tr("Paste board");
}

QString DropZoneText()
{
    //: The place right of the board where a carried piece is dropped to give it back.
    return TTexts::tr("Drop zone");
}

QString DropZoneHint()
{
    return TTexts::tr("drop pentominos here to unregister them from the board");
}

QString OutOfMemoryBoxText()
{
    return TTexts::tr("Could not allocate.");
}

QString OutOfMemoryBoxCaption()
{
    return TTexts::tr("Insuffisant Memory");
}

QString UnexpectedErrorText()
{
    return TTexts::tr("An unexpected error occurred.");
}

QString CannotStartText()
{
    return TTexts::tr("Fivora could not start.");
}

QString NoWayToFinishText()
{
    return TTexts::tr("No way to finish: take a piece off");
}

QString OutOfMemoryText()
{
    return TTexts::tr("The solver ran out of memory");
}

QString TakenText()
{
    return TTexts::tr("It does not fit here: a square is taken");
}

QString OffBoardText()
{
    return TTexts::tr("It does not fit here: it goes off the board");
}

QString HoleText()
{
    return TTexts::tr("It does not fit here: a square is a hole");
}

QString LockedText(int piece)
{
    if (piece < 0 || piece >= pento::PieceCount)
        return {};
    const QString letter(QChar::fromLatin1(pento::PieceTable[piece].Letter));
    //: %1 is a piece's letter, such as X; the piece is a pentomino.
    return TTexts::tr("The %1 is locked: it belongs to the challenge").arg(letter);
}

QString FourHolesText()
{
    //: "one" and "it" are a hole; a click on a hole makes it a square again.
    return TTexts::tr("Four holes are chosen: click one to move it");
}

namespace {

// A full board, solution Number of Distinct, and what the record made of it.
QString SolvedText(int number, int distinct, const std::optional<play::TRecorded>& find)
{
    const QString n = CountText(number), d = CountText(distinct);
    if (!find)
        //: %1 is the number of the solution on the board among the board's %2 distinct solutions.
        return TTexts::tr("Solved: solution %1 of %2").arg(n, d);
    if (find->New)
        //: %1 is the number of the solution on the board among the board's %2 distinct solutions; the
        //: player had not found it before, and has now found %3 of them.
        return TTexts::tr("Solved: solution %1 of %2, new! %3 found").arg(n, d, CountText(find->Found));
    //: %1 is the number of the solution on the board among the board's %2 distinct solutions; the
    //: player had found it before.
    return TTexts::tr("Solved: solution %1 of %2, found before").arg(n, d);
}

}  // namespace

QString FinishText(const solve::TFinish& f)
{
    switch (f.Kind) {
    case solve::TFinish::TKind::Nothing: return {};
    case solve::TFinish::TKind::Solved: return SolvedText(f.Number, f.Distinct, std::nullopt);
    case solve::TFinish::TKind::Ways:
        if (f.Ways == 0)
            return NoWayToFinishText();
        // Beyond an int, which %Ln takes, no board goes.
        return TTexts::tr("%Ln ways to finish", nullptr, static_cast<int>(std::min<std::int64_t>(f.Ways, INT32_MAX)));
    }
    return {};
}

QString HolesLeftText(int left)
{
    return TTexts::tr("Choose 4 holes: %n left", nullptr, left);
}

QString SolutionCountText(int distinct)
{
    if (distinct == 0)
        return TTexts::tr("No solution: move a hole");
    return TTexts::tr("%Ln solutions", nullptr, distinct);
}

QString ParseErrorText(const solve::TParseError& e)
{
    // Each problem at the line, or the line and column, the reader gives it.
    const QString line = QString::number(e.Line), column = QString::number(e.Column);
    const QString expected = QString::number(e.Expected);
    const QString size = QStringLiteral("%1x%2").arg(e.Rows).arg(e.Cols);
    const QString letter(QChar::fromLatin1(e.Letter));
    const auto byte = static_cast<unsigned char>(e.Byte);
    switch (e.Problem) {
    case solve::TParseProblem::Empty: return TTexts::tr("the text holds no board");
    case solve::TParseProblem::TooLong: return TTexts::tr("too long for a board");
    case solve::TParseProblem::Size:
        //: %1 is the size of the pasted board, rows by columns, such as 21x3.
        return TTexts::tr("%1 is no board: at most 20 squares a side and 64 in all").arg(size);
    case solve::TParseProblem::NotALetter:
        if (byte > 0x20 && byte < 0x7F)
            //: Where the pasted board goes wrong: %3 is the character found there.
            return TTexts::tr("line %1, column %2: '%3' is not a shape letter")
                .arg(line, column, QChar::fromLatin1(e.Byte));
        //: Where the pasted board goes wrong: %3 is the code of the byte found there, in hexadecimal,
        //: such as 09.
        return TTexts::tr("line %1, column %2: byte 0x%3 is not a shape letter")
            .arg(line, column, QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper());
    case solve::TParseProblem::LineLength:
        //: Line %1 of the pasted board has %n characters, where each line of the board has %2.
        return TTexts::tr("line %1: %n characters, expected %2", nullptr, e.Count).arg(line, expected);
    case solve::TParseProblem::TooManyLines:
        //: Line %1 of the pasted board is one more than the board's %2 lines.
        return TTexts::tr("line %1: too many lines, expected %2").arg(line, expected);
    case solve::TParseProblem::TooFewLines: return TTexts::tr("%n lines, expected %1", nullptr, e.Count).arg(e.Expected);
    case solve::TParseProblem::PieceCells:
        //: The piece with letter %3, starting at line %1, column %2 of the pasted board, has %n squares
        //: instead of 5.
        return TTexts::tr("line %1, column %2: letter %3: %n cells, expected 5", nullptr, e.Count)
            .arg(line, column, letter);
    case solve::TParseProblem::PieceShape:
        //: The five squares of letter %3, starting at line %1, column %2 of the pasted board, do not make
        //: the shape of that piece.
        return TTexts::tr("line %1, column %2: letter %3: its cells do not form the %3").arg(line, column, letter);
    case solve::TParseProblem::OpenSquares: {
        const int squares = e.Rows * e.Cols, open = squares - e.Count;
        if (e.Count == 0 && squares > pento::OpenSquares)
            return TTexts::tr("%1: %2 squares, mark %n holes with '#'", nullptr, squares - pento::OpenSquares)
                .arg(size)
                .arg(squares);
        if (open > pento::OpenSquares)
            return TTexts::tr("%1: %2 open squares, mark %n more holes with '#'", nullptr, open - pento::OpenSquares)
                .arg(size)
                .arg(open);
        return TTexts::tr("%1: %n open squares, expected 60", nullptr, open).arg(size);
    }
    }
    return {};
}

QString FoundText(int found, int distinct)
{
    if (distinct < 0)
        return TTexts::tr("%1 found").arg(CountText(found));
    return TTexts::tr("%1 of %2 found").arg(CountText(found), CountText(distinct));
}

QString BestTimeText(std::optional<std::int64_t> ms)
{
    return ms ? TTexts::tr("Best time: %1").arg(TimeText(*ms)) : TTexts::tr("Best time: none yet");
}

QString UnreadableText(const QString& keptAs)
{
    return TTexts::tr("The saved game could not be read; the file is kept as %1").arg(keptAs);
}

QString CannotSaveText(const QString& folder)
{
    return TTexts::tr("Progress cannot be saved: %1 cannot be written").arg(folder);
}

namespace {

// What of the finds or the challenges a file set aside lost, as part of a
// sentence; empty when none was.
QString LostText(const play::keep::TTally& t, bool finds)
{
    if (!t.Lost)
        return {};
    if (t.Total == 0)
        return finds ? TTexts::tr("the finds could not be read") : TTexts::tr("the challenges could not be read");
    if (finds)
        //: Part of "The record was damaged: %1": %1 finds were kept of the %n that the damaged file held.
        return TTexts::tr("%1 of %Ln finds kept", nullptr, t.Total).arg(CountText(t.Kept));
    //: Part of "The record was damaged: %1": %1 challenges were kept of the %n that the damaged file held.
    return TTexts::tr("%1 of %Ln challenges kept", nullptr, t.Total).arg(CountText(t.Kept));
}

QString SetAsideText(const play::keep::TSetAside& aside)
{
    const QString kept = QString::fromStdString(aside.KeptAs);
    const auto unread = [](const play::keep::TTally& t) { return t.Lost && t.Total == 0; };
    if (unread(aside.Finds) && unread(aside.Challenges))
        return aside.LostGame
                   ? TTexts::tr("The saved game and the record could not be read; the file is kept as %1").arg(kept)
                   : TTexts::tr("The record could not be read; the file is kept as %1").arg(kept);
    QStringList lost;
    for (const QString& part : {LostText(aside.Finds, true), LostText(aside.Challenges, false)})
        if (!part.isEmpty())
            lost << part;
    if (lost.isEmpty())
        return aside.LostGame ? UnreadableText(kept)
                              : TTexts::tr("The saved file was repaired; the old one is kept as %1").arg(kept);
    //: %1 and %2 say what of the finds and of the challenges was kept; %3 is the name of the file set aside.
    if (lost.size() == 2 && aside.LostGame)
        return TTexts::tr("The saved game could not be read and the record was damaged: %1 and %2; the file is kept as %3")
            .arg(lost[0], lost[1], kept);
    //: %1 and %2 say what of the finds and of the challenges was kept; %3 is the name of the file set aside.
    if (lost.size() == 2)
        return TTexts::tr("The record was damaged: %1 and %2; the file is kept as %3").arg(lost[0], lost[1], kept);
    //: %1 says what of the finds or of the challenges was kept; %2 is the name of the file set aside.
    if (aside.LostGame)
        return TTexts::tr("The saved game could not be read and the record was damaged: %1; the file is kept as %2")
            .arg(lost[0], kept);
    //: %1 says what of the finds or of the challenges was kept; %2 is the name of the file set aside.
    return TTexts::tr("The record was damaged: %1; the file is kept as %2").arg(lost[0], kept);
}

}  // namespace

QString StoreNoteText(const play::TStoreNote& note, const QString& folder)
{
    using namespace play::keep;
    if (std::holds_alternative<TNotSaving>(note))
        return TTexts::tr("Progress is not being saved: %1 cannot be written just now; Fivora keeps trying").arg(folder);
    if (std::holds_alternative<TSavedAgain>(note))
        return TTexts::tr("Progress is saved again");
    if (std::holds_alternative<TNewerFile>(note))
        return TTexts::tr("This game was saved by a newer Fivora: play on, but nothing will be saved");
    if (std::holds_alternative<TCannotWrite>(note))
        return CannotSaveText(folder);
    if (const auto* aside = std::get_if<TSetAside>(&note))
        return SetAsideText(*aside);
    return {};
}

QString NewChallengeCaption()
{
    return TTexts::tr("New challenge");
}

QString NewChallengeLabel()
{
    return TTexts::tr("A challenge on this board, with one way to finish:");
}

QStringList LevelTexts()
{
    return {
        //: The easiest difficulty level of a new challenge, and the pieces the player has to place.
        TTexts::tr("Easy: %n pieces to place", nullptr, solve::FreePieces(solve::TLevel::Easy)),
        //: The second difficulty level of a new challenge, and the pieces the player has to place.
        TTexts::tr("Medium: %n pieces to place", nullptr, solve::FreePieces(solve::TLevel::Medium)),
        //: The third difficulty level of a new challenge (hard to solve, not a hard surface), and the
        //: pieces the player has to place.
        TTexts::tr("Hard: %n pieces to place", nullptr, solve::FreePieces(solve::TLevel::Hard)),
        //: The hardest difficulty level of a new challenge, and the fewest pieces the player has to place.
        TTexts::tr("Expert: %n or more pieces to place", nullptr, solve::FreePieces(solve::TLevel::Hard) + 1),
    };
}

QString DailyChallengeCaption()
{
    return TTexts::tr("Daily challenge");
}

QString ChallengeCodeCaption()
{
    return TTexts::tr("Challenge from code");
}

QString ChallengeCodeLabel()
{
    return TTexts::tr("The challenge's code, such as 6x10-hard-48213:");
}

QString CodeProblemText(const QString& code, solve::TCodeProblem problem)
{
    const QString shown = code.left(40);
    switch (problem) {
    case solve::TCodeProblem::None: return {};
    case solve::TCodeProblem::Form:
        //: %1 is what the player typed. BOARD-LEVEL-SEED names the three parts of a code.
        return TTexts::tr("\"%1\" is no challenge code: expected BOARD-LEVEL-SEED, such as 6x10-hard-48213").arg(shown);
    case solve::TCodeProblem::Board:
        //: %1 is what the player typed.
        return TTexts::tr("\"%1\" is no challenge code: no board of 60 open squares").arg(shown);
    case solve::TCodeProblem::Case:
        //: %1 is what the player typed; %2 is the board as codes write it, in lower case, such as 6x10.
        return TTexts::tr("\"%1\" is no challenge code: write the board as %2")
            .arg(shown, QString::fromStdString(solve::ParseChallengeCode(code.toStdString()).Board));
    case solve::TCodeProblem::Level:
        //: %1 is what the player typed. easy, medium, hard and expert are written in codes as they are
        //: here, in every language: keep them in English.
        return TTexts::tr("\"%1\" is no challenge code: the level is easy, medium, hard or expert").arg(shown);
    case solve::TCodeProblem::Seed:
        //: %1 is what the player typed. The seed is the number at the end of a code.
        return TTexts::tr("\"%1\" is no challenge code: the seed is a number from 0 to 99999").arg(shown);
    }
    return {};
}

QString NoChallengeText()
{
    return TTexts::tr("No challenge on this board: it has no solution");
}

QString ChooseHolesFirstText()
{
    return TTexts::tr("Choose 4 holes first");
}

QString ChallengeLabelText(const QString& code)
{
    //: The status bar while a challenge is on the board: %1 is its code, such as 6x10-hard-48213.
    return TTexts::tr("Challenge %1").arg(code);
}

QString DailyLabelText(const QString& code, const QString& day)
{
    //: The status bar while the daily challenge is on the board: %1 is its day, such as 2026-03-14; %2
    //: is its code.
    return TTexts::tr("Daily %1: %2").arg(day, code);
}

QString ChallengeSolvedText(std::int64_t ms, bool helped, int dailyStreak)
{
    const QString time = TimeText(ms);
    if (dailyStreak > 0) {
        if (helped)
            //: %1 is the time spent, such as 3:25; the player had help, such as a hint. The daily
            //: challenge has now been solved %n days in a row.
            return TTexts::tr("Challenge solved in %1, with help. Daily: %n days in a row", nullptr, dailyStreak)
                .arg(time);
        //: %1 is the time spent, such as 3:25. The daily challenge has now been solved %n days in a row.
        return TTexts::tr("Challenge solved in %1. Daily: %n days in a row", nullptr, dailyStreak).arg(time);
    }
    if (helped)
        //: %1 is the time spent, such as 3:25; the player had help, such as a hint.
        return TTexts::tr("Challenge solved in %1, with help").arg(time);
    //: %1 is the time spent, such as 3:25.
    return TTexts::tr("Challenge solved in %1").arg(time);
}

QString SolutionsCaption()
{
    return TTexts::tr("Solutions found");
}

QString BlockingText(unsigned pieces)
{
    QStringList letters;
    for (int p = 0; p < pento::PieceCount; ++p)
        if (pieces >> p & 1)
            letters << QString(QChar::fromLatin1(pento::PieceTable[p].Letter));
    switch (letters.size()) {
    case 0: return NoWayToFinishText();
    //: %1 is a piece's letter: "the X".
    case 1: return TTexts::tr("No way to finish: the %1 blocks every solution").arg(letters[0]);
    //: %1 and %2 are pieces' letters: "the L and the P".
    case 2: return TTexts::tr("No way to finish: the %1 and the %2 block every solution").arg(letters[0], letters[1]);
    default: break;
    }
    //: %1 is a list of pieces' letters: "L, P, X".
    return TTexts::tr("No way to finish: %1 block every solution").arg(letters.join(QStringLiteral(", ")));
}

QString MissText(pento::TPentoGame::TMiss miss, int piece)
{
    using TMiss = pento::TPentoGame::TMiss;
    switch (miss) {
    case TMiss::None: return {};
    case TMiss::Taken: return TakenText();
    case TMiss::OffBoard: return OffBoardText();
    case TMiss::Hole: return HoleText();
    case TMiss::Locked: return LockedText(piece);
    case TMiss::FourHoles: return FourHolesText();
    }
    return {};
}

namespace {

// One sentence for each note the session gives.
struct TNoteWords {
    QString operator()(std::monostate) const { return {}; }
    QString operator()(const play::note::TSolved& n) const { return SolvedText(n.Number, n.Distinct, n.Find); }
    QString operator()(const play::note::TWays& n) const { return FinishText({solve::TFinish::TKind::Ways, 0, 0, n.Ways}); }
    QString operator()(const play::note::TBlocked& n) const { return BlockingText(n.Pieces); }
    QString operator()(const play::note::TChallengeSolved& n) const { return ChallengeSolvedText(n.Ms, n.Helped, n.Streak); }
    QString operator()(const play::note::THolesLeft& n) const { return HolesLeftText(n.Left); }
    QString operator()(const play::note::THoleCount& n) const { return SolutionCountText(n.Distinct); }
    QString operator()(const play::note::TMoveHole&) const { return SolutionCountText(0); }
    QString operator()(const play::note::TPasteError& n) const { return ParseErrorText(n.Error); }
    QString operator()(const play::note::TCodeError& n) const
    {
        return CodeProblemText(QString::fromStdString(n.Code), n.Problem);
    }
    QString operator()(const play::note::TNoChallenge&) const { return NoChallengeText(); }
    QString operator()(const play::note::TChooseHolesFirst&) const { return ChooseHolesFirstText(); }
    QString operator()(const play::note::TOutOfMemory&) const { return OutOfMemoryText(); }
};

}  // namespace

QString NoteText(const play::TNote& note)
{
    return std::visit(TNoteWords{}, note);
}
