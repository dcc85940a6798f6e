// Boards written as keys and read back strictly.
#include "store/BoardKey.h"

#include <string>

namespace store {

QString BoardKey(const pento::TBoard& board)
{
    QString key = QString::fromStdString(pento::SizeText(board));
    if (board.Holes != 0)
        key += QLatin1Char('/') + QStringLiteral("%1").arg(board.Holes, 16, 16, QLatin1Char('0'));
    return key;
}

std::optional<pento::TBoard> ParseBoardKey(QStringView key)
{
    if (key.size() > 32)
        return std::nullopt;
    for (const QChar c : key)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return std::nullopt;
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const std::string size = key.left(slash < 0 ? key.size() : slash).toLatin1().toStdString();
    std::optional<pento::TBoard> board = pento::ParseSize(size);
    if (!board)
        return std::nullopt;
    if (slash >= 0) {
        const QStringView hex = key.mid(slash + 1);
        bool ok = false;
        board->Holes = hex.toULongLong(&ok, 16);
        if (!ok)
            return std::nullopt;
    }
    // Written back, the board must give the very same text: no upper case,
    // no short hex, no "/0000000000000000" on a rectangle.
    if (!board->Shaped() || BoardKey(*board) != key)
        return std::nullopt;
    return board;
}

}  // namespace store
