#pragma once

#include <QHeaderView>
#include <QTableView>

namespace drevanto {

// The ledger's column header. Its height is fixed, so its size hint is that
// height over the sections' length: the plain hint measures every caption in
// bold, which loads faces and glyphs the header never shows.
class LedgerHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit LedgerHeader(QWidget* parent = nullptr);
    QSize sizeHint() const override;
};

// The ledger grid. A left click makes the clicked row current; a Shift+click
// or a drag only extends the selection from the current cell, which stays
// where it was - clearing carries the totals of the current row, so it must
// not move. Any other button (the right one opens the context menu) leaves
// the current cell and the selection as they are.
class LedgerView : public QTableView {
    Q_OBJECT
public:
    explicit LedgerView(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool ExtendSelectionTo(const QPoint& position);
};

}  // namespace drevanto
