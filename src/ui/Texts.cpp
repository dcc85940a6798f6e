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
