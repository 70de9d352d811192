#include "RecoveryStrip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

namespace drevanto {

RecoveryStrip::RecoveryStrip(QWidget* parent)
    : QFrame(parent),
      text_(new QLabel(this)),
      recover_(new QPushButton(this)),
      discard_(new QPushButton(this)) {
    setObjectName(QStringLiteral("RecoveryStrip"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xC2));  // a pale note over the road
    setPalette(shade);
    recover_->setText(tr("恢復(&R)"));
    discard_->setText(tr("捨棄(&D)"));
    recover_->setObjectName(QStringLiteral("ButtonRecover"));
    discard_->setObjectName(QStringLiteral("ButtonDiscard"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(text_, 1);
    layout->addWidget(recover_);
    layout->addWidget(discard_);
    connect(recover_, &QPushButton::clicked, this, &RecoveryStrip::Recover);
    connect(discard_, &QPushButton::clicked, this, &RecoveryStrip::Discard);
    recover_->installEventFilter(this);
    discard_->installEventFilter(this);
    hide();
}

void RecoveryStrip::Offer(int hands, bool damaged) {
    QString text = tr("恢復上次未存檔的牌局（%1 手）").arg(hands);
    if (damaged) text += tr("；其後的紀錄已損壞，無法讀取");
    ShowOffer(text, true, tr("捨棄(&D)"));
}

void RecoveryStrip::OfferReplaced(int hands) {
    ShowOffer(tr("剛才的牌局（%1 手）尚未存檔").arg(hands), true, tr("捨棄(&D)"));
}

void RecoveryStrip::OfferNothing() {
    ShowOffer(tr("上次未存檔的牌局已損壞，無法恢復"), false, tr("捨棄(&D)"));
}

void RecoveryStrip::SetNote(const QString& note) {
    note_ = note;
    if (offer_.isEmpty()) {
        recover_->hide();
        discard_->setText(tr("關閉"));
    }
    Update();
}

void RecoveryStrip::EndOffer() {
    offer_.clear();
    recover_->hide();
    discard_->setText(tr("關閉"));
    Update();
}

void RecoveryStrip::ShowOffer(const QString& text, bool recoverable, const QString& discardText) {
    offer_ = text;
    recover_->setVisible(recoverable);
    discard_->setText(discardText);
    Update();
}

// The offer and the note, one after the other; the strip goes when neither is left.
void RecoveryStrip::Update() {
    QStringList parts;
    if (!offer_.isEmpty()) parts << offer_;
    if (!note_.isEmpty()) parts << note_;
    text_->setText(parts.join(tr("。")));
    setVisible(!parts.isEmpty());
    TakeRoom();
    UpdateKeys();
}

QString RecoveryStrip::Text() const { return text_->text(); }

// The window is as much taller as the strip is high while it shows, and
// stays inside the screen's free area where it can.
void RecoveryStrip::TakeRoom() {
    QWidget* top = window();
    if (top == this) return;
    const int wanted = isHidden() ? 0 : sizeHint().height();
    if (wanted == grown_ || (top->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const int change = wanted - grown_;
    grown_ = wanted;
    top->resize(top->width(), top->height() + change);
    const QScreen* screen = top->screen();
    if (change <= 0 || !top->isVisible() || screen == nullptr) return;
    const QRect free = screen->availableGeometry();
    const int below = top->frameGeometry().bottom() + change - free.bottom();
    if (below > 0) top->move(top->x(), std::max(free.top(), top->y() - below));
}

// The keys are held on the strip's parent, which shows while the strip is
// hidden; a strip without one (not yet placed) holds none.
void RecoveryStrip::HoldKeys() {
    delete recoverKey_;
    delete discardKey_;
    recoverKey_ = discardKey_ = nullptr;
    QWidget* holder = parentWidget();
    if (holder == nullptr) return;
    recoverKey_ = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), holder);
    discardKey_ = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_D), holder);
    UpdateKeys();
}

// A key is held (and does nothing) only while its button does not take it:
// both at once would make the key ambiguous, and neither would act.
void RecoveryStrip::UpdateKeys() {
    const auto takes = [this](const QPushButton* button, Qt::Key key) {
        return !isHidden() && !button->isHidden() && button->isEnabled() &&
               QKeySequence::mnemonic(button->text()) == QKeySequence(Qt::ALT | key);
    };
    if (recoverKey_ != nullptr) recoverKey_->setEnabled(!takes(recover_, Qt::Key_R));
    if (discardKey_ != nullptr) discardKey_->setEnabled(!takes(discard_, Qt::Key_D));
}

bool RecoveryStrip::event(QEvent* event) {
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::ParentChange) HoldKeys();
    return handled;
}

bool RecoveryStrip::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == recover_ || watched == discard_) && event->type() == QEvent::EnabledChange) UpdateKeys();
    return QFrame::eventFilter(watched, event);
}

}  // namespace drevanto
