// Generating, sending and printing the user events of the randomized window test.
#include "FuzzEvents.h"

#include <array>
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "solve/Position.h"
#include "solve/Table.h"
#include "ui/about.h"
#include "ui/solutions.h"
#include "ui/howtoplay.h"
#include "ui/main.h"

namespace fuzz {

namespace {

// Plain modulo on the generator's output: unlike the standard distributions
// it gives the same sequence with every standard library.
unsigned Pick(std::mt19937& rng, unsigned n)
{
    // The result is in 0..n-1, so n must be above zero: an output of 1234 with n = 100 gives 34.
    // Callers that pass a board size or a list count depend on it being at least 1.
    return static_cast<unsigned>(rng() % n);
}

// Compares a draw of 0..99 with percent, so 0 is never true, 100 is always true and 3 is true for
// the draws 0, 1 and 2. One number is taken from the generator whatever the answer.
bool Chance(std::mt19937& rng, unsigned percent)
{
    return Pick(rng, 100) < percent;
}

// A value listed more than once is picked more often, which is how the tables below set their
// weights. N must not be zero.
template <class T, std::size_t N>
T PickOf(std::mt19937& rng, const std::array<T, N>& values)
{
    // The index is always below N, so no bounds check is needed.
    return values[Pick(rng, N)];
}

// Holds both int limits, values far beyond them, and numbers on either side of a border. For
// example, 638 is the last x that Pick(rng, 639) can give and 639 the first it can't; 343 and 344
// do the same for y.
constexpr std::array<double, 24> Extremes = {
    -1e12, -1e9, -2147483648.0, -1000001, -1000000, -99999, -41, -40, -39, -21, -20, -1,
    -0.5, 0.5, 19.5, 638, 639, 343, 344, 1000000, 1000001, 2147483647.0, 1e9, 1e12,
};

// The left button comes up in 48.5% of calls (97% times 4/8), right and middle in 24.25% each,
// back and forward in 1.5% each.
int RandomButton(std::mt19937& rng)
{
    static constexpr std::array<Qt::MouseButton, 8> buttons = {
        Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
        Qt::RightButton, Qt::MiddleButton, Qt::RightButton, Qt::MiddleButton,
    };
    // The two side buttons are drawn apart from the table, which keeps them rare without making
    // the table long.
    if (Chance(rng, 3))
        return Chance(rng, 50) ? Qt::BackButton : Qt::ForwardButton;
    return PickOf(rng, buttons);
}

// Nine calls in ten give no modifier; the tenth is shared evenly by Shift, Ctrl and both together.
int RandomModifiers(std::mt19937& rng)
{
    if (!Chance(rng, 10))
        return Qt::NoModifier;
    static constexpr std::array<int, 3> mods = {Qt::ShiftModifier, Qt::ControlModifier,
                                                Qt::ShiftModifier | Qt::ControlModifier};
    return PickOf(rng, mods);
}

// A client point: mostly cell centres and cell edges, also the drop zone,
// the rest of the client area and coordinates no screen has.
void ClientPoint(std::mt19937& rng, const TFormPento& form, TEvent& e)
{
    // Read from the form at each call, so the points follow the board's layout as it is now.
    const int ox = form.Game.Layout.OriginX, oy = form.Game.Layout.OriginY, cs = form.Game.Layout.CellSize;
    const unsigned r = Pick(rng, 100);
    if (r < 45) {
        // Columns run from -2 to 21 and rows from -2 to 7, so some points fall outside the board
        // on purpose. The last term moves the point up to 4 pixels off the cell's centre: with an
        // origin of 0 and a cell size of 40, column 3 gives x from 136 to 144.
        const int col = static_cast<int>(Pick(rng, 24)) - 2;
        const int row = static_cast<int>(Pick(rng, 10)) - 2;
        e.x = ox + col * cs + cs / 2 + static_cast<int>(Pick(rng, 9)) - 4;
        e.y = oy + row * cs + cs / 2 + static_cast<int>(Pick(rng, 9)) - 4;
    } else if (r < 60) {
        // Steps just before, on and just after a grid line, for rounding at cell borders. With an
        // origin of 0 and a cell size of 40, column 3 and offset -1 give 119, the last pixel of
        // column 2, while offset 0 gives 120, the first of column 3.
        static constexpr std::array<int, 8> offsets = {-41, -40, -39, -1, 0, 1, 39, 40};
        e.x = ox + static_cast<int>(Pick(rng, 22)) * cs + PickOf(rng, offsets);
        e.y = oy + static_cast<int>(Pick(rng, 8)) * cs + PickOf(rng, offsets);
    } else if (r < 70) {
        // From 2 pixels inside the board's right edge to 157 pixels past it, so that the border
        // itself is hit too.
        e.x = ox + form.Game.Cols * cs + static_cast<int>(Pick(rng, 160)) - 2;
        e.y = Pick(rng, 400);
    } else if (r < 85) {
        // Any whole point with x in 0..638 and y in 0..343, with no regard to the grid.
        e.x = Pick(rng, 639);
        e.y = Pick(rng, 344);
    } else {
        // The axes are drawn separately: about half of these points (70% of 70%) are extreme in
        // both, and 42% mix one extreme coordinate with an ordinary one.
        e.x = Chance(rng, 70) ? PickOf(rng, Extremes) : Pick(rng, 639);
        e.y = Chance(rng, 70) ? PickOf(rng, Extremes) : Pick(rng, 344);
    }
}

// A press on one of the five cells of a piece on the board, so pick-ups happen.
bool PlacedPiecePoint(std::mt19937& rng, const TFormPento& form, TEvent& e)
{
    // With nothing placed, e stays untouched and false tells the caller to choose a point another
    // way. Leaving here also keeps Pick from being called with zero.
    const int count = form.Game.PlacedList.Count();
    if (count == 0)
        return false;
    const pento::TPentomino* p = form.Game.PlacedList.Items(static_cast<int>(Pick(rng, static_cast<unsigned>(count))));
    int col = p->Col, row = p->Row;
    // Numbers 0..3 select an offset from the anchor cell at Col, Row; 4 keeps the anchor itself,
    // the fifth cell. The orientation is checked before it indexes Dx and Dy, and one out of range
    // falls back to the anchor.
    const unsigned cell = Pick(rng, 5);
    if (cell < 4 && p->Orientation >= 0 && p->Orientation < p->OrientationCount) {
        col += p->Dx[p->Orientation][cell];
        row += p->Dy[p->Orientation][cell];
    }
    // The half cell moves the point from the cell's corner to its centre, well away from the
    // neighbouring cells.
    e.x = form.Game.Layout.OriginX + col * form.Game.Layout.CellSize + form.Game.Layout.CellSize / 2;
    e.y = form.Game.Layout.OriginY + row * form.Game.Layout.CellSize + form.Game.Layout.CellSize / 2;
    return true;
}

// Expects a single button: a combination such as left and right together matches no case and
// prints as "other".
const char* ButtonName(int button)
{
    switch (button) {
    case Qt::LeftButton: return "left";
    case Qt::RightButton: return "right";
    case Qt::MiddleButton: return "middle";
    case Qt::BackButton: return "back";
    case Qt::ForwardButton: return "forward";
    case Qt::NoButton: return "no";
    default: return "other";
    }
}

// A key that Qt has no text for is printed by its number, so the line in the log still identifies
// it.
std::string KeyName(int key)
{
    const QString name = QKeySequence(key).toString();
    return name.isEmpty() ? "code " + std::to_string(key) : name.toStdString();
}

// The prefix ends with a plus so that a button or key name can follow directly, as in
// "shift+ctrl+left". Other modifier bits are not printed.
std::string Mods(int mods)
{
    std::string s;
    if (mods & Qt::ShiftModifier)
        s += "shift+";
    if (mods & Qt::ControlModifier)
        s += "ctrl+";
    return s;
}

std::string Point(const TEvent& e)
{
    // Ten digits are enough to print 2147483647 in full, while 1e12 becomes 1e+12. Two such
    // numbers stay far below the 80 characters of the buffer.
    char buf[80];
    std::snprintf(buf, sizeof buf, "(%.10g, %.10g)", e.x, e.y);
    return buf;
}

// Counts the events sent by SendMouse, whose stamps therefore rise by one each time and don't
// depend on the clock.
qint64 timestamp = 0;

// button is the one that changes, buttons the ones held once the event has happened: a press
// passes its button in both, a release passes NoButton as held, and a move has NoButton as the
// changing one. pos is in w's own coordinates.
void SendMouse(QWidget* w, QEvent::Type type, int button, Qt::MouseButtons buttons, int mods, QPointF pos)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), static_cast<Qt::MouseButton>(button), buttons,
                      static_cast<Qt::KeyboardModifiers>(mods), QPointingDevice::primaryPointingDevice());
    event.setTimestamp(static_cast<quint64>(++timestamp));
    // The way QTest delivers it, without its warning for each event a widget leaves to its parent.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify delivers before it returns, so the event may live on the stack and the caller can
    // check the window's state straight afterwards.
    qApp->notify(w, &event);
}

// A shortcut, typed as the player does: with the game's window active, as
// it is again once a dialog over it has closed.
void SendShortcut(TFormPento& form, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The key goes to the native window, where Qt matches shortcuts, and not to a widget as with
    // SendKey. The form must therefore have a window handle by now.
    form.activateWindow();
    QTest::keyClick(form.windowHandle(), key, mods);
}

// Hands the key straight to the widget. The event carries no text, so a handler has just the key
// code and the modifiers to go by.
void SendKey(QWidget* w, QEvent::Type type, int key, int mods)
{
    QKeyEvent event(type, key, static_cast<Qt::KeyboardModifiers>(mods));
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(w, &event);
}

// The index wraps at the length of GridItems, as it does in Describe, so the printed name and the
// triggered action stay the same item: 9 means item 1 in both.
QAction* GridAction(TFormPento& form, int item)
{
    return GridActions(form)[static_cast<std::size_t>(item) % std::size(GridItems)];
}

// Runs from a timer while the box is open. If there is no box by then, there is nothing to close.
void CloseAboutBox(int how)
{
    if (!DlgAbout)
        return;
    if (how == 0)
        DlgAbout->OKBtn->click();
    else
        DlgAbout->close();
}

}  // namespace

// The order must stay that of GridItems: the two lists are joined by index alone, and a swap here
// would make the log name a different board from the one chosen.
std::vector<QAction*> GridActions(const TFormPento& form)
{
    return {form.Menu->N3x201,      form.Menu->N4x151,         form.Menu->N5x121,         form.Menu->N6x101,
            form.Menu->N8x8Centre1, form.Menu->N8x8NoCorners1, form.Menu->N8x8FourHoles1, form.Menu->N8x8Holes1};
}

// Numbers wrap at PasteTexts, and the last one, 12, has no case of its own but takes the default.
// A text added here needs PasteTexts raised as well, or it is never reached.
std::string PasteText(int which, const TFormPento& form)
{
    switch (which % PasteTexts) {
    case 0: {
        // Taken from the game as it is when the text is asked for. A game that gives no position
        // yields an empty text.
        const auto position = solve::PositionFromGame(form.Game);
        return position ? solve::PositionText(*position) : std::string();
    }
    case 1: return "........\n..XIIIII\n.XXX....\n..X#....\n...##...\n....#...\n........\n........\n";
    case 2: return "........\n........\n........\n...##...\n...##...\n........\n........\n........\n";
    case 3: return "..........\n..........\n..........\n..........\n..........\n..........\n";
    // A 12x5 board with Windows line ends, one piece in small letters and no line end after the
    // last row.
    case 4: return "PP..........\r\nPPP.........\r\n............\r\n............\r\n......iiiii.";
    case 5: return "................\n.#............#.\n.#............#.\n................\n";
    // The 3x20 board turned upright, three wide.
    case 6: return "...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n...\n";
    case 7: return "hello";
    case 8: return "";
    case 9: return "..........\n.....q....\n..........\n..........\n..........\n..........\n";
    // 64 free cells are not a multiple of five, so pieces of five cells can't fill this board.
    case 10: return "........\n........\n........\n........\n........\n........\n........\n........\n";
    // Two cells of an X, too few for a whole piece.
    case 11: return "XX..........\n............\n............\n............\n............\n";
    // 5000 cells on a single line, for a text far larger than a board.
    default: return std::string(5000, '.');
    }
}

// Has to read a, b and mods the way Send does for the same kind, since the printed list is what a
// person follows to repeat a run. A change of meaning in one needs the same change in the other.
std::string Describe(const TEvent& e)
{
    const std::string p = Point(e);
    switch (e.kind) {
    case TKind::PieceClick:
        return std::string(ButtonName(e.b)) + " click on toolbar button " + std::to_string(e.a) + " (piece " +
               std::to_string(TPieceBar::ButtonNumber(e.a)) + ")";
    case TKind::PieceCancel:
        return "press toolbar button " + std::to_string(e.a) + " (piece " + std::to_string(TPieceBar::ButtonNumber(e.a)) +
               "), drag off to " + p + ", release there";
    case TKind::PieceHover:
        return "move over toolbar button " + std::to_string(e.a) + " (piece " +
               std::to_string(TPieceBar::ButtonNumber(e.a)) + ")";
    case TKind::Press: {
        static const char* what[3] = {"click", "press only", "release only"};
        return Mods(e.mods) + ButtonName(e.a) + " " + what[e.b % 3] + " at " + p;
    }
    case TKind::DoubleClick: return Mods(e.mods) + ButtonName(e.a) + " double click at " + p;
    case TKind::Move:
        // Here a holds the buttons kept down during the move, with 0 for none.
        return std::string("move to ") + p + (e.a ? std::string(" holding ") + ButtonName(e.a) : "");
    case TKind::Key:
        return "key " + Mods(e.mods) + KeyName(e.a) + (e.b ? " to the window" : "");
    case TKind::Rotate: return "Manipulate > Rotate";
    case TKind::Flip: return "Manipulate > Flip";
    case TKind::Remove: return "Manipulate > Remove";
    case TKind::Grid:
        return std::string("Grid > ") + GridItems[static_cast<std::size_t>(e.a) % std::size(GridItems)].name +
               " answered " + (e.b == pento::IDOK ? "OK" : "Cancel");
    case TKind::About: return e.b ? "Help > About, closed with the close box" : "Help > About, closed with OK";
    case TKind::Paint: return "repaint";
    case TKind::Flush: return "run the event loop";
    case TKind::CloseCancel: return "close the window, answered Cancel";
    case TKind::OtherWidget: {
        static const char* names[3] = {"drop zone label", "status bar", "toolbar"};
        return std::string(e.b ? "move over " : "click on ") + names[e.a % 3] + " at " + p;
    }
    case TKind::Undo: return e.b ? "Ctrl+Z" : "Play > Undo";
    case TKind::Redo: return e.b == 1 ? "Ctrl+Shift+Z" : e.b == 2 ? "Ctrl+Y" : "Play > Redo";
    case TKind::Restart: return "Play > Restart";
    case TKind::HowToPlay: return e.b == 1 ? "F1" : e.b == 2 ? "close How to play" : "Help > How to play";
    case TKind::Hint: return e.b ? "H" : "Play > Hint";
    case TKind::Solve: return "Play > Solve";
    case TKind::WaysToFinish: return "Play > Show ways to finish";
    case TKind::CopyBoard: return e.b ? "Ctrl+C" : "Play > Copy board";
    case TKind::Paste:
        // For a paste, mods is a plain flag that tells the shortcut from the menu item, not a set
        // of Qt modifiers.
        return std::string(e.mods ? "Ctrl+V" : "Play > Paste board") + " of text " + std::to_string(e.a) +
               ", answered " + (e.b == pento::IDOK ? "OK" : "Cancel");
    case TKind::ShowTimer: return "Play > Show timer";
    case TKind::Words: return e.b == 0 ? "Play > Show letters" : "Help > Language, item " + std::to_string(e.a);
    case TKind::Challenge:
        return e.b == 0   ? "Play > New challenge, level " + std::to_string(e.a)
               : e.b == 1 ? std::string("Play > Daily challenge")
                          : std::string("Play > Challenge from code ") + ChallengeCodes[e.a % ChallengeCodeCount];
    case TKind::Solutions:
        // The row is printed as stored, counted from 0.
        return e.b == 0   ? "Ctrl+L"
               : e.b == 1 ? "close Solutions found"
                          : (e.b == 2 ? "double-click" : "Return on") + std::string(" row ") + std::to_string(e.a) +
                                " of Solutions found";
    }
    // Each kind in the enum returns above, so this is reached just for a value outside it.
    return "?";
}

// Numbers start at 1, and an empty list gives an empty string.
std::string Describe(const std::vector<TEvent>& events)
{
    std::string s;
    for (std::size_t i = 0; i < events.size(); ++i)
        s += "  " + std::to_string(i + 1) + ". " + Describe(events[i]) + "\n";
    return s;
}

// r falls into one of a row of bands, and a band's width in ten-thousandths is the chance of its
// kind: 1550 to 4550 makes Press 30%, 9040 to 9042 makes About 0.02%. The bounds must keep rising.
// Moving one, or adding a draw, changes the events that a given seed produces. The form is read
// but not changed.
TEvent Generate(std::mt19937& rng, const TFormPento& form)
{
    TEvent e;
    const unsigned r = Pick(rng, 10000);
    if (r < 1100) {
        e.kind = TKind::PieceClick;
        e.a = static_cast<int>(Pick(rng, 12));
        // RandomButton can give left as well, so the left button's real share is about 96%.
        e.b = Chance(rng, 92) ? int(Qt::LeftButton) : RandomButton(rng);
    } else if (r < 1250) {
        e.kind = TKind::PieceCancel;
        e.a = static_cast<int>(Pick(rng, 12));
        // Release points relative to the button: a little outside it, further off, and absurdly
        // far.
        static constexpr std::array<std::array<double, 2>, 5> offs = {
            {{-5, -5}, {200, 10}, {10, 300}, {-1e9, 10}, {10, 1e9}}};
        const auto o = PickOf(rng, offs);
        e.x = o[0];
        e.y = o[1];
    } else if (r < 1550) {
        e.kind = TKind::PieceHover;
        e.a = static_cast<int>(Pick(rng, 12));
    } else if (r < 4550) {
        e.kind = TKind::Press;
        e.a = RandomButton(rng);
        // Nine in ten are whole clicks; the rest are a lone press or a lone release, so the window
        // also meets presses and releases without their partner.
        e.b = Chance(rng, 90) ? 0 : static_cast<int>(1 + Pick(rng, 2));
        e.mods = RandomModifiers(rng);
        // A carried piece is often aimed at a cell of the board, or few would ever be put down.
        // Cols and Rows must be above zero, as Pick divides by them.
        if (form.Game.Carrying && e.a == Qt::LeftButton && Chance(rng, 60)) {
            e.x = form.Game.Layout.OriginX + static_cast<int>(Pick(rng, static_cast<unsigned>(form.Game.Cols))) * form.Game.Layout.CellSize + 20;
            e.y = form.Game.Layout.OriginY + static_cast<int>(Pick(rng, static_cast<unsigned>(form.Game.Rows))) * form.Game.Layout.CellSize + 20;
        } else if (form.Game.Carrying || !Chance(rng, 50) || !PlacedPiecePoint(rng, form, e)) {
            // Reached while carrying, in half of the other cases, and when no piece is placed.
            // PlacedPiecePoint stands last in the condition because it fills in e: once it
            // succeeds, this call must not overwrite the point.
            ClientPoint(rng, form, e);
        }
    } else if (r < 5150) {
        e.kind = TKind::DoubleClick;
        e.a = RandomButton(rng);
        e.mods = RandomModifiers(rng);
        // The same choice as for a press, but without the extra aim at cells while carrying.
        if (form.Game.Carrying || !Chance(rng, 50) || !PlacedPiecePoint(rng, form, e))
            ClientPoint(rng, form, e);
    } else if (r < 7650) {
        e.kind = TKind::Move;
        e.a = Chance(rng, 90) ? 0 : RandomButton(rng);
        ClientPoint(rng, form, e);
    } else if (r < 8250) {
        e.kind = TKind::Key;
        static constexpr std::array<int, 14> keys = {
            Qt::Key_A, Qt::Key_R, Qt::Key_M, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Delete,
            Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, 27,
        };
        static constexpr std::array<int, 12> letters = {
            Qt::Key_X, Qt::Key_I, Qt::Key_T, Qt::Key_U, Qt::Key_V, Qt::Key_W,
            Qt::Key_P, Qt::Key_Z, Qt::Key_L, Qt::Key_Y, Qt::Key_N, Qt::Key_F,
        };
        const unsigned which = Pick(rng, 100);
        // 30% Escape, 25% a letter of the second table and 45% a key of the first. All three are
        // brought to int so that the conditional has one type.
        e.a = which < 30 ? int(Qt::Key_Escape) : which < 55 ? PickOf(rng, letters) : PickOf(rng, keys);
        e.b = Chance(rng, 90) ? 0 : 1;
        e.mods = RandomModifiers(rng);
    } else if (r < 8500) {
        e.kind = TKind::Rotate;
    } else if (r < 8750) {
        e.kind = TKind::Flip;
    } else if (r < 9000) {
        e.kind = TKind::Remove;
    } else if (r < 9040) {
        e.kind = TKind::Grid;
        e.a = static_cast<int>(Pick(rng, std::size(GridItems)));
        e.b = Chance(rng, 50) ? pento::IDOK : pento::IDCANCEL;
    } else if (r < 9042) {
        e.kind = TKind::About;
        e.b = static_cast<int>(Pick(rng, 2));
    } else if (r < 9142) {
        e.kind = TKind::Paint;
    } else if (r < 9842) {
        e.kind = TKind::Flush;
    } else if (r < 9852) {
        e.kind = TKind::CloseCancel;
    } else if (r < 9902) {
        e.kind = TKind::Undo;
        e.b = static_cast<int>(Pick(rng, 2));
    } else if (r < 9932) {
        e.kind = TKind::Redo;
        e.b = static_cast<int>(Pick(rng, 3));
    } else if (r < 9942) {
        e.kind = TKind::Restart;
    } else if (r < 9947) {
        e.kind = TKind::HowToPlay;
        e.b = static_cast<int>(Pick(rng, 3));
    } else if (r < 9967) {
        e.kind = TKind::Hint;
        e.b = static_cast<int>(Pick(rng, 2));
    } else if (r < 9970) {
        e.kind = TKind::Solve;
    } else if (r < 9975) {
        e.kind = TKind::WaysToFinish;
    } else if (r < 9978) {
        e.kind = TKind::CopyBoard;
        e.b = static_cast<int>(Pick(rng, 2));
    } else if (r < 9979) {
        e.kind = TKind::ShowTimer;
    } else if (r < 9981) {
        e.kind = TKind::Words;
        e.b = static_cast<int>(Pick(rng, 2));
        // Send uses a only when b is 1, and skips a number past the end of the language list.
        e.a = static_cast<int>(Pick(rng, 5));
    } else if (r < 9984) {
        e.kind = TKind::Solutions;
        // The row matters for b of 2 and 3; one that the list doesn't have is skipped by Send.
        e.a = static_cast<int>(Pick(rng, 4));
        e.b = static_cast<int>(Pick(rng, 4));
    } else if (r < 9987) {
        e.kind = TKind::Challenge;
        // b is drawn before a because it sets a's range: levels 0..4 for a new challenge, code
        // indexes 0..3 otherwise.
        e.b = static_cast<int>(Pick(rng, 3));
        e.a = static_cast<int>(Pick(rng, e.b == 0 ? 5 : ChallengeCodeCount));
    } else if (r < 9990) {
        e.kind = TKind::Paste;
        e.a = static_cast<int>(Pick(rng, PasteTexts));
        e.b = Chance(rng, 70) ? pento::IDOK : pento::IDCANCEL;
        e.mods = static_cast<int>(Pick(rng, 2));
    } else {
        e.kind = TKind::OtherWidget;
        e.a = static_cast<int>(Pick(rng, 3));
        e.b = static_cast<int>(Pick(rng, 2));
        // The same range serves all three widgets, so a point may lie outside the one it is sent
        // to.
        e.x = Pick(rng, 700);
        e.y = Pick(rng, 70);
    }
    return e;
}

// Built at the first call and shared from then on: Send stores its answers in the same object that
// the caller reads the record from.
support::TMessageBoxes& Boxes()
{
    static support::TMessageBoxes boxes;
    return boxes;
}

// Cases that deliver several events call afterEach between them and either return or leave the
// last call to the end of the function. A toolbar button that doesn't exist means no event and no
// call.
void Send(TFormPento& form, const TEvent& e, const std::function<void()>& afterEach)
{
    QWidget* client = form.Client();
    // A hint or solve is answered at once, so that a run replays the same:
    // the table of a board the player made is built first.
    if ((e.kind == TKind::Hint || e.kind == TKind::Solve) && !form.Game.Closed() && form.Game.Grid.Playable())
        solve::Table(form.Game.Grid);
    const QPointF pos(e.x, e.y);
    switch (e.kind) {
    case TKind::PieceClick: {
        TToolButton* button = form.ToolBar->Components(e.a);
        if (!button)
            return;
        // QTest sends press and release in one go, so a left click is checked once, after both.
        // Other buttons are sent by hand and checked after the press as well.
        if (e.b == Qt::LeftButton) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            const QPointF centre = QRectF(button->rect()).center();
            SendMouse(button, QEvent::MouseButtonPress, e.b, Qt::MouseButtons(e.b), 0, centre);
            afterEach();
            SendMouse(button, QEvent::MouseButtonRelease, e.b, Qt::NoButton, 0, centre);
        }
        afterEach();
        return;
    }
    case TKind::PieceCancel: {
        TToolButton* button = form.ToolBar->Components(e.a);
        if (!button)
            return;
        const QPointF centre = QRectF(button->rect()).center();
        SendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0, centre);
        afterEach();
        // Still sent to the button although pos lies outside it, since Qt keeps giving the mouse
        // to the widget that was pressed until the release.
        SendMouse(button, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0, pos);
        afterEach();
        SendMouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0, pos);
        afterEach();
        return;
    }
    case TKind::PieceHover: {
        TToolButton* button = form.ToolBar->Components(e.a);
        if (!button)
            return;
        SendMouse(button, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 0, QRectF(button->rect()).center());
        afterEach();
        return;
    }
    case TKind::Press:
        // 2 leaves out the press and 1, below, the release; 0 sends both.
        if (e.b != 2) {
            SendMouse(client, QEvent::MouseButtonPress, e.a, Qt::MouseButtons(e.a), e.mods, pos);
            afterEach();
        }
        if (e.b != 1) {
            SendMouse(client, QEvent::MouseButtonRelease, e.a, Qt::NoButton, e.mods, pos);
            afterEach();
        }
        return;
    case TKind::DoubleClick:
        SendMouse(client, QEvent::MouseButtonPress, e.a, Qt::MouseButtons(e.a), e.mods, pos);
        afterEach();
        SendMouse(client, QEvent::MouseButtonRelease, e.a, Qt::NoButton, e.mods, pos);
        afterEach();
        // Qt reports the second press of a double click as this type in place of a plain press,
        // hence the order press, release, double click, release.
        SendMouse(client, QEvent::MouseButtonDblClick, e.a, Qt::MouseButtons(e.a), e.mods, pos);
        afterEach();
        SendMouse(client, QEvent::MouseButtonRelease, e.a, Qt::NoButton, e.mods, pos);
        afterEach();
        return;
    case TKind::Move:
        SendMouse(client, QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(e.a), 0, pos);
        afterEach();
        return;
    case TKind::Key: {
        QWidget* target = e.b ? static_cast<QWidget*>(&form) : client;
        SendKey(target, QEvent::KeyPress, e.a, e.mods);
        afterEach();
        SendKey(target, QEvent::KeyRelease, e.a, e.mods);
        afterEach();
        return;
    }
    case TKind::Rotate: form.Menu->Rotate1->trigger(); break;
    case TKind::Flip: form.Menu->Flip1->trigger(); break;
    case TKind::Remove: form.Menu->Remove1->trigger(); break;
    case TKind::Grid:
        // The answer has to be in place before trigger(), which runs the handler, and any box it
        // shows, before returning.
        Boxes().Default = e.b;
        GridAction(form, e.a)->trigger();
        break;
    case TKind::About: {
        // Copied so that the timer's function holds its own value and no reference to e.
        const int how = e.b;
        // The box is modal: close it from inside its own event loop.
        QTimer::singleShot(0, &form, [how] { CloseAboutBox(how); });
        // Doesn't return until the box is closed, so the timer must be started first; it fires
        // once the box's own loop runs.
        form.Menu->About1->trigger();
        break;
    }
    // Paints at once, where an update() would wait for the event loop.
    case TKind::Paint: client->repaint(); break;
    case TKind::Flush: QCoreApplication::processEvents(); break;
    case TKind::CloseCancel:
        // Set before close(), which asks its question before it returns.
        Boxes().Default = pento::IDCANCEL;
        form.close();
        break;
    case TKind::Undo:
        if (e.b)
            SendShortcut(form, Qt::Key_Z, Qt::ControlModifier);
        else
            form.Menu->Undo1->trigger();
        break;
    case TKind::Redo:
        if (e.b == 1)
            SendShortcut(form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else if (e.b == 2)
            SendShortcut(form, Qt::Key_Y, Qt::ControlModifier);
        else
            form.Menu->Redo1->trigger();
        break;
    case TKind::Restart: form.Menu->Restart1->trigger(); break;
    case TKind::HowToPlay:
        if (e.b == 1)
            SendShortcut(form, Qt::Key_F1);
        else if (e.b == 2 && form.DlgHowToPlay)
            form.DlgHowToPlay->close();
        else if (e.b == 0)
            form.Menu->HowToPlay1->trigger();
        // The help window may take the focus: the game's window is the
        // player's again for the next event.
        form.activateWindow();
        break;
    case TKind::Hint:
        if (e.b)
            SendShortcut(form, Qt::Key_H);
        else
            form.Menu->Hint1->trigger();
        break;
    case TKind::Solve: form.Menu->Solve1->trigger(); break;
    case TKind::WaysToFinish: form.Menu->WaysToFinish1->trigger(); break;
    case TKind::CopyBoard:
        if (e.b)
            SendShortcut(form, Qt::Key_C, Qt::ControlModifier);
        else
            form.Menu->CopyBoard1->trigger();
        break;
    case TKind::Paste:
        // The text is made now and not when the event was generated, so text 0 is the board at
        // this point of the run. It must be on the clipboard before the paste is triggered.
        QGuiApplication::clipboard()->setText(QString::fromStdString(PasteText(e.a, form)));
        Boxes().Default = e.b;
        if (e.mods)
            SendShortcut(form, Qt::Key_V, Qt::ControlModifier);
        else
            form.Menu->PasteBoard1->trigger();
        break;
    case TKind::ShowTimer: form.Menu->ShowTimer1->trigger(); break;
    case TKind::Words:
        if (e.b == 0)
            form.Menu->ShowLetters1->trigger();
        else if (e.a < static_cast<int>(form.Menu->LanguageItems.size()))
            form.Menu->LanguageItems[e.a]->trigger();
        break;
    case TKind::Challenge:
        // Its board's table first, so that a run replays the same.
        if (e.b == 0) {
            // Levels 0..3 are queued as the choice to make; 4 queues none, which stands for a
            // cancelled dialog.
            if (e.a < 4)
                Boxes().QueueChoice(e.a);
            if (!form.Game.Closed() && form.Game.Grid.Playable())
                solve::Table(form.Game.Grid);
            form.Menu->NewChallenge1->trigger();
        } else if (e.b == 1) {
            Boxes().Default = pento::IDOK;
            form.Menu->DailyChallenge1->trigger();
        } else {
            // Queued first, because the action asks for the code while it is being triggered.
            Boxes().QueueText(ChallengeCodes[e.a % ChallengeCodeCount]);
            form.Menu->ChallengeCode1->trigger();
        }
        break;
    case TKind::Solutions:
        if (e.b == 0) {
            SendShortcut(form, Qt::Key_L, Qt::ControlModifier);
        } else if (form.DlgSolutions && form.DlgSolutions->isVisible()) {
            QListView* list = form.DlgSolutions->List;
            // A row past the end gives an invalid index, and the double click or Return is then
            // left out. Closing the window needs no row.
            const QModelIndex row = form.DlgSolutions->Model->index(e.a);
            if (e.b == 1) {
                form.DlgSolutions->close();
            } else if (row.isValid() && e.b == 2) {
                // visualRect is in the viewport's coordinates, so the click goes to the viewport
                // and not to the list around it.
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
            } else if (row.isValid()) {
                // Return acts on the current row, so the row is made current first.
                list->setCurrentIndex(row);
                QTest::keyClick(list, Qt::Key_Return);
            }
        }
        form.activateWindow();
        break;
    case TKind::OtherWidget: {
        // The order is that of the names in Describe, which uses the same index.
        QWidget* targets[3] = {form.LabelDropzone, form.StatusBar, form.ToolBar};
        QWidget* target = targets[e.a % 3];
        if (e.b) {
            SendMouse(target, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 0, pos);
        } else {
            SendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0, pos);
            afterEach();
            SendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0, pos);
        }
        break;
    }
    }
    // The last or sole check for the cases that end in break; those that return have made their
    // own calls.
    afterEach();
}

}  // namespace fuzz
