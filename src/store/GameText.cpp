// The saved game's text columns, written and read back strictly.
#include "store/GameText.h"

namespace store {

namespace {

// A number of one or two digits at text[at], which moves past it.
std::optional<int> Number(QStringView text, qsizetype& at)
{
    int value = 0;
    const qsizetype start = at;
    while (at < text.size() && at - start < 2 && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'))
        value = value * 10 + (text[at++].unicode() - '0');
    if (at == start || (at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9')))
        return std::nullopt;
    return value;
}

bool Expect(QStringView text, qsizetype& at, char c)
{
    if (at >= text.size() || text[at] != QLatin1Char(c))
        return false;
    ++at;
    return true;
}

}  // namespace

QString StepText(const std::vector<pento::TPlacement>& pieces)
{
    // Not a null string, which would be bound as NULL.
    QString text = QStringLiteral("");
    for (const pento::TPlacement& p : pieces) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(p.Piece) + QLatin1Char('/') + QString::number(p.Orientation) + QLatin1Char('@') +
                QString::number(p.Col) + QLatin1Char(',') + QString::number(p.Row);
    }
    return text;
}

std::optional<std::vector<pento::TPlacement>> ParseStep(QStringView text)
{
    std::vector<pento::TPlacement> pieces;
    qsizetype at = 0;
    while (at < text.size()) {
        if (!pieces.empty() && !Expect(text, at, ' '))
            return std::nullopt;
        pento::TPlacement p;
        const auto piece = Number(text, at);
        if (!piece || !Expect(text, at, '/'))
            return std::nullopt;
        const auto orientation = Number(text, at);
        if (!orientation || !Expect(text, at, '@'))
            return std::nullopt;
        const auto col = Number(text, at);
        if (!col || !Expect(text, at, ','))
            return std::nullopt;
        const auto row = Number(text, at);
        if (!row || pieces.size() == pento::PieceCount)
            return std::nullopt;
        pieces.push_back({*piece, *orientation, *col, *row});
    }
    return pieces;
}

QString OrientationsText(const std::array<int, pento::PieceCount>& orientations)
{
    QString text;
    for (int o : orientations)
        text += QChar(static_cast<char16_t>(u'0' + o));
    return text;
}

std::optional<std::array<int, pento::PieceCount>> ParseOrientations(QStringView text)
{
    std::array<int, pento::PieceCount> orientations{};
    if (text.size() != pento::PieceCount)
        return std::nullopt;
    for (std::size_t p = 0; p < orientations.size(); ++p) {
        const char16_t c = text[static_cast<qsizetype>(p)].unicode();
        if (c < u'0' || c > u'7')
            return std::nullopt;
        orientations[p] = c - u'0';
    }
    return orientations;
}

}  // namespace store
