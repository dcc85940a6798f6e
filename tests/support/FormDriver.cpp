// Synthesized player input on the real main window, and what it shows.
#include "support/FormDriver.h"

#include <map>

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QtTest>

#include <QTemporaryDir>

#include "support/Board.h"
#include "ui/ClientArea.h"
#include "ui/Settings.h"

namespace support {

// Drives a shown TFormPento with Qt mouse and key events and reads the outcome from its pixels,
// its game state and its toolbar buttons. ShowForm comes first, since the helpers that take a form
// need a live window. Play splits a script into steps and acts on them in order, through Click,
// Move, Press, Key and PutByMouse or the menu's own actions, and stops at the first step that
// fails. PlayTiling writes such a script from a tiling; PlaceByKeys puts a piece down by keyboard
// instead. Cell gives client pixels both for aiming the mouse and for sampling the screen.
QRgb Rgb(pento::TColor c)
{
    return qRgb(pento::ColorRed(c), pento::ColorGreen(c), pento::ColorBlue(c));
}

QPoint Cell(int col, int row)
{
    const pento::TPoint p = CellCentre(col, row);
    return {p.x, p.y};
}

void UseFreshDataFolder()
{
    // Each window keeps what it keeps in a folder of its own, removed at exit.
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    // QTemporaryDir deletes its directory when destroyed, so the list has to keep each one alive
    // while a window may still use it.
    folders.push_back(std::make_unique<QTemporaryDir>());
    SetDataFolder(folders.back()->path());
}

TFormPento* ShowForm()
{
    // Has to come before CreateForm, so that whatever the window loads or saves from its creation
    // on goes to the new folder.
    UseFreshDataFolder();
    TFormPento* form = TFormPento::CreateForm();
    FormPento = form;
    form->show();
    // Exposed means the window is on screen, which Shown needs; active means it has the keyboard,
    // which Key needs. Either wait can time out, and the caller then gets null.
    if (!QTest::qWaitForWindowExposed(form) || !QTest::qWaitForWindowActive(form)) {
        delete form;
        return nullptr;
    }
    // The player's mouse enters the window where nothing lies, left of the board.
    QTest::mouseMove(form->Client(), QPoint(5, 70));
    return form;
}

QImage Grab(TFormPento* form)
{
    // RGB32 fixes the alpha at 0xFF, so pixels compare equal to constants such as Silver,
    // 0xFFC0C0C0.
    return form->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Shown(TFormPento* form)
{
    // The grab starts at the window's corner, not the client area's. With the client area at (0,
    // 60), client pixel (5, 70) is window pixel (5, 130).
    const QPoint at = form->Client()->mapTo(form, QPoint(0, 0));
    // Scrolled, or larger than the window, the client area shows in part:
    // the rest is black, and each pixel keeps its client coordinates.
    const QImage window = form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return window.copy(QRect(at, form->Client()->size()));
}

int CountColor(const QImage& image, QRect area, QRgb color)
{
    // Keeps pixel() from being asked for points outside the image. With no overlap the rectangle
    // is empty, its bottom less than its top, so the loops do not run and the count is 0.
    area &= image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

void Click(TFormPento* form, int piece) { QTest::mouseClick(Button(form, piece), Qt::LeftButton); }
void Move(TFormPento* form, QPoint at) { QTest::mouseMove(form->Client(), at); }
// A whole click, press and release, with no modifier key held.
void Press(TFormPento* form, Qt::MouseButton b, QPoint at) { QTest::mouseClick(form->Client(), b, {}, at); }

void Key(TFormPento* form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Sent to the native window, not to a chosen widget, so Qt passes the key to whatever has the
    // focus. The handle exists only once the window has been created natively, as showing it does.
    QTest::keyClick(form->windowHandle(), key, modifiers);
}

void ChooseLanguage(TFormPento* form, const QString& language)
{
    // Items are matched by the code in their data, not by their text. A code that no item has does
    // nothing and is not reported.
    for (QAction* a : form->Menu->LanguageItems)
        if (a->data().toString() == language)
            a->trigger();
}

void PlaceByKeys(TFormPento* form, int piece, int orientation, int col, int row)
{
    // Qt's key values for A to Z are the character codes of the capitals, so the letter converts
    // directly.
    Key(form, static_cast<Qt::Key>(pento::PieceTable[piece].Letter));
    // Measured from the piece as it now stands. The flip goes before the rotations, as in
    // PutByMouse: a flip and a quarter turn do not commute, so swapping them could end in another
    // orientation.
    const TTurns turns = TurnsBetween(*form->Game.Pentos[piece], orientation);
    if (turns.flip)
        Key(form, Qt::Key_M);
    for (int i = 0; i < turns.rotations; ++i)
        Key(form, Qt::Key_R);
    // From wherever the letter and the turns showed it.
    const pento::TCell at = form->Game.Layout.CellAt(form->Game.CarryX, form->Game.CarryY);
    // Counts the steps here without reading the game back, so each arrow has to move the anchor
    // one cell. From column 3 to column 1 it sends Left twice; from 1 to 1, nothing.
    for (int c = at.Col; c != col; c += c < col ? 1 : -1)
        Key(form, c < col ? Qt::Key_Right : Qt::Key_Left);
    for (int r = at.Row; r != row; r += r < row ? 1 : -1)
        Key(form, r < row ? Qt::Key_Down : Qt::Key_Up);
    // Nothing is returned about whether the piece went down; a test that depends on it has to
    // compare Placed or Picture.
    Key(form, Qt::Key_Return);
}

QString Picture(const TFormPento* form)
{
    return QString::fromStdString(support::Picture(form->Game));
}

QString ShownPicture(TFormPento* form)
{
    // One grab serves all cells, so the picture shows a single moment.
    const QImage image = Shown(form);
    return QString::fromStdString(support::Picture(form->Game.Rows, form->Game.Cols, [&image](int c, int r) {
        // Off the middle, where a locked piece has its dot.
        const QRgb pixel = image.pixel(Cell(c, r) - QPoint(10, 10));
        if (pixel == Silver)
            return pento::EmptyCell;
        if (pixel == BtnFace)
            return pento::HoleCell;
        for (int n = 0; n < pento::PieceCount; ++n)
            if (pixel == PieceRgb(n))
                return n;
        // One past the last piece number, so an unexpected colour cannot pass for a real piece.
        return pento::PieceCount;
    }));
}

QString Placed(const TFormPento* form)
{
    QStringList s;
    for (int i = 0; i < form->Game.PlacedList.Count(); ++i) {
        const pento::TPentomino* p = form->Game.PlacedList.Items(i);
        s << QString("%1@%2,%3").arg(p->Index).arg(p->Col).arg(p->Row);
    }
    return s.join(' ');
}

QString Down(const TFormPento* form)
{
    QStringList s;
    for (int n = 0; n < pento::PieceCount; ++n)
        if (Button(form, n)->Down())
            s << QString::number(n);
    return s.join(' ');
}

namespace {

Qt::MouseButton MouseButtonOf(QChar c)
{
    // Everything but L and R gives the middle button, so callers check the letter first, as Play
    // does.
    return c == 'L' ? Qt::LeftButton : c == 'R' ? Qt::RightButton : Qt::MiddleButton;
}

// Takes piece n, turns it to orientation o with presses, puts it on (col, row).
QString PutByMouse(TFormPento* form, const QString& step, int n, int o, QPoint target)
{
    if (form->Game.Carrying)
        return step + ": already carrying";
    Click(form, n);
    Move(form, target);
    // Checks for this very piece, as carrying another one would make the turns below meaningless.
    if (!form->Game.Carrying || form->Game.Current != form->Game.Pentos[n])
        return step + ": not carried";
    const TTurns turns = TurnsBetween(*form->Game.Pentos[n], o);
    if (turns.flip)
        Press(form, Qt::MiddleButton, target);
    for (int i = 0; i < turns.rotations; ++i)
        Press(form, Qt::RightButton, target);
    // The game is asked again, since a press it ignored would otherwise go unnoticed until the
    // tiling came out wrong.
    if (form->Game.Pentos[n]->Orientation != o)
        return step + ": orientation not reached";
    // A refused drop leaves the piece in hand, which is how failure shows. The cell it landed on
    // is not compared.
    Press(form, Qt::LeftButton, target);
    if (form->Game.Carrying)
        return step + ": not put down";
    return {};
}

}  // namespace

namespace {

const std::map<QString, Qt::Key> NamedKeys = {
    {"ret", Qt::Key_Return}, {"enter", Qt::Key_Enter}, {"space", Qt::Key_Space},
    {"up", Qt::Key_Up},      {"down", Qt::Key_Down},   {"left", Qt::Key_Left},
    {"right", Qt::Key_Right},
};

}  // namespace

QString Play(TFormPento* form, const QString& script)
{
    // The optional @ chooses between cell and pixel: "@2,3" becomes Cell(2, 3), "300,150" stays a
    // pixel. Minus signs are allowed, so a point may lie left of or above the client area.
    static const QRegularExpression pointRe(R"(^(@?)(-?\d+),(-?\d+)$)");
    static const QRegularExpression putRe(R"(^p(\d+)/(\d)@(\d+),(\d+)$)");
    auto point = [](const QString& s, QPoint& out) {
        const QRegularExpressionMatch m = pointRe.match(s);
        if (!m.hasMatch())
            return false;
        const int a = m.captured(2).toInt();
        const int b = m.captured(3).toInt();
        out = m.captured(1).isEmpty() ? QPoint(a, b) : Cell(a, b);
        return true;
    };
    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        QPoint at;
        const QRegularExpressionMatch put = putRe.match(step);
        if (put.hasMatch()) {
            const int n = put.captured(1).toInt();
            if (n < 0 || n >= pento::PieceCount)
                return step + ": no such piece";
            const QString error = PutByMouse(form, step, n, put.captured(2).toInt(),
                                             Cell(put.captured(3).toInt(), put.captured(4).toInt()));
            if (!error.isEmpty())
                return error;
        } else if (step.startsWith('b') || step.startsWith('h')) {
            // Any step starting with b or h ends in this branch, so a new action with such a name
            // has to be tested earlier.
            bool ok = false;
            const int n = step.mid(1).toInt(&ok);
            if (!ok || n < 0 || n >= pento::PieceCount)
                return step + ": no such button";
            if (step[0] == 'b')
                Click(form, n);
            else
                QTest::mouseMove(Button(form, n));
        } else if (step.startsWith('m') && point(step.mid(1), at)) {
            Move(form, at);
        } else if (QString("LRM").contains(step[0]) && point(step.mid(1), at)) {
            Press(form, MouseButtonOf(step[0]), at);
        } else if (step.startsWith('2') && step.size() > 1 && QString("LRM").contains(step[1]) && point(step.mid(2), at)) {
            // The size test comes before step[1] is read, as the step may be just "2".
            QTest::mouseDClick(form->Client(), MouseButtonOf(step[1]), {}, at);
        } else if (step == "esc") {
            Key(form, Qt::Key_Escape);
        } else if (const auto named = NamedKeys.find(step); named != NamedKeys.end()) {
            Key(form, named->second);
        } else if (step.startsWith("key") && step.size() == 4) {
            // Exactly one character follows "key". Key values are those of capitals, so keya and
            // keyA send the same key.
            Key(form, static_cast<Qt::Key>(step[3].toUpper().unicode()));
        } else if (step == "rotate") {
            form->Menu->Rotate1->trigger();
        } else if (step == "flip") {
            form->Menu->Flip1->trigger();
        } else if (step == "remove") {
            form->Menu->Remove1->trigger();
        } else {
            // Steps before this one have already taken effect and are not undone.
            return step + ": unknown step";
        }
    }
    return {};
}

QString PlayTiling(TFormPento* form, const TTiling& tiling)
{
    QStringList script;
    for (const TPlacement& p : tiling.pieces)
        script << QString("p%1/%2@%3,%4").arg(p.piece).arg(p.orientation).arg(p.col).arg(p.row);
    // Pieces go down in the tiling's order. An empty tiling gives an empty script, which succeeds.
    return Play(form, script.join(' '));
}

}  // namespace support
