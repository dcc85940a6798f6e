// The baseline: a minimal window of the game's shape that repaints the whole
// picture on every mouse move, with plain QPainter calls.
#pragma once

#include <QMainWindow>

class TNaiveBoard;

class TNaiveWindow final : public QMainWindow {
public:
    TNaiveWindow();
    QWidget* Board() const;
    // Fills the board cells with the given picture: one character a cell,
    // '.' empty, else the piece number in hex; rows end with '\n'.
    void SetCells(const char* picture, int rows, int cols);
    // Starts carrying piece n (cells as offsets from the anchor, anchor first).
    void Carry(int n, const int (*cells)[2]);

private:
    TNaiveBoard* board;
};
