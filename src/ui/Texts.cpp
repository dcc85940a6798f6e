// The window's words for the solver's facts.
#include "ui/Texts.h"

#include <algorithm>

#include <QLocale>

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
    return QLocale(QLocale::English).toString(static_cast<qlonglong>(n));
}

QString NoWayToFinishText()
{
    return QStringLiteral("No way to finish: take a piece off");
}

QString OutOfMemoryText()
{
    return QStringLiteral("The solver ran out of memory");
}

QString FinishText(const solve::TFinish& f)
{
    switch (f.Kind) {
    case solve::TFinish::TKind::Nothing: return {};
    case solve::TFinish::TKind::Solved:
        return QStringLiteral("Solved: solution %1 of %2").arg(CountText(f.Number), CountText(f.Distinct));
    case solve::TFinish::TKind::Ways:
        if (f.Ways == 0)
            return NoWayToFinishText();
        return f.Ways == 1 ? QStringLiteral("1 way to finish") : QStringLiteral("%1 ways to finish").arg(CountText(f.Ways));
    }
    return {};
}

QString HolesLeftText(int left)
{
    return QStringLiteral("Choose 4 holes: %1 left").arg(left);
}

QString SolutionCountText(int distinct)
{
    if (distinct == 0)
        return QStringLiteral("No solution: move a hole");
    return distinct == 1 ? QStringLiteral("1 solution") : QStringLiteral("%1 solutions").arg(CountText(distinct));
}

QString ParseErrorText(const solve::TParseError& error)
{
    return QString::fromStdString(error.Text());
}

QString FoundText(int found, int distinct)
{
    if (distinct < 0)
        return QStringLiteral("%1 found").arg(CountText(found));
    return QStringLiteral("%1 of %2 found").arg(CountText(found), CountText(distinct));
}

QString BestTimeText(std::optional<std::int64_t> ms)
{
    return ms ? QStringLiteral("Best time: %1").arg(TimeText(*ms)) : QStringLiteral("Best time: none yet");
}

QString FindText(bool isNew, int found)
{
    return isNew ? QStringLiteral(", new! %1 found").arg(CountText(found)) : QStringLiteral(", found before");
}

QString UnreadableText(const QString& keptAs)
{
    return QStringLiteral("The saved game could not be read; the file is kept as %1").arg(keptAs);
}

QString CannotSaveText(const QString& folder)
{
    return QStringLiteral("Progress cannot be saved: %1 cannot be written").arg(folder);
}

QString NewChallengeCaption()
{
    return QStringLiteral("New challenge");
}

QString NewChallengeLabel()
{
    return QStringLiteral("A challenge on this board, with one way to finish:");
}

QStringList LevelTexts()
{
    return {QStringLiteral("Easy: 4 pieces to place"), QStringLiteral("Medium: 6 pieces to place"),
            QStringLiteral("Hard: 8 pieces to place"), QStringLiteral("Expert: 9 or more pieces to place")};
}

QString DailyChallengeCaption()
{
    return QStringLiteral("Daily challenge");
}

QString ChallengeCodeCaption()
{
    return QStringLiteral("Challenge from code");
}

QString ChallengeCodeLabel()
{
    return QStringLiteral("The challenge's code, such as 6x10-hard-48213:");
}

QString CodeProblemText(const QString& code, solve::TCodeProblem problem)
{
    QString why;
    switch (problem) {
    case solve::TCodeProblem::None: break;
    case solve::TCodeProblem::Form: why = QStringLiteral("expected BOARD-LEVEL-SEED, such as 6x10-hard-48213"); break;
    case solve::TCodeProblem::Board: why = QStringLiteral("no board of 60 open squares"); break;
    case solve::TCodeProblem::Level: why = QStringLiteral("the level is easy, medium, hard or expert"); break;
    case solve::TCodeProblem::Seed: why = QStringLiteral("the seed is a number from 0 to 99999"); break;
    }
    return QStringLiteral("\"%1\" is no challenge code: %2").arg(code.left(40), why);
}

QString NoChallengeText()
{
    return QStringLiteral("No challenge on this board: it has no solution");
}

QString ChooseHolesFirstText()
{
    return QStringLiteral("Choose 4 holes first");
}

QString ReplaceBoardText()
{
    return QStringLiteral("Replace the board ?");
}

QString ChallengeLabelText(const QString& code)
{
    return QStringLiteral("Challenge %1").arg(code);
}

QString DailyLabelText(const QString& code, const QString& day)
{
    return QStringLiteral("Daily %1: %2").arg(day, code);
}

QString ChallengeSolvedText(std::int64_t ms, bool helped, int dailyStreak)
{
    QString text = QStringLiteral("Challenge solved in %1").arg(TimeText(ms));
    if (helped)
        text += QStringLiteral(", with help");
    if (dailyStreak == 1)
        text += QStringLiteral(". Daily: 1 day in a row");
    else if (dailyStreak > 1)
        text += QStringLiteral(". Daily: %1 days in a row").arg(dailyStreak);
    return text;
}
