// The main window's menu: its items, hints and shortcuts, bound to their handlers.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/main.h"

void TFormPento::BuildMenu()
{
    MainMenu1 = menuBar();
    auto hint = [this](QAction* a) {
        if (a)
            SetStatus(a->statusTip());
    };
    connect(MainMenu1, &QMenuBar::hovered, this, hint);
    auto item = [this](QMenu* menu, const QString& caption, const QString& tip, void (TFormPento::*handler)(QObject*)) {
        QAction* a = menu->addAction(caption);
        a->setStatusTip(tip);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(this); });
        return a;
    };
    auto menu = [this, hint](const QString& caption, const QString& tip) {
        QMenu* m = MainMenu1->addMenu(caption);
        m->menuAction()->setStatusTip(tip);
        connect(m, &QMenu::hovered, this, hint);
        return m;
    };

    Grid1 = menu("&Grid", QString());
    N3x201 = item(Grid1, "&3x20", "New grid size", &TFormPento::N3x201Click);
    N4x151 = item(Grid1, "&4x15", "New grid size", &TFormPento::N4x151Click);
    N5x121 = item(Grid1, "&5x12", "New grid size", &TFormPento::N5x121Click);
    N6x101 = item(Grid1, "&6x10", "New grid size", &TFormPento::N6x101Click);
    Grid1->addSeparator();
    N8x8Centre1 = item(Grid1, "8x8, &centre hole", "New grid size", &TFormPento::N8x8Centre1Click);
    N8x8NoCorners1 = item(Grid1, "8x8, &no corners", "New grid size", &TFormPento::N8x8NoCorners1Click);
    N8x8FourHoles1 = item(Grid1, "8x8, &four holes", "New grid size", &TFormPento::N8x8FourHoles1Click);
    N8x8Holes1 = item(Grid1, QString::fromUtf8("8x8, &holes of your choice\u2026"), "Choose four holes, then play",
                      &TFormPento::N8x8Holes1Click);
    for (QAction* a : {N3x201, N4x151, N5x121, N6x101, N8x8Centre1, N8x8NoCorners1, N8x8FourHoles1, N8x8Holes1})
        a->setCheckable(true);

    Manipulate1 = menu("&Manipulate", "Manipulate the pentomino that is selected");
    Rotate1 = item(Manipulate1, "&Rotate", QString::fromUtf8("Rotate it by 90° clockwise"), &TFormPento::Rotate1Click);
    Flip1 = item(Manipulate1, "&Flip", QString::fromUtf8("Flip it horizontally by 180°"), &TFormPento::Flip1Click);
    Remove1 = item(Manipulate1, "Remo&ve", "Remove from the grid", &TFormPento::Remove1Click);

    Play1 = menu("&Play", QString());
    Undo1 = item(Play1, "&Undo", "Take back the last move", &TFormPento::Undo1Click);
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = item(Play1, "&Redo", "Make the move taken back again", &TFormPento::Redo1Click);
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Restart1 = item(Play1, "Res&tart", "Take every piece off the board", &TFormPento::Restart1Click);
    Play1->addSeparator();
    Hint1 = item(Play1, "&Hint", "Put one more piece down where a solution has it", &TFormPento::Hint1Click);
    Hint1->setShortcut(QKeySequence(Qt::Key_H));
    Solve1 = item(Play1, "&Solve", "Fill the board with a solution that keeps the pieces on it", &TFormPento::Solve1Click);
    WaysToFinish1 = item(Play1, "Show &ways to finish", "Count the ways to finish the board after every move",
                         &TFormPento::WaysToFinish1Click);
    WaysToFinish1->setCheckable(true);
    CopyBoard1 = item(Play1, "&Copy board", "Copy the board as text, as fivora-solve reads it", &TFormPento::CopyBoard1Click);
    CopyBoard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteBoard1 = item(Play1, "&Paste board", "Put the board copied as text on the board, its pieces and holes with it",
                       &TFormPento::PasteBoard1Click);
    PasteBoard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    ShowTimer1 = item(Play1, "Show &timer", "Show the time spent on this board since it was last empty",
                      &TFormPento::ShowTimer1Click);
    ShowTimer1->setCheckable(true);
    Solutions1 = item(Play1, "Solutions &found", "The solutions of this board you have found, each to put on the board",
                      &TFormPento::Solutions1Click);
    Solutions1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Play1->addSeparator();
    NewChallenge1 = item(Play1, QString::fromUtf8("&New challenge\u2026"),
                         "Some pieces locked on this board, the others to place: one way to finish",
                         &TFormPento::NewChallenge1Click);
    NewChallenge1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    DailyChallenge1 = item(Play1, "&Daily challenge", "Today's challenge, the same for every player",
                           &TFormPento::DailyChallenge1Click);
    ChallengeCode1 = item(Play1, QString::fromUtf8("Challenge from c&ode\u2026"), "The challenge a code names",
                          &TFormPento::ChallengeCode1Click);

    Help1 = menu("&Help", QString());
    HowToPlay1 = item(Help1, "&How to play", "The goal, the mouse buttons, the keys and the menus", &TFormPento::HowToPlay1Click);
    HowToPlay1->setShortcut(QKeySequence(Qt::Key_F1));
    About1 = item(Help1, "&About", "About this software", &TFormPento::About1Click);
}
