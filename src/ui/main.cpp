// The main window: its layout, its closing, and the handlers of every user
// action, each handing one command to the session and showing what changed.
#include "ui/main.h"

#include <algorithm>
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QScrollArea>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>

#include "play/StoreNote.h"
#include "store/Keeper.h"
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
      ports(std::make_unique<TFormPorts>(Clock, Today, Store)),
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
    Menu = std::make_unique<TMainMenu>(menuBar(), [this](const QString& hint) { StatusBar->SetStatus(hint); });
    ConnectMenu();

    ToolBar = new TPieceBar(client);
    connect(ToolBar, &TPieceBar::ButtonClicked, this, &TFormPento::ToolButtonClick);
    connect(ToolBar, &TPieceBar::ButtonMouseMoved, this, &TFormPento::ToolButtonMouseMove);

    // A section's text changed: the status bar as tall as it now needs.
    StatusBar = new TStatusBar(client, [this] { LayOutBars(); });
    Today = [] { return QDate::currentDate(); };
    Clock = SteadyClock;
    Log = [](const QString& line) { std::fprintf(stderr, "fivora: %s\n", line.toLocal8Bit().constData()); };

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
    clockTicks = new QTimer(this);
    clockTicks->setInterval(1000);
    connect(clockTicks, &QTimer::timeout, this, [this] { TickClock(); });
    LoadSettings();
    OpenStore();
    client->setFocus();
}

void TFormPento::LayOutBars()
{
    if (carriedLayer)
        carriedLayer->setGeometry(client->rect());
    if (ToolBar)
        ToolBar->setGeometry(0, 0, client->width(), ToolBar->height());
    if (StatusBar) {
        const int height = StatusBar->HeightFor(client->width());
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
    // What waits is written before the window goes, for a while at most.
    Store = nullptr;
    keeper.reset();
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
    Menu->CheckGrid(Game.Grid, Game.ChoosingHoles());
    PlaceDropZone();
    ToolBar->MakeButtons(Game);
    WordWindow();
    ApplyAll();
}

void TFormPento::WordAccessible()
{
    ToolBar->WordAccessible(Game);
    const QString board = Game.Closed() ? QString() : BoardAccessibleName(Game.Rows, Game.Cols, Game.PlacedList.Count());
    if (client->accessibleName() != board)
        client->setAccessibleName(board);
    if (client->accessibleDescription() != StatusBar->LabelFinish->text())
        client->setAccessibleDescription(StatusBar->LabelFinish->text());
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
    Menu->Word();
    WordDropZone();
    PlaceDropZone();
    FitBoard();
    ToolBar->WordTips();
    for (int index = 0; index < pento::PieceCount; ++index) {
        takeTexts[index].clear();
        manipulateTexts[index].clear();
    }
    if (!StatusBar->currentMessage().isEmpty())
        StatusBar->clearMessage();
    ApplyAll();
    UpdateSolutions();
}

void TFormPento::FormPaint(QPainter& painter, const QRect& dirty)
{
    if (Game.Closed())
        return;
    boardPicture.Paint(painter, dirty, Game, client->devicePixelRatioF());
}

void TFormPento::PaintCarriedLayer(QPainter& painter)
{
    TQtCanvas canvas(painter);
    Game.PaintCarried(canvas);
}

void TFormPento::FormCloseQuery(QObject*, bool& CanClose)
{
    if (quit == TQuit::Ask)
        CanClose = MessageBox(QuitText(), QuitCaption(), pento::MB_OKCANCEL | pento::MB_ICONQUESTION) == pento::IDOK;
    // Answered already, or a logout or a signal came while the question showed.
    if (quit != TQuit::Ask) {
        CanClose = true;
        return;
    }
    if (!CanClose)
        return;
    SaveSettings();
    Apply(Session.SaveNow());
    if (!keeper || SavedForQuit())
        return;
    CanClose = false;
    AskToWait();
}

// A save takes a millisecond, on a busy disk longer: it is waited for, up to
// CloseWait. Only a save that failed is asked about.
bool TFormPento::SavedForQuit()
{
    const auto until = std::chrono::steady_clock::now() + keeper->CloseWait;
    while (!keeper->Flush(QuitMoment))
        if (keeper->Stalled() || std::chrono::steady_clock::now() >= until)
            return false;
    return true;
}

void TFormPento::AskToWait()
{
    quitWait = new TQuitWaitBox(this, *keeper);
    connect(quitWait, &TQuitWaitBox::Answered, this, &TFormPento::QuitAnswered);
    quitWait->open();
}

void TFormPento::QuitAnswered(TQuitWaitBox::TAnswer answer)
{
    // Wait: the window plays on, and the next close asks again.
    if (answer == TQuitWaitBox::TAnswer::Wait || quit != TQuit::Ask)
        return;
    quit = answer == TQuitWaitBox::TAnswer::Saved ? TQuit::Saved : TQuit::WithoutThem;
    // Once the box has gone.
    QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
}

void TFormPento::FormClose(QObject*)
{
    SaveSettings();
    tables->Cancel();
    Apply(Session.Close());
    if (!keeper)
        return;
    // The next start reads what this one kept: wait for it, for a while at most.
    if (quit != TQuit::WithoutThem)
        keeper->Flush(quit == TQuit::Ending ? EndGrace : keeper->CloseWait);
    // No writer outlives the close; what it could not make is said.
    if (const store::TPending lost = keeper->Abandon(); !lost.Empty())
        SayLost(lost);
}

void TFormPento::SayLost(const store::TPending& lost)
{
    Log(QuitWithoutSavingText(lost.Finds, lost.Challenges, lost.Preferences, lost.Game));
}

void TFormPento::EndSession()
{
    if (Game.Closed())
        return;
    quit = TQuit::Ending;
    // Nobody is there to answer: the boxes shown close unanswered.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && window->isModal())
            window->close();
    close();
}

void TFormPento::CommitData()
{
    if (Game.Closed())
        return;
    Apply(Session.SaveNow());
    if (keeper)
        keeper->Flush(EndGrace);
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
    // An end without questions may have closed the game while the question showed.
    if (!Game.Closed())
        FormClose(this);
    event->accept();
}

bool TFormPento::event(QEvent* event)
{
    // Hints of the controls under the mouse go to the status bar.
    if (event->type() == QEvent::StatusTip) {
        StatusBar->SetStatus(static_cast<QStatusTipEvent*>(event)->tip());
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
        ToolBar->ShowDown(Game);
    }
    if (change.History || change.Pieces) {
        Menu->Undo1->setEnabled(Game.CanUndo());
        Menu->Redo1->setEnabled(Game.CanRedo());
    }
    if (change.Note)
        StatusBar->ShowNote(NoteText(Session.Note()));
    if (change.Pieces || change.Note)
        WordAccessible();
    if (change.Record)
        UpdateSolutions();
    if (change.Clock) {
        StatusBar->LabelTimer->setText(TimeText(Game.ElapsedMs));
        if (Session.ClockRunning() != clockTicks->isActive())
            Session.ClockRunning() ? clockTicks->start() : clockTicks->stop();
    }
    // Why a step did nothing; what the status bar said of the piece put
    // down ends with it.
    if (change.Miss != pento::TPentoGame::TMiss::None)
        StatusBar->SetStatus(MissText(change.Miss, change.MissPiece));
    else if (change.Stale && !Game.Carrying && !StatusBar->currentMessage().isEmpty())
        StatusBar->clearMessage();
    if (change.StoreNote)
        StatusBar->ShowStoreNote(StoreNoteText(Session.StoreNote(), QDir::toNativeSeparators(DataFolder())));
}

void TFormPento::ApplyAll()
{
    play::TChange all = Session.Refresh();
    all.Board = all.Pieces = all.History = all.Note = all.Clock = true;
    Apply(all);
}

void TFormPento::PlaceDropZone()
{
    LabelDropzone->move(Game.DropZoneLeft(), LabelDropzone->y());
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
    StatusBar->SetStatus(Game.Locked >> n & 1 ? LockedText(n) : StatusFor(n, false));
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
        StatusBar->SetStatus(StatusFor(Game.Current->Index, true));
}

void TFormPento::FormKeyDown(QObject*, int Key, pento::TShiftState Shift)
{
    const QRect before = CarriedRect();
    const play::TChange change = Session.KeyDown(Key, Shift);
    Apply(change, before);
    // A piece taken by its letter is named as one taken with the mouse.
    if (change.Miss == pento::TPentoGame::TMiss::None && Game.Carrying && !Game.Closed())
        StatusBar->SetStatus(StatusFor(Game.Current->Index, true));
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
    Menu->CheckGrid(Game.Grid, Game.ChoosingHoles());
}

void TFormPento::BoardChanged()
{
    PlaceDropZone();
    FitBoard();
    Menu->CheckGrid(Game.Grid, Game.ChoosingHoles());
    UpdateSolutions();
}

void TFormPento::GridItemClick(const QAction* item)
{
    if (const pento::TBoard* board = Menu->BoardOf(item))
        GridCommand(*board);
}

void TFormPento::N3x201Click(QObject*) { GridItemClick(Menu->N3x201); }
void TFormPento::N4x151Click(QObject*) { GridItemClick(Menu->N4x151); }
void TFormPento::N5x121Click(QObject*) { GridItemClick(Menu->N5x121); }
void TFormPento::N6x101Click(QObject*) { GridItemClick(Menu->N6x101); }
void TFormPento::N8x8Centre1Click(QObject*) { GridItemClick(Menu->N8x8Centre1); }
void TFormPento::N8x8NoCorners1Click(QObject*) { GridItemClick(Menu->N8x8NoCorners1); }
void TFormPento::N8x8FourHoles1Click(QObject*) { GridItemClick(Menu->N8x8FourHoles1); }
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

// ---- the solver's commands, and the board as text -----------------------------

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
    Apply(Session.SetWaysToFinish(Menu->WaysToFinish1->isChecked()));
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
    const int last = std::clamp(challengeLevel, 0, solve::LevelCount - 1);
    const std::optional<int> level = ChoiceBox(NewChallengeCaption(), NewChallengeLabel(), LevelTexts(), last);
    if (!level)
        return;
    challengeLevel = *level;
    SaveSettings();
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
    StatusBar->ShowChallenge(Game.Challenge.empty() ? QString()
                             : Game.Daily.empty()   ? ChallengeLabelText(QString::fromStdString(Game.Challenge))
                                                    : DailyLabelText(QString::fromStdString(Game.Challenge),
                                                                     QString::fromStdString(Game.Daily)));
    ToolBar->ShowLocked(Game.Locked);
}

// ---- the store and the solutions found ---------------------------------------

void TFormPento::OpenStore()
{
    if (Game.Closed() || !keeper)
        return;
    const store::TLoaded loaded = keeper->LoadGame();
    Store = keeper.get();
    Session.Record = ports.get();
    // A game read back is as kept; any other is kept at once.
    const play::TChange resumed = loaded.Game ? Session.Resume(*loaded.Game) : play::TChange{};
    Apply(resumed.Board ? resumed : Session.SaveNow());
    Apply(Session.StoreOpened(play::StoreNoteOf(opened, loaded)));
}

void TFormPento::StoreChanged()
{
    if (!keeper || Game.Closed())
        return;
    // A file that could not be written at the start, opened at last: what
    // its opening found is said as at a start.
    if (const std::optional<store::TOpened> late = keeper->LateOpened(); late && !late->KeptAs.empty())
        Apply(Session.StoreOpened(play::StoreNoteOf(*late, {})));
    Apply(Session.StoreStalled(keeper->Stalled()));
    UpdateSolutions();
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

void TFormPento::ConnectMenu()
{
    const std::pair<QAction* TMainMenu::*, void (TFormPento::*)(QObject*)> handlers[] = {
        {&TMainMenu::N3x201, &TFormPento::N3x201Click},
        {&TMainMenu::N4x151, &TFormPento::N4x151Click},
        {&TMainMenu::N5x121, &TFormPento::N5x121Click},
        {&TMainMenu::N6x101, &TFormPento::N6x101Click},
        {&TMainMenu::N8x8Centre1, &TFormPento::N8x8Centre1Click},
        {&TMainMenu::N8x8NoCorners1, &TFormPento::N8x8NoCorners1Click},
        {&TMainMenu::N8x8FourHoles1, &TFormPento::N8x8FourHoles1Click},
        {&TMainMenu::N8x8Holes1, &TFormPento::N8x8Holes1Click},
        {&TMainMenu::Rotate1, &TFormPento::Rotate1Click},
        {&TMainMenu::Flip1, &TFormPento::Flip1Click},
        {&TMainMenu::Remove1, &TFormPento::Remove1Click},
        {&TMainMenu::Undo1, &TFormPento::Undo1Click},
        {&TMainMenu::Redo1, &TFormPento::Redo1Click},
        {&TMainMenu::Restart1, &TFormPento::Restart1Click},
        {&TMainMenu::Hint1, &TFormPento::Hint1Click},
        {&TMainMenu::Solve1, &TFormPento::Solve1Click},
        {&TMainMenu::WaysToFinish1, &TFormPento::WaysToFinish1Click},
        {&TMainMenu::CopyBoard1, &TFormPento::CopyBoard1Click},
        {&TMainMenu::PasteBoard1, &TFormPento::PasteBoard1Click},
        {&TMainMenu::ShowTimer1, &TFormPento::ShowTimer1Click},
        {&TMainMenu::ShowLetters1, &TFormPento::ShowLetters1Click},
        {&TMainMenu::Solutions1, &TFormPento::Solutions1Click},
        {&TMainMenu::NewChallenge1, &TFormPento::NewChallenge1Click},
        {&TMainMenu::DailyChallenge1, &TFormPento::DailyChallenge1Click},
        {&TMainMenu::ChallengeCode1, &TFormPento::ChallengeCode1Click},
        {&TMainMenu::HowToPlay1, &TFormPento::HowToPlay1Click},
        {&TMainMenu::About1, &TFormPento::About1Click},
    };
    for (const auto& [item, handler] : handlers)
        connect((*Menu).*item, &QAction::triggered, this, [this, handler] { (this->*handler)(this); });
    for (QAction* a : Menu->LanguageItems)
        connect(a, &QAction::triggered, this, [this, a] { LanguageClick(a); });
}

// ---- what the window keeps, and the time on the board ------------------------

void TFormPento::LoadSettings()
{
    // Opened with the window: the preferences are in it. A write that has
    // to wait says so from the writer's thread, heard on this one.
    keeper = std::make_unique<store::TKeeper>(
        QFile::encodeName(DataFolder()).toStdString(),
        [this] {
            QMetaObject::invokeMethod(this, [this] { StoreChanged(); }, Qt::QueuedConnection);
        },
        play::SolutionText);
    opened = keeper->Open();
    const TPreferences kept = preferences.Load(*keeper, QPoint(428, 161));
    Menu->WaysToFinish1->setChecked(kept.WaysToFinish);
    Session.SetWaysToFinish(kept.WaysToFinish);
    Menu->ShowTimer1->setChecked(kept.ShowTimer);
    StatusBar->LabelTimer->setVisible(kept.ShowTimer);
    Menu->ShowLetters1->setChecked(kept.ShowLetters);
    Game.ShowLetters = kept.ShowLetters;
    challengeLevel = kept.ChallengeLevel;
    languageChosen = kept.Language;
    Menu->CheckLanguage(languageChosen);
    // The window opens in the language kept; every window hears of it.
    ApplyLanguage(languageChosen);
    // The kept place may not fit the screen the window opens on.
    const QRect frame = PlaceOnScreen(QRect(kept.Place, size()));
    resize(frame.size());
    move(frame.topLeft());
}

TPreferences TFormPento::SavedPreferences() const
{
    return {Menu->WaysToFinish1->isChecked(), Menu->ShowTimer1->isChecked(), Menu->ShowLetters1->isChecked(),
            languageChosen, challengeLevel, pos()};
}

void TFormPento::SaveSettings()
{
    preferences.Save(SavedPreferences());
}

void TFormPento::moveEvent(QMoveEvent* event)
{
    // Kept as it moves: a kill loses no place.
    QMainWindow::moveEvent(event);
    if (isVisible() && !Game.Closed())
        SaveSettings();
}

void TFormPento::ShowTimer1Click(QObject*)
{
    StatusBar->LabelTimer->setVisible(Menu->ShowTimer1->isChecked());
    TickClock();
    SaveSettings();
}

void TFormPento::ShowLetters1Click(QObject*)
{
    // After the close there are no pieces to letter.
    if (Game.Closed()) {
        Menu->ShowLetters1->setChecked(Game.ShowLetters);
        return;
    }
    Game.ShowLetters = Menu->ShowLetters1->isChecked();
    // The board looks new but is the same: its notes, pending hint and
    // outline stay.
    boardPicture.Forget();
    ToolBar->MakeIcons(Game);
    client->update();
    carriedLayer->update();
    SaveSettings();
}

void TFormPento::LanguageClick(QAction* item)
{
    if (Game.Closed()) {
        Menu->CheckLanguage(languageChosen);
        return;
    }
    languageChosen = item->data().toString();
    Menu->CheckLanguage(languageChosen);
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
    if (event->type() == QEvent::LanguageChange && ToolBar && ToolBar->PieceButton(0) && !Game.Closed())
        WordWindow();
    QMainWindow::changeEvent(event);
}

void TFormPento::TickClock()
{
    Apply(Session.Tick());
    StatusBar->LabelTimer->setText(TimeText(Game.ElapsedMs));
}
