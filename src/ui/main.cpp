// The main window: layout, menu, painting, preferences, closing and the
// handlers of every user action, each handing one command to the session.
#include "ui/main.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScreen>
#include <QSettings>
#include <QStatusTipEvent>
#include <QTimer>

#include "store/Store.h"
#include "ui/Dialogs.h"
#include "ui/FormPorts.h"
#include "ui/Language.h"
#include "ui/QtCanvas.h"
#include "ui/Settings.h"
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

// The status bar's section of notes: on one line as long as its text where
// the status bar has room for it, else wrapped onto more lines; the status
// bar grows for them (see LayOutBars).
class TNoteLabel final : public QLabel {
public:
    explicit TNoteLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }
    // The text's width on one line: QLabel's hint for wrapped text is a
    // narrower block of lines.
    QSize sizeHint() const override
    {
        const QSize line = fontMetrics().size(0, text());
        const QMargins m = contentsMargins();
        return {line.width() + m.left() + m.right() + 2 * margin(), line.height() + m.top() + m.bottom() + 2 * margin()};
    }
};

// Hears a widget's layout ask to be done again.
class TLayoutRequests final : public QObject {
public:
    TLayoutRequests(QWidget* watched, std::function<void()> heard) : QObject(watched), heard(std::move(heard))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            heard();
        return false;
    }

private:
    std::function<void()> heard;
};

// The part of its screen a window may take; empty without a screen.
QRect AvailableFor(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

std::int64_t SteadyClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

}  // namespace

TFormPento::TFormPento(QWidget* owner)
    : QMainWindow(owner),
      ports(std::make_unique<TFormPorts>(Clock, Today, Store, [this](play::TQuestion q) { return Confirm(q); })),
      tables(new TTableBuilder(this)),
      Session(*tables, *ports, *ports), Game(Session.Game)
{
    setWindowIcon(QIcon(":/fivora.ico"));
    setContextMenuPolicy(Qt::PreventContextMenu);
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);

    // The client area scrolls when the window is smaller than it, on a screen
    // too small for the board; frameless, and without bars while it fits.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    client = new TClientArea(this, *this);
    scroll->setWidget(client);
    setCentralWidget(scroll);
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
    Clock = SteadyClock;
    LabelFinish = new TNoteLabel(StatusBar);
    StatusBar->addPermanentWidget(LabelFinish);
    // A section's text changed: the status bar as tall as it now needs.
    new TLayoutRequests(StatusBar, [this] { LayOutBars(); });

    connect(tables, &TTableBuilder::Ready, this, [this] {
        Apply(Session.TablesReady());
        UpdateSolutions();
    });

    LabelDropzone = new QLabel(client);
    LabelDropzone->setAttribute(Qt::WA_NoMousePropagation);
    LabelDropzone->move(536, 112);
    WordDropZone();

    // Above the board and the label, under the bars.
    carriedLayer = new TCarriedLayer(client, *this);
    carriedLayer->setGeometry(client->rect());
    ToolBar->raise();
    StatusBar->raise();

    // Smaller, it scrolls: narrower, the last piece buttons would hide
    // behind the toolbar's extension button, out of reach.
    client->setMinimumSize(ClientWidth, ClientHeight);
    layout()->activate();
    resize(size() - centralWidget()->size() + QSize(ClientWidth, ClientHeight));
    LoadSettings();
    client->setFocus();
}

void TFormPento::LayOutBars()
{
    if (carriedLayer)
        carriedLayer->setGeometry(client->rect());
    if (ToolBar)
        ToolBar->setGeometry(0, 0, client->width(), ToolBar->height());
    if (StatusBar) {
        // One line high, or as many lines as its sections' texts take at this width.
        int height = StatusBarHeight;
        if (QLayout* bar = StatusBar->layout()) {
            bar->activate();
            height = std::max(height, bar->heightForWidth(client->width()));
        }
        const bool changed = height != StatusBar->height();
        StatusBar->setGeometry(0, client->height() - height, client->width(), height);
        // The board keeps clear of it: the client area takes the new height.
        if (changed)
            QMetaObject::invokeMethod(this, [this] { FitBoard(); }, Qt::QueuedConnection);
    }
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
    ApplyAll();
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
    ApplyAll();
    UpdateSolutions();
}

void TFormPento::UpdateBoardPicture()
{
    const qreal ratio = client->devicePixelRatioF();
    const pento::TLayout& layout = Game.Layout;
    const QSize size(Game.Cols * layout.CellSize + 2, Game.Rows * layout.CellSize + 2);
    if (pictureVersion == Game.BoardVersion && pictureMarks == Game.MarksVersion && boardPicture.size() == size * ratio &&
        boardPicture.devicePixelRatio() == ratio)
        return;
    boardPicture = QPixmap(size * ratio);
    boardPicture.setDevicePixelRatio(ratio);
    QPainter painter(&boardPicture);
    painter.translate(1 - layout.OriginX, 1 - layout.OriginY);
    TQtCanvas canvas(painter);
    Game.PaintBoard(canvas);
    pictureVersion = Game.BoardVersion;
    pictureMarks = Game.MarksVersion;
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
    SaveSettings();
    tables->Cancel();
    Apply(Session.Close());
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

void TFormPento::Apply(const play::TChange& change, const QRect& carriedBefore)
{
    switch (change.Repaint) {
    case TRepaint::None: break;
    case TRepaint::Invalidate: client->update(); break;
    // Only the carried piece moved or turned: repaint where it was and is.
    case TRepaint::Now: client->repaint(carriedBefore.united(CarriedRect())); break;
    }
    if (change.Board) {
        BoardChanged();
        SaveSettings();
    }
    if (change.Pieces) {
        ShowChallenge();
        SyncButtons();
    }
    if (change.History || change.Pieces) {
        Undo1->setEnabled(Game.CanUndo());
        Redo1->setEnabled(Game.CanRedo());
    }
    if (change.Note)
        ShowFinish();
    if (change.Pieces || change.Note)
        WordAccessible();
    if (change.Record)
        UpdateSolutions();
    if (change.Clock) {
        LabelTimer->setText(TimeText(Game.ElapsedMs));
        if (Session.ClockRunning() != clockTicks->isActive())
            Session.ClockRunning() ? clockTicks->start() : clockTicks->stop();
    }
    // Why a step did nothing; what the status bar said of the piece put
    // down ends with it.
    if (change.Miss != pento::TPentoGame::TMiss::None)
        SetStatus(MissText(change.Miss, change.MissPiece));
    else if (change.Stale && !Game.Carrying && !StatusBar->currentMessage().isEmpty())
        StatusBar->clearMessage();
    if (change.CannotSave)
        Notice(CannotSaveText(QDir::toNativeSeparators(DataFolder())));
}

void TFormPento::ApplyAll()
{
    play::TChange all = Session.Refresh();
    all.Board = all.Pieces = all.History = all.Note = all.Clock = true;
    Apply(all);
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
    Apply(Session.PieceButton(n));
    // Escape must reach the board after a click on the toolbar.
    client->setFocus();
}

void TFormPento::ToolButtonMouseMove(QObject* Sender)
{
    const int n = PieceNumber(Sender);
    if (n < 0 || Game.Closed())
        return;
    SetStatus(Game.Locked >> n & 1 ? LockedText(n) : StatusFor(n, false));
}

void TFormPento::FormMouseDown(QObject*, TMouseButton Button, bool DoubleClick, int X, int Y)
{
    const QRect before = CarriedRect();
    Apply(Session.MouseDown(Button, DoubleClick, X, Y), before);
}

void TFormPento::FormMouseMove(QObject*, int X, int Y)
{
    const QRect before = CarriedRect();
    Apply(Session.MouseMove(X, Y), before);
    if (Game.Carrying && !Game.Closed())
        SetStatus(StatusFor(Game.Current->Index, true));
}

void TFormPento::FormKeyDown(QObject*, int Key, pento::TShiftState Shift)
{
    const QRect before = CarriedRect();
    const play::TChange change = Session.KeyDown(Key, Shift);
    Apply(change, before);
    // A piece taken by its letter is named as one taken with the mouse.
    if (change.Miss == pento::TPentoGame::TMiss::None && Game.Carrying && !Game.Closed())
        SetStatus(StatusFor(Game.Current->Index, true));
    // In a window smaller than the board, the client area scrolls to the
    // piece the keys carry.
    const QRect carried = CarriedRect();
    if (auto* scroll = qobject_cast<QScrollArea*>(centralWidget()); scroll && !carried.isEmpty())
        scroll->ensureVisible(carried.center().x(), carried.center().y(), carried.width() / 2, carried.height() / 2);
}

void TFormPento::Rotate1Click(QObject*)
{
    Apply(Session.Rotate());
}

void TFormPento::Flip1Click(QObject*)
{
    Apply(Session.Flip());
}

void TFormPento::Remove1Click(QObject*)
{
    Apply(Session.Remove());
}

void TFormPento::GridCommand(const pento::TBoard& board, bool choose)
{
    Apply(choose ? Session.ChooseHoles() : Session.ChangeGrid(board));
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

// The Grid menu's item of each named board, by the board's place in the table.
const TFormPento::TGridItem TFormPento::GridItems[] = {
    {&TFormPento::N3x201, "N3x201", "&3x20", &TFormPento::N3x201Click},
    {&TFormPento::N4x151, "N4x151", "&4x15", &TFormPento::N4x151Click},
    {&TFormPento::N5x121, "N5x121", "&5x12", &TFormPento::N5x121Click},
    {&TFormPento::N6x101, "N6x101", "&6x10", &TFormPento::N6x101Click},
    {&TFormPento::N8x8Centre1, "N8x8Centre1", QT_TR_NOOP("8x8, &centre hole"), &TFormPento::N8x8Centre1Click},
    {&TFormPento::N8x8NoCorners1, "N8x8NoCorners1", QT_TR_NOOP("8x8, &no corners"), &TFormPento::N8x8NoCorners1Click},
    {&TFormPento::N8x8FourHoles1, "N8x8FourHoles1", QT_TR_NOOP("8x8, &four holes"), &TFormPento::N8x8FourHoles1Click},
};
static_assert(std::size(TFormPento::GridItems) == std::size(pento::NamedBoards));

void TFormPento::CheckGridItem()
{
    const bool choosing = Game.ChoosingHoles();
    for (std::size_t i = 0; i < std::size(GridItems); ++i)
        (this->*GridItems[i].Item)->setChecked(!choosing && Game.Grid == pento::NamedBoards[i].Board);
    N8x8Holes1->setChecked(choosing);
}

void TFormPento::GridItemClick(QObject* Sender)
{
    for (std::size_t i = 0; i < std::size(GridItems); ++i)
        if (Sender == this->*GridItems[i].Item)
            GridCommand(pento::NamedBoards[i].Board);
}

void TFormPento::N3x201Click(QObject*) { GridItemClick(N3x201); }
void TFormPento::N4x151Click(QObject*) { GridItemClick(N4x151); }
void TFormPento::N5x121Click(QObject*) { GridItemClick(N5x121); }
void TFormPento::N6x101Click(QObject*) { GridItemClick(N6x101); }
void TFormPento::N8x8Centre1Click(QObject*) { GridItemClick(N8x8Centre1); }
void TFormPento::N8x8NoCorners1Click(QObject*) { GridItemClick(N8x8NoCorners1); }
void TFormPento::N8x8FourHoles1Click(QObject*) { GridItemClick(N8x8FourHoles1); }
void TFormPento::N8x8Holes1Click(QObject*) { GridCommand(pento::Rectangle(8, 8), true); }

void TFormPento::FitBoard()
{
    const pento::TLayout& layout = Game.Layout;
    // The board, the drop zone label, and the status bar under the board as
    // tall as its text makes it.
    const QSize need(layout.ClientWidth(Game.Grid, LabelDropzone->width()),
                     layout.ClientHeight(Game.Grid) + StatusBar->height() - StatusBarHeight);
    client->setMinimumSize(need);
    // The menu bar over the client area: its place, unlike the client area's
    // size, is right before the window first shows too.
    const QSize around(0, centralWidget()->y());
    const QRect available = AvailableFor(this);
    // The window as narrow as the toolbar allows, or as the screen is.
    centralWidget()->setMinimumWidth(available.isEmpty() ? ClientWidth : std::min(ClientWidth, available.width()));
    QSize wanted = need + around;
    if (!available.isEmpty())
        wanted = wanted.boundedTo(available.size());
    if (wanted.expandedTo(size()) != size())
        resize(wanted.expandedTo(size()));
}

void TFormPento::Undo1Click(QObject*)
{
    Apply(Session.Undo());
}

void TFormPento::Redo1Click(QObject*)
{
    Apply(Session.Redo());
}

void TFormPento::Restart1Click(QObject*)
{
    Apply(Session.Restart());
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

// ---- the solver's commands and the section that speaks of them --------------

void TFormPento::Hint1Click(QObject*)
{
    Apply(Session.Hint());
}

void TFormPento::Solve1Click(QObject*)
{
    Apply(Session.Solve());
}

void TFormPento::WaysToFinish1Click(QObject*)
{
    Apply(Session.SetWaysToFinish(WaysToFinish1->isChecked()));
    SaveSettings();
}

void TFormPento::CopyBoard1Click(QObject*)
{
    if (const auto text = Session.Copy())
        QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
}

void TFormPento::PasteBoard1Click(QObject*)
{
    if (Game.Closed())
        return;
    // A clipboard that holds more is no board; it is not read further.
    const QString text = QGuiApplication::clipboard()->text().left(static_cast<qsizetype>(solve::MaxPositionText) + 1);
    Apply(Session.Paste(text.toUtf8().toStdString()));
}

bool TFormPento::Confirm(play::TQuestion question)
{
    using play::TQuestion;
    const auto ask = [](const QString& text, const QString& caption) {
        return MessageBox(text, caption, pento::MB_OKCANCEL | pento::MB_ICONQUESTION) == pento::IDOK;
    };
    switch (question) {
    case TQuestion::ChangeGrid: return ask(GridText(), GridCaption());
    case TQuestion::ReplaceByPaste: return ask(ReplaceBoardText(), PasteCaption());
    case TQuestion::ReplaceByChallenge: return ask(ReplaceBoardText(), NewChallengeCaption());
    case TQuestion::ReplaceByDaily: return ask(ReplaceBoardText(), DailyChallengeCaption());
    case TQuestion::ReplaceByCode: return ask(ReplaceBoardText(), ChallengeCodeCaption());
    case TQuestion::ReplaceBySolution: return ask(ReplaceBoardText(), SolutionsCaption());
    }
    return false;
}

void TFormPento::ShowFinish()
{
    const QString text = NoteText(Session.Note());
    if (LabelFinish->text() != text)
        LabelFinish->setText(text);
}

// ---- challenges ------------------------------------------------------------

void TFormPento::NewChallenge1Click(QObject*)
{
    if (Game.Closed())
        return;
    // While holes are chosen there is no board to make one on: the session says so.
    if (!Game.Grid.Playable()) {
        Apply(Session.NewChallenge(solve::TLevel::Easy, 0));
        return;
    }
    const int last = std::clamp(settings ? settings->value("challengeLevel", 0).toInt() : 0, 0, solve::LevelCount - 1);
    const std::optional<int> level = ChoiceBox(NewChallengeCaption(), NewChallengeLabel(), LevelTexts(), last);
    if (!level)
        return;
    if (settings)
        settings->setValue("challengeLevel", *level);
    // Any of the codes, the same for every player who types it.
    const auto seed = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() % solve::SeedCount);
    Apply(Session.NewChallenge(static_cast<solve::TLevel>(*level), seed));
}

void TFormPento::DailyChallenge1Click(QObject*)
{
    Apply(Session.DailyChallenge());
}

void TFormPento::ChallengeCode1Click(QObject*)
{
    if (Game.Closed())
        return;
    if (const std::optional<QString> code = InputBox(ChallengeCodeCaption(), ChallengeCodeLabel()))
        Apply(Session.ChallengeCode(code->toStdString()));
}

void TFormPento::ShowChallenge()
{
    const QString text = Game.Challenge.empty() ? QString()
                         : Game.Daily.empty()   ? ChallengeLabelText(QString::fromStdString(Game.Challenge))
                                                : DailyLabelText(QString::fromStdString(Game.Challenge),
                                                                 QString::fromStdString(Game.Daily));
    if (LabelChallenge->text() != text)
        LabelChallenge->setText(text);
    LabelChallenge->setVisible(!text.isEmpty());
    for (int index = 0; index < pento::PieceCount; ++index)
        if (TToolButton* b = PieceButton(index))
            b->SetLocked(Game.Locked >> index & 1);
}

// ---- the store and the solutions found ---------------------------------------

void TFormPento::Notice(const QString& text)
{
    StatusBar->showMessage(text);
}

void TFormPento::OpenStore()
{
    if (storeOpened || Game.Closed())
        return;
    storeOpened = true;
    Store = std::make_unique<store::TStore>(DataFolder());
    const store::TOpened opened = Store->Open();
    if (!opened.KeptAs.isEmpty())
        Notice(UnreadableText(QFileInfo(opened.KeptAs).fileName()));
    const store::TLoaded loaded = Store->LoadGame();
    if (loaded.Dropped)
        Notice(UnreadableText(QFileInfo(loaded.KeptAs).fileName()));
    Session.Record = ports.get();
    if (loaded.Game)
        Apply(Session.Resume(*loaded.Game));
    Apply(Session.SaveNow());
    if (opened.Result == store::TOpenResult::CannotWrite)
        Notice(CannotSaveText(QDir::toNativeSeparators(DataFolder())));
}

void TFormPento::Solutions1Click(QObject*)
{
    if (Game.Closed())
        return;
    if (!DlgSolutions) {
        DlgSolutions = new TDlgSolutions(this);
        connect(DlgSolutions, &TDlgSolutions::Chosen, this, [this](int number) { Apply(Session.PutSolution(number)); });
    }
    tables->Retry();
    UpdateSolutions();
    DlgSolutions->show();
    DlgSolutions->raise();
    DlgSolutions->activateWindow();
}

void TFormPento::UpdateSolutions()
{
    if (!DlgSolutions || Game.Closed())
        return;
    std::vector<int> numbers;
    std::optional<std::int64_t> best;
    if (Store) {
        for (const store::TFind& f : Store->Finds(Game.Grid))
            numbers.push_back(f.Number);
        if (const auto fastest = Store->BestTime(Game.Grid))
            best = fastest->Ms;
    }
    // Without the table yet, the pictures come when it is ready.
    const auto table = Game.Grid.Playable() ? tables->Table(Game.Grid) : nullptr;
    DlgSolutions->SetFinds(Game.Grid, std::move(numbers), table, best);
}

// ---- the menu ----------------------------------------------------------------

void TFormPento::BuildMenu()
{
    MainMenu1 = menuBar();
    auto hint = [this](QAction* a) {
        if (a)
            SetStatus(a->statusTip());
    };
    connect(MainMenu1, &QMenuBar::hovered, this, hint);
    // Captions and hints are kept untranslated, to be worded in the language of the moment.
    auto item = [this](QMenu* menu, const char* objectName, const char* caption, const char* tip,
                       void (TFormPento::*handler)(QObject*)) {
        QAction* a = menu->addAction(QString());
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(this); });
        a->setObjectName(QLatin1String(objectName));
        menuWords.push_back({a, caption, tip});
        return a;
    };
    auto menu = [this, hint](const char* caption, const char* tip) {
        QMenu* m = MainMenu1->addMenu(QString());
        connect(m, &QMenu::hovered, this, hint);
        menuWords.push_back({m->menuAction(), caption, tip});
        return m;
    };

    Grid1 = menu(QT_TR_NOOP("&Grid"), "");
    // One item a named board, in the table's order; the rectangles, then the 8 x 8 boards.
    for (std::size_t i = 0; i < std::size(GridItems); ++i) {
        const TGridItem& g = GridItems[i];
        if (i > 0 && pento::NamedBoards[i].Board.Rows == 8 && pento::NamedBoards[i - 1].Board.Rows != 8)
            Grid1->addSeparator();
        QAction* a = item(Grid1, g.Object, g.Caption, QT_TR_NOOP("New grid size"), g.Handler);
        a->setCheckable(true);
        this->*g.Item = a;
    }
    N8x8Holes1 = item(Grid1, "N8x8Holes1", QT_TR_NOOP("8x8, &holes of your choice\u2026"), QT_TR_NOOP("Choose four holes, then play"),
                      &TFormPento::N8x8Holes1Click);
    N8x8Holes1->setCheckable(true);

    Manipulate1 = menu(QT_TR_NOOP("&Manipulate"), QT_TR_NOOP("Manipulate the pentomino that is selected"));
    Rotate1 = item(Manipulate1, "Rotate1", QT_TR_NOOP("&Rotate"), QT_TR_NOOP("Rotate it by 90\u00b0 clockwise"), &TFormPento::Rotate1Click);
    Flip1 = item(Manipulate1, "Flip1", QT_TR_NOOP("&Flip"), QT_TR_NOOP("Flip it horizontally by 180\u00b0"), &TFormPento::Flip1Click);
    Remove1 = item(Manipulate1, "Remove1", QT_TR_NOOP("Remo&ve"), QT_TR_NOOP("Remove from the grid"), &TFormPento::Remove1Click);

    Play1 = menu(QT_TR_NOOP("&Play"), "");
    Undo1 = item(Play1, "Undo1", QT_TR_NOOP("&Undo"), QT_TR_NOOP("Take back the last move"), &TFormPento::Undo1Click);
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = item(Play1, "Redo1", QT_TR_NOOP("&Redo"), QT_TR_NOOP("Make the move taken back again"), &TFormPento::Redo1Click);
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Restart1 = item(Play1, "Restart1", QT_TR_NOOP("Res&tart"), QT_TR_NOOP("Take every piece off the board"), &TFormPento::Restart1Click);
    Play1->addSeparator();
    Hint1 = item(Play1, "Hint1", QT_TR_NOOP("&Hint"), QT_TR_NOOP("Put one more piece down where a solution has it"),
                 &TFormPento::Hint1Click);
    Hint1->setShortcut(QKeySequence(Qt::Key_H));
    Solve1 = item(Play1, "Solve1", QT_TR_NOOP("&Solve"), QT_TR_NOOP("Fill the board with a solution that keeps the pieces on it"),
                  &TFormPento::Solve1Click);
    WaysToFinish1 = item(Play1, "WaysToFinish1", QT_TR_NOOP("Show &ways to finish"),
                         QT_TR_NOOP("Count the ways to finish the board after every move"), &TFormPento::WaysToFinish1Click);
    WaysToFinish1->setCheckable(true);
    CopyBoard1 = item(Play1, "CopyBoard1", QT_TR_NOOP("&Copy board"), QT_TR_NOOP("Copy the board as text, as fivora-solve reads it"),
                      &TFormPento::CopyBoard1Click);
    CopyBoard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteBoard1 = item(Play1, "PasteBoard1", QT_TR_NOOP("&Paste board"),
                       QT_TR_NOOP("Put the board copied as text on the board, its pieces and holes with it"),
                       &TFormPento::PasteBoard1Click);
    PasteBoard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    ShowTimer1 = item(Play1, "ShowTimer1", QT_TR_NOOP("Show &timer"), QT_TR_NOOP("Show the time spent on this board since it was last empty"),
                      &TFormPento::ShowTimer1Click);
    ShowTimer1->setCheckable(true);
    ShowLetters1 = item(Play1, "ShowLetters1", QT_TR_NOOP("Show &letters"), QT_TR_NOOP("Show each piece's letter on every square of it"),
                        &TFormPento::ShowLetters1Click);
    ShowLetters1->setCheckable(true);
    Solutions1 = item(Play1, "Solutions1", QT_TR_NOOP("Solutions &found"),
                      QT_TR_NOOP("The solutions of this board you have found, each to put on the board"),
                      &TFormPento::Solutions1Click);
    Solutions1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Play1->addSeparator();
    NewChallenge1 = item(Play1, "NewChallenge1", QT_TR_NOOP("&New challenge\u2026"),
                         QT_TR_NOOP("Some pieces locked on this board, the others to place: one way to finish"),
                         &TFormPento::NewChallenge1Click);
    NewChallenge1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    DailyChallenge1 = item(Play1, "DailyChallenge1", QT_TR_NOOP("&Daily challenge"), QT_TR_NOOP("Today's challenge, the same for every player"),
                           &TFormPento::DailyChallenge1Click);
    ChallengeCode1 = item(Play1, "ChallengeCode1", QT_TR_NOOP("Challenge from c&ode\u2026"), QT_TR_NOOP("The challenge a code names"),
                          &TFormPento::ChallengeCode1Click);

    Help1 = menu(QT_TR_NOOP("&Help"), "");
    HowToPlay1 = item(Help1, "HowToPlay1", QT_TR_NOOP("&How to play"), QT_TR_NOOP("The goal, the mouse buttons, the keys and the menus"),
                      &TFormPento::HowToPlay1Click);
    HowToPlay1->setShortcut(QKeySequence(Qt::Key_F1));
    Language1 = Help1->addMenu(QString());
    connect(Language1, &QMenu::hovered, this, hint);
    menuWords.push_back({Language1->menuAction(), QT_TR_NOOP("&Language"), QT_TR_NOOP("The language of the game")});
    auto* languages = new QActionGroup(this);
    for (const TLanguage& l : Languages()) {
        // Each language by its own name; only "System" is worded in the current one.
        QAction* a = Language1->addAction(QString::fromUtf8(l.Name));
        a->setCheckable(true);
        a->setData(QString::fromLatin1(l.Code));
        languages->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { LanguageClick(a); });
        if (l.Code == std::string_view("system"))
            menuWords.push_back({a, l.Name, ""});
        LanguageItems.push_back(a);
    }
    About1 = item(Help1, "About1", QT_TR_NOOP("&About"), QT_TR_NOOP("About this software"), &TFormPento::About1Click);
    WordMenu();
}

void TFormPento::WordMenu()
{
    for (const TMenuWords& w : menuWords) {
        // The grid sizes are digits in every language.
        w.Item->setText(w.Caption[0] == '&' && w.Caption[1] >= '0' && w.Caption[1] <= '9' ? QString::fromUtf8(w.Caption)
                                                                                              : tr(w.Caption));
        w.Item->setStatusTip(*w.Hint ? tr(w.Hint) : QString());
    }
}

// ---- what the window keeps, and the time on the board ------------------------

void TFormPento::LoadSettings()
{
    clockTicks = new QTimer(this);
    clockTicks->setInterval(1000);
    connect(clockTicks, &QTimer::timeout, this, [this] { TickClock(); });

    settings = OpenSettings();
    if (const auto board = pento::ParseBoardKey(settings->value("board").toString().toStdString());
        board && board->Playable()) {
        Game.ChangeGrid(*board);
        BoardChanged();
    }
    WaysToFinish1->setChecked(settings->value("waysToFinish", false).toBool());
    Session.SetWaysToFinish(WaysToFinish1->isChecked());
    ShowTimer1->setChecked(settings->value("showTimer", false).toBool());
    LabelTimer->setVisible(ShowTimer1->isChecked());
    ShowLetters1->setChecked(settings->value("showLetters", false).toBool());
    Game.ShowLetters = ShowLetters1->isChecked();
    languageChosen = settings->value("language", QStringLiteral("system")).toString();
    CheckLanguageItem();
    // The window opens in the language kept; every window hears of it.
    ApplyLanguage(languageChosen);

    // The saved place, or the first one; either may not fit the screen the
    // window opens on.
    QRect frame(settings->value("window/x", 428).toInt(), settings->value("window/y", 161).toInt(),
                settings->value("window/width", width()).toInt(), settings->value("window/height", height()).toInt());
    frame.setSize(frame.size().expandedTo(minimumSizeHint()).expandedTo(size()));
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        frame = FitOnScreen(frame, screen->availableGeometry());
    resize(frame.size());
    move(frame.topLeft());
}

void TFormPento::SaveSettings()
{
    if (!settings)
        return;
    settings->setValue("board", QString::fromStdString(pento::BoardKey(Game.Grid)));
    settings->setValue("waysToFinish", WaysToFinish1->isChecked());
    settings->setValue("showTimer", ShowTimer1->isChecked());
    settings->setValue("showLetters", ShowLetters1->isChecked());
    settings->setValue("language", languageChosen);
    settings->setValue("window/x", x());
    settings->setValue("window/y", y());
    settings->setValue("window/width", width());
    settings->setValue("window/height", height());
}

void TFormPento::ShowTimer1Click(QObject*)
{
    LabelTimer->setVisible(ShowTimer1->isChecked());
    TickClock();
    SaveSettings();
}

void TFormPento::ShowLetters1Click(QObject*)
{
    // After the close there are no pieces to letter.
    if (Game.Closed()) {
        ShowLetters1->setChecked(Game.ShowLetters);
        return;
    }
    Game.ShowLetters = ShowLetters1->isChecked();
    // The board looks new but is the same: its notes, pending hint and
    // outline stay.
    pictureVersion = -1;
    MakeIcons();
    client->update();
    carriedLayer->update();
    SaveSettings();
}

void TFormPento::CheckLanguageItem()
{
    for (QAction* a : LanguageItems)
        a->setChecked(a->data().toString() == languageChosen);
}

void TFormPento::LanguageClick(QAction* item)
{
    if (Game.Closed()) {
        CheckLanguageItem();
        return;
    }
    languageChosen = item->data().toString();
    CheckLanguageItem();
    ApplyLanguage(languageChosen);
    // Every window worded anew before the next event, not when the posted
    // change comes round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    SaveSettings();
}

void TFormPento::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !Game.Closed())
        Apply(Session.SetActive(isActiveWindow()));
    // Everything the window says, in the new language.
    if (event->type() == QEvent::LanguageChange && ToolBar && PieceButton(0) && !Game.Closed())
        WordWindow();
    QMainWindow::changeEvent(event);
}

void TFormPento::TickClock()
{
    Apply(Session.Tick());
    LabelTimer->setText(TimeText(Game.ElapsedMs));
}
