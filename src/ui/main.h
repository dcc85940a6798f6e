// The main window: menu, piece toolbar, the painted board and the status bar.
#pragma once

#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QStatusBar>
#include <QString>

#include "ToolButton.h"
#include "pento/Game.h"

class QAction;
class QMenu;
class TFormPento;

// The client area below the menu bar: it paints the board and takes the
// mouse and the keyboard, handing each event to the window's handler.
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

// The game lives in the window object; each handler turns one Qt event into
// one call on the game and asks for the repaint it needs.
class TFormPento final : public QMainWindow, public pento::TPentoGame {
    Q_OBJECT
public:
    explicit TFormPento(QWidget* owner = nullptr);
    ~TFormPento() override;

    // Builds the window and runs its create event, as the application does.
    static TFormPento* CreateForm();

    void FormCreate(QObject* Sender);
    // Paints the part `dirty` of the client area.
    void FormPaint(QPainter& painter, const QRect& dirty);
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void FormClose(QObject* Sender);

    void ToolButtonClick(QObject* Sender);
    void ToolButtonMouseMove(QObject* Sender);
    void FormMouseDown(QObject* Sender, pento::TMouseButton Button, bool DoubleClick, int X, int Y);
    void FormMouseMove(QObject* Sender, int X, int Y);
    void FormKeyDown(QObject* Sender, int Key);
    void Rotate1Click(QObject* Sender);
    void Flip1Click(QObject* Sender);
    void Remove1Click(QObject* Sender);

    void N3x201Click(QObject* Sender);
    void N4x151Click(QObject* Sender);
    void N5x121Click(QObject* Sender);
    void N6x101Click(QObject* Sender);
    void About1Click(QObject* Sender);

    TClientArea* Client() const { return client; }

    // Components, by the names the form description gives them.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* About1 = nullptr;
    TToolBar* ToolBar = nullptr;
    QStatusBar* StatusBar = nullptr;
    QMenu* Manipulate1 = nullptr;
    QAction* Rotate1 = nullptr;
    QAction* Flip1 = nullptr;
    QAction* Remove1 = nullptr;
    QList<QPixmap> PentoImageList;
    QLabel* LabelDropzone = nullptr;
    QMenu* Grid1 = nullptr;
    QAction* N3x201 = nullptr;
    QAction* N4x151 = nullptr;
    QAction* N5x121 = nullptr;
    QAction* N6x101 = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    // `carriedBefore` is where the carried piece showed before the action.
    void Apply(pento::TRepaint repaint, const QRect& carriedBefore = QRect());
    QRect CarriedRect() const;
    void UpdateBoardPicture();
    void SyncButtons();
    void GridCommand(int rows, int cols);
    void CheckGridItem();
    void SetStatus(const QString& text);
    const QString& StatusFor(int index, bool manipulate);

    TClientArea* client = nullptr;
    // The frame and the placed pieces, redrawn only when they change, so a
    // move repaints just the squares the carried piece leaves and enters.
    QPixmap boardPicture;
    unsigned pictureVersion = 0;
    // Status texts by piece, built the first time they are shown.
    QString takeTexts[pento::PieceCount];
    QString manipulateTexts[pento::PieceCount];
};

extern TFormPento* FormPento;
