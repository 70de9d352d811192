#include "RecoveryStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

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
    recover_->setText(QStringLiteral("恢復(&R)"));
    discard_->setText(QStringLiteral("捨棄(&D)"));
    recover_->setObjectName(QStringLiteral("ButtonRecover"));
    discard_->setObjectName(QStringLiteral("ButtonDiscard"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(text_, 1);
    layout->addWidget(recover_);
    layout->addWidget(discard_);
    connect(recover_, &QPushButton::clicked, this, &RecoveryStrip::Recover);
    connect(discard_, &QPushButton::clicked, this, &RecoveryStrip::Discard);
    hide();
}

void RecoveryStrip::Offer(int hands, bool damaged) {
    QString text = QStringLiteral("恢復上次未存檔的牌局（%1 手）").arg(hands);
    if (damaged) text += QStringLiteral("；其後的紀錄已損壞，無法讀取");
    ShowOffer(text, true, QStringLiteral("捨棄(&D)"));
}

void RecoveryStrip::OfferReplaced(int hands) {
    ShowOffer(QStringLiteral("剛才的牌局（%1 手）尚未存檔").arg(hands), true, QStringLiteral("捨棄(&D)"));
}

void RecoveryStrip::OfferNothing() {
    ShowOffer(QStringLiteral("上次未存檔的牌局已損壞，無法恢復"), false, QStringLiteral("捨棄(&D)"));
}

void RecoveryStrip::SetNote(const QString& note) {
    note_ = note;
    if (offer_.isEmpty()) {
        recover_->hide();
        discard_->setText(QStringLiteral("關閉"));
    }
    Update();
}

void RecoveryStrip::EndOffer() {
    offer_.clear();
    recover_->hide();
    discard_->setText(QStringLiteral("關閉"));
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
    text_->setText(parts.join(QStringLiteral("。")));
    if (parts.isEmpty()) {
        hide();
        return;
    }
    show();
}

QString RecoveryStrip::Text() const { return text_->text(); }



}  // namespace drevanto
