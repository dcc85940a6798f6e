// The main window: layout, painting, closing and the handlers of every user action.
#include "ui/main.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QStatusTipEvent>
#include <QTimer>

#include "store/Store.h"
#include "ui/ClientArea.h"
#include "ui/Dialogs.h"
#include "ui/QtCanvas.h"
#include "ui/TableBuilder.h"
#include "ui/Texts.h"
#include "ui/about.h"
#include "ui/howtoplay.h"
#include "ui/solutions.h"

using pento::TMouseButton;
using pento::TRepaint;

TFormPento* FormPento = nullptr;

namespace {

constexpr int ClientWidth = pento::TLayout::MinClientWidth;
constexpr int ClientHeight = pento::TLayout::MinClientHeight;
constexpr int ToolBarHeight = pento::TLayout::ToolBarHeight;
constexpr int StatusBarHeight = pento::TLayout::StatusBarHeight;
constexpr int IconSize = 32;

}  // namespace

TFormPento::TFormPento(QWidget* owner) : QMainWindow(owner)
{
    setWindowIcon(QIcon(":/fivora.ico"));
    setContextMenuPolicy(Qt::PreventContextMenu);
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);

    client = new TClientArea(this);
    setCentralWidget(client);
    BuildMenu();

    ToolBar = new TToolBar(client);
    ToolBar->setWindowTitle("ToolBar");
    ToolBar->setIconSize(QSize(IconSize, IconSize));
    ToolBar->setGeometry(0, 0, ClientWidth, 42);
    // Solid, so a piece carried up to the toolbar passes under it.
    ToolBar->setAutoFillBackground(true);

    StatusBar = new QStatusBar(client);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setAttribute(Qt::WA_NoMousePropagation);
    StatusBar->setAutoFillBackground(true);
    StatusBar->setGeometry(0, ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight);
    LabelChallenge = new QLabel(StatusBar);
    LabelChallenge->hide();
    StatusBar->addPermanentWidget(LabelChallenge);
    LabelTimer = new QLabel(StatusBar);
    LabelTimer->hide();
    StatusBar->addPermanentWidget(LabelTimer);
    Today = [] { return QDate::currentDate(); };
    LabelFinish = new QLabel(StatusBar);
    StatusBar->addPermanentWidget(LabelFinish);

    tables = new TTableBuilder(this);
    connect(tables, &TTableBuilder::Ready, this, [this] {
        RunChallenge();
        RunAdvice();
        UpdateFinish();
        UpdateSolutions();
    });

    LabelDropzone = new QLabel(client);
    LabelDropzone->setAttribute(Qt::WA_NoMousePropagation);
    LabelDropzone->move(536, 112);
    WordDropZone();

    // Above the board and the label, under the bars.
    carriedLayer = new TCarriedLayer(client, this);
    carriedLayer->setGeometry(client->rect());
    ToolBar->raise();
    StatusBar->raise();

    client->resize(ClientWidth, ClientHeight);
    layout()->activate();
    resize(size() - client->size() + QSize(ClientWidth, ClientHeight));
    // Narrower, the last piece buttons would hide behind the toolbar's
    // extension button, out of reach.
    client->setMinimumWidth(ClientWidth);
    LoadSettings();
    client->setFocus();
}

void TFormPento::LayOutBars()
{
    if (carriedLayer)
        carriedLayer->setGeometry(client->rect());
    if (ToolBar)
        ToolBar->setGeometry(0, 0, client->width(), ToolBar->height());
    if (StatusBar)
        StatusBar->setGeometry(0, client->height() - StatusBarHeight, client->width(), StatusBarHeight);
}

// The game state goes in the close event; a window that never closed still
// gives it back through the game's own destructor.
TFormPento::~TFormPento()
{
    if (FormPento == this)
        FormPento = nullptr;
}

TFormPento* TFormPento::CreateForm()
{
    auto* form = new TFormPento();
    form->FormCreate(form);
    return form;
}

void TFormPento::FormCreate(QObject*)
{
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar->setFixedHeight(ToolBarHeight);
    ToolBar->setGeometry(0, 0, client->width(), ToolBarHeight);
    CheckGridItem();
    PlaceDropZone();

    MakeIcons();

    // Created from the last piece to the first, each in front of the others,
    // so they read 0..11 from the left while piece 11's button is owned first.
    for (int index = pento::PieceCount - 1; index >= 0; --index) {
        auto* button = new TToolButton(ToolBar);
        QList<QAction*> actions = ToolBar->actions();
        if (actions.isEmpty())
            ToolBar->addWidget(button);
        else
            ToolBar->insertWidget(actions.first(), button);
        connect(button, &TToolButton::clicked, this, [this, button] { ToolButtonClick(button); });
        connect(button, &TToolButton::MouseMoved, this, [this](QObject* sender) { ToolButtonMouseMove(sender); });
        button->SetCaption(QString::number(Game.Pentos[index]->Index));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(PentoImageList[index]));
    }
    WordWindow();
    // Nothing to undo or redo yet.
    Apply(TRepaint::None);
}

void TFormPento::WordAccessible()
{
    for (int index = 0; index < pento::PieceCount; ++index)
        if (TToolButton* b = PieceButton(index)) {
            const QString name = PieceButtonAccessibleName(index, !Game.Closed() && Game.Pentos[index]->Placed);
            if (b->accessibleName() != name)
                b->setAccessibleName(name);
        }
    const QString board = Game.Closed() ? QString() : BoardAccessibleName(Game.Rows, Game.Cols, Game.PlacedList.Count());
    if (client->accessibleName() != board)
        client->setAccessibleName(board);
    if (client->accessibleDescription() != LabelFinish->text())
        client->setAccessibleDescription(LabelFinish->text());
}

void TFormPento::MakeIcons()
{
    PentoImageList.clear();
    for (int index = 0; index < pento::PieceCount; ++index) {
        QImage image(IconSize, IconSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        Game.Pentos[index]->DrawAt(canvas, 5, 15, 15);
        if (Game.ShowLetters) {
            // Too small for a letter a square: one large letter, ringed so
            // that it reads on any colour.
            QFont font = painter.font();
            font.setPixelSize(24);
            font.setBold(true);
            QPainterPath path;
            path.addText(0, 0, font, QString(QChar::fromLatin1(pento::PieceTable[index].Letter)));
            const QRectF box = path.boundingRect();
            path.translate(IconSize / 2.0 - box.center().x(), IconSize / 2.0 - box.center().y());
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(path, QPen(Qt::white, 3));
            painter.fillPath(path, Qt::black);
        }
        painter.end();
        PentoImageList.append(QPixmap::fromImage(image));
        if (TToolButton* b = PieceButton(index))
            b->setIcon(QIcon(PentoImageList[index]));
    }
}

void TFormPento::WordDropZone()
{
    LabelDropzone->setText(DropZoneText());
    LabelDropzone->setToolTip(DropZoneHint());
    LabelDropzone->setStatusTip(LabelDropzone->toolTip());
    LabelDropzone->adjustSize();
}

void TFormPento::WordWindow()
{
    setWindowTitle(tr("FormPento"));
    WordMenu();
    WordDropZone();
    PlaceDropZone();
    FitBoard();
    for (int index = 0; index < pento::PieceCount; ++index) {
        if (TToolButton* b = PieceButton(index))
            b->setToolTip(PieceButtonTip(index));
        takeTexts[index].clear();
        manipulateTexts[index].clear();
    }
    if (!StatusBar->currentMessage().isEmpty())
        StatusBar->clearMessage();
    ShowChallenge();
    UpdateFinish();
    UpdateSolutions();
    WordAccessible();
}

void TFormPento::UpdateBoardPicture()
{
    const qreal ratio = client->devicePixelRatioF();
    const pento::TLayout& layout = Game.Layout;
    const QSize size(Game.Cols * layout.CellSize + 2, Game.Rows * layout.CellSize + 2);
    if (pictureVersion == Game.BoardVersion && boardPicture.size() == size * ratio &&
        boardPicture.devicePixelRatio() == ratio)
        return;
    boardPicture = QPixmap(size * ratio);
    boardPicture.setDevicePixelRatio(ratio);
    QPainter painter(&boardPicture);
    painter.translate(1 - layout.OriginX, 1 - layout.OriginY);
    TQtCanvas canvas(painter);
    Game.PaintBoard(canvas);
    pictureVersion = Game.BoardVersion;
}

void TFormPento::FormPaint(QPainter& painter, const QRect& dirty)
{
    if (Game.Closed())
        return;
    // After the first paint: the window shows at once, the saved game an
    // instant later.
    if (!storeOpened && !storeQueued) {
        storeQueued = true;
        QTimer::singleShot(0, this, [this] { OpenStore(); });
    }
    UpdateBoardPicture();
    const QRect where(QPoint(Game.Layout.OriginX - 1, Game.Layout.OriginY - 1), boardPicture.deviceIndependentSize().toSize());
    const QRect part = where.intersected(dirty);
    if (!part.isEmpty()) {
        const qreal ratio = boardPicture.devicePixelRatio();
        const QRectF source(QPointF(part.topLeft() - where.topLeft()) * ratio, QSizeF(part.size()) * ratio);
        painter.drawPixmap(QRectF(part), boardPicture, source);
    }
}

void TFormPento::PaintCarriedLayer(QPainter& painter)
{
    TQtCanvas canvas(painter);
    Game.PaintCarried(canvas);
}

void TFormPento::FormCloseQuery(QObject*, bool& CanClose)
{
    CanClose = MessageBox(QuitText(), QuitCaption(), pento::MB_OKCANCEL | pento::MB_ICONQUESTION) == pento::IDOK;
}

void TFormPento::FormClose(QObject*)
{
    TickClock();
    SaveSettings();
    SaveGame(true);
    tables->Cancel();
    advice.reset();
    Game.Close();
    // Nothing is left to undo or redo.
    Apply(TRepaint::None);
}

void TFormPento::closeEvent(QCloseEvent* event)
{
    if (Game.Closed()) {
        event->accept();
        return;
    }
    bool canClose = true;
    FormCloseQuery(this, canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose(this);
    event->accept();
}

bool TFormPento::event(QEvent* event)
{
    // Hints of the controls under the mouse go to the status bar.
    if (event->type() == QEvent::StatusTip) {
        SetStatus(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

QRect TFormPento::CarriedRect() const
{
    int left, top, right, bottom;
    if (!Game.CarriedBounds(left, top, right, bottom))
        return QRect();
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TFormPento::Apply(TRepaint repaint, const QRect& carriedBefore)
{
    switch (repaint) {
    case TRepaint::None: break;
    case TRepaint::Invalidate: client->update(); break;
    // Only the carried piece moved or turned: repaint where it was and is.
    case TRepaint::Now: client->repaint(carriedBefore.united(CarriedRect())); break;
    }
    // Greyed first: Qt lets a button greyed while down come up.
    ShowChallenge();
    SyncButtons();
    WordAccessible();
    Undo1->setEnabled(Game.CanUndo());
    Redo1->setEnabled(Game.CanRedo());
    RunClock();
    if (finishVersion != Game.BoardVersion) {
        finishVersion = Game.BoardVersion;
        finishHoles = Game.HolesEditable();
        finishNote = nullptr;
        findNote = nullptr;
        challengeNote = nullptr;
        const bool full = Game.PlacedList.Count() == pento::PieceCount;
        // A challenge's answer is no find of the board's.
        findPending = putDownStep && full && !Game.Locked;
        challengePending = putDownStep && full && Game.Locked;
        // A new board is worth another try at a table that ran out of memory.
        tables->Retry();
        UpdateFinish();
    } else if (finishHoles != Game.HolesEditable()) {
        // A piece taken or given back while holes are chosen.
        finishHoles = Game.HolesEditable();
        UpdateFinish();
    }
    putDownStep = false;
    SaveGame();
}

void TFormPento::SyncButtons()
{
    for (int index = 0; index < pento::PieceCount; ++index)
        if (TToolButton* b = PieceButton(index))
            b->SetDown(Game.ButtonDown[index]);
}

void TFormPento::PlaceDropZone()
{
    LabelDropzone->move(Game.DropZoneLeft(), LabelDropzone->y());
}

void TFormPento::SetStatus(const QString& text)
{
    if (StatusBar->currentMessage() != text)
        StatusBar->showMessage(text);
}

const QString& TFormPento::StatusFor(int index, bool manipulate)
{
    // Worded once a language: a move over the window asks for it every time.
    QString& text = manipulate ? manipulateTexts[index] : takeTexts[index];
    if (text.isEmpty())
        text = manipulate ? ManipulateText(index) : TakeText(index);
    return text;
}

static int PieceNumber(QObject* sender)
{
    auto* button = dynamic_cast<TToolButton*>(sender);
    if (!button)
        return -1;
    bool ok = false;
    const int n = button->Caption().toInt(&ok);
    return ok && n >= 0 && n < pento::PieceCount ? n : -1;
}

void TFormPento::ToolButtonClick(QObject* Sender)
{
    const int n = PieceNumber(Sender);
    if (n < 0)
        return;
    Apply(Game.PieceButtonClick(n));
    // Escape must reach the board after a click on the toolbar.
    client->setFocus();
}

void TFormPento::ToolButtonMouseMove(QObject* Sender)
{
    const int n = PieceNumber(Sender);
    if (n < 0 || Game.Closed())
        return;
    SetStatus(StatusFor(n, false));
}

void TFormPento::FormMouseDown(QObject*, TMouseButton Button, bool DoubleClick, int X, int Y)
{
    const QRect before = CarriedRect();
    putDownStep = true;
    Apply(Game.MouseDown(Button, DoubleClick, X, Y), before);
}

void TFormPento::FormMouseMove(QObject*, int X, int Y)
{
    const QRect before = CarriedRect();
    Apply(Game.MouseMove(X, Y), before);
    if (Game.Carrying && !Game.Closed())
        SetStatus(StatusFor(Game.Current->Index, true));
}

void TFormPento::FormKeyDown(QObject*, int Key, pento::TShiftState Shift)
{
    const QRect before = CarriedRect();
    putDownStep = true;
    Apply(Game.KeyDown(Key, Shift), before);
    // Return where the piece does not fit: say why.
    if (Game.LastMiss != pento::TPentoGame::TMiss::None)
        SetStatus(Game.LastMiss == pento::TPentoGame::TMiss::Taken ? TakenText() : OffBoardText());
    // A piece taken by its letter is named as one taken with the mouse.
    else if (Game.Carrying && !Game.Closed())
        SetStatus(StatusFor(Game.Current->Index, true));
}

void TFormPento::Rotate1Click(QObject*)
{
    Apply(Game.RotateSelected());
}

void TFormPento::Flip1Click(QObject*)
{
    Apply(Game.FlipSelected());
}

void TFormPento::Remove1Click(QObject*)
{
    Apply(Game.RemoveSelected());
}

void TFormPento::GridCommand(const pento::TBoard& board, bool choose)
{
    if (!Game.Closed() && MessageBox(GridText(), GridCaption(), pento::MB_OKCANCEL | pento::MB_ICONQUESTION) == pento::IDOK) {
        if (choose)
            Game.ChooseHoles();
        else
            Game.ChangeGrid(board);
        BoardChanged();
        Apply(TRepaint::Invalidate);
        SaveSettings();
    }
    // A checkable item toggles itself before its handler runs: put the marks back.
    CheckGridItem();
}

void TFormPento::BoardChanged()
{
    PlaceDropZone();
    FitBoard();
    CheckGridItem();
    UpdateSolutions();
}

void TFormPento::CheckGridItem()
{
    const struct {
        QAction* Item;
        const pento::TBoard& Board;
    } items[] = {{N3x201, pento::Board3x20},           {N4x151, pento::Board4x15},
                 {N5x121, pento::Board5x12},           {N6x101, pento::Board6x10},
                 {N8x8Centre1, pento::Board8x8Centre}, {N8x8NoCorners1, pento::Board8x8NoCorners},
                 {N8x8FourHoles1, pento::Board8x8FourHoles}};
    const bool choosing = Game.ChoosingHoles();
    for (const auto& i : items)
        i.Item->setChecked(!choosing && Game.Grid == i.Board);
    N8x8Holes1->setChecked(choosing);
}

void TFormPento::N3x201Click(QObject*) { GridCommand(pento::Board3x20); }
void TFormPento::N4x151Click(QObject*) { GridCommand(pento::Board4x15); }
void TFormPento::N5x121Click(QObject*) { GridCommand(pento::Board5x12); }
void TFormPento::N6x101Click(QObject*) { GridCommand(pento::Board6x10); }
void TFormPento::N8x8Centre1Click(QObject*) { GridCommand(pento::Board8x8Centre); }
void TFormPento::N8x8NoCorners1Click(QObject*) { GridCommand(pento::Board8x8NoCorners); }
void TFormPento::N8x8FourHoles1Click(QObject*) { GridCommand(pento::Board8x8FourHoles); }
void TFormPento::N8x8Holes1Click(QObject*) { GridCommand(pento::Rectangle(8, 8), true); }

void TFormPento::FitBoard()
{
    const pento::TLayout& layout = Game.Layout;
    const int width = layout.ClientWidth(Game.Grid, LabelDropzone->width());
    const int height = layout.ClientHeight(Game.Grid);
    const int grow = std::max(width - client->width(), 0), growDown = std::max(height - client->height(), 0);
    if (grow > 0 || growDown > 0)
        resize(this->width() + grow, this->height() + growDown);
}

void TFormPento::Undo1Click(QObject*)
{
    Apply(Game.Undo());
}

void TFormPento::Redo1Click(QObject*)
{
    Apply(Game.Redo());
}

void TFormPento::Restart1Click(QObject*)
{
    Apply(Game.Restart());
}

void TFormPento::HowToPlay1Click(QObject*)
{
    if (!DlgHowToPlay)
        DlgHowToPlay = new TDlgHowToPlay(this);
    DlgHowToPlay->show();
    DlgHowToPlay->raise();
    DlgHowToPlay->activateWindow();
}

void TFormPento::About1Click(QObject*)
{
    DlgAbout = new TDlgAbout(nullptr);
    DlgAbout->exec();
    delete DlgAbout;
    DlgAbout = nullptr;
}
