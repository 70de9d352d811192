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

namespace {

// Only the left button chooses cells; the context menu, which the right
// button opens, comes of an event of its own.
bool ChoosesCells(const QMouseEvent* event) { return event->button() == Qt::LeftButton; }

}  // namespace

void LedgerView::mousePressEvent(QMouseEvent* event) {
    if (!ChoosesCells(event)) return event->accept();
    if ((event->modifiers() & Qt::ShiftModifier) && ExtendSelectionTo(event->position().toPoint())) return;
    QTableView::mousePressEvent(event);
}

void LedgerView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        if (ExtendSelectionTo(event->position().toPoint())) return;
    } else if (event->buttons() != Qt::NoButton) {
        return event->accept();  // a drag of another button chooses nothing
    }
    QTableView::mouseMoveEvent(event);
}

void LedgerView::mouseReleaseEvent(QMouseEvent* event) {
    if (!ChoosesCells(event)) return event->accept();
    QTableView::mouseReleaseEvent(event);
}

void LedgerView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!ChoosesCells(event)) return event->accept();
    QTableView::mouseDoubleClickEvent(event);
}

}  // namespace drevanto
