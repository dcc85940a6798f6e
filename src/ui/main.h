// The main window: menu, piece toolbar, the painted board and the status bar.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QStatusBar>
#include <QString>

#include "pento/Game.h"
#include "play/Session.h"
#include "ui/ClientArea.h"
#include "ui/ToolButton.h"

namespace store {
class TStore;
}

class QAction;
class QMenu;
class TDlgSolutions;
class QSettings;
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
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void FormClose(QObject* Sender);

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
    // The toolbar component number of piece index's button: the buttons are
    // created from the last piece to the first. The mapping is its own inverse.
    static int ButtonNumber(int index) { return pento::PieceCount - 1 - index; }
    TToolButton* PieceButton(int index) const { return ToolBar->Components(ButtonNumber(index)); }
    // Keeps the toolbar along the client area's top edge and the status bar
    // along its bottom edge.
    void LayOutBars() override;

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
    QAction* N8x8Centre1 = nullptr;
    QAction* N8x8NoCorners1 = nullptr;
    QAction* N8x8FourHoles1 = nullptr;
    QAction* N8x8Holes1 = nullptr;
    QMenu* Play1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* Restart1 = nullptr;
    QAction* Hint1 = nullptr;
    QAction* Solve1 = nullptr;
    QAction* WaysToFinish1 = nullptr;
    QAction* CopyBoard1 = nullptr;
    QAction* PasteBoard1 = nullptr;
    QAction* ShowTimer1 = nullptr;
    QAction* ShowLetters1 = nullptr;
    QMenu* Language1 = nullptr;
    // System, English, Français, Deutsch, Español.
    std::vector<QAction*> LanguageItems;
    QAction* Solutions1 = nullptr;
    QAction* NewChallenge1 = nullptr;
    QAction* DailyChallenge1 = nullptr;
    QAction* ChallengeCode1 = nullptr;
    // The code of the challenge on the board, in the status bar.
    QLabel* LabelChallenge = nullptr;
    // The local date; a test may set its own.
    std::function<QDate()> Today;
    // The non-modal window of the solutions found, made the first time it is asked for.
    TDlgSolutions* DlgSolutions = nullptr;
    // What the game keeps: opened once the window has shown, null before
    // and when the data folder cannot be opened at all.
    std::unique_ptr<store::TStore> Store;
    // Opens the store and puts the saved game on the board, saying once
    // what could not be read or cannot be written.
    void OpenStore();
    // The time on this board, in the status bar while Show timer is on.
    QLabel* LabelTimer = nullptr;
    // Milliseconds from any fixed moment; a test may set its own clock.
    std::function<std::int64_t()> Clock;
    // Brings the time on the board up to now and shows it; runs every second.
    void TickClock();
    // The player's answers to the session's questions.
    bool Confirm(play::TQuestion question);
    // The status bar's own section at its right: solved, ways to finish.
    QLabel* LabelFinish = nullptr;
    QAction* HowToPlay1 = nullptr;
    // The non-modal help window, made the first time it is asked for.
    TDlgHowToPlay* DlgHowToPlay = nullptr;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    // Words the menu, the labels, the tooltips and what a screen reader reads
    // in the language of the moment.
    void WordMenu();
    void WordWindow();
    void WordDropZone();
    // The piece buttons' icons: each piece drawn small, with its letter
    // large over it when letters are shown.
    void MakeIcons();
    // What a screen reader reads of the board and of each piece button.
    void WordAccessible();
    // Shows what a command changed. `carriedBefore` is where the carried
    // piece showed before it.
    void Apply(const play::TChange& change, const QRect& carriedBefore = QRect());
    // Everything shown anew, as after a change of language.
    void ApplyAll();
    QRect CarriedRect() const;
    void UpdateBoardPicture();
    void SyncButtons();
    void PlaceDropZone();
    // Widens and heightens the window, never narrows it, so the board, the
    // drop zone label and the status bar fit the client area, up to the
    // size of the screen; on a smaller screen the client area scrolls.
    void FitBoard();
    // The status bar's section: the session's note, worded.
    void ShowFinish();
    // Starts an empty game on the board (the hole chooser's when choose is
    // set), once the player said OK to "Change grid ?".
    void GridCommand(const pento::TBoard& board, bool choose = false);
    void CheckGridItem();
    // The item of a named board: starts an empty game on that board.
    void GridItemClick(QObject* Sender);

public:
    struct TGridItem {
        QAction* TFormPento::*Item;
        const char* Object;
        const char* Caption;
        void (TFormPento::*Handler)(QObject*);
    };
    static const TGridItem GridItems[7];

private:
    // After a change of board: the drop zone, the window's size, the marks.
    void BoardChanged();
    void SetStatus(const QString& text);
    // The preferences, read at start and written as they change.
    void LoadSettings();
    void SaveSettings();
    // The challenge's code in the status bar, and the locked pieces' buttons.
    void ShowChallenge();
    void UpdateSolutions();
    // Says a word about the store in the status bar.
    void Notice(const QString& text);
    const QString& StatusFor(int index, bool manipulate);

    QWidget* client = nullptr;
    TCarriedLayer* carriedLayer = nullptr;
    std::unique_ptr<QSettings> settings;
    struct TMenuWords {
        QAction* Item;
        const char* Caption;
        const char* Hint;
    };
    std::vector<TMenuWords> menuWords;
    bool storeOpened = false;
    bool storeQueued = false;
    // The Help > Language item chosen: "system", "en", "fr"...; its item checked.
    QString languageChosen = QStringLiteral("system");
    void CheckLanguageItem();
    QTimer* clockTicks = nullptr;
    // The frame and the placed pieces, redrawn only when they change, so a
    // move repaints just the squares the carried piece leaves and enters.
    QPixmap boardPicture;
    unsigned pictureVersion = 0;
    unsigned pictureMarks = 0;
    // Status texts by piece, built the first time they are shown.
    QString takeTexts[pento::PieceCount];
    QString manipulateTexts[pento::PieceCount];
};

extern TFormPento* FormPento;
