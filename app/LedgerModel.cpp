#include "LedgerModel.h"

#include <stdexcept>

namespace drevanto {

LedgerModel::LedgerModel(QObject* parent) : QAbstractTableModel(parent), rows_(1) {}

void LedgerModel::SetGridRowCount(int count) {
    const int body = std::max(count, 2) - 1;
    const int old = static_cast<int>(rows_.size());
    if (body > old) {
        beginInsertRows(QModelIndex(), old, body - 1);
        rows_.resize(body);
        endInsertRows();
    } else if (body < old) {
        beginRemoveRows(QModelIndex(), body, old - 1);
        rows_.resize(body);
        endRemoveRows();
    }
}

LedgerModel::Row& LedgerModel::BodyRow(int gridRow) {
    if (gridRow < 1 || gridRow > static_cast<int>(rows_.size()))
        throw std::out_of_range("Grid index out of range");
    return rows_[gridRow - 1];
}

const LedgerModel::Row& LedgerModel::BodyRow(int gridRow) const {
    return const_cast<LedgerModel*>(this)->BodyRow(gridRow);
}

QString LedgerModel::Cell(int gridRow, int column) const {
    if (column < 0 || column >= kLedgerColumnCount) throw std::out_of_range("Grid index out of range");
    return BodyRow(gridRow)[column];
}

void LedgerModel::SetCell(int gridRow, int column, const QString& text) {
    if (column < 0 || column >= kLedgerColumnCount) throw std::out_of_range("Grid index out of range");
    QString& cell = BodyRow(gridRow)[column];
    if (cell == text) return;
    cell = text;
    const QModelIndex changed = index(gridRow - 1, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void LedgerModel::SetRow(int gridRow, const Row& row) {
    BodyRow(gridRow) = row;
    emit dataChanged(index(gridRow - 1, 0), index(gridRow - 1, kLedgerColumnCount - 1), {Qt::DisplayRole});
}

void LedgerModel::ReplaceRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    if (rows_.empty()) rows_.resize(1);
    endResetModel();
}

void LedgerModel::SetHeaderText(int column, const QString& text) {
    headers_.at(column) = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString LedgerModel::HeaderText(int column) const { return headers_.at(column); }

const std::array<int, kLedgerColumnCount>& LedgerModel::ColumnWidths() {
    static const std::array<int, kLedgerColumnCount> widths = {40, 54, 40, 40, 40, 40, 39, 54, 51};
    return widths;
}

int LedgerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LedgerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kLedgerColumnCount;
}

QVariant LedgerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return rows_[index.row()][index.column()];
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < kLedgerColumnCount)
        return headers_[section];
    return {};
}

Qt::ItemFlags LedgerModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;  // nothing in the ledger can be edited
}

}  // namespace drevanto
