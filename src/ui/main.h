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
#include "solve/Advice.h"
#include "solve/Challenge.h"
#include "ui/ToolButton.h"

namespace store {
class TStore;
}

class QAction;
class QMenu;
class TDlgSolutions;
class QSettings;
class QTimer;
class TCarriedLayer;
class TDlgHowToPlay;
class TTableBuilder;

// The window owns a game; each handler turns one Qt event into one call on
// the game and asks for the repaint it needs.
class TFormPento final : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormPento(QWidget* owner = nullptr);
    ~TFormPento() override;

    // Builds the window and runs its create event, as the application does.
    static TFormPento* CreateForm();

    void FormCreate(QObject* Sender);
    // Paints the part `dirty` of the client area: the board frame and the
    // pieces on the board.
    void FormPaint(QPainter& painter, const QRect& dirty);
    // Paints the carried piece, over everything else in the client area.
    void PaintCarriedLayer(QPainter& painter);
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void FormClose(QObject* Sender);

    void ToolButtonClick(QObject* Sender);
    void ToolButtonMouseMove(QObject* Sender);
    void FormMouseDown(QObject* Sender, pento::TMouseButton Button, bool DoubleClick, int X, int Y);
    void FormMouseMove(QObject* Sender, int X, int Y);
    void FormKeyDown(QObject* Sender, int Key, pento::TShiftState Shift);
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

    // The game: board, pieces, carrying state and history.
    pento::TPentoGame Game;

    QWidget* Client() const { return client; }
    // The toolbar component number of piece index's button: the buttons are
    // created from the last piece to the first. The mapping is its own inverse.
    static int ButtonNumber(int index) { return pento::PieceCount - 1 - index; }
    TToolButton* PieceButton(int index) const { return ToolBar->Components(ButtonNumber(index)); }
    // Keeps the toolbar along the client area's top edge and the status bar
    // along its bottom edge.
    void LayOutBars();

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
    // Shows the result of a model action: the repaint it asks for and the
    // piece buttons' Down states. `carriedBefore` is where the carried piece
    // showed before the action.
    void Apply(pento::TRepaint repaint, const QRect& carriedBefore = QRect());
    QRect CarriedRect() const;
    void UpdateBoardPicture();
    void SyncButtons();
    void PlaceDropZone();
    // Widens and heightens the window, never narrows it, so the board, the
    // drop zone label and the status bar fit the client area.
    void FitBoard();
    // Asks for a hint or a solve, carried out as soon as the board size's
    // tilings are at hand.
    void Advise(solve::TAdvice advice);
    // Carries out the hint or solve asked for, unless the board has changed
    // since: then it is dropped.
    void RunAdvice();
    // The status bar's section after a change of the board or of a setting.
    void UpdateFinish();
    void ShowFinish();
    // What the section says while holes are chosen; null when they are not.
    std::optional<QString> HoleChoiceText();
    // Asks "Change grid ?" and on OK starts an empty game on the board (the
    // hole chooser's when choose is set).
    void GridCommand(const pento::TBoard& board, bool choose = false);
    void CheckGridItem();
    // After a change of board: the drop zone, the window's size, the marks.
    void BoardChanged();
    void SetStatus(const QString& text);
    // The preferences, read at start and written as they change.
    void LoadSettings();
    void SaveSettings();
    // Counts the time while the window is active and the board is begun
    // and not yet full.
    void RunClock();
    // Writes the game to the store when a step has changed it (or always).
    void SaveGame(bool always = false);
    // Starts the challenge of a key as soon as its board's tilings are at
    // hand (daily: the day of a daily challenge, "YYYY-MM-DD").
    void StartChallenge(const solve::TChallengeKey& key, const std::string& daily = {});
    void RunChallenge();
    // The challenge's code in the status bar, and the locked pieces' buttons.
    void ShowChallenge();
    // The section's text for a challenge whose last free piece went down.
    QString ChallengeDone();
    // Puts solution `number` of the board on it, as one step.
    void PutSolution(int number);
    void UpdateSolutions();
    // Says a word about the store in the status bar.
    void Notice(const QString& text);
    const QString& StatusFor(int index, bool manipulate);

    QWidget* client = nullptr;
    TCarriedLayer* carriedLayer = nullptr;
    TTableBuilder* tables = nullptr;
    // A hint or solve waiting for its board size's tilings, and the board it
    // was asked for.
    std::optional<solve::TAdvice> advice;
    unsigned adviceVersion = 0;
    // The board the status bar's section speaks of, and what it says of a
    // hint or solve that found no way, until the board changes.
    unsigned finishVersion = 0;
    bool finishHoles = false;
    // Notes kept as their wording, so that a change of language words them anew.
    std::function<QString()> finishNote;
    std::unique_ptr<QSettings> settings;
    struct TMenuWords {
        QAction* Item;
        const char* Caption;
        const char* Hint;
    };
    std::vector<TMenuWords> menuWords;
    // The game as last written, in a few numbers cheap to compare.
    std::vector<int> savedMark;
    bool storeOpened = false;
    bool storeQueued = false;
    bool cannotSaveSaid = false;
    // The Help > Language item chosen: "system", "en", "fr"...; its item checked.
    QString languageChosen = QStringLiteral("system");
    void CheckLanguageItem();
    // The step being handled puts a piece down (a find if it fills the
    // board); a find waiting for the board's table; what the section adds
    // for the find on the board now.
    bool putDownStep = false;
    bool findPending = false;
    std::function<QString()> findNote;
    // A challenge asked for, waiting for its board's table.
    std::optional<solve::TChallengeKey> challenge;
    std::string challengeDaily;
    // A challenge just solved, to be recorded; and what the section says of it.
    bool challengePending = false;
    std::function<QString()> challengeNote;
    QTimer* clockTicks = nullptr;
    // When the time last counted was brought up to; -1 while it does not run.
    std::int64_t clockMark = -1;
    // The frame and the placed pieces, redrawn only when they change, so a
    // move repaints just the squares the carried piece leaves and enters.
    QPixmap boardPicture;
    unsigned pictureVersion = 0;
    // Status texts by piece, built the first time they are shown.
    QString takeTexts[pento::PieceCount];
    QString manipulateTexts[pento::PieceCount];
};

extern TFormPento* FormPento;
