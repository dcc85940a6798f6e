// The non-modal window behind Play > Solutions found: the solutions of the
// board the player has found, each drawn small with its number.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QAbstractListModel>
#include <QDialog>
#include <QStyledItemDelegate>

#include "pento/Board.h"
#include "solve/Table.h"

class QLabel;
class QListView;

// The found solutions' numbers, ascending; each row draws from the board's table.
class TSolutionsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void Set(const pento::TBoard& board, std::vector<int> numbers, std::shared_ptr<const solve::TTilingTable> table);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const pento::TBoard& Board() const { return board; }
    const solve::TTilingTable* Table() const { return table.get(); }
    int NumberAt(int row) const;

private:
    pento::TBoard board;
    std::vector<int> numbers;
    // Held while the window shows its pictures: the shared tables may let it go.
    std::shared_ptr<const solve::TTilingTable> table;
};

// Paints one solution: its squares in the pieces' colours, and its number.
class TSolutionDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TSolutionDelegate(const TSolutionsModel* model, QObject* parent) : QStyledItemDelegate(parent), model(model) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int CellSize = 8;

private:
    const TSolutionsModel* model;
};

class TDlgSolutions final : public QDialog {
    Q_OBJECT
public:
    explicit TDlgSolutions(QWidget* owner);

    // The solutions found of a board, its table (null while it is built)
    // and the fastest time it was solved in without help.
    void SetFinds(const pento::TBoard& board, std::vector<int> numbers, std::shared_ptr<const solve::TTilingTable> table,
                  std::optional<std::int64_t> bestMs);

    QLabel* Summary = nullptr;
    QLabel* Best = nullptr;
    QListView* List = nullptr;
    TSolutionsModel* Model = nullptr;

signals:
    // A solution double-clicked, or Return pressed on it.
    void Chosen(int number);

protected:
    void changeEvent(QEvent* event) override;
};
