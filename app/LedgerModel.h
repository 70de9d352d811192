#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

#include "GameRecord.h"

namespace drevanto {

// The ledger's table of texts. Its cells are the only store of the record's
// money figures. Rows are counted as the grid counts them: row 0 is the header
// row, row r (from 1) belongs to hand r; the model's own rows are the body rows.
class LedgerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = LedgerRow;

    explicit LedgerModel(QObject* parent = nullptr);

    // The grid's row count, the header row included. Growing adds blank rows,
    // shrinking drops the rows beyond the new count. At least 2.
    int GridRowCount() const { return static_cast<int>(rows_.size()) + 1; }
    void SetGridRowCount(int count);

    QString Cell(int gridRow, int column) const;
    void SetCell(int gridRow, int column, const QString& text);
    // A whole row at once, with one change signal.
    const Row& RowAt(int gridRow) const { return BodyRow(gridRow); }
    void SetRow(int gridRow, const Row& row);
    // The body rows as they stand, and all of them replaced in one model
    // reset (at least one row stays, blank, as the grid always shows one).
    const std::vector<Row>& Rows() const { return rows_; }
    void ReplaceRows(std::vector<Row> rows);
    void SetHeaderText(int column, const QString& text);
    QString HeaderText(int column) const;

    // The header texts, which also name the record file's sections.
    static const Row& DefaultHeaderTexts() { return LedgerHeaderTexts(); }
    static const std::array<int, kLedgerColumnCount>& ColumnWidths();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Row& BodyRow(int gridRow);
    const Row& BodyRow(int gridRow) const;

    std::vector<Row> rows_;
    std::array<QString, kLedgerColumnCount> headers_;
};

}  // namespace drevanto
