// Boards written as keys and read back strictly, as the model writes them.
#include "store/BoardKey.h"

namespace store {

std::string BoardKey(const pento::TBoard& board)
{
    return pento::BoardKey(board);
}

std::optional<pento::TBoard> ParseBoardKey(std::string_view key)
{
    // Printable ASCII only: a byte of a longer UTF-8 character is no key.
    if (key.size() > 32)
        return std::nullopt;
    for (const char c : key)
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E)
            return std::nullopt;
    return pento::ParseBoardKey(key);
}

}  // namespace store
