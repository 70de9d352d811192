#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QShortcut;

namespace drevanto {

// A strip along the top of the main road's panel, which gives it room while
// it shows: the offer of a game a journal kept, with a button to recover it
// and one to throw it away, or a plain notice with a button to close it.
// Nothing is asked: the window works on around it.
//
// The window grows by the strip's height while it shows (and shrinks back
// when it goes), so that the roads below keep every row they showed; a
// maximised or full-screen window keeps its size. Alt+R and Alt+D belong to
// the strip's buttons in the window: while a button is not on offer (hidden,
// closing a notice, or disabled) its key does nothing, rather than reach the
// box that has the focus.
class RecoveryStrip : public QFrame {
    Q_OBJECT
public:
    explicit RecoveryStrip(QWidget* parent = nullptr);

    // The offer of a recovered game of the given hands; damaged says that the
    // rest of its journal could not be read.
    void Offer(int hands, bool damaged);
    // The offer of a game just replaced by an opened record or a recovery,
    // of the given hands.
    void OfferReplaced(int hands);
    // A journal that holds nothing that can be recovered.
    void OfferNothing();
    // A note on how the game on show is kept, said after an offer (or alone,
    // as a notice); empty: none.
    void SetNote(const QString& note);
    // The offer (or notice) answered: only a note stays.
    void EndOffer();

    QString Text() const;
    QPushButton* RecoverButton() const { return recover_; }
    QPushButton* DiscardButton() const { return discard_; }

signals:
    void Recover();
    void Discard();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowOffer(const QString& text, bool recoverable, const QString& discardText);
    void Update();
    void TakeRoom();
    void HoldKeys();
    void UpdateKeys();

    QLabel* text_;
    QPushButton* recover_;
    QPushButton* discard_;
    QString offer_;  // the offer or notice shown, if any
    QString note_;
    int grown_ = 0;  // what the window grew by for the strip
    // Alt+R and Alt+D, held in the window while their buttons take none.
    QShortcut* recoverKey_ = nullptr;
    QShortcut* discardKey_ = nullptr;
};

}  // namespace drevanto
