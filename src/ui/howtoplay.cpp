// How to play: the goal, the mouse buttons, the keys, the drop zone, the
// menus and challenges, and a legend of the pieces; it scrolls, and never
// opens taller than the screen.
#include "ui/howtoplay.h"

#include <QAction>

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>
#include <QVBoxLayout>

#include "pento/PieceSet.h"
#include "ui/QtCanvas.h"
#include "ui/Texts.h"

namespace {

// Builds the help window: rich text and a legend of piece pictures on one page inside a scroll
// area. The constructor creates the widgets and pictures once and then calls Word, which fills in
// all the text and runs again on each language change. Word also measures the text at TextWidth,
// the label's fixed width, and sets the label's minimum height from it. showEvent sizes the window
// from the page's size hint, so it relies on Word having run.
constexpr int TextWidth = 460;

// Title and paragraphs go in as HTML, unescaped, so callers may use tags and must escape plain
// text themselves. Paragraphs A and B become <p>A</p><p>B</p>.
QString Section(const QString& title, const QStringList& paragraphs)
{
    return QStringLiteral("<h3>%1</h3>").arg(title) + QStringLiteral("<p>%1</p>").arg(paragraphs.join(QStringLiteral("</p><p>")));
}

QString List(const QString& title, const QStringList& items)
{
    // One arg call fills both places at once, so a "%2" inside the title would not be mistaken for
    // the place of the items.
    return QStringLiteral("<h3>%1</h3><ul><li>%2</li></ul>").arg(title, items.join(QStringLiteral("</li><li>")));
}

// A piece drawn small, in orientation 0.
QPixmap PiecePicture(int piece)
{
    constexpr int Width = 48, Height = 40, Cell = 8;
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    // Centred by its squares, not by its anchor: the L reaches three squares right of it.
    const pento::TShape& shape = pento::ShapeOf(piece);
    // The bounds start at 0 because the anchor is itself a square of the piece; the table's four
    // offsets give the other squares.
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int k = 0; k < 4; ++k) {
        left = std::min(left, shape.Dx[0][k]);
        right = std::max(right, shape.Dx[0][k]);
        top = std::min(top, shape.Dy[0][k]);
        bottom = std::max(bottom, shape.Dy[0][k]);
    }
    pento::TPentomino* p = pento::NewPiece(piece);
    // For the L, left is 0 and right is 3, so x is 24 - 3 * 8 / 2 = 12. Multiplying by Cell before
    // halving keeps the half square of an odd sum; 3 / 2 * 8 would give 8.
    p->DrawAt(canvas, Cell, Width / 2 - (left + right) * Cell / 2, Height / 2 - (top + bottom) * Cell / 2);
    // NewPiece hands over the piece, which is needed for this one drawing only.
    delete p;
    // Ends the painting before the image is converted; canvas draws through this painter and must
    // not be used after it.
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace

TDlgHowToPlay::TDlgHowToPlay(QWidget* owner) : QDialog(owner)
{
    // Not modal, so the game can be played while the help is open.
    setModal(false);
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    Text = new QLabel(page);
    Text->setWordWrap(true);
    Text->setTextFormat(Qt::RichText);
    Text->setFixedWidth(TextWidth);
    pageLayout->addWidget(Text);
    LegendTitle = new QLabel(page);
    LegendTitle->setTextFormat(Qt::RichText);
    pageLayout->addWidget(LegendTitle);
    auto* legend = new QGridLayout;
    for (int p = 0; p < pento::PieceCount; ++p) {
        auto* picture = new QLabel(page);
        picture->setPixmap(PiecePicture(p));
        Legend[p] = new QLabel(page);
        // Two pieces a row, each taking a picture column and a name column: piece 5 goes in row 2,
        // its picture in column 2 and its name in column 3.
        legend->addWidget(picture, p / 2, (p % 2) * 2);
        legend->addWidget(Legend[p], p / 2, (p % 2) * 2 + 1);
    }
    // Each name beside its picture; what width is left goes to the right.
    legend->setColumnStretch(4, 1);
    pageLayout->addLayout(legend);
    Scroll = new QScrollArea(this);
    // The scroll area takes ownership of the page, which was created without a parent, and with it
    // of the labels on the page.
    Scroll->setWidget(page);
    Scroll->setWidgetResizable(true);
    // With no sideways scrolling, the window has to be wide enough for the page; showEvent sees to
    // that.
    Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Scroll);
    // Comes last because it writes into the labels made above.
    Word();
}

// Finds the action by object name among the parent window's descendants, so the names Word passes
// must match those exactly. Without a parent or a match the result is empty.
QString TDlgHowToPlay::Keys(const char* action) const
{
    // The keys the menu item itself answers to, as the player's system writes them.
    const QAction* item = parentWidget() ? parentWidget()->findChild<QAction*>(QLatin1String(action)) : nullptr;
    QStringList keys;
    // Escaped because the result is put into HTML, where a key such as "<" would be read as
    // markup. The joining text closes and reopens the bold tag, as Word puts the result between
    // <b> and </b>.
    if (item)
        for (const QKeySequence& key : item->shortcuts())
            keys << key.toString(QKeySequence::NativeText).toHtmlEscaped();
    //: Between two keys that do the same: "Ctrl+Y or Ctrl+Shift+Z".
    return keys.join(tr("</b> or <b>"));
}

// Rebuilds the whole text instead of patching it, so it can be called any number of times. The
// translated strings carry HTML tags and numbered places, which a translation has to keep.
void TDlgHowToPlay::Word()
{
    setWindowTitle(tr("How to play"));
    QString html;
    html += Section(tr("The goal"),
                    {tr("Fit all twelve pentominoes into the board, without gaps or overlaps. Every piece is five "
                        "squares; together they cover the 60 squares of the board. Holes are no part of the board: no "
                        "piece goes on them. When the twelfth piece goes down, the status bar tells you which of the "
                        "board's solutions you found.")});
    html += List(tr("With the mouse"),
                 {tr("Click a piece's button in the toolbar to take the piece: it hangs at the pointer once the pointer "
                     "moves over the window."),
                  tr("<b>Left button</b>: put the piece down where all five squares are free and inside the board. On "
                     "a piece on the board, any button picks it up."),
                  tr("<b>Right button</b>: turn the piece a quarter turn clockwise."),
                  tr("<b>Middle button</b>: flip the piece over.")});
    // The shortcuts are read as the text is built; one changed later shows only after the next
    // call of Word.
    html += List(tr("With the keys"),
                 {tr("<b>X I T U V W P Z L Y N F</b>: take that piece; it shows in the middle of the board. The "
                     "letter of a piece on the board picks it up where it lies. The letter of another piece gives "
                     "back the one you carry and takes that one."),
                  tr("<b>Arrow keys</b>: move the piece by one square; it stays on the board."),
                  tr("<b>R</b>: turn it a quarter turn clockwise. <b>M</b>: flip it over."),
                  tr("<b>Return</b>, <b>Enter</b> or <b>Space</b>: put it down. Where it does not fit, it stays with "
                     "you, and the status bar says why: a square is taken, or it goes off the board."),
                  tr("<b>Escape</b>: give it back to the toolbar."),
                  tr("<b>%1</b>: undo. <b>%2</b>: redo.").arg(Keys("Undo1"), Keys("Redo1")),
                  tr("<b>%1</b>: a hint. The first shows where the next piece goes; the second puts it there, "
                     "outlined until your next move. On a board that cannot be finished, the pieces that block "
                     "every solution are named and outlined.")
                      .arg(Keys("Hint1")),
                  tr("<b>%1</b>: copy the board as text. <b>%2</b>: paste a board. <b>%3</b>: the solutions found. "
                     "<b>%4</b>: a new challenge. <b>%5</b>: this help.")
                      .arg(Keys("CopyBoard1"), Keys("PasteBoard1"), Keys("Solutions1"), Keys("NewChallenge1"),
                           Keys("HowToPlay1"))});
    html += Section(tr("The drop zone"), {tr("A left click anywhere right of the board gives the carried piece back to "
                                             "the toolbar, as Escape or a click on its own button does.")});
    html += List(tr("The menus"),
                 {tr("<b>Grid</b>: a board of 3&times;20, 4&times;15, 5&times;12 or 6&times;10 squares, or of "
                     "8&times;8 with four holes: a 2&times;2 hole in the centre, the corners, four single holes, or "
                     "holes of your choice; it starts empty. To choose holes, click four squares (a click on a hole "
                     "takes it back), or move with the arrow keys and press Space; then play."),
                  tr("<b>Manipulate</b>: turn, flip or remove the piece you last turned or flipped."),
                  tr("<b>Play</b>: undo, redo, or restart with an empty board; a hint (one more piece where a "
                     "solution has it), the whole solution, the number of ways the board can still be finished, "
                     "and the board copied as text. Paste board puts a board copied as text on the board, its pieces "
                     "and holes with it (as <tt>fivora-solve</tt> writes it: <tt>.</tt> an empty square, <tt>#</tt> "
                     "a hole, a piece's letter for its squares). Show timer, Show letters (each piece's letter on "
                     "its squares) and Solutions found (the solutions of this board you have found)."),
                  tr("<b>Help</b>: this help, the language, and About.")});
    html += Section(tr("Challenges"),
                    {tr("A challenge puts some pieces down and locks them: a dot marks their squares, and nothing "
                        "moves them. Place the others: there is exactly one way. New challenge makes one on your board "
                        "at the level you choose; the daily challenge is the same for every player that day; a "
                        "challenge's code, shown in the status bar, brings it back anywhere.")});
    Text->setText(html);
    // The label's own guess at its height, for a fixed width, falls short by
    // a line or more: the page would cut off its end.
    QTextDocument page;
    // A text document has a margin of its own by default. With it gone, and with the label's font
    // and width, the lines here wrap as they do in the label.
    page.setDocumentMargin(0);
    page.setDefaultFont(Text->font());
    page.setHtml(html);
    page.setTextWidth(TextWidth);
    // Rounded up, since cutting a fraction of a pixel could clip the last line: 812.3 becomes 813.
    // As a minimum, it still lets the layout make the label taller.
    Text->setMinimumHeight(qCeil(page.size().height()));
    LegendTitle->setText(QStringLiteral("<h3>%1</h3>").arg(tr("The pieces")));
    for (int p = 0; p < pento::PieceCount; ++p)
        Legend[p]->setText(tr("%1: %2").arg(QChar::fromLatin1(pento::PieceTable[p].Letter)).arg(PieceName(p)));
}

void TDlgHowToPlay::changeEvent(QEvent* event)
{
    // Sent by Qt when a translator is installed or removed. The pictures hold no words and stay as
    // they are.
    if (event->type() == QEvent::LanguageChange)
        Word();
    QDialog::changeEvent(event);
}

// Runs at each showing, so the size is worked out afresh for the current text and screen.
void TDlgHowToPlay::showEvent(QShowEvent* event)
{
    // As tall as the page, but never taller than the screen's free area.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // 600 stands in for the height when no screen is known.
    const int available = s ? s->availableGeometry().height() : 600;
    const int frame = 60;
    // The page's hint includes the minimum height Word gave the text; the window layout's own
    // margins are added to it.
    const int wanted = Scroll->widget()->sizeHint().height() + layout()->contentsMargins().top() +
                       layout()->contentsMargins().bottom() + 4;
    // Room for the vertical scroll bar is counted whether or not it shows, so the bar does not
    // take width from the text. With 1040 pixels available the height stops at 980 and the rest
    // scrolls, while a page that wants 700 gets 700.
    resize(Scroll->widget()->sizeHint().width() + Scroll->verticalScrollBar()->sizeHint().width() + 30,
           std::min(wanted, available - frame));
    QDialog::showEvent(event);
}
