// The menus of the main window, their items, shortcuts and words.
#include "ui/Menus.h"

#include <iterator>
#include <string_view>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "ui/Language.h"

namespace {

// The menus' words are the window's: translators find them with its other texts.
constexpr char Context[] = "TFormPento";

// The Grid menu's item of each named board, by the board's place in the table.
struct TGridItem {
    // A pointer to a member of TMainMenu, so that the constructor can fill the items, and
    // CheckGrid and BoardOf read them, in a loop over the table.
    QAction* TMainMenu::*Item;
    const char* Object;
    const char* Caption;
};
// Row i belongs to pento::NamedBoards[i], so both tables must keep the same order. The Object
// strings become the actions' object names.
const TGridItem GridItems[] = {
    {&TMainMenu::N3x201, "N3x201", "&3x20"},
    {&TMainMenu::N4x151, "N4x151", "&4x15"},
    {&TMainMenu::N5x121, "N5x121", "&5x12"},
    {&TMainMenu::N6x101, "N6x101", "&6x10"},
    {&TMainMenu::N8x8Centre1, "N8x8Centre1", QT_TRANSLATE_NOOP("TFormPento", "8x8, &centre hole")},
    {&TMainMenu::N8x8NoCorners1, "N8x8NoCorners1", QT_TRANSLATE_NOOP("TFormPento", "8x8, &no corners")},
    {&TMainMenu::N8x8FourHoles1, "N8x8FourHoles1", QT_TRANSLATE_NOOP("TFormPento", "8x8, &four holes")},
};
// A board added to one table alone stops the build. Only the lengths are compared: two rows
// swapped would still compile and tie items to the wrong boards.
static_assert(std::size(GridItems) == std::size(pento::NamedBoards));

}  // namespace

// Creates the items with blank texts and notes each one's source words in the list that Word
// reads. The order of the calls is the order on show.
TMainMenu::TMainMenu(QMenuBar* bar, std::function<void(const QString&)> hint) : MainMenu1(bar)
{
    // Holds its own copy of hint, since hovering happens long after the constructor has returned.
    auto hover = [hint](QAction* a) {
        if (a)
            hint(a->statusTip());
    };
    QObject::connect(bar, &QMenuBar::hovered, bar, hover);
    // The caption and tip must be the untranslated source words, because Word looks them up anew
    // for each language.
    auto item = [this](QMenu* menu, const char* objectName, const char* caption, const char* tip) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QLatin1String(objectName));
        words.push_back({a, caption, tip});
        return a;
    };
    // A menu's title is the text of its menuAction, so titles go into the same list as the items
    // and are worded alike.
    auto menu = [this, bar, hover](const char* caption, const char* tip) {
        QMenu* m = bar->addMenu(QString());
        QObject::connect(m, &QMenu::hovered, bar, hover);
        words.push_back({m->menuAction(), caption, tip});
        return m;
    };

    Grid1 = menu(QT_TRANSLATE_NOOP("TFormPento", "&Grid"), "");
    // One item a named board, in the table's order; the rectangles, then the 8 x 8 boards.
    for (std::size_t i = 0; i < std::size(GridItems); ++i) {
        const TGridItem& g = GridItems[i];
        // The separator goes in where a board of 8 rows follows one with another number of rows.
        // Testing i > 0 first keeps i - 1 inside the table.
        if (i > 0 && pento::NamedBoards[i].Board.Rows == 8 && pento::NamedBoards[i - 1].Board.Rows != 8)
            Grid1->addSeparator();
        QAction* a = item(Grid1, g.Object, g.Caption, QT_TRANSLATE_NOOP("TFormPento", "New grid size"));
        a->setCheckable(true);
        // Stores the action in the member the row names: N3x201 for the first row.
        this->*g.Item = a;
    }
    // Stands outside the table because it has no fixed board: BoardOf returns null for it, and
    // CheckGrid ticks it by its choosing argument.
    N8x8Holes1 = item(Grid1, "N8x8Holes1", QT_TRANSLATE_NOOP("TFormPento", "8x8, &holes of your choice\u2026"),
                      QT_TRANSLATE_NOOP("TFormPento", "Choose four holes, then play"));
    N8x8Holes1->setCheckable(true);

    Manipulate1 = menu(QT_TRANSLATE_NOOP("TFormPento", "&Manipulate"),
                       QT_TRANSLATE_NOOP("TFormPento", "Manipulate the pentomino that is selected"));
    Rotate1 = item(Manipulate1, "Rotate1", QT_TRANSLATE_NOOP("TFormPento", "&Rotate"),
                   QT_TRANSLATE_NOOP("TFormPento", "Rotate it by 90\u00b0 clockwise"));
    Flip1 = item(Manipulate1, "Flip1", QT_TRANSLATE_NOOP("TFormPento", "&Flip"),
                 QT_TRANSLATE_NOOP("TFormPento", "Flip it horizontally by 180\u00b0"));
    Remove1 = item(Manipulate1, "Remove1", QT_TRANSLATE_NOOP("TFormPento", "Remo&ve"),
                   QT_TRANSLATE_NOOP("TFormPento", "Remove from the grid"));

    Play1 = menu(QT_TRANSLATE_NOOP("TFormPento", "&Play"), "");
    Undo1 = item(Play1, "Undo1", QT_TRANSLATE_NOOP("TFormPento", "&Undo"), QT_TRANSLATE_NOOP("TFormPento", "Take back the last move"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = item(Play1, "Redo1", QT_TRANSLATE_NOOP("TFormPento", "&Redo"),
                 QT_TRANSLATE_NOOP("TFormPento", "Make the move taken back again"));
    // Both key combinations trigger the one action; setShortcut would keep a single one.
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Restart1 = item(Play1, "Restart1", QT_TRANSLATE_NOOP("TFormPento", "Res&tart"),
                    QT_TRANSLATE_NOOP("TFormPento", "Take every piece off the board"));
    Play1->addSeparator();
    Hint1 = item(Play1, "Hint1", QT_TRANSLATE_NOOP("TFormPento", "&Hint"),
                 QT_TRANSLATE_NOOP("TFormPento", "Put one more piece down where a solution has it"));
    // A bare letter: while the action is enabled, Qt gives H to it before the focused widget sees
    // a key press, so the client area does not hand that H on.
    Hint1->setShortcut(QKeySequence(Qt::Key_H));
    Solve1 = item(Play1, "Solve1", QT_TRANSLATE_NOOP("TFormPento", "&Solve"),
                  QT_TRANSLATE_NOOP("TFormPento", "Fill the board with a solution that keeps the pieces on it"));
    WaysToFinish1 = item(Play1, "WaysToFinish1", QT_TRANSLATE_NOOP("TFormPento", "Show &ways to finish"),
                         QT_TRANSLATE_NOOP("TFormPento", "Count the ways to finish the board after every move"));
    WaysToFinish1->setCheckable(true);
    CopyBoard1 = item(Play1, "CopyBoard1", QT_TRANSLATE_NOOP("TFormPento", "&Copy board"),
                      QT_TRANSLATE_NOOP("TFormPento", "Copy the board as text, as fivora-solve reads it"));
    CopyBoard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteBoard1 = item(Play1, "PasteBoard1", QT_TRANSLATE_NOOP("TFormPento", "&Paste board"),
                       QT_TRANSLATE_NOOP("TFormPento", "Put the board copied as text on the board, its pieces and holes with it"));
    PasteBoard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    ShowTimer1 = item(Play1, "ShowTimer1", QT_TRANSLATE_NOOP("TFormPento", "Show &timer"),
                      QT_TRANSLATE_NOOP("TFormPento", "Show the time spent on this board since it was last empty"));
    ShowTimer1->setCheckable(true);
    ShowLetters1 = item(Play1, "ShowLetters1", QT_TRANSLATE_NOOP("TFormPento", "Show &letters"),
                        QT_TRANSLATE_NOOP("TFormPento", "Show each piece's letter on every square of it"));
    ShowLetters1->setCheckable(true);
    Solutions1 = item(Play1, "Solutions1", QT_TRANSLATE_NOOP("TFormPento", "Solutions &found"),
                      QT_TRANSLATE_NOOP("TFormPento", "The solutions of this board you have found, each to put on the board"));
    Solutions1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Play1->addSeparator();
    NewChallenge1 = item(Play1, "NewChallenge1", QT_TRANSLATE_NOOP("TFormPento", "&New challenge\u2026"),
                         QT_TRANSLATE_NOOP("TFormPento", "Some pieces locked on this board, the others to place: one way to finish"));
    NewChallenge1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    DailyChallenge1 = item(Play1, "DailyChallenge1", QT_TRANSLATE_NOOP("TFormPento", "&Daily challenge"),
                           QT_TRANSLATE_NOOP("TFormPento", "Today's challenge, the same for every player"));
    ChallengeCode1 = item(Play1, "ChallengeCode1", QT_TRANSLATE_NOOP("TFormPento", "Challenge from c&ode\u2026"),
                          QT_TRANSLATE_NOOP("TFormPento", "The challenge a code names"));

    Help1 = menu(QT_TRANSLATE_NOOP("TFormPento", "&Help"), "");
    HowToPlay1 = item(Help1, "HowToPlay1", QT_TRANSLATE_NOOP("TFormPento", "&How to play"),
                      QT_TRANSLATE_NOOP("TFormPento", "The goal, the mouse buttons, the keys and the menus"));
    HowToPlay1->setShortcut(QKeySequence(Qt::Key_F1));
    // Added to the Help menu rather than the bar, so the menu helper does not fit, and the hover
    // connection and the words are set up by hand.
    Language1 = Help1->addMenu(QString());
    QObject::connect(Language1, &QMenu::hovered, bar, hover);
    words.push_back({Language1->menuAction(), QT_TRANSLATE_NOOP("TFormPento", "&Language"),
                     QT_TRANSLATE_NOOP("TFormPento", "The language of the game")});
    // An action group is exclusive by default, so choosing one language takes the tick from the
    // one before. The bar owns the group.
    auto* languages = new QActionGroup(bar);
    for (const TLanguage& l : Languages()) {
        // Each language by its own name; only "System" is worded in the current one.
        QAction* a = Language1->addAction(QString::fromUtf8(l.Name));
        a->setCheckable(true);
        // CheckLanguage finds the item by this code, as the text of the System item changes with
        // the language.
        a->setData(QString::fromLatin1(l.Code));
        languages->addAction(a);
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address. The other languages stay out of the list, so Word never rewrites
        // their names.
        if (l.Code == std::string_view("system"))
            words.push_back({a, l.Name, ""});
        LanguageItems.push_back(a);
    }
    About1 = item(Help1, "About1", QT_TRANSLATE_NOOP("TFormPento", "&About"), QT_TRANSLATE_NOOP("TFormPento", "About this software"));
    // Has to come last, when the list is complete: an item added after it would stay blank until
    // the next call.
    Word();
}

// Starts from the source words and not from the texts on show, so it can run again after each
// change of language.
void TMainMenu::Word()
{
    // A caption such as &3x20, an ampersand and then a digit, is used as it stands. One like 8x8,
    // &centre hole begins with the digit itself and is translated.
    for (const TWords& w : words) {
        // The grid sizes are digits in every language.
        w.Item->setText(w.Caption[0] == '&' && w.Caption[1] >= '0' && w.Caption[1] <= '9'
                            ? QString::fromUtf8(w.Caption)
                            : QCoreApplication::translate(Context, w.Caption));
        w.Item->setStatusTip(*w.Hint ? QCoreApplication::translate(Context, w.Hint) : QString());
    }
}

// Sets every item, so a tick that Qt toggled by itself on a click is put right as well. While
// choosing is true only the holes item is ticked, whatever grid holds; when it is false and grid
// equals no named board, nothing is ticked.
void TMainMenu::CheckGrid(const pento::TBoard& grid, bool choosing)
{
    for (std::size_t i = 0; i < std::size(GridItems); ++i)
        (this->*GridItems[i].Item)->setChecked(!choosing && grid == pento::NamedBoards[i].Board);
    N8x8Holes1->setChecked(choosing);
}

// Compares with the code stored in each item, so system ticks the System item even when the
// language in effect is French; fr would tick Français instead.
void TMainMenu::CheckLanguage(const QString& code)
{
    for (QAction* a : LanguageItems)
        a->setChecked(a->data().toString() == code);
}

// Matches the action by address and returns null for one outside the table, so callers must test
// the result. The pointer leads into pento::NamedBoards and is not the caller's to delete.
const pento::TBoard* TMainMenu::BoardOf(const QAction* item) const
{
    for (std::size_t i = 0; i < std::size(GridItems); ++i)
        if (item == this->*GridItems[i].Item)
            return &pento::NamedBoards[i].Board;
    return nullptr;
}
