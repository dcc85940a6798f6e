// How to play: the goal, the mouse buttons, the keys, the drop zone and the menus.
#include "ui/howtoplay.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const HelpText = R"(<h3>The goal</h3>
<p>Fit all twelve pentominoes into the board, without gaps or overlaps.
Every piece is five squares; together they cover the 60 squares of the board.
Holes are no part of the board: no piece goes on them.
When the twelfth piece goes down, the status bar tells you which of the
board's solutions you found.</p>

<h3>With the mouse</h3>
<ul>
<li>Click a piece's button in the toolbar to take the piece: it hangs at the
pointer once the pointer moves over the window.</li>
<li><b>Left button</b>: put the piece down where all five squares are free
and inside the board. On a piece on the board, any button picks it up.</li>
<li><b>Right button</b>: turn the piece a quarter turn clockwise.</li>
<li><b>Middle button</b>: flip the piece over.</li>
</ul>

<h3>With the keys</h3>
<ul>
<li><b>X I T U V W P Z L Y N F</b>: take that piece; it shows on the middle of the board.</li>
<li><b>Arrow keys</b>: move the piece by one square; it stays on the board.</li>
<li><b>R</b>: turn it a quarter turn clockwise. <b>M</b>: flip it over.</li>
<li><b>Return</b>, <b>Enter</b> or <b>Space</b>: put it down.</li>
<li><b>Escape</b>: give it back to the toolbar.</li>
<li><b>Ctrl+Z</b>: undo. <b>Ctrl+Y</b> or <b>Ctrl+Shift+Z</b>: redo.</li>
<li><b>H</b>: a hint. <b>Ctrl+C</b>: copy the board as text. <b>Ctrl+V</b>: paste a
board. <b>F1</b>: this help.</li>
</ul>

<h3>The drop zone</h3>
<p>A left click anywhere right of the board gives the carried piece back to
the toolbar, as Escape or a click on its own button does.</p>

<h3>The menus</h3>
<ul>
<li><b>Grid</b>: a board of 3&times;20, 4&times;15, 5&times;12 or 6&times;10
squares, or of 8&times;8 with four holes: a 2&times;2 hole in the centre, the
corners, four single holes, or holes of your choice; it starts empty. To
choose holes, click four squares (a click on a hole takes it back), or move
with the arrow keys and press Space; then play.</li>
<li><b>Manipulate</b>: turn, flip or remove the piece you last turned or
flipped.</li>
<li><b>Play</b>: undo, redo, or restart with an empty board; a hint (one
more piece where a solution has it), the whole solution, the number of ways
the board can still be finished, and the board copied as text. Paste board
puts a board copied as text on the board, its pieces and holes with it
(as <tt>fivora-solve</tt> writes it: <tt>.</tt> an empty square, <tt>#</tt>
a hole, a piece's letter for its squares).</li>
<li><b>Help</b>: this help, and About.</li>
</ul>)";

}  // namespace

TDlgHowToPlay::TDlgHowToPlay(QWidget* owner) : QDialog(owner)
{
    setWindowTitle("How to play");
    setModal(false);
    Text = new QLabel(HelpText, this);
    Text->setWordWrap(true);
    Text->setTextFormat(Qt::RichText);
    Text->setFixedWidth(440);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
