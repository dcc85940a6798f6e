// The main window's client area: it paints the board and takes the mouse and
// the keyboard, handing each event to the window's handler.
#pragma once

#include <QWidget>

class TFormPento;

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
