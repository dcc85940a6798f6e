// The main window: menu, piece toolbar, the painted board and the status bar.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include <QDate>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "pento/Game.h"
#include "play/Session.h"
#include "store/Store.h"
#include "ui/BoardPicture.h"
#include "ui/ClientArea.h"
#include "ui/Menus.h"
#include "ui/PieceBar.h"
#include "ui/Preferences.h"
#include "ui/QuitWaitBox.h"
#include "ui/StatusBar.h"

namespace store {
class TKeeper;
struct TPending;
}

class QAction;
class TDlgSolutions;
class QTimer;
class TDlgHowToPlay;
class TTableBuilder;
class TFormPorts;

// The window owns a session; each handler turns one Qt event into one
// command of it and shows the change the command reports.
class TFormPento final : public QMainWindow, public TClientEvents {
    Q_OBJECT
    // What the session asks of the outside, made before it.
    std::unique_ptr<TFormPorts> ports;
    TTableBuilder* tables = nullptr;

public:
    explicit TFormPento(QWidget* owner = nullptr);
    ~TFormPento() override;

    // Builds the window and runs its create event, as the application does.
    static TFormPento* CreateForm();

    void FormCreate(QObject* Sender);
    void FormPaint(QPainter& painter, const QRect& dirty) override;
    void PaintCarriedLayer(QPainter& painter) override;
    // After "Do you want to quit ?", the game is saved; when a write fails
    // meanwhile, the window asks whether to wait for what waits (the close
    // goes on once it is made) or to quit without it.
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void FormClose(QObject* Sender);
    // Closes the window without a question, as a signal to end asks: the game saved, EndGrace for what waits to be written, what is
    // still left said lost in the log.
    void EndSession();
    // The session manager asks for what the program holds (at a logout, or
    // a checkpoint of the session): the game saved and its writes given
    // EndGrace, the window left open; the end, if it comes, follows.
    void CommitData();
    // How often a quit looks whether its save failed, and how long an end
    // without questions waits for what waits.
    static constexpr std::chrono::milliseconds QuitMoment{50};
    static constexpr std::chrono::milliseconds EndGrace{3000};
    // Where the program's log lines go: standard error; a test may set its own.
    std::function<void(const QString&)> Log;

    void ToolButtonClick(QObject* Sender);
    void ToolButtonMouseMove(QObject* Sender);
    void FormMouseDown(QObject* Sender, pento::TMouseButton Button, bool DoubleClick, int X, int Y) override;
    void FormMouseMove(QObject* Sender, int X, int Y) override;
    void FormKeyDown(QObject* Sender, int Key, pento::TShiftState Shift) override;
    void Rotate1Click(QObject* Sender);
    void Flip1Click(QObject* Sender);
    void Remove1Click(QObject* Sender);

    void N3x201Click(QObject* Sender);
    void N4x151Click(QObject* Sender);
    void N5x121Click(QObject* Sender);
    void N6x101Click(QObject* Sender);
    void N8x8Centre1Click(QObject* Sender);
    void N8x8NoCorners1Click(QObject* Sender);
    void N8x8FourHoles1Click(QObject* Sender);
    void N8x8Holes1Click(QObject* Sender);
    void Undo1Click(QObject* Sender);
    void Redo1Click(QObject* Sender);
    void Restart1Click(QObject* Sender);
    void Hint1Click(QObject* Sender);
    void Solve1Click(QObject* Sender);
    void WaysToFinish1Click(QObject* Sender);
    void CopyBoard1Click(QObject* Sender);
    void PasteBoard1Click(QObject* Sender);
    void ShowTimer1Click(QObject* Sender);
    void ShowLetters1Click(QObject* Sender);
    void LanguageClick(QAction* Item);
    void Solutions1Click(QObject* Sender);
    void NewChallenge1Click(QObject* Sender);
    void DailyChallenge1Click(QObject* Sender);
    void ChallengeCode1Click(QObject* Sender);
    void HowToPlay1Click(QObject* Sender);
    void About1Click(QObject* Sender);

    // The flow of the game, and the game it owns: board, pieces, carrying
    // state and history.
    play::TSession Session;
    pento::TPentoGame& Game;

    QWidget* Client() const { return client; }
    // Keeps the toolbar along the client area's top edge and the status bar
    // along its bottom edge.
    void LayOutBars() override;

    // Components, by the names the form description gives them; the menus'
    // items are the menu's, the status bar's sections the status bar's.
    std::unique_ptr<TMainMenu> Menu;
    TPieceBar* ToolBar = nullptr;
    TStatusBar* StatusBar = nullptr;
    QLabel* LabelDropzone = nullptr;
    // The local date; a test may set its own.
    std::function<QDate()> Today;
    // The non-modal window of the solutions found, made the first time it is asked for.
    TDlgSolutions* DlgSolutions = nullptr;
    // What the game keeps, opened with the window; null only while it opens.
    store::TKeeper* Store = nullptr;
    // Puts the saved game on the board, saying once what could not be read
    // or cannot be written.
    void OpenStore();
    // The keeper's writes stalled or went through, or it opened the file late.
    void StoreChanged();
    // Milliseconds from any fixed moment; a test may set its own clock.
    std::function<std::int64_t()> Clock;
    // Brings the time on the board up to now and shows it; runs every second.
    void TickClock();
    // The non-modal help window, made the first time it is asked for.
    TDlgHowToPlay* DlgHowToPlay = nullptr;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Each menu item to its handler.
    void ConnectMenu();
    // Words the menu, the labels, the tooltips and what a screen reader reads
    // in the language of the moment.
    void WordWindow();
    void WordDropZone();
    // What a screen reader reads of the board and of each piece button.
    void WordAccessible();
    // Shows what a command changed. `carriedBefore` is where the carried
    // piece showed before it.
    void Apply(const play::TChange& change, const QRect& carriedBefore = QRect());
    // Everything shown anew, as after a change of language.
    void ApplyAll();
    QRect CarriedRect() const;
    void PlaceDropZone();
    // Widens and heightens the window, never narrows it, so the board, the
    // drop zone label and the status bar fit the client area, up to the
    // size of the screen; on a smaller screen the client area scrolls.
    void FitBoard();
    // Starts an empty game on the board (the hole chooser's when choose is
    // set), once the player said OK to "Change grid ?".
    void GridCommand(const pento::TBoard& board, bool choose = false);
    // The item of a named board: starts an empty game on that board.
    void GridItemClick(const QAction* item);
    // After a change of board: the drop zone, the window's size, the marks.
    void BoardChanged();
    // Whether the quit's save was made; false once a write failed.
    bool SavedForQuit();
    // The quit's question whether to wait for the writes, and its answer.
    void AskToWait();
    void QuitAnswered(TQuitWaitBox::TAnswer answer);
    // The log's line of what an end without it lost.
    void SayLost(const store::TPending& lost);
    // The preferences, read at start and written as they change.
    void LoadSettings();
    void SaveSettings();
    // The challenge's code in the status bar, and the locked pieces' buttons.
    void ShowChallenge();
    void UpdateSolutions();
    const QString& StatusFor(int index, bool manipulate);

    // How the window's close goes on: asked first, or as answered when the
    // writes waited, or without questions.
    enum class TQuit { Ask, Saved, WithoutThem, Ending };
    TQuit quit = TQuit::Ask;
    QPointer<TQuitWaitBox> quitWait;
    QWidget* client = nullptr;
    TCarriedLayer* carriedLayer = nullptr;
    std::unique_ptr<store::TKeeper> keeper;
    store::TOpened opened;
    TKeptPreferences preferences;
    // The level of the last new challenge, offered first for the next.
    int challengeLevel = 0;
    TPreferences SavedPreferences() const;
    // The Help > Language item chosen: "system", "en", "fr"...; its item checked.
    QString languageChosen = QStringLiteral("system");
    QTimer* clockTicks = nullptr;
    TBoardPicture boardPicture;
    // Status texts by piece, built the first time they are shown.
    QString takeTexts[pento::PieceCount];
    QString manipulateTexts[pento::PieceCount];
};

extern TFormPento* FormPento;
