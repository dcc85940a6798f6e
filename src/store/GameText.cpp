// The saved game's text columns, written and read back strictly.
#include "store/GameText.h"

namespace store {

namespace {

bool Digit(char c)
{
    return c >= '0' && c <= '9';
}

// A number of one or two digits at text[at], which moves past it.
std::optional<int> Number(std::string_view text, std::size_t& at)
{
    int value = 0;
    const std::size_t start = at;
    // The cap of two digits keeps the value within 0 to 99, so no length of input can overflow it.
    while (at < text.size() && at - start < 2 && Digit(text[at]))
        value = value * 10 + (text[at++] - '0');
    // No digit at all fails, and so does a third one: "123" is refused here instead of being read
    // as 12 with a 3 left over.
    if (at == start || (at < text.size() && Digit(text[at])))
        return std::nullopt;
    return value;
}

bool Expect(std::string_view text, std::size_t& at, char c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

}  // namespace

std::string StepText(const std::vector<pento::TPlacement>& pieces)
{
    std::string text;
    for (const pento::TPlacement& p : pieces) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(p.Piece) + '/' + std::to_string(p.Orientation) + '@' + std::to_string(p.Col) + ',' +
                std::to_string(p.Row);
    }
    return text;
}

std::optional<std::vector<pento::TPlacement>> ParseStep(std::string_view text)
{
    std::vector<pento::TPlacement> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        // The space is asked for before a further piece, so one at the very end fails too: Number
        // then finds no digit after it.
        if (!pieces.empty() && !Expect(text, at, ' '))
            return std::nullopt;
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
        // The count is tested before the piece is added, so a text with more than PieceCount
        // pieces is refused whole, not cut short.
        if (!row || pieces.size() == pento::PieceCount)
            return std::nullopt;
        pieces.push_back({*piece, *orientation, *col, *row});
    }
    return pieces;
}

std::string OrientationsText(const std::array<int, pento::PieceCount>& orientations)
{
    std::string text;
    // An orientation has to lie within 0 to 7 for ParseOrientations to take the text back; 3
    // becomes '3', and a value above 9 would not even give a digit.
    for (int o : orientations)
        text += static_cast<char>('0' + o);
    return text;
}

std::optional<std::array<int, pento::PieceCount>> ParseOrientations(std::string_view text)
{
    std::array<int, pento::PieceCount> orientations{};
    if (text.size() != pento::PieceCount)
        return std::nullopt;
    for (std::size_t p = 0; p < orientations.size(); ++p) {
        // The length test above lets text[p] be read without a further bounds check.
        if (text[p] < '0' || text[p] > '7')
            return std::nullopt;
        orientations[p] = text[p] - '0';
    }
    return orientations;
}

}  // namespace store
