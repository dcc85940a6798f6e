// A small language of player actions on the model.
#include "support/GameScript.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "support/Board.h"

namespace support {

using pento::TMouseButton;
using pento::TShiftState;

namespace {

// "@c,r" the middle of a cell, "x,y" a pixel.
bool ParsePoint(const std::string& s, pento::TPoint& out)
{
    int a = 0, b = 0;
    // Catches anything after the second number: "3,4" fills two values and passes, "3,4x" fills
    // three and "3" only one, and both are refused.
    char end = 0;
    const bool cell = !s.empty() && s[0] == '@';
    if (std::sscanf(s.c_str() + (cell ? 1 : 0), "%d,%d%c", &a, &b, &end) != 2)
        return false;
    out = cell ? CellCentre(a, b) : pento::TPoint{a, b};
    return true;
}

// Strips the modifier prefixes into shift, then looks the rest up as a named key or a single
// capital. On failure key is untouched, but shift may already hold the modifiers found.
bool ParseKey(std::string name, int& key, TShiftState& shift)
{
    shift = 0;
    const struct {
        const char* prefix;
        TShiftState flag;
    } modifiers[] = {{"shift+", pento::ssShift}, {"ctrl+", pento::ssCtrl}, {"alt+", pento::ssAlt}};
    // Repeats until a pass strips nothing, so the prefixes may come in any order. For "alt+ctrl+P"
    // the first pass takes alt+, the second ctrl+, and the third finds none and leaves "P".
    for (bool found = true; found;) {
        found = false;
        for (const auto& m : modifiers)
            if (name.rfind(m.prefix, 0) == 0) {
                shift |= m.flag;
                name = name.substr(std::string(m.prefix).size());
                found = true;
            }
    }
    const struct {
        const char* name;
        int key;
    } named[] = {{"left", pento::VK_LEFT}, {"right", pento::VK_RIGHT}, {"up", pento::VK_UP},
                 {"down", pento::VK_DOWN}, {"return", pento::VK_RETURN}, {"space", pento::VK_SPACE},
                 {"esc", pento::VK_ESCAPE}};
    for (const auto& n : named)
        if (name == n.name) {
            key = n.key;
            return true;
        }
    // A letter key's code is its capital, so "k:p" is refused, not converted.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        key = name[0];
        return true;
    }
    return false;
}

}  // namespace

// Tries each step against the forms below in turn and stops at the first that fails; the actions
// before it stay done.
std::string Act(pento::TPentoGame& game, const std::string& script)
{
    std::istringstream in(script);
    std::string step;
    while (in >> step) {
        pento::TPoint at;
        int n = 0, o = 0, c = 0, r = 0, rows = 0, cols = 0;
        char end = 0;
        // The trailing %c rejects leftovers: "p6/1@2,3" fills four values, while "p6/1@2,3x" fills
        // five, matches no later form either and ends as an unknown step.
        if (std::sscanf(step.c_str(), "p%d/%d@%d,%d%c", &n, &o, &c, &r, &end) == 4) {
            if (n < 0 || n >= pento::PieceCount)
                return step + ": no such piece";
            const std::string error = Put(game, {n, o, c, r});
            if (!error.empty())
                return step + ": " + error;
        } else if (std::sscanf(step.c_str(), "b%d%c", &n, &end) == 1) {
            game.PieceButtonClick(n);
        } else if (const std::size_t twice = step.rfind('2', 0) == 0 ? 1 : 0;
                   step.size() > twice + 1 && (step[twice] == 'L' || step[twice] == 'R' || step[twice] == 'M') &&
                   ParsePoint(step.substr(twice + 1), at)) {
            // The value of twice is also the index of the button letter: 0 in "L@2,3", 1 in
            // "2L@2,3".
            const TMouseButton b = step[twice] == 'L' ? TMouseButton::mbLeft
                                   : step[twice] == 'R' ? TMouseButton::mbRight
                                                        : TMouseButton::mbMiddle;
            game.MouseDown(b, false, at.x, at.y);
            if (twice)
                game.MouseDown(b, true, at.x, at.y);
        } else if (step.size() > 1 && step[0] == 'm' && ParsePoint(step.substr(1), at)) {
            game.MouseMove(at.x, at.y);
        } else if (step.rfind("k:", 0) == 0) {
            int key = 0;
            TShiftState shift = 0;
            if (!ParseKey(step.substr(2), key, shift))
                return step + ": no such key";
            game.KeyDown(key, shift);
        } else if (const auto named = step.rfind("grid", 0) == 0 ? pento::NamedBoard(step.substr(4)) : std::nullopt) {
            // Reached only when NamedBoard knows the text after "grid"; otherwise the step goes on
            // to the size form below, where "grid3x20" means 3 rows and 20 columns.
            game.ChangeGrid(*named);
        } else if (std::sscanf(step.c_str(), "grid%dx%d%c", &rows, &cols, &end) == 2) {
            game.ChangeGrid(rows, cols);
        } else if (step == "holes") {
            game.ChooseHoles();
        } else if (step == "rotate") {
            game.RotateSelected();
        } else if (step == "flip") {
            game.FlipSelected();
        } else if (step == "remove") {
            game.RemoveSelected();
        } else if (step == "undo") {
            game.Undo();
        } else if (step == "redo") {
            game.Redo();
        } else if (step == "restart") {
            game.Restart();
        } else {
            return step + ": unknown step";
        }
    }
    return {};
}

std::string CarriedAt(const pento::TPentoGame& game)
{
    // Tested before visibility, so "hidden" always means that a piece is in hand.
    if (!game.Carrying)
        return "-";
    if (!game.CarriedVisible())
        return "hidden";
    // CarryX is a client pixel, so the board's origin comes off before the division into cells.
    // Nothing here checks that the cell lies on the board.
    const int c = pento::PixelToCell(game.CarryX - game.Layout.OriginX, game.Layout.CellSize);
    const int r = pento::PixelToCell(game.CarryY - game.Layout.OriginY, game.Layout.CellSize);
    return std::to_string(c) + "," + std::to_string(r);
}

}  // namespace support
