#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace drevanto {

// A strip along the top of the main road's panel, which gives it room while
// it shows: the offer of a game a journal kept, with a button to recover it
// and one to throw it away, or a plain notice with a button to close it.
// Nothing is asked: the window works on around it.
class RecoveryStrip : public QFrame {
    Q_OBJECT
public:
    explicit RecoveryStrip(QWidget* parent = nullptr);

    // The offer of a recovered game of the given hands; damaged says that the
    // rest of its journal could not be read.
    void Offer(int hands, bool damaged);
    // A journal that holds nothing that can be recovered.
    void OfferNothing();
    // A notice with a close button only.
    void Notice(const QString& text);

    QString Text() const;
    QPushButton* RecoverButton() const { return recover_; }
    QPushButton* DiscardButton() const { return discard_; }

signals:
    void Recover();
    void Discard();

private:
    QLabel* text_;
    QPushButton* recover_;
    QPushButton* discard_;
};

}  // namespace drevanto
