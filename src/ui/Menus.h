// The main window's menus: built once on its menu bar, their items by the
// names the form description gives them, for the window to connect.
#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "pento/Board.h"

class QAction;
class QMenu;
class QMenuBar;

class TMainMenu final {
public:
    // Fills the menu bar; `hint` hears the hint of the menu or item under the mouse.
    TMainMenu(QMenuBar* bar, std::function<void(const QString&)> hint);

    // Words every menu and item in the language of the moment.
    void Word();
    // Checks the Grid item of the board, or the hole chooser's while holes are chosen.
    void CheckGrid(const pento::TBoard& grid, bool choosing);
    // Checks the Help > Language item of a language: "system", "en", "fr"...
    void CheckLanguage(const QString& code);
    // The named board a Grid item starts; null for any other item.
    const pento::TBoard* BoardOf(const QAction* item) const;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* Grid1 = nullptr;
    QAction* N3x201 = nullptr;
    QAction* N4x151 = nullptr;
    QAction* N5x121 = nullptr;
    QAction* N6x101 = nullptr;
    QAction* N8x8Centre1 = nullptr;
    QAction* N8x8NoCorners1 = nullptr;
    QAction* N8x8FourHoles1 = nullptr;
    QAction* N8x8Holes1 = nullptr;
    QMenu* Manipulate1 = nullptr;
    QAction* Rotate1 = nullptr;
    QAction* Flip1 = nullptr;
    QAction* Remove1 = nullptr;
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
    QAction* Solutions1 = nullptr;
    QAction* NewChallenge1 = nullptr;
    QAction* DailyChallenge1 = nullptr;
    QAction* ChallengeCode1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* HowToPlay1 = nullptr;
    QMenu* Language1 = nullptr;
    // System, English, Français, Deutsch, Español.
    std::vector<QAction*> LanguageItems;
    QAction* About1 = nullptr;

private:
    // Captions and hints are kept untranslated, to be worded in the language of the moment.
    struct TWords {
        QAction* Item;
        const char* Caption;
        const char* Hint;
    };
    std::vector<TWords> words;
};
