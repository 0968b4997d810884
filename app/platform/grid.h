#pragma once

#include <QTableWidget>
#include <span>

namespace quilmar {

/// A column of numbers to type, beside a fixed column that counts the rows.
class Grid : public QTableWidget {
public:
    explicit Grid(QWidget* parent);

    /// Heads the two columns, and says what number the first row has.
    void setHeadings(const QString& counter, const QString& values, int firstNumber);

    /// Shows `count` rows. A row that is dropped has its text again when it comes back.
    void showRows(int count);

    /// Fills `numbers` from the top. False if a cell is non-numeric, empty or not shown.
    [[nodiscard]] bool read(std::span<double> numbers) const;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void hideEvent(QHideEvent* event) override;

private:
    int firstNumber_ = 0;
    /// The texts of the dropped rows, that of the topmost one last.
    QStringList droppedTexts_;
};

} // namespace quilmar
