// User events for the randomized window test, kept as plain data so that a
// failing run can be replayed and cut down: generating, sending, printing.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <QString>

#include "support/MessageBoxes.h"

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
    Grid,         // a: menu item 0..3 (3x20, 4x15, 5x12, 6x10); b: the answer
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
};

struct TEvent {
    TKind kind = TKind::Flush;
    int a = 0;
    int b = 0;
    int mods = 0;  // Qt keyboard modifiers
    double x = 0;  // coordinates in the receiving widget
    double y = 0;
};

struct TGridItem {
    int rows;
    int cols;
};
constexpr TGridItem GridItems[4] = {{3, 20}, {4, 15}, {5, 12}, {6, 10}};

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
