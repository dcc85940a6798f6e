// Small value types shared by the puzzle model and its front end.
#pragma once

#include <cstdint>

namespace pento {

// Colours as 0x00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

constexpr int ColorRed(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int ColorGreen(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int ColorBlue(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr TColor clBlack = 0x000000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
// The window's background.
constexpr TColor clBtnFace = 0xF0F0F0;
// The dots that mark a challenge's locked pieces, on light and dark pieces.
constexpr TColor LockDark = 0x202020;
constexpr TColor LockLight = 0xFFFFFF;

struct TPoint {
    int x = 0;
    int y = 0;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Message box flags and answers, with the values the game's dialogs are described by.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Key codes as the game's keyboard handler receives them; the letters are
// their upper-case character codes, 'A' to 'Z'.
constexpr int VK_RETURN = 13;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;

// The modifier keys held with a key.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssMeta = 8;

}  // namespace pento
