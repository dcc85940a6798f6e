// The window's words, each through the translations.
#include "ui/Texts.h"

#include <algorithm>

#include <QLocale>

#include "pento/PieceSet.h"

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
    static const char* const names[pento::PieceCount] = {
        QT_TRANSLATE_NOOP("TTexts", "Croix"),  QT_TRANSLATE_NOOP("TTexts", "Barre"),
        QT_TRANSLATE_NOOP("TTexts", "T"),      QT_TRANSLATE_NOOP("TTexts", "Pont"),
        QT_TRANSLATE_NOOP("TTexts", "Coin"),   QT_TRANSLATE_NOOP("TTexts", "W"),
        QT_TRANSLATE_NOOP("TTexts", "Bloc"),   QT_TRANSLATE_NOOP("TTexts", "Z"),
        QT_TRANSLATE_NOOP("TTexts", "L"),      QT_TRANSLATE_NOOP("TTexts", "Bequille"),
        QT_TRANSLATE_NOOP("TTexts", "Baillonette"), QT_TRANSLATE_NOOP("TTexts", "Chaise"),
    };
    return piece >= 0 && piece < pento::PieceCount ? TTexts::tr(names[piece]) : QString();
}

QString TakeText(int piece)
{
    return TTexts::tr("Take the pentomino : %1 : %2").arg(piece).arg(PieceName(piece));
}

QString ManipulateText(int piece)
{
    return TTexts::tr("Manipulate the pentomino : %1 : %2").arg(piece).arg(PieceName(piece));
}

QString PieceButtonTip(int piece)
{
    return TTexts::tr("%1 (key %1)").arg(QChar::fromLatin1(pento::PieceTable[piece].Letter));
}

QString PieceButtonAccessibleName(int piece, bool onBoard)
{
    const QString letter(QChar::fromLatin1(pento::PieceTable[piece].Letter));
    return onBoard ? TTexts::tr("%1, %2: on the board").arg(letter, PieceName(piece))
                   : TTexts::tr("%1, %2: in the toolbar").arg(letter, PieceName(piece));
}

QString BoardAccessibleName(int rows, int cols, int placed)
{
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

QString GridText()
{
    return TTexts::tr("Change grid ?");
}

QString GridCaption()
{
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

QString FinishText(const solve::TFinish& f)
{
    switch (f.Kind) {
    case solve::TFinish::TKind::Nothing: return {};
    case solve::TFinish::TKind::Solved:
        return TTexts::tr("Solved: solution %1 of %2").arg(CountText(f.Number), CountText(f.Distinct));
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
    const QString where = e.Line == 0 ? QString()
                          : e.Column > 0 ? TTexts::tr("line %1, column %2: ").arg(e.Line).arg(e.Column)
                                         : TTexts::tr("line %1: ").arg(e.Line);
    const QString size = QStringLiteral("%1x%2").arg(e.Rows).arg(e.Cols);
    const QString letter(QChar::fromLatin1(e.Letter));
    const auto byte = static_cast<unsigned char>(e.Byte);
    const QString shown = byte > 0x20 && byte < 0x7F
                              ? QStringLiteral("'%1'").arg(QChar::fromLatin1(e.Byte))
                              : TTexts::tr("byte 0x%1").arg(QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper());
    switch (e.Problem) {
    case solve::TParseProblem::Empty: return TTexts::tr("the text holds no board");
    case solve::TParseProblem::TooLong: return TTexts::tr("too long for a board");
    case solve::TParseProblem::Size: return TTexts::tr("%1 is no board: at most 20 squares a side and 64 in all").arg(size);
    case solve::TParseProblem::NotALetter: return where + TTexts::tr("%1 is not a shape letter").arg(shown);
    case solve::TParseProblem::LineLength:
        return where + TTexts::tr("%n characters, expected %1", nullptr, e.Count).arg(e.Expected);
    case solve::TParseProblem::TooManyLines: return where + TTexts::tr("too many lines, expected %1").arg(e.Expected);
    case solve::TParseProblem::TooFewLines: return TTexts::tr("%n lines, expected %1", nullptr, e.Count).arg(e.Expected);
    case solve::TParseProblem::PieceCells:
        return where + TTexts::tr("letter %1: %n cells, expected 5", nullptr, e.Count).arg(letter);
    case solve::TParseProblem::PieceShape: return where + TTexts::tr("letter %1: its cells do not form the %1").arg(letter);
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
    return where;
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

QString FindText(bool isNew, int found)
{
    return isNew ? TTexts::tr(", new! %1 found").arg(CountText(found)) : TTexts::tr(", found before");
}

QString UnreadableText(const QString& keptAs)
{
    return TTexts::tr("The saved game could not be read; the file is kept as %1").arg(keptAs);
}

QString CannotSaveText(const QString& folder)
{
    return TTexts::tr("Progress cannot be saved: %1 cannot be written").arg(folder);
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
    return {TTexts::tr("Easy: %n pieces to place", nullptr, solve::FreePieces(solve::TLevel::Easy)),
            TTexts::tr("Medium: %n pieces to place", nullptr, solve::FreePieces(solve::TLevel::Medium)),
            TTexts::tr("Hard: %n pieces to place", nullptr, solve::FreePieces(solve::TLevel::Hard)),
            TTexts::tr("Expert: %n or more pieces to place", nullptr, solve::FreePieces(solve::TLevel::Hard) + 1)};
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
    QString why;
    switch (problem) {
    case solve::TCodeProblem::None: break;
    case solve::TCodeProblem::Form: why = TTexts::tr("expected BOARD-LEVEL-SEED, such as 6x10-hard-48213"); break;
    case solve::TCodeProblem::Board: why = TTexts::tr("no board of 60 open squares"); break;
    case solve::TCodeProblem::Case:
        //: %2 is the board as codes write it, in lower case, such as 6x10.
        return TTexts::tr("\"%1\" is no challenge code: write the board as %2")
            .arg(code.left(40), QString::fromStdString(solve::ParseChallengeCode(code.toStdString()).Board));
    case solve::TCodeProblem::Level: why = TTexts::tr("the level is easy, medium, hard or expert"); break;
    case solve::TCodeProblem::Seed: why = TTexts::tr("the seed is a number from 0 to 99999"); break;
    }
    return TTexts::tr("\"%1\" is no challenge code: %2").arg(code.left(40), why);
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
    return TTexts::tr("Challenge %1").arg(code);
}

QString DailyLabelText(const QString& code, const QString& day)
{
    return TTexts::tr("Daily %1: %2").arg(day, code);
}

QString ChallengeSolvedText(std::int64_t ms, bool helped, int dailyStreak)
{
    QString text = TTexts::tr("Challenge solved in %1").arg(TimeText(ms));
    if (helped)
        text += TTexts::tr(", with help");
    if (dailyStreak > 0)
        text += TTexts::tr(". Daily: %n days in a row", nullptr, dailyStreak);
    return text;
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
    QString operator()(const play::note::TSolved& n) const
    {
        QString text = FinishText({solve::TFinish::TKind::Solved, n.Number, n.Distinct, 0});
        if (n.Find)
            text += FindText(n.Find->New, n.Find->Found);
        return text;
    }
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
