// User events for the randomized window test, kept as plain data so that a
// failing run can be replayed and cut down: generating, sending, printing.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <QString>

#include "pento/Board.h"
#include "support/MessageBoxes.h"

class QAction;
class TFormPento;

namespace fuzz {

enum class TKind : std::uint8_t {
    PieceClick,   // a: toolbar component, b: Qt mouse button
    PieceCancel,  // a: component; press on it, drag to (x, y) of the button, release there
    PieceHover,   // a: component
    Press,        // a: Qt mouse button; b: 0 press and release, 1 press only, 2 release only
    DoubleClick,  // a: Qt mouse button; press, release, double click, release
    Move,         // a: Qt mouse buttons held
    Key,          // a: Qt key; b: 0 to the client area, 1 to the window
    Rotate,
    Flip,
    Remove,
    Grid,         // a: menu item 0..7 (GridItems); b: the answer
    About,        // b: 0 closed with OK, 1 with the title bar's close box
    Paint,        // repaint at once
    Flush,        // let the event loop run (posted paints)
    CloseCancel,  // a close request answered Cancel
    OtherWidget,  // a: 0 drop zone label, 1 status bar, 2 toolbar; b: 0 click, 1 move
    Undo,         // b: 0 the menu item, 1 its shortcut
    Redo,         // b: 0 the menu item, 1 Ctrl+Shift+Z, 2 Ctrl+Y
    Restart,
    HowToPlay,    // b: 0 the menu item, 1 F1, 2 close the help window
    Hint,         // b: 0 the menu item, 1 its key H
    Solve,
    WaysToFinish,
    CopyBoard,    // b: 0 the menu item, 1 Ctrl+C
    Paste,        // a: the text (PasteText); b: the answer, when asked; mods: 0 the menu item, 1 Ctrl+V
    ShowTimer,
    Solutions,    // b: 0 Ctrl+L, 1 close the window, 2 double-click its a-th row, 3 Return on it
    Challenge,    // b: 0 New challenge at level a (4: cancelled), 1 the daily one (answered OK), 2 the code ChallengeCodes[a]
    Words,        // b: 0 Play > Show letters, 1 Help > Language's a-th item
};

constexpr int ChallengeCodeCount = 4;
inline const char* const ChallengeCodes[ChallengeCodeCount] = {"5x12-easy-1", "3x20-expert-2", "8x8c-hard-3", "6x10-x-4"};

struct TEvent {
    TKind kind = TKind::Flush;
    int a = 0;
    int b = 0;
    int mods = 0;  // Qt keyboard modifiers
    double x = 0;  // coordinates in the receiving widget
    double y = 0;
};

struct TGridItem {
    const char* name;
    pento::TBoard board;
    bool choose;  // holes of the player's choice, on this board
};
inline const TGridItem GridItems[8] = {
    {"3x20", pento::Board3x20, false},
    {"4x15", pento::Board4x15, false},
    {"5x12", pento::Board5x12, false},
    {"6x10", pento::Board6x10, false},
    {"8x8, centre hole", pento::Board8x8Centre, false},
    {"8x8, no corners", pento::Board8x8NoCorners, false},
    {"8x8, four holes", pento::Board8x8FourHoles, false},
    {"8x8, holes of your choice", pento::Rectangle(8, 8), true},
};
// The grid menu's items, in the order of GridItems.
std::vector<QAction*> GridActions(const TFormPento& form);

// The clipboard's text for a paste: the board as copied, good boards of
// several shapes and texts that are no board.
constexpr int PasteTexts = 13;
std::string PasteText(int which, const TFormPento& form);

std::string Describe(const TEvent& e);
// One numbered line per event.
std::string Describe(const std::vector<TEvent>& events);

// A random event, biased by the window's state so that pieces do get placed,
// picked up, turned and removed.
TEvent Generate(std::mt19937& rng, const TFormPento& form);

// Answers every message box shown during the run, OK unless an event says
// otherwise, and records what was asked.
support::TMessageBoxes& Boxes();

// Sends the event's real Qt events, one at a time, calling afterEach after
// each of them; message boxes are answered as the event says.
void Send(TFormPento& form, const TEvent& e, const std::function<void()>& afterEach);

}  // namespace fuzz
