// The main window's client area: it paints the board and takes the mouse and
// the keyboard, handing each event to the window's handler; the carried
// piece is painted on a layer above the board and the drop zone label.
#pragma once

#include <QWidget>

#include "pento/Types.h"

class QPainter;

// What the client area hands on, by the names of the window's handlers; the
// sender is the window the area lies in.
class TClientEvents {
public:
    // Paints the part `dirty` of the client area: the board frame and the
    // pieces on the board.
    virtual void FormPaint(QPainter& painter, const QRect& dirty) = 0;
    // Paints the carried piece, over everything else in the client area.
    virtual void PaintCarriedLayer(QPainter& painter) = 0;
    virtual void FormMouseDown(QObject* Sender, pento::TMouseButton Button, bool DoubleClick, int X, int Y) = 0;
    virtual void FormMouseMove(QObject* Sender, int X, int Y) = 0;
    virtual void FormKeyDown(QObject* Sender, int Key, pento::TShiftState Shift) = 0;
    // Keeps the bars along the client area's edges as it is resized.
    virtual void LayOutBars() = 0;

protected:
    ~TClientEvents() = default;
};

// Covers the client area above its other contents, below the toolbar and
// the status bar; lets every mouse event through to what lies beneath.
class TCarriedLayer final : public QWidget {
public:
    TCarriedLayer(QWidget* parent, TClientEvents& events);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TClientEvents& events;
};

class TClientArea final : public QWidget {
public:
    TClientArea(QWidget* parent, TClientEvents& events);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TClientEvents& events;
};
