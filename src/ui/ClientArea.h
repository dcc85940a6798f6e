// The main window's client area: it paints the board and takes the mouse and
// the keyboard, handing each event to the window's handler; the carried
// piece is painted on a layer above the board and the drop zone label.
#pragma once

#include <QWidget>

class TFormPento;

// Covers the client area above its other contents, below the toolbar and
// the status bar; lets every mouse event through to what lies beneath.
class TCarriedLayer final : public QWidget {
public:
    explicit TCarriedLayer(QWidget* parent, TFormPento* form);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TFormPento* form;
};

class TClientArea final : public QWidget {
public:
    explicit TClientArea(TFormPento* form);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TFormPento* form;
};
