// What must hold between any two user events, and a picture of the game
// state for "nothing changed" checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>
#include <QString>

class TFormPento;

namespace fuzz {

struct TViolation {
    std::string id;      // which rule broke; shrinking keeps to the same rule
    std::string detail;  // what was seen
};

// The model: the list of pieces on the board, the board cells, orientations
// and the carried piece.
std::optional<TViolation> CheckModel(const TFormPento& form);

// The model and the window around it: piece buttons, grid check marks and
// the greyed states of Undo and Redo.
std::optional<TViolation> CheckWindow(const TFormPento& form);

// What the client area shows of the board, cell by cell, against the board
// (when no piece is carried).
std::optional<TViolation> CheckPicture(TFormPento& form);

// A word the status bar's section may show while the board stays as it is
// (BoardVersion): what a paste of text that is no board found wrong.
struct TNote {
    QString Text;
    unsigned Version = 0;
};
extern TNote AllowedNote;

// Everything an event may change, read off the window.
struct TSnapshot {
    bool closed = false;
    int rows = 0, cols = 0;
    std::vector<int> cells;        // empty without a board
    std::vector<int> pieces;       // per piece: Placed, Orientation, Col, Row; empty once released
    std::vector<int> placedList;   // piece numbers in list order
    bool carrying = false;
    int current = -1, selected = -1;
    std::vector<int> buttonDown;   // the model's, then the buttons' own
    std::vector<int> checkMarks;
    std::uint64_t holes = 0;
    QString status;
    QPoint dropZone;
    unsigned boardVersion = 0;
    std::vector<int> history;      // records, position, Undo and Redo enabled

    bool operator==(const TSnapshot&) const = default;
};

// Without the buttons' own Down state, which a press on a button changes for
// as long as the mouse button is held.
TSnapshot Take(const TFormPento& form, bool buttonStates = true);
// The fields that differ, for a failure message.
std::string Difference(const TSnapshot& before, const TSnapshot& after);

}  // namespace fuzz
