#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

namespace drevanto {

// Columns of the ledger, left to right.
enum LedgerColumn {
    ColProfit = 0,
    ColTotNetProfit,
    ColBetBanker,
    ColBetPlayer,
    ColBetTie,
    ColResult,
    ColTax,
    ColTotTax,
    ColTotProfit,
    kLedgerColumnCount
};

// The ledger's table of texts. Its cells are the only store of the record's
// money figures. Rows are counted as the grid counts them: row 0 is the header
// row, row r (from 1) belongs to hand r; the model's own rows are the body rows.
class LedgerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = std::array<QString, kLedgerColumnCount>;

    explicit LedgerModel(QObject* parent = nullptr);

    // The grid's row count, the header row included. Growing adds blank rows,
    // shrinking drops the rows beyond the new count. At least 2.
    int GridRowCount() const { return static_cast<int>(rows_.size()) + 1; }
    void SetGridRowCount(int count);

    QString Cell(int gridRow, int column) const;
    void SetCell(int gridRow, int column, const QString& text);
    void SetHeaderText(int column, const QString& text);
    QString HeaderText(int column) const;

    // The header texts, which also name the record file's sections.
    static const std::array<QString, kLedgerColumnCount>& DefaultHeaderTexts();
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
