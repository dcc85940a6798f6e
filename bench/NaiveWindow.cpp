// The naive baseline window.
#include "NaiveWindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Draws a grid of coloured cells with a five-cell piece hanging from the mouse pointer. The window
// puts fixed surroundings around one board widget, which holds all the drawing state. SetCells and
// Carry write straight into that state and request no repaint, so a change shows at the next
// paint.
const QColor Colours[12] = {
    QColor(0, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 0, 0),
    QColor(128, 0, 128), QColor(255, 255, 0), QColor(0, 255, 255), QColor(255, 0, 255),
    QColor(166, 202, 240), QColor(128, 0, 0), QColor(0, 128, 128), QColor(0, 255, 0),
};

}  // namespace

class TNaiveBoard final : public QWidget {
public:
    // Without tracking, Qt reports moves only while a button is held.
    explicit TNaiveBoard(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

    int rows = 5, cols = 12;
    // Negative is empty; the zeros set here count as piece 0 until SetCells runs.
    signed char cells[6][20] = {};
    int carried = -1;
    int carriedCells[5][2] = {};
    QPoint mouse;

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        mouse = event->position().toPoint();
        // Paints before returning, whereas update() would defer and merge paints.
        repaint();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(240, 240, 240));
        p.setPen(QColor(0, 0, 255));
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(19, 79, cols * 40 + 1, rows * 40 + 1);
        p.setPen(QColor(128, 128, 128));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (cells[r][c] >= 0) {
                    p.setBrush(Colours[cells[r][c]]);
                    // The one-pixel pen makes 39 cover 40 pixels, so neighbours touch without
                    // overlapping.
                    p.drawRect(20 + c * 40, 80 + r * 40, 39, 39);
                }
        if (carried >= 0) {
            p.setBrush(Colours[carried]);
            // Subtracting 20, half a cell, centres the anchor on the pointer.
            for (const auto& cell : carriedCells)
                p.drawRect(mouse.x() - 20 + cell[0] * 40, mouse.y() - 20 + cell[1] * 40, 39, 39);
        }
    }
};

TNaiveWindow::TNaiveWindow()
{
    setWindowTitle("Naive");
    for (const char* title : {"&Grid", "&Manipulate", "&Help"}) {
        QMenu* m = menuBar()->addMenu(title);
        for (const char* item : {"One", "Two", "Three", "Four"})
            m->addAction(item);
    }
    board = new TNaiveBoard(this);
    setCentralWidget(board);
    auto* tools = new QToolBar(board);
    for (int i = 0; i < 12; ++i)
        tools->addAction(QString::number(i));
    tools->setGeometry(0, 0, 639, 64);
    auto* status = new QStatusBar(board);
    status->setGeometry(0, 325, 639, 19);
    (new QLabel("Drop zone", board))->move(540, 112);
    // Adds the menu bar's height so that the board keeps 344, where the status bar ends (325 +
    // 19).
    resize(639, 344 + menuBar()->sizeHint().height());
}

QWidget* TNaiveWindow::Board() const
{
    return board;
}

void TNaiveWindow::SetCells(const char* picture, int rows, int cols)
{
    board->rows = rows;
    board->cols = cols;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // The stride of cols + 1 skips each '\n': with 12 columns, row 1 starts at 13.
            const char ch = picture[r * (cols + 1) + c];
            // Letters must be lower case: 'b' gives 11.
            board->cells[r][c] = static_cast<signed char>(ch == '.' ? -1 : (ch <= '9' ? ch - '0' : ch - 'a' + 10));
        }
}

void TNaiveWindow::Carry(int n, const int (*cells)[2])
{
    board->carried = n;
    for (int i = 0; i < 5; ++i) {
        board->carriedCells[i][0] = cells[i][0];
        board->carriedCells[i][1] = cells[i][1];
    }
}
