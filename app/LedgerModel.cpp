#include "LedgerModel.h"

#include <stdexcept>

#include "Outcome.h"

namespace drevanto {

namespace {

// A cell as the window shows it: an outcome by its name in the user's
// language; any other text (a label a hand-edited file holds) as it is.
QString Shown(const LedgerRows& rows, int row, int column) {
    QString text = rows.Text(row, column);
    if (column != ColResult) return text;
    for (const Outcome outcome : {Outcome::Banker, Outcome::Player, Outcome::Tie})
        if (text == OutcomeLabel(outcome)) return OutcomeName(outcome);
    return text;
}

}  // namespace

LedgerModel::LedgerModel(const LedgerRows& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), shown_(Wanted()) {}

QString LedgerModel::Cell(int gridRow, int column) const {
    if (gridRow < 1 || gridRow > shown_ || column < 0 || column >= kLedgerColumnCount)
        throw std::out_of_range("Grid index out of range");
    return gridRow <= rows_.Count() ? rows_.Text(gridRow - 1, column) : QString();
}

void LedgerModel::Fit() {
    const int wanted = Wanted();
    if (wanted > shown_) {
        beginInsertRows(QModelIndex(), shown_, wanted - 1);
        shown_ = wanted;
        endInsertRows();
    } else if (wanted < shown_) {
        beginRemoveRows(QModelIndex(), wanted, shown_ - 1);
        shown_ = wanted;
        endRemoveRows();
    }
    // the newest row may hold another hand than before (a step back and a
    // new hand, or the blank row after a clear)
    emit dataChanged(index(shown_ - 1, 0), index(shown_ - 1, kLedgerColumnCount - 1), {Qt::DisplayRole});
}

void LedgerModel::Reset() {
    beginResetModel();
    shown_ = Wanted();
    endResetModel();
}

void LedgerModel::SetHeaderText(int column, const QString& text) {
    headers_.at(std::size_t(column)) = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString LedgerModel::HeaderText(int column) const { return headers_.at(std::size_t(column)); }

const std::array<int, kLedgerColumnCount>& LedgerModel::ColumnWidths() {
    static const std::array<int, kLedgerColumnCount> widths = {40, 54, 40, 40, 40, 40, 39, 54, 51};
    return widths;
}

int LedgerModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

int LedgerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kLedgerColumnCount;
}

QVariant LedgerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= rows_.Count()) return {};
    return Shown(rows_, index.row(), index.column());
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < kLedgerColumnCount)
        return headers_[std::size_t(section)];
    return {};
}

Qt::ItemFlags LedgerModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;  // nothing in the ledger can be edited
}

}  // namespace drevanto
