#pragma once

#include <QTableView>

namespace drevanto {

// The ledger grid. A click makes the clicked row current; a Shift+click or a
// drag only extends the selection from the current cell, which stays where it
// was - clearing carries the totals of the current row, so it must not move.
class LedgerView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool ExtendSelectionTo(const QPoint& position);
};

}  // namespace drevanto
