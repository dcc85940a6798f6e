// The main window's menu: its items, hints and shortcuts, bound to their
// handlers, and worded anew whenever the language changes.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "ui/Language.h"
#include "ui/main.h"

// Builds the menu bar and keeps its wording apart from its structure, so a change of language
// needs no new menus. BuildMenu creates the actions, connects them to their handlers and notes the
// untranslated captions and hints in menuWords; WordMenu then goes through that list and sets the
// texts. When an action is hovered, its status tip goes to SetStatus. BuildMenu adds to the bar
// and to menuWords without clearing either, so a second call would double the menus; to change the
// language, call WordMenu alone.
void TFormPento::BuildMenu()
{
    MainMenu1 = menuBar();
    // Reads the tip at the moment of the hover, so a hint reworded by WordMenu shows without
    // connecting anything again.
    auto hint = [this](QAction* a) {
        if (a)
            SetStatus(a->statusTip());
    };
    connect(MainMenu1, &QMenuBar::hovered, this, hint);
    // Captions and hints are kept untranslated, to be worded in the language of the moment.
    auto item = [this](QMenu* menu, const char* caption, const char* tip, void (TFormPento::*handler)(QObject*)) {
        QAction* a = menu->addAction(QString());
        // The handler gets the window itself as Sender, not the action, so it cannot tell from
        // Sender which item was chosen.
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(this); });
        menuWords.push_back({a, caption, tip});
        return a;
    };
    auto menu = [this, hint](const char* caption, const char* tip) {
        QMenu* m = MainMenu1->addMenu(QString());
        connect(m, &QMenu::hovered, this, hint);
        // A menu's title is the text of its menuAction(), which lets WordMenu treat titles and
        // items alike.
        menuWords.push_back({m->menuAction(), caption, tip});
        return m;
    };

    Grid1 = menu(QT_TR_NOOP("&Grid"), "");
    // The four plain sizes go without QT_TR_NOOP, since WordMenu shows captions of this form as
    // they stand and never looks them up.
    N3x201 = item(Grid1, "&3x20", QT_TR_NOOP("New grid size"), &TFormPento::N3x201Click);
    N4x151 = item(Grid1, "&4x15", QT_TR_NOOP("New grid size"), &TFormPento::N4x151Click);
    N5x121 = item(Grid1, "&5x12", QT_TR_NOOP("New grid size"), &TFormPento::N5x121Click);
    N6x101 = item(Grid1, "&6x10", QT_TR_NOOP("New grid size"), &TFormPento::N6x101Click);
    Grid1->addSeparator();
    N8x8Centre1 = item(Grid1, QT_TR_NOOP("8x8, &centre hole"), QT_TR_NOOP("New grid size"), &TFormPento::N8x8Centre1Click);
    N8x8NoCorners1 = item(Grid1, QT_TR_NOOP("8x8, &no corners"), QT_TR_NOOP("New grid size"), &TFormPento::N8x8NoCorners1Click);
    N8x8FourHoles1 = item(Grid1, QT_TR_NOOP("8x8, &four holes"), QT_TR_NOOP("New grid size"), &TFormPento::N8x8FourHoles1Click);
    N8x8Holes1 = item(Grid1, QT_TR_NOOP("8x8, &holes of your choice\u2026"), QT_TR_NOOP("Choose four holes, then play"),
                      &TFormPento::N8x8Holes1Click);
    // No action group joins these items: a click toggles the mark of the clicked one and leaves
    // the others as they were, so the marks have to be set from the board in play.
    for (QAction* a : {N3x201, N4x151, N5x121, N6x101, N8x8Centre1, N8x8NoCorners1, N8x8FourHoles1, N8x8Holes1})
        a->setCheckable(true);

    Manipulate1 = menu(QT_TR_NOOP("&Manipulate"), QT_TR_NOOP("Manipulate the pentomino that is selected"));
    Rotate1 = item(Manipulate1, QT_TR_NOOP("&Rotate"), QT_TR_NOOP("Rotate it by 90\u00b0 clockwise"), &TFormPento::Rotate1Click);
    Flip1 = item(Manipulate1, QT_TR_NOOP("&Flip"), QT_TR_NOOP("Flip it horizontally by 180\u00b0"), &TFormPento::Flip1Click);
    Remove1 = item(Manipulate1, QT_TR_NOOP("Remo&ve"), QT_TR_NOOP("Remove from the grid"), &TFormPento::Remove1Click);

    Play1 = menu(QT_TR_NOOP("&Play"), "");
    Undo1 = item(Play1, QT_TR_NOOP("&Undo"), QT_TR_NOOP("Take back the last move"), &TFormPento::Undo1Click);
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = item(Play1, QT_TR_NOOP("&Redo"), QT_TR_NOOP("Make the move taken back again"), &TFormPento::Redo1Click);
    // The menu displays the first of the two, Ctrl+Shift+Z; Ctrl+Y works as well.
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Restart1 = item(Play1, QT_TR_NOOP("Res&tart"), QT_TR_NOOP("Take every piece off the board"), &TFormPento::Restart1Click);
    Play1->addSeparator();
    Hint1 = item(Play1, QT_TR_NOOP("&Hint"), QT_TR_NOOP("Put one more piece down where a solution has it"),
                 &TFormPento::Hint1Click);
    // A bare letter: while the window is active, Qt offers H to this shortcut before it becomes an
    // ordinary key press, so key handlers should not count on seeing it.
    Hint1->setShortcut(QKeySequence(Qt::Key_H));
    Solve1 = item(Play1, QT_TR_NOOP("&Solve"), QT_TR_NOOP("Fill the board with a solution that keeps the pieces on it"),
                  &TFormPento::Solve1Click);
    WaysToFinish1 = item(Play1, QT_TR_NOOP("Show &ways to finish"),
                         QT_TR_NOOP("Count the ways to finish the board after every move"), &TFormPento::WaysToFinish1Click);
    // Qt flips the mark of a checkable item before it emits triggered, so the handler finds
    // isChecked() already at the new value.
    WaysToFinish1->setCheckable(true);
    CopyBoard1 = item(Play1, QT_TR_NOOP("&Copy board"), QT_TR_NOOP("Copy the board as text, as fivora-solve reads it"),
                      &TFormPento::CopyBoard1Click);
    CopyBoard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteBoard1 = item(Play1, QT_TR_NOOP("&Paste board"),
                       QT_TR_NOOP("Put the board copied as text on the board, its pieces and holes with it"),
                       &TFormPento::PasteBoard1Click);
    PasteBoard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    ShowTimer1 = item(Play1, QT_TR_NOOP("Show &timer"), QT_TR_NOOP("Show the time spent on this board since it was last empty"),
                      &TFormPento::ShowTimer1Click);
    ShowTimer1->setCheckable(true);
    ShowLetters1 = item(Play1, QT_TR_NOOP("Show &letters"), QT_TR_NOOP("Show each piece's letter on every square of it"),
                        &TFormPento::ShowLetters1Click);
    ShowLetters1->setCheckable(true);
    Solutions1 = item(Play1, QT_TR_NOOP("Solutions &found"),
                      QT_TR_NOOP("The solutions of this board you have found, each to put on the board"),
                      &TFormPento::Solutions1Click);
    Solutions1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Play1->addSeparator();
    NewChallenge1 = item(Play1, QT_TR_NOOP("&New challenge\u2026"),
                         QT_TR_NOOP("Some pieces locked on this board, the others to place: one way to finish"),
                         &TFormPento::NewChallenge1Click);
    NewChallenge1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    DailyChallenge1 = item(Play1, QT_TR_NOOP("&Daily challenge"), QT_TR_NOOP("Today's challenge, the same for every player"),
                           &TFormPento::DailyChallenge1Click);
    ChallengeCode1 = item(Play1, QT_TR_NOOP("Challenge from c&ode\u2026"), QT_TR_NOOP("The challenge a code names"),
                          &TFormPento::ChallengeCode1Click);

    Help1 = menu(QT_TR_NOOP("&Help"), "");
    HowToPlay1 = item(Help1, QT_TR_NOOP("&How to play"), QT_TR_NOOP("The goal, the mouse buttons, the keys and the menus"),
                      &TFormPento::HowToPlay1Click);
    HowToPlay1->setShortcut(QKeySequence(Qt::Key_F1));
    // The menu lambda adds to the bar, so this submenu of Help repeats its steps by hand: the
    // hover connection and the entry in menuWords.
    Language1 = Help1->addMenu(QString());
    connect(Language1, &QMenu::hovered, this, hint);
    menuWords.push_back({Language1->menuAction(), QT_TR_NOOP("&Language"), QT_TR_NOOP("The language of the game")});
    // An action group is exclusive by default: checking one language unchecks the one before.
    auto* languages = new QActionGroup(this);
    for (const TLanguage& l : Languages()) {
        // Each language by its own name; only "System" is worded in the current one.
        QAction* a = Language1->addAction(QString::fromUtf8(l.Name));
        a->setCheckable(true);
        // The code travels with the action, so LanguageClick can tell the languages apart by
        // data() whatever the caption says.
        a->setData(QString::fromLatin1(l.Code));
        languages->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { LanguageClick(a); });
        // Comparing with a string_view compares the characters, not the addresses. The other
        // languages get no entry in menuWords, so WordMenu leaves their names alone.
        if (l.Code == std::string_view("system"))
            menuWords.push_back({a, l.Name, ""});
        LanguageItems.push_back(a);
    }
    About1 = item(Help1, QT_TR_NOOP("&About"), QT_TR_NOOP("About this software"), &TFormPento::About1Click);
    // Has to come last: it words only what is in menuWords by now, and the items made above have
    // no text until then.
    WordMenu();
}

// Starts from the source strings each time, not from the text on show, so it can run again after
// any change of language.
void TFormPento::WordMenu()
{
    for (const TMenuWords& w : menuWords) {
        // The grid sizes are digits in every language.
        w.Item->setText(w.Caption[0] == '&' && w.Caption[1] >= '0' && w.Caption[1] <= '9' ? QString::fromUtf8(w.Caption)
                                                                                              : tr(w.Caption));
        w.Item->setStatusTip(*w.Hint ? tr(w.Hint) : QString());
    }
}
