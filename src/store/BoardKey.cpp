// Boards written as keys and read back strictly, as the model writes them.
#include "store/BoardKey.h"

#include <string>

namespace store {

QString BoardKey(const pento::TBoard& board)
{
    return QString::fromStdString(pento::BoardKey(board));
}

std::optional<pento::TBoard> ParseBoardKey(QStringView key)
{
    // The model reads bytes: anything beyond ASCII is no key.
    if (key.size() > 32)
        return std::nullopt;
    for (const QChar c : key)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return std::nullopt;
    return pento::ParseBoardKey(key.toLatin1().toStdString());
}

}  // namespace store
