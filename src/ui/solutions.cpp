// The solutions found: a list view over a model of numbers, painted by a delegate.
#include "ui/solutions.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

#include "pento/PieceSet.h"
#include "solve/Position.h"
#include "ui/QtCanvas.h"
#include "ui/Texts.h"

// Shows the found solutions as small pictures. SetFinds words the two labels and hands board,
// numbers and table to the model in one reset; the view then asks the model for rows and the
// delegate for size and painting. The delegate takes board and table straight from the model, so
// its indexes must come from that same model. Activating a picture emits Chosen with the
// solution's number.
void TSolutionsModel::Set(const pento::TBoard& b, std::vector<int> n, std::shared_ptr<const solve::TTilingTable> t)
{
    // Board, numbers and table change between begin and end of one reset, so the view never pairs
    // old rows with a new board.
    beginResetModel();
    board = b;
    numbers = std::move(n);
    table = std::move(t);
    endResetModel();
}

int TSolutionsModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children: only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(numbers.size());
}

int TSolutionsModel::NumberAt(int row) const
{
    return row >= 0 && row < rowCount() ? numbers[static_cast<std::size_t>(row)] : 0;
}

QVariant TSolutionsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int number = NumberAt(index.row());
    switch (role) {
    case Qt::DisplayRole: return CountText(number);
    case Qt::UserRole: return number;
    default: return {};
    }
}

// Depends on the board and the font, not on the row, as the view's uniform item sizes require.
// With 10 columns, 6 rows and a font 16 high: 10 * 8 + 12 = 92 wide, 6 * 8 + 16 + 12 = 76 high.
QSize TSolutionDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const pento::TBoard& b = model->Board();
    return QSize(b.Cols * CellSize + 12, b.Rows * CellSize + option.fontMetrics.height() + 12);
}

void TSolutionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    const pento::TBoard& b = model->Board();
    // The 6 on the left leaves 6 on the right, out of the 12 that sizeHint adds to the width.
    const QRect cells(option.rect.left() + 6, option.rect.top() + 4, b.Cols * CellSize, b.Rows * CellSize);
    if (const solve::TTilingTable* table = model->Table()) {
        // One letter per square, row by row: with 10 columns, row 2, column 3 is letter 2 * 10 + 3
        // = 23.
        const std::string letters = solve::Letters(table->Solution(model->NumberAt(index.row())));
        for (int r = 0; r < b.Rows; ++r)
            for (int c = 0; c < b.Cols; ++c) {
                const int piece = pento::PieceOfLetter(letters[static_cast<std::size_t>(r * b.Cols + c)]);
                // A letter that names no piece leaves its square unpainted, with the background
                // showing through.
                if (piece >= 0)
                    painter->fillRect(cells.left() + c * CellSize, cells.top() + r * CellSize, CellSize, CellSize,
                                      ToQColor(pento::PieceColors[piece]));
            }
    }
    painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                           : option.palette.text().color());
    // Drawn even without a table. In the 76-high item above, the squares end at 51, so the text
    // gets 75 - 51 - 2 = 22 pixels.
    painter->drawText(QRect(option.rect.left(), cells.bottom() + 2, option.rect.width(),
                            option.rect.bottom() - cells.bottom() - 2),
                      Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
}

TDlgSolutions::TDlgSolutions(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(tr("Solutions found"));
    setModal(false);
    Summary = new QLabel(this);
    Best = new QLabel(this);
    Model = new TSolutionsModel(this);
    List = new QListView(this);
    List->setModel(Model);
    List->setItemDelegate(new TSolutionDelegate(Model, List));
    List->setViewMode(QListView::IconMode);
    List->setFlow(QListView::LeftToRight);
    List->setWrapping(true);
    List->setResizeMode(QListView::Adjust);
    // Icon mode lets the user drag items about by default; Static pins them to the layout.
    List->setMovement(QListView::Static);
    // Every item is the same size: the view lays out thousands at once.
    List->setUniformItemSizes(true);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(List, &QListView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit Chosen(Model->NumberAt(index.row()));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Best);
    layout->addWidget(List);
    resize(560, 420);
}

void TDlgSolutions::SetFinds(const pento::TBoard& board, std::vector<int> numbers, std::shared_ptr<const solve::TTilingTable> table,
                             std::optional<std::int64_t> bestMs)
{
    // Counted first, because the vector is moved away into the model below.
    const int found = static_cast<int>(numbers.size());
    // Without a table the total is not known, and -1 stands for it.
    Summary->setText(FoundText(found, table ? table->DistinctCount() : -1));
    Best->setText(BestTimeText(bestMs));
    Model->Set(board, std::move(numbers), table);
}

void TDlgSolutions::changeEvent(QEvent* event)
{
    // Only the title is reworded here; the labels get their words from SetFinds, so they need
    // another call of it.
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Solutions found"));
    QDialog::changeEvent(event);
}
