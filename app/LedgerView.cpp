#include "LedgerView.h"

#include <QItemSelection>
#include <QMouseEvent>
#include <algorithm>

namespace drevanto {

LedgerHeader::LedgerHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);  // a click on a caption selects its column
}

QSize LedgerHeader::sizeHint() const { return QSize(length(), minimumHeight()); }

LedgerView::LedgerView(QWidget* parent) : QTableView(parent) { setHorizontalHeader(new LedgerHeader(this)); }

bool LedgerView::ExtendSelectionTo(const QPoint& position) {
    const QModelIndex current = currentIndex();
    const QModelIndex target = indexAt(position);
    if (!current.isValid() || !target.isValid()) return false;
    const QModelIndex topLeft =
        model()->index(std::min(current.row(), target.row()), std::min(current.column(), target.column()));
    const QModelIndex bottomRight =
        model()->index(std::max(current.row(), target.row()), std::max(current.column(), target.column()));
    selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    return true;
}

void LedgerView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) &&
        ExtendSelectionTo(event->position().toPoint()))
        return;
    QTableView::mousePressEvent(event);
}

void LedgerView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && ExtendSelectionTo(event->position().toPoint())) return;
    QTableView::mouseMoveEvent(event);
}

}  // namespace drevanto
