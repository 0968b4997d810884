#include "platform/grid.h"

#include "platform/numbers.h"

#include <QHeaderView>

namespace quilmar {
namespace {

constexpr int counterColumn = 0;
constexpr int valueColumn = 1;

} // namespace

Grid::Grid(QWidget* parent) : QTableWidget(0, 2, parent) {
    setColumnWidth(counterColumn, 46);
    setColumnWidth(valueColumn, 95);
    setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked | SelectedClicked);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    // The counter's heading is wider than its column, so it takes two lines.
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    horizontalHeader()->setFixedHeight(32);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
}

void Grid::setHeadings(const QString& counter, const QString& values, int firstNumber) {
    setHorizontalHeaderLabels({counter, values});
    firstNumber_ = firstNumber;
}

void Grid::showRows(int count) {
    for (int row = rowCount() - 1; row >= count; --row)
        droppedTexts_.append(item(row, valueColumn)->text());

    const int firstNew = rowCount();
    setRowCount(count);
    for (int row = firstNew; row < count; ++row) {
        auto* const counter = new QTableWidgetItem(QString::number(firstNumber_ + row));
        counter->setFlags(Qt::NoItemFlags);
        counter->setTextAlignment(Qt::AlignCenter);
        counter->setForeground(Qt::black);
        setItem(row, counterColumn, counter);
        setItem(row, valueColumn,
                new QTableWidgetItem(droppedTexts_.isEmpty() ? "" : droppedTexts_.takeLast()));
    }
    // Left to itself, Qt would start on the counter, where typing does nothing.
    if (currentColumn() != valueColumn)
        setCurrentCell(0, valueColumn, QItemSelectionModel::NoUpdate);
}

bool Grid::read(std::span<double> numbers) const {
    int row = 0;
    for (double& number : numbers) {
        const QTableWidgetItem* const cell = item(row++, valueColumn);
        const auto parsed = cell != nullptr ? parseReal(cell->text()) : std::nullopt;
        if (!parsed)
            return false;
        number = *parsed;
    }
    return true;
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    using Delegate = QAbstractItemDelegate;
    // Tab goes from cell to cell, and out of the grid where Qt would start over.
    const bool pastLast = hint == Delegate::EditNextItem && currentRow() == rowCount() - 1;
    const bool pastFirst = hint == Delegate::EditPreviousItem && currentRow() == 0;
    QTableWidget::closeEditor(editor, pastLast || pastFirst ? Delegate::NoHint : hint);
    if (pastLast || pastFirst)
        focusNextPrevChild(pastLast);
    // The editor has taken the Esc key, which means Cancel here as everywhere in the dialog.
    if (hint == Delegate::RevertModelCache)
        window()->close();
}

void Grid::hideEvent(QHideEvent* event) {
    if (QWidget* const editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    QTableWidget::hideEvent(event);
}

} // namespace quilmar
